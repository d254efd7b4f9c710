// The rebuilt lists of a portfolio through merkat-cli, on a small root made here: shares with a
// split and an initial state, a bond, futures long and short, cash operations, a security whose
// price is answered with --price and one whose prompt is cancelled.

#include "core/portfolio/SrodowiskoPortfela.h"
#include "support/UruchomCli.h"

#include <QDir>

#include <gtest/gtest.h>

namespace merkat::test {
namespace {

using namespace Qt::StringLiterals;

class CliPortfolioTabele : public ::testing::Test {
protected:
    void SetUp() override {
        e.Kursy({Notowanie("PKO", "2005-01-03", 10), Notowanie("FW20M05", "2005-01-03", 1500, 'F'),
                 Notowanie("PKO", "2005-06-10", 12.5), Notowanie("DS0509", "2005-06-10", 101.5, 'O'),
                 Notowanie("FW20M05", "2005-06-14", 1550, 'F'),
                 Notowanie("FW20U05", "2005-06-14", 1450, 'F')});
        e.Splity({Split("PKO", "2005-03-01", 2)});
        e.Depozyty({WpisDepozytu("FW20M05", "2005-06-17", 10, 10)});
        TPlikPortfela& p = e.portfel;
        p.StanPoczatkowy = 20000;
        TOpPap wniesienie =
            Operacja("PKO", "2005-01-03", TypAkcje, OpWniesienie, "Wniesienie papieru", 10, 9);
        wniesienie.Uwagi = u"z\tdomu"_s;
        for (const TOpPap& r :
             {wniesienie, Operacja("PKO", "2005-01-10", TypAkcje, OpUznanie, "Zakup papierów", 100, 10, 5),
              Operacja("PKO", "2005-02-01", TypAkcje, OpObciazenie, "Sprzedaż papierów", 40, 11, 5),
              Operacja("PKO", "2005-04-01", TypAkcje, OpUznanie, "Zakup papierów", 20, 6, 2),
              Operacja("DS0509", "2005-02-15", TypObligacje, OpUznanie, "Zakup papierów", 2, 1010, 1),
              Kontrakt("FW20M05", "2005-01-05", "Otwarcie długiej pozycji", 2, 1500, 10, 10, 10),
              Kontrakt("FW20M05", "2005-03-01", "Zamknięcie długiej pozycji", 1, 1520, 5, 10, 10),
              Kontrakt("FW20U05", "2005-03-01", "Otwarcie krótkiej pozycji", 1, 1480, 5, 10, 10),
              Operacja("NOWA", "2005-05-05", TypAkcje, OpUznanie, "Zakup papierów", 10, 5),
              Operacja("NOWB", "2005-05-06", TypAkcje, OpUznanie, "Zakup papierów", 3, 7)}) {
            p.PosPapiery.Dodaj(r);
        }
        p.OperacjeFin.Dodaj(OperacjaFin("2005-01-04", "Wpłata własna", 0, 1000, false, "premia"));
        p.OperacjeFin.Dodaj(OperacjaFin("2005-02-20", "Wypłata własna", 500, 0));
        p.OperacjeFin.Dodaj(OperacjaFin("2005-03-31", "Księgowanie odsetek", 0, 12.34, true));
        prt = QDir(e.baza.Root()).filePath(u"dane/portfele/Test.prt"_s);
        QDir().mkpath(QFileInfo(prt).absolutePath());
        ASSERT_TRUE(p.Zapisz(prt));
    }

    TWynikCli Cli(const QString& polecenie, QStringList dalej = {}) {
        return UruchomCli(QStringList{u"--root"_s, e.baza.Root(), u"portfolio"_s, polecenie, prt,
                                      u"--today"_s, u"2005-06-15"_s} +
                          dalej);
    }

