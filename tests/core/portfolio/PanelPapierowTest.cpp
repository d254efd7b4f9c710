// The securities entry panel without its window: the values per kind as the user types, the
// checks with their messages, the questions in their order with both answers, the foundation-date
// move, the deposit-window loop, update and delete with the initial-state refusal and errors 401
// and 402.

#include "core/portfolio/PanelPapierow.h"

#include "core/common/Daty.h"
#include "core/common/Komunikaty.h"
#include "core/common/Liczby.h"
#include "core/portfolio/ModelPortfela.h"
#include "core/portfolio/SrodowiskoPortfela.h"

#include <QDir>

#include <gtest/gtest.h>

#include <functional>

namespace merkat::test {
namespace {

using namespace Qt::StringLiterals;

const QString Zapisac = u"Czy zapisać operację?"_s;
const QString NieNaLiscie = u"Takiego papieru nie ma na liście!\rCzy zapisać operację?"_s;
const QString StanPoczatkowy =
    u"Ten papier został wprowadzony do początkowego stanu portfela\rStan początkowy można edytować jedynie "
    u"w ustawieniach portfela!"_s;
const QString PytanieOZalozenie =
    u"Wprowadzenie transakcji z datą wcześniejszą spowoduje przesunięcie daty założenia portfela!\rKontynuować?"_s;

// A root with a quote database of every kind, the index WIG20 in NDK.ini, a deposit entry for
// FW20M05 only (10 %, multiplier 10, expiring 2005-06-17), and the portfolio Test (founded
// 2005-01-03, linear commissions A 0,39 %, O 0,2 %, F 9 zł a contract, W 1 %) opened in a window
// model with the panel over it. Today is 2005-06-15.
class TPanel {
public:
    explicit TPanel(const std::vector<TOpPap>& operacje = {}, double gotowka = 10000) {
        e.Kursy({Notowanie("PKO", "2005-01-03", 10), Notowanie("PKO", "2005-06-10", 12),
                 Notowanie("KGHM", "2005-06-10", 50), Notowanie("WIG20", "2005-06-10", 2000),
                 Notowanie("WPKO", "2005-06-10", 2, 'W'), Notowanie("FW20M05", "2005-06-10", 1500, 'F'),
                 Notowanie("FW20U05", "2005-06-10", 1400, 'F')});
        e.Depozyty({WpisDepozytu("FW20M05", "2005-06-17", 10, 10)});
        ZapiszPlik(QDir(e.baza.Root()).filePath(u"dane/NDK.ini"_s), "WIG20\r\n");
        TPlikPortfela& p = e.portfel;
        p.DataZalozenia = Dzien("2005-01-03");
        p.StanPoczatkowy = gotowka;
        p.ProwLinA = 0.39;
        p.ProwLinO = 0.2;
        p.ProwLinF = 9;
        p.ProwLinW = 1;
        for (const TOpPap& r : operacje) {
            p.PosPapiery.Dodaj(r);
        }
        sciezka = QDir(e.baza.Root()).filePath(u"dane/portfele/Test.prt"_s);
        QDir().mkpath(QFileInfo(sciezka).path());
        EXPECT_TRUE(p.Zapisz(sciezka));
        model.Stan().Dzis = Dzien("2005-06-15");
        EXPECT_TRUE(model.OtworzPlik(sciezka));
        model.Zaladuj();
        panel.Zaladuj();
        e.komunikaty = {};
    }

    // The fields in the order a user fills them; an empty text leaves the field alone.
    void Wpisz(const char* typ, const char* operacja, const char* papier, const char* data, const char* ilosc,
               const char* kurs) {
        if (*data) {
            panel.WybierzDate(Dzien(data));
        }
        EXPECT_TRUE(panel.WybierzTyp(QString::fromUtf8(typ)));
        if (*operacja) {
            EXPECT_TRUE(panel.WybierzOperacje(QString::fromUtf8(operacja)));
        }
        if (*papier) {
            panel.WpiszPapier(QString::fromUtf8(papier));
        }
        panel.WpiszIlosc(QString::fromUtf8(ilosc));
        if (*kurs) {
            panel.WpiszKurs(QString::fromUtf8(kurs));
        }
    }
    void Odpowiedzi(std::initializer_list<int> odpowiedzi) { e.komunikaty.Odpowiedzi = odpowiedzi; }
    TStanPortfela& Stan() { return model.Stan(); }
    int Liczba() { return model.Portfel().PosPapiery.Liczba(); }
    const TOpPap& Ostatni() { return model.Portfel().PosPapiery.Rekordy().back(); }
    // The row of the transaction list of a security and operation.
    int Wiersz(const char* papier, const char* operacja) {
        for (std::size_t i = 0; i < Stan().Transakcje.size(); ++i) {
            const TOpPap& r = Stan().Transakcje[i].Rekord;
            if (r.Nazwa.Tekst() == QString::fromUtf8(papier) &&
                r.NazwaOp.Tekst() == QString::fromUtf8(operacja)) {
                return static_cast<int>(i);
            }
        }
        ADD_FAILURE() << "no row " << papier;
        return -1;
    }
    // A row clicked, then the panel clicked: edit mode over the row.
    void Edytuj(int wiersz) {
        panel.ZaznaczWiersze({wiersz});
        panel.ListViewTransakcjeClick();
        panel.SetOpPapV();
    }

