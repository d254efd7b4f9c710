#pragma once

#include "cli/Cli.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

namespace merkat {
class TListKursow;
class TStanPortfela;
} // namespace merkat

// What every command over an open portfolio shares: --today, --price and the file argument, and
// opening the portfolio against the root's quote database as the portfolio window does.
namespace merkat::cli {

struct TOpcjePortfela {
    QString plik;
    std::optional<double> dzis;
    QHash<QString, double> kursy; // by the key of the user's typed prices
};

// A yyyy-mm-dd argument; throws TBladUzycia.
double DataArgumentu(const QString& tekst);
// Removes "OPCJA yyyy-mm-dd" from the arguments; nothing when absent.
std::optional<double> WezDate(QStringList& argumenty, const QString& opcja);
// Removes --today D and every --price NAME=VALUE; the one argument left is the portfolio file.
TOpcjePortfela WezOpcjePortfela(QStringList& argumenty);

// Loads dane/kursy/wgpw.dat of the root (a failure is A203) and sets --today and the answers of
// the unknown-price prompt: --price (0 otherwise), each answer shown as info. False when the
// database could not be loaded (reported).
bool PrzygotujPortfel(TKontekst& k, const TOpcjePortfela& o, TListKursow& kursy, TStanPortfela& stan);
// PrzygotujPortfel, then the portfolio opened and rebuilt. False when nothing can be shown (the
// failure was reported).
bool OtworzPortfel(TKontekst& k, const TOpcjePortfela& o, TListKursow& kursy, TStanPortfela& stan);

} // namespace merkat::cli
