#include "core/market/Konwersja.h"

#include "core/common/Cp1250.h"
#include "core/common/Daty.h"
#include "core/common/NumeryBledow.h"
#include "core/common/Pliki.h"
#include "core/market/KonwersjaFormaty.h"
#include "core/market/RekordyKursow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <unordered_map>
#include <vector>

namespace merkat {
namespace {

// A name as a sort key: its bytes padded with zeros, the length in the last byte. Comparing keys
// compares the names byte by byte with a name that is the beginning of another first.
struct TKluczNazwy {
    std::uint64_t starsze = 0;
    std::uint64_t mlodsze = 0;
    bool operator==(const TKluczNazwy&) const = default;
    bool operator<(const TKluczNazwy& b) const {
        return starsze != b.starsze ? starsze < b.starsze : mlodsze < b.mlodsze;
    }
};

struct THashNazwy {
    std::size_t operator()(const TKluczNazwy& k) const {
        return std::hash<std::uint64_t>{}(k.starsze * 0x9E3779B97F4A7C15ull ^ k.mlodsze);
    }
};

TKluczNazwy KluczNazwy(const std::uint8_t* pole, int dlugosc) {
    std::array<std::uint8_t, 16> b{};
    std::memcpy(b.data(), pole + 1, static_cast<std::size_t>(dlugosc));
    b[15] = static_cast<std::uint8_t>(dlugosc);
    TKluczNazwy k;
    for (int i = 0; i < 8; ++i) {
        k.starsze = (k.starsze << 8) | b[static_cast<std::size_t>(i)];
        k.mlodsze = (k.mlodsze << 8) | b[static_cast<std::size_t>(i + 8)];
    }
    return k;
}

// The bits of a real ordered as the reals are, NaNs at the ends, so any stored value sorts.
std::uint64_t KluczDaty(double d) {
    std::uint64_t b;
    std::memcpy(&b, &d, sizeof b);
    return (b >> 63) ? ~b : (b | (std::uint64_t(1) << 63));
}

enum TWartosc { Wolumen, Otwarcie, Maksimum, Minimum, Zamkniecie };

struct TWiersz {
    std::uint32_t nazwa;
    std::uint32_t data;
    double wartosci[5];
};

struct TPrzerwano {};

// The history in memory: the fields the export writes, each name and each date once.
struct THistoria {
    std::vector<QByteArray> nazwy; // stored bytes
    std::vector<TKluczNazwy> kluczeNazw;
    std::vector<double> daty;
    std::vector<char> datyWlaczone;
    std::vector<TWiersz> wiersze;
    qint64 rekordow = 0;
};

THistoria WczytajHistorie(const QString& sciezka, const TUstawieniaKonwersji& u, TRzadkiPostep& raport) {
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly)) {
        throw TBladWeWy(QStringLiteral("Nie można otworzyć pliku %1: %2").arg(sciezka, plik.errorString()));
    }
    THistoria h;
    // A partial record at the end is no record.
    h.rekordow = plik.size() / static_cast<qint64>(TKursPelny::Rozmiar);
    if (h.rekordow >= qint64(UINT32_MAX)) {
        throw TBladWeWy(QStringLiteral("Plik %1 jest za duży").arg(sciezka));
    }
    h.wiersze.reserve(static_cast<std::size_t>(h.rekordow));
    std::unordered_map<TKluczNazwy, std::uint32_t, THashNazwy> indeksNazw;
    std::unordered_map<std::uint64_t, std::uint32_t> indeksDat;
    std::uint64_t ostatniaData = 0;
    std::uint32_t ostatniaDataId = UINT32_MAX;

