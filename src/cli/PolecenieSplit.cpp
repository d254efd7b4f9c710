#include "cli/Cli.h"
#include "core/common/Daty.h"
#include "core/market/Split.h"

namespace merkat::cli {
namespace {

int SplitFactor(TKontekst& k, const QStringList& a) {
    if (a.size() != 2) {
        throw TBladUzycia{QStringLiteral("oczekiwano nazwy papieru i daty")};
    }
    double dzien = 0;
    if (!CzytajDate(a[1], dzien)) {
        throw TBladUzycia{QStringLiteral("to nie jest data rrrr-mm-dd: %1").arg(a[1])};
    }
    k.Wyjscie << WspolczynnikSplitu(a[0], SciezkaSplitow(k.KatalogProgramu), dzien) << '\n';
    return WyjscieOk;
}

const bool zarejestrowane = RejestrujPolecenia({
    {"split factor", "split factor NAME yyyy-mm-dd",
     "The cumulative split factor of NAME for a price of that day, from dane/Split.dat of the root: the "
     "product "
     "of the factors of its splits dated on or after the day (1 without a split file). NAME is taken as "
     "given; "
     "the program's own callers pass it trimmed.",
     SplitFactor},
});

} // namespace
} // namespace merkat::cli
