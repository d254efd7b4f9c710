// merkat-cli report pit38 on a small root made here: the figures worked out by hand, the golden
// report and CSV, the deduction of an earlier loss and its refusals.

#include "core/portfolio/SrodowiskoPortfela.h"
#include "support/UruchomCli.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace merkat::test {
namespace {

using namespace Qt::StringLiterals;

class CliPit38 : public ::testing::Test {
protected:
    void SetUp() override {
        // The table's multiplier 20, not the default 10, for the contract.
        e.Depozyty({WpisDepozytu("FW20M24", "2024-06-21", 10, 20)});
        e.Splity({Split("KGHM", "2024-03-01", 10)});
        TPlikPortfela& p = e.portfel;
        p.Nazwa = u"Podatki"_s;
        p.Wlasciciel = u"Jan Kowalski"_s;
        p.DataZalozenia = Dzien("2023-01-02");
        p.StanPoczatkowy = 100000;
        p.MetodaFIFO = 0; // LIFO for the holdings; the return still takes FIFO
        auto dodaj = [&p](const TOpPap& r) {
            p.PosPapiery.Dodaj(r);
        };
        // 2023: 100 x 50 bought, sold at 40: a loss of 1 000,00.
        dodaj(Operacja("OPL", "2023-02-01", TypAkcje, OpUznanie, "Zakup papierów", 100, 50));
        dodaj(Operacja("OPL", "2023-10-02", TypAkcje, OpObciazenie, "Sprzedaż papierów", 100, 40));
        // BANK: the initial state 6 000,00, sold for 7 000,00 - 10: cost 6 010,00.
        dodaj(Operacja("BANK", "2023-12-01", TypAkcje, OpWniesienie, "Wniesienie papieru", 200, 30));
        dodaj(Operacja("BANK", "2024-03-01", TypAkcje, OpObciazenie, "Sprzedaż papierów", 200, 35, 10));
        // PZU: 350 of 100 + 200 + 300 sold for 7 000,00: 1 005 + 2 406 + 50/300 x 4 509 + 14 = 4 176,50.
        dodaj(Operacja("PZU", "2024-05-10", TypAkcje, OpObciazenie, "Sprzedaż papierów", 350, 20, 14));
        dodaj(Operacja("PZU", "2024-03-11", TypAkcje, OpUznanie, "Zakup papierów", 300, 15, 9));
        dodaj(Operacja("PZU", "2024-01-10", TypAkcje, OpUznanie, "Zakup papierów", 100, 10, 5));
        dodaj(Operacja("PZU", "2024-02-12", TypAkcje, OpUznanie, "Zakup papierów", 200, 12, 6));
        // KGHM: 100 before the split are 1 000; half sold for 12 500,00: 10 010 + 12,50.
        dodaj(Operacja("KGHM", "2024-01-15", TypAkcje, OpUznanie, "Zakup papierów", 100, 200, 20));
        dodaj(Operacja("KGHM", "2024-06-10", TypAkcje, OpObciazenie, "Sprzedaż papierów", 500, 25, 12.5));
        // FW20M24 long 3 at 2 400: 2 closed at 2 450 = 50 x 2 x 20 = 2 000,00 revenue, costs 6 + 6;
        // 1 closed at 2 380 = -400,00, a cost, with 3 + 3: 406,00.
        dodaj(Kontrakt("FW20M24", "2024-03-01", "Otwarcie długiej pozycji", 3, 2400, 9, 10, 20));
        dodaj(Kontrakt("FW20M24", "2024-04-02", "Zamknięcie długiej pozycji", 2, 2450, 6, 10, 20));
        dodaj(Kontrakt("FW20M24", "2024-05-06", "Zamknięcie długiej pozycji", 1, 2380, 3, 10, 20));
        // PEK: 80 sold, 50 bought: a warning; cost 502 + 4 = 506,00 for 960,00.
        dodaj(Operacja("PEK", "2024-01-05", TypAkcje, OpUznanie, "Zakup papierów", 50, 10, 2));
        dodaj(Operacja("PEK", "2024-02-05", TypAkcje, OpObciazenie, "Sprzedaż papierów", 80, 12, 4));
        p.OperacjeFin.Dodaj(OperacjaFin("2024-06-20", "Dywidenda", 0, 370, true, "PZU; 100 szt."));
        p.OperacjeFin.Dodaj(OperacjaFin("2024-02-01", "Wpłata własna", 0, 5000));
        prt = QDir(e.baza.Root()).filePath(u"dane/portfele/Podatki.prt"_s);
        QDir().mkpath(QFileInfo(prt).absolutePath());
        ASSERT_TRUE(p.Zapisz(prt));
        // The deposit table goes with the portfolio's name.
        QFile::copy(QDir(e.baza.Root()).filePath(u"dane/tab_dep/Test.dpz"_s),
                    QDir(e.baza.Root()).filePath(u"dane/tab_dep/Podatki.dpz"_s));
    }

