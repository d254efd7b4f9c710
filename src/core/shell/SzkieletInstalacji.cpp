#include "core/shell/SzkieletInstalacji.h"

#include "core/common/Cp1250.h"
#include "core/common/Pliki.h"
#include "core/fees/TabelaProwizji.h"
#include "core/shell/Kodowanie.h"

#include <QDir>

namespace merkat {

void ZapiszSzkielet(const QString& katalog) {
    const QDir root(katalog);
    for (const char* f : {"dane/portfele", "dane/kursy", "dane/kopie", "dane/tab_prow", "dane/tab_pod",
                          "dane/tab_dep", "dane/news", "dane/pic/other", "tmp/bz"}) {
        if (!root.mkpath(QString::fromLatin1(f))) {
            throw TBladWeWy(QStringLiteral("Nie można utworzyć katalogu %1")
                                .arg(QDir::toNativeSeparators(root.filePath(QString::fromLatin1(f)))));
        }
    }
    // Treasury bonds traded on the exchange have a nominal value of 1000 zł whatever their series.
    ZapiszAtomowo(
        root.filePath(QStringLiteral("dane/kursy/obligacje.nom")),
        DoCp1250(QStringLiteral("DS=1000\r\nPS=1000\r\nOK=1000\r\nWZ=1000\r\nDZ=1000\r\nIZ=1000\r\n")));
    ZapiszAtomowo(root.filePath(QStringLiteral("dane/NDK.ini")),
                  DoCp1250(QStringLiteral("WIG\r\nWIG20\r\nMWIG40\r\nSWIG80\r\nWIG30\r\n")));
    ZapiszAtomowo(root.filePath(QStringLiteral("dane/pobr.dat")),
                  KodujBajty(QByteArray(), DoCp1250(TKluczeKodowania{}.ListyDni)));

    // A broker's usual rates: a share of the value with a minimum, per contract for futures.
    TPlikTabeli t;
    t.DepozytDomyslny = 10;
    t.Progi[TypA] = {{0, 100000000, 0.39, 3}};
    t.Progi[TypO] = {{0, 100000000, 0.19, 3}};
    t.Progi[TypF] = {{0, 100000, 9, 0}};
    t.Progi[TypW] = {{0, 100000000, 0.39, 3}};
    ZapiszTabele(
        root.filePath(QStringLiteral("dane/tab_prow/") + QString::fromLatin1(PlikPrzykladowejTabeli)), t);
}

} // namespace merkat
