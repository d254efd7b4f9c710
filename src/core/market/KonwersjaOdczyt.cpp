#include "core/market/KonwersjaOdczyt.h"

#include "core/common/Daty.h"
#include "core/common/Pliki.h"
#include "core/common/Rownolegle.h"
#include "core/market/RekordyKursow.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <numeric>
#include <unordered_map>

#include <unistd.h>

namespace merkat::konwersja {
namespace {

constexpr qint64 RozmiarRekordu = static_cast<qint64>(TKursPelny::Rozmiar);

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

// The ids of the names met so far: open addressing over the name keys, kept at most half full.
class TIndeksNazw {
public:
    TIndeksNazw() : miejsca_(1024, Puste) {}

    // The id of `klucz`, or `nowy` after it was entered under that id.
    std::uint32_t Znajdz(const TKluczNazwy& klucz, std::uint32_t nowy, bool& dodany) {
        std::size_t i = Hash(klucz) & (miejsca_.size() - 1);
        while (miejsca_[i] != Puste) {
            if (klucze_[miejsca_[i]] == klucz) {
                dodany = false;
                return miejsca_[i];
            }
            i = (i + 1) & (miejsca_.size() - 1);
        }
        dodany = true;
        miejsca_[i] = nowy;
        klucze_.push_back(klucz);
        if (klucze_.size() * 2 > miejsca_.size()) {
            Powieksz();
        }
        return nowy;
    }

private:
    static constexpr std::uint32_t Puste = UINT32_MAX;

    static std::size_t Hash(const TKluczNazwy& k) {
        const std::uint64_t h = (k.starsze ^ (k.mlodsze * 0x9E3779B97F4A7C15ull)) * 0xBF58476D1CE4E5B9ull;
        return static_cast<std::size_t>(h ^ (h >> 31));
    }
    void Powieksz() {
        std::vector<std::uint32_t> nowe(miejsca_.size() * 2, Puste);
        for (std::uint32_t id = 0; id < klucze_.size(); ++id) {
            std::size_t i = Hash(klucze_[id]) & (nowe.size() - 1);
            while (nowe[i] != Puste) {
                i = (i + 1) & (nowe.size() - 1);
            }
            nowe[i] = id;
        }
        miejsca_.swap(nowe);
    }

