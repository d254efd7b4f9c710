// The root a new installation starts from, written where the build lays out the installed files
// (a user can make a fresh root anywhere with it too).

#include "cli/Cli.h"
#include "core/shell/KatalogProgramu.h"
#include "core/shell/SzkieletInstalacji.h"

#include <QDir>

namespace merkat::cli {
namespace {

int SkeletonGenerate(TKontekst& k, const QStringList& a) {
    if (a.size() != 1) {
        throw TBladUzycia{QStringLiteral("oczekiwano katalogu")};
    }
    // A root in use is never written over: its tables and lists are the user's.
    if (MaKatalogProgramu(a[0])) {
        k.Komunikaty.PokazBlad(QStringLiteral("Katalog %1 ma już dane programu").arg(a[0]), QString());
        return WyjscieBlad;
    }
    ZapiszSzkielet(a[0]);
    k.Wyjscie << QDir(a[0]).absolutePath() << '\n';
    return WyjscieOk;
}

const bool zarejestrowane = RejestrujPolecenia({
    {"skeleton generate", "skeleton generate DIR",
     "Writes the root a new installation starts from into DIR: the empty dane/ and tmp/ folders, the "
     "bond nominal values, the exchange's index names, the empty list of imported days and an "
     "example commission table. A folder that holds dane/ or mk.dat is left alone.",
     SkeletonGenerate},
});

} // namespace
} // namespace merkat::cli
