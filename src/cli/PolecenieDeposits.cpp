#include "cli/Cli.h"
#include "core/fees/Depozyty.h"

namespace merkat::cli {
namespace {

int DepositsShow(TKontekst& k, const QStringList& a) {
    if (a.size() != 1) {
        throw TBladUzycia{QStringLiteral("oczekiwano nazwy portfela")};
    }
    TTabelaDepozytow tabela(k.KatalogProgramu, k.Komunikaty);
    tabela.WczytajDepozyty(a[0]);
    for (const TWierszDepozytu& w : tabela.Wiersze()) {
        k.Wyjscie << w.Kontrakt << '\t' << w.TekstWygasniecia() << '\t' << w.TekstProcentu << '\t'
                  << w.TekstMnoznika << '\n';
    }
    return WyjscieOk;
}

const bool zarejestrowane = RejestrujPolecenia({
    {"deposits show", "deposits show PORTFOLIO-NAME",
     "The rows of the portfolio's futures margin-deposit table dane/tab_dep/PORTFOLIO-NAME.dpz, in the "
     "deposit window's order: name<TAB>expiry<TAB>percent<TAB>multiplier (numbers as the window shows a "
     "loaded table). A portfolio without a table prints nothing.",
     DepositsShow},
});

} // namespace
} // namespace merkat::cli
