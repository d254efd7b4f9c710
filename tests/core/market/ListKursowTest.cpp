#include "core/market/ListKursowPliki.h"
#include "support/KomunikatyTestowe.h"

#include "core/common/Pliki.h"
#include "core/market/ListKursow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace merkat::test {
namespace {

QString N(const char* s) {
    return QString::fromUtf8(s);
}

// Loads a root after Inicjuj, recording messages and progress.
struct TZaladowana {
    TListKursow lista;
    TKomunikatyTestowe komunikaty;
    std::vector<qint64> postep;

    void Laduj(const TKatalogBazy& k) {
        lista.Inicjuj();
        lista.Laduj(k.Wgpw(), komunikaty, [this](qint64 zrobione, qint64 wszystkie) {
            EXPECT_EQ(wszystkie, 100);
            postep.push_back(zrobione);
            return true;
        });
    }
};

TEST(ListKursowLaduj, SecuritiesInOrderOfFirstAppearanceWithKindOfTheirFirstRecord) {
    TKatalogBazy k;
    k.Nominaly();
    // Grouped by day as the import writes it; "abc" and "ABC" differ only in case; "XYZ" starts
    // with the unknown letter X, "FW20" with F and then a record with A that must not change it.
    k.Baza({Notowanie(N("ABC"), "2004-03-02", 11), Notowanie(N("abc"), "2004-03-02", 21, 'W'),
            Notowanie(N("XYZ"), "2004-03-02", 31, 'X'), Notowanie(N("FW20"), "2004-03-02", 1500, 'F'),
            Notowanie(N("ABC"), "2004-03-01", 10), Notowanie(N("DS1109"), "2004-03-01", 101.5, 'O'),
            Notowanie(N("FW20"), "2004-03-01", 1490, 'A'), Notowanie(N("ABC"), "2004-03-03", 12),
            // Long names that differ only in a late letter, and a name of the full 15 letters.
            Notowanie(N("SPOLKAAKCYJNA1"), "2004-03-03", 1), Notowanie(N("SPOLKAAKCYJNA2"), "2004-03-03", 2),
            Notowanie(N("SPOLKAAKCYJNA1X"), "2004-03-03", 3),
            Notowanie(N("SPOLKAAKCYJNA2"), "2004-03-04", 4)});
    TZaladowana z;
    z.Laduj(k);
    const TListKursow& l = z.lista;
    EXPECT_TRUE(z.komunikaty.Cisza());

    ASSERT_EQ(l.LiczbaPapierow(), 8);
    const std::vector<std::pair<QString, int>> oczekiwane = {{N("ABC"), TypAkcji},
                                                             {N("abc"), TypWarrantow},
                                                             {N("XYZ"), TypAkcji},
                                                             {N("FW20"), TypKontraktow},
                                                             {N("DS1109"), TypObligacji},
                                                             {N("SPOLKAAKCYJNA1"), TypAkcji},
                                                             {N("SPOLKAAKCYJNA2"), TypAkcji},
                                                             {N("SPOLKAAKCYJNA1X"), TypAkcji}};
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(l.Papiery()[i].Nazwa, oczekiwane[i].first);
        EXPECT_EQ(l.Papiery()[i].Typ, oczekiwane[i].second);
        EXPECT_EQ(l.Indeks(oczekiwane[i].first), i);
    }
    EXPECT_EQ(l.Indeks(N("Abc")), -1);
    EXPECT_EQ(l.Indeks(N("ABC ")), -1);
    EXPECT_EQ(l.Indeks(N("ABCDEFGHIJKLMNOPQ")), -1);
    EXPECT_EQ(l.Indeks(N("ABC\u4E00")), -1);

    // The quotes of ABC were stored 03-02, 03-01, 03-03: sorted by day after the load.
    const std::vector<TKursDnia>& abc = l.Papiery()[0].Kursy;
    ASSERT_EQ(abc.size(), 3u);
    EXPECT_EQ(abc[0].Kurs, 10);
    EXPECT_EQ(abc[1].Kurs, 11);
    EXPECT_EQ(abc[2].Kurs, 12);