    constexpr qint64 Blok = 8192;
    QByteArray bufor(static_cast<qsizetype>(Blok * TKursPelny::Rozmiar), Qt::Uninitialized);
    qint64 przeczytane = 0;
    while (przeczytane < h.rekordow) {
        const qint64 ile = std::min(Blok, h.rekordow - przeczytane);
        const qint64 bajtow = ile * static_cast<qint64>(TKursPelny::Rozmiar);
        if (plik.read(bufor.data(), bajtow) != bajtow) {
            throw TBladWeWy(QStringLiteral("Błąd odczytu pliku %1: %2").arg(sciezka, plik.errorString()));
        }
        const auto* z = reinterpret_cast<const std::uint8_t*>(bufor.constData());
        for (qint64 i = 0; i < ile; ++i, z += TKursPelny::Rozmiar) {
            const TKursPelny r = TKursPelny::Czytaj(z);
            std::uint8_t pole[TNapis16::Rozmiar];
            r.Nazwa.Pisz(pole);
            const std::uint64_t kluczDaty = KluczDaty(r.Data);
            if (ostatniaDataId == UINT32_MAX || kluczDaty != ostatniaData) {
                const auto [it, nowa] =
                    indeksDat.try_emplace(kluczDaty, static_cast<std::uint32_t>(h.daty.size()));
                if (nowa) {
                    h.daty.push_back(r.Data);
                    h.datyWlaczone.push_back(!u.OdDaty || PorownajDaty(r.Data, u.Data) >= 0);
                }
                ostatniaData = kluczDaty;
                ostatniaDataId = it->second;
            }
            if (!h.datyWlaczone[ostatniaDataId]) {
                continue;
            }
            const TKluczNazwy klucz = KluczNazwy(pole, r.Nazwa.Dlugosc());
            const auto [it, nowa] = indeksNazw.try_emplace(klucz, static_cast<std::uint32_t>(h.nazwy.size()));
            if (nowa) {
                h.nazwy.push_back(r.Nazwa.Bajty());
                h.kluczeNazw.push_back(klucz);
            }
            h.wiersze.push_back(
                {it->second, ostatniaDataId, {r.Wolumen, r.Otwarcie, r.Maksimum, r.Minimum, r.Zamkniecie}});
        }
        przeczytane += ile;
        if (!raport(przeczytane)) {
            throw TPrzerwano{};
        }
    }
    return h;
}

// Ranks of the ids in the order of their keys.
template <typename K, typename Mniejszy>
std::vector<std::uint32_t> Rangi(const std::vector<K>& klucze, Mniejszy mniejszy) {
    std::vector<std::uint32_t> kolejnosc(klucze.size());
    std::iota(kolejnosc.begin(), kolejnosc.end(), 0u);
    std::sort(kolejnosc.begin(), kolejnosc.end(),
              [&](std::uint32_t a, std::uint32_t b) { return mniejszy(klucze[a], klucze[b]); });
    std::vector<std::uint32_t> ranga(klucze.size());
    for (std::uint32_t r = 0; r < kolejnosc.size(); ++r) {
        ranga[kolejnosc[r]] = r;
    }
    return ranga;
}

// Reorders `kolejnosc` stably by the class of each row (classes 0 .. liczbaKlas-1).
template <typename Klasa>
void SortujStabilnie(std::vector<std::uint32_t>& kolejnosc, std::size_t liczbaKlas, Klasa klasa) {
    std::vector<std::uint32_t> poczatki(liczbaKlas + 1, 0);
    for (const std::uint32_t w : kolejnosc) {
        ++poczatki[klasa(w) + 1];
    }
    std::partial_sum(poczatki.begin(), poczatki.end(), poczatki.begin());
    std::vector<std::uint32_t> wynik(kolejnosc.size());
    for (const std::uint32_t w : kolejnosc) {
        wynik[poczatki[klasa(w)]++] = w;
    }
    kolejnosc.swap(wynik);
}

// The rows by name, then date, or by date, then name. Rows of the same name and day keep the file
// order, one of the orders the export has always allowed.
std::vector<std::uint32_t> Sortuj(const THistoria& h, bool wgNazwy) {
    const std::vector<std::uint32_t> rangaNazwy =
        Rangi(h.kluczeNazw, [](const TKluczNazwy& a, const TKluczNazwy& b) { return a < b; });
    std::vector<std::uint64_t> kluczeDat(h.daty.size());
    std::transform(h.daty.begin(), h.daty.end(), kluczeDat.begin(), KluczDaty);
    const std::vector<std::uint32_t> rangaDaty =
        Rangi(kluczeDat, [](std::uint64_t a, std::uint64_t b) { return a < b; });
    std::vector<std::uint32_t> kolejnosc(h.wiersze.size());
    std::iota(kolejnosc.begin(), kolejnosc.end(), 0u);
    auto poNazwie = [&](std::uint32_t w) {
        return rangaNazwy[h.wiersze[w].nazwa];
    };
    auto poDacie = [&](std::uint32_t w) {
        return rangaDaty[h.wiersze[w].data];
    };
    if (wgNazwy) {
        SortujStabilnie(kolejnosc, h.daty.size(), poDacie);
        SortujStabilnie(kolejnosc, h.nazwy.size(), poNazwie);
    } else {
        SortujStabilnie(kolejnosc, h.nazwy.size(), poNazwie);
        SortujStabilnie(kolejnosc, h.daty.size(), poDacie);
    }
    return kolejnosc;
}

