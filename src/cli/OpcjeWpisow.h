#pragma once

#include "cli/Cli.h"
#include "core/common/Komunikaty.h"

#include <QString>
#include <QStringList>

#include <vector>

// What the commands that enter operations into a portfolio share: the texts of the entry fields
// from their options, row numbers, and a count of what the core said.
namespace merkat::cli {

// A money field's text from an option: a '.' becomes ',' as in the field, which takes only
// digits, "+", "-" and ","; anything else throws TBladUzycia.
QString TekstKwotyOpcji(const QString& opcja, const QString& tekst);
// A whole-number field's text: digits, "+" and "-" only; throws TBladUzycia.
QString TekstCalkowitejOpcji(const QString& opcja, const QString& tekst);
// "--row N" (N from 1) as an index from 0, -1 when absent; throws TBladUzycia on anything else.
int WezWiersz(QStringList& argumenty);
// Every "--row N", as indexes from 0.
std::vector<int> WezWiersze(QStringList& argumenty);
// The option's value as one of the words, by position; -1 when absent. Throws TBladUzycia on another word.
int WezSlowo(QStringList& argumenty, const QString& opcja, const QStringList& slowa);

// A line on stderr, as the console's messages are written.
void NaStderr(const QString& linia);

// The console's messages, counted: a command can tell a refusal the core explained from one it
// made without a word.
class TLicznikKomunikatow final : public IKomunikaty {
public:
    explicit TLicznikKomunikatow(IKomunikaty& konsola) : konsola_(konsola) {}
    void PokazBlad(const QString& tekst, const QString& numer) override;
    void PokazInfo(const QString& tekst) override;
    int PytajTakNie(const QString& tekst) override;
    int PytajTakNieAnuluj(const QString& tekst) override;
    int Liczba() const { return liczba_; }
    int Bledy() const { return bledy_; }

private:
    IKomunikaty& konsola_;
    int liczba_ = 0;
    int bledy_ = 0;
};

} // namespace merkat::cli
