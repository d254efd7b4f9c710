// The PIT-38 reckoning on small hand-worked portfolios: FIFO costs over lots, splits, initial
// state, futures results, missing lots, the rounding of base and tax, and the losses of earlier
// years.

#include "core/portfolio/Pit38.h"
#include "core/portfolio/SrodowiskoPortfela.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>

namespace merkat::test {
namespace {

TOpPap Zakup(const char* nazwa, const char* data, int ilosc, double kurs, double prowizja) {
    return Operacja(nazwa, data, TypAkcje, OpUznanie, "Zakup papierów", ilosc, kurs, prowizja);
}
TOpPap Sprzedaz(const char* nazwa, const char* data, int ilosc, double kurs, double prowizja) {
    return Operacja(nazwa, data, TypAkcje, OpObciazenie, "Sprzedaż papierów", ilosc, kurs, prowizja);
}
// An initial-state entry as the editor stores it: gross = quantity x price, net = gross + commission.
TOpPap Wniesienie(const char* nazwa, const char* data, int ilosc, double kurs, double prowizja) {
    return Operacja(nazwa, data, TypAkcje, OpWniesienie, "Wniesienie papieru", ilosc, kurs, prowizja);
}

// FW20M24 has multiplier 10, FW20U24 20; KGHM split 10 : 1 on 2024-03-01.
TDanePit38 Dane(std::vector<TOpPap> operacje, std::vector<TOpFin> fin = {}) {
    TDanePit38 d;
    d.Operacje = std::move(operacje);
    d.OperacjeFin = std::move(fin);
    d.WspolczynnikSplitu = [](const QString& nazwa, double dzien) {
        return nazwa == QStringLiteral("KGHM") && Dzien("2024-03-01") >= dzien ? 10 : 1;
    };
    d.Mnoznik = [](const QString& nazwa) {
        return nazwa == QStringLiteral("FW20U24") ? 20.0 : 10.0;
    };
    return d;
}

TEST(Pit38, AmountsInGroszeAsShownAndRoundedToWholeZloty) {
    EXPECT_EQ(NaGrosze(1005.0), 100500);
    EXPECT_EQ(NaGrosze(0.125), 13); // half away from zero, as FormatKwoty shows it
    EXPECT_EQ(NaGrosze(-0.125), -13);
    EXPECT_EQ(NaGrosze(1.005), 100); // the double is a hair below 1,005 and is shown "1,00"
    EXPECT_EQ(NaGrosze(std::numeric_limits<double>::quiet_NaN()), 0);
    const struct {
        TGrosze kwota, zlote;
    } zaokraglenia[] = {{14950, 15000}, {14949, 14900}, {50, 100}, {49, 0}, {0, 0}, {-14950, -15000}};
    for (const auto& z : zaokraglenia) {
        EXPECT_EQ(DoPelnychZlotych(z.kwota), z.zlote) << z.kwota;
    }
    EXPECT_EQ(TekstGroszy(123456789), QStringLiteral("1 234 567,89"));
    EXPECT_EQ(TekstGroszy(-40), QStringLiteral("-0,40"));
    EXPECT_EQ(TekstGroszy(100000), QStringLiteral("1 000,00"));
    EXPECT_EQ(TekstGroszy(std::numeric_limits<TGrosze>::min()), QStringLiteral("-92 233 720 368 547 758,08"));
}

struct TPrzypadek {
    const char* opis;
    std::vector<TOpPap> operacje;
    int rok;
    TGrosze przychod, koszty, dochod, strata, podstawa, podatek;
    std::size_t pozycje;
    qint64 bezPartii; // over the year's positions
};

TEST(Pit38, HandWorkedYears) {
    const TPrzypadek przypadki[] = {
        // Revenue 100 x 45,50 = 4 550,00. Costs: the lot 100 x 40 + 15 = 4 015,00 and the sale's
        // commission 17,07: 4 032,07. Income 517,93, base 518, tax 518 x 0,19 = 98,42 -> 98.
        {"one purchase and one sale, both commissions",
         {Zakup("PKO", "2024-02-01", 100, 40, 15), Sprzedaz("PKO", "2024-06-03", 100, 45.5, 17.07)},
         2024,
         455000,
         403207,
         51793,
         0,
         51800,
         9800,
         1,
         0},
        // Lots 100 x 10 + 5 = 1 005,00; 200 x 12 + 6 = 2 406,00; 300 x 15 + 9 = 4 509,00. The sale
        // of 350 at 20 (7 000,00, commission 14) takes the first two whole and 50 of the third:
        // 4 509,00 x 50 / 300 = 751,50. Costs 1 005 + 2 406 + 751,50 + 14 = 4 176,50; income
        // 2 823,50 -> base 2 824 (50 gr up); tax 2 824 x 0,19 = 536,56 -> 537. (LIFO would cost
        // 4 509 + 601,50.)
        {"a sale across three lots, FIFO, pro rata last lot",
         {Zakup("PZU", "2024-01-10", 100, 10, 5), Zakup("PZU", "2024-02-12", 200, 12, 6),
          Zakup("PZU", "2024-03-11", 300, 15, 9), Sprzedaz("PZU", "2024-05-10", 350, 20, 14)},
         2024,
         700000,
         417650,
         282350,
         0,
         282400,
         53700,
         1,
         0},
        // Bought 2024-11-04 (10 x 100 + 3 = 1 003,00), sold 2025-01-15 (1 100,00, commission 3,30):
        // nothing in 2024; in 2025 costs 1 006,30, income 93,70, base 94, tax 17,86 -> 18.
        {"a lot of Y sold in Y+1: not in Y",
         {Zakup("CDR", "2024-11-04", 10, 100, 3), Sprzedaz("CDR", "2025-01-15", 10, 110, 3.3)},
         2024,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         0},
        {"a lot of Y sold in Y+1: in Y+1",
         {Zakup("CDR", "2024-11-04", 10, 100, 3), Sprzedaz("CDR", "2025-01-15", 10, 110, 3.3)},
         2025,
         110000,
         100630,
         9370,
         0,
         9400,
         1800,
         1,
         0},
        // 100 KGHM at 200 + 20 = 20 020,00 before the 10 : 1 split are a lot of 1 000. Selling 500
        // at 25 (12 500,00, commission 12,50) takes half: 10 010,00. Costs 10 022,50, income
        // 2 477,50 -> base 2 478, tax 470,82 -> 471.
        {"a split between purchase and sale",
         {Zakup("KGHM", "2024-01-15", 100, 200, 20), Sprzedaz("KGHM", "2024-06-10", 500, 25, 12.5)},
         2024,
         1250000,
         1002250,
         247750,
         0,
         247800,
         47100,
         1,
         0},
        // The initial-state lot at its stored net value 200 x 30 = 6 000,00; sold for 7 000,00 with
        // 10 commission: costs 6 010,00, income 990,00, tax 188,10 -> 188.
        {"an initial-state lot",
         {Wniesienie("BANK", "2023-12-01", 200, 30, 0), Sprzedaz("BANK", "2024-03-01", 200, 35, 10)},
         2024,
         700000,
         601000,
         99000,
         0,
         99000,
         18800,
         1,
         0},
        // Long 3 FW20M24 at 2 400 (commission 9), multiplier 10. Closing 2 at 2 450 (commission
        // 6): (2 450 - 2 400) x 2 x 10 = 1 000,00 revenue; costs 9 x 2/3 = 6,00 + 6 = 12,00.
        // Closing 1 at 2 380 (commission 3): (2 380 - 2 400) x 10 = -200,00, a cost, with 3,00 of
        // the opening and 3: 206,00. Revenue 1 000, costs 218, income 782, tax 148,58 -> 149.
        {"a long futures round trip closed in two parts",
         {Kontrakt("FW20M24", "2024-03-01", "Otwarcie długiej pozycji", 3, 2400, 9, 10, 10),
          Kontrakt("FW20M24", "2024-04-02", "Zamknięcie długiej pozycji", 2, 2450, 6, 10, 10),
          Kontrakt("FW20M24", "2024-05-06", "Zamknięcie długiej pozycji", 1, 2380, 3, 10, 10)},
         2024,
         100000,
         21800,
         78200,
         0,
         78200,
         14900,
         2,
         0},
        // Short 2 FW20U24 at 2 500, closed at 2 420, multiplier 20: (2 500 - 2 420) x 2 x 20 =
        // 3 200,00; commissions 8 + 8. Income 3 184,00, tax 604,96 -> 605.
        {"a short futures round trip",
         {Kontrakt("FW20U24", "2024-06-03", "Otwarcie krótkiej pozycji", 2, 2500, 8, 10, 20),
          Kontrakt("FW20U24", "2024-06-20", "Zamknięcie krótkiej pozycji", 2, 2420, 8, 10, 20)},
         2024,
         320000,
         1600,
         318400,
         0,
         318400,
         60500,
         1,
         0},
        // 80 sold, 50 bought (50 x 10 + 2 = 502,00): cost 502 + 4 = 506 for a revenue of 960,00;
        // 30 pieces found no lot and are not given a cost. Income 454, tax 86,26 -> 86.
        {"a sale with too few lots",
         {Zakup("PEK", "2024-01-05", 50, 10, 2), Sprzedaz("PEK", "2024-02-05", 80, 12, 4)},
         2024,
         96000,
         50600,
         45400,
         0,
         45400,
         8600,
         1,
         30},
        // 1 149,50 - 1 000,00 = 149,50 -> base 150; 150 x 0,19 = 28,50 -> 29.
        {"base and tax at exactly 50 gr",
         {Zakup("ALR", "2024-01-05", 10, 100, 0), Sprzedaz("ALR", "2024-02-05", 10, 114.95, 0)},
         2024,
         114950,
         100000,
         14950,
         0,
         15000,
         2900,
         1,
         0},
        // 1 149,50 - 1 000,01 = 149,49 -> base 149; 28,31 -> 28.
        {"base and tax just below 50 gr",
         {Zakup("ALR", "2024-01-05", 10, 100, 0.01), Sprzedaz("ALR", "2024-02-05", 10, 114.95, 0)},
         2024,
         114950,
         100001,
         14949,
         0,
         14900,
         2800,
         1,
         0},
        // One lot of 3 for 100,00 sold one piece at a time at 40: the shares 33,33, 33,34 and 33,33
        // add up to the lot's 100,00 (three roundings of 33,333 would lose a grosz). Income 20,00.
        {"a lot sold in three parts costs its whole net value",
         {Zakup("LPP", "2024-01-05", 3, 100.0 / 3, 0.0), Sprzedaz("LPP", "2024-02-05", 1, 40, 0),
          Sprzedaz("LPP", "2024-03-05", 1, 40, 0), Sprzedaz("LPP", "2024-04-07", 1, 40, 0)},
         2024,
         12000,
         10000,
         2000,
         0,
         2000,
         400,
         3,
         0},
        // 100 x 50 = 5 000,00 sold for 4 000,00: a loss of 1 000,00, no base, no tax.
        {"a loss",
         {Zakup("OPL", "2024-02-01", 100, 50, 0), Sprzedaz("OPL", "2024-10-01", 100, 40, 0)},
         2024,
         400000,
         500000,
         0,
         100000,
         0,
         0,
         1,
         0},
        // Typed sale first, purchase second, both on one day: the day's purchase is the lot.
        {"a lot bought and sold on one day",
         {Sprzedaz("DNP", "2024-03-04", 10, 60, 1), Zakup("DNP", "2024-03-04", 10, 55, 1)},
         2024,
         60000,
         55200,
         4800,
         0,
         4800,
         900,
         1,
         0},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const TPit38 pit = ObliczPit38(Dane(p.operacje), p.rok);
        EXPECT_EQ(pit.Przychod, p.przychod);
        EXPECT_EQ(pit.Koszty, p.koszty);
        EXPECT_EQ(pit.Dochod, p.dochod);
        EXPECT_EQ(pit.Strata, p.strata);
        EXPECT_EQ(pit.Podstawa, p.podstawa);
        EXPECT_EQ(pit.Podatek, p.podatek);
        ASSERT_EQ(pit.Pozycje.size(), p.pozycje);
        qint64 bez = 0;
        TGrosze przychod = 0, koszty = 0;
        for (const TPozycjaPit& q : pit.Pozycje) {
            bez += q.BezPartii;
            przychod += q.Przychod;
            koszty += q.Koszt;
        }
        EXPECT_EQ(bez, p.bezPartii);
        // The entries add up to the figures, so each can be checked against the broker's form.
        EXPECT_EQ(przychod, pit.Przychod);
        EXPECT_EQ(koszty, pit.Koszty);
        EXPECT_EQ(pit.PozycjeZOstrzezeniem(), p.bezPartii > 0 ? 1 : 0);
    }
}

TEST(Pit38, EntriesNameTheLotsTheyConsumed) {
    const TPit38 pit = ObliczPit38(
        Dane({Wniesienie("PZU", "2023-12-01", 100, 9, 0), Zakup("PZU", "2024-02-12", 200, 12, 6),
              Zakup("PZU", "2024-03-11", 300, 15, 9), Sprzedaz("PZU", "2024-05-10", 350, 20, 14),
              Zakup("KGHM", "2024-01-15", 100, 200, 20), Sprzedaz("KGHM", "2024-06-10", 500, 25, 12.5)}),
        2024);
    ASSERT_EQ(pit.Pozycje.size(), 2u);
    const TPozycjaPit& pzu = pit.Pozycje[0];
    ASSERT_EQ(pzu.Partie.size(), 3u);
    // Oldest first: the initial state (900,00), the February lot (2 406,00), 50 of March.
    EXPECT_TRUE(pzu.Partie[0].Wniesienie);
    EXPECT_EQ(pzu.Partie[0].Data, Dzien("2023-12-01"));
    EXPECT_EQ(pzu.Partie[0].Ilosc, 100);
    EXPECT_EQ(pzu.Partie[0].Koszt, 90000);
    EXPECT_EQ(pzu.Partie[1].Data, Dzien("2024-02-12"));
    EXPECT_EQ(pzu.Partie[1].Koszt, 240600);
    EXPECT_EQ(pzu.Partie[2].Ilosc, 50);
    EXPECT_EQ(pzu.Partie[2].Koszt, 75150);
    EXPECT_EQ(pzu.Prowizja, 1400);
    const TPozycjaPit& kghm = pit.Pozycje[1];
    EXPECT_EQ(kghm.Ilosc, 500);
    ASSERT_EQ(kghm.Partie.size(), 1u);
    EXPECT_EQ(kghm.Partie[0].Ilosc, 500); // of the 1 000 the split made of 100
}

TEST(Pit38, FuturesClosingsAreMatchedOldestOpeningFirst) {
    // Openings of 2 at 2 400 (commission 6) and 2 at 2 500 (commission 8); closing 3 at 2 450
    // (commission 9) takes 2 of the first and 1 of the second: (50 x 2 - 50 x 1) x 10 = 500,00
    // revenue, costs 6 + 4 + 9 = 19,00. The later closing of 1 at 2 600 takes the second's last:
    // 1 000,00, costs 4 + 3 = 7,00.
    const TPit38 pit = ObliczPit38(
        Dane({Kontrakt("FW20M24", "2024-03-01", "Otwarcie długiej pozycji", 2, 2400, 6, 10, 10),
              Kontrakt("FW20M24", "2024-03-04", "Otwarcie długiej pozycji", 2, 2500, 8, 10, 10),
              Kontrakt("FW20M24", "2024-04-02", "Zamknięcie długiej pozycji", 3, 2450, 9, 10, 10),
              Kontrakt("FW20M24", "2024-05-06", "Zamknięcie długiej pozycji", 1, 2600, 3, 10, 10),
              // A short closing finds no short opening: a warning, only its commission as cost.
              Kontrakt("FW20M24", "2024-05-07", "Zamknięcie krótkiej pozycji", 1, 2600, 3, 10, 10)}),
        2024);
    ASSERT_EQ(pit.Pozycje.size(), 3u);
    const TPozycjaPit& a = pit.Pozycje[0];
    ASSERT_EQ(a.Partie.size(), 2u);
    EXPECT_EQ(a.Partie[0].Wynik, 100000);
    EXPECT_EQ(a.Partie[1].Wynik, -50000);
    EXPECT_EQ(a.Partie[1].Koszt, 400);
    EXPECT_EQ(a.WynikKontraktow, 50000);
    EXPECT_EQ(a.Przychod, 50000);
    EXPECT_EQ(a.Koszt, 1900);
    EXPECT_EQ(pit.Pozycje[1].Przychod, 100000);
    EXPECT_EQ(pit.Pozycje[1].Koszt, 700);
    EXPECT_EQ(pit.Pozycje[2].BezPartii, 1);
    EXPECT_EQ(pit.Pozycje[2].Przychod, 0);
    EXPECT_EQ(pit.Pozycje[2].Koszt, 300);
    EXPECT_EQ(pit.Przychod, 150000);
    EXPECT_EQ(pit.Koszty, 2900);
}

TEST(Pit38, IncomesTaxedAtSourceAreListedApart) {
    const TPit38 pit =
        ObliczPit38(Dane({Zakup("PKO", "2024-02-01", 10, 40, 0), Sprzedaz("PKO", "2024-06-03", 10, 45, 0)},
                         {OperacjaFin("2024-06-20", "Dywidenda", 0, 370, true, "PKO 10 szt."),
                          OperacjaFin("2024-03-29", "Księgowanie odsetek", 0, 12.34, true),
                          OperacjaFin("2024-04-02", "Wpłata własna", 0, 1000, false),
                          OperacjaFin("2023-12-29", "Księgowanie odsetek", 0, 5, true)}),
                    2024);
    ASSERT_EQ(pit.Informacje.size(), 2u);
    EXPECT_EQ(pit.Informacje[0].Nazwa, QStringLiteral("Księgowanie odsetek"));
    EXPECT_EQ(pit.Informacje[0].Kwota, 1234);
    EXPECT_EQ(pit.Informacje[1].Nazwa, QStringLiteral("Dywidenda"));
    EXPECT_EQ(pit.Informacje[1].Uwagi, QStringLiteral("PKO 10 szt."));
    // Not in the figures: only the sale's 450 - 400.
    EXPECT_EQ(pit.Przychod, 45000);
    EXPECT_EQ(pit.Dochod, 5000);
}

// A loss of 1 000,00 in an earlier year (100 bought at 50, sold at 40), then 100 bought at 20 and
// sold at 20 + dochod / 100 in the year reckoned.
std::vector<TOpPap> StrataPotemDochod(const char* rokStraty, const char* rok, double dochod) {
    const QByteArray s(rokStraty);
    const QByteArray r(rok);
    const QByteArray daty[] = {s + "-02-01", s + "-10-02", r + "-01-10", r + "-05-10"};
    return {Zakup("OPL", daty[0].constData(), 100, 50, 0), Sprzedaz("OPL", daty[1].constData(), 100, 40, 0),
            Zakup("OPL", daty[2].constData(), 100, 20, 0),
            Sprzedaz("OPL", daty[3].constData(), 100, 20 + dochod / 100, 0)};
}

TEST(Pit38, LossesOfEarlierYearsAndTheDeductionTheUserChooses) {
    const struct {
        const char* opis;
        const char* rokStraty;
        const char* rok;
        double dochod;
        TGrosze polowa, jednorazowa, najwyzej;
        TGrosze odliczenie;
        bool przyjete;
        TGrosze podstawa, podatek;
    } przypadki[] = {
        // A 2017 loss of 1 000,00: at most 50 % = 500,00 in 2018 (no one-off deduction before
        // 2019). Income 1 000 - 500 = 500, tax 95.
        {"50 % of a 2017 loss", "2017", "2018", 1000, 50000, 0, 50000, 50000, true, 50000, 9500},
        {"more than 50 % of a 2017 loss is refused", "2017", "2018", 1000, 50000, 0, 50000, 50001, false,
         100000, 19000},
        // A 2023 loss may once go up to 5 000 000 zł: all 1 000,00, but not more than the income 800.
        {"a 2023 loss at most up to the income", "2023", "2024", 800, 50000, 100000, 80000, 80000, true, 0,
         0},
        {"more than the income is refused", "2023", "2024", 800, 50000, 100000, 80000, 80001, false, 80000,
         15200},
        // 333,33 deducted: 1 666,67 -> base 1 667, tax 316,73 -> 317.
        {"part of a loss", "2023", "2024", 2000, 50000, 100000, 100000, 33333, true, 166700, 31700},
        // The loss of six years before is out of the window: nothing to deduct.
        {"a loss six years before", "2018", "2024", 1000, 0, 0, 0, 1, false, 100000, 19000},
        {"a negative deduction is refused", "2023", "2024", 1000, 50000, 100000, 100000, -1, false, 100000,
         19000},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        TPit38 pit = ObliczPit38(Dane(StrataPotemDochod(p.rokStraty, p.rok, p.dochod)), std::atoi(p.rok));
        EXPECT_EQ(pit.Dochod, NaGrosze(p.dochod));
        if (p.najwyzej > 0) {
            ASSERT_EQ(pit.StratyLatUbieglych.size(), 1u);
            EXPECT_EQ(pit.StratyLatUbieglych[0].Rok, std::atoi(p.rokStraty));
            EXPECT_EQ(pit.StratyLatUbieglych[0].Strata, 100000);
            EXPECT_EQ(pit.StratyLatUbieglych[0].Polowa, p.polowa);
            EXPECT_EQ(pit.StratyLatUbieglych[0].Jednorazowa, p.jednorazowa);
        } else {
            EXPECT_TRUE(pit.StratyLatUbieglych.empty());
        }
        EXPECT_EQ(pit.NajwyzejDoOdliczenia, p.najwyzej);
        // Nothing is deducted unless asked.
        EXPECT_EQ(pit.Odliczenie, 0);
        const QString odmowa = OdliczStraty(pit, p.odliczenie);
        EXPECT_EQ(odmowa.isEmpty(), p.przyjete) << odmowa.toStdString();
        EXPECT_EQ(pit.Odliczenie, p.przyjete ? p.odliczenie : 0);
        EXPECT_EQ(pit.Podstawa, p.podstawa);
        EXPECT_EQ(pit.Podatek, p.podatek);
    }
}

TEST(Pit38, HalfOfAnOddLossAndTheOneOffLimit) {
    // 1 000,01 of loss: half is 500,00 (the odd grosz is not deducted in one year).
    TPit38 pit =
        ObliczPit38(Dane({Zakup("OPL", "2017-02-01", 1, 1000.01, 0), Sprzedaz("OPL", "2017-10-02", 1, 0, 0),
                          Zakup("OPL", "2018-01-10", 1, 0, 0), Sprzedaz("OPL", "2018-05-10", 1, 5000, 0)}),
                    2018);
    ASSERT_EQ(pit.StratyLatUbieglych.size(), 1u);
    EXPECT_EQ(pit.StratyLatUbieglych[0].Polowa, 50000);
    // A loss of 12 000 000 zł from 2020: half (6 000 000) is more than the one-off 5 000 000.
    pit = ObliczPit38(
        Dane({Zakup("OPL", "2020-02-01", 1000, 12000, 0), Sprzedaz("OPL", "2020-10-02", 1000, 0, 0),
              Zakup("OPL", "2021-01-10", 1000, 0, 0), Sprzedaz("OPL", "2021-05-10", 1000, 20000, 0)}),
        2021);
    ASSERT_EQ(pit.StratyLatUbieglych.size(), 1u);
    EXPECT_EQ(pit.StratyLatUbieglych[0].Jednorazowa, LimitJednorazowegoOdliczenia);
    EXPECT_EQ(pit.StratyLatUbieglych[0].NajwyzejWRoku(), 600000000);
    EXPECT_EQ(pit.NajwyzejDoOdliczenia, 600000000);
}

} // namespace
} // namespace merkat::test