// Builds the text lines of the rows.
class TLinie {
public:
    TLinie(const THistoria& h, const TUstawieniaKonwersji& u, const std::vector<QByteArray>& tekstyDat)
        : h_(h), tekstyDat_(tekstyDat), pola_(u.Wartosci()), separator_(DoCp1250(u.SeparatorUzywany())),
          liczby_(u.PrzecinekDziesietny, u.SeparatorTysiecy) {}

    void Dopisz(QByteArray& cel, std::uint32_t wiersz) const {
        const TWiersz& w = h_.wiersze[wiersz];
        for (qsizetype i = 0; i < pola_.size(); ++i) {
            if (i > 0) {
                cel += separator_;
            }
            switch (pola_[i].unicode()) {
            case 'N':
                cel += h_.nazwy[w.nazwa];
                break;
            case 'D':
                cel += tekstyDat_[w.data];
                break;
            case 'O':
                liczby_.Dopisz(cel, w.wartosci[Otwarcie]);
                break;
            case 'H':
                liczby_.Dopisz(cel, w.wartosci[Maksimum]);
                break;
            case 'L':
                liczby_.Dopisz(cel, w.wartosci[Minimum]);
                break;
            case 'C':
                liczby_.Dopisz(cel, w.wartosci[Zamkniecie]);
                break;
            case 'V':
                liczby_.Dopisz(cel, w.wartosci[Wolumen]);
                break;
            default:
                break;
            }
        }
        cel += "\r\n";
    }

private:
    const THistoria& h_;
    const std::vector<QByteArray>& tekstyDat_;
    QString pola_;
    QByteArray separator_;
    TFormatLiczby liczby_;
};

// One target file, written beside itself and put in place whole at the end. Appending copies the
// old content first and ends its last line when it is not ended.
class TPlikCelu {
public:
    TPlikCelu(const QString& sciezka, bool zastap) : plik_(sciezka) {
        if (!plik_.open(QIODevice::WriteOnly)) {
            throw TBladWeWy(
                QStringLiteral("Nie można zapisać pliku %1: %2").arg(sciezka, plik_.errorString()));
        }
        if (!zastap && QFileInfo::exists(sciezka)) {
            DopiszStaraTresc(sciezka);
        }
        bufor_.reserve(Porcja + 4096);
    }

    QByteArray& Bufor() { return bufor_; }
    void Oproznij(bool zawsze = false) {
        if (bufor_.size() >= Porcja || (zawsze && !bufor_.isEmpty())) {
            if (plik_.write(bufor_) != bufor_.size()) {
                throw TBladWeWy(
                    QStringLiteral("Błąd zapisu pliku %1: %2").arg(plik_.fileName(), plik_.errorString()));
            }
            bufor_.clear();
        }
    }
    void Zatwierdz() {
        Oproznij(true);
        // Flushed first: commit() does not notice a failing final flush of the buffered tail and
        // would put a cut file in place.
        if (!plik_.flush() || !plik_.commit()) {
            throw TBladWeWy(
                QStringLiteral("Błąd zapisu pliku %1: %2").arg(plik_.fileName(), plik_.errorString()));
        }
    }

private:
    static constexpr qsizetype Porcja = 1 << 20;

    void DopiszStaraTresc(const QString& sciezka) {
        QFile stary(sciezka);
        if (!stary.open(QIODevice::ReadOnly)) {
            throw TBladWeWy(
                QStringLiteral("Nie można otworzyć pliku %1: %2").arg(sciezka, stary.errorString()));
        }
        char ostatni = '\n';
        QByteArray porcja;
        while (!(porcja = stary.read(Porcja)).isEmpty()) {
            ostatni = porcja.back();
            if (plik_.write(porcja) != porcja.size()) {
                throw TBladWeWy(QStringLiteral("Błąd zapisu pliku %1: %2").arg(sciezka, plik_.errorString()));
            }
        }
        if (stary.error() != QFileDevice::NoError) {
            throw TBladWeWy(QStringLiteral("Błąd odczytu pliku %1: %2").arg(sciezka, stary.errorString()));
        }
        if (ostatni != '\n' && ostatni != '\r') {
            bufor_ += "\r\n";
        }
    }

