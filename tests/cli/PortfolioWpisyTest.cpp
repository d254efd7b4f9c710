// The securities entry panel through merkat-cli: operations added, updated and removed with the
// lists afterwards against golden files, and every refusal with its message, exit code 1 and the
// portfolio file left byte for byte.

#include "core/portfolio/SrodowiskoPortfela.h"
#include "support/UruchomCli.h"

#include <QDir>

#include <gtest/gtest.h>

namespace merkat::test {
namespace {

using namespace Qt::StringLiterals;

const QString Zapisac = u"question: Czy zapisać operację? -> "_s;

// A root with shares, a warrant, three contracts (FW20M05 in the deposit table at 10 % and 10,
// expiring 2005-06-17, FW20Z05 too, FW20U05 not), the index WIG20 in NDK.ini, and the portfolio Test: founded
// 2005-01-03 with 10000 zł, 10 PKO brought in, 40 PKO bought, one long FW20M05 open; linear
// commissions A 0,39 %, F 9 zł a contract.
class CliPortfolioWpisy : public ::testing::Test {
protected:
    void SetUp() override {
        e.Kursy({Notowanie("PKO", "2005-01-03", 10), Notowanie("PKO", "2005-06-10", 12),
                 Notowanie("KGHM", "2005-06-10", 50), Notowanie("WIG20", "2005-06-10", 2000),
                 Notowanie("WPKO", "2005-06-10", 2, 'W'), Notowanie("FW20M05", "2005-06-10", 1500, 'F'),
                 Notowanie("FW20U05", "2005-06-10", 1400, 'F'),
                 Notowanie("FW20Z05", "2005-06-10", 1300, 'F')});
        e.Depozyty(
            {WpisDepozytu("FW20M05", "2005-06-17", 10, 10), WpisDepozytu("FW20Z05", "2005-12-16", 10, 10)});
        ZapiszPlik(QDir(e.baza.Root()).filePath(u"dane/NDK.ini"_s), "WIG20\r\n");
        TPlikPortfela& p = e.portfel;
        p.DataZalozenia = Dzien("2005-01-03");
        p.StanPoczatkowy = 10000;
        p.ProwLinA = 0.39;
        p.ProwLinF = 9;
        for (const TOpPap& r :
             {Operacja("PKO", "2005-01-03", TypAkcje, OpWniesienie, "Wniesienie papieru", 10, 9),
              Operacja("PKO", "2005-02-01", TypAkcje, OpUznanie, "Zakup papierów", 40, 10, 5),
              Kontrakt("FW20M05", "2005-06-01", "Otwarcie długiej pozycji", 1, 1450, 9, 10, 10)}) {
            p.PosPapiery.Dodaj(r);
        }
        prt = QDir(e.baza.Root()).filePath(u"dane/portfele/Test.prt"_s);
        QDir().mkpath(QFileInfo(prt).absolutePath());
        ASSERT_TRUE(p.Zapisz(prt));
        plik = CzytajPlik(prt);
    }

    TWynikCli Cli(const QString& polecenie, const QStringList& dalej, bool tak = true) {
        QStringList a{u"--root"_s, e.baza.Root()};
        if (tak) {
            a << u"--yes"_s;
        }
        return UruchomCli(a + QStringList{u"portfolio"_s, polecenie, prt, u"--today"_s, u"2005-06-15"_s} +
                          dalej);
    }
    // The transaction list and the ledger as the window shows them now.
    QString Listy() {
        const TWynikCli t = Cli(u"transactions"_s, {}, false);
        const TWynikCli l = Cli(u"ledger"_s, {}, false);
        EXPECT_EQ(t.kod, 0);
        EXPECT_EQ(l.kod, 0);
        return t.wyjscie + u"\n"_s + l.wyjscie;
    }

