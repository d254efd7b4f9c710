#pragma once

#include "core/common/Komunikaty.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <functional>
#include <initializer_list>
#include <vector>

namespace merkat::cli {

// Exit codes.
inline constexpr int WyjscieOk = 0;
inline constexpr int WyjscieBlad = 1;
inline constexpr int WyjscieUzycie = 2;

// Core messages on stderr: "info: TEXT", "error NUMBER: TEXT" (a CR inside a message is a line
// break). Questions are answered yes with --yes, otherwise no.
class TKomunikatyKonsoli final : public IKomunikaty {
public:
    explicit TKomunikatyKonsoli(bool zawszeTak) : zawszeTak_(zawszeTak) {}
    void PokazBlad(const QString& tekst, const QString& numer) override;
    void PokazInfo(const QString& tekst) override;
    int PytajTakNie(const QString& tekst) override;
    int PytajTakNieAnuluj(const QString& tekst) override;
    int LiczbaBledow() const { return bledy_; }

private:
    bool zawszeTak_;
    int bledy_ = 0;
};

struct TKontekst {
    QString KatalogProgramu;
    TKomunikatyKonsoli& Komunikaty;
    QTextStream& Wyjscie; // stdout, UTF-8
};

// A usage error: the command prints its help and exits with 2.
struct TBladUzycia {
    QString tekst;
};

// A command: its name is one word ("commission") or a command and a subcommand ("quotes stats").
struct TPolecenie {
    const char* nazwa;
    const char* skladnia; // one or more usage lines
    const char* opis;
    std::function<int(TKontekst&, const QStringList&)> uruchom;
};

// Each subsystem's command file registers its commands at start-up:
//   const bool zarejestrowane = RejestrujPolecenia({{"quotes stats", "...", "...", QuotesStats}});
bool RejestrujPolecenia(std::initializer_list<TPolecenie> polecenia);
// Every registered command, by name.
std::vector<TPolecenie> Polecenia();
// The command named by the first one or two arguments (the longer name wins); they are removed.
const TPolecenie* ZnajdzPolecenie(QStringList& argumenty);

// Removes "--name VALUE" from the arguments; empty when absent. Throws TBladUzycia when the
// value is missing.
QString WezOpcje(QStringList& argumenty, const QString& nazwa);
bool WezFlage(QStringList& argumenty, const QString& nazwa);
// Reads a number with '.' or ',' as the decimal separator; throws TBladUzycia.
double LiczbaArgumentu(const QString& tekst);

} // namespace merkat::cli
