// The rebuild on small hand-made portfolios; every expected figure is worked out in a comment.

#include "core/portfolio/SrodowiskoPortfela.h"

#include "core/common/Liczby.h"
#include "core/portfolio/OrganizujTabPos.h"

#include <gtest/gtest.h>

namespace merkat::test {
namespace {

using namespace Qt::StringLiterals;

const TWierszKasy* Wiersz(const std::vector<TWierszKasy>& kasa, const QString& typ) {
    for (const TWierszKasy& k : kasa) {
        if (k.TypOperacji == typ) {
            return &k;
        }
    }
    return nullptr;
}

class Przeliczenie : public ::testing::Test {
protected:
    TSrodowiskoPortfela s;
};

TEST_F(Przeliczenie, EmptyPortfolioHasOnlyTheInitialBalance) {
    s.Kursy({});
    const TWynikPrzeliczenia w = s.Przelicz();
    ASSERT_EQ(w.Kasa.size(), 1u);
    const TWierszKasy& k = w.Kasa[0];
    EXPECT_EQ(k.Caption, QStringLiteral("2004-01-02"));
    EXPECT_EQ(k.Lista(),
              QStringList({u"Saldo początkowe"_s, u""_s, u""_s, u"2 000,00"_s, u"2 000,00 zł"_s, u"STP"_s,
                           u"0"_s, u"-1"_s, u"0"_s, u"0"_s, u"Saldo początkowe"_s, u"F"_s}));
    EXPECT_EQ(k.Ikona, 2);
    EXPECT_TRUE(w.Posiadane.empty());
    EXPECT_EQ(w.KontoZwykle, 2000);
    EXPECT_EQ(w.WartoscPortfela, 2000);
    EXPECT_EQ(w.Paski.WartoscPortfela, QStringLiteral(" Wart. portf.: 2 000,00 zł "));
    EXPECT_EQ(w.Paski.KontoZwykle, QStringLiteral(" K.Z: 2 000,00 zł "));
    EXPECT_FALSE(w.Paski.DepozytWidoczny());
    EXPECT_EQ(w.Paski.ZyskKontraktow, QStringLiteral(" Zysk na kontraktach 0 zł "));
    EXPECT_TRUE(s.komunikaty.Cisza());
}

TEST_F(Przeliczenie, PurchaseAndSaleOfShares) {
    s.Kursy({Notowanie("PKO", "2005-06-10", 12.5)});
    // 100 x 10,00 + 5,00 commission = 1 005,00 from 2 000,00.
    s.Dodaj(Operacja("PKO", "2005-01-10", TypAkcje, OpUznanie, "Zakup papierów", 100, 10, 5));
    TWynikPrzeliczenia w = s.Przelicz();
    ASSERT_EQ(w.Kasa.size(), 2u);
    EXPECT_EQ(w.Kasa[1].Caption, QStringLiteral("2005-01-10"));
    EXPECT_EQ(w.Kasa[1].Lista(),
              QStringList({u"Zakup papierów"_s, u"PKO 100 szt."_s, u"1 005,00"_s, u""_s, u"995,00 zł"_s,
                           u"PAP"_s, u"-1005"_s, u"0"_s, u"1005"_s, u"0"_s, u"PKO"_s, u"F"_s}));
    EXPECT_EQ(w.Kasa[1].Ikona, 0);
    EXPECT_EQ(w.Kasa[1].Kwoty.Przeplyw, -1005);
    ASSERT_EQ(w.Posiadane.size(), 1u);
    const TWierszPosiadania& h = w.Posiadane[0];
    // Value 100 x 12,50; result 100 x (12,50 - 10,00).
    EXPECT_EQ(h.Caption, QStringLiteral("PKO"));
    EXPECT_EQ(h.Kolumny, QStringList({u"100"_s, u"1 250,00"_s, u"12,50"_s, u"2005-06-10"_s, u"1250"_s,
                                      u"10,00"_s, u"10,00"_s, u"10,00"_s, u"250,00"_s}));
    EXPECT_EQ(h.Ilosc, 100);
    EXPECT_FALSE(h.IkonaSplitu);
    EXPECT_EQ(w.KontoZwykle, 995);
    // Value: 1 250 of shares + 2 000 - 1 005 of cash.
    EXPECT_EQ(w.WartoscPortfela, 2245);

    // Selling every piece removes the row; the name stays in ListaPapierow.
    s.Dodaj(Operacja("PKO", "2005-02-10", TypAkcje, OpObciazenie, "Sprzedaż papierów", 100, 11, 5));
    w = s.Przelicz();
    EXPECT_TRUE(w.Posiadane.empty());
    EXPECT_EQ(w.ListaPapierow, QStringList({u"PKO"_s}));
    const TWierszKasy* sprzedaz = Wiersz(w.Kasa, QStringLiteral("Sprzedaż papierów"));
    ASSERT_NE(sprzedaz, nullptr);
    // 100 x 11,00 - 5,00 = 1 095,00; balance 995,00 + 1 095,00.
    EXPECT_EQ(sprzedaz->Kolumny[2], QString());
    EXPECT_EQ(sprzedaz->Kolumny[3], QStringLiteral("1 095,00"));
    EXPECT_EQ(sprzedaz->Kolumny[4], QStringLiteral("2 090,00 zł"));
    EXPECT_EQ(sprzedaz->Ikona, 1);
    EXPECT_EQ(w.WartoscPortfela, 2090);
}

TEST_F(Przeliczenie, BondsTakeTheInterestOfTheRebuildsToday) {
    // Today is 2005-06-15, not the clock's day: the bond's newest quote (101 % of 06-10, nominal
    // 1 000) gets the interest of that today, 12,34, not the quote day's 10,00 the clock's day
    // would fall back to. 101 / 100 x 1 000 + 12,34 = 1 022,34; 2 bonds; result 2 x (1 022,34 - 1 010).
    s.baza.OdsetkiObl(
        {Odsetki(u"DS0509"_s, "2005-06-10", 10, 1000), Odsetki(u"DS0509"_s, "2005-06-15", 12.34, 1000)});
    s.Kursy({Notowanie("DS0509", "2005-06-10", 101, 'O')});
    s.Dodaj(Operacja("DS0509", "2005-02-15", TypObligacje, OpUznanie, "Zakup papierów", 2, 1010));
    const TWynikPrzeliczenia w = s.Przelicz();
    ASSERT_EQ(w.Posiadane.size(), 1u);
    const TWierszPosiadania& h = w.Posiadane[0];
    EXPECT_EQ(h.Kolumny.mid(0, 4), QStringList({u"2"_s, u"2 044,68"_s, u"1 022,34"_s, u"2005-06-10"_s}));
    EXPECT_EQ(h.KursPokazany, 1022.34);
    EXPECT_EQ(h.Kolumny[TWierszPosiadania::KolWynik], u"24,68"_s);
}

TEST_F(Przeliczenie, SplitScalesQuantitiesAndTheAverage) {
    s.Kursy({Notowanie("PKO", "2005-06-10", 11)});
    s.Splity({Split("pko", "2005-03-01", 10)});
    // Bought before the 10 : 1 split: 10 pieces count as 100.
    s.Dodaj(Operacja("PKO", "2005-02-01", TypAkcje, OpUznanie, "Zakup papierów", 10, 100));
    TWynikPrzeliczenia w = s.Przelicz();
    ASSERT_EQ(w.Posiadane.size(), 1u);
    // Average over the 100 held: 100,00 x min(100, 10) / 100 = 10,00, shown times Z = 10;
    // the minimum, maximum and result use the recorded price: 100 x (11,00 - 10,00).
    EXPECT_EQ(w.Posiadane[0].Kolumny,
              QStringList({u"100"_s, u"1 100,00"_s, u"11,00"_s, u"2005-06-10"_s, u"1100"_s, u"100,00"_s,
                           u"100,00"_s, u"100,00"_s, u"100,00"_s}));
    EXPECT_TRUE(w.Posiadane[0].IkonaSplitu);
    EXPECT_EQ(w.Posiadane[0].Z, 10);

    // Bought after the split: its own 5 pieces; the icon follows the last booking.
    s.Dodaj(Operacja("PKO", "2005-04-01", TypAkcje, OpUznanie, "Zakup papierów", 5, 11));
    w = s.Przelicz();
    ASSERT_EQ(w.Posiadane.size(), 1u);
    // Newest first: 5 x 11 = 55, then 100 x min(100, 10) = 1 000; 1 055 / 105 = 10,0476 x 10.
    EXPECT_EQ(w.Posiadane[0].Kolumny,
              QStringList({u"105"_s, u"1 155,00"_s, u"11,00"_s, u"2005-06-10"_s, u"1155"_s, u"100,48"_s,
                           u"11,00"_s, u"100,00"_s, u"100,00"_s}));
    EXPECT_FALSE(w.Posiadane[0].IkonaSplitu);
}

TEST_F(Przeliczenie, SameDayFuturesRoundTrip) {
    s.Kursy({Notowanie("FW20M05", "2005-06-10", 1520, 'F')});
    s.Depozyty({WpisDepozytu("FW20M05", "2005-06-17", 10, 10)});
    // Stored closing first; both lists put the opening first.
    s.Dodaj(Kontrakt("FW20M05", "2005-03-01", "Zamknięcie długiej pozycji", 1, 1520, 5, 10, 10));
    s.Dodaj(Kontrakt("FW20M05", "2005-03-01", "Otwarcie długiej pozycji", 1, 1500, 5, 10, 10));
    const TWynikPrzeliczenia w = s.Przelicz();
    EXPECT_EQ(s.transakcje[0].Rekord.NazwaOp.Tekst(), QStringLiteral("Otwarcie długiej pozycji"));
    EXPECT_EQ(s.transakcje[0].Kolumny[TWierszTransakcji::KolTransakcja],
              QStringLiteral("Otwarcie długiej pozycji"));
    // The ledger: the opening, then the closing and the settlement it gives rise to.
    // Opening: deposit 15 000 x 10 % = 1 500 + 5 debited. Closing: 15 200 x 10 % = 1 520 - 5
    // credited. R = (1 x 1 520 - 1 500) x 10 = 200; D = 1 500 x 1 x 10 / 100 x 10 = 1 500;
    // U = 1 500 - 1 520 = -20; the settlement credits 180.
    // Balances from 2 000: 2 000 - 1 505 = 495; 495 + 1 515 = 2 010; 2 010 + 180 = 2 190.
    struct {
        const char* typ;
        TRodzajWierszaKasy rodzaj;
        const char16_t* winien;
        const char16_t* ma;
        double saldo;
        const char16_t* tekstSalda;
    } const oczekiwane[] = {
        {"Saldo początkowe", TRodzajWierszaKasy::SaldoPoczatkowe, u"", u"2 000,00", 2000, u"2 000,00 zł"},
        {"Otwarcie długiej pozycji", TRodzajWierszaKasy::OperacjaPapieru, u"1 505,00", u"", 495,
         u"495,00 zł"},
        {"Zamknięcie długiej pozycji", TRodzajWierszaKasy::OperacjaPapieru, u"", u"1 515,00", 2010,
         u"2 010,00 zł"},
        {"Rozliczenie kontraktu", TRodzajWierszaKasy::Rozliczenie, u"", u"180,00", 2190, u"2 190,00 zł"},
    };
    ASSERT_EQ(w.Kasa.size(), std::size(oczekiwane));
    for (std::size_t i = 0; i < w.Kasa.size(); ++i) {
        SCOPED_TRACE(i);
        const TWierszKasy& k = w.Kasa[i];
        EXPECT_EQ(k.Caption, i == 0 ? u"2004-01-02"_s : u"2005-03-01"_s);
        EXPECT_EQ(k.TypOperacji, QString::fromUtf8(oczekiwane[i].typ));
        EXPECT_EQ(k.Rodzaj, oczekiwane[i].rodzaj);
        EXPECT_EQ(k.Kolumny[TWierszKasy::KolTyp], k.TypOperacji);
        EXPECT_EQ(k.Kolumny[TWierszKasy::KolWinien], QString::fromUtf16(oczekiwane[i].winien));
        EXPECT_EQ(k.Kolumny[TWierszKasy::KolMa], QString::fromUtf16(oczekiwane[i].ma));
        EXPECT_EQ(k.Saldo, oczekiwane[i].saldo);
        EXPECT_EQ(k.Kolumny[TWierszKasy::KolSaldo], QString::fromUtf16(oczekiwane[i].tekstSalda));
    }
    EXPECT_EQ(w.Kasa[3].Opis, u"FW20M05 1 szt"_s);
    EXPECT_EQ(w.Kasa[3].Lista().mid(5),
              QStringList({u"USR"_s, u"180"_s, u"3"_s, u"0"_s, u"180"_s, u"1"_s, u"F"_s}));
    // Together: R less both commissions.
    EXPECT_EQ(w.KontoZwykle, 2000 + 200 - 10);
    EXPECT_EQ(w.WartoscPortfela, 2190);
    ASSERT_EQ(w.ZamknieteKontrakty.size(), 1u);
    EXPECT_EQ(w.ZamknieteKontrakty[0].Caption, QStringLiteral("2005-03-01"));
    // Returned 1 520 - 5 + 200 - 20; invested 1 500 x 10 x 10 / 100 + 5.
    EXPECT_EQ(w.ZamknieteKontrakty[0].Kolumny,
              QStringList({u"FW20M05"_s, u"200"_s, u"-20"_s, u"180"_s, u"10"_s, u"1500"_s, u"150"_s, u"5"_s,
                           u"1695"_s, u"1505"_s, u"190"_s}));
    EXPECT_TRUE(w.Posiadane.empty());
}

TEST_F(Przeliczenie, ClosingsUseTheOldestLotsFirst) {
    s.portfel.StanPoczatkowy = 2000;
    s.Kursy({Notowanie("FW20M05", "2005-06-10", 1300, 'F')});
    s.Depozyty({WpisDepozytu("FW20M05", "2005-06-17", 10, 10)});
    s.Dodaj(Kontrakt("FW20M05", "2005-01-03", "Otwarcie długiej pozycji", 2, 1000, 2, 10, 10));
    s.Dodaj(Kontrakt("FW20M05", "2005-01-04", "Otwarcie długiej pozycji", 2, 1100, 2, 10, 10));
    s.Dodaj(Kontrakt("FW20M05", "2005-01-05", "Zamknięcie długiej pozycji", 3, 1200, 2, 10, 10));
    s.Dodaj(Kontrakt("FW20M05", "2005-01-06", "Zamknięcie długiej pozycji", 1, 1300, 2, 10, 10));
    const TWynikPrzeliczenia w = s.Przelicz();
    ASSERT_EQ(w.ZamknieteKontrakty.size(), 2u);
    // Closing 3: W = 1 000 x 2 + 1 100 x 1 = 3 100; R = (3 x 1 200 - 3 100) x 10 = 5 000;
    // D = 2 000 + 1 100; U = 3 100 - 36 000 x 10 % = -500.
    // Closing 1: the 3 closed before take the first lot and one of the second: W = 1 100;
    // R = (1 300 - 1 100) x 10 = 2 000; U = 1 100 - 1 300 = -200.
    EXPECT_EQ(w.ZamknieteKontrakty[0].Kolumny.mid(0, 6),
              QStringList({u"FW20M05"_s, u"5000"_s, u"-500"_s, u"4500"_s, u"10"_s, u"3100"_s}));
    EXPECT_EQ(w.ZamknieteKontrakty[1].Kolumny.mid(0, 6),
              QStringList({u"FW20M05"_s, u"2000"_s, u"-200"_s, u"1800"_s, u"10"_s, u"1100"_s}));
    // Incom = 3 100 x 10 x 10 / 100 + 2; returned = 3 600 - 2 + 5 000 - 500.
    EXPECT_EQ(w.ZamknieteKontrakty[0].Kolumny.mid(8), QStringList({u"8098"_s, u"3102"_s, u"4996"_s}));
    const TWierszKasy* r = Wiersz(w.Kasa, QStringLiteral("Rozliczenie kontraktu"));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Kolumny[1], QStringLiteral("FW20M05 3 szt"));
    // Cash: 2 000 - 2 002 - 2 202 + 3 598 + 1 298 + 4 500 + 1 800; the results less 4 commissions.
    EXPECT_EQ(w.KontoZwykle, 2000 + 7000 - 8);
    EXPECT_EQ(w.WartoscPortfela, 8992);
    EXPECT_EQ(w.ZyskZFutures, 0);
}

TEST_F(Przeliczenie, ClosingAtTheOpeningPriceSettlesNothing) {
    s.Kursy({Notowanie("FW20M05", "2005-06-10", 1500, 'F')});
    s.Depozyty({WpisDepozytu("FW20M05", "2005-06-17", 10, 10)});
    s.Dodaj(Kontrakt("FW20M05", "2005-01-03", "Otwarcie krótkiej pozycji", 1, 1500, 5, 10, 10));
    s.Dodaj(Kontrakt("FW20M05", "2005-01-04", "Zamknięcie krótkiej pozycji", 1, 1500, 5, 10, 10));
    const TWynikPrzeliczenia w = s.Przelicz();
    EXPECT_EQ(Wiersz(w.Kasa, QStringLiteral("Rozliczenie kontraktu")), nullptr);
    EXPECT_TRUE(w.ZamknieteKontrakty.empty());
    EXPECT_EQ(w.KontoZwykle, 2000 - 10);
}

struct TPrzypadekOtwartej {
    const char* opis;
    const char* nazwaOp;
    double kursDzis;
    QString ilosc;
    QString wartosc;
    QString wartoscLiczba;
    double zysk;
    double biezacy; // the current-result row
    double konto;
    double wartoscPortfela;
};

// An open position of 2 contracts at 1 500, margin 10 %, multiplier 10, commission 10, from 5 000.
// Deposit paid 30 000 x 10 % = 3 000. Long at 1 550: deposit now 2 x 1 550 x 1 = 3 100, result
// (1 550 - 1 500) x 2 x 10 = 1 000, current row 3 000 - 3 100 + 1 000 = 900, cash
// 5 000 - 3 010 + 900, value 5 000 - 30 010 + 100 / 10 x 3 100. Short at 1 450: deposit 2 900,
// result -(1 450 - 1 500) x 2 x 10 = 1 000, current row 3 000 - 2 900 + 1 000, cash
// 5 000 - 3 010 + 1 100, value 5 000 + 29 990 - 100 / 10 x 2 900.
const TPrzypadekOtwartej PrzypadkiOtwartych[] = {
    {"long", "Otwarcie długiej pozycji", 1550, u"2"_s, u"3 100,00"_s, u"3100"_s, 1000, 900, 2890, 5990},
    {"short", "Otwarcie krótkiej pozycji", 1450, u"-2"_s, u"2 900,00"_s, u"-2900"_s, 1000, 1100, 3090, 5990},
};

TEST_F(Przeliczenie, OpenFuturesPositionAtTodaysPrice) {
    for (const TPrzypadekOtwartej& p : PrzypadkiOtwartych) {
        SCOPED_TRACE(p.opis);
        TSrodowiskoPortfela e;
        e.portfel.StanPoczatkowy = 5000;
        e.Kursy({Notowanie("FW20M05", "2005-01-03", 1500, 'F'),
                 Notowanie("FW20M05", "2005-06-14", p.kursDzis, 'F')});
        e.Depozyty({WpisDepozytu("FW20M05", "2005-06-17", 10, 10)});
        e.Dodaj(Kontrakt("FW20M05", "2005-01-03", p.nazwaOp, 2, 1500, 10, 10, 10));
        const TWynikPrzeliczenia w = e.Przelicz();
        ASSERT_EQ(w.Posiadane.size(), 1u);
        const double wynik = p.zysk;
        EXPECT_EQ(w.Posiadane[0].Kolumny,
                  QStringList({p.ilosc, p.wartosc, FormatKwoty(p.kursDzis), u"2005-06-14"_s, p.wartoscLiczba,
                               u"1 500,00"_s, u"1 500,00"_s, u"1 500,00"_s, FormatKwoty(wynik)}));
        EXPECT_EQ(w.ZyskZFutures, p.zysk);
        EXPECT_EQ(w.DepozytZabezpieczajacy, std::fabs(KwotaZTekstu(p.wartosc)));
        ASSERT_EQ(w.Kasa.size(), 3u);
        EXPECT_EQ(w.Kasa[1].Kolumny[2], QStringLiteral("3 010,00"));
        const TWierszKasy& biezacy = w.Kasa[2];
        EXPECT_EQ(biezacy.Caption, QStringLiteral("2005-06-15"));
        EXPECT_EQ(biezacy.Kolumny[0], QStringLiteral("Bieżący wynik na kontraktach"));
        EXPECT_EQ(biezacy.Kolumny[3], FormatKwoty(p.biezacy));
        EXPECT_EQ(biezacy.Kwoty.Ma, p.biezacy);
        EXPECT_EQ(biezacy.Kwoty.Przeplyw, 0);
        EXPECT_EQ(w.KontoZwykle, p.konto);
        EXPECT_EQ(w.WartoscPortfela, p.wartoscPortfela);
        EXPECT_EQ(w.Paski.Depozyt, QStringLiteral(" Dep. zabezp.: ") + p.wartosc + u" zł "_s);
        EXPECT_EQ(w.Paski.ZyskKontraktow, QStringLiteral(" Zysk na kontraktach: 1 000,00 zł "));
        EXPECT_FALSE(w.Paski.StrataNaKontraktach);
    }
}

TEST_F(Przeliczenie, ZeroMarginCountsTheNominalValueAsZero) {
    s.portfel.StanPoczatkowy = 5000;
    s.Kursy({Notowanie("FW20M05", "2005-06-14", 1550, 'F')});
    s.Depozyty({WpisDepozytu("FW20M05", "2005-06-17", 0, 10)});
    s.Dodaj(Kontrakt("FW20M05", "2005-01-03", "Otwarcie długiej pozycji", 2, 1500, 10, 10, 10));
    const TWynikPrzeliczenia w = s.Przelicz();
    // The table's 0 % makes the position's deposit 0 and its nominal value 0:
    // value = 5 000 - 30 010 + 0.
    ASSERT_EQ(w.Posiadane.size(), 1u);
    EXPECT_EQ(w.Posiadane[0].Kolumny[1], QStringLiteral("0,00"));
    EXPECT_EQ(w.WartoscPortfela, 5000 - 30010);
    EXPECT_TRUE(std::isfinite(w.KontoZwykle));
}

TEST_F(Przeliczenie, DebitWarningFromOneZlotyOn) {
    struct {
        double wyplata;
        bool ostrzezenie;
    } const przypadki[] = {{2000.5, false}, {2001, true}, {2000.99, false}, {2500, true}};
    for (const auto& p : przypadki) {
        TSrodowiskoPortfela e;
        e.Kursy({});
        e.Dodaj(OperacjaFin("2005-01-03", "Wypłata własna", p.wyplata, 0));
        const TWynikPrzeliczenia w = e.Przelicz();
        EXPECT_EQ(w.KontoZwykle, 2000 - p.wyplata);
        EXPECT_EQ(e.komunikaty.Info, p.ostrzezenie ? QStringList({TekstDebetu}) : QStringList()) << p.wyplata;
    }
}

TEST_F(Przeliczenie, CashOperationsShowOnlyTheirSide) {
    s.Kursy({});
    s.Dodaj(OperacjaFin("2005-01-03", "Wpłata własna", 0, 500, false, "premia"));
    s.Dodaj(OperacjaFin("2005-01-04", "Księgowanie odsetek", 0, 1.25, true));
    s.Dodaj(OperacjaFin("2005-01-05", "Wypłata własna", 300, 0));
    const TWynikPrzeliczenia w = s.Przelicz();
    ASSERT_EQ(w.Kasa.size(), 4u);
    EXPECT_EQ(w.Kasa[1].Lista(),
              QStringList({u"Wpłata własna"_s, u"premia"_s, u""_s, u"500,00"_s, u"2 500,00 zł"_s, u"USR"_s,
                           u"500"_s, u"3"_s, u"0"_s, u"500"_s, u"Wpłata własna"_s, u"F"_s}));
    EXPECT_EQ(w.Kasa[1].Ikona, 0);
    EXPECT_EQ(w.Kasa[2].Kolumny[11], QStringLiteral("T"));
    EXPECT_EQ(w.Kasa[3].Lista().mid(2, 3), QStringList({u"300,00"_s, u""_s, u"2 201,25 zł"_s}));
    EXPECT_EQ(w.Kasa[3].Ikona, 1);
    EXPECT_EQ(w.WartoscPortfela, 2201.25);
}

TEST_F(Przeliczenie, InitialStateOnlyHolding) {
    s.Kursy({Notowanie("PKO", "2005-06-10", 20)});
    s.Dodaj(Operacja("PKO", "2004-01-02", TypAkcje, OpWniesienie, "Wniesienie papieru", 50, 18, 0));
    const TWynikPrzeliczenia w = s.Przelicz();
    EXPECT_EQ(w.Kasa.size(), 1u);
    ASSERT_EQ(w.Posiadane.size(), 1u);
    // No purchase row: average 0, minimum and maximum -1; result 50 x (20 - 0).
    EXPECT_EQ(w.Posiadane[0].Kolumny.mid(5), QStringList({u"0,00"_s, u"-1,00"_s, u"-1,00"_s, u"1 000,00"_s}));
    // The initial-state copy carries no cash; the list still shows the stored amounts.
    EXPECT_EQ(s.transakcje[0].Rekord.WartoscBrutto, 0);
    EXPECT_EQ(s.transakcje[0].Kolumny[4], QStringLiteral("900,00"));
    EXPECT_EQ(w.WartoscPortfela, 2000 + 1000);
}

TEST_F(Przeliczenie, UnknownPriceIsAskedOnceAndRemembered) {
    s.Kursy({Notowanie("PKO", "2005-06-10", 20)});
    QStringList pytania;
    s.pytanie = [&pytania](const QString& nazwa, const QString& tekst) -> std::optional<double> {
        pytania << nazwa + QLatin1Char('|') + tekst;
        return nazwa == QLatin1String("NOWA") ? std::optional<double>(12.5) : std::nullopt;
    };
    s.Dodaj(Operacja("NOWA", "2005-01-03", TypAkcje, OpUznanie, "Zakup papierów", 10, 10));
    s.Dodaj(Operacja("NOWA", "2005-01-04", TypAkcje, OpUznanie, "Zakup papierów", 10, 11));
    s.Dodaj(Operacja("INNA", "2005-01-04", TypAkcje, OpUznanie, "Zakup papierów", 4, 11));
    TWynikPrzeliczenia w = s.Przelicz();
    EXPECT_EQ(pytania, QStringList({u"NOWA|Podaj kurs \"NOWA\":"_s, u"INNA|Podaj kurs \"INNA\":"_s}));
    ASSERT_EQ(w.Posiadane.size(), 2u);
    // INNA: cancelled, price 0 remembered; NOWA: 20 x 12,50, dated today.
    EXPECT_EQ(w.Posiadane[0].Kolumny.mid(0, 4), QStringList({u"4"_s, u"0,00"_s, u"0,00"_s, u"2005-06-15"_s}));
    EXPECT_EQ(w.Posiadane[1].Kolumny.mid(0, 4),
              QStringList({u"20"_s, u"250,00"_s, u"12,50"_s, u"2005-06-15"_s}));
    EXPECT_EQ(s.kursy.KursUzytkownika(QStringLiteral("INNA")), 0);
    EXPECT_EQ(s.kursy.KursUzytkownika(QStringLiteral("nowa")), 12.5);
    pytania.clear();
    w = s.Przelicz();
    EXPECT_TRUE(pytania.isEmpty());
    EXPECT_EQ(w.Posiadane[1].Kolumny[1], QStringLiteral("250,00"));
}

TEST_F(Przeliczenie, UnknownOperationCodeBooksNothingAndStays) {
    s.Kursy({Notowanie("PKO", "2005-06-10", 20)});
    TOpPap r = Operacja("PKO", "2005-01-03", TypAkcje, 7, "Darowizna", 10, 10);
    s.Dodaj(r);
    const TWynikPrzeliczenia w = s.Przelicz();
    EXPECT_EQ(w.Kasa.size(), 1u);
    EXPECT_TRUE(w.Posiadane.empty());
    EXPECT_TRUE(w.ListaPapierow.isEmpty());
    ASSERT_EQ(s.transakcje.size(), 1u);
    EXPECT_EQ(s.transakcje[0].Kolumny[9], QStringLiteral("7"));
    EXPECT_EQ(s.transakcje[0].Ikona, -1);
    EXPECT_EQ(w.WartoscPortfela, 2000);
}

TEST_F(Przeliczenie, HoldingsMatchNamesWithoutCaseAndSortByName) {
    s.Kursy({Notowanie("PKO", "2005-06-10", 20), Notowanie("ŁÓDŹ", "2005-06-10", 5),
             Notowanie("ABC", "2005-06-10", 1)});
    s.Dodaj(Operacja("PKO", "2005-01-03", TypAkcje, OpUznanie, "Zakup papierów", 10, 10));
    s.Dodaj(Operacja("ŁÓDŹ", "2005-01-03", TypAkcje, OpUznanie, "Zakup papierów", 1, 4));
    s.Dodaj(Operacja("pko", "2005-01-04", TypAkcje, OpObciazenie, "Sprzedaż papierów", 4, 12));
    s.Dodaj(Operacja("łódź", "2005-01-05", TypAkcje, OpUznanie, "Zakup papierów", 2, 4));
    s.Dodaj(Operacja("ABC", "2005-01-05", TypAkcje, OpUznanie, "Zakup papierów", 2, 1));
    int pytania = 0;
    s.pytanie = [&pytania](const QString&, const QString&) {
        ++pytania;
        return std::optional<double>(3);
    };
    const TWynikPrzeliczenia w = s.Przelicz();
    ASSERT_EQ(w.Posiadane.size(), 3u);
    // Polish collation: A, then Ł after L, then P.
    EXPECT_EQ(w.Posiadane[0].Caption, QStringLiteral("ABC"));
    EXPECT_EQ(w.Posiadane[1].Caption, QStringLiteral("ŁÓDŹ"));
    EXPECT_EQ(w.Posiadane[2].Caption, QStringLiteral("PKO"));
    // "pko" and "łódź" find the rows of PKO and ŁÓDŹ but have no quote of their own (the database
    // compares names exactly): the row keeps the price it had, its value over its quantity, and
    // its price date. PKO: 10 - 4 at 200 / 10; ŁÓDŹ: 1 + 2 at 5 / 1. Nobody is asked.
    EXPECT_EQ(w.Posiadane[2].Kolumny.mid(0, 4),
              QStringList({u"6"_s, u"120,00"_s, u"20,00"_s, u"2005-06-10"_s}));
    EXPECT_EQ(w.Posiadane[1].Kolumny.mid(0, 4),
              QStringList({u"3"_s, u"15,00"_s, u"5,00"_s, u"2005-06-10"_s}));
    EXPECT_EQ(pytania, 0);
}

} // namespace
} // namespace merkat::test
