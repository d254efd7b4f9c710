// Rates of return and closed positions: the lot walks on plain lots, and both reports on small
// portfolios (some through the rebuild, some from transaction rows and closed futures rows
// written out here).

#include "core/portfolio/Stopy.h"
#include "core/common/Liczby.h"
#include "core/portfolio/SrodowiskoPortfela.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace merkat::test {
namespace {

using namespace Qt::StringLiterals;

const QString Kreska186 = QString(186, u'-');
const QString Kreska241 = QString(241, u'-');

TOpPap Zakup(const char* nazwa, const char* data, int ilosc, double kurs, double prowizja = 0) {
    return Operacja(nazwa, data, TypAkcje, OpUznanie, "Zakup papierów", ilosc, kurs, prowizja);
}
TOpPap Sprzedaz(const char* nazwa, const char* data, int ilosc, double kurs, double prowizja = 0) {
    return Operacja(nazwa, data, TypAkcje, OpObciazenie, "Sprzedaż papierów", ilosc, kurs, prowizja);
}

class Stopy : public ::testing::Test {
protected:
    void SetUp() override {
        e.Kursy({Notowanie("PKO", "2000-01-03", 10), Notowanie("KGH", "2000-01-03", 10),
                 Notowanie("FW20", "2000-01-03", 1500, 'F')});
        e.portfel.DataZalozenia = Dzien("2000-01-03");
        e.portfel.StanPoczatkowy = 100000;
    }
    // Through the rebuild, as the portfolio window does it.
    TWynikStop Przelicz(bool fifo = true) {
        wynik = e.Przelicz();
        return PrzeliczStopy(
            {e.transakcje, wynik.ListaPapierow, wynik.ZamknieteKontrakty, fifo, e.kursy, e.dzis});
    }
    // From rows given here, in list order; the security list is sorted and without duplicates.
    TWynikStop Z(const std::vector<TOpPap>& ops,
                 const std::vector<TWierszZamknietegoKontraktu>& kontrakty = {}, bool fifo = true) {
        wiersze.clear();
        lista.clear();
        for (const TOpPap& r : ops) {
            wiersze.push_back(WierszTransakcjiZPliku(r));
            if (!lista.contains(r.Nazwa.Tekst())) {
                lista << r.Nazwa.Tekst();
            }
        }
        lista.sort();
        zamkniete = kontrakty;
        return PrzeliczStopy({wiersze, lista, zamkniete, fifo, e.kursy, e.dzis});
    }

