#include "core/market/DopiszDzien.h"

#include "core/common/Pliki.h"
#include "core/market/RekordyKursow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace merkat {
namespace {

constexpr qint64 RozmiarDzienny = static_cast<qint64>(TKursDzienny::Rozmiar);
constexpr qint64 RozmiarPelny = static_cast<qint64>(TKursPelny::Rozmiar);
constexpr qint64 RozmiarBazy = static_cast<qint64>(TKursBazy::Rozmiar);

struct TNoweRekordy {
    QByteArray pelne; // for wgpw_all.dat
    QByteArray bazy;  // for wgpw.dat
    int liczba = 0;
};

TNoweRekordy RekordyDnia(const QString& plikDnia, double dzien) {
    const QByteArray dane = CzytajCalyPlik(plikDnia);
    if (dane.size() % RozmiarDzienny != 0) {
        throw TBladWeWy(
            QStringLiteral("Plik dnia %1 jest uszkodzony: jego długość nie jest wielokrotnością rekordu")
                .arg(plikDnia));
    }
    TNoweRekordy w;
    w.liczba = static_cast<int>(dane.size() / RozmiarDzienny);
    w.pelne.resize(w.liczba * RozmiarPelny);
    w.bazy.resize(w.liczba * RozmiarBazy);
    const auto* z = reinterpret_cast<const std::uint8_t*>(dane.constData());
    auto* pelny = reinterpret_cast<std::uint8_t*>(w.pelne.data());
    auto* baza = reinterpret_cast<std::uint8_t*>(w.bazy.data());
    for (int i = 0; i < w.liczba; ++i, z += RozmiarDzienny, pelny += RozmiarPelny, baza += RozmiarBazy) {
        const TKursDzienny d = TKursDzienny::Czytaj(z);
        // The name's text only: bytes after it in the day file's field are not carried over.
        TNapis16 nazwa;
        nazwa.UstawBajty(d.Nazwa.Bajty());

        KursPelnyDnia(nazwa, dzien, d.Otwarcie, d.Maksimum, d.Minimum, d.Zamkniecie, d.Wolumen, d.Typ)
            .Pisz(pelny);
        KursBazyDnia(nazwa, dzien, d.Zamkniecie, d.Typ).Pisz(baza);
    }
    return w;
}

// An append must not leave a record cut in the middle: the file's length is checked first, and
// a failed write is undone by cutting the file back to its old length. Unbuffered, so that no
// unwritten rest stays behind to block the cut or to be written after it when the file closes.
class TDopisywanie {
public:
    TDopisywanie(const QString& sciezka, qint64 rozmiarRekordu) : plik_(sciezka) {
        if (!plik_.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
            throw TBladWeWy(
                QStringLiteral("Nie można otworzyć pliku %1: %2").arg(sciezka, plik_.errorString()));
        }
        dlugosc_ = plik_.size();
        if (dlugosc_ % rozmiarRekordu != 0) {
            throw TBladWeWy(
                QStringLiteral("Plik %1 jest uszkodzony: jego długość nie jest wielokrotnością rekordu")
                    .arg(sciezka));
        }
    }
    bool Dopisz(const QByteArray& dane) {
        return plik_.seek(dlugosc_) && plik_.write(dane) == dane.size() && plik_.flush();
    }
    void Cofnij() { plik_.resize(dlugosc_); }
    QString Blad() const { return plik_.fileName() + QStringLiteral(": ") + plik_.errorString(); }

private:
    QFile plik_;
    qint64 dlugosc_ = 0;
};

} // namespace

int DopiszDzien(const QString& katalog, const QString& plikDnia, double dzien) {
    const QDir dir(katalog);
    const QString sciezkaAll = dir.filePath(QStringLiteral("wgpw_all.dat"));
    const QString sciezkaBazy = dir.filePath(QStringLiteral("wgpw.dat"));
    const TNoweRekordy nowe = RekordyDnia(plikDnia, dzien);

    if (!QFileInfo(sciezkaAll).isFile()) {
        // A new database. wgpw.dat first: should wgpw_all.dat then fail, the next merge starts
        // anew again instead of appending to a lone wgpw_all.dat.
        ZapiszAtomowo(sciezkaBazy, nowe.bazy);
        ZapiszAtomowo(sciezkaAll, nowe.pelne);
        return nowe.liczba;
    }
    if (!QFileInfo(sciezkaBazy).isFile()) {
        throw TBladWeWy(QStringLiteral("Brak pliku %1").arg(sciezkaBazy));
    }
    TDopisywanie all(sciezkaAll, RozmiarPelny);
    TDopisywanie baza(sciezkaBazy, RozmiarBazy);
    if (!all.Dopisz(nowe.pelne)) {
        const QString blad = all.Blad();
        all.Cofnij();
        throw TBladWeWy(QStringLiteral("Błąd zapisu pliku %1").arg(blad));
    }
    if (!baza.Dopisz(nowe.bazy)) {
        const QString blad = baza.Blad();
        baza.Cofnij();
        all.Cofnij();
        throw TBladWeWy(QStringLiteral("Błąd zapisu pliku %1").arg(blad));
    }
    return nowe.liczba;
}

} // namespace merkat
