#include "cli/Cli.h"
#include "core/tools/Reklamy.h"

namespace merkat::cli {
namespace {

int Ads(TKontekst& k, const QStringList& argumenty) {
    if (!argumenty.isEmpty()) {
        throw TBladUzycia{QStringLiteral("polecenie nie ma argumentów")};
    }
    TReklamy reklamy;
    reklamy.Przeladuj(KatalogReklam(k.KatalogProgramu));
    for (const TReklama& r : reklamy.Wiersze()) {
        k.Wyjscie << r.Identyfikator << '\t' << r.Naglowek << '\t' << r.Odliczanie << '\t'
                  << (r.Nieprzeczytana() ? 1 : 0) << '\n';
    }
    return WyjscieOk;
}

const bool zarejestrowane = RejestrujPolecenia({
    {"ads", "ads",
     "The advertising messages of dane/pic/other/ in list order: "
     "identifier<TAB>headline<TAB>countdown<TAB>unread (0|1).",
     Ads},
});

} // namespace
} // namespace merkat::cli