    EXPECT_EQ(l.Papiery()[6].Liczba(), 2);
    EXPECT_EQ(l.WypelnijListe(TypAkcji), QStringList({N("ABC"), N("XYZ"), N("SPOLKAAKCYJNA1"),
                                                      N("SPOLKAAKCYJNA2"), N("SPOLKAAKCYJNA1X")}));
    EXPECT_EQ(l.WypelnijListe(TypWarrantow), QStringList({N("abc")}));
    EXPECT_EQ(l.WypelnijListe(TypKontraktow), QStringList({N("FW20")}));
    EXPECT_TRUE(l.WypelnijListe(7).isEmpty());

    EXPECT_EQ(z.postep.front(), 30);
    EXPECT_EQ(z.postep[1], 40);
    EXPECT_EQ(z.postep.back(), 75);
}

TEST(ListKursowLaduj, WithoutNominalFileNothingIsLoaded) {
    TKatalogBazy k;
    k.Baza({Notowanie(N("ABC"), "2004-03-01", 10)});
    k.OdsetkiObl({Odsetki(N("DS1109"), "2004-03-01", 2.5, 100)});
    TListKursow l;
    TKomunikatyTestowe kom;
    l.Inicjuj();
    EXPECT_THROW(l.Laduj(k.Wgpw(), kom), TBladWeWy);
    EXPECT_EQ(l.LiczbaPapierow(), 0);
    EXPECT_TRUE(l.Odsetki().empty());
    EXPECT_EQ(l.Indeks(N("ABC")), -1);
}

TEST(ListKursowLaduj, MissingQuoteAndInterestFilesLeaveTheirPartsEmptySilently) {
    TKatalogBazy k;
    k.Nominaly("DS=1000\r\nKB=100");
    TZaladowana z;
    z.Laduj(k);
    EXPECT_TRUE(z.komunikaty.Cisza());
    EXPECT_EQ(z.lista.LiczbaPapierow(), 0);
    EXPECT_TRUE(z.lista.Odsetki().empty());
    EXPECT_EQ(z.lista.Nominaly(), QStringList({N("DS=1000"), N("KB=100")}));
    EXPECT_EQ(z.postep, (std::vector<qint64>{30, 40, 75}));
}

TEST(ListKursowLaduj, DamagedRecordsAreLeftOutWithOneMessage202) {
    TKatalogBazy k;
    k.Nominaly();
    TKursBazy nan = Notowanie(N("ABC"), "2004-03-02", 11);
    nan.Data = std::nan("");
    TKursBazy nieskonczonosc = Notowanie(N("ABC"), "2004-03-03", 12);
    nieskonczonosc.Data = INFINITY;
    QByteArray b = Bajty(std::vector<TKursBazy>{Notowanie(N("ABC"), "2004-03-01", 10), nan, nieskonczonosc,
                                                Notowanie(N("ABC"), "2004-03-04", 13)});
    // A length byte of 200 in a 16-byte field: the name is cut to the field, not trusted.
    QByteArray dlugaNazwa = Bajty(std::vector<TKursBazy>{Notowanie(N("ABCDEFGHIJKLMNO"), "2004-03-04", 5)});
    dlugaNazwa[0] = char(200);
    b += dlugaNazwa;
    b += QByteArray(17, 'x'); // a record cut short at the end
    ZapiszPlik(k.Wgpw(), b);
    k.OdsetkiObl({Odsetki(N("DS1109"), "2004-03-01", 2.5, 100)});
    ZapiszPlik(k.Plik("odsetki.obl"), CzytajPlik(k.Plik("odsetki.obl")) + QByteArray(39, '\0'));

    TZaladowana z;
    z.Laduj(k);
    // One for odsetki.obl's cut record, one for wgpw.dat's bad days and cut end.
    EXPECT_EQ(z.komunikaty.NumeryBledow(), QStringList({N("202"), N("202")}));
    EXPECT_EQ(z.komunikaty.Bledy[0].tekst, N("Błąd odczytu danych programu!"));
    ASSERT_EQ(z.lista.LiczbaPapierow(), 2);
    ASSERT_EQ(z.lista.Papiery()[0].Liczba(), 2);
    EXPECT_EQ(z.lista.Papiery()[0].Kursy[1].Kurs, 13);
    EXPECT_EQ(z.lista.Papiery()[1].Nazwa, N("ABCDEFGHIJKLMNO"));
    EXPECT_EQ(z.lista.Odsetki().size(), 1u);
}

