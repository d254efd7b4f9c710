#include "core/market/ListKursowPliki.h"
#include "support/KomunikatyTestowe.h"

#include "core/market/ListKursow.h"
#include "core/market/Split.h"
#include "core/market/TabelaWykresu.h"

#include <gtest/gtest.h>

#include <cmath>

namespace merkat::test {
namespace {

QString N(const char* s) {
    return QString::fromUtf8(s);
}

TSplit Split(const char* nazwa, const char* dzien, std::int32_t k) {
    TSplit s;
    s.Nazwa = N(nazwa);
    s.Data = DzienZTekstu(dzien);
    s.Wspolczynnik = k;
    return s;
}

// A root with the given database, loaded, and the chart of one security drawn from it.
struct TWykres {
    TKatalogBazy root;
    TListKursow baza;
    TKomunikatyTestowe komunikaty;
    TTabelaWykresu tabela;

    explicit TWykres(const std::vector<TKursBazy>& kursy, const char* nominaly = "DS=1000\r\n",
                     const std::vector<TOdsetkiObl>& odsetki = {}, const std::vector<TSplit>& splity = {}) {
        root.Nominaly(nominaly);
        root.Baza(kursy);
        if (!odsetki.empty()) {
            root.OdsetkiObl(odsetki);
        }
        if (!splity.empty()) {
            ZapiszPlik(SciezkaSplitow(root.Root()), KodujSplity(splity));
        }
        baza.Laduj(root.Wgpw(), komunikaty);
    }
    bool Zaladuj(const char* nazwa) {
        return tabela.Zaladuj(baza, N(nazwa), SciezkaSplitow(root.Root()), komunikaty);
    }
    std::vector<double> Ceny() const {
        std::vector<double> w;
        for (const TPunktWykresu& p : tabela.Punkty()) {
            w.push_back(p.Cena);
        }
        return w;
    }
};

// Many quotes of one share, a day apart from 2004-01-01, priced 10, 11, 12...
std::vector<TKursBazy> Seria(int ile) {
    std::vector<TKursBazy> w;
    for (int i = 0; i < ile; ++i) {
        TKursBazy k = Notowanie(N("PKO"), "2004-01-01", 10 + i);
        k.Data += i;
        w.push_back(k);
    }
    return w;
}

TEST(TabelaWykresu, OneQuoteGivesOnePointNoChangeAndRangeCommandsChangeNothingUseful) {
    TWykres w({Notowanie(N("PKO"), "2004-03-15", 12.5)});
    ASSERT_TRUE(w.Zaladuj("PKO"));
    EXPECT_TRUE(w.komunikaty.Cisza());
    ASSERT_EQ(w.tabela.N(), 1);
    EXPECT_EQ(w.tabela.TekstCT(), N("PKO    [12,50]"));
    EXPECT_EQ(w.tabela.TekstZm(), QString());
    EXPECT_EQ(w.tabela.KolorZm(), TKolorZmiany::Bialy);
    EXPECT_EQ(w.tabela.Pierwszy(), 1);
    EXPECT_EQ(w.tabela.Ostatni(), 1);
    EXPECT_EQ(w.tabela.Odczyt(0), N("2004-03-15 - 12,50"));
    EXPECT_FALSE(w.tabela.Zawez());
    EXPECT_FALSE(w.tabela.WybierzZakres(0, 0));
    // Widening a range of one point leaves the range and shows no line.
    w.tabela.Rozszerz();
    EXPECT_EQ(w.tabela.ZakresOd(), 1);
    EXPECT_EQ(w.tabela.ZakresDo(), 1);
    EXPECT_GT(w.tabela.Pierwszy(), w.tabela.Ostatni());
}

TEST(TabelaWykresu, AShareIsDividedByTheSplitFactorsUpToAndIncludingTheirDays) {
    // Splits of 2 on 03-02 and 5 on 03-04: quotes up to 03-02 by 10, after it up to 03-04 by 5.
    TWykres w({Notowanie(N("OPTIMUS"), "2004-03-01", 100), Notowanie(N("OPTIMUS"), "2004-03-02", 100),
               Notowanie(N("OPTIMUS"), "2004-03-03", 100), Notowanie(N("OPTIMUS"), "2004-03-04", 100),
               Notowanie(N("OPTIMUS"), "2004-03-05", 100), Notowanie(N("PKO"), "2004-03-01", 100)},
              "DS=1000\r\n", {},
              {Split("Optimus", "2004-03-02", 2), Split("OPTIMUS", "2004-03-04", 5),
               Split("PKO", "2004-03-09", 3)});
    ASSERT_TRUE(w.Zaladuj("OPTIMUS"));
    EXPECT_EQ(w.Ceny(), (std::vector<double>{10, 10, 20, 20, 100}));
    // The last day's change: 20 -> 100.
    EXPECT_EQ(w.tabela.TekstZm(), N("400,00%"));
    EXPECT_EQ(w.tabela.KolorZm(), TKolorZmiany::Zielony);
}

TEST(TabelaWykresu, BondsAreMoneyPerBondByTheWindowsOwnRules) {
    struct TPrzypadek {
        const char* nazwa;
        double kurs;
        const char* nominaly;
        std::vector<TOdsetkiObl> odsetki;
        double oczekiwana;
    };
    const std::vector<TPrzypadek> przypadki = {
        // DS=1000, no interest: 101,5 % of 1000.
        {"DS1109", 101.5, "DS=1000\r\n", {}, 1015},
        // "OK" always at 1000, whatever the nominal line says.
        {"OK0406", 98, "OK=500\r\n", {}, 980},
        // The interest entry of the very day: 98 % of 100 + 1,25.
        {"DS1109", 98, "DS=1000\r\n", {Odsetki(N("DS1109"), "2004-03-15", 1.25, 100)}, 98 + 1.25},
        // No entry that day: the first entry of the bond.
        {"DS1109",
         98,
         "DS=1000\r\n",
         {Odsetki(N("DS1109"), "2004-02-01", 3, 100), Odsetki(N("DS1109"), "2004-02-02", 4, 100)},
         98 + 3},
        // A nominal that is no whole number leaves the per cent as quoted.
        {"DS1109", 98, "DS=abc\r\n", {}, 98},
        // No line of the first two letters: 1000.
        {"XX0101", 98, "DS=100\r\n", {}, 980},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa + std::string(" ") + p.nominaly);
        TWykres w({Notowanie(N(p.nazwa), "2004-03-15", p.kurs, 'O')}, p.nominaly, p.odsetki);
        ASSERT_TRUE(w.Zaladuj(p.nazwa));
        ASSERT_EQ(w.tabela.N(), 1);
        EXPECT_DOUBLE_EQ(w.tabela.Punkt(1).Cena, p.oczekiwana);
    }
}

TEST(TabelaWykresu, PointsAreSortedByWholeDayAndTheChangeIsColouredByDirection) {
    // Stored out of order, one with a time of day.
    std::vector<TKursBazy> kursy = {Notowanie(N("PKO"), "2004-03-03", 8),
                                    Notowanie(N("PKO"), "2004-03-01", 10),
                                    Notowanie(N("PKO"), "2004-03-02", 12)};
    kursy[0].Data += 0.75;
    TWykres w(kursy);
    ASSERT_TRUE(w.Zaladuj("PKO"));
    ASSERT_EQ(w.tabela.N(), 3);
    EXPECT_EQ(w.tabela.Punkt(3).Dzien, static_cast<std::int32_t>(DzienZTekstu("2004-03-03")));
    EXPECT_EQ(w.Ceny(), (std::vector<double>{10, 12, 8}));
    // 12 -> 8: -33,33 %.
    EXPECT_EQ(w.tabela.TekstZm(), N("-33,33%"));
    EXPECT_EQ(w.tabela.KolorZm(), TKolorZmiany::Czerwony);
    EXPECT_EQ(w.tabela.Odczyt(2), N("2004-03-03 - 8,00"));
    EXPECT_EQ(w.tabela.Odczyt(2.4), N("2004-03-03 - 8,00"));
    EXPECT_EQ(w.tabela.Odczyt(2.6), QString());
    EXPECT_EQ(w.tabela.Odczyt(-0.6), QString());

    TWykres rowne({Notowanie(N("PKO"), "2004-03-01", 10), Notowanie(N("PKO"), "2004-03-02", 10)});
    ASSERT_TRUE(rowne.Zaladuj("PKO"));
    EXPECT_EQ(rowne.tabela.TekstZm(), N("0,00%"));
    EXPECT_EQ(rowne.tabela.KolorZm(), TKolorZmiany::Bialy);
}

TEST(TabelaWykresu, ADayBeforeQuotedAtZeroGivesNoChangeInsteadOfInfinity) {
    TWykres w({Notowanie(N("PKO"), "2004-03-01", 0), Notowanie(N("PKO"), "2004-03-02", 10)});
    ASSERT_TRUE(w.Zaladuj("PKO"));
    EXPECT_EQ(w.tabela.TekstZm(), QString());
    EXPECT_EQ(w.tabela.KolorZm(), TKolorZmiany::Bialy);
}

TEST(TabelaWykresu, NarrowAndWidenMoveTheStartByFiveAndTheReadOutFollows) {
    TWykres w(Seria(40));
    ASSERT_TRUE(w.Zaladuj("PKO"));
    EXPECT_EQ(w.tabela.ZakresOd(), 1);
    EXPECT_EQ(w.tabela.ZakresDo(), 40);
    EXPECT_TRUE(w.tabela.Zawez());
    EXPECT_TRUE(w.tabela.Zawez());
    EXPECT_EQ(w.tabela.ZakresOd(), 11);
    EXPECT_EQ(w.tabela.Pierwszy(), 11);
    // The first shown point is point 11: 2004-01-11 at 20.
    EXPECT_EQ(w.tabela.Odczyt(0), N("2004-01-11 - 20,00"));
    w.tabela.Rozszerz();
    EXPECT_EQ(w.tabela.ZakresOd(), 6);
    w.tabela.Rozszerz();
    EXPECT_EQ(w.tabela.ZakresOd(), 1);
    EXPECT_EQ(w.tabela.Ostatni(), 40);

    // Positions 2 to 9 of the date boxes: points 3 to 10; widening at 3 leaves 3.
    EXPECT_TRUE(w.tabela.WybierzZakres(2, 9));
    EXPECT_EQ(w.tabela.ZakresOd(), 3);
    EXPECT_EQ(w.tabela.ZakresDo(), 10);
    w.tabela.Rozszerz();
    EXPECT_EQ(w.tabela.ZakresOd(), 3);
    EXPECT_EQ(w.tabela.Pierwszy(), 3);
    EXPECT_EQ(w.tabela.Ostatni(), 10);
    // 3 + 5 < 10: narrows to 8; then 8 + 5 < 10 is false.
    EXPECT_TRUE(w.tabela.Zawez());
    EXPECT_EQ(w.tabela.ZakresOd(), 8);
    EXPECT_FALSE(w.tabela.Zawez());
    EXPECT_EQ(w.tabela.ZakresOd(), 8);

    // A "from" not earlier than the "to" changes nothing.
    EXPECT_FALSE(w.tabela.WybierzZakres(9, 9));
    EXPECT_FALSE(w.tabela.WybierzZakres(12, 4));
    EXPECT_EQ(w.tabela.ZakresOd(), 8);
    EXPECT_EQ(w.tabela.ZakresDo(), 10);
}

TEST(TabelaWykresu, AnUnknownNameLoadsNothingAndAnEmptyTableRefusesEveryRange) {
    TWykres w(Seria(3));
    EXPECT_FALSE(w.Zaladuj("PKN"));
    EXPECT_EQ(w.tabela.N(), 0);
    EXPECT_FALSE(w.tabela.WybierzZakres(0, 2));
    EXPECT_FALSE(w.tabela.Zawez());
    w.tabela.Rozszerz();
    EXPECT_EQ(w.tabela.Odczyt(0), QString());
    EXPECT_EQ(w.tabela.TekstZm(), QString());
}

// The averages of a table, one value per point, none (NaN) before the first full window. Three
// histories: 10..14 as quoted; the same once the split of 2 on 03-03 is applied to 20, 22, 24,
// 13, 14 (averaging the quoted prices would give 22 at the third point); and 2, 4, 6, 2, 10, where
// the exponential average parts from the simple one.
TEST(TabelaWykresu, MovingAveragesOverTheSplitAdjustedPrices) {
    const double x = std::nan("");
    const std::vector<TKursBazy> rosnaca = Seria(5); // 10, 11, 12, 13, 14 from 2004-01-01
    std::vector<TKursBazy> podzielona, skoki;
    const double ceny[] = {20, 22, 24, 13, 14};
    const double skok[] = {2, 4, 6, 2, 10};
    for (int i = 0; i < 5; ++i) {
        podzielona.push_back(Notowanie(N("PKO"), "2004-03-01", ceny[i]));
        podzielona.back().Data += i;
        skoki.push_back(Notowanie(N("PKO"), "2004-03-01", skok[i]));
        skoki.back().Data += i;
    }
    const std::vector<TSplit> split = {Split("PKO", "2004-03-03", 2)};
    struct TPrzypadek {
        const char* opis;
        const std::vector<TKursBazy>& kursy;
        bool zeSplitem;
        bool wykladnicza;
        int dlugosc;
        std::vector<double> oczekiwane;
    };
    const TPrzypadek przypadki[] = {
        {"simple of 1 is the price", rosnaca, false, false, 1, {10, 11, 12, 13, 14}},
        {"simple of 3", rosnaca, false, false, 3, {x, x, 11, 12, 13}},
        {"simple of the whole table", rosnaca, false, false, 5, {x, x, x, x, 12}},
        {"simple longer than the table", rosnaca, false, false, 6, {x, x, x, x, x}},
        {"no length", rosnaca, false, false, 0, {x, x, x, x, x}},
        {"simple of 3 after the split", podzielona, true, false, 3, {x, x, 11, 12, 13}},
        // Exponential: the seed is the simple mean of the first window, then alpha 2 / (n + 1).
        {"exponential of 1 is the price", rosnaca, false, true, 1, {10, 11, 12, 13, 14}},
        // alpha 2/3 from 10,5: 10,5 + 2/3 * 1,5 = 11,5, then 12,5 and 13,5.
        {"exponential of 2", rosnaca, false, true, 2, {x, 10.5, 11.5, 12.5, 13.5}},
        // alpha 0,4 from 11,5: 11,5 + 0,4 * 2,5 = 12,5.
        {"exponential of 4", rosnaca, false, true, 4, {x, x, x, 11.5, 12.5}},
        {"exponential longer than the table", rosnaca, false, true, 6, {x, x, x, x, x}},
        {"exponential of 3 after the split", podzielona, true, true, 3, {x, x, 11, 12, 13}},
        {"simple of 2 on jumps", skoki, false, false, 2, {x, 3, 5, 4, 6}},
        // From 3: 3 + 2/3 * 3 = 5; 5 + 2/3 * (2 - 5) = 3; 3 + 2/3 * 7 = 23/3.
        {"exponential of 2 on jumps", skoki, false, true, 2, {x, 3, 5, 3, 23.0 / 3}},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        TWykres w(p.kursy, "DS=1000\r\n", {}, p.zeSplitem ? split : std::vector<TSplit>{});
        ASSERT_TRUE(w.Zaladuj("PKO"));
        const std::vector<double> s =
            p.wykladnicza ? w.tabela.SredniaWykladnicza(p.dlugosc) : w.tabela.SredniaProsta(p.dlugosc);
        ASSERT_EQ(s.size(), p.oczekiwane.size());
        for (std::size_t i = 0; i < s.size(); ++i) {
            if (std::isnan(p.oczekiwane[i])) {
                EXPECT_TRUE(std::isnan(s[i])) << "point " << i + 1 << ": " << s[i];
            } else {
                EXPECT_NEAR(s[i], p.oczekiwane[i], 1e-12) << "point " << i + 1;
            }
        }
    }
}

TEST(TabelaWykresu, CandlesComeFromTheCompanyFileWithTheSplitsApplied) {
    // Quotes on 03-01 to 03-03, a split of 2 on 03-02; PKO.kur has 03-01 and 03-03 only.
    TWykres w({Notowanie(N("PKO"), "2004-03-01", 20), Notowanie(N("PKO"), "2004-03-02", 22),
               Notowanie(N("PKO"), "2004-03-03", 12)},
              "DS=1000\r\n", {}, {Split("PKO", "2004-03-02", 2)});
    const std::vector<TKursPelny> kur = {
        KursPelnyDnia(TNapis16(N("PKO")), DzienZTekstu("2004-03-01"), 19, 21, 18, 20, 100, 'A'),
        KursPelnyDnia(TNapis16(N("PKO")), DzienZTekstu("2004-03-03"), 11, 13, 10, 12, 100, 'A')};
    ZapiszPlik(w.root.Plik("pko.kur"), Bajty(kur)); // found whatever the letter case
    ASSERT_TRUE(w.Zaladuj("PKO"));
    ASSERT_TRUE(w.tabela.ZaladujSwiece(w.baza, w.root.Kursy(), SciezkaSplitow(w.root.Root())));
    const std::vector<TSwieca>& s = w.tabela.Swiece();
    ASSERT_EQ(s.size(), 3u);
    ASSERT_TRUE(s[0].Jest);
    EXPECT_DOUBLE_EQ(s[0].Otwarcie, 9.5); // 19 / 2
    EXPECT_DOUBLE_EQ(s[0].Maksimum, 10.5);
    EXPECT_DOUBLE_EQ(s[0].Minimum, 9);
    EXPECT_DOUBLE_EQ(s[0].Zamkniecie, w.tabela.Punkt(1).Cena);
    EXPECT_FALSE(s[1].Jest);
    ASSERT_TRUE(s[2].Jest);
    EXPECT_DOUBLE_EQ(s[2].Maksimum, 13);

    // A security without a company file has no candles.
    TWykres bez({Notowanie(N("KGHM"), "2004-03-01", 20)});
    ASSERT_TRUE(bez.Zaladuj("KGHM"));
    EXPECT_FALSE(bez.tabela.ZaladujSwiece(bez.baza, bez.root.Kursy(), SciezkaSplitow(bez.root.Root())));
    ASSERT_EQ(bez.tabela.Swiece().size(), 1u);
    EXPECT_FALSE(bez.tabela.Swiece()[0].Jest);
}

// The candles as drawn: one per session while they fit, else one per group of points in a row.
// Seven points 10..16 from 2004-01-01; sessions of each but the fourth, open half below the
// close, high and low one beside it, but a high of 20 on the second day and a low of 5 on the sixth.
TEST(TabelaWykresu, TooManyCandlesForTheChartAreGroupedIntoCandlesOfSeveralPoints) {
    TWykres w(Seria(7));
    std::vector<TKursPelny> kur;
    for (int p = 1; p <= 7; ++p) {
        if (p == 4) {
            continue;
        }
        const double c = 9 + p;
        kur.push_back(KursPelnyDnia(TNapis16(N("PKO")), DzienZTekstu("2004-01-01") + p - 1, c - 0.5,
                                    p == 2 ? 20 : c + 1, p == 6 ? 5 : c - 1, c, 100, 'A'));
    }
    ZapiszPlik(w.root.Plik("PKO.kur"), Bajty(kur));
    ASSERT_TRUE(w.Zaladuj("PKO"));
    EXPECT_TRUE(w.tabela.SwieceWidoczne(10).empty()); // not loaded yet
    ASSERT_TRUE(w.tabela.ZaladujSwiece(w.baza, w.root.Kursy(), SciezkaSplitow(w.root.Root())));
    struct TPrzypadek {
        const char* opis;
        int od, do_; // the date boxes' positions from 0
        int najwiecej;
        std::vector<TSwiecaWykresu> oczekiwane; // X, open, high, low, close
    };
    const TPrzypadek przypadki[] = {
        {"one per session",
         0,
         6,
         10,
         {{0, 9.5, 11, 9, 10},
          {1, 10.5, 20, 10, 11},
          {2, 11.5, 13, 11, 12},
          {4, 13.5, 15, 13, 14},
          {5, 14.5, 16, 5, 15},
          {6, 15.5, 17, 15, 16}}},
        // ceil(7 / 3) = 3 points a candle: 1-3, 4-6 (the fourth without a session), 7.
        {"groups of three", 0, 6, 3, {{1, 9.5, 20, 9, 12}, {4, 13.5, 16, 5, 15}, {6, 15.5, 17, 15, 16}}},
        // ceil(7 / 2) = 4: points 1-4 and 5-7, each candle in the middle of its points.
        {"groups of four", 0, 6, 2, {{1.5, 9.5, 20, 9, 12}, {5, 13.5, 17, 5, 16}}},
        // Points 4 and 5 shown: one candle of the fifth day's session alone.
        {"a range whose first point has no session", 3, 4, 1, {{0.5, 13.5, 15, 13, 14}}},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        w.tabela.WybierzZakres(p.od, p.do_);
        const std::vector<TSwiecaWykresu> s = w.tabela.SwieceWidoczne(p.najwiecej);
        ASSERT_EQ(s.size(), p.oczekiwane.size());
        for (std::size_t i = 0; i < s.size(); ++i) {
            const TSwiecaWykresu& o = p.oczekiwane[i];
            EXPECT_EQ(s[i].X, o.X) << i;
            EXPECT_EQ(s[i].Otwarcie, o.Otwarcie) << i;
            EXPECT_EQ(s[i].Maksimum, o.Maksimum) << i;
            EXPECT_EQ(s[i].Minimum, o.Minimum) << i;
            EXPECT_EQ(s[i].Zamkniecie, o.Zamkniecie) << i;
        }
    }
}

} // namespace
} // namespace merkat::test
