// The portfolio index: the worked example and the edge cases on small portfolios through the
// rebuild, the export lines, the market series, and the day-by-day walk checked against a
// literal computation (every day valued afresh from the top of both lists) on generated
// portfolios.

#include "core/portfolio/Indeks.h"
#include "core/portfolio/SrodowiskoPortfela.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace merkat::test {
namespace {

using namespace Qt::StringLiterals;

// The value, flows and return of each day exactly as the window's loop computes them.
std::vector<TDzienIndeksu> IndeksWprost(const TDaneIndeksu& d) {
    const auto dzien = [](double x) {
        return std::floor(x);
    };
    const auto wartosc = [&](double dd) {
        double gotowka = d.StanPoczatkowy;
        for (const TWierszKasy& w : d.Kasa) {
            if (dzien(w.Data) > dd) {
                break;
            }
            gotowka += w.Kwoty.Przeplyw;
        }
        double papiery = 0;
        for (const TWierszTransakcji& t : d.Transakcje) {
            const TOpPap& r = t.Rekord;
            if (dzien(r.Data) > dd) {
                break;
            }
            int typ = -1;
            bool zn = false;
            double kwota = r.Ilosc * d.Kursy.KursNaDzien(r.Nazwa.Tekst(), typ, zn, dd);
            if (dzien(r.Data) == dd) {
                kwota = r.Ilosc * r.Kurs;
            }
            const double m = typ == 2 ? d.Mnoznik(r.Nazwa.Tekst()) : 1;
            if (typ == 2) {
                kwota = std::fabs(kwota * m);
            }
            if (kwota == 0) {
                kwota = r.Ilosc * r.Kurs;
                if (typ == 2) {
                    kwota = std::fabs(kwota * m);
                }
            }
            if (r.RodzajOp == 0 || r.RodzajOp == 2) {
                papiery += kwota;
            } else if (r.RodzajOp == 1) {
                papiery -= kwota;
            }
        }
        return gotowka + papiery;
    };
    std::vector<TDzienIndeksu> dni;
    double prev = 0, poziom = 100;
    for (double dd = dzien(d.Od); dd <= dzien(d.Do); ++dd) {
        const double v = wartosc(dd);
        double f = 0, wn = 0;
        for (const TWierszKasy& w : d.Kasa) {
            if (dzien(w.Data) == dd && w.Kod == 3 && !w.WplywNaIndeks) {
                f += w.Kwoty.Przeplyw;
            }
        }
        for (const TWierszTransakcji& t : d.Transakcje) {
            if (t.Rekord.RodzajOp == 2 && dzien(t.Rekord.Data) == dd) {
                wn += t.Rekord.Ilosc * t.Rekord.Kurs;
            }
        }
        double r = 0;
        bool dalej = true;
        if (dd == dzien(d.DataZalozenia)) {
            r = d.StanPoczatkowy != 0 ? v / d.StanPoczatkowy - 1 : 0;
            dalej = false;
        } else if (v != 0 && wartosc(dd - 1) == 0) {
            const double baza = f + wn + d.StanPoczatkowy;
            if (baza != 0) {
                r = v / baza - 1;
                dalej = false;
            }
        }
        if (dalej) {
            r = prev != 0 ? (v - f - wn) / prev - 1 : 0;
        }
        poziom *= 1 + r;
        dni.push_back({dd, v, r, poziom - 100});
        prev = v;
    }
    return dni;
}

class Indeks : public ::testing::Test {
protected:
    void SetUp() override {
        e.portfel.DataZalozenia = Dzien("2000-01-03");
        e.portfel.StanPoczatkowy = 10000;
        e.dzis = Dzien("2000-12-29");
    }
    TDaneIndeksu Dane(const char* od, const char* doDnia) {
        wynik = e.Przelicz();
        return {wynik.Kasa,
                e.transakcje,
                e.portfel.DataZalozenia,
                e.portfel.StanPoczatkowy,
                e.kursy,
                [this](const QString& n) { return DaneDepozytu(e.Zrodla(), n).Mnoznik; },
                Dzien(od),
                Dzien(doDnia)};
    }
    TSrodowiskoPortfela e;
    TWynikPrzeliczenia wynik;
};

TEST_F(Indeks, WorkedExample) {
    e.Kursy({Notowanie("WIG", "2000-01-03", 15000)});
    // Day three (2000-01-05): a deposit of 1 000 (a flow) and interest of 100 (income).
    e.Dodaj(OperacjaFin("2000-01-05", "Wpłata własna", 0, 1000, false));
    e.Dodaj(OperacjaFin("2000-01-05", "Księgowanie odsetek", 0, 100, true));
    const TWynikIndeksu w = WyznaczIndeks(Dane("2000-01-03", "2000-01-06"));
    ASSERT_EQ(w.Dni.size(), 4u);
    // V 10 000, 10 000, 11 100: r = 0, 0, (11 100 - 1 000) / 10 000 - 1 = 0,01; level 101.
    EXPECT_DOUBLE_EQ(w.Dni[0].Wartosc, 10000);
    EXPECT_EQ(w.Dni[0].Stopa, 0);
    EXPECT_EQ(w.Dni[1].Indeks, 0);
    EXPECT_DOUBLE_EQ(w.Dni[2].Wartosc, 11100);
    EXPECT_NEAR(w.Dni[2].Stopa, 0.01, 1e-12);
    EXPECT_NEAR(w.Dni[2].Indeks, 1.0, 1e-9);
    EXPECT_NEAR(w.Dni[3].Indeks, 1.0, 1e-9);
    // The first drawn day is the day before the index moved.
    EXPECT_EQ(w.PierwszyRysowany, 1u);
    EXPECT_EQ(w.SeriaIndeksu.Punkty.size(), 3u);
    EXPECT_EQ(w.SeriaIndeksu.Punkty[0].Etykieta, u"2000-01-04"_s);
    EXPECT_EQ(w.SeriaWartosci.Nazwa, u"Wartość portfela"_s);
    EXPECT_EQ(EksportIndeksu(w), QByteArray("2000-01-04;10000,00;0,000;0,000;\r\n"
                                            "2000-01-05;11100,00;1,000;1,000;\r\n"
                                            "2000-01-06;11100,00;0,000;1,000;\r\n"));
}

TEST_F(Indeks, SecuritiesAndFutures) {
    e.Kursy({Notowanie("PKO", "2000-01-03", 10), Notowanie("PKO", "2000-01-05", 11),
             Notowanie("PKO", "2000-01-10", 12), Notowanie("FW20", "2000-01-03", 1000, 'F'),
             Notowanie("FW20", "2000-01-06", 1010, 'F')});
    e.Depozyty({WpisDepozytu("FW20", "2000-06-16", 10, 10)});
    // 2000-01-04: 100 PKO brought in at 10 (removed from the day's return).
    e.Dodaj(Operacja("PKO", "2000-01-04", TypAkcje, OpWniesienie, "Wniesienie papieru", 100, 10));
    // 2000-01-05: a short futures opening counts at |1 x 1 000 x 10| subtracted (a sale).
    e.Dodaj(Kontrakt("FW20", "2000-01-05", "Otwarcie krótkiej pozycji", 1, 1000, 0, 10, 10));
    const TWynikIndeksu w = WyznaczIndeks(Dane("2000-01-03", "2000-01-10"));
    ASSERT_EQ(w.Dni.size(), 8u);
    EXPECT_NEAR(w.Dni[1].Stopa, 0, 1e-15); // V 10 000 + 1 000, I = 1 000
    // 01-05: PKO at 11 = 1 100; futures at own price: -10 000; cash unchanged by a futures opening
    // apart from its deposit flows. The return: the security moved 10 %: 100 / 11 000.
    const std::vector<TDzienIndeksu> wprost = IndeksWprost(Dane("2000-01-03", "2000-01-10"));
    ASSERT_EQ(wprost.size(), w.Dni.size());
    for (std::size_t i = 0; i < w.Dni.size(); ++i) {
        EXPECT_NEAR(w.Dni[i].Wartosc, wprost[i].Wartosc, 1e-6) << i;
        EXPECT_NEAR(w.Dni[i].Indeks, wprost[i].Indeks, 1e-9) << i;
    }
    // 01-06 (Thursday): the futures quote 1 010 takes 10 100 off; 01-08 and 01-09 (the weekend)
    // repeat Friday's value.
    EXPECT_NEAR(w.Dni[3].Wartosc - w.Dni[2].Wartosc, -100, 1e-6);
    EXPECT_EQ(w.Dni[5].Wartosc, w.Dni[4].Wartosc);
    EXPECT_EQ(w.Dni[5].Stopa, 0);
}

TEST_F(Indeks, RangesAndFirstDrawnDay) {
    e.Kursy({Notowanie("WIG", "2000-01-03", 15000), Notowanie("WIG", "2000-01-04", 15300)});
    // Nothing moves: the table starts at the range start, the export too.
    const TWynikIndeksu stale = LoadInd(Dane("2000-01-10", "2000-01-12"));
    EXPECT_EQ(stale.PierwszyRysowany, 0u);
    EXPECT_TRUE(EksportIndeksu(stale).startsWith("2000-01-10;10000,00;0,000;0,000;\r\n"));
    ASSERT_EQ(stale.Rynek.size(), 5u);
    EXPECT_EQ(stale.Rynek[0].Nazwa, u"WIG"_s);
    EXPECT_NEAR(stale.Rynek[0].Punkty[0].Wartosc, 0, 1e-12);
    // WIG20 has no quotes: base 1, raw quotes * 100 - 100.
    EXPECT_EQ(stale.Rynek[1].Punkty[0].Wartosc, -100);
    // A range starting after the foundation day: the first day's return is 0 (prev is 0).
    EXPECT_EQ(stale.Dni[0].Stopa, 0);
    // The end before the start: nothing.
    const TWynikIndeksu pusty = LoadInd(Dane("2000-01-12", "2000-01-10"));
    EXPECT_TRUE(pusty.Dni.empty());
    EXPECT_TRUE(pusty.SeriaIndeksu.Punkty.empty());
    EXPECT_TRUE(EksportIndeksu(pusty).isEmpty());
    // The market series from the first drawn day: WIG 15 300 * 100 / 15 000 - 100 = 2 %.
    e.Dodaj(OperacjaFin("2000-01-04", "Księgowanie odsetek", 0, 100, true));
    const TWynikIndeksu ruch = LoadInd(Dane("2000-01-03", "2000-01-05"));
    EXPECT_EQ(ruch.PierwszyRysowany, 0u);
    EXPECT_NEAR(ruch.Rynek[0].Punkty[1].Wartosc, 2, 1e-9);
    EXPECT_EQ(ruch.Rynek[0].Punkty[1].Etykieta, u"2000-01-04"_s);
}

TEST_F(Indeks, FirstValueAfterEmptyPortfolio) {
    // No initial cash: V is 0 until the deposit; on that day r = V / (F + I + 0) - 1 = 0.
    e.portfel.StanPoczatkowy = 0;
    e.Kursy({Notowanie("PKO", "2000-01-03", 10), Notowanie("PKO", "2000-01-07", 11)});
    e.Dodaj(OperacjaFin("2000-01-05", "Wpłata własna", 0, 1000, false));
    e.Dodaj(Operacja("PKO", "2000-01-05", TypAkcje, OpUznanie, "Zakup papierów", 10, 10));
    const TWynikIndeksu w = WyznaczIndeks(Dane("2000-01-03", "2000-01-07"));
    EXPECT_EQ(w.Dni[0].Stopa, 0); // the foundation day with no initial cash
    EXPECT_DOUBLE_EQ(w.Dni[2].Wartosc, 1000);
    EXPECT_NEAR(w.Dni[2].Stopa, 0, 1e-15);
    // 01-07: PKO 10 -> 11: 1 000 -> 1 010.
    EXPECT_NEAR(w.Dni[4].Indeks, 1, 1e-9);
    EXPECT_EQ(EksportIndeksu(w).split('\n').first(), QByteArray("2000-01-06;1000,00;0,000;0,000;\r"));
}

// Generated portfolios: shares, warrants and futures with gaps in their quotes, cash operations
// of both kinds, initial-state entries; the walk agrees with the literal computation every day.
TEST_F(Indeks, AgreesWithLiteralOnGeneratedPortfolios) {
    for (unsigned ziarno : {1u, 2u, 3u}) {
        SCOPED_TRACE(ziarno);
        TSrodowiskoPortfela g;
        g.portfel.DataZalozenia = Dzien("2000-01-03");
        g.portfel.StanPoczatkowy = ziarno == 3 ? 0 : 50000;
        g.dzis = Dzien("2000-12-29");
        std::mt19937 los(ziarno);
        const char* nazwy[] = {"AAA", "BBB", "CCC", "WAR", "FW20", "FW40"};
        std::vector<TKursBazy> notowania;
        const double poczatek = Dzien("2000-01-03");
        for (int dd = 0; dd < 120; ++dd) {
            for (int i = 0; i < 6; ++i) {
                if (los() % 3 == 0) {
                    continue; // a day without a quote
                }
                const QDate data = DataZDni(poczatek + dd);
                if (data.dayOfWeek() > 5) {
                    continue;
                }
                notowania.push_back(Notowanie(
                    QString::fromLatin1(nazwy[i]), data.toString(u"yyyy-MM-dd"_s).toLatin1(),
                    (i >= 4 ? 1000 : 10) * (1 + (los() % 100) / 500.0), i >= 4 ? 'F' : (i == 3 ? 'W' : 'A')));
            }
        }
        g.Kursy(notowania);
        g.Depozyty({WpisDepozytu("FW20", "2000-12-15", 10, 10), WpisDepozytu("FW40", "2000-12-15", 10, 5)});
        std::vector<QByteArray> dni;
        for (int n = 0; n < 150; ++n) {
            const QByteArray data = DataZDni(poczatek + 2 + los() % 100).toString(u"yyyy-MM-dd"_s).toLatin1();
            const int i = static_cast<int>(los() % 7);
            if (i == 6) {
                g.Dodaj(OperacjaFin(data.constData(), los() % 2 ? "Wpłata własna" : "Księgowanie odsetek", 0,
                                    100 + los() % 900, los() % 2 == 0));
                continue;
            }
            const int ilosc = 1 + static_cast<int>(los() % 5);
            const double kurs = (i >= 4 ? 1000 : 10) + los() % 7;
            if (i >= 4) {
                g.Dodaj(Kontrakt(nazwy[i], data.constData(),
                                 los() % 2 ? "Otwarcie długiej pozycji" : "Otwarcie krótkiej pozycji", ilosc,
                                 kurs, 0, 10, 10));
            } else {
                const std::uint8_t rodzaj = static_cast<std::uint8_t>(los() % 3);
                g.Dodaj(Operacja(nazwy[i], data.constData(), i == 3 ? TypWarranty : TypAkcje, rodzaj,
                                 rodzaj == 1 ? "Sprzedaż papierów" : "Zakup papierów", ilosc, kurs));
            }
        }
        const TWynikPrzeliczenia w = g.Przelicz();
        const TDaneIndeksu dane{w.Kasa,
                                g.transakcje,
                                g.portfel.DataZalozenia,
                                g.portfel.StanPoczatkowy,
                                g.kursy,
                                [&g](const QString& n) { return DaneDepozytu(g.Zrodla(), n).Mnoznik; },
                                Dzien(ziarno == 2 ? "2000-02-01" : "2000-01-01"),
                                Dzien("2000-05-31")};
        const TWynikIndeksu szybki = WyznaczIndeks(dane);
        const std::vector<TDzienIndeksu> wprost = IndeksWprost(dane);
        ASSERT_EQ(szybki.Dni.size(), wprost.size());
        // The generated days really move: many returns differ from 0.
        EXPECT_GT(
            std::count_if(wprost.begin(), wprost.end(), [](const TDzienIndeksu& x) { return x.Stopa != 0; }),
            30);
        for (std::size_t i = 0; i < wprost.size(); ++i) {
            ASSERT_EQ(szybki.Dni[i].Data, wprost[i].Data);
            ASSERT_NEAR(szybki.Dni[i].Wartosc, wprost[i].Wartosc, 1e-7 * (1 + std::fabs(wprost[i].Wartosc)))
                << i;
            ASSERT_NEAR(szybki.Dni[i].Stopa, wprost[i].Stopa, 1e-9) << i;
            ASSERT_NEAR(szybki.Dni[i].Indeks, wprost[i].Indeks, 1e-7) << i;
        }
    }
}

} // namespace
} // namespace merkat::test