TEST(ListKursowLaduj, BytesAfterTheNameNeverMakeAnotherSecurity) {
    // Names of every length, each stored once clean and once with junk after its text.
    TKatalogBazy k;
    k.Nominaly();
    const QString litery = N("ABCDEFGHIJKLMNO");
    QByteArray b;
    for (int n = 1; n <= 15; ++n) {
        b += Bajty(std::vector<TKursBazy>{Notowanie(litery.left(n), "2004-03-01", n)});
        QByteArray smieci = Bajty(std::vector<TKursBazy>{Notowanie(litery.left(n), "2004-03-02", n)});
        smieci.replace(1 + n, 15 - n, QByteArray(15 - n, 'q'));
        b += smieci;
    }
    ZapiszPlik(k.Wgpw(), b);
    TZaladowana z;
    z.Laduj(k);
    ASSERT_EQ(z.lista.LiczbaPapierow(), 15);
    for (int n = 1; n <= 15; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(z.lista.Indeks(litery.left(n)), n - 1);
        EXPECT_EQ(z.lista.Papiery()[n - 1].Liczba(), 2);
    }
}

TEST(ListKursowLaduj, ProgressRunsFrom30To75AFewDozenTimesOverAManyBlockFile) {
    TKatalogBazy k;
    k.Nominaly();
    // 120 securities x 1000 days: 120000 records, several of the load's blocks.
    std::vector<TKursBazy> r;
    r.reserve(120000);
    for (int d = 0; d < 1000; ++d) {
        for (int s = 0; s < 120; ++s) {
            TKursBazy n = Notowanie(QStringLiteral("P%1").arg(s), "2000-01-03", 1 + s + d * 0.01);
            n.Data += d;
            r.push_back(n);
        }
    }
    k.Baza(r);
    TZaladowana z;
    z.Laduj(k);
    EXPECT_TRUE(z.komunikaty.Cisza());
    ASSERT_EQ(z.lista.LiczbaPapierow(), 120);
    EXPECT_EQ(z.lista.Papiery()[119].Liczba(), 1000);
    EXPECT_GT(z.postep.size(), 5u);
    EXPECT_LE(z.postep.size(), 40u);
    EXPECT_EQ(z.postep.front(), 30);
    EXPECT_EQ(z.postep.back(), 75);
    EXPECT_TRUE(std::is_sorted(z.postep.begin(), z.postep.end()));
    for (qint64 w : z.postep) {
        EXPECT_GE(w, 30);
        EXPECT_LE(w, 75);
    }
}

TEST(ListKursowLaduj, InicjujEmptiesEverythingIncludingTheUsersPrices) {
    TKatalogBazy k;
    k.Nominaly();
    k.Baza({Notowanie(N("ABC"), "2004-03-01", 10)});
    k.OdsetkiObl({Odsetki(N("DS1109"), "2004-03-01", 2.5, 100)});
    TZaladowana z;
    z.Laduj(k);
    z.lista.DodajKursUzytkownika(N("XYZ"), 5);
    ASSERT_EQ(z.lista.LiczbaPapierow(), 1);
    z.lista.Inicjuj();
    EXPECT_EQ(z.lista.LiczbaPapierow(), 0);
    EXPECT_EQ(z.lista.BiezacyPapier(), -1);
    EXPECT_EQ(z.lista.Indeks(N("ABC")), -1);
    EXPECT_TRUE(z.lista.Odsetki().empty());
    EXPECT_TRUE(z.lista.Nominaly().isEmpty());
    EXPECT_EQ(z.lista.KursUzytkownika(N("XYZ")), -1);
}

