#include "cli/Cli.h"
#include "core/tools/Archiwum.h"

#include <QFileInfo>

namespace merkat::cli {
namespace {

QString JedenPlik(const QStringList& a) {
    if (a.size() != 1) {
        throw TBladUzycia{QStringLiteral("oczekiwano jednego pliku .par")};
    }
    return a[0];
}

int Zakoncz(TKontekst& k, const TArchiwum& archiwum, bool udane) {
    if (!udane && !archiwum.PowodBledu().isEmpty()) {
        k.Komunikaty.PokazInfo(archiwum.PowodBledu());
    }
    return udane ? WyjscieOk : WyjscieBlad;
}

int ArchiveExport(TKontekst& k, const QStringList& a) {
    TArchiwum archiwum(k.KatalogProgramu, k.Komunikaty);
    return Zakoncz(k, archiwum, archiwum.Eksportuj(NazwaPlikuArchiwum(JedenPlik(a))));
}

int ArchiveImport(TKontekst& k, const QStringList& a) {
    const QString plik = JedenPlik(a);
    // The open dialog only offers files that exist.
    if (!QFileInfo(plik).isFile()) {
        k.Komunikaty.PokazInfo(QStringLiteral("Nie ma pliku %1").arg(plik));
        return WyjscieBlad;
    }
    TArchiwum archiwum(k.KatalogProgramu, k.Komunikaty);
    if (!archiwum.PotwierdzImport(plik)) {
        return WyjscieBlad;
    }
    return Zakoncz(k, archiwum, archiwum.Importuj(plik));
}

const bool zarejestrowane = RejestrujPolecenia({
    {"archive export", "archive export FILE[.par]",
     "Writes every portfolio (dane/portfele/*.prt), commission table (dane/tab_prow/*.prw) and tax table "
     "(dane/tab_pod/*.pod) into one archive; a name without an extension gets \".par\".",
     ArchiveExport},
    {"archive import", "--yes archive import FILE.par",
     "Restores the archive's files into their folders, replacing files of the same name. It asks first: "
     "without --yes nothing is restored and the exit code is 1.",
     ArchiveImport},
});

} // namespace
} // namespace merkat::cli