    TSrodowiskoPortfela e;
    QString prt;
    QByteArray plik;
};

TEST_F(CliPortfolioWpisy, AddASharePurchaseAndAFuturesOpening) {
    // 25 x 11,5 = 287,50 + 0,39 % = 1,12125 -> 288,62; remarks typed
    TWynikCli w = Cli(u"add"_s, {u"--date"_s, u"2005-06-10"_s, u"--security"_s, u"KGHM"_s, u"--operation"_s,
                                 u"zakup papierów"_s, u"--quantity"_s, u"25"_s, u"--unit-price"_s, u"11.5"_s,
                                 u"--remarks"_s, u"na próbę"_s});
    EXPECT_EQ(w.kod, 0) << w.bledy.toStdString();
    EXPECT_EQ(w.bledy, Zapisac + u"tak\n"_s);
    EXPECT_EQ(w.wyjscie, QString());
    // 2 contracts at the day's 1500: deposit 3000, nominal 30000, commission 18 typed as 20
    w = Cli(u"add"_s, {u"--date"_s, u"2005-06-13"_s, u"--kind"_s, u"f"_s, u"--security"_s, u"FW20M05"_s,
                       u"--operation"_s, u"Otwarcie długiej pozycji"_s, u"--quantity"_s, u"2"_s,
                       u"--commission"_s, u"20"_s});
    EXPECT_EQ(w.kod, 0) << w.bledy.toStdString();
    EXPECT_EQ(w.bledy, Zapisac + u"tak\n"_s);
    EXPECT_EQ(Listy(), ZlotyPlik(u"portfolio-add.txt"_s, Listy()));

    TPlikPortfela p(e.komunikaty);
    p.KatalogProgramu = e.baza.Root();
    ASSERT_TRUE(p.Wczytaj(prt, false));
    ASSERT_EQ(p.PosPapiery.Liczba(), 5);
    const TOpPap& r = p.PosPapiery.Rekordy().back();
    EXPECT_EQ(r.WartoscBrutto, 30000);
    EXPECT_EQ(r.Prowizja, 20);
    EXPECT_EQ(r.WartoscNetto, 30020);
    EXPECT_EQ(r.Depozyt, 10);
    EXPECT_EQ(r.TypPapieru, TypKontrakty);
}

TEST_F(CliPortfolioWpisy, UpdateARowKeepingWhatIsNotGiven) {
    // Row 2 is the purchase of 40 PKO at 10 on 2005-02-01: a new quantity and remarks; the price
    // stays 10 and the commission is that of today's settings (30 x 10 x 0,39 % = 1,17).
    TWynikCli w =
        Cli(u"update"_s, {u"--row"_s, u"2"_s, u"--quantity"_s, u"30"_s, u"--remarks"_s, u"mniej"_s});
    EXPECT_EQ(w.kod, 0) << w.bledy.toStdString();
    EXPECT_EQ(w.bledy, Zapisac + u"tak\n"_s);
    // A new date fills in that day's price; without --unit-price the row's own is typed back.
    w = Cli(u"update"_s, {u"--row"_s, u"2"_s, u"--date"_s, u"2005-02-02"_s});
    EXPECT_EQ(w.kod, 0) << w.bledy.toStdString();
    EXPECT_EQ(Listy(), ZlotyPlik(u"portfolio-update.txt"_s, Listy()));
}

TEST_F(CliPortfolioWpisy, RemoveSeveralRows) {
    const TWynikCli w = Cli(u"remove"_s, {u"--row"_s, u"3"_s, u"--row"_s, u"2"_s});
    EXPECT_EQ(w.kod, 0) << w.bledy.toStdString();
    EXPECT_EQ(w.bledy, u"question: Czy usunąć wybrane transakcje? -> tak\n"_s);
    EXPECT_EQ(Listy(), ZlotyPlik(u"portfolio-remove.txt"_s, Listy()));
}

// Every refusal: the panel's checks, the questions answered no, the contract without a deposit
// entry, the initial state, a row that is not there. The file stays as it was.
TEST_F(CliPortfolioWpisy, Refusals) {
    const QStringList kgHm = {u"--date"_s, u"2005-06-10"_s,  u"--security"_s,
                              u"KGHM"_s,   u"--operation"_s, u"Zakup papierów"_s};
    const QStringList fw = {u"--date"_s, u"2005-06-10"_s, u"--kind"_s, u"F"_s, u"--security"_s, u"FW20M05"_s};
    const auto kontrakt = [&fw](const char* operacja, const char* ilosc) {
        return fw + QStringList{u"--operation"_s, QString::fromUtf8(operacja), u"--quantity"_s,
                                QString::fromUtf8(ilosc)};
    };
    const QString info = u"info: "_s;
    struct {
        const char* opis;
        const char* polecenie;
        QStringList opcje;
        bool tak;
        QString bledy;
    } const przypadki[] = {
        {"quantity 0", "add", kgHm + QStringList{u"--quantity"_s, u"0"_s}, true,
         info + u"Liczba papierów musi być większa od zera!\n"_s},
        {"net below zero",
         "add",
         {u"--security"_s, u"PKO"_s, u"--operation"_s, u"Sprzedaż papierów"_s, u"--quantity"_s, u"1"_s,
          u"--unit-price"_s, u"1"_s, u"--commission"_s, u"5"_s},
         true,
         info + u"Wartość netto musi być większa od zera!\n"_s},
        {"price 0", "add", kgHm + QStringList{u"--quantity"_s, u"5"_s, u"--unit-price"_s, u"0"_s}, true,
         info + u"Kurs musi być większy od zera!\n"_s},
        {"blank security",
         "add",
         {u"--security"_s, u" "_s, u"--operation"_s, u"Zakup papierów"_s, u"--quantity"_s, u"5"_s,
          u"--unit-price"_s, u"3"_s},
         true,
         info + u"Nie wprowadzono nazwy papieru!\n"_s},
        {"expired contract",
         "add",
         {u"--date"_s, u"2005-06-20"_s, u"--kind"_s, u"F"_s, u"--security"_s, u"FW20M05"_s, u"--operation"_s,
          u"Otwarcie długiej pozycji"_s, u"--quantity"_s, u"1"_s},
         true,
         info + u"Kontrakt wygasł dnia: 2005-06-17.\n"_s},
        {"short while long", "add", kontrakt("Otwarcie krótkiej pozycji", "1"), true,
         info + u"Masz otwartą długą pozycję. Nie można jednocześnie otworzyć krótkiej!\n"_s},
        {"closing short of a long position", "add", kontrakt("Zamknięcie krótkiej pozycji", "1"), true,
         info + u"Masz otwartą długą pozycję!\n"_s},
        {"closing 2 of 1", "add", kontrakt("Zamknięcie długiej pozycji", "2"), true,
         info + u"Nie masz tylu otwartych pozycji!\n"_s},
        {"closing without a position",
         "add",
         {u"--kind"_s, u"F"_s, u"--security"_s, u"FW20Z05"_s, u"--operation"_s,
          u"Zamknięcie krótkiej pozycji"_s, u"--quantity"_s, u"1"_s},
         true,
         info + u"Nie masz otwartej pozycji odpowiadajacej zamknieciu!\n"_s},
        {"a contract without a deposit entry",
         "add",
         {u"--kind"_s, u"F"_s, u"--security"_s, u"FW20U05"_s, u"--operation"_s, u"Otwarcie długiej pozycji"_s,
          u"--quantity"_s, u"1"_s},
         true,
         info + u"Kontrakt FW20U05 nie ma wpisu w tabeli depozytów portfela Test (dane/tab_dep/Test.dpz)! "
                u"Okno tabeli depozytów, w którym panel każe go zdefiniować, nie działa w wierszu poleceń: "
                u"dodaj wpis w oknie portfela, tabelę pokazuje merkat-cli deposits show Test.\n"_s},
        {"an index",
         "add",
         {u"--security"_s, u"WIG20"_s, u"--operation"_s, u"Zakup papierów"_s, u"--quantity"_s, u"1"_s},
         true,
         info + u"Nie da się kupić indeksu!\n"_s},
        {"answered no", "add", kgHm + QStringList{u"--quantity"_s, u"5"_s}, false, Zapisac + u"nie\n"_s},
        {"not on the list, answered no",
         "add",
         {u"--security"_s, u"NIEMA"_s, u"--operation"_s, u"Zakup papierów"_s, u"--quantity"_s, u"5"_s,
          u"--unit-price"_s, u"3"_s},
         false,
         u"question: Takiego papieru nie ma na liście!\nCzy zapisać operację? -> nie\n"_s},
        {"before the foundation, answered no",
         "add",
         {u"--date"_s, u"2004-12-01"_s, u"--security"_s, u"PKO"_s, u"--operation"_s, u"Zakup papierów"_s,
          u"--quantity"_s, u"1"_s},
         false,
         u"question: Wprowadzenie transakcji z datą wcześniejszą spowoduje przesunięcie daty założenia "
         u"portfela!\n"
         u"Kontynuować? -> nie\n"_s},
        {"selling more than held",
         "add",
         {u"--security"_s, u"PKO"_s, u"--operation"_s, u"Sprzedaż papierów"_s, u"--quantity"_s, u"51"_s},
         true,
         Zapisac + u"tak\n"_s + info +
             u"Nie posiadasz wybranej liczby papierów!\nNie realizuję sprzedaży!\n"_s},
        {"selling what is not held",
         "add",
         {u"--security"_s, u"KGHM"_s, u"--operation"_s, u"Sprzedaż papierów"_s, u"--quantity"_s, u"1"_s},
         true,
         u"question: Takiego papieru nie ma na liście!\nCzy zapisać operację? -> tak\n"_s + info +
             u"Nie posiadasz takiego papieru!\nNie realizuję sprzedaży!\n"_s},
        {"updating the initial state",
         "update",
         {u"--row"_s, u"1"_s, u"--operation"_s, u"Zakup papierów"_s},
         true,
         info + u"Ten papier został wprowadzony do początkowego stanu portfela\nStan początkowy można "
                u"edytować jedynie w ustawieniach portfela!\n"_s},
        {"an update answered no",
         "update",
         {u"--row"_s, u"2"_s, u"--quantity"_s, u"3"_s},
         false,
         Zapisac + u"nie\n"_s},
        {"removing the initial state",
         "remove",
         {u"--row"_s, u"2"_s, u"--row"_s, u"1"_s},
         true,
         info + u"Ten papier został wprowadzony do początkowego stanu portfela\nStan początkowy można "
                u"edytować jedynie w ustawieniach portfela!\n"_s},
        {"a removal answered no",
         "remove",
         {u"--row"_s, u"2"_s},
         false,
         u"question: Czy usunąć wybrane transakcje? -> nie\n"_s},
        {"no such row",
         "remove",
         {u"--row"_s, u"4"_s},
         true,
         info + u"Nie ma wiersza 4: lista transakcji ma 3 wierszy!\n"_s},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        const TWynikCli w = Cli(QString::fromUtf8(c.polecenie), c.opcje, c.tak);
        EXPECT_EQ(w.kod, 1);
        EXPECT_EQ(w.bledy, c.bledy);
        EXPECT_EQ(w.wyjscie, QString());
        EXPECT_EQ(CzytajPlik(prt), plik);
    }
}

TEST_F(CliPortfolioWpisy, UsageErrors) {
    struct {
        QStringList opcje;
        const char* bledy; // how stderr begins
    } const przypadki[] = {
        {{u"--security"_s, u"PKO"_s, u"--operation"_s, u"Kupno"_s, u"--quantity"_s, u"1"_s},
         "merkat-cli portfolio add: --operation dla rodzaju A to jedna z: \"Zakup papierów\", \"Sprzedaż "
         "papierów\": Kupno"},
        {{u"--security"_s, u"PKO"_s, u"--operation"_s, u"Zakup papierów"_s, u"--quantity"_s, u"1,5"_s},
         "merkat-cli portfolio add: --quantity oczekuje liczby całkowitej: 1,5"},
        {{u"--security"_s, u"PKO"_s, u"--operation"_s, u"Zakup papierów"_s, u"--quantity"_s, u"1"_s,
          u"--unit-price"_s, u"1,2,3"_s},
         "merkat-cli portfolio add: --unit-price oczekuje liczby: 1,2,3"},
        {{u"--security"_s, u"PKO"_s, u"--kind"_s, u"X"_s, u"--operation"_s, u"Zakup papierów"_s,
          u"--quantity"_s, u"1"_s},
         "merkat-cli portfolio add: --kind oczekuje A, O, F lub W: X"},
        {{u"--security"_s, u"PKO"_s},
         "merkat-cli portfolio add: oczekiwano --security, --operation i --quantity"},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.bledy);
        const TWynikCli w = Cli(u"add"_s, c.opcje);
        EXPECT_EQ(w.kod, 2);
        EXPECT_TRUE(w.bledy.startsWith(QString::fromUtf8(c.bledy))) << w.bledy.toStdString();
        EXPECT_EQ(CzytajPlik(prt), plik);
    }
}

} // namespace
} // namespace merkat::test