    std::vector<std::uint32_t> miejsca_;
    std::vector<TKluczNazwy> klucze_; // by id, as entered
};

double CzytajDouble(const std::uint8_t* z) {
    double d;
    std::memcpy(&d, z, sizeof d);
    return d;
}

// One run of the file [od, od + ile), read into the rows from its own first record on, with
// names and dates numbered in the run (in the order they first appear in it).
struct TCzesc {
    qint64 od = 0;
    qint64 ile = 0;
    std::size_t wierszy = 0; // rows kept
    TIndeksNazw indeksNazw;
    std::vector<QByteArray> nazwy;
    std::vector<TKluczNazwy> kluczeNazw;
    std::unordered_map<std::uint64_t, std::uint32_t> indeksDat;
    std::vector<double> daty;
    std::vector<char> datyWlaczone;
    std::vector<std::uint32_t> mapaNazw; // run id -> id of the history
    std::vector<std::uint32_t> mapaDat;
};

// Reads the run block by block into `cel`; `dalej(records of the block)` is asked after each
// block, and false ends the run there.
template <typename Dalej>
void CzytajCzesc(int plik, const QString& sciezka, const TUstawieniaKonwersji& u, qint64 blok, TCzesc& c,
                 TWiersz* cel, const Dalej& dalej) {
    std::vector<std::uint8_t> bufor(
        static_cast<std::size_t>(std::min(blok, std::max<qint64>(c.ile, 1)) * RozmiarRekordu));
    std::uint64_t ostatniaData = 0;
    std::uint32_t ostatniaDataId = UINT32_MAX;
    for (qint64 przeczytane = 0; przeczytane < c.ile;) {
        const qint64 ile = std::min(blok, c.ile - przeczytane);
        if (!CzytajBlok(plik, (c.od + przeczytane) * RozmiarRekordu, bufor.data(), ile * RozmiarRekordu)) {
            throw TBladWeWy(QStringLiteral("Błąd odczytu pliku %1: %2")
                                .arg(sciezka, QString::fromLocal8Bit(std::strerror(errno))));
        }
        const std::uint8_t* z = bufor.data();
        for (qint64 i = 0; i < ile; ++i, z += RozmiarRekordu) {
            const double data = CzytajDouble(z + PelnyOff::Data);
            const std::uint64_t kluczDaty = KluczDaty(data);
            if (ostatniaDataId == UINT32_MAX || kluczDaty != ostatniaData) {
                const auto [it, nowa] =
                    c.indeksDat.try_emplace(kluczDaty, static_cast<std::uint32_t>(c.daty.size()));
                if (nowa) {
                    c.daty.push_back(data);
                    c.datyWlaczone.push_back(!u.OdDaty || PorownajDaty(data, u.Data) >= 0);
                }
                ostatniaData = kluczDaty;
                ostatniaDataId = it->second;
            }
            if (!c.datyWlaczone[ostatniaDataId]) {
                continue;
            }
            // The length byte is clamped to the field, as every short string is read.
            const int dlugosc = std::min<int>(z[PelnyOff::Nazwa], TNapis16::MaksDlugosc);
            const TKluczNazwy klucz = KluczNazwy(z + PelnyOff::Nazwa, dlugosc);
            bool nowa = false;
            const std::uint32_t id =
                c.indeksNazw.Znajdz(klucz, static_cast<std::uint32_t>(c.nazwy.size()), nowa);
            if (nowa) {
                c.nazwy.emplace_back(reinterpret_cast<const char*>(z + PelnyOff::Nazwa + 1), dlugosc);
                c.kluczeNazw.push_back(klucz);
            }
            cel[c.wierszy++] = {id,
                                ostatniaDataId,
                                {CzytajDouble(z + PelnyOff::Wolumen), CzytajDouble(z + PelnyOff::Otwarcie),
                                 CzytajDouble(z + PelnyOff::Maksimum), CzytajDouble(z + PelnyOff::Minimum),
                                 CzytajDouble(z + PelnyOff::Zamkniecie)}};
        }
        przeczytane += ile;
        if (!dalej(ile)) {
            return;
        }
    }
}

// Runs czytaj(i) for every run on threads of their own while the calling thread reports the
// records read (`przeczytane`) every few milliseconds. A stop asked for there, or an error in any
// run, sets `koniec`, which the runs check after every block; every thread has ended before this
// returns. A stop throws TPrzerwano, else the first error (in file order) is rethrown.
template <typename Czytaj>
void CzytajRownolegle(int czesci, std::atomic<qint64>& przeczytane, std::atomic<bool>& koniec,
                      TRzadkiPostep& raport, const Czytaj& czytaj) {
    std::vector<std::exception_ptr> bledy(static_cast<std::size_t>(czesci));
    std::mutex mutex;
    std::condition_variable zmiana;
    int skonczone = 0;
    const auto praca = [&](int i) {
        try {
            czytaj(i);
        } catch (...) {
            bledy[static_cast<std::size_t>(i)] = std::current_exception();
            koniec = true;
        }
        {
            const std::lock_guard blokada(mutex);
            ++skonczone;
        }
        zmiana.notify_all();
    };
    std::vector<std::thread> watki;
    watki.reserve(static_cast<std::size_t>(czesci));
    for (int i = 0; i < czesci; ++i) {
        try {
            watki.emplace_back(praca, i);
        } catch (const std::system_error&) {
            praca(i); // no thread to be had: the caller reads that run
        }
    }
    bool przerwano = false;
    std::exception_ptr bladRaportu;
    {
        std::unique_lock blokada(mutex);
        while (skonczone < czesci) {
            zmiana.wait_for(blokada, std::chrono::milliseconds(10));
            if (przerwano || bladRaportu) {
                continue;
            }
            blokada.unlock();
            try {
                przerwano = !raport(przeczytane.load());
            } catch (...) {
                bladRaportu = std::current_exception();
            }
            if (przerwano || bladRaportu) {
                koniec = true;
            }
            blokada.lock();
        }
    }
    for (std::thread& w : watki) {
        w.join();
    }
    if (bladRaportu) {
        std::rethrow_exception(bladRaportu);
    }
    if (przerwano) {
        throw TPrzerwano{};
    }
    for (const std::exception_ptr& e : bledy) {
        if (e) {
            std::rethrow_exception(e);
        }
    }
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

// Reorders `kolejnosc` stably by the class of each row (classes 0 .. liczbaKlas-1, one per row
// in `klasy`, by row). Each thread counts the classes of one run of `kolejnosc`; the counts give
// every run its places in the result, which it then fills in its own order.
void SortujStabilnie(std::vector<std::uint32_t>& kolejnosc, std::size_t liczbaKlas,
                     const std::uint32_t* klasy, int watki) {
    const std::size_t n = kolejnosc.size();
    const int czesci =
        static_cast<int>(std::clamp<std::size_t>(n / 65536, 1, static_cast<std::size_t>(watki)));
    std::vector<std::vector<std::size_t>> liczby(static_cast<std::size_t>(czesci));
    std::vector<char> uporzadkowana(static_cast<std::size_t>(czesci), 1);
    Rownolegle(czesci, [&](int c) {
        std::vector<std::size_t>& l = liczby[static_cast<std::size_t>(c)];
        l.assign(liczbaKlas, 0);
        std::uint32_t poprzednia = 0;
        bool wPorzadku = true;
        for (std::size_t i = Granica(n, czesci, c); i < Granica(n, czesci, c + 1); ++i) {
            const std::uint32_t k = klasy[kolejnosc[i]];
            ++l[k];
            wPorzadku = wPorzadku && k >= poprzednia;
            poprzednia = k;
        }
        uporzadkowana[static_cast<std::size_t>(c)] = wPorzadku;
    });
    bool uporzadkowane = std::all_of(uporzadkowana.begin(), uporzadkowana.end(), [](char u) { return u; });
    for (int c = 1; c < czesci && uporzadkowane; ++c) {
        const std::size_t granica = Granica(n, czesci, c);
        uporzadkowane = klasy[kolejnosc[granica - 1]] <= klasy[kolejnosc[granica]];
    }
    if (uporzadkowane) { // the usual case for the dates: the file is kept day after day
        return;
    }
    std::size_t pozycja = 0;
    for (std::size_t k = 0; k < liczbaKlas; ++k) {
        for (std::vector<std::size_t>& l : liczby) {
            const std::size_t ile = l[k];
            l[k] = pozycja;
            pozycja += ile;
        }
    }
    std::vector<std::uint32_t> wynik(n);
    Rownolegle(czesci, [&](int c) {
        std::vector<std::size_t>& miejsca = liczby[static_cast<std::size_t>(c)];
        for (std::size_t i = Granica(n, czesci, c); i < Granica(n, czesci, c + 1); ++i) {
            const std::uint32_t w = kolejnosc[i];
            wynik[miejsca[klasy[w]]++] = w;
        }
    });
    kolejnosc.swap(wynik);
}

} // namespace

THistoria WczytajHistorie(const QString& sciezka, const TUstawieniaKonwersji& u, TRzadkiPostep& raport,
                          int watki, qint64 rekordowNaWatek) {
    static_assert(std::endian::native == std::endian::little, "the records are read in place");
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        throw TBladWeWy(QStringLiteral("Nie można otworzyć pliku %1: %2").arg(sciezka, plik.errorString()));
    }
    THistoria h;
    // A partial record at the end is no record.
    h.rekordow = plik.size() / RozmiarRekordu;
    if (h.rekordow >= qint64(UINT32_MAX)) {
        throw TBladWeWy(QStringLiteral("Plik %1 jest za duży").arg(sciezka));
    }
    h.wiersze.Przydziel(static_cast<std::size_t>(h.rekordow));
    const int czesci = static_cast<int>(
        std::clamp<qint64>(h.rekordow / std::max<qint64>(rekordowNaWatek, 1), 1, std::max(watki, 1)));
    std::vector<TCzesc> runy(static_cast<std::size_t>(czesci));
    for (int i = 0; i < czesci; ++i) {
        TCzesc& c = runy[static_cast<std::size_t>(i)];
        c.od = static_cast<qint64>(Granica(static_cast<std::size_t>(h.rekordow), czesci, i));
        c.ile = static_cast<qint64>(Granica(static_cast<std::size_t>(h.rekordow), czesci, i + 1)) - c.od;
    }
    const int fd = plik.handle();
    if (czesci == 1) {
        qint64 przeczytane = 0;
        CzytajCzesc(fd, sciezka, u, 27648, runy[0], h.wiersze.data(), [&](qint64 ile) {
            przeczytane += ile;
            if (!raport(przeczytane)) {
                throw TPrzerwano{};
            }
            return true;
        });
    } else {
        std::atomic<qint64> przeczytane{0};
        std::atomic<bool> koniec{false};
        CzytajRownolegle(czesci, przeczytane, koniec, raport, [&](int i) {
            TCzesc& c = runy[static_cast<std::size_t>(i)];
            CzytajCzesc(fd, sciezka, u, 8192, c, h.wiersze.data() + c.od, [&](qint64 ile) {
                przeczytane += ile;
                return !koniec.load(std::memory_order_relaxed);
            });
        });
        if (!raport(h.rekordow)) {
            throw TPrzerwano{};
        }
    }

