// The load of the quote database: obligacje.nom, odsetki.obl, then wgpw.dat in large blocks.

#include "core/market/ListKursow.h"

#include "core/common/Cp1250.h"
#include "core/common/Daty.h"
#include "core/common/Komunikaty.h"
#include "core/common/NumeryBledow.h"
#include "core/common/Pliki.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace merkat {
namespace {

constexpr qint64 RozmiarKursu = static_cast<qint64>(TKursBazy::Rozmiar);
constexpr qint64 RozmiarOdsetek = static_cast<qint64>(TOdsetkiObl::Rozmiar);
// 640 KiB a block: few system calls, and the block stays in the cache while it is taken apart.
constexpr qint64 RekordowWBloku = 16384;
constexpr qint64 MalyBlok = 400;
constexpr qint64 MaksRozmiarNominalow = qint64(16) << 20;

void PokazBlad202(IKomunikaty& komunikaty) {
    komunikaty.PokazBlad(Blad::DaneProgramu.Tekst(), Blad::DaneProgramu.Numer());
}

int TypZLitery(std::uint8_t litera) {
    switch (litera) {
    case 'O':
        return TypObligacji;
    case 'F':
        return TypKontraktow;
    case 'W':
        return TypWarrantow;
    default:
        return TypAkcji;
    }
}

// Lines as a text list reads them: CR, LF or CR LF end a line; a break at the very end does
// not start another, empty line.
QStringList LinieTekstu(const QString& tekst) {
    QStringList linie;
    qsizetype poczatek = 0;
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const QChar z = tekst[i];
        if (z == QLatin1Char('\r') || z == QLatin1Char('\n')) {
            linie << tekst.mid(poczatek, i - poczatek);
            if (z == QLatin1Char('\r') && i + 1 < tekst.size() && tekst[i + 1] == QLatin1Char('\n')) {
                ++i;
            }
            poczatek = i + 1;
        }
    }
    if (poczatek < tekst.size()) {
        linie << tekst.mid(poczatek);
    }
    return linie;
}

// Reads `ile` bytes at `pozycja`; false on a read error or when the file holds fewer.
bool CzytajBlok(QFile& plik, qint64 pozycja, std::uint8_t* cel, qint64 ile) {
    if (!plik.seek(pozycja)) {
        return false;
    }
    qint64 jest = 0;
    while (jest < ile) {
        const qint64 n = plik.read(reinterpret_cast<char*>(cel) + jest, ile - jest);
        if (n <= 0) {
            return false;
        }
        jest += n;
    }
    return true;
}

// Makes room in a security's quote array before it is full. The file is grouped by day, so the
// share of the records read so far that belong to the security predicts its final count well;
// reserving that once keeps both the copying and the unused capacity small. The growth never
// passes what the rest of the file can still hold.
void Rezerwuj(std::vector<TKursDnia>& kursy, qint64 przeczytane, qint64 wszystkie) {
    const auto teraz = static_cast<qint64>(kursy.size());
    const double udzial = static_cast<double>(teraz + 1) / static_cast<double>(przeczytane + 1);
    const auto oczekiwane = static_cast<qint64>(udzial * static_cast<double>(wszystkie));
    qint64 nowa = std::max(oczekiwane + oczekiwane / 16, teraz + teraz / 2) + 8;
    nowa = std::min(nowa, teraz + (wszystkie - przeczytane));
    kursy.reserve(static_cast<std::size_t>(std::max(nowa, teraz + 1)));
}

} // namespace

void TListKursow::Laduj(const QString& sciezkaWgpw, IKomunikaty& komunikaty, const TPostep& postep) {
    const QString katalog = QFileInfo(sciezkaWgpw).absolutePath();
    LadujNominaly(katalog);
    postep(30, 100);
    LadujOdsetki(katalog, komunikaty);
    postep(40, 100);
    LadujKursy(sciezkaWgpw, komunikaty, postep);
    postep(75, 100);
    UporzadkujKursy();
}

void TListKursow::LadujNominaly(const QString& katalog) {
    const QString sciezka = ZnajdzBezWielkosciLiter(katalog, QStringLiteral("obligacje.nom"));
    if (sciezka.isEmpty()) {
        throw TBladWeWy(QStringLiteral("Nie znaleziono pliku %1/obligacje.nom").arg(katalog));
    }
    nominaly_ = LinieTekstu(ZCp1250(CzytajCalyPlik(sciezka, MaksRozmiarNominalow)));
}

void TListKursow::LadujOdsetki(const QString& katalog, IKomunikaty& komunikaty) {
    const QString sciezka = ZnajdzBezWielkosciLiter(katalog, QStringLiteral("odsetki.obl"));
    if (sciezka.isEmpty()) {
        return;
    }
    const QByteArray dane = CzytajCalyPlik(sciezka);
    const qint64 liczba = dane.size() / RozmiarOdsetek;
    odsetki_.reserve(odsetki_.size() + static_cast<std::size_t>(liczba));
    const auto* p = reinterpret_cast<const std::uint8_t*>(dane.constData());
    for (qint64 i = 0; i < liczba; ++i, p += RozmiarOdsetek) {
        TWpisOdsetek w;
        w.Rekord = TOdsetkiObl::Czytaj(p);
        QString zlozona = PrzytnijNazwe(w.Rekord.Nazwa.Tekst()).toCaseFolded();
        const int indeks = static_cast<int>(odsetki_.size());
        // The first entry of a name or of a name and day is the one looked up. The entries of
        // one bond share one copy of its name.
        const auto nazwa = odsetkiPoNazwie_.constFind(zlozona);
        if (nazwa == odsetkiPoNazwie_.cend()) {
            odsetkiPoNazwie_.insert(zlozona, indeks);
        } else {
            zlozona = nazwa.key();
        }
        const TKluczOdsetek klucz{zlozona, DzienKluczaOdsetek(static_cast<double>(w.Rekord.Dzien))};
        if (!odsetkiPoKluczu_.contains(klucz)) {
            odsetkiPoKluczu_.insert(klucz, indeks);
        }
        odsetki_.push_back(std::move(w));
    }
    if (dane.size() % RozmiarOdsetek != 0) {
        // A cut last record: what is whole is used, the damage is reported.
        PokazBlad202(komunikaty);
    }
}

