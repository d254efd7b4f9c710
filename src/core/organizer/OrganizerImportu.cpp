#include "core/organizer/OrganizerImportu.h"

#include "core/common/Pliki.h"
#include "core/organizer/ListyOrganizera.h"
#include "core/organizer/WpisyOrganizera.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace merkat {

QDate ZainstalujWiadomosci(const QString& katalogProgramu, const QString& plikKal,
                           IOrganizerImportu& organizer) {
    const QString nazwa = QFileInfo(plikKal).fileName();
    const QDate dzien = DzienZNazwyWiadomosci(nazwa);
    if (!dzien.isValid()) {
        throw TBladWeWy(QStringLiteral("Nazwa pliku wiadomości %1 nie zaczyna się datą rrrrmmdd").arg(nazwa));
    }
    const QByteArray tresc = CzytajCalyPlik(plikKal, MaksRozmiarPlikuOrganizera);
    const QString cel = SciezkaWiadomosci(katalogProgramu, dzien);
    if (!QDir().mkpath(QFileInfo(cel).absolutePath())) {
        throw TBladWeWy(QStringLiteral("Nie można utworzyć katalogu %1").arg(QFileInfo(cel).absolutePath()));
    }
    ZapiszAtomowo(cel, tresc);
    // What stays behind in the scratch folder is removed with the rest of the package.
    QFile::remove(plikKal);
    organizer.NoweWiadomosciDnia(dzien);
    return dzien;
}

} // namespace merkat