    QSaveFile plik_;
    QByteArray bufor_;
};

// The date texts of every date a written row uses (the field D or the file names from DATA).
std::vector<QByteArray> TekstyDat(const THistoria& h, const TWzorDaty& wzor, bool potrzebne) {
    std::vector<QByteArray> teksty(h.daty.size());
    if (!potrzebne) {
        return teksty;
    }
    for (std::size_t i = 0; i < h.daty.size(); ++i) {
        if (!h.datyWlaczone[i]) {
            continue;
        }
        teksty[i] = wzor.Tekst(h.daty[i]);
        if (teksty[i].isEmpty()) {
            throw TBladWeWy(QStringLiteral("Data notowania nie jest dniem kalendarza"));
        }
    }
    return teksty;
}

struct TGrupa {
    QString wartosc; // the file name without the extension, as first met
    std::vector<std::uint32_t> wiersze;
};

// Many files: the rows grouped by the text of the file-name field, letter case ignored, in the
// order the groups first appear; each group in sorted order.
std::vector<TGrupa> Grupuj(const THistoria& h, const std::vector<std::uint32_t>& kolejnosc,
                           const std::vector<QByteArray>& tekstyDat, bool wgNazwy) {
    const std::size_t wartosci = wgNazwy ? h.nazwy.size() : h.daty.size();
    std::vector<std::int64_t> grupaWartosci(wartosci, -1);
    QHash<QString, std::size_t> grupaTekstu;
    std::vector<TGrupa> grupy;
    for (const std::uint32_t w : kolejnosc) {
        const std::uint32_t id = wgNazwy ? h.wiersze[w].nazwa : h.wiersze[w].data;
        if (grupaWartosci[id] < 0) {
            const QString tekst = ZCp1250(wgNazwy ? h.nazwy[id] : tekstyDat[id]);
            const auto it = grupaTekstu.constFind(tekst.toCaseFolded());
            if (it != grupaTekstu.constEnd()) {
                grupaWartosci[id] = static_cast<std::int64_t>(*it);
            } else {
                grupaWartosci[id] = static_cast<std::int64_t>(grupy.size());
                grupaTekstu.insert(tekst.toCaseFolded(), grupy.size());
                grupy.push_back({tekst, {}});
            }
        }
        grupy[static_cast<std::size_t>(grupaWartosci[id])].wiersze.push_back(w);
    }
    return grupy;
}

class TZapis {
public:
    TZapis(const TLinie& linie, TRzadkiPostep& raport, qint64 poczatek, qint64 wierszy, qint64 naWiersze)
        : linie_(linie), raport_(raport), poczatek_(poczatek), wierszy_(std::max<qint64>(1, wierszy)),
          naWiersze_(naWiersze) {}

    void Pisz(TPlikCelu& cel, const std::vector<std::uint32_t>& kolejnosc, std::size_t od, std::size_t do_) {
        for (std::size_t i = od; i < do_; ++i) {
            linie_.Dopisz(cel.Bufor(), kolejnosc[i]);
            cel.Oproznij();
            ++zapisane_;
            if ((zapisane_ & 1023) == 0 && !Raport()) {
                throw TPrzerwano{};
            }
        }
    }
    bool Raport() { return raport_(poczatek_ + zapisane_ * naWiersze_ / wierszy_); }

private:
    const TLinie& linie_;
    TRzadkiPostep& raport_;
    qint64 poczatek_;
    qint64 wierszy_;
    qint64 naWiersze_;
    qint64 zapisane_ = 0;
};

QString BezKoncowychSpacji(QString tekst) {
    while (!tekst.isEmpty() && tekst.back() == QLatin1Char(' ')) {
        tekst.chop(1);
    }
    return tekst;
}

} // namespace