int TListKursow::DodajPapier(const TKursBazy& rekord, const TKluczNazwy& klucz) {
    const int indeks = indeks_.Dodaj(klucz);
    TKursyPapieru p;
    p.Nazwa = rekord.Nazwa.Tekst();
    p.Typ = TypZLitery(rekord.Typ);
    papiery_.push_back(std::move(p));
    nastepnik_.push_back(-1);
    return indeks;
}

void TListKursow::LadujKursy(const QString& sciezkaWgpw, IKomunikaty& komunikaty, const TPostep& postep) {
    QFile plik(sciezkaWgpw);
    if (!plik.exists()) {
        return;
    }
    if (!plik.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        throw TBladWeWy(
            QStringLiteral("Nie można otworzyć pliku %1: %2").arg(sciezkaWgpw, plik.errorString()));
    }
    const qint64 rozmiar = plik.size();
    const qint64 wszystkie = rozmiar / RozmiarKursu;
    std::vector<std::uint8_t> blok(
        static_cast<std::size_t>(std::min(wszystkie, RekordowWBloku) * RozmiarKursu));

    bool zleRekordy = false;
    TKluczNazwy poprzedni;
    bool jestPoprzedni = false;
    // Takes apart `ile` records that start with record number `pierwszy` of the file.
    const auto rozbierz = [&](const std::uint8_t* p, qint64 pierwszy, qint64 ile) {
        for (qint64 i = 0; i < ile; ++i, p += RozmiarKursu) {
            const TKursBazy r = TKursBazy::Czytaj(p);
            if (!std::isfinite(r.Data)) {
                // No day to sort by: the record is damaged and left out.
                zleRekordy = true;
                continue;
            }
            const TKluczNazwy klucz = KluczNazwy(r.Nazwa);
            if (!jestPoprzedni || !(klucz == poprzedni)) {
                const int zgadniety =
                    biezacyPapier_ >= 0 ? nastepnik_[static_cast<std::size_t>(biezacyPapier_)] : -1;
                int nowy =
                    zgadniety >= 0 && indeks_.Klucz(zgadniety) == klucz ? zgadniety : indeks_.Znajdz(klucz);
                if (nowy < 0) {
                    nowy = DodajPapier(r, klucz);
                }
                if (biezacyPapier_ >= 0) {
                    nastepnik_[static_cast<std::size_t>(biezacyPapier_)] = nowy;
                }
                biezacyPapier_ = nowy;
                poprzedni = klucz;
                jestPoprzedni = true;
            }
            std::vector<TKursDnia>& kursy = papiery_[static_cast<std::size_t>(biezacyPapier_)].Kursy;
            if (kursy.size() == kursy.capacity()) {
                Rezerwuj(kursy, pierwszy + i, wszystkie);
            }
            kursy.push_back({r.Data, r.Kurs});
        }
    };

    qint64 wskaznik = 40;
    for (qint64 przeczytane = 0; przeczytane < wszystkie;) {
        const qint64 nowyWskaznik =
            40 + std::llround(35.0 * static_cast<double>(przeczytane) / static_cast<double>(wszystkie));
        if (nowyWskaznik != wskaznik) {
            wskaznik = nowyWskaznik;
            postep(wskaznik, 100);
        }
        const qint64 ile = std::min(RekordowWBloku, wszystkie - przeczytane);
        if (CzytajBlok(plik, przeczytane * RozmiarKursu, blok.data(), ile * RozmiarKursu)) {
            rozbierz(blok.data(), przeczytane, ile);
        } else {
            // A failed read loses no more than 400 records at a time: the large block is read
            // again in pieces of that size, and only the pieces that fail are lost.
            bool strata = false;
            for (qint64 od = 0; od < ile; od += MalyBlok) {
                const qint64 n = std::min(MalyBlok, ile - od);
                if (CzytajBlok(plik, (przeczytane + od) * RozmiarKursu, blok.data(), n * RozmiarKursu)) {
                    rozbierz(blok.data(), przeczytane + od, n);
                } else {
                    strata = true;
                }
            }
            if (strata) {
                PokazBlad202(komunikaty);
            }
        }
        przeczytane += ile;
    }
    if (zleRekordy || rozmiar % RozmiarKursu != 0) {
        PokazBlad202(komunikaty);
    }
}

void TListKursow::UporzadkujKursy() {
    for (TKursyPapieru& p : papiery_) {
        std::vector<TKursDnia>& k = p.Kursy;
        const auto wczesniej = [](const TKursDnia& a, const TKursDnia& b) {
            return a.Data < b.Data;
        };
        // wgpw.dat is written day by day, so most arrays are in order already.
        if (!std::is_sorted(k.begin(), k.end(), wczesniej)) {
            std::stable_sort(k.begin(), k.end(), wczesniej);
        }
        if (k.capacity() > k.size() + k.size() / 8 + 64) {
            k.shrink_to_fit();
        }
    }
}

} // namespace merkat
