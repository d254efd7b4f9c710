// The portfolio window's state without the window: opening and loading, the name lists, the
// questions the entry panels ask, the header sorting and the composition on a day.

#include "core/portfolio/StanPortfela.h"

#include "core/common/Pliki.h"
#include "core/portfolio/SrodowiskoPortfela.h"

#include <QDir>

#include <gtest/gtest.h>

namespace merkat::test {
namespace {

using namespace Qt::StringLiterals;

class StanPortfela : public ::testing::Test {
protected:
    void SetUp() override {
        e.Kursy({Notowanie("PKO", "2005-06-10", 12), Notowanie("FW20M05", "2005-06-10", 1600, 'F'),
                 Notowanie("FW20M05", "2005-03-01", 1550, 'F')});
        e.Depozyty({WpisDepozytu("FW20M05", "2005-06-17", 10, 10)});
        ZapiszPlik(QDir(e.baza.Root()).filePath(u"dane/tab_dep/Emerytura.dpz"_s),
                   KodujDepozyty({WpisDepozytu("fw20m05", "2005-09-16", 12.5, 20)}));
        e.portfel.Nazwa = u"Emerytura"_s;
        e.portfel.StanPoczatkowy = 5000;
        e.portfel.PosPapiery.Dodaj(
            Operacja("PKO", "2004-01-02", TypAkcje, OpWniesienie, "Wniesienie papieru", 10, 9, 0));
        e.portfel.PosPapiery.Dodaj(
            Operacja("PKO", "2005-02-01", TypAkcje, OpUznanie, "Zakup papierów", 100, 10, 5));
        e.portfel.PosPapiery.Dodaj(
            Operacja("PKO", "2005-03-01", TypAkcje, OpObciazenie, "Sprzedaż papierów", 30, 11, 5));
        e.portfel.PosPapiery.Dodaj(
            Operacja("pko", "2005-01-20", TypAkcje, OpUznanie, "Zakup papierów", 7, 10, 0));
        e.portfel.PosPapiery.Dodaj(Operacja("PKO", "2005-01-15", TypAkcje, 9, "Darowizna", 1000, 1, 0));
        e.portfel.OperacjeFin.Dodaj(OperacjaFin("2005-02-10", "Dywidenda", 0, 50, true));
        e.portfel.OperacjeFin.Dodaj(OperacjaFin("2005-02-11", "Opłata", 20, 0, false));
        sciezka = QDir(e.baza.Root()).filePath(u"dane/portfele/Emerytura.prt"_s);
        QDir().mkpath(QFileInfo(sciezka).absolutePath());
        ASSERT_TRUE(e.portfel.Zapisz(sciezka));
        ZapiszPlik(QDir(e.baza.Root()).filePath(u"dane/NDK.ini"_s), "WIG20\r\nWIG\r\n");
        stan.Dzis = Dzien("2005-06-15");
    }

