// The load of the quote database: obligacje.nom, odsetki.obl, then wgpw.dat in large blocks.

#include "core/market/ListKursow.h"

#include "core/common/Cp1250.h"
#include "core/common/Daty.h"
#include "core/common/Komunikaty.h"
#include "core/common/NumeryBledow.h"
#include "core/common/Pliki.h"
#include "core/common/Rownolegle.h"

#include <QFile>
#include <QFileInfo>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <exception>
#include <memory>
#include <system_error>
#include <thread>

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

// Splits `n` items into `czesci` runs of about equal weight: run i is [granice[i], granice[i + 1]).
template <typename W> std::vector<std::size_t> Granice(std::size_t n, int czesci, const W& waga) {
    double suma = 0;
    for (std::size_t i = 0; i < n; ++i) {
        suma += waga(i);
    }
    std::vector<std::size_t> g{0};
    double przed = 0;
    std::size_t i = 0;
    for (int c = 1; c < czesci; ++c) {
        const double cel = suma * c / czesci;
        while (i < n && przed + waga(i) / 2 < cel) {
            przed += waga(i);
            ++i;
        }
        g.push_back(i);
    }
    g.push_back(n);
    return g;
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

int TListKursow::DodajPapier(const TNapis16& nazwa, std::uint8_t litera, const TKluczNazwy& klucz) {
    const int indeks = indeks_.Dodaj(klucz);
    TKursyPapieru p;
    p.Nazwa = nazwa.Tekst();
    p.Typ = TypZLitery(litera);
    papiery_.push_back(std::move(p));
    return indeks;
}

int TListKursow::LiczbaWatkow(qint64 rekordow) const {
    int watki = podzial_.Watki;
    if (watki <= 0) {
        watki = LiczbaProcesorow();
    }
    watki = std::clamp(watki, 1, TPodzialLadowania::MaksWatkow);
    const qint64 naWatek = std::max<qint64>(podzial_.RekordowNaWatek, 1);
    return static_cast<int>(std::clamp<qint64>(rekordow / naWatek, 1, watki));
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
    // The gauge only moves forward, also when the load starts again the plain way.
    qint64 wskaznik = 40;
    const TPostep naprzod = [&](qint64 zrobione, qint64 z) {
        if (zrobione > wskaznik) {
            wskaznik = zrobione;
            postep(zrobione, z);
        }
        return true;
    };
    bool zleRekordy = false;
    if (wszystkie > 0 && !LadujKursyRownolegle(plik.handle(), wszystkie, zleRekordy, naprzod)) {
        // A block could not be read (or read differently the second time): the record-by-record
        // load loses just the pieces that fail, and reports them.
        zleRekordy = false;
        LadujKursyKolejno(plik.handle(), wszystkie, zleRekordy, komunikaty, naprzod);
    }
    if (zleRekordy || rozmiar % RozmiarKursu != 0) {
        PokazBlad202(komunikaty);
    }
}

void TListKursow::LadujKursyKolejno(int plik, qint64 wszystkie, bool& zleRekordy, IKomunikaty& komunikaty,
                                    const TPostep& postep) {
    const qint64 wBloku = std::max<qint64>(podzial_.RekordowWBloku, 1);
    std::vector<std::uint8_t> blok(static_cast<std::size_t>(std::min(wszystkie, wBloku) * RozmiarKursu));
    // For each security, the one whose record followed it last time: the day files list the
    // securities in nearly the same order every day, so this guess spares most hash lookups.
    std::vector<int> nastepnik(papiery_.size(), -1);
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
                    biezacyPapier_ >= 0 ? nastepnik[static_cast<std::size_t>(biezacyPapier_)] : -1;
                int nowy =
                    zgadniety >= 0 && indeks_.Klucz(zgadniety) == klucz ? zgadniety : indeks_.Znajdz(klucz);
                if (nowy < 0) {
                    nowy = DodajPapier(r.Nazwa, r.Typ, klucz);
                    nastepnik.push_back(-1);
                }
                if (biezacyPapier_ >= 0) {
                    nastepnik[static_cast<std::size_t>(biezacyPapier_)] = nowy;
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

    for (qint64 przeczytane = 0; przeczytane < wszystkie;) {
        postep(40 + std::llround(35.0 * static_cast<double>(przeczytane) / static_cast<double>(wszystkie)),
               100);
        const qint64 ile = std::min(wBloku, wszystkie - przeczytane);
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
}

// One thread's run of wgpw.dat: its securities in the order they first appear in it (local
// numbers), how many quotes each has there and where in the final arrays they go.
struct TListKursow::TCzesc {
    qint64 Od = 0;  // first record
    qint64 Ile = 0; // records
    TIndeksNazw Nazwy;
    std::vector<std::uint8_t> Litery; // of the first record of each security in the run
    std::vector<qint64> Liczby;
    int Ostatni = -1; // the security of the run's last whole record
    bool Zle = false; // a record without a day was left out
    bool Blad = false;
    std::vector<int> Globalne;    // local -> index in papiery_
    std::vector<qint64> Pozycje;  // local -> where its first quote of this run goes
    std::vector<TKursDnia*> Cele; // pass two: where the next quote goes
    std::vector<qint64> Zostalo;  // pass two: quotes still expected
};

// The file is read twice. The first pass counts each security's quotes in each thread's run;
// the counts give every security's array its final size at once and every run its place in it,
// so the second pass writes each quote straight where it stays, and the quotes of a security
// keep the file's order (runs are in file order). Nothing grows, nothing is copied, and the
// arrays are the only memory the size of the data. The old state is touched only once the first
// pass has read the whole file; a failed read in the second pass puts it back.
bool TListKursow::LadujKursyRownolegle(int plik, qint64 wszystkie, bool& zleRekordy, const TPostep& postep) {
    const qint64 wBloku = std::max<qint64>(podzial_.RekordowWBloku, 1);
    const qint64 blokow = (wszystkie + wBloku - 1) / wBloku;
    const int watki = static_cast<int>(std::min<qint64>(LiczbaWatkow(wszystkie), blokow));
    std::vector<TCzesc> czesci(static_cast<std::size_t>(watki));
    for (int t = 0; t < watki; ++t) {
        TCzesc& c = czesci[static_cast<std::size_t>(t)];
        c.Od = std::min(wszystkie, blokow * t / watki * wBloku);
        c.Ile = std::min(wszystkie, blokow * (t + 1) / watki * wBloku) - c.Od;
    }
    // Progress counts records of both passes; the calling thread reports it between its blocks.
    std::atomic<qint64> zrobione{0};
    const auto raportuj = [&] {
        const double udzial = static_cast<double>(zrobione.load()) / static_cast<double>(2 * wszystkie);
        postep(40 + std::llround(35.0 * udzial), 100);
    };

    // Goes through a run block by block, calling naRekord(local number, record) for every record
    // with a day. In the first pass (`dodawaj`) names new to the run get the next local number;
    // in the second every name must be known already. False when a read failed.
    const auto przejdz = [&](TCzesc& c, std::uint8_t* bufor, bool dodawaj, int t, const auto& naRekord) {
        std::vector<int> nastepnik(c.Litery.size(), -1); // see LadujKursyKolejno
        int biezacy = -1;
        TKluczNazwy poprzedni;
        for (qint64 od = 0; od < c.Ile; od += wBloku) {
            const qint64 ile = std::min(wBloku, c.Ile - od);
            if (!CzytajBlok(plik, (c.Od + od) * RozmiarKursu, bufor, ile * RozmiarKursu)) {
                return false;
            }
            const std::uint8_t* p = bufor;
            for (qint64 i = 0; i < ile; ++i, p += RozmiarKursu) {
                if (!std::isfinite(CzytajLE<double>(p + BazyOff::Data))) {
                    c.Zle = true;
                    continue;
                }
                const TKluczNazwy klucz = KluczNazwyPola(p + BazyOff::Nazwa);
                if (biezacy < 0 || !(klucz == poprzedni)) {
                    const int zgadniety = biezacy >= 0 ? nastepnik[static_cast<std::size_t>(biezacy)] : -1;
                    int nowy = zgadniety >= 0 && c.Nazwy.Klucz(zgadniety) == klucz ? zgadniety
                                                                                   : c.Nazwy.Znajdz(klucz);
                    if (nowy < 0) {
                        if (!dodawaj) {
                            return false;
                        }
                        nowy = c.Nazwy.Dodaj(klucz);
                        c.Litery.push_back(p[BazyOff::Typ]);
                        c.Liczby.push_back(0);
                        nastepnik.push_back(-1);
                    }
                    if (biezacy >= 0) {
                        nastepnik[static_cast<std::size_t>(biezacy)] = nowy;
                    }
                    biezacy = nowy;
                    poprzedni = klucz;
                }
                if (!naRekord(biezacy, p)) {
                    return false;
                }
            }
            zrobione += ile;
            if (t == 0) {
                raportuj();
            }
        }
        c.Ostatni = biezacy;
        return true;
    };
    const auto wKazdejCzesci = [&](bool dodawaj, const auto& naRekord) {
        Rownolegle(watki, [&](int t) {
            TCzesc& c = czesci[static_cast<std::size_t>(t)];
            const std::unique_ptr<std::uint8_t[]> bufor(new std::uint8_t[static_cast<std::size_t>(
                std::min(wBloku, std::max<qint64>(c.Ile, 1)) * RozmiarKursu)]);
            c.Blad = !przejdz(c, bufor.get(), dodawaj, t,
                              [&](int l, const std::uint8_t* p) { return naRekord(c, l, p); });
        });
        raportuj();
        return std::none_of(czesci.begin(), czesci.end(), [](const TCzesc& c) { return c.Blad; });
    };

    if (!wKazdejCzesci(true, [](TCzesc& c, int l, const std::uint8_t*) {
            ++c.Liczby[static_cast<std::size_t>(l)];
            return true;
        })) {
        return false;
    }

    // The runs' securities in file order: new ones join papiery_ in the order they first appear.
    const std::size_t przedtem = papiery_.size();
    std::vector<std::size_t> staraDlugosc(przedtem);
    for (std::size_t g = 0; g < przedtem; ++g) {
        staraDlugosc[g] = papiery_[g].Kursy.size();
    }
    const TIndeksNazw staryIndeks = indeks_;
    const int staryBiezacy = biezacyPapier_;
    const auto cofnij = [&] {
        papiery_.resize(przedtem);
        for (std::size_t g = 0; g < przedtem; ++g) {
            papiery_[g].Kursy.resize(staraDlugosc[g]);
        }
        indeks_ = staryIndeks;
        biezacyPapier_ = staryBiezacy;
    };
    std::vector<qint64> dlugosc(staraDlugosc.begin(), staraDlugosc.end());
    for (TCzesc& c : czesci) {
        const std::size_t n = c.Litery.size();
        c.Globalne.resize(n);
        c.Pozycje.resize(n);
        for (std::size_t l = 0; l < n; ++l) {
            const TKluczNazwy& klucz = c.Nazwy.Klucz(static_cast<int>(l));
            int g = indeks_.Znajdz(klucz);
            if (g < 0) {
                g = DodajPapier(NapisKlucza(klucz), c.Litery[l], klucz);
                dlugosc.push_back(0);
            }
            c.Globalne[l] = g;
            c.Pozycje[l] = dlugosc[static_cast<std::size_t>(g)];
            dlugosc[static_cast<std::size_t>(g)] += c.Liczby[l];
        }
        if (c.Ostatni >= 0) {
            biezacyPapier_ = c.Globalne[static_cast<std::size_t>(c.Ostatni)];
        }
        zleRekordy = zleRekordy || c.Zle;
    }

    try {
        // The arrays get their size on as many threads as read the file: their first touch,
        // the page faults, is a good part of the load.
        const std::vector<std::size_t> granice = Granice(
            papiery_.size(), watki, [&](std::size_t g) { return static_cast<double>(dlugosc[g]) + 1; });
        Rownolegle(watki, [&](int t) {
            for (std::size_t g = granice[static_cast<std::size_t>(t)];
                 g < granice[static_cast<std::size_t>(t) + 1]; ++g) {
                papiery_[g].Kursy.resize(static_cast<std::size_t>(dlugosc[g]));
            }
        });
        for (TCzesc& c : czesci) {
            c.Cele.resize(c.Globalne.size());
            for (std::size_t l = 0; l < c.Globalne.size(); ++l) {
                c.Cele[l] = papiery_[static_cast<std::size_t>(c.Globalne[l])].Kursy.data() + c.Pozycje[l];
            }
            c.Zostalo = c.Liczby;
            c.Ostatni = -1;
        }
        const bool wczytane = wKazdejCzesci(false, [](TCzesc& c, int l, const std::uint8_t* p) {
            const auto u = static_cast<std::size_t>(l);
            if (c.Zostalo[u] == 0) {
                return false; // the file changed between the passes
            }
            --c.Zostalo[u];
            *c.Cele[u]++ = {CzytajLE<double>(p + BazyOff::Data), CzytajLE<double>(p + BazyOff::Kurs)};
            return true;
        });
        const bool zgodne = std::all_of(czesci.begin(), czesci.end(), [](const TCzesc& c) {
            return std::all_of(c.Zostalo.begin(), c.Zostalo.end(), [](qint64 z) { return z == 0; });
        });
        if (!wczytane || !zgodne) {
            cofnij();
            return false;
        }
    } catch (...) {
        cofnij();
        throw;
    }
    return true;
}

void TListKursow::UporzadkujKursy() {
    const auto wczesniej = [](const TKursDnia& a, const TKursDnia& b) {
        return a.Data < b.Data;
    };
    const auto uporzadkuj = [&](TKursyPapieru& p) {
        std::vector<TKursDnia>& k = p.Kursy;
        // wgpw.dat is written day by day, so most arrays are in order already.
        if (!std::is_sorted(k.begin(), k.end(), wczesniej)) {
            std::stable_sort(k.begin(), k.end(), wczesniej);
        }
        if (k.capacity() > k.size() + k.size() / 8 + 64) {
            k.shrink_to_fit();
        }
    };
    qint64 kursow = 0;
    for (const TKursyPapieru& p : papiery_) {
        kursow += p.Liczba();
    }
    const int watki = LiczbaWatkow(kursow);
    const std::vector<std::size_t> granice = Granice(papiery_.size(), watki, [&](std::size_t g) {
        return static_cast<double>(papiery_[g].Kursy.size()) + 1;
    });
    Rownolegle(watki, [&](int t) {
        for (std::size_t g = granice[static_cast<std::size_t>(t)];
             g < granice[static_cast<std::size_t>(t) + 1]; ++g) {
            uporzadkuj(papiery_[g]);
        }
    });
}

} // namespace merkat