// Quotes of ABC (2004-03-01 is a Monday): Mon 10, Tue 0, Wed 12, Thu 0, Fri 15, Mon 16.
class ListKursowKursNaDzien : public ::testing::Test {
protected:
    void SetUp() override {
        k.Nominaly();
        k.Baza({Notowanie(N("ABC"), "2004-03-01", 10), Notowanie(N("ABC"), "2004-03-02", 0),
                Notowanie(N("ABC"), "2004-03-03", 12), Notowanie(N("ABC"), "2004-03-04", 0),
                Notowanie(N("ABC"), "2004-03-05", 15), Notowanie(N("ABC"), "2004-03-08", 16),
                // ZER: the oldest quotes are 0, the first positive one comes on 03-04.
                Notowanie(N("ZER"), "2004-03-01", 0, 'W'), Notowanie(N("ZER"), "2004-03-02", 0, 'W'),
                Notowanie(N("ZER"), "2004-03-04", 5, 'W'),
                // WKD: quotes stored on the weekend itself are not what a weekend day asks for.
                Notowanie(N("WKD"), "2004-03-04", 14), Notowanie(N("WKD"), "2004-03-05", 15),
                Notowanie(N("WKD"), "2004-03-06", 50), Notowanie(N("WKD"), "2004-03-07", 60),
                Notowanie(N("WKD"), "2004-03-08", 16)});
        z.Laduj(k);
    }
    TKatalogBazy k;
    TZaladowana z;
};

TEST_F(ListKursowKursNaDzien, LastPositivePriceOnOrBeforeTheDay) {
    struct TPrzypadek {
        const char* nazwa;
        const char* dzien;
        double kurs;
        bool znaleziony;
        int typ;
    } const przypadki[] = {
        // clang-format off
        {"ABC", "2004-02-27", 10, false, 0}, // before the oldest quote: the oldest price
        {"ABC", "2004-03-01", 10, false, 0}, // the oldest quote's own day is not found
        {"ABC", "2004-03-02", 10, true, 0},  // the day's only quote is 0
        {"ABC", "2004-03-03", 12, true, 0},
        {"ABC", "2004-03-04", 12, true, 0},
        {"ABC", "2004-03-05", 15, true, 0},
        {"ABC", "2004-03-06", 15, true, 0},  // Saturday: Friday's price
        {"ABC", "2004-03-07", 15, true, 0},  // Sunday: Friday's price
        {"ABC", "2004-03-08", 16, true, 0},
        {"ABC", "2004-06-30", 16, true, 0},  // after the newest quote
        {"ZER", "2004-03-03", 0, true, 3},   // no positive price yet: the oldest price, 0
        {"ZER", "2004-03-04", 5, true, 3},
        {"ZER", "2004-03-20", 5, true, 3},
        {"WKD", "2004-03-06", 15, true, 0},  // Saturday, though a quote is stored on it
        {"WKD", "2004-03-07", 15, true, 0},  // Sunday, the same
        // clang-format on
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(std::string(p.nazwa) + " " + p.dzien);
        int typ = -5;
        bool znaleziony = !p.znaleziony;
        EXPECT_EQ(z.lista.KursNaDzien(N(p.nazwa), typ, znaleziony, DzienZTekstu(p.dzien)), p.kurs);
        EXPECT_EQ(znaleziony, p.znaleziony);
        EXPECT_EQ(typ, p.typ);
    }
}

TEST_F(ListKursowKursNaDzien, UnknownNameGivesZeroAndLeavesTheKind) {
    int typ = 7;
    bool znaleziony = true;
    EXPECT_EQ(z.lista.KursNaDzien(N("abc"), typ, znaleziony, DzienZTekstu("2004-03-03")), 0);
    EXPECT_FALSE(znaleziony);
    EXPECT_EQ(typ, 7);
}