    TSrodowiskoPortfela e;
    TWynikPrzeliczenia wynik;
    std::vector<TWierszTransakcji> wiersze;
    QStringList lista;
    std::vector<TWierszZamknietegoKontraktu> zamkniete;
};

TWierszZamknietegoKontraktu Zamkniety(const char* data, const char* nazwa, double incom, double zwrot) {
    TWierszZamknietegoKontraktu z;
    z.Data = Dzien(data);
    z.Nazwa = QString::fromUtf8(nazwa);
    z.Incom = incom;
    z.ZamkVcRp = zwrot;
    return z;
}

// The rates report's line of a security, without its line end.
QString Linia(const TDokument& d, const QString& poczatek) {
    for (const QString& l : d.TekstZwykly().split(u'\n')) {
        if (l.startsWith(poczatek)) {
            return l;
        }
    }
    return {};
}

TEST_F(Stopy, WorkedFifoExampleThroughTheRebuild) {
    // Lots 100 x 10 = 1 000 and 100 x 12 = 1 200; sale 150 x 12 = 1 800.
    // Cost 1 000 + 1 200 / 100 * 50 = 1 600; period (1 800 - 1 600) / 1 600 = 12,5 %.
    // Annual: (1 200 - 1 000) / 1 000 * 365 / 89 * 1 000 / 1 600 + (600 - 600) / 600 ... = 0,51264.
    e.Dodaj(Zakup("PKO", "2000-01-03", 100, 10)).Dodaj(Zakup("PKO", "2000-03-01", 100, 12));
    e.Dodaj(Sprzedaz("PKO", "2000-04-01", 150, 12));
    const TWynikStop w = Przelicz();
    ASSERT_EQ(w.Papiery.size(), 1u);
    EXPECT_DOUBLE_EQ(w.Papiery[0].Koszt, 1600);
    EXPECT_DOUBLE_EQ(w.Papiery[0].StopaOkresu, 12.5);
    EXPECT_NEAR(w.Papiery[0].StopaRoczna, 0.2 * 365 / 89 * 1000 / 1600 * 100, 1e-9);
    EXPECT_EQ(w.Papiery[0].Dni, 31);
    EXPECT_EQ(w.RaportStopy.TekstZwykly(), u"Papier\tStopa w okresie\tStopa w skali roku\n"
                                           u"PKO\t12,50 %\t51,26 %\t31 dni\n"_s +
                                               Kreska186 + u"\nRAZEM NA PORTFELU:\t12,50 %\t51,26 %\n"_s);
    EXPECT_EQ(w.RaportZamkniete.TekstZwykly(),
              u"Data zamknięcia\tNazwa\tKoszt inwestycji\tPrzychód\tWynik finansowy\tStopa procentowa\n\n"_s +
                  Kreska241 + u"\nAKCJE, OBLIGACJE, WARANTY:\n"_s + Kreska241 + u"\n2000-04-01\tPKO\t"_s +
                  FormatKwoty(1600) + u"\t"_s + FormatKwoty(1800) + u"\t200,00\t12,50%\n\n"_s + Kreska241 +
                  u"\nKONTRAKTY:\n"_s + Kreska241 + u"\n"_s + Kreska241 + u"\n"_s);
    EXPECT_EQ(FormatKwoty(1600), u"1 600,00"_s);
}

TEST_F(Stopy, ReportLooksAndTabStops) {
    e.Dodaj(Zakup("KGH", "2000-01-03", 10, 10)).Dodaj(Sprzedaz("KGH", "2000-01-13", 10, 9));
    const TWynikStop w = Przelicz();
    EXPECT_EQ(w.RaportStopy.Czcionka, u"MS Sans Serif"_s);
    EXPECT_EQ(w.RaportStopy.Tabulatory, (std::vector<int>{150, 250, 370}));
    EXPECT_EQ(w.RaportZamkniete.Tabulatory, (std::vector<int>{80, 140, 240, 340, 440, 520, 600}));
    const std::vector<TFragment>& f = w.RaportStopy.Fragmenty();
    ASSERT_FALSE(f.empty());
    EXPECT_TRUE(f[0].Tekst.startsWith(u"Papier\t"_s));
    EXPECT_EQ(f[0].Styl.Kolor, Kolory::Niebieski);
    EXPECT_TRUE(f[0].Styl.Pogrubiony && f[0].Styl.Podkreslony);
    // The run holding `tekst` in plain or in bold type.
    const auto fragment = [&f](const QString& tekst, bool gruby) {
        const auto it = std::find_if(f.begin(), f.end(), [&](const TFragment& x) {
            return x.Tekst.contains(tekst) && x.Styl.Pogrubiony == gruby;
        });
        return it == f.end() ? TFragment{} : *it;
    };
    // 90 - 100 = -10 % in 10 days, annual -365 %: both red, the mark black; the name plain black.
    EXPECT_EQ(fragment(u"-10,00 %\t-365,00 %"_s, false).Styl.Kolor, Kolory::Czerwony);
    EXPECT_EQ(fragment(u" (*"_s, false).Styl, TStylTekstu{});
    EXPECT_EQ(fragment(u"KGH\t"_s, false).Styl, TStylTekstu{});
    const TFragment razem = fragment(Kreska186 + u"\r\nRAZEM NA PORTFELU:\t"_s, true);
    EXPECT_EQ(razem.Styl.Kolor, Kolory::Czarny);
    EXPECT_EQ(fragment(u"-10,00 %\t-365,00 %\r\n"_s, true).Styl.Kolor, Kolory::Czerwony);
    // The footnote in plain type.
    EXPECT_EQ(fragment(u"*) wyliczona"_s, false).Styl, TStylTekstu{});
}

TEST_F(Stopy, ZeroRateIsBlack) {
    e.Dodaj(Zakup("KGH", "2000-01-03", 10, 10)).Dodaj(Sprzedaz("KGH", "2000-01-13", 10, 10));
    const TWynikStop w = Przelicz();
    for (const TFragment& f : w.RaportStopy.Fragmenty()) {
        if (f.Tekst.contains(u"0,00 %"_s)) {
            EXPECT_EQ(f.Styl.Kolor, Kolory::Czarny) << f.Tekst.toStdString();
        }
    }
}

struct TPrzypadekKosztu {
    const char* opis;
    bool fifo;
    std::vector<TPartia> partie;
    TSprzedaz sprzedaz;
    double koszt;
    std::vector<qint64> zostaje;
};

TEST(KosztPap, TakesLotsInOrder) {
    const double d1 = Dzien("2000-01-03"), d2 = Dzien("2000-02-01"), d3 = Dzien("2000-03-01");
    const TPrzypadekKosztu przypadki[] = {
        {"no lots", true, {}, {d2, 5, 50}, 0, {}},
        // FIFO takes the oldest first, a later lot too: 10 of 100 + 5 of 60 / 10.
        {"fifo across lots", true, {{d1, 10, 100}, {d3, 10, 60}}, {d2, 15, 0}, 130, {0, 5}},
        // LIFO begins at the newest lot not after the sale: 5 of 100 / 10 = 50.
        {"lifo skips later lot", false, {{d1, 10, 100}, {d3, 10, 60}}, {d2, 5, 0}, 50, {5, 10}},
        {"lifo newest first", false, {{d1, 10, 100}, {d2, 10, 60}}, {d3, 12, 0}, 60 + 20, {8, 0}},
        // An initial-state lot of the record view (net 0) is skipped.
        {"zero net skipped", true, {{d1, 10, 0}, {d2, 10, 60}}, {d3, 4, 0}, 24, {10, 6}},
        {"exact lot", true, {{d1, 10, 100}, {d2, 10, 60}}, {d3, 10, 0}, 100, {0, 10}},
        // More than there is: what there is.
        {"runs out", true, {{d1, 10, 100}}, {d3, 30, 0}, 100, {0}},
        {"lifo all lots later", false, {{d3, 10, 100}}, {d1, 5, 0}, 0, {10}},
    };
    for (const TPrzypadekKosztu& p : przypadki) {
        std::vector<TPartia> partie = p.partie;
        EXPECT_DOUBLE_EQ(KosztPap(p.sprzedaz, p.fifo, partie), p.koszt) << p.opis;
        std::vector<qint64> zostaje;
        for (const TPartia& x : partie) {
            zostaje.push_back(x.Ilosc);
        }
        EXPECT_EQ(zostaje, p.zostaje) << p.opis;
    }
}

TEST(StopaRoczna, SameDayCountsOneDayAndWeightsByCost) {
    const double d = Dzien("2000-01-03");
    std::vector<TPartia> partie{{d, 10, 100}};
    int dni = -1;
    // 10 % on one day: 0,1 * 365 / 1 * 100 / 200.
    EXPECT_DOUBLE_EQ(StopaRoczna({d, 10, 110}, true, 200, partie, dni), 0.1 * 365 / 1 * 100 / 200);
    EXPECT_EQ(dni, 1);
    std::vector<TPartia> bezKosztu{{d, 10, 100}};
    EXPECT_EQ(StopaRoczna({d + 5, 10, 110}, true, 0, bezKosztu, dni), 0);
    EXPECT_EQ(dni, 5);
    EXPECT_EQ(bezKosztu[0].Ilosc, 0);
}

TEST_F(Stopy, EdgeCasesOfSecurities) {
    TOpPap wniesienie = Operacja("KGH", "2000-01-03", TypAkcje, OpWniesienie, "Wniesienie papieru", 10, 20);
    const TWynikStop w = Z({
        Zakup("BRE", "2000-01-03", 10, 10),    // never sold
        wniesienie,                            // initial state only, then sold
        Sprzedaz("KGH", "2000-02-01", 10, 25), // 250 proceeds
        Zakup("PKO", "2000-01-03", 10, 10),    // 100 % in one day: annual 36 500 %
        Sprzedaz("PKO", "2000-01-03", 10, 20),
        Zakup("NIEZNANY", "2000-01-03", 1, 10), // not in the quote database: a security like any
    });
    const TDokument& r = w.RaportStopy;
    EXPECT_EQ(Linia(r, u"BRE\t"_s), u"BRE\t0,00 %\t0,00 %\t0 dni"_s);
    EXPECT_EQ(Linia(r, u"KGH\t"_s), u"KGH\t0,00 %\t0,00 %\t0 dni"_s);
    EXPECT_EQ(Linia(r, u"PKO\t"_s), u"PKO\t100,00 %\t"_s + FormatKwoty(36500) + u" % (*\t1 dni"_s);
    EXPECT_EQ(Linia(r, u"NIEZNANY\t"_s), u"NIEZNANY\t0,00 %\t0,00 %\t0 dni"_s);
    // Proceeds 250 + 200 over cost 100 (the initial-state lot costs nothing here).
    EXPECT_EQ(Linia(r, u"RAZEM"_s), u"RAZEM NA PORTFELU:\t350,00 %\t"_s + FormatKwoty(36500) + u" %"_s);
    EXPECT_TRUE(w.Reinwestycja);
    EXPECT_TRUE(r.TekstZwykly().endsWith(u"\n\n\n*) wyliczona wartość zakłada reinwestycje!"_s));
    // The closed positions show the initial-state lot at its recorded value; BRE has no line.
    const TDokument& z = w.RaportZamkniete;
    EXPECT_EQ(Linia(z, u"2000-02-01"_s), u"2000-02-01\tKGH\t200,00\t250,00\t50,00\t25,00%"_s);
    EXPECT_EQ(Linia(z, u"2000-01-03"_s), u"2000-01-03\tPKO\t100,00\t200,00\t100,00\t100,00%"_s);
    EXPECT_FALSE(z.TekstZwykly().contains(u"BRE"_s));
}

TEST_F(Stopy, ClosedPositionWithoutCostShowsZeroRate) {
    TOpPap darmowe = Operacja("KGH", "2000-01-03", TypAkcje, OpWniesienie, "Wniesienie papieru", 10, 0);
    darmowe.WartoscNetto = 0;
    const TWynikStop w = Z({darmowe, Sprzedaz("KGH", "2000-02-01", 10, 25)});
    EXPECT_EQ(Linia(w.RaportZamkniete, u"2000-02-01"_s), u"2000-02-01\tKGH\t0,00\t250,00\t250,00\t0,00%"_s);
}

TEST_F(Stopy, ExactlyHundredPercentAnnualBringsTheMark) {
    // 100 % over 365 days: 1 * 365 / 365 = 100 %; -100 % likewise.
    for (const double kurs : {20.0, 0.0}) {
        const TWynikStop w = Z({Zakup("PKO", "2000-01-03", 10, 10), Sprzedaz("PKO", "2001-01-02", 10, kurs)});
        EXPECT_TRUE(w.Reinwestycja) << kurs;
        EXPECT_TRUE(Linia(w.RaportStopy, u"PKO\t"_s).endsWith(u" % (*\t365 dni"_s)) << kurs;
    }
    const TWynikStop w = Z({Zakup("PKO", "2000-01-03", 10, 10), Sprzedaz("PKO", "2001-01-03", 10, 20)});
    EXPECT_FALSE(w.Reinwestycja);
    EXPECT_FALSE(w.RaportStopy.TekstZwykly().contains(u"reinwestycje"_s));
}

TEST_F(Stopy, LifoLeavesLaterPurchaseAlone) {
    // LIFO: the sale of 2000-02-01 takes 5 of the 10 at 10, not the later purchase at 30.
    const TWynikStop w = Z({Zakup("PKO", "2000-01-03", 10, 10), Sprzedaz("PKO", "2000-02-01", 5, 20),
                            Zakup("PKO", "2000-03-01", 10, 30)},
                           {}, false);
    EXPECT_DOUBLE_EQ(w.Papiery[0].Koszt, 50);
    EXPECT_DOUBLE_EQ(w.Papiery[0].StopaOkresu, 100);
}

TEST_F(Stopy, SameDayLotsKeepListOrder) {
    // Two lots of one day: FIFO takes the one listed first, LIFO the one listed last.
    const std::vector<TOpPap> ops{Zakup("PKO", "2000-01-03", 10, 10), Zakup("PKO", "2000-01-03", 10, 30),
                                  Sprzedaz("PKO", "2000-02-01", 10, 20)};
    EXPECT_DOUBLE_EQ(Z(ops, {}, true).Papiery[0].Koszt, 100);
    EXPECT_DOUBLE_EQ(Z(ops, {}, false).Papiery[0].Koszt, 300);
}

TEST_F(Stopy, FuturesGroups) {
    const TOpPap otwarcie =
        Operacja("FW20", "2000-01-03", TypKontrakty, OpUznanie, "Otwarcie długiej pozycji", 1, 1500);
    const TOpPap zamkniecie =
        Operacja("FW20", "2000-01-13", TypKontrakty, OpObciazenie, "Zamknięcie długiej pozycji", 1, 1600);
    const TOpPap tenSamDzien =
        Operacja("FW30", "2000-01-13", TypKontrakty, OpObciazenie, "Zamknięcie krótkiej pozycji", 1, 1600);
    // FW20: invested 100 + 100, returned 150 + 300: (450 / 200 - 1) * 100 = 125 %; 10 days:
    // 365 / 10 * 125 = 4 562,5 %. FW30 closes on its only day (annual 0) and invests nothing (0).
    const TWynikStop w = Z({otwarcie, zamkniecie, tenSamDzien},
                           {Zamkniety("2000-01-13", "FW20", 100, 150), Zamkniety("2000-01-13", "FW30", 0, 40),
                            Zamkniety("2000-01-13", "FW20", 100, 300)});
    const TDokument& r = w.RaportStopy;
    EXPECT_EQ(Linia(r, u"FW20\t"_s), u"FW20\t125,00 %\t"_s + FormatKwoty(4562.5) + u" % (*"_s);
    EXPECT_EQ(Linia(r, u"FW30\t"_s), u"FW30\t0,00 %\t0,00 %"_s);
    // FW20 is futures in the database: no securities line. FW30 is not listed, so it also has
    // an ordinary line (its sale without lots gives cost 0).
    EXPECT_EQ(r.TekstZwykly().count(u"FW20\t"_s), 1);
    EXPECT_EQ(r.TekstZwykly().count(u"FW30\t"_s), 2);
    // Total: returned 490 over invested 200 = 145 %; weighted annual 4 562,5 * 200 / 200.
    EXPECT_EQ(Linia(r, u"RAZEM"_s), u"RAZEM NA PORTFELU:\t145,00 %\t"_s + FormatKwoty(4562.5) + u" %"_s);
    const QString kontrakty = w.RaportZamkniete.TekstZwykly().section(u"KONTRAKTY:\n"_s, 1);
    EXPECT_EQ(kontrakty, Kreska241 +
                             u"\n2000-01-13\tFW20\t100,00\t150,00\t50,00\t50,00%\n"
                             u"2000-01-13\tFW30\t0,00\t40,00\t40,00\t0,00%\n"
                             u"2000-01-13\tFW20\t100,00\t300,00\t200,00\t200,00%\n"_s +
                             Kreska241 + u"\n"_s);
}

TEST_F(Stopy, FuturesThroughTheRebuild) {
    e.Depozyty({WpisDepozytu("FW20", "2000-06-16", 10, 10)});
    e.Dodaj(Kontrakt("FW20", "2000-01-03", "Otwarcie długiej pozycji", 1, 1500, 10, 10, 10));
    e.Dodaj(Kontrakt("FW20", "2000-01-13", "Zamknięcie długiej pozycji", 1, 1600, 10, 10, 10));
    const TWynikStop w = Przelicz();
    ASSERT_EQ(wynik.ZamknieteKontrakty.size(), 1u);
    ASSERT_EQ(w.Kontrakty.size(), 1u);
    const TWierszZamknietegoKontraktu& z = wynik.ZamknieteKontrakty[0];
    EXPECT_DOUBLE_EQ(w.Kontrakty[0].StopaOkresu, (z.ZamkVcRp / z.Incom - 1) * 100);
    EXPECT_DOUBLE_EQ(w.Kontrakty[0].StopaRoczna, 365.0 / 10 * w.Kontrakty[0].StopaOkresu);
    EXPECT_TRUE(w.RaportZamkniete.TekstZwykly().contains(u"2000-01-13\tFW20\t"_s + FormatKwoty(z.Incom)));
    EXPECT_FALSE(w.RaportZamkniete.TekstZwykly().section(u"KONTRAKTY:"_s, 0, 0).contains(u"FW20"_s));
}

TEST_F(Stopy, EmptyPortfolio) {
    const TWynikStop w = Z({});
    EXPECT_EQ(w.RaportStopy.TekstZwykly(), u"Papier\tStopa w okresie\tStopa w skali roku\n"_s + Kreska186 +
                                               u"\nRAZEM NA PORTFELU:\t0,00 %\t0,00 %\n"_s);
    EXPECT_FALSE(w.Reinwestycja);
    EXPECT_TRUE(w.RaportZamkniete.TekstZwykly().endsWith(u"KONTRAKTY:\n"_s + Kreska241 + u"\n"_s + Kreska241 +
                                                         u"\n"_s));
}

} // namespace
} // namespace merkat::test