    TWynikCli Cli(const QStringList& dalej) {
        return UruchomCli(QStringList{u"--root"_s, e.baza.Root(), u"report"_s, u"pit38"_s, prt} + dalej);
    }

    TSrodowiskoPortfela e;
    QString prt;
};

// The line of a figure: its label padded, the amount, " zł".
QString Figura(const QString& wyjscie, const QString& etykieta) {
    for (const QString& w : wyjscie.split(u'\n')) {
        if (w.startsWith(etykieta + u' ')) {
            return w.mid(etykieta.size()).trimmed();
        }
    }
    return u"(brak) "_s + etykieta;
}

TEST_F(CliPit38, FiguresAreTheHandWorkedOnesAndTheReportIsGolden) {
    const TWynikCli w = Cli({u"--year"_s, u"2024"_s});
    ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
    // Revenue 7 000 + 7 000 + 12 500 + 2 000 + 960 = 29 460,00; costs 6 010 + 4 176,50 + 10 022,50
    // + 12 + 406 + 506 = 21 133,00; income 8 327,00; tax 8 327 x 0,19 = 1 582,13 -> 1 582.
    EXPECT_EQ(Figura(w.wyjscie, u"Przychód"_s), u"29 460,00 zł"_s);
    EXPECT_EQ(Figura(w.wyjscie, u"Koszty uzyskania przychodu"_s), u"21 133,00 zł"_s);
    EXPECT_EQ(Figura(w.wyjscie, u"Dochód"_s), u"8 327,00 zł"_s);
    EXPECT_EQ(Figura(w.wyjscie, u"Strata"_s), u"0,00 zł"_s);
    EXPECT_EQ(Figura(w.wyjscie, u"Podstawa obliczenia podatku"_s), u"8 327,00 zł"_s);
    EXPECT_EQ(Figura(w.wyjscie, u"Podatek (19%)"_s), u"1 582,00 zł"_s);
    // The 2023 loss: half 500,00, once all 1 000,00; none deducted unless asked.
    EXPECT_TRUE(w.wyjscie.contains(
        u"2023: strata 1 000,00 zł; najwyżej 50%: 500,00 zł; jednorazowo do 5 000 000 zł: 1 000,00 zł\n"_s))
        << w.wyjscie.toStdString();
    EXPECT_EQ(Figura(w.wyjscie, u"Straty z lat ubiegłych (odliczone)"_s), u"0,00 zł"_s);
    EXPECT_TRUE(w.wyjscie.contains(u"UWAGA: brak zakupu dla 30 szt."_s));
    EXPECT_EQ(w.wyjscie, ZlotyPlik(u"report-pit38.txt"_s, w.wyjscie));
}

TEST_F(CliPit38, TheChosenDeductionLowersBaseAndTax) {
    const TWynikCli w = Cli({u"--year"_s, u"2024"_s, u"--deduct"_s, u"1000"_s});
    ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
    // 8 327 - 1 000 = 7 327; 7 327 x 0,19 = 1 392,13 -> 1 392.
    EXPECT_EQ(Figura(w.wyjscie, u"Straty z lat ubiegłych (odliczone)"_s), u"1 000,00 zł"_s);
    EXPECT_EQ(Figura(w.wyjscie, u"Podstawa obliczenia podatku"_s), u"7 327,00 zł"_s);
    EXPECT_EQ(Figura(w.wyjscie, u"Podatek (19%)"_s), u"1 392,00 zł"_s);
}

TEST_F(CliPit38, TheLossYearShowsItsLoss) {
    const TWynikCli w = Cli({u"--year"_s, u"2023"_s});
    ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
    EXPECT_EQ(Figura(w.wyjscie, u"Przychód"_s), u"4 000,00 zł"_s);
    EXPECT_EQ(Figura(w.wyjscie, u"Strata"_s), u"1 000,00 zł"_s);
    EXPECT_EQ(Figura(w.wyjscie, u"Podatek (19%)"_s), u"0,00 zł"_s);
    EXPECT_TRUE(w.wyjscie.contains(u"Brak strat w latach 2018-2022."_s));
}

TEST_F(CliPit38, CsvHoldsTheEntriesAndTheirLots) {
    const TWynikCli w = Cli({u"--year"_s, u"2024"_s, u"--csv"_s});
    ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
    // The dividend is information, not an entry; a lot line fills the lot columns only.
    EXPECT_FALSE(w.wyjscie.contains(u"Dywidenda"_s));
    EXPECT_TRUE(
        w.wyjscie.contains(u"2024-05-10;PZU;Sprzedaż papierów;;;;;;;zakup;2024-03-11;50;15;751,50;;\n"_s))
        << w.wyjscie.toStdString();
    EXPECT_EQ(w.wyjscie, ZlotyPlik(u"report-pit38.csv"_s, w.wyjscie));
}

TEST_F(CliPit38, RefusalsAndUsageErrors) {
    const struct {
        QStringList opcje;
        int kod;
        const char* blad;
    } przypadki[] = {
        {{u"--year"_s, u"2024"_s, u"--deduct"_s, u"1000,01"_s},
         1,
         "info: Odliczenie 1 000,01 zł przekracza straty z lat 2019-2023, które można odliczyć w roku 2024 "
         "(1 000,00 zł)."},
        {{u"--year"_s, u"2023"_s, u"--deduct"_s, u"1"_s},
         1,
         "info: Odliczenie 1,00 zł przekracza dochód roku 2023 (0,00 zł)."},
        {{u"--year"_s, u"2024"_s, u"--deduct"_s, u"-5"_s}, 1, "info: Odliczenie nie może być ujemne."},
        {{}, 2, "oczekiwano --year ROK"},
        {{u"--year"_s, u"dwa"_s}, 2, "to nie jest rok: dwa"},
        {{u"--year"_s, u"2024"_s, u"--deduct"_s, u"x"_s}, 2, ""},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opcje.join(u' ').toStdString());
        const TWynikCli w = Cli(p.opcje);
        EXPECT_EQ(w.kod, p.kod);
        EXPECT_TRUE(w.bledy.contains(QString::fromUtf8(p.blad))) << w.bledy.toStdString();
        if (p.kod == 1) {
            EXPECT_EQ(w.wyjscie, QString());
        }
    }
}

TEST_F(CliPit38, RtfIsWrittenToTheFile) {
    const QString rtf = QDir(e.baza.Root()).filePath(u"pit.rtf"_s);
    const TWynikCli w = Cli({u"--year"_s, u"2024"_s, u"--rtf"_s, rtf});
    ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
    EXPECT_EQ(w.wyjscie, QString());
    QFile f(rtf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray b = f.readAll();
    EXPECT_TRUE(b.startsWith("{\\rtf1"));
    EXPECT_TRUE(b.contains("Courier New"));
    EXPECT_TRUE(b.contains("29 460,00"));
}

} // namespace
} // namespace merkat::test