TEST_F(ListKursowKursNaDzien, OstatniKursIsTheNewestQuoteAndMinusOneForAnUnknownName) {
    double kurs = 0;
    EXPECT_EQ(z.lista.OstatniKurs(N("ABC"), kurs, DzienZTekstu("2004-03-10")), DzienZTekstu("2004-03-08"));
    EXPECT_EQ(kurs, 16);
    // Zero prices are not skipped here.
    TKatalogBazy k2;
    k2.Nominaly();
    k2.Baza({Notowanie(N("A"), "2004-03-02", 3), Notowanie(N("A"), "2004-03-03", 0),
             Notowanie(N("A"), "2004-03-01", 9)});
    TZaladowana z2;
    z2.Laduj(k2);
    EXPECT_EQ(z2.lista.OstatniKurs(N("A"), kurs, DzienZTekstu("2004-03-10")), DzienZTekstu("2004-03-03"));
    EXPECT_EQ(kurs, 0);

    // Without quotes: the caller's today, whatever the clock says.
    const double dzis = DzienZTekstu("2004-03-10");
    EXPECT_EQ(z.lista.OstatniKurs(N("NIEMA"), kurs, dzis), dzis);
    EXPECT_EQ(kurs, -1);
}

TEST(ListKursowKursy, QuotesOfOneDayKeepTheFileOrder) {
    // Two quotes on the newest day and two on an earlier one, the file out of day order: the
    // newest day's first quote is the last price, and the earlier day's first one its price.
    TKatalogBazy k;
    k.Nominaly();
    k.Baza({Notowanie(N("A"), "2004-03-03", 17), Notowanie(N("A"), "2004-03-01", 5),
            Notowanie(N("A"), "2004-03-03", 18), Notowanie(N("A"), "2004-03-02", 7),
            Notowanie(N("A"), "2004-03-02", 8)});
    TZaladowana z;
    z.Laduj(k);
    double kurs = 0;
    EXPECT_EQ(z.lista.OstatniKurs(N("A"), kurs, DzienZTekstu("2004-03-10")), DzienZTekstu("2004-03-03"));
    EXPECT_EQ(kurs, 17);
    int typ = 0;
    bool znaleziony = false;
    EXPECT_EQ(z.lista.KursNaDzien(N("A"), typ, znaleziony, DzienZTekstu("2004-03-02")), 7);
}

// The walk of the quotes exactly as the program describes it, one quote at a time.
double KursSpacerem(const std::vector<TKursDnia>& kursy, double dzien, bool& znaleziony) {
    const QDate d = DataZDni(dzien);
    if (d.dayOfWeek() == Qt::Sunday) {
        dzien -= 2;
    } else if (d.dayOfWeek() == Qt::Saturday) {
        dzien -= 1;
    }
    double kurs = kursy[0].Kurs;
    znaleziony = false;
    if (PorownajDaty(kursy[0].Data, dzien) < 0) {
        znaleziony = true;
        for (const TKursDnia& k : kursy) {
            if (!(k.Kurs > 0)) {
                continue;
            }
            const double poprzedni = kurs;
            kurs = k.Kurs;
            if (PorownajDaty(k.Data, dzien) == 0) {
                break;
            }
            if (PorownajDaty(k.Data, dzien) > 0) {
                kurs = poprzedni;
                break;
            }
        }
    }
    return kurs;
}