    TSrodowiskoPortfela e;
    QString sciezka;
    TModelPortfela model{e.baza.Root(), e.kursy, e.komunikaty};
    TPanelPapierow panel{model, e.kursy, e.komunikaty};
};

TOpPap Zakup(const char* nazwa, const char* data, int ilosc, double kurs) {
    return Operacja(nazwa, data, TypAkcje, OpUznanie, "Zakup papierów", ilosc, kurs);
}
TOpPap Wniesienie(const char* nazwa, int ilosc) {
    return Operacja(nazwa, "2005-01-03", TypAkcje, OpWniesienie, "Wniesienie papieru", ilosc, 9);
}
TOpPap Dluga(int ilosc) {
    return Kontrakt("FW20M05", "2005-06-01", "Otwarcie długiej pozycji", ilosc, 1450, 9, 10, 10);
}
TOpPap Krotka(int ilosc) {
    return Kontrakt("FW20M05", "2005-06-01", "Otwarcie krótkiej pozycji", ilosc, 1450, 9, 10, 10);
}

TEST(PanelPapierow, ValuesPerKindAsTheUserTypes) {
    struct {
        const char* typ;
        const char* operacja;
        const char* papier; // empty: the first choice stays, the kind letter is the chosen kind
        const char* ilosc;
        const char* kurs;
        const char* brutto;
        const char* prowizja;
        const char* netto;
    } const przypadki[] = {
        // 100 x 10 = 1000; 0,39 % = 3,90 added on a purchase, taken on a sale
        {"A", "Zakup papierów", "PKO", "100", "10", "1000,00", "3,90", "1003,90"},
        {"A", "Sprzedaż papierów", "PKO", "100", "10", "1000,00", "3,90", "996,10"},
        // 10 x 1000 = 10000; 0,2 % = 20
        {"O", "Zakup papierów", "", "10", "1000", "10000,00", "20,00", "10020,00"},
        // 1000 x 2,5 = 2500; 1 % = 25
        {"W", "Sprzedaż papierów", "WPKO", "1000", "2,5", "2500,00", "25,00", "2475,00"},
        // the margin deposit: 2 x 1500 x 10 % x 10 = 3000; 9 zł x 2 contracts
        {"F", "Otwarcie długiej pozycji", "FW20M05", "2", "1500", "3000,00", "18,00", "3018,00"},
        {"F", "Otwarcie krótkiej pozycji", "FW20M05", "2", "1500", "3000,00", "18,00", "3018,00"},
        {"F", "Zamknięcie długiej pozycji", "FW20M05", "2", "1500", "3000,00", "18,00", "2982,00"},
        {"F", "Zamknięcie krótkiej pozycji", "FW20M05", "2", "1500", "3000,00", "18,00", "2982,00"},
        // no deposit entry: the default 10 % and multiplier 10; 1 x 1400 x 0,1 x 10
        {"F", "Otwarcie długiej pozycji", "FW20U05", "1", "1400", "1400,00", "9,00", "1409,00"},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(std::string(c.typ) + " " + c.operacja + " " + c.papier);
        TPanel t;
        t.Wpisz(c.typ, c.operacja, c.papier, "2005-06-10", c.ilosc, c.kurs);
        const TPolaPapieru& p = t.panel.Pola();
        EXPECT_EQ(p.LabelT11, QString::fromUtf8(c.typ));
        EXPECT_EQ(p.Brutto, QString::fromUtf8(c.brutto));
        EXPECT_EQ(p.Prowizja, QString::fromUtf8(c.prowizja));
        EXPECT_EQ(p.Netto, QString::fromUtf8(c.netto));
        EXPECT_EQ(t.Stan().OstatniaIlosc, QString::fromUtf8(c.ilosc));
        // A typed commission keeps the gross value and moves the net one by its side.
        t.panel.WpiszProwizje(u"7,5"_s);
        EXPECT_EQ(p.Brutto, QString::fromUtf8(c.brutto));
        EXPECT_EQ(p.Prowizja, u"7,5"_s);
        const QString op = QString::fromUtf8(c.operacja);
        const double znak = op.startsWith(u"Otwa"_s) || op == u"Zakup papierów"_s ? 1 : -1;
        double brutto = 0;
        CzytajLiczbe(p.Brutto, brutto);
        EXPECT_EQ(p.Netto, UsunSpacje(FormatKwoty(brutto + znak * 7.5)));
    }
}

// Choosing a security fills in its price of the day, its kind and the split mark.
TEST(PanelPapierow, TheSecurityBringsItsPriceKindAndSplitMark) {
    TPanel t;
    t.e.Splity({Split("PKO", "2005-03-01", 10)});
    t.Wpisz("A", "Zakup papierów", "", "2005-02-01", "10", "");
    t.panel.WpiszUwagi(u"uwaga"_s);
    t.panel.WpiszPapier(u"PKO"_s);
    const TPolaPapieru& p = t.panel.Pola();
    EXPECT_EQ(p.Kurs, u"10"_s);
    EXPECT_EQ(p.Brutto, u"100,00"_s);
    EXPECT_EQ(p.LabelSplit, u"S"_s);
    EXPECT_EQ(p.Uwagi, QString());
    t.panel.WybierzDate(Dzien("2005-06-13"));
    EXPECT_EQ(p.Kurs, u"12"_s);
    EXPECT_EQ(p.LabelSplit, QString());
    // A security the database does not hold: shares at price 0.
    t.panel.WpiszPapier(u"NIEMA"_s);
    EXPECT_EQ(p.LabelT11, u"A"_s);
    EXPECT_EQ(p.Kurs, u"0"_s);
    t.panel.WpiszPapier(u"WPKO"_s);
    EXPECT_EQ(p.LabelT11, u"W"_s);
}

TEST(PanelPapierow, AQuantityThatDoesNotConvertGetsTheLastValidOneBack) {
    TPanel t;
    t.Wpisz("A", "Zakup papierów", "PKO", "2005-06-10", "25", "10");
    t.panel.WpiszIlosc(u"2x"_s);
    EXPECT_EQ(t.panel.Pola().Ilosc, u"25"_s);
    EXPECT_EQ(t.panel.Pola().Brutto, u"250,00"_s);
    t.panel.WpiszIlosc(QString());
    EXPECT_EQ(t.panel.Pola().Ilosc, u"0"_s);
    EXPECT_EQ(t.panel.Pola().Brutto, u"0"_s);
}

// The security choices follow the side of the operation; the index never is one.
TEST(PanelPapierow, TheChoicesFollowTheOperation) {
    TPanel t({Zakup("KGHM", "2005-02-01", 10, 40), Dluga(1)});
    struct {
        const char* typ;
        const char* operacja;
        QStringList papiery;
    } const przypadki[] = {
        {"A", "Zakup papierów", {u"PKO"_s, u"KGHM"_s}},
        {"A", "Sprzedaż papierów", {u"KGHM"_s}},
        {"F", "Otwarcie krótkiej pozycji", {u"FW20M05"_s, u"FW20U05"_s}},
        {"F", "Zamknięcie długiej pozycji", {u"FW20M05"_s}},
        {"W", "Zakup papierów", {u"WPKO"_s}},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.operacja);
        t.Wpisz(c.typ, c.operacja, "", "", "1", "");
        EXPECT_EQ(t.panel.Pola().Papiery, c.papiery);
    }
}

// Each check of SprawdzOperacje in turn, through WPROWADŹ: the message, no question, nothing added.
TEST(PanelPapierow, EveryCheckWithItsMessage) {
    struct {
        const char* opis;
        std::vector<TOpPap> operacje;
        std::function<void(TPanel&)> wpisz;
        QString komunikat; // empty: invalid without a word
    } const przypadki[] = {
        {"quantity 0",
         {},
         [](TPanel& t) { t.Wpisz("A", "Zakup papierów", "PKO", "", "0", "10"); },
         u"Liczba papierów musi być większa od zera!"_s},
        {"negative quantity",
         {},
         [](TPanel& t) { t.Wpisz("A", "Zakup papierów", "PKO", "", "-3", "10"); },
         u"Liczba papierów musi być większa od zera!"_s},
        {"net below zero",
         {Zakup("PKO", "2005-02-01", 10, 10)},
         [](TPanel& t) {
             t.Wpisz("A", "Sprzedaż papierów", "PKO", "", "1", "1");
             t.panel.WpiszProwizje(u"5"_s); // 1 - 5
         },
         u"Wartość netto musi być większa od zera!"_s},
        {"price 0",
         {},
         [](TPanel& t) { t.Wpisz("A", "Zakup papierów", "PKO", "", "10", "0"); },
         u"Kurs musi być większy od zera!"_s},
        {"a price that does not convert",
         {},
         [](TPanel& t) { t.Wpisz("A", "Zakup papierów", "PKO", "", "10", "1,2,3"); },
         QString()},
        {"blank security",
         {},
         [](TPanel& t) {
             t.Wpisz("A", "Zakup papierów", "", "", "10", "");
             t.panel.WpiszPapier(u"  "_s);
             t.panel.WpiszKurs(u"10"_s);
         },
         u"Nie wprowadzono nazwy papieru!"_s},
        {"no operation", {}, [](TPanel& t) { t.Wpisz("A", "", "PKO", "", "10", "10"); }, u"Zła operacja!"_s},
        {"expired contract",
         {},
         [](TPanel& t) { t.Wpisz("F", "Otwarcie długiej pozycji", "FW20M05", "2005-06-20", "1", "1500"); },
         u"Kontrakt wygasł dnia: 2005-06-17."_s},
        {"short while long",
         {Dluga(2)},
         [](TPanel& t) { t.Wpisz("F", "Otwarcie krótkiej pozycji", "FW20M05", "2005-06-10", "1", "1500"); },
         u"Masz otwartą długą pozycję. Nie można jednocześnie otworzyć krótkiej!"_s},
        {"long while short",
         {Krotka(2)},
         [](TPanel& t) { t.Wpisz("F", "Otwarcie długiej pozycji", "FW20M05", "2005-06-10", "1", "1500"); },
         u"Masz otwartą krótką pozycję. Nie można jednocześnie otworzyć długiej!"_s},
        {"closing long without a position",
         {},
         [](TPanel& t) { t.Wpisz("F", "Zamknięcie długiej pozycji", "FW20M05", "2005-06-10", "1", "1500"); },
         u"Nie masz otwartej pozycji odpowiadajacej zamknieciu!"_s},
        {"closing long of a short position",
         {Krotka(2)},
         [](TPanel& t) { t.Wpisz("F", "Zamknięcie długiej pozycji", "FW20M05", "2005-06-10", "1", "1500"); },
         u"Masz otwartą krótką pozycję!"_s},
        {"closing 3 of a long position of 2",
         {Dluga(2)},
         [](TPanel& t) { t.Wpisz("F", "Zamknięcie długiej pozycji", "FW20M05", "2005-06-10", "3", "1500"); },
         u"Nie masz tylu otwartych pozycji!"_s},
        {"closing short without a position",
         {},
         [](TPanel& t) { t.Wpisz("F", "Zamknięcie krótkiej pozycji", "FW20M05", "2005-06-10", "1", "1500"); },
         u"Nie masz otwartej pozycji odpowiadajacej zamknieciu!"_s},
        {"closing short of a long position",
         {Dluga(2)},
         [](TPanel& t) { t.Wpisz("F", "Zamknięcie krótkiej pozycji", "FW20M05", "2005-06-10", "1", "1500"); },
         u"Masz otwartą długą pozycję!"_s},
        {"closing 3 of a short position of 2",
         {Krotka(2)},
         [](TPanel& t) { t.Wpisz("F", "Zamknięcie krótkiej pozycji", "FW20M05", "2005-06-10", "3", "1500"); },
         u"Nie masz tylu otwartych pozycji!"_s},
        {"an index",
         {},
         [](TPanel& t) { t.Wpisz("A", "Zakup papierów", "WIG20", "2005-06-10", "1", "2000"); },
         u"Nie da się kupić indeksu!"_s},
        {"an index in other letters",
         {},
         [](TPanel& t) { t.Wpisz("A", "Zakup papierów", "wig20", "2005-06-10", "1", "2000"); },
         u"Nie da się kupić indeksu!"_s},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        TPanel t(c.operacje);
        c.wpisz(t);
        t.e.komunikaty = {};
        t.e.komunikaty.Odpowiedzi = {mrYes, mrYes, mrYes};
        bool pokazana = false;
        t.panel.PokazZakladke = [&pokazana] {
            pokazana = true;
        };
        EXPECT_FALSE(t.panel.ButtonWprowadzTransClick());
        EXPECT_EQ(t.e.komunikaty.Info, c.komunikat.isEmpty() ? QStringList() : QStringList{c.komunikat});
        EXPECT_EQ(t.e.komunikaty.Pytania, QStringList());
        EXPECT_EQ(t.Liczba(), static_cast<int>(c.operacje.size()));
        EXPECT_FALSE(t.Stan().ZmianyOperacji);
        EXPECT_TRUE(pokazana);
    }
}

// What passes: net exactly 0, the futures checks skipped for an update.
TEST(PanelPapierow, NetZeroPassesAndAnUpdateSkipsThePositionChecks) {
    TPanel t({Zakup("PKO", "2005-02-01", 10, 10), Dluga(2)});
    t.Wpisz("A", "Sprzedaż papierów", "PKO", "2005-06-10", "1", "5");
    t.panel.WpiszProwizje(u"5"_s);
    EXPECT_EQ(t.panel.Pola().Netto, u"0,00"_s);
    const TSprawdzenieOperacji s = t.panel.SprawdzOperacje(false);
    EXPECT_TRUE(s.Poprawna);
    EXPECT_EQ(s.Pytanie, Zapisac);

    t.Wpisz("F", "Otwarcie krótkiej pozycji", "FW20M05", "2005-06-10", "1", "1500");
    EXPECT_FALSE(t.panel.SprawdzOperacje(false).Poprawna);
    t.e.komunikaty = {};
    EXPECT_TRUE(t.panel.SprawdzOperacje(true).Poprawna);
    EXPECT_TRUE(t.e.komunikaty.Cisza());
}

// WPROWADŹ's questions in their order, each answered yes and no.
TEST(PanelPapierow, TheQuestionsOfAnEntryInTheirOrder) {
    const QString Brutto =
        u"Wartość brutto wyższa od posiadanych środków gotówkowych w wybranym dniu!\rCzy ma wystąpić debet na koncie gotówkowym?"_s;
    const QString Netto =
        u"Wartość netto wyższa od posiadanych środków gotówkowych w wybranym dniu!\rCzy ma wystąpić debet na koncie gotówkowym?"_s;
    struct {
        const char* opis;
        const char* papier;
        const char* data;
        const char* ilosc;
        std::vector<int> odpowiedzi;
        QStringList pytania;
        bool wprowadzona;
        bool zmiany; // ZmianyOperacji afterwards: the window rebuilds also after a cash refusal
    } const przypadki[] = {
        {"within the cash", "PKO", "2005-06-10", "50", {mrYes}, {Zapisac}, true, true},
        {"within the cash, no", "PKO", "2005-06-10", "50", {mrNo}, {Zapisac}, false, false},
        // 100 x 10 = 1000 = the cash; the net 1003,90 exceeds it
        {"net above the cash", "PKO", "2005-06-10", "100", {mrYes, mrYes}, {Zapisac, Netto}, true, true},
        {"net above the cash, no", "PKO", "2005-06-10", "100", {mrYes, mrNo}, {Zapisac, Netto}, false, true},
        {"gross above the cash", "PKO", "2005-06-10", "101", {mrYes, mrYes}, {Zapisac, Brutto}, true, true},
        {"gross above the cash, no",
         "PKO",
         "2005-06-10",
         "101",
         {mrYes, mrNo},
         {Zapisac, Brutto},
         false,
         true},
        {"not on the list", "NIEMA", "2005-06-10", "5", {mrYes}, {NieNaLiscie}, true, true},
        {"before the foundation",
         "PKO",
         "2004-12-20",
         "5",
         {mrYes, mrYes},
         {PytanieOZalozenie, Zapisac},
         true,
         true},
        {"before the foundation, no", "PKO", "2004-12-20", "5", {mrNo}, {PytanieOZalozenie}, false, false},
        {"before the foundation, then no",
         "PKO",
         "2004-12-20",
         "5",
         {mrYes, mrNo},
         {PytanieOZalozenie, Zapisac},
         false,
         false},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        TPanel t({}, 1000);
        t.Wpisz("A", "Zakup papierów", c.papier, c.data, c.ilosc, "10");
        t.e.komunikaty.Odpowiedzi = {c.odpowiedzi.begin(), c.odpowiedzi.end()};
        EXPECT_EQ(t.panel.ButtonWprowadzTransClick(), c.wprowadzona);
        EXPECT_EQ(t.e.komunikaty.Pytania, c.pytania);
        // A purchase beyond the cash leaves the account in debit, which the rebuild warns of.
        const bool debet = c.wprowadzona && c.pytania.size() == 2 && c.pytania[1] != Zapisac;
        EXPECT_EQ(t.e.komunikaty.Info,
                  debet ? QStringList{u"NA KONCIE GOTOWKOWYM MASZ DEBET , UZUPELNIJ GO!"_s} : QStringList());
        EXPECT_EQ(t.Liczba(), c.wprowadzona ? 1 : 0);
        EXPECT_EQ(t.Stan().Transakcje.size(), c.wprowadzona ? 1u : 0u);
        EXPECT_EQ(t.Stan().ZmianyOperacji, c.zmiany);
        if (c.wprowadzona) {
            const TOpPap& r = t.Ostatni();
            EXPECT_EQ(r.Nazwa.Tekst(), QString::fromUtf8(c.papier));
            EXPECT_EQ(TekstDaty(r.Data), QString::fromUtf8(c.data));
            EXPECT_EQ(r.TypPapieru, TypAkcje);
            EXPECT_EQ(r.RodzajOp, OpUznanie);
            EXPECT_EQ(r.NazwaOp.Tekst(), u"Zakup papierów"_s);
            // The ledger was rebuilt with it.
            EXPECT_EQ(t.Stan().Kasa().size(), 2u);
        }
        // Yes to the foundation question moves the date to the day before, on the settings page
        // too, whatever the later answers.
        const bool przesunieta = c.pytania.front() == PytanieOZalozenie && c.odpowiedzi.front() == mrYes;
        const char* zalozenie = przesunieta ? "2004-12-19" : "2005-01-03";
        EXPECT_EQ(TekstDaty(t.model.Portfel().DataZalozenia), QString::fromUtf8(zalozenie));
        EXPECT_EQ(TekstDaty(t.model.Ustawienia().DataZalozenia), QString::fromUtf8(zalozenie));
        if (przesunieta) {
            EXPECT_EQ(TekstDaty(t.model.NajpozniejszaDataZalozenia()), u"2004-12-19"_s);
        }
    }
}

TEST(PanelPapierow, ASaleNeedsTheHolding) {
    struct {
        const char* opis;
        const char* papier;
        const char* data;
        const char* ilosc;
        QStringList pytania;
        QString komunikat;
    } const przypadki[] = {
        {"not held",
         "KGHM",
         "2005-06-10",
         "5",
         {NieNaLiscie},
         u"Nie posiadasz takiego papieru!\rNie realizuję sprzedaży!"_s},
        // 40 held from 2005-02-01
        {"50 of 40",
         "PKO",
         "2005-06-10",
         "50",
         {Zapisac},
         u"Nie posiadasz wybranej liczby papierów!\rNie realizuję sprzedaży!"_s},
        {"before the purchase",
         "PKO",
         "2005-01-20",
         "10",
         {Zapisac},
         u"Nie posiadasz wybranej liczby papierów!\rNie realizuję sprzedaży!"_s},
        {"40 of 40", "PKO", "2005-06-10", "40", {Zapisac}, QString()},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        TPanel t({Zakup("PKO", "2005-02-01", 40, 10)});
        t.Wpisz("A", "Sprzedaż papierów", c.papier, c.data, c.ilosc, "11");
        t.e.komunikaty.Odpowiedzi = {mrYes};
        EXPECT_EQ(t.panel.ButtonWprowadzTransClick(), c.komunikat.isEmpty());
        EXPECT_EQ(t.e.komunikaty.Pytania, c.pytania);
        EXPECT_EQ(t.e.komunikaty.Info, c.komunikat.isEmpty() ? QStringList() : QStringList{c.komunikat});
        EXPECT_EQ(t.Liczba(), c.komunikat.isEmpty() ? 2 : 1);
    }
}

// 2 contracts at 1500, 10 % and multiplier 10: the field shows the deposit 3000,00, the record
// keeps the nominal value 30000 and its net value by "Otwa"; the list shows the deposit again.
TEST(PanelPapierow, AFuturesEntryStoresTheNominalValue) {
    TPanel t({}, 50000);
    t.Wpisz("F", "Otwarcie długiej pozycji", "FW20M05", "2005-06-10", "2", "1500");
    EXPECT_EQ(t.panel.Pola().Brutto, u"3000,00"_s);
    t.Odpowiedzi({mrYes});
    EXPECT_TRUE(t.panel.ButtonWprowadzTransClick());
    const TOpPap& r = t.Ostatni();
    EXPECT_EQ(r.WartoscBrutto, 30000);
    EXPECT_EQ(r.Prowizja, 18);
    EXPECT_EQ(r.WartoscNetto, 30018);
    EXPECT_EQ(r.Depozyt, 10);
    EXPECT_EQ(r.TypPapieru, TypKontrakty);
    EXPECT_EQ(r.RodzajOp, OpUznanie);
    EXPECT_EQ(r.Kurs, 1500);
    EXPECT_EQ(r.Ilosc, 2);
    const TWierszTransakcji& w = t.Stan().Transakcje.back();
    EXPECT_EQ(w.Kolumny[TWierszTransakcji::KolBrutto], u"3 000,00"_s);
    EXPECT_EQ(w.Kolumny[TWierszTransakcji::KolNetto], u"3 018,00"_s);
    ASSERT_EQ(t.Stan().Posiadane().size(), 1u);
    EXPECT_EQ(t.Stan().Posiadane()[0].Ilosc, 2);

    // Closing one of them: a sale-side operation of a contract needs no holding check.
    t.Wpisz("F", "Zamknięcie długiej pozycji", "FW20M05", "2005-06-13", "1", "1600");
    t.Odpowiedzi({mrYes});
    EXPECT_TRUE(t.panel.ButtonWprowadzTransClick());
    EXPECT_EQ(t.Ostatni().RodzajOp, OpObciazenie);
    EXPECT_EQ(t.Ostatni().WartoscBrutto, 16000);
    EXPECT_EQ(t.Ostatni().WartoscNetto, 16000 - 9);
    EXPECT_EQ(t.Stan().Posiadane()[0].Ilosc, 1);
}

// A deposit entry of 0 % would make the nominal value a division by zero.
TEST(PanelPapierow, AZeroDepositIsRefused) {
    TPanel t({}, 50000);
    t.e.Depozyty({WpisDepozytu("FW20M05", "2005-06-17", 0, 10)});
    t.Stan().Depozyty.WczytajDepozyty(u"Test"_s);
    t.Wpisz("F", "Otwarcie długiej pozycji", "FW20M05", "2005-06-10", "2", "1500");
    t.Odpowiedzi({mrYes});
    EXPECT_FALSE(t.panel.ButtonWprowadzTransClick());
    EXPECT_EQ(
        t.e.komunikaty.Info,
        QStringList{u"Depozyt kontraktu FW20M05 w tabeli depozytów wynosi 0%!\rNie realizuję operacji!"_s});
    EXPECT_EQ(t.Liczba(), 0);
}

// A contract without a deposit entry opens the deposit window until it has one or the window
// is left without OK; the way into edit mode never opens it.
TEST(PanelPapierow, AContractWithoutAnEntryAsksForOne) {
    struct {
        const char* opis;
        std::vector<bool> ok; // the window's answers in turn
        int dopiszPrzy;       // the call that adds the entry (from 1), 0 never
        int wywolania;
        const char* brutto; // 1 x 1400: the default 10 % x 10, or the new 20 % x 50
    } const przypadki[] = {
        {"left without OK", {false}, 0, 1, "1400,00"},
        {"OK without an entry asks again", {true, true, false}, 0, 3, "1400,00"},
        {"an entry defined", {true}, 1, 1, "14000,00"},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        TPanel t;
        t.Wpisz("F", "Otwarcie długiej pozycji", "", "2005-06-10", "1", "");
        int wywolania = 0;
        QStringList kontrakty;
        t.panel.OknoDepozytow = [&](const QString& kontrakt) {
            kontrakty << kontrakt;
            ++wywolania;
            if (wywolania == c.dopiszPrzy) {
                t.Stan().Depozyty.Dodaj(kontrakt, Dzien("2005-09-16"), u"20"_s, u"50"_s);
            }
            return wywolania <= static_cast<int>(c.ok.size()) &&
                   c.ok[static_cast<std::size_t>(wywolania - 1)];
        };
        t.panel.WpiszPapier(u"FW20U05"_s);
        EXPECT_EQ(wywolania, c.wywolania);
        EXPECT_EQ(kontrakty.value(0), u"FW20U05"_s);
        EXPECT_EQ(t.panel.Pola().Brutto, QString::fromUtf8(c.brutto));
        EXPECT_EQ(t.panel.Pola().Netto,
                  UsunSpacje(FormatKwoty(KwotaZTekstu(QString::fromUtf8(c.brutto)) + 9)));
        wywolania = 0;
        t.panel.SetOpPapV();
        EXPECT_EQ(wywolania, 0);
    }
}

TEST(PanelPapierow, ARowClickedShowsItAndFillsTheFields) {
    TPanel t({Zakup("PKO", "2005-02-01", 40, 1234.5)});
    t.panel.ZaznaczWiersze({0});
    t.panel.ListViewTransakcjeClick();
    EXPECT_FALSE(t.panel.TrybEdycji());
    const TWidokOperacji& v = t.panel.Widok();
    EXPECT_EQ(v.Data, u"2005-02-01"_s);
    EXPECT_EQ(v.Papier, u"PKO"_s);
    EXPECT_EQ(v.Operacja, u"Zakup papierów"_s);
    EXPECT_EQ(v.Ilosc, u"40"_s);
    EXPECT_EQ(v.Kurs, u"1 234,50"_s);
    EXPECT_EQ(v.Brutto, u"49 380,00"_s);
    const TPolaPapieru& p = t.panel.Pola();
    EXPECT_EQ(p.Operacja(), u"Zakup papierów"_s);
    EXPECT_EQ(p.Papier, u"PKO"_s);
    EXPECT_EQ(p.Ilosc, u"40"_s);
    EXPECT_EQ(p.Kurs, u"1234,50"_s); // without the grouping space, so the field converts it
    // The commission of today's settings: 49380 x 0,39 % = 192,582
    EXPECT_EQ(p.Prowizja, u"192,58"_s);
    t.panel.SetOpPapV();
    EXPECT_TRUE(t.panel.TrybEdycji());
    EXPECT_EQ(p.Papier, u"PKO"_s);

    t.panel.ZaznaczWiersze({});
    t.panel.ListViewTransakcjeClick();
    EXPECT_EQ(p.Ilosc, u"0"_s);
    EXPECT_EQ(p.Brutto, u"0,00"_s);
    EXPECT_EQ(v.Papier, QString());
}

// Enter updates the selected row, or enters a new operation without one.
TEST(PanelPapierow, EnterUpdatesTheSelectedRowOrEntersANewOne) {
    TPanel t({Zakup("PKO", "2005-02-01", 40, 10)});
    t.Edytuj(0);
    t.panel.WpiszIlosc(u"30"_s);
    t.Odpowiedzi({mrYes});
    EXPECT_TRUE(t.panel.DateTimePickerTransKeyDown());
    ASSERT_EQ(t.Liczba(), 1);
    EXPECT_EQ(t.Ostatni().Ilosc, 30);
    EXPECT_EQ(t.Ostatni().Kurs, 10);
    EXPECT_EQ(t.Ostatni().WartoscBrutto, 300);
    EXPECT_EQ(t.Stan().Transakcje.size(), 1u);
    EXPECT_EQ(t.Stan().Transakcje[0].Rekord.Ilosc, 30);
    EXPECT_TRUE(t.panel.Zaznaczone().empty());
    EXPECT_TRUE(t.Stan().ZmianyOperacji);

    t.Wpisz("A", "Zakup papierów", "KGHM", "2005-06-10", "3", "50");
    t.Odpowiedzi({mrYes});
    EXPECT_TRUE(t.panel.DateTimePickerTransKeyDown());
    EXPECT_EQ(t.Liczba(), 2);
    EXPECT_EQ(t.Ostatni().Nazwa.Tekst(), u"KGHM"_s);
}

// An updated futures row is rebuilt from the fields as a new one is: the list's deposit becomes
// the nominal value again, the side and the deposit percent come from the operation and the table.
TEST(PanelPapierow, UpdatingAFuturesRowStoresTheNominalValueAgain) {
    TPanel t({Dluga(2)}, 50000);
    t.Edytuj(0);
    // The row's price 1450 and 3 contracts: deposit 3 x 1450 x 10 % x 10 = 4350
    t.panel.WpiszIlosc(u"3"_s);
    EXPECT_EQ(t.panel.Pola().Brutto, u"4350,00"_s);
    t.panel.WpiszUwagi(u"dokupione"_s);
    t.Odpowiedzi({mrYes});
    EXPECT_TRUE(t.panel.ButtonAktClick());
    EXPECT_EQ(t.e.komunikaty.Pytania, QStringList{Zapisac});
    ASSERT_EQ(t.Liczba(), 1);
    const TOpPap& r = t.Ostatni();
    EXPECT_EQ(r.Ilosc, 3);
    EXPECT_EQ(r.Kurs, 1450);
    EXPECT_EQ(r.WartoscBrutto, 43500);
    EXPECT_EQ(r.Prowizja, 27);
    EXPECT_EQ(r.WartoscNetto, 43527);
    EXPECT_EQ(r.Depozyt, 10);
    EXPECT_EQ(r.TypPapieru, TypKontrakty);
    EXPECT_EQ(r.RodzajOp, OpUznanie);
    EXPECT_EQ(r.Uwagi.Tekst(), u"dokupione"_s);
    EXPECT_EQ(t.Stan().Posiadane()[0].Ilosc, 3);
    EXPECT_EQ(t.panel.Widok().Operacja, QString());
}

TEST(PanelPapierow, UpdateRefusals) {
    struct {
        const char* opis;
        std::function<void(TPanel&)> wpisz;
        std::vector<int> odpowiedzi;
        QStringList pytania;
        QStringList info;
        QStringList bledy;
        bool zmieniona;
    } const przypadki[] = {
        {"the initial state",
         [](TPanel& t) {
             t.Edytuj(t.Wiersz("PKO", "Wniesienie papieru"));
             t.panel.WybierzOperacje(u"Zakup papierów"_s); // its own name is none of the list's
         },
         {mrYes},
         {},
         {StanPoczatkowy},
         {},
         false},
        {"no row selected",
         [](TPanel& t) { t.Wpisz("A", "Zakup papierów", "PKO", "2005-06-10", "3", "10"); },
         {mrYes},
         {},
         {},
         {},
         false},
        {"answered no",
         [](TPanel& t) { t.Edytuj(t.Wiersz("PKO", "Zakup papierów")); },
         {mrNo},
         {Zapisac},
         {},
         {},
         false},
        {"the record is not in the portfolio",
         [](TPanel& t) {
             t.Edytuj(t.Wiersz("PKO", "Zakup papierów"));
             t.model.Portfel().PosPapiery.UsunRekord(t.Stan().Transakcje[t.panel.Zaznaczone()[0]].Rekord);
         },
         {mrYes},
         {Zapisac},
         {},
         {u"402"_s},
         false},
        // 10 initial + 40 bought - 20 sold: the sale of 20 may become 50, not 51
        {"a sale beyond the holding",
         [](TPanel& t) {
             t.Edytuj(t.Wiersz("PKO", "Sprzedaż papierów"));
             t.panel.WpiszIlosc(u"51"_s);
         },
         {mrYes},
         {Zapisac},
         {u"Nie posiadasz wybranej liczby papierów!\rNie realizuję uaktualnienia!"_s},
         {},
         false},
        {"a sale up to the holding",
         [](TPanel& t) {
             t.Edytuj(t.Wiersz("PKO", "Sprzedaż papierów"));
             t.panel.WpiszIlosc(u"50"_s);
         },
         {mrYes},
         {Zapisac},
         {},
         {},
         true},
        // The purchase of 40 turned into a sale: 10 are left without it, so a sale of 20 is
        // refused (counting its 40 as a sale's would allow it).
        {"a purchase turned into a sale beyond the holding",
         [](TPanel& t) {
             t.Edytuj(t.Wiersz("PKO", "Zakup papierów"));
             t.panel.WybierzOperacje(u"Sprzedaż papierów"_s);
             t.panel.WpiszPapier(u"PKO"_s);
             t.panel.WpiszIlosc(u"20"_s);
             t.panel.WpiszKurs(u"10"_s);
         },
         {mrYes},
         {Zapisac},
         {u"Nie posiadasz wybranej liczby papierów!\rNie realizuję uaktualnienia!"_s},
         {},
         false},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        TPanel t({Wniesienie("PKO", 10), Zakup("PKO", "2005-02-01", 40, 10),
                  Operacja("PKO", "2005-03-01", TypAkcje, OpObciazenie, "Sprzedaż papierów", 20, 11)});
        c.wpisz(t);
        const std::vector<TOpPap> przed = t.model.Portfel().PosPapiery.Rekordy();
        t.e.komunikaty = {};
        t.e.komunikaty.Odpowiedzi = {c.odpowiedzi.begin(), c.odpowiedzi.end()};
        EXPECT_EQ(t.panel.ButtonAktClick(), c.zmieniona);
        EXPECT_EQ(t.e.komunikaty.Pytania, c.pytania);
        EXPECT_EQ(t.e.komunikaty.Info, c.info);
        EXPECT_EQ(t.e.komunikaty.NumeryBledow(), c.bledy);
        if (!c.zmieniona) {
            EXPECT_EQ(t.model.Portfel().PosPapiery.Rekordy(), przed);
        } else {
            EXPECT_EQ(t.Stan().IlePrzed(u"PKO"_s, Dzien("2005-06-15")), 0);
        }
    }
}

TEST(PanelPapierow, DeletingSeveralRowsFromTheLast) {
    const std::vector<TOpPap> operacje = {Wniesienie("PKO", 10), Zakup("PKO", "2005-02-01", 40, 10),
                                          Zakup("KGHM", "2005-02-02", 5, 40),
                                          Zakup("PKO", "2005-03-01", 1, 11)};
    struct {
        const char* opis;
        std::vector<std::pair<const char*, const char*>> wiersze;
        int odpowiedz;
        bool brakujacy; // the first selected row's record is missing from the portfolio
        QStringList pytania;
        QStringList info;
        QStringList bledy;
        int usuniete;
    } const przypadki[] = {
        {"two rows",
         {{"KGHM", "Zakup papierów"}, {"PKO", "Zakup papierów"}},
         mrYes,
         false,
         {u"Czy usunąć wybrane transakcje?"_s},
         {},
         {},
         2},
        {"answered no",
         {{"KGHM", "Zakup papierów"}},
         mrNo,
         false,
         {u"Czy usunąć wybrane transakcje?"_s},
         {},
         {},
         0},
        {"with an initial-state row",
         {{"KGHM", "Zakup papierów"}, {"PKO", "Wniesienie papieru"}},
         mrYes,
         false,
         {},
         {StanPoczatkowy},
         {},
         0},
        {"a row the portfolio does not hold",
         {{"KGHM", "Zakup papierów"}, {"PKO", "Zakup papierów"}},
         mrYes,
         true,
         {u"Czy usunąć wybrane transakcje?"_s},
         {},
         {u"401"_s},
         1},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        TPanel t(operacje);
        std::vector<int> wiersze;
        std::vector<TOpPap> rekordy;
        for (const auto& [papier, operacja] : c.wiersze) {
            wiersze.push_back(t.Wiersz(papier, operacja));
            rekordy.push_back(t.Stan().Transakcje[static_cast<std::size_t>(wiersze.back())].Rekord);
        }
        t.panel.ZaznaczWiersze(wiersze);
        t.panel.ListViewTransakcjeClick();
        t.panel.SetOpPapV();
        if (c.brakujacy) {
            t.model.Portfel().PosPapiery.UsunRekord(rekordy[0]);
        }
        const int przed = t.Liczba();
        t.e.komunikaty = {};
        t.e.komunikaty.Odpowiedzi = {c.odpowiedz};
        EXPECT_EQ(t.panel.ButtonAnulujTransClick(), c.usuniete);
        EXPECT_EQ(t.e.komunikaty.Pytania, c.pytania);
        EXPECT_EQ(t.e.komunikaty.Info, c.info);
        EXPECT_EQ(t.e.komunikaty.NumeryBledow(), c.bledy);
        EXPECT_EQ(t.Liczba(), przed - c.usuniete);
        EXPECT_EQ(t.Stan().Transakcje.size(), operacje.size() - static_cast<std::size_t>(c.usuniete));
        EXPECT_EQ(t.Stan().ZmianyOperacji, c.odpowiedz == mrYes && c.info.isEmpty());
        if (c.usuniete > 0) {
            EXPECT_FALSE(t.panel.TrybEdycji());
            // Each deleted record is gone from the portfolio and the list.
            for (std::size_t i = c.brakujacy ? 1 : 0; i < rekordy.size(); ++i) {
                EXPECT_LT(t.model.Portfel().PosPapiery.Znajdz(rekordy[i]), 0);
            }
        }
        if (c.brakujacy) {
            // The row that could not go stays, and stays selected.
            ASSERT_EQ(t.panel.Zaznaczone().size(), 1u);
            EXPECT_EQ(t.Stan().Transakcje[static_cast<std::size_t>(t.panel.Zaznaczone()[0])].Rekord,
                      rekordy[0]);
        }
    }
}

TEST(PanelPapierow, ClearingTheFields) {
    TPanel t({Zakup("PKO", "2005-02-01", 40, 10)});
    t.Wpisz("F", "Otwarcie długiej pozycji", "FW20M05", "2005-06-10", "2", "1500");
    t.panel.WpiszUwagi(u"x"_s);
    bool finansowy = false;
    t.panel.WyczyscPanelFinansowy = [&finansowy] {
        finansowy = true;
    };
    t.panel.MIWyczyscClick();
    const TPolaPapieru& p = t.panel.Pola();
    EXPECT_TRUE(finansowy);
    EXPECT_EQ(TekstDaty(p.Data), u"2005-06-15"_s);
    EXPECT_EQ(p.Typ, u"A"_s);
    EXPECT_EQ(p.Operacja(), u"Sprzedaż papierów"_s);
    EXPECT_EQ(p.Papier, QString());
    EXPECT_EQ(p.Papiery, QStringList{u"PKO"_s}); // the holdings, for a sale
    EXPECT_EQ(p.Ilosc, u"0"_s);
    EXPECT_EQ(p.Kurs, u"0"_s);
    EXPECT_EQ(p.Prowizja, u"0"_s);
    EXPECT_EQ(p.Brutto, u"0,00"_s);
    EXPECT_EQ(p.Netto, u"0,00"_s);
    EXPECT_EQ(p.Uwagi, QString());
}

} // namespace
} // namespace merkat::test