    // The runs' names and dates numbered over the whole file: runs in file order, each in its
    // own order, give the ids the file read from its start would give.
    TIndeksNazw indeksNazw;
    std::unordered_map<std::uint64_t, std::uint32_t> indeksDat;
    for (TCzesc& c : runy) {
        c.mapaNazw.resize(c.nazwy.size());
        for (std::size_t l = 0; l < c.nazwy.size(); ++l) {
            bool nowa = false;
            c.mapaNazw[l] =
                indeksNazw.Znajdz(c.kluczeNazw[l], static_cast<std::uint32_t>(h.nazwy.size()), nowa);
            if (nowa) {
                h.nazwy.push_back(std::move(c.nazwy[l]));
                h.kluczeNazw.push_back(c.kluczeNazw[l]);
            }
        }
        c.mapaDat.resize(c.daty.size());
        for (std::size_t l = 0; l < c.daty.size(); ++l) {
            const auto [it, nowa] =
                indeksDat.try_emplace(KluczDaty(c.daty[l]), static_cast<std::uint32_t>(h.daty.size()));
            if (nowa) {
                h.daty.push_back(c.daty[l]);
                h.datyWlaczone.push_back(c.datyWlaczone[l]);
            }
            c.mapaDat[l] = it->second;
        }
    }
    if (czesci > 1) {
        Rownolegle(czesci, [&](int i) {
            const TCzesc& c = runy[static_cast<std::size_t>(i)];
            TWiersz* w = h.wiersze.data() + c.od;
            for (std::size_t j = 0; j < c.wierszy; ++j) {
                w[j].nazwa = c.mapaNazw[w[j].nazwa];
                w[j].data = c.mapaDat[w[j].data];
            }
        });
    }
    // Rows left out before the starting date leave gaps between the runs: closed in file order.
    std::size_t wierszy = 0;
    for (const TCzesc& c : runy) {
        if (wierszy != static_cast<std::size_t>(c.od) && c.wierszy > 0) {
            std::memmove(h.wiersze.data() + wierszy, h.wiersze.data() + c.od, c.wierszy * sizeof(TWiersz));
        }
        wierszy += c.wierszy;
    }
    h.wiersze.UstawRozmiar(wierszy);
    return h;
}

std::vector<std::uint32_t> Sortuj(const THistoria& h, bool wgNazwy, int watki) {
    const std::vector<std::uint32_t> rangaNazwy =
        Rangi(h.kluczeNazw, [](const TKluczNazwy& a, const TKluczNazwy& b) { return a < b; });
    std::vector<std::uint64_t> kluczeDat(h.daty.size());
    std::transform(h.daty.begin(), h.daty.end(), kluczeDat.begin(), KluczDaty);
    const std::vector<std::uint32_t> rangaDaty =
        Rangi(kluczeDat, [](std::uint64_t a, std::uint64_t b) { return a < b; });
    const std::size_t n = h.wiersze.size();
    const int czesci =
        static_cast<int>(std::clamp<std::size_t>(n / 65536, 1, static_cast<std::size_t>(std::max(watki, 1))));
    const std::unique_ptr<std::uint32_t[]> poNazwie(new std::uint32_t[n]);
    const std::unique_ptr<std::uint32_t[]> poDacie(new std::uint32_t[n]);
    std::vector<std::uint32_t> kolejnosc(n);
    Rownolegle(czesci, [&](int c) {
        for (std::size_t w = Granica(n, czesci, c); w < Granica(n, czesci, c + 1); ++w) {
            poNazwie[w] = rangaNazwy[h.wiersze[w].nazwa];
            poDacie[w] = rangaDaty[h.wiersze[w].data];
            kolejnosc[w] = static_cast<std::uint32_t>(w);
        }
    });
    if (wgNazwy) {
        SortujStabilnie(kolejnosc, h.daty.size(), poDacie.get(), watki);
        SortujStabilnie(kolejnosc, h.nazwy.size(), poNazwie.get(), watki);
    } else {
        SortujStabilnie(kolejnosc, h.nazwy.size(), poNazwie.get(), watki);
        SortujStabilnie(kolejnosc, h.daty.size(), poDacie.get(), watki);
    }
    return kolejnosc;
}

} // namespace merkat::konwersja