TEST(ListKursowKursy, KursNaDzienAgreesWithTheQuoteByQuoteWalk) {
    // Random histories with gaps, repeated days, zero prices and records out of order.
    std::mt19937 los(20040301);
    TKatalogBazy k;
    k.Nominaly();
    std::vector<TKursBazy> r;
    const double start = DzienZTekstu("2004-01-05");
    for (int s = 0; s < 40; ++s) {
        const int ile = 1 + static_cast<int>(los() % 60);
        for (int i = 0; i < ile; ++i) {
            TKursBazy n =
                Notowanie(QStringLiteral("S%1").arg(s), "2004-01-05", los() % 4 == 0 ? 0 : 1 + los() % 100);
            n.Data = start + los() % 90;
            r.push_back(n);
        }
    }
    std::shuffle(r.begin(), r.end(), los);
    k.Baza(r);
    TZaladowana z;
    z.Laduj(k);
    ASSERT_EQ(z.lista.LiczbaPapierow(), 40);
    int porownan = 0;
    for (const TKursyPapieru& p : z.lista.Papiery()) {
        for (double d = start - 3; d < start + 95; ++d) {
            SCOPED_TRACE(p.Nazwa.toStdString() + " " + TekstDaty(d).toStdString());
            bool oczekiwanyZnaleziony = false;
            const double oczekiwany = KursSpacerem(p.Kursy, d, oczekiwanyZnaleziony);
            int typ = -1;
            bool znaleziony = false;
            ASSERT_EQ(z.lista.KursNaDzien(p.Nazwa, typ, znaleziony, d), oczekiwany);
            ASSERT_EQ(znaleziony, oczekiwanyZnaleziony);
            ++porownan;
        }
    }
    EXPECT_EQ(porownan, 40 * 98);
}

// Bonds: the price in per cent of the nominal value becomes money per bond.
TEST(ListKursowObligacje, RulesInTheirOrder) {
    TKatalogBazy k;
    k.Nominaly("ds=1000\r\nKBX=5\r\nKB=abc\r\nPS=500\r\n");
    k.Baza({Notowanie(N("OK0406"), "2004-03-01", 95, 'O'), Notowanie(N("DS1109"), "2004-03-01", 101.5, 'O'),
            Notowanie(N("DS1109"), "2004-03-03", 101.5, 'O'), Notowanie(N("DS1109"), "2004-03-05", 102, 'O'),
            Notowanie(N("PS0507"), "2004-03-01", 99, 'O'), Notowanie(N("KB0101"), "2004-03-01", 90, 'O'),
            Notowanie(N("XX0101"), "2004-03-01", 80, 'O'), Notowanie(N("KBX"), "2004-03-01", 50, 'A')});
    k.OdsetkiObl({Odsetki(N("OK0406"), "2004-03-02", 7, 100), Odsetki(N("ds1109 "), "2004-03-02", 1.5, 100),
                  Odsetki(N("DS1109"), "2004-03-03", 2.5, 100),
                  Odsetki(N("DS1109"), "2004-03-05", 3.5, 100)});
    TZaladowana z;
    z.Laduj(k);
    ASSERT_TRUE(z.komunikaty.Cisza());
    ASSERT_EQ(z.lista.Odsetki().size(), 4u);
    EXPECT_EQ(z.lista.Odsetki()[1].Klucz(), N("ds1109=2004-03-02"));

    struct TPrzypadek {
        const char* nazwa;
        const char* dzien;
        double kurs;
    } const przypadki[] = {
        {"OK0406", "2004-03-02", 95.0 / 100 * 1000},       // OK: nominal 1000, interest ignored
        {"DS1109", "2004-03-03", 101.5 / 100 * 100 + 2.5}, // the day's entry: 104
        {"DS1109", "2004-03-02", 101.5 / 100 * 100 + 1.5}, // key case and padding ignored
        {"DS1109", "2004-03-04", 101.5 / 100 * 100 + 2.5}, // no entry on 03-04: the quote's day, 03-03
        {"DS1109", "2004-03-09", 102.0 / 100 * 100 + 3.5}, // the quote of 03-05 and its entry
        {"DS1109", "2004-03-01", 101.5 / 100 * 100 + 1.5}, // nothing on 03-01: the first entry
        {"PS0507", "2004-03-02", 99.0 / 100 * 500},        // PS=500
        {"KB0101", "2004-03-02", 90.0 / 100 * 1000},       // KB=abc is no number; KBX= is no match
        {"XX0101", "2004-03-02", 80.0 / 100 * 1000},       // no line at all
        {"KBX", "2004-03-02", 50},                         // a share: no conversion
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(std::string(p.nazwa) + " " + p.dzien);
        int typ = 0;
        bool znaleziony = false;
        EXPECT_DOUBLE_EQ(z.lista.KursNaDzien(N(p.nazwa), typ, znaleziony, DzienZTekstu(p.dzien)), p.kurs);
    }
    // Worked by hand: 95 / 100 x 1000; 101.5 / 100 x 1000; 101.5 / 100 x 100 + 2.5.
    EXPECT_DOUBLE_EQ(z.lista.PrzeliczObligacje(N("OK0406"), 95, 0, 0), 950);
    EXPECT_DOUBLE_EQ(z.lista.PrzeliczObligacje(N("DS9999"), 101.5, 0, 0), 1015);
    EXPECT_DOUBLE_EQ(z.lista.PrzeliczObligacje(N("DS1109"), 101.5, DzienZTekstu("2004-03-03"), 0), 104);
    // "ok" in small letters is not the OK rule: the interest entry of OK0406 (found without
    // regard to case) applies, 95 / 100 x 100 + 7.
    EXPECT_DOUBLE_EQ(z.lista.PrzeliczObligacje(N("ok0406"), 95, 0, 0), 102);
}

