#include "demo/GeneratorPakietow.h"

#include "core/common/Pliki.h"

#include <QDir>
#include <QFileInfo>

namespace merkat::demo {
namespace {

QString NazwaDnia(const QDate& dzien) {
    return dzien.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".dat");
}

} // namespace

QByteArray PlikDnia(const std::vector<TKursDzienny>& kursy) {
    QByteArray b(static_cast<qsizetype>(kursy.size() * TKursDzienny::Rozmiar), '\0');
    for (std::size_t i = 0; i < kursy.size(); ++i) {
        kursy[i].Pisz(reinterpret_cast<std::uint8_t*>(b.data()) + i * TKursDzienny::Rozmiar);
    }
    return b;
}

TWpisPaczki WpisDnia(const QDate& dzien, const std::vector<TKursDzienny>& kursy) {
    return {NazwaDnia(dzien), PlikDnia(kursy)};
}

QByteArray NaglowekPakietu(const QDate& dzien, const QByteArray& cyfry) {
    QByteArray n(16, '\0');
    n[0] = '~';
    const QByteArray d = cyfry.isEmpty() ? dzien.toString(QStringLiteral("yyyyMMdd")).toLatin1() : cyfry;
    n.replace(2, 8, d.left(8));
    return n.left(16);
}

QByteArray Pakiet(const QDate& dzien, const std::vector<TWpisPaczki>& wpisy) {
    QByteArray b = NaglowekPakietu(dzien);
    for (const TWpisPaczki& w : wpisy) {
        b += PiszWpisPaczki(w.Nazwa, w.Dane);
    }
    return b;
}

QString ZapiszPakiet(const QString& folder, const QDate& dzien, const std::vector<TKursDzienny>& kursy,
                     const std::vector<TWpisPaczki>& inne) {
    std::vector<TWpisPaczki> wpisy{WpisDnia(dzien, kursy)};
    wpisy.insert(wpisy.end(), inne.begin(), inne.end());
    if (!QDir().mkpath(folder)) {
        throw TBladWeWy(QStringLiteral("Nie można utworzyć katalogu %1").arg(folder));
    }
    const QString sciezka = QDir(folder).filePath(NazwaDnia(dzien));
    ZapiszAtomowo(sciezka, Pakiet(dzien, wpisy));
    return sciezka;
}

QString PakietZPlikuDnia(const QString& plikDnia, const QString& folder) {
    const QString nazwa = QFileInfo(plikDnia).fileName();
    const QDate dzien = QDate::fromString(nazwa.left(8), QStringLiteral("yyyyMMdd"));
    if (!dzien.isValid()) {
        throw TBladWeWy(QStringLiteral("Nazwa pliku dnia %1 nie zaczyna się datą rrrrmmdd").arg(nazwa));
    }
    if (!QDir().mkpath(folder)) {
        throw TBladWeWy(QStringLiteral("Nie można utworzyć katalogu %1").arg(folder));
    }
    const QString sciezka = QDir(folder).filePath(nazwa);
    ZapiszAtomowo(sciezka, Pakiet(dzien, {{nazwa, CzytajCalyPlik(plikDnia)}}));
    return sciezka;
}

} // namespace merkat::demo
