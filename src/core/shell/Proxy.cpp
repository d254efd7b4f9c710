#include "core/shell/Proxy.h"

#include "core/common/Bajty.h"
#include "core/common/Pliki.h"

#include <QDir>
#include <QFileInfo>

namespace merkat {

TRekordProxy TRekordProxy::ZBajtow(const QByteArray& dane, const QString& opis) {
    if (dane.size() < Rozmiar) {
        throw TBladWeWy(QStringLiteral("Plik %1 jest za krótki: %2 bajtów zamiast %3")
                            .arg(opis)
                            .arg(dane.size())
                            .arg(Rozmiar));
    }
    const auto* b = reinterpret_cast<const std::uint8_t*>(dane.constData());
    TRekordProxy r;
    r.HostHttp = TNapis256::Czytaj(b);
    r.HostFtp = TNapis256::Czytaj(b + 256);
    r.PortHttp = CzytajLE<std::int32_t>(b + 512);
    r.PortFtp = CzytajLE<std::int32_t>(b + 516);
    r.UzyjHttp = b[520] != 0;
    r.UzyjFtp = b[521] != 0;
    return r;
}

TRekordProxy WczytajProxy(const QString& katalogProgramu) {
    const QString sciezka = QDir(katalogProgramu).filePath(QStringLiteral("dane/prox.dat"));
    if (!QFileInfo(sciezka).isFile()) {
        return {};
    }
    return TRekordProxy::ZBajtow(CzytajCalyPlik(sciezka, 1 << 20), sciezka);
}

} // namespace merkat
