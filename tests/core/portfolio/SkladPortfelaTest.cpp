// The composition of the portfolio today and on a chosen day: the on-day rows, the four labels
// and the pie slices with their colours.

#include "core/portfolio/SkladPortfela.h"

#include "core/common/Pliki.h"
#include "core/portfolio/SrodowiskoPortfela.h"
#include "core/portfolio/StanPortfela.h"

#include <QDir>

#include <gtest/gtest.h>

namespace merkat::test {
namespace {

using namespace Qt::StringLiterals;

TEST(KolorWycinka, WorkedExampleHalvesGoToTheEvenNeighbour) {
    // Three holdings today: s = 50 / 4 = 12,5.
    struct {
        int k;
        TKolor kolor;
    } const przypadki[] = {
        {0, {40, 90, 120}},
        {1, {52, 108, 140}}, // 12,5 -> 12; 17,5 -> 18; 20
        {2, {65, 125, 160}}, // 25; 35; 40
        {3, {78, 142, 180}}, // 37,5 -> 38; 52,5 -> 52; 60
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(KolorWycinka(p.k, 12.5), p.kolor) << p.k;
    }
}

class SkladPortfela : public ::testing::Test {
protected:
    void SetUp() override {
        e.Kursy({Notowanie("PKO", "2005-01-03", 10), Notowanie("PKO", "2005-06-10", 12),
                 Notowanie("KGHM", "2005-01-03", 20), Notowanie("KGHM", "2005-06-10", 25),
                 Notowanie("BRE", "2005-06-10", 50), Notowanie("FW20M05", "2005-03-01", 1550, 'F'),
                 Notowanie("FW20M05", "2005-06-10", 1600, 'F')});
        e.Depozyty({WpisDepozytu("FW20M05", "2005-06-17", 10, 10)});
        e.portfel.Nazwa = u"Test"_s;
        e.portfel.StanPoczatkowy = 5000;
    }

    void Otworz() {
        const QString sciezka = QDir(e.baza.Root()).filePath(u"dane/portfele/Test.prt"_s);
        QDir().mkpath(QFileInfo(sciezka).absolutePath());
        ASSERT_TRUE(e.portfel.Zapisz(sciezka));
        stan.Dzis = Dzien("2005-06-15");
        ASSERT_TRUE(stan.OtworzPlik(sciezka));
        stan.Zaladuj();
    }

