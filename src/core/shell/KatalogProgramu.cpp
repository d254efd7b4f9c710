#include "core/shell/KatalogProgramu.h"

#include "core/common/Pliki.h"
#include "core/shell/SzkieletInstalacji.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace merkat {
namespace {

// The first of the shared-file folders that holds `nazwa` with a root in it.
QString ZnajdzWzor(const QStringList& miejsca, const QString& nazwa) {
    for (const QString& m : miejsca) {
        const QString wzor = QDir(m).filePath(nazwa);
        if (!m.isEmpty() && MaKatalogProgramu(wzor)) {
            return QDir::cleanPath(QDir(wzor).absolutePath());
        }
    }
    return {};
}

void Utworz(const QString& katalog) {
    if (!QDir().mkpath(katalog)) {
        throw TBladWeWy(
            QStringLiteral("Nie można utworzyć katalogu %1").arg(QDir::toNativeSeparators(katalog)));
    }
}

// Copies the tree `z` into `do_` (which exists), files writable by their owner.
void Kopiuj(const QString& z, const QString& do_) {
    // System: a link to nothing is listed, so that it fails the copy instead of going missing.
    QDirIterator it(z, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo zrodlo = it.fileInfo();
        const QString cel = QDir(do_).filePath(QDir(z).relativeFilePath(zrodlo.filePath()));
        if (zrodlo.isDir()) {
            Utworz(cel);
        } else if (!QFile::copy(zrodlo.filePath(), cel) ||
                   !QFile::setPermissions(cel,
                                          QFile::permissions(cel) | QFile::ReadOwner | QFile::WriteOwner)) {
            throw TBladWeWy(
                QStringLiteral("Nie można skopiować pliku %1 do %2")
                    .arg(QDir::toNativeSeparators(zrodlo.filePath()), QDir::toNativeSeparators(cel)));
        }
    }
}

// Moves `z` to `do_`; into a folder that exists already its entries go one by one, and what is
// there of the same name stays.
void Przenies(const QString& z, const QString& do_) {
    const QFileInfo cel(do_);
    if (!cel.exists()) {
        if (!QDir().rename(z, do_)) {
            throw TBladWeWy(QStringLiteral("Nie można przenieść %1 do %2")
                                .arg(QDir::toNativeSeparators(z), QDir::toNativeSeparators(do_)));
        }
        return;
    }
    if (!cel.isDir() || !QFileInfo(z).isDir()) {
        return;
    }
    const QDir zrodlo(z);
    for (const QString& nazwa : zrodlo.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        Przenies(zrodlo.filePath(nazwa), QDir(do_).filePath(nazwa));
    }
}

} // namespace

bool MaKatalogProgramu(const QString& katalog) {
    const QDir d(katalog);
    return !katalog.isEmpty() && (QFileInfo(d.filePath(QStringLiteral("dane"))).isDir() ||
                                  QFileInfo(d.filePath(QStringLiteral("mk.dat"))).isFile());
}

TKatalogStartu UstalKatalogStartu(const TOtoczenieStartu& o) {
    const QDir dane(o.DaneUzytkownika);
    if (o.Demo) {
        return {QDir::cleanPath(dane.filePath(QStringLiteral("merkat-demo"))), TRodzajKatalogu::Demo,
                ZnajdzWzor(o.MiejscaUdostepnione, QStringLiteral("demo")), true};
    }
    if (!o.ZmiennaMerkatHome.isEmpty()) {
        return {QDir::cleanPath(o.ZmiennaMerkatHome), TRodzajKatalogu::Zmienna, QString(), false};
    }
    if (!o.KatalogAplikacji.isEmpty() &&
        QFileInfo(QDir(o.KatalogAplikacji).filePath(QStringLiteral("dane"))).isDir()) {
        return {QDir::cleanPath(o.KatalogAplikacji), TRodzajKatalogu::Przenosny, QString(), false};
    }
    return {QDir::cleanPath(dane.filePath(QStringLiteral("merkat"))), TRodzajKatalogu::Uzytkownika,
            ZnajdzWzor(o.MiejscaUdostepnione, QStringLiteral("szkielet")), true};
}

TOtoczenieStartu OtoczenieProcesu(const QString& katalogAplikacji, bool demo, const TBudowa& budowa) {
    TOtoczenieStartu o;
    o.ZmiennaMerkatHome = qEnvironmentVariable("MERKAT_HOME");
    o.KatalogAplikacji = katalogAplikacji;
    o.DaneUzytkownika = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (!katalogAplikacji.isEmpty()) {
        o.MiejscaUdostepnione << QDir::cleanPath(
            QDir(katalogAplikacji).filePath(QStringLiteral("../share/merkat")));
    }
    if (!budowa.Udostepnione.isEmpty() && !katalogAplikacji.isEmpty() &&
        QFileInfo(katalogAplikacji).canonicalFilePath() ==
            QFileInfo(budowa.KatalogWykonywalnych).canonicalFilePath()) {
        o.MiejscaUdostepnione << QDir::cleanPath(budowa.Udostepnione);
    }
    o.Demo = demo;
    return o;
}

QString KatalogWykonywalnegoProcesu() {
    const QString plik = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    return plik.isEmpty() ? QString() : QFileInfo(plik).path();
}

QString UstalKatalogProgramu(const QString& katalogAplikacji) {
    return UstalKatalogStartu(OtoczenieProcesu(katalogAplikacji)).Katalog;
}

bool UtworzKatalogStartu(const TKatalogStartu& k) {
    if (!k.Tworzony || MaKatalogProgramu(k.Katalog)) {
        return false;
    }
    if (k.Wzor.isEmpty() && k.Rodzaj == TRodzajKatalogu::Demo) {
        throw TBladWeWy(QStringLiteral("Nie znaleziono zainstalowanych danych demonstracyjnych"));
    }
    const QFileInfo root(k.Katalog);
    Utworz(root.absolutePath());
    // Beside the root, so that the moves stay on one file system; removed with what is left in it.
    QTemporaryDir kopia(QDir(root.absolutePath())
                            .filePath(QStringLiteral(".") + root.fileName() + QStringLiteral("-XXXXXX")));
    if (!kopia.isValid()) {
        throw TBladWeWy(QStringLiteral("Nie można utworzyć katalogu %1")
                            .arg(QDir::toNativeSeparators(root.absolutePath())));
    }
    if (k.Wzor.isEmpty()) {
        ZapiszSzkielet(kopia.path());
    } else {
        Kopiuj(k.Wzor, kopia.path());
    }
    Utworz(k.Katalog);
    const QDir z(kopia.path());
    for (const QString& nazwa : z.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (nazwa != QLatin1String("dane")) {
            Przenies(z.filePath(nazwa), QDir(k.Katalog).filePath(nazwa));
        }
    }
    if (QFileInfo(z.filePath(QStringLiteral("dane"))).exists()) {
        Przenies(z.filePath(QStringLiteral("dane")), QDir(k.Katalog).filePath(QStringLiteral("dane")));
    }
    return true;
}

} // namespace merkat
