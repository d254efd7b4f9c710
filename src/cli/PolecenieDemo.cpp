// The demo installation command: the generator lives in demo/, shared with the benchmarks and the
// tests; here it only gets its folder and reports where it wrote.

#include "cli/Cli.h"
#include "demo/GeneratorDemo.h"

#include <QDir>

namespace merkat::cli {
namespace {

int DemoGenerate(TKontekst& k, const QStringList& a) {
    if (a.size() != 1) {
        throw TBladUzycia{QStringLiteral("oczekiwano katalogu")};
    }
    if (!demo::GenerujDemo(a[0], k.Komunikaty)) {
        return WyjscieBlad;
    }
    k.Wyjscie << QDir(a[0]).absolutePath() << '\n';
    return WyjscieOk;
}

const bool zarejestrowane = RejestrujPolecenia({
    {"demo generate", "demo generate DIR",
     "Writes the demo installation (quotes, packages, news, tables, portfolios) into DIR; the same every "
     "run.",
     DemoGenerate},
});

} // namespace
} // namespace merkat::cli