    TSrodowiskoPortfela e;
    TStanPortfela stan{e.baza.Root(), e.kursy, e.komunikaty};
};

TEST_F(SkladPortfela, TodayCopiesTheHoldingsAndColoursThreeSlicesAndTheCash) {
    e.portfel.PosPapiery.Dodaj(Operacja("PKO", "2005-01-03", TypAkcje, OpUznanie, "Zakup papierów", 100, 10));
    e.portfel.PosPapiery.Dodaj(Operacja("KGHM", "2005-01-03", TypAkcje, OpUznanie, "Zakup papierów", 40, 20));
    e.portfel.PosPapiery.Dodaj(Operacja("BRE", "2005-01-03", TypAkcje, OpUznanie, "Zakup papierów", 10, 50));
    Otworz();
    stan.SkladNaDzien.push_back({}); // an earlier day's composition does not survive

    const TSkladPortfela s = PokazSkladNaDzien(stan, e.kursy, stan.Dzis);
    EXPECT_EQ(s.TytulWykresu, u"Bieżący skład portfela:"_s);
    ASSERT_EQ(stan.SkladNaDzien.size(), 3u);
    ASSERT_EQ(s.Wycinki.size(), 4u);
    // Holdings by name: BRE 10 x 50, KGHM 40 x 25, PKO 100 x 12; cash 5000 - 1000 - 800 - 500.
    const struct {
        const char16_t* etykieta;
        double wartosc;
        TKolor kolor;
    } oczekiwane[] = {{u"BRE", 500, {40, 90, 120}},
                      {u"KGHM", 1000, {52, 108, 140}},
                      {u"PKO", 1200, {65, 125, 160}},
                      {u"GOTÓWKA", 2700, {78, 142, 180}}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(s.Wycinki[i].Etykieta, QString::fromUtf16(oczekiwane[i].etykieta)) << i;
        EXPECT_EQ(s.Wycinki[i].Wartosc, oczekiwane[i].wartosc) << i;
        EXPECT_EQ(s.Wycinki[i].Kolor, oczekiwane[i].kolor) << i;
    }
    EXPECT_EQ(stan.SkladNaDzien[2].Kolumny.size(), 5);
    // Today's labels are those of the status strips.
    EXPECT_EQ(s.KontoZwykle.Tekst, u" K.Z: 2 700,00 zł "_s);
    EXPECT_EQ(s.WartoscPortfela.Tekst, u" Wart. portf.: 5 400,00 zł "_s);
    EXPECT_FALSE(s.Depozyt.Widoczna);
    EXPECT_TRUE(s.ZyskZFutures.Widoczna);
}

TEST_F(SkladPortfela, ChosenDayWalksTheOperationsUpToItsEnd) {
    e.portfel.PosPapiery.Dodaj(Operacja("PKO", "2005-01-03", TypAkcje, OpUznanie, "Zakup papierów", 100, 10));
    e.portfel.PosPapiery.Dodaj(Operacja("KGHM", "2005-01-03", TypAkcje, OpUznanie, "Zakup papierów", 40, 20));
    e.portfel.PosPapiery.Dodaj(
        Operacja("KGHM", "2005-02-01", TypAkcje, OpObciazenie, "Sprzedaż papierów", 40, 22));
    e.portfel.PosPapiery.Dodaj(Operacja("BRE", "2005-06-11", TypAkcje, OpUznanie, "Zakup papierów", 10, 50));
    e.portfel.OperacjeFin.Dodaj(OperacjaFin("2005-06-10", "Wpłata własna", 0, 300));
    Otworz();

    // On 2005-06-10: KGHM sold completely, BRE bought the next day; PKO 100 x 12.
    // Cash 5000 - 1000 - 800 + 880 + 300 = 4380; W = 4380 + 1200.
    const TSkladPortfela s = PokazSkladNaDzien(stan, e.kursy, Dzien("2005-06-10"));
    EXPECT_EQ(s.TytulWykresu, u"2005-06-10"_s);
    ASSERT_EQ(stan.SkladNaDzien.size(), 1u);
    EXPECT_EQ(stan.SkladNaDzien[0].Caption, u"PKO"_s);
    EXPECT_EQ(stan.SkladNaDzien[0].Kolumny[0], u"100"_s);
    EXPECT_EQ(stan.SkladNaDzien[0].Kolumny[1], u"1 200,00"_s);
    EXPECT_EQ(s.KontoZwykle.Tekst, u" K.Z.: 4 380,00 zł "_s);
    EXPECT_EQ(s.WartoscPortfela.Tekst, u" Wart. port.: 5 580,00 zł "_s);
    EXPECT_FALSE(s.Depozyt.Widoczna);
    EXPECT_FALSE(s.ZyskZFutures.Widoczna);
    // One row: s = 50 / 1; the cash takes k = 1: RGB(90, 160, 200).
    ASSERT_EQ(s.Wycinki.size(), 2u);
    EXPECT_EQ(s.Wycinki[0].Kolor, (TKolor{40, 90, 120}));
    EXPECT_EQ(s.Wycinki[1].Etykieta, u"GOTÓWKA"_s);
    EXPECT_EQ(s.Wycinki[1].Wartosc, 4380);
    EXPECT_EQ(s.Wycinki[1].Kolor, (TKolor{90, 160, 200}));
}

TEST_F(SkladPortfela, DayBeforeTheFirstOperationShowsOnlyTheInitialCash) {
    e.portfel.PosPapiery.Dodaj(Operacja("PKO", "2005-01-03", TypAkcje, OpUznanie, "Zakup papierów", 100, 10));
    Otworz();
    const TSkladPortfela s = SkladNaDzien(stan, e.kursy, Dzien("2004-12-31"));
    EXPECT_TRUE(stan.SkladNaDzien.empty());
    EXPECT_EQ(s.K, 5000);
    EXPECT_EQ(s.W, 5000);
    ASSERT_EQ(s.Wycinki.size(), 1u);
    EXPECT_EQ(s.Wycinki[0].Etykieta, u"GOTÓWKA"_s);
    EXPECT_EQ(s.Wycinki[0].Kolor, (TKolor{40, 90, 120}));
}

TEST_F(SkladPortfela, NegativeOrdinaryAccountGivesNoCashSlice) {
    e.portfel.PosPapiery.Dodaj(Operacja("PKO", "2005-01-03", TypAkcje, OpUznanie, "Zakup papierów", 600, 10));
    Otworz();
    // 5000 - 6000 = -1000 on the account; the paper is worth 600 x 12.
    const TSkladPortfela s = SkladNaDzien(stan, e.kursy, Dzien("2005-06-10"));
    EXPECT_EQ(s.K, -1000);
    EXPECT_EQ(s.KontoZwykle.Tekst, u" K.Z.: -1 000,00 zł "_s);
    ASSERT_EQ(s.Wycinki.size(), 1u);
    EXPECT_EQ(s.Wycinki[0].Etykieta, u"PKO"_s);
    EXPECT_EQ(s.Wycinki[0].Wartosc, 7200);
}

TEST_F(SkladPortfela, OnlyShortOrOnlyLongFuturesDepositIsTheirDepositAtTheDaysPrice) {
    // At 1600 a short position of 2 from 1550 loses 2 x 50 x 10, a long one gains it.
    const struct {
        const char* otwarcie;
        double z;
    } przypadki[] = {{"Otwarcie krótkiej pozycji", -1000}, {"Otwarcie długiej pozycji", 1000}};
    for (const auto& [otwarcie, z] : przypadki) {
        SCOPED_TRACE(otwarcie);
        const bool krotka = z < 0;
        e.portfel.PosPapiery = TPosPapiery();
        // 2 contracts at 1550, multiplier 10, 10 %: deposit 3 100 paid, commission 5.
        e.portfel.PosPapiery.Dodaj(Kontrakt("FW20M05", "2005-03-01", otwarcie, 2, 1550, 5, 10, 10));
        Otworz();
        const TSkladPortfela s = SkladNaDzien(stan, e.kursy, Dzien("2005-06-10"));
        ASSERT_EQ(stan.SkladNaDzien.size(), 1u);
        // D = 2 x 1600 x 10 x 10 % = 3 200.
        EXPECT_EQ(s.D, 3200);
        EXPECT_EQ(s.Z, z);
        // Cash 5000 - 3105; R = Z + 3100 - 3200; K = 1895 + R; W = D + K.
        EXPECT_EQ(s.K, 1895 + z - 100);
        EXPECT_EQ(s.W, 3200 + 1895 + z - 100);
        EXPECT_EQ(s.Depozyt.Tekst, u" Dep. zabezp.: 3 200,00 zł "_s);
        EXPECT_EQ(s.ZyskZFutures.Tekst, krotka ? u" Strata na kontraktach: -1 000,00 zł "_s
                                               : u" Zysk na kontraktach: 1 000,00 zł "_s);
    }
}

TEST_F(SkladPortfela, TwoShortContractsSumTheirDepositsHoweverTheyWereBooked) {
    e.Kursy({Notowanie("FW20M05", "2005-06-10", 1600, 'F'), Notowanie("FW20U05", "2005-06-10", 1600, 'F')});
    e.Depozyty(
        {WpisDepozytu("FW20M05", "2005-06-17", 10, 10), WpisDepozytu("FW20U05", "2005-09-16", 10, 10)});
    // FW20M05 booked once, FW20U05 twice: the first booking of a short row writes a negative
    // value cell, the second a positive one.
    e.portfel.PosPapiery.Dodaj(
        Kontrakt("FW20M05", "2005-03-01", "Otwarcie krótkiej pozycji", 2, 1550, 5, 10, 10));
    e.portfel.PosPapiery.Dodaj(
        Kontrakt("FW20U05", "2005-03-01", "Otwarcie krótkiej pozycji", 1, 1500, 5, 10, 10));
    e.portfel.PosPapiery.Dodaj(
        Kontrakt("FW20U05", "2005-03-02", "Otwarcie krótkiej pozycji", 1, 1500, 5, 10, 10));
    Otworz();
    const TSkladPortfela s = SkladNaDzien(stan, e.kursy, Dzien("2005-06-10"));
    ASSERT_EQ(stan.SkladNaDzien.size(), 2u);
    // D = 3 200 + 3 200. Z = -2 x 50 x 10 - 2 x 100 x 10 = -3 000. Paid 3 100 + 1 500 + 1 500.
    // Cash 5000 - 3105 - 1505 - 1505 = -1115; R = -3000 + 6100 - 6400; K = -1115 - 3300.
    EXPECT_EQ(s.D, 6400);
    EXPECT_EQ(s.Z, -3000);
    EXPECT_EQ(s.K, -4415);
    // Worth 5000 less the commissions 15 and the loss 3000.
    EXPECT_EQ(s.W, 1985);
    // Slices are the absolute value cells; no cash slice below zero.
    ASSERT_EQ(s.Wycinki.size(), 2u);
    EXPECT_EQ(s.Wycinki[0].Wartosc, 3200);
    EXPECT_EQ(s.Wycinki[1].Wartosc, 3200);
}

TEST_F(SkladPortfela, LongAndShortContractsAddTheirDepositsRatherThanNet) {
    e.Kursy({Notowanie("FW20M05", "2005-06-10", 1600, 'F'), Notowanie("FW20U05", "2005-06-10", 1600, 'F')});
    e.Depozyty(
        {WpisDepozytu("FW20M05", "2005-06-17", 10, 10), WpisDepozytu("FW20U05", "2005-09-16", 10, 10)});
    e.portfel.PosPapiery.Dodaj(
        Kontrakt("FW20M05", "2005-03-01", "Otwarcie długiej pozycji", 2, 1550, 5, 10, 10));
    e.portfel.PosPapiery.Dodaj(
        Kontrakt("FW20U05", "2005-03-01", "Otwarcie krótkiej pozycji", 1, 1500, 5, 10, 10));
    Otworz();
    const TSkladPortfela s = SkladNaDzien(stan, e.kursy, Dzien("2005-06-10"));
    // D = 2 x 1600 + 1 x 1600 (x 10 x 10 %), not their difference 1 600.
    // Z = 2 x 50 x 10 - 1 x 100 x 10 = 0; paid 3 100 + 1 500; cash 5000 - 3105 - 1505 = 390;
    // K = 390 + 4600 - 4800; W = 5000 less the two commissions.
    EXPECT_EQ(s.D, 4800);
    EXPECT_EQ(s.Z, 0);
    EXPECT_EQ(s.K, 190);
    EXPECT_EQ(s.W, 4990);
    EXPECT_EQ(s.Depozyt.Tekst, u" Dep. zabezp.: 4 800,00 zł "_s);
    EXPECT_FALSE(s.ZyskZFutures.Widoczna);
}

} // namespace
} // namespace merkat::test