TEST(ListKursowObligacje, OstatniKursUsesTheGivenTodaysInterestThenTheNewestQuotesDay) {
    TKatalogBazy k;
    k.Nominaly();
    k.Baza({Notowanie(N("DS1109"), "2004-03-01", 101, 'O'), Notowanie(N("DS1109"), "2004-03-03", 102, 'O')});
    k.OdsetkiObl({Odsetki(N("DS1109"), "2004-03-01", 1, 100), Odsetki(N("DS1109"), "2004-03-02", 2, 100),
                  Odsetki(N("DS1109"), "2004-03-03", 3, 100)});
    TZaladowana z;
    z.Laduj(k);
    // The newest quote is 102 % of 03-03 on a nominal of 100; the interest is the entry of the
    // given today, else the one of the quote's day. None of these days is the clock's.
    struct {
        const char* dzis;
        double kurs;
    } const przypadki[] = {
        {"2004-03-02", 102.0 / 100 * 100 + 2}, // a today before the quote: that day's interest
        {"2004-03-01", 102.0 / 100 * 100 + 1},
        {"2004-03-03", 102.0 / 100 * 100 + 3},
        {"2004-03-08", 102.0 / 100 * 100 + 3}, // no entry on 03-08: the quote's day, 03-03
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.dzis);
        double kurs = 0;
        EXPECT_EQ(z.lista.OstatniKurs(N("DS1109"), kurs, DzienZTekstu(p.dzis)), DzienZTekstu("2004-03-03"));
        EXPECT_DOUBLE_EQ(kurs, p.kurs);
    }
}

TEST(ListKursowKursUzytkownika, TrimmedWithCapitalLettersAToZAndTheFirstPriceStays) {
    TListKursow l;
    l.Inicjuj();
    EXPECT_EQ(l.KursUzytkownika(N("PKO")), -1);
    l.DodajKursUzytkownika(N(" pko\t"), 25.5);
    l.DodajKursUzytkownika(N("PKO"), 30);
    EXPECT_EQ(l.KursUzytkownika(N("PKO")), 25.5);
    EXPECT_EQ(l.KursUzytkownika(N("Pko  ")), 25.5);
    // Only a to z become capitals: ł and ó stay small.
    l.DodajKursUzytkownika(N("łódź"), 4);
    EXPECT_EQ(l.KursUzytkownika(N("łÓDŹ")), -1);
    EXPECT_EQ(l.KursUzytkownika(N("łóDź")), 4);
    ASSERT_EQ(l.KursyUzytkownika().Wpisy().size(), 2u);
    EXPECT_EQ(l.KursyUzytkownika().Wpisy()[1].Nazwa, N("łóDź"));
}

} // namespace
} // namespace merkat::test
