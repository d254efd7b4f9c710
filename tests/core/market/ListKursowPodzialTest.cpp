// The load split into blocks and threads against a literal record-by-record load: generated files
// of every kind of disorder and damage must give the same securities, quotes and messages however
// the file is split.

#include "core/market/ListKursowPliki.h"
#include "support/KomunikatyTestowe.h"

#include "core/common/Bajty.h"
#include "core/market/ListKursow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

namespace merkat::test {
namespace {

// What a load leaves: the securities in order with their kind and quotes, the current security
// and the message numbers.
struct TStan {
    struct TPapier {
        QByteArray Nazwa; // the stored characters
        int Typ = 0;
        std::vector<TKursDnia> Kursy;
    };
    std::vector<TPapier> Papiery;
    int Biezacy = -1;
    QStringList Komunikaty;
};

// The load as the design words it, with nothing clever: records one by one in blocks of 400, a
// linear search whenever the name differs from the previous record's, quotes appended one at a
// time, a stable sort by day at the end. A record whose day is no number is left out; such a
// record or a cut last record gives one 202 at the end.
void WczytajWzorcowo(const QByteArray& plik, TStan& s) {
    const auto* dane = reinterpret_cast<const std::uint8_t*>(plik.constData());
    const qsizetype rekordow = plik.size() / 40;
    bool zle = plik.size() % 40 != 0;
    QByteArray poprzednia;
    bool jestPoprzednia = false;
    for (qsizetype blok = 0; blok < rekordow; blok += 400) {
        for (qsizetype i = blok; i < std::min<qsizetype>(blok + 400, rekordow); ++i) {
            const TKursBazy r = TKursBazy::Czytaj(dane + i * 40);
            if (!std::isfinite(r.Data)) {
                zle = true;
                continue;
            }
            const QByteArray nazwa = r.Nazwa.Bajty();
            if (!jestPoprzednia || nazwa != poprzednia) {
                s.Biezacy = -1;
                for (std::size_t p = 0; p < s.Papiery.size(); ++p) {
                    if (s.Papiery[p].Nazwa == nazwa) {
                        s.Biezacy = static_cast<int>(p);
                        break;
                    }
                }
                if (s.Biezacy < 0) {
                    const int typ = r.Typ == 'O' ? 1 : r.Typ == 'F' ? 2 : r.Typ == 'W' ? 3 : 0;
                    s.Papiery.push_back({nazwa, typ, {}});
                    s.Biezacy = static_cast<int>(s.Papiery.size()) - 1;
                }
                poprzednia = nazwa;
                jestPoprzednia = true;
            }
            s.Papiery[static_cast<std::size_t>(s.Biezacy)].Kursy.push_back({r.Data, r.Kurs});
        }
    }
    for (TStan::TPapier& p : s.Papiery) {
        std::stable_sort(p.Kursy.begin(), p.Kursy.end(),
                         [](const TKursDnia& a, const TKursDnia& b) { return a.Data < b.Data; });
    }
    if (zle) {
        s.Komunikaty << QStringLiteral("202");
    }
}

TStan Stan(const TListKursow& l, const TKomunikatyTestowe& k) {
    TStan s;
    for (const TKursyPapieru& p : l.Papiery()) {
        s.Papiery.push_back({DoCp1250(p.Nazwa), p.Typ, p.Kursy});
        EXPECT_EQ(l.Indeks(p.Nazwa), static_cast<int>(s.Papiery.size()) - 1) << p.Nazwa.toStdString();
    }
    s.Biezacy = l.BiezacyPapier();
    s.Komunikaty = k.NumeryBledow();
    return s;
}

// Equal to the bit: a price of -0 or a NaN must come through as it was stored.
bool TeSameBity(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

void PorownajStany(const TStan& wzor, const TStan& s, const std::string& opis) {
    EXPECT_EQ(s.Komunikaty, wzor.Komunikaty) << opis;
    EXPECT_EQ(s.Biezacy, wzor.Biezacy) << opis;
    ASSERT_EQ(s.Papiery.size(), wzor.Papiery.size()) << opis;
    for (std::size_t p = 0; p < wzor.Papiery.size(); ++p) {
        const TStan::TPapier& a = wzor.Papiery[p];
        const TStan::TPapier& b = s.Papiery[p];
        ASSERT_EQ(b.Nazwa, a.Nazwa) << opis << ", security " << p;
        EXPECT_EQ(b.Typ, a.Typ) << opis << ", " << a.Nazwa.toStdString();
        ASSERT_EQ(b.Kursy.size(), a.Kursy.size()) << opis << ", " << a.Nazwa.toStdString();
        for (std::size_t i = 0; i < a.Kursy.size(); ++i) {
            ASSERT_TRUE(TeSameBity(b.Kursy[i].Data, a.Kursy[i].Data) &&
                        TeSameBity(b.Kursy[i].Kurs, a.Kursy[i].Kurs))
                << opis << ", " << a.Nazwa.toStdString() << " quote " << i << ": " << b.Kursy[i].Data << " "
                << b.Kursy[i].Kurs << " instead of " << a.Kursy[i].Data << " " << a.Kursy[i].Kurs;
        }
    }
}

// A wgpw.dat with the disorder real files show and the damage they may suffer: days appended
// out of order and repeated, securities coming and going, names differing only in letter case,
// bytes after a name's end, a length byte past 15, zero and negative prices, days that are no
// number, and a cut last record.
QByteArray Generuj(std::mt19937& los) {
    const char* nazwy[] = {"PKO",     "pko",   "KGHM", "DS0509",          "OK0406",
                           "FW20M05", "WIG20", "X",    "BARDZO_DLUGA_NAZ"};
    const char litery[] = {'A', 'O', 'F', 'W', 'X', '\0'};
    const int dni = 1 + static_cast<int>(los() % 60);
    QByteArray b;
    double dzien = 38000;
    for (int d = 0; d < dni; ++d) {
        dzien += static_cast<int>(los() % 5) - 1; // back, repeated or forward
        const int ile = static_cast<int>(los() % 12);
        for (int i = 0; i < ile; ++i) {
            TKursBazy r;
            r.Nazwa = QString::fromLatin1(nazwy[los() % std::size(nazwy)]);
            r.Data = dzien + (los() % 4 == 0 ? 0.25 * static_cast<int>(los() % 4) : 0);
            const unsigned cena = los() % 8;
            r.Kurs = cena == 0   ? 0
                     : cena == 1 ? -0.0
                     : cena == 2 ? -3.5
                                 : 10 + static_cast<double>(los() % 1000) / 8;
            r.Typ = static_cast<std::uint8_t>(litery[los() % std::size(litery)]);
            std::uint8_t bajty[40];
            r.Pisz(bajty);
            switch (los() % 16) {
            case 0: // no day at all
                PiszLE(bajty + 16, los() % 2 ? std::numeric_limits<double>::quiet_NaN()
                                             : std::numeric_limits<double>::infinity());
                break;
            case 1: // leftovers of a longer name after the text: the same security
                if (bajty[0] < 15) {
                    bajty[1 + bajty[0]] = 0x5A;
                }
                break;
            case 2: // a length byte past 15 reads as 15
                bajty[0] = static_cast<std::uint8_t>(16 + los() % 200);
                break;
            case 3: // an unknown price
                PiszLE(bajty + 24, std::numeric_limits<double>::quiet_NaN());
                break;
            default:
                break;
            }
            b.append(reinterpret_cast<const char*>(bajty), 40);
        }
    }
    if (los() % 4 == 0 && !b.isEmpty()) {
        b.chop(static_cast<qsizetype>(1 + los() % 39)); // the last record cut
    }
    return b;
}

struct TPodzial {
    const char* Opis;
    TPodzialLadowania Podzial;
};

// Blocks of one record up to more than the file, one to more threads than blocks; every run
// boundary falls somewhere inside a day, a security's run of records or a damaged record.
const TPodzial Podzialy[] = {
    {"one thread, large blocks", {.Watki = 1}},
    {"one thread, blocks of 1", {.Watki = 1, .RekordowWBloku = 1, .RekordowNaWatek = 1}},
    {"2 threads, blocks of 3", {.Watki = 2, .RekordowWBloku = 3, .RekordowNaWatek = 1}},
    {"3 threads, blocks of 7", {.Watki = 3, .RekordowWBloku = 7, .RekordowNaWatek = 1}},
    {"5 threads, blocks of 2", {.Watki = 5, .RekordowWBloku = 2, .RekordowNaWatek = 1}},
    {"8 threads, blocks of 1", {.Watki = 8, .RekordowWBloku = 1, .RekordowNaWatek = 1}},
    {"by processors, blocks of 400", {.Watki = 0, .RekordowWBloku = 400, .RekordowNaWatek = 10}},
};

TEST(ListKursowPodzial, EverySplitLoadsWhatTheRecordByRecordLoadDoes) {
    std::mt19937 los(20240611);
    TKatalogBazy k;
    k.Nominaly();
    for (int przebieg = 0; przebieg < 100; ++przebieg) {
        const QByteArray plik = Generuj(los);
        TStan wzor;
        WczytajWzorcowo(plik, wzor);
        ZapiszPlik(k.Wgpw(), plik);
        for (const TPodzial& p : Podzialy) {
            TListKursow l;
            l.UstawPodzial(p.Podzial);
            TKomunikatyTestowe kom;
            l.Inicjuj();
            l.Laduj(k.Wgpw(), kom);
            PorownajStany(wzor, Stan(l, kom), "file " + std::to_string(przebieg) + ", " + p.Opis);
        }
        if (HasFatalFailure()) {
            return;
        }
    }
}

// A load without Inicjuj goes on from what is there: known securities get the new quotes after
// their own (sorted together), new ones come after them.
TEST(ListKursowPodzial, ASecondLoadWithoutInicjujExtendsTheFirst) {
    std::mt19937 los(77);
    TKatalogBazy a;
    a.Nominaly();
    TKatalogBazy b;
    b.Nominaly();
    for (int przebieg = 0; przebieg < 40; ++przebieg) {
        const QByteArray pierwszy = Generuj(los);
        const QByteArray drugi = Generuj(los);
        TStan wzor;
        WczytajWzorcowo(pierwszy, wzor);
        WczytajWzorcowo(drugi, wzor);
        ZapiszPlik(a.Wgpw(), pierwszy);
        ZapiszPlik(b.Wgpw(), drugi);
        for (const TPodzial& p : Podzialy) {
            TListKursow l;
            l.UstawPodzial(p.Podzial);
            TKomunikatyTestowe kom;
            l.Inicjuj();
            l.Laduj(a.Wgpw(), kom);
            l.Laduj(b.Wgpw(), kom);
            PorownajStany(wzor, Stan(l, kom), "files " + std::to_string(przebieg) + ", " + p.Opis);
        }
        if (HasFatalFailure()) {
            return;
        }
    }
}

} // namespace
} // namespace merkat::test
