// The cash-operations report and the report settings' choice of rows.

#include "core/portfolio/RaportKasowy.h"

#include "core/portfolio/SrodowiskoPortfela.h"

#include <gtest/gtest.h>

namespace merkat::test {
namespace {

using namespace Qt::StringLiterals;

const QString Kreski = QString(186, u'-');
const QString Naglowek = u"Data\tKasa winien\tKasa ma\tSaldo\tOpis\n"_s;

QString Stopka(const char* od, const char* do_) {
    return u"Operacje finansowe przeprowadzane w dniach od: "_s + QString::fromLatin1(od) + u" do "_s +
           QString::fromLatin1(do_) + u"\n\n"_s;
}

class RaportKasowyTest : public ::testing::Test {
protected:
    void SetUp() override {
        e.portfel.StanPoczatkowy = 1000;
        e.portfel.DataZalozenia = Dzien("2005-01-01");
    }
    std::vector<TWierszKasy> Kasa() { return e.Przelicz().Kasa; }

    TSrodowiskoPortfela e;
    TDokument d;
};

TEST_F(RaportKasowyTest, OnlyTheInitialBalance) {
    RaportKasowy(d, Kasa(), u"Operacje finansowe z portfela: Test"_s, Dzien("2005-01-01"),
                 Dzien("2005-06-15"));
    EXPECT_EQ(d.TekstZwykly(), u"Operacje finansowe z portfela: Test\n\nSaldo początkowe: 1 000,00 zł\n\n"_s +
                                   Naglowek + Kreski + u"\nRAZEM:\t0,00\t0,00\n\n\n"_s +
                                   Stopka("2005-01-01", "2005-06-15"));
    EXPECT_EQ(d.Tabulatory, (std::vector<int>{80, 160, 240, 340}));
    // Title, header, rows and dashes, totals, period: each in its own look.
    const std::vector<TFragment>& f = d.Fragmenty();
    ASSERT_EQ(f.size(), 5u);
    EXPECT_EQ(f[1].Styl.Kolor, Kolory::Niebieski);
    EXPECT_TRUE(f[1].Styl.Pogrubiony && f[1].Styl.Podkreslony);
    EXPECT_EQ(f[2].Styl, TStylTekstu{});
    EXPECT_EQ(f[3].Styl.Kolor, (TKolor{128, 0, 0}));
    EXPECT_EQ(f[4].Styl.Kolor, Kolory::Zielony);
}

class RaportKasowyUstawienia : public RaportKasowyTest {
protected:
    void SetUp() override {
        RaportKasowyTest::SetUp();
        e.Dodaj(OperacjaFin("2005-01-04", "Wpłata własna", 0, 500, false, "premia"));
        e.Dodaj(OperacjaFin("2005-02-10", "Opłata", 20.5, 0));
        e.Dodaj(OperacjaFin("2005-03-01", "WPŁATA WŁASNA", 0, 1234.5));
        e.Dodaj(OperacjaFin("2005-03-01", "Dywidenda", 0, 10, true));
        kasa = Kasa();
    }
    std::vector<TWierszKasy> kasa;
};

TEST_F(RaportKasowyUstawienia, WholeLedgerRowsAndTotals) {
    RaportKasowy(d, kasa, u"T"_s, Dzien("2005-01-01"), Dzien("2005-06-15"));
    // Debit 20,50; credit 500 + 1 234,50 + 10.
    EXPECT_EQ(d.TekstZwykly(), u"T\n\nSaldo początkowe: 1 000,00 zł\n\n"_s + Naglowek +
                                   u"2005-01-04\t\t500,00\t1 500,00 zł\tWpłata własna (premia)\n"
                                   u"2005-02-10\t20,50\t\t1 479,50 zł\tOpłata ()\n"
                                   u"2005-03-01\t\t1 234,50\t2 714,00 zł\tWPŁATA WŁASNA ()\n"
                                   u"2005-03-01\t\t10,00\t2 724,00 zł\tDywidenda ()\n"_s +
                                   Kreski + u"\nRAZEM:\t20,50\t1 744,50\n\n\n"_s +
                                   Stopka("2005-01-01", "2005-06-15"));
}

TEST_F(RaportKasowyUstawienia, DistinctTitlesIgnoreCaseAndLeaveOutTheInitialBalance) {
    EXPECT_EQ(TytulyOperacji(kasa), QStringList({u"Wpłata własna"_s, u"Opłata"_s, u"Dywidenda"_s}));
}

TEST_F(RaportKasowyUstawienia, PeriodTitlesAndOrderChooseTheRows) {
    const QStringList tytuly = TytulyOperacji(kasa);
    const struct {
        const char* opis;
        TUstawieniaRaportu u;
        std::vector<const char*> daty; // the rows' dates, the initial balance as "STP"
    } przypadki[] = {
        {"all", {}, {"STP", "2005-01-04", "2005-02-10", "2005-03-01", "2005-03-01"}},
        {"period",
         {false, true, Dzien("2005-01-05"), Dzien("2005-03-01"), false, {}},
         {"2005-02-10", "2005-03-01", "2005-03-01"}},
        {"no operations in the period",
         {false, true, Dzien("2005-02-11"), Dzien("2005-02-28"), false, {}},
         {}},
        // No row on or before "do:": the first ledger row counts as the last, so the range is
        // the initial balance alone.
        {"before everything", {false, true, Dzien("2004-01-01"), Dzien("2004-02-01"), false, {}}, {"STP"}},
        {"after everything", {false, true, Dzien("2006-01-01"), Dzien("2006-02-01"), false, {}}, {}},
        // Both spellings of the own deposit match the entry; the initial balance is not listed.
        {"titles", {false, false, 0, 0, true, {u"Wpłata własna"_s}}, {"2005-01-04", "2005-03-01"}},
        {"no title ticked", {false, false, 0, 0, true, {}}, {}},
        {"newest first",
         {true, false, 0, 0, false, {}},
         {"2005-03-01", "2005-03-01", "2005-02-10", "2005-01-04", "STP"}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const std::vector<TWierszKasy> w = WierszeRaportuKasowego(kasa, tytuly, p.u);
        QStringList daty;
        for (const TWierszKasy& r : w) {
            daty << (r.Znacznik() == TZnacznikKasy::Stp ? u"STP"_s : r.Caption);
        }
        QStringList oczekiwane;
        for (const char* s : p.daty) {
            oczekiwane << QString::fromLatin1(s);
        }
        EXPECT_EQ(daty, oczekiwane);
    }
}

TEST_F(RaportKasowyUstawienia, FilteredReportTitlePeriodAndBalancesOfTheFullLedger) {
    TUstawieniaRaportu u;
    u.SortujMalejaco = true;
    u.Wybrane = true;
    u.Zaznaczone = {u"Wpłata własna"_s};
    RaportKasowyUstawien(d, kasa, u, Dzien("2005-01-01"), Dzien("2005-06-15"));
    // Newest first; the balances are those of the whole ledger; no "Saldo początkowe" line.
    EXPECT_EQ(d.TekstZwykly(), u"Zestawienie operacji finansowych:\n\n"_s + Naglowek +
                                   u"2005-03-01\t\t1 234,50\t2 714,00 zł\tWPŁATA WŁASNA ()\n"
                                   u"2005-01-04\t\t500,00\t1 500,00 zł\tWpłata własna (premia)\n"_s +
                                   Kreski + u"\nRAZEM:\t0,00\t1 734,50\n\n\n"_s +
                                   Stopka("2005-01-01", "2005-06-15"));

    u = {};
    u.Okres = true;
    u.Od = Dzien("2005-02-11");
    u.Do = Dzien("2005-02-28");
    RaportKasowyUstawien(d, kasa, u, Dzien("2005-01-01"), Dzien("2005-06-15"));
    EXPECT_EQ(d.TekstZwykly(), u"Zestawienie operacji finansowych:\n\n"_s + Naglowek + Kreski +
                                   u"\nRAZEM:\t0,00\t0,00\n\n\n"_s + Stopka("2005-02-11", "2005-02-28"));
}

} // namespace
} // namespace merkat::test