    TSrodowiskoPortfela e;
    QString sciezka;
    TStanPortfela stan{e.baza.Root(), e.kursy, e.komunikaty};
};

TEST_F(StanPortfela, OpenBuildsTheTransactionListAndLoadSetsUpTheRest) {
    stan.ZmianyOperacji = stan.ZmianyUstawien = true;
    ASSERT_TRUE(stan.OtworzPlik(sciezka));
    EXPECT_EQ(stan.SciezkaPortfela, sciezka);
    ASSERT_EQ(stan.Transakcje.size(), 5u);
    // Stored order; the initial-state copy carries no cash, its texts still show the stored amounts.
    EXPECT_EQ(stan.Transakcje[0].Rekord.WartoscBrutto, 0);
    EXPECT_EQ(stan.Transakcje[0].Rekord.WartoscNetto, 0);
    EXPECT_EQ(stan.Transakcje[0].Kolumny[4], u"90,00"_s);
    EXPECT_EQ(stan.Transakcje[1].Rekord.WartoscNetto, 1005);
    // E: the earliest purchase or sale (the initial state and the unknown code do not count).
    EXPECT_EQ(TekstDaty(stan.NajpozniejszaDataZalozenia), u"2005-01-20"_s);
    EXPECT_FALSE(stan.ZmianyOperacji);
    EXPECT_FALSE(stan.ZmianyUstawien);
    // The portfolio's own deposit table, found without regard to case.
    EXPECT_EQ(stan.DaneDepozytu(u"FW20M05"_s).Procent, 12.5);

    stan.Zaladuj();
    EXPECT_EQ(stan.ListaIndeksow, QStringList({u"WIG20"_s, u"WIG"_s}));
    EXPECT_EQ(stan.OpUznPap.Nazwy(), QStringList({u"Otwarcie długiej pozycji"_s, u"Zakup papierów"_s,
                                                  u"Zamknięcie krótkiej pozycji"_s}));
    EXPECT_EQ(stan.OpObcPap.Nazwy(), QStringList({u"Otwarcie krótkiej pozycji"_s, u"Sprzedaż papierów"_s,
                                                  u"Zamknięcie długiej pozycji"_s}));
    // The stored cash operations' names join the lists by their side and index flag.
    EXPECT_EQ(stan.OpUznFin.Nazwy(),
              QStringList({u"Dywidenda"_s, u"Księgowanie odsetek"_s, u"Wpłata własna"_s}));
    EXPECT_EQ(stan.OpObcFin.Nazwy(), QStringList({u"Opłata"_s, u"Wypłata własna"_s}));
    EXPECT_EQ(stan.OpFinZWplywem.Nazwy(), QStringList({u"Dywidenda"_s, u"Księgowanie odsetek"_s}));
    EXPECT_TRUE(stan.DoPrzeliczenia);
    EXPECT_FALSE(stan.ZmianyOperacji);
    // The rebuild ran: PKO 10 + 100 - 30 + 7 ("pko" books into the same row).
    ASSERT_EQ(stan.Posiadane().size(), 1u);
    EXPECT_EQ(stan.Posiadane()[0].Ilosc, 87);
    EXPECT_EQ(stan.ListaPapierow(), QStringList({u"PKO"_s}));
}

TEST_F(StanPortfela, RefusedVersionLeavesTheStateAsItWas) {
    ASSERT_TRUE(stan.OtworzPlik(sciezka));
    QByteArray obraz = CzytajPlik(sciezka);
    obraz[0] = 2;
    const QString inny = QDir(e.baza.Root()).filePath(u"dane/portfele/Nowszy.prt"_s);
    ZapiszPlik(inny, obraz);
    e.komunikaty.Info.clear();
    EXPECT_FALSE(stan.OtworzPlik(inny));
    EXPECT_EQ(e.komunikaty.Info,
              QStringList({u"Nie można otworzyć pliku!\rWersja programu starsza od wersji pliku!"_s}));
    EXPECT_EQ(stan.SciezkaPortfela, sciezka);
    EXPECT_EQ(stan.Transakcje.size(), 5u);
    EXPECT_EQ(stan.Portfel().Nazwa.Tekst(), u"Emerytura"_s);
}

TEST_F(StanPortfela, NameListsTrimIgnoreCaseAndSort) {
    TListaNazw l;
    EXPECT_TRUE(l.Dodaj(u"  Wpłata własna "_s));
    EXPECT_FALSE(l.Dodaj(u"WPŁATA WŁASNA"_s));
    EXPECT_TRUE(l.Dodaj(u"Łapówka"_s));
    EXPECT_TRUE(l.Dodaj(u"abonament"_s));
    EXPECT_TRUE(l.Dodaj(u"Lokata"_s));
    EXPECT_EQ(l.Nazwy(), QStringList({u"abonament"_s, u"Lokata"_s, u"Łapówka"_s, u"Wpłata własna"_s}));
    EXPECT_TRUE(l.Zawiera(u"lokata "_s));
    EXPECT_FALSE(l.Zawiera(u"Lokat"_s));
}

TEST_F(StanPortfela, QuestionsOfTheEntryPanels) {
    ASSERT_TRUE(stan.OtworzPlik(sciezka));
    stan.Zaladuj();
    struct {
        const char* nazwa;
        const char* dzien;
        qint64 ile;
    } const ilosci[] = {
        {"PKO", "2004-01-01", 0},  {"PKO", "2004-01-02", 10}, {"PKO", "2005-02-01", 110},
        {"PKO", "2005-03-01", 80}, {"pko", "2005-06-01", 7},  {"PKO ", "2005-06-01", 0},
    };
    for (const auto& p : ilosci) {
        EXPECT_EQ(stan.IlePrzed(QString::fromUtf8(p.nazwa), Dzien(p.dzien)), p.ile)
            << p.nazwa << ' ' << p.dzien;
    }
    // 5 000; -70 (pko, 2005-01-20); -1 005; +50; -20; +325 (30 x 11 - 5).
    struct {
        const char* dzien;
        double gotowka;
    } const gotowka[] = {{"2004-01-01", 5000},
                         {"2005-01-20", 4930},
                         {"2005-02-10", 3975},
                         {"2005-02-28", 3955},
                         {"2005-03-01", 4280}};
    for (const auto& g : gotowka) {
        EXPECT_EQ(stan.GotowkaNaDzien(Dzien(g.dzien)), g.gotowka) << g.dzien;
    }
    EXPECT_EQ(TekstDaty(stan.DataWygasniecia(u"FW20M05"_s)), u"2005-09-16"_s);
    EXPECT_EQ(TekstDaty(stan.DataWygasniecia(u"FW20U05"_s)), u"2005-06-15"_s);
    const TDaneDepozytu brak = stan.DaneDepozytu(u"FW20U05"_s);
    EXPECT_EQ(brak.Procent, 10);
    EXPECT_EQ(brak.Mnoznik, 10);
    EXPECT_FALSE(brak.Znaleziony);
    stan.Zamykanie = true;
    EXPECT_EQ(stan.DaneDepozytu(u"FW20M05"_s).Procent, 0);
    EXPECT_EQ(stan.DaneDepozytu(u"FW20M05"_s).Mnoznik, 10);
    EXPECT_EQ(TekstDaty(stan.DataWygasniecia(u"FW20M05"_s)), u"2005-06-15"_s);
}

TEST_F(StanPortfela, FuturesWalksOverTheTransactionList) {
    stan.Transakcje.clear();
    for (const TOpPap& r :
         {Kontrakt("FW20M05", "2005-01-03", "Otwarcie długiej pozycji", 2, 1000, 0, 10, 10),
          Kontrakt("FW20M05", "2005-01-04", "Otwarcie długiej pozycji", 2, 1100, 0, 10, 10),
          Kontrakt("FW20M05", "2005-01-05", "Zamknięcie długiej pozycji", 3, 1200, 0, 10, 10),
          Kontrakt("FW20M05", "2005-01-06", "Zamknięcie długiej pozycji", 1, 1300, 0, 10, 10)}) {
        stan.Transakcje.push_back(WierszTransakcji(r));
    }
    // Before row 2 nothing is closed: 3 = 2 x 1 000 + 1 x 1 100; without a table entry the multiplier
    // is 10, so D = 1 000 x 2 x 10 / 100 x 10 + 1 100 x 1 x 10 / 100 x 10.
    const TDopasowanie d3 = stan.DopasujOtwarcia(u"FW20M05"_s, OtwarcieDlugiej, 2, 3, ZamkniecieDlugiej);
    EXPECT_EQ(d3.W, 3100);
    EXPECT_EQ(d3.D, 3100);
    // Before row 3: the 3 closed use the first lot and one of the second.
    const TDopasowanie d1 = stan.DopasujOtwarcia(u"FW20M05"_s, OtwarcieDlugiej, 3, 1, ZamkniecieDlugiej);
    EXPECT_EQ(d1.W, 1100);
    // Newest first: 2 200 for the second lot, then half of the first lot's 2 000.
    EXPECT_EQ(stan.DepozytOtwartych(u"FW20M05"_s, OtwarcieDlugiej, 3), 3200);
    EXPECT_EQ(stan.DepozytOtwartych(u"FW20M05"_s, OtwarcieDlugiej, -3), -3200);
    EXPECT_EQ(stan.DepozytOtwartych(u"fw20m05"_s, OtwarcieDlugiej, 3), 0);
    // Purchase prices newest first: 1 100 x 2 + 1 000 x 1 over 3; "O" takes the openings only.
    const TCenyZakupu c = stan.CenyZakupu(u"FW20M05"_s, 3, u"O"_s);
    EXPECT_DOUBLE_EQ(c.Srednia, 3200.0 / 3);
    EXPECT_EQ(c.Minimum, 1000);
    EXPECT_EQ(c.Maksimum, 1100);
    // The letter is a plain first-letter test: "Z" takes the closings too, 1 x 1 300 + 2 x 1 200.
    const TCenyZakupu z = stan.CenyZakupu(u"FW20M05"_s, 3, u"Z"_s);
    EXPECT_DOUBLE_EQ(z.Srednia, 3700.0 / 3);
    EXPECT_EQ(z.Minimum, 1200);
    EXPECT_EQ(z.Maksimum, 1300);
    const TCenyZakupu brak = stan.CenyZakupu(u"FW20M05"_s, 3, u"W"_s);
    EXPECT_EQ(brak.Srednia, 0);
    EXPECT_EQ(brak.Minimum, -1);
    EXPECT_EQ(brak.Maksimum, -1);
}

TEST_F(StanPortfela, HeaderClicksSortTheHoldings) {
    stan.Transakcje.clear();
    stan.Portfel().PosPapiery.Wyczysc();
    for (const TOpPap& r : {Operacja("PKO", "2005-01-03", TypAkcje, OpUznanie, "Zakup papierów", 5, 10),
                            Operacja("ABC", "2005-01-03", TypAkcje, OpUznanie, "Zakup papierów", 50, 10),
                            Operacja("KGHM", "2005-01-03", TypAkcje, OpUznanie, "Zakup papierów", 10, 10)}) {
        stan.Transakcje.push_back(WierszTransakcji(r));
    }
    // PKO 5 x 12 = 60; ABC and KGHM have no quote and are priced 1 and 100 when asked.
    stan.PytanieOKurs = [](const QString& nazwa, const QString&) {
        return std::optional<double>(nazwa == u"ABC"_s ? 1 : 100);
    };
    stan.OrganizujTabPos();
    auto nazwy = [this] {
        QStringList n;
        for (const TWierszPosiadania& h : stan.Posiadane()) {
            n << h.Caption;
        }
        return n;
    };
    EXPECT_EQ(nazwy(), QStringList({u"ABC"_s, u"KGHM"_s, u"PKO"_s}));
    EXPECT_EQ(stan.KliknijNaglowekPosiadanych(0), u"PAPIER       >"_s);
    EXPECT_EQ(nazwy(), QStringList({u"PKO"_s, u"KGHM"_s, u"ABC"_s}));
    EXPECT_EQ(stan.KliknijNaglowekPosiadanych(0), u"PAPIER       <"_s);
    EXPECT_EQ(nazwy(), QStringList({u"ABC"_s, u"KGHM"_s, u"PKO"_s}));
    // Quantities 50, 10, 5; values 50, 1 000, 60.
    EXPECT_EQ(stan.KliknijNaglowekPosiadanych(1), u"ILOŚĆ        >"_s);
    EXPECT_EQ(nazwy(), QStringList({u"ABC"_s, u"KGHM"_s, u"PKO"_s}));
    EXPECT_EQ(stan.KliknijNaglowekPosiadanych(2), u"WARTOŚĆ      >"_s);
    EXPECT_EQ(nazwy(), QStringList({u"KGHM"_s, u"PKO"_s, u"ABC"_s}));
    EXPECT_EQ(stan.KliknijNaglowekPosiadanych(2), u"WARTOŚĆ      <"_s);
    EXPECT_EQ(nazwy(), QStringList({u"ABC"_s, u"PKO"_s, u"KGHM"_s}));
    EXPECT_EQ(stan.KliknijNaglowekPosiadanych(3), QString());
    EXPECT_EQ(nazwy(), QStringList({u"ABC"_s, u"PKO"_s, u"KGHM"_s}));
}

TEST_F(StanPortfela, CompositionOnADay) {
    stan.Transakcje.clear();
    stan.Transakcje.push_back(
        WierszTransakcji(Kontrakt("FW20M05 ", "2005-01-03", "Otwarcie długiej pozycji", 2, 1500, 0, 10, 10)));
    stan.Transakcje.push_back(
        WierszTransakcji(Operacja("PKO", "2005-01-03", TypAkcje, OpUznanie, "Zakup papierów", 4, 10)));
    stan.Transakcje.push_back(
        WierszTransakcji(Kontrakt("FW20M05", "2005-05-03", "Otwarcie długiej pozycji", 1, 1580, 0, 10, 10)));
    const double dzien = Dzien("2005-03-02");
    // The composition on a day books the operations up to the day.
    stan.DodajPozycjeNaDzien(u"fw20m05 "_s, 2, 10, dzien);
    stan.DodajPozycjeNaDzien(u"PKO"_s, 4, 0, dzien);
    ASSERT_EQ(stan.SkladNaDzien.size(), 2u);
    // Trimmed and in capitals; the price of the day (1 550 of 2005-03-01); the factor from the
    // operation's 10 % and the table's multiplier 10: 2 x 1 550 x 1.
    EXPECT_EQ(stan.SkladNaDzien[0].Caption, u"FW20M05"_s);
    EXPECT_EQ(stan.SkladNaDzien[0].Kolumny,
              QStringList({u"2"_s, u"3 100,00"_s, u"1 550,00"_s, u"2005-03-02"_s, u"3100"_s}));
    // PKO has no quote before the day: the oldest price stands (12).
    EXPECT_EQ(stan.SkladNaDzien[1].Kolumny[1], u"48,00"_s);
    // The open long position at the day's price, the later opening left out: (1 550 - 1 500) x 2 x 10.
    // The walk compares trimmed names with letter case: the capitals of the on-day row match "FW20M05 ".
    EXPECT_EQ(stan.WynikKontraktowNaDzien(dzien), 1000);
}

} // namespace
} // namespace merkat::test