    TSrodowiskoPortfela e;
    QString prt;
};

TEST_F(CliPortfolioTabele, TheFourListsAreTheGoldenTexts) {
    for (const char* polecenie : {"transactions", "ledger", "holdings", "summary"}) {
        SCOPED_TRACE(polecenie);
        const TWynikCli w = Cli(QString::fromLatin1(polecenie), {u"--price"_s, u"nowa=6,5"_s});
        EXPECT_EQ(w.kod, 0) << w.bledy.toStdString();
        const QString golden = u"portfolio-"_s + QString::fromLatin1(polecenie) + u".txt"_s;
        EXPECT_EQ(w.wyjscie, ZlotyPlik(golden, w.wyjscie));
        // NOWA is answered, NOWB cancelled; each is asked once.
        EXPECT_EQ(w.bledy, u"info: Nieznany kurs! Podaj kurs \"NOWA\": 6,5\n"
                           u"info: Nieznany kurs! Podaj kurs \"NOWB\": (anulowano: 0)\n"_s);
    }
}

TEST_F(CliPortfolioTabele, TodayMovesTheCurrentResultAndTheWarning) {
    // Without --price both prompts are cancelled; the futures row moves to the given day.
    const TWynikCli w = UruchomCli(
        {u"--root"_s, e.baza.Root(), u"portfolio"_s, u"ledger"_s, prt, u"--today"_s, u"2005-06-14"_s});
    EXPECT_EQ(w.kod, 0) << w.bledy.toStdString();
    EXPECT_TRUE(w.wyjscie.contains(u"\n2005-06-14\tBieżący wynik na kontraktach\t"_s))
        << w.wyjscie.toStdString();
    EXPECT_EQ(w.bledy.count(u"(anulowano: 0)"_s), 2);

    // A debit of at least 1 zł is warned about on stderr; the lists still print.
    e.portfel.OperacjeFin.Dodaj(OperacjaFin("2005-06-01", "Wypłata własna", 100000, 0));
    ASSERT_TRUE(e.portfel.Zapisz(prt));
    const TWynikCli d = Cli(u"summary"_s);
    EXPECT_EQ(d.kod, 0);
    EXPECT_TRUE(d.bledy.contains(u"info: NA KONCIE GOTOWKOWYM MASZ DEBET , UZUPELNIJ GO!"_s))
        << d.bledy.toStdString();
    EXPECT_TRUE(d.wyjscie.startsWith(u" Wart. portf.: "_s));
}

TEST_F(CliPortfolioTabele, FailuresAndUsage) {
    QFile::remove(e.baza.Plik("obligacje.nom"));
    const TWynikCli baza = Cli(u"holdings"_s);
    EXPECT_EQ(baza.kod, 1);
    EXPECT_TRUE(baza.bledy.contains(u"error A203: Błędne załadowanie bazy"_s)) << baza.bledy.toStdString();
    EXPECT_TRUE(baza.wyjscie.isEmpty());
    e.baza.Nominaly();

    QByteArray obraz = CzytajPlik(prt);
    obraz[0] = 2;
    ZapiszPlik(prt, obraz);
    const TWynikCli wersja = Cli(u"holdings"_s);
    EXPECT_EQ(wersja.kod, 1);
    EXPECT_TRUE(wersja.bledy.contains(u"Wersja programu starsza od wersji pliku!"_s))
        << wersja.bledy.toStdString();
    EXPECT_TRUE(wersja.wyjscie.isEmpty());

    for (const QStringList& zle :
         {QStringList{u"--today"_s, u"15.06.2005"_s}, QStringList{u"--price"_s, u"NOWA"_s},
          QStringList{u"--price"_s, u"NOWA=sześć"_s}, QStringList{u"inny.prt"_s}}) {
        const TWynikCli u =
            UruchomCli(QStringList{u"--root"_s, e.baza.Root(), u"portfolio"_s, u"summary"_s, prt} + zle);
        EXPECT_EQ(u.kod, 2) << zle.join(u' ').toStdString();
    }
}

} // namespace
} // namespace merkat::test