TWynikKonwersji Konwertuj(const TUstawieniaKonwersji& u, const QString& plikHistorii, IKomunikaty& k,
                          const TPostep& postep) {
    if (u.Cel.trimmed().isEmpty()) {
        k.PokazInfo(QStringLiteral("Nie wybrałeś katalogu (lub pliku) docelowego!"));
        return TWynikKonwersji::Odmowa;
    }
    if (u.NazwyPlikowZ != 0 && u.NazwyPlikowZ != 1) {
        k.PokazInfo(QStringLiteral("Nie wybrałeś z jakiego pola tworzyć nazwę plików!"));
        return TWynikKonwersji::Odmowa;
    }
    if (!QFileInfo(plikHistorii).isFile()) {
        k.PokazInfo(QStringLiteral("Brak notowań!"));
        return TWynikKonwersji::Odmowa;
    }
    const bool wgNazwyPlikow = u.NazwyPlikowZ == 0;
    const bool wgNazwy = u.JedenPlik ? u.SortujWgNazwy : wgNazwyPlikow;
    const QString rozszerzenie = BezKoncowychSpacji(u.Rozszerzenie);
    try {
        const TWzorDaty wzor(u.FormatDaty);
        if (!wzor.Poprawny()) {
            throw TBladWeWy(QStringLiteral("Błędny format daty %1").arg(u.FormatDaty));
        }
        const qint64 wszystkich = std::max<qint64>(1, QFileInfo(plikHistorii).size() / TKursPelny::Rozmiar);
        TRzadkiPostep raport(postep, 2 * wszystkich);
        const THistoria h = WczytajHistorie(plikHistorii, u, raport);
        const std::vector<std::uint32_t> kolejnosc = Sortuj(h, wgNazwy);
        const bool potrzebneDaty =
            u.Wartosci().contains(QLatin1Char('D')) || (!u.JedenPlik && !wgNazwyPlikow);
        const std::vector<QByteArray> tekstyDat = TekstyDat(h, wzor, potrzebneDaty);
        const TLinie linie(h, u, tekstyDat);
        TZapis zapis(linie, raport, wszystkich, static_cast<qint64>(kolejnosc.size()), wszystkich);

        if (u.JedenPlik) {
            TPlikCelu cel(u.Cel, u.Zastap);
            if (u.UzyjNaglowka) {
                cel.Bufor() += DoCp1250(u.Naglowek);
                cel.Bufor() += "\r\n";
            }
            zapis.Pisz(cel, kolejnosc, 0, kolejnosc.size());
            if (!zapis.Raport()) {
                throw TPrzerwano{};
            }
            cel.Zatwierdz();
        } else {
            const std::vector<TGrupa> grupy = Grupuj(h, kolejnosc, tekstyDat, wgNazwyPlikow);
            // Every name is checked before the first file is written, so a bad one leaves no
            // half-done export behind, and none can reach outside the folder.
            for (const TGrupa& g : grupy) {
                if (!ZwyklaNazwaPliku(g.wartosc) || !ZwyklaNazwaPliku(g.wartosc + rozszerzenie)) {
                    k.PokazInfo(
                        QStringLiteral("Nazwa \"%1\" nie może być nazwą pliku!\rNie zapisano żadnego pliku.")
                            .arg(g.wartosc));
                    return TWynikKonwersji::Odmowa;
                }
            }
            const QDir katalog(u.Cel);
            for (const TGrupa& g : grupy) {
                const QString nazwa = g.wartosc + rozszerzenie;
                QString sciezka = ZnajdzBezWielkosciLiter(katalog.path(), nazwa);
                if (sciezka.isEmpty()) {
                    sciezka = katalog.filePath(nazwa);
                }
                TPlikCelu cel(sciezka, u.Zastap);
                zapis.Pisz(cel, g.wiersze, 0, g.wiersze.size());
                cel.Zatwierdz();
            }
            zapis.Raport(); // everything is in place: a request to stop comes too late to matter
        }
    } catch (const TPrzerwano&) {
        return TWynikKonwersji::Przerwana;
    } catch (const std::exception&) {
        k.PokazBlad(Blad::Konwersja.Tekst(), Blad::Konwersja.Numer());
        return TWynikKonwersji::Blad;
    }
    k.PokazInfo(QStringLiteral("Konwersja zakończyła się pomyślnie!"));
    return TWynikKonwersji::Zakonczona;
}

} // namespace merkat
