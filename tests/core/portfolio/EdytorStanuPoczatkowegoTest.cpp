// The initial-state editor without its window: the list of initial securities, the fields and
// what their changes reckon, entering, changing and deleting with the designed checks and
// questions, and what the portfolio window takes back when the editor closes.

#include "core/portfolio/EdytorStanuPoczatkowego.h"

#include "core/common/Daty.h"
#include "core/portfolio/ModelPortfela.h"
#include "core/portfolio/SrodowiskoPortfela.h"

#include <gtest/gtest.h>

namespace merkat::test {
namespace {

using namespace Qt::StringLiterals;

// Founded 2004-05-10 with three initial securities, among them a price of 0,045 (shown 0,04)
// and a futures contract (whose list shows a deposit of 0,00, since initial records carry no
// deposit percent), and a later purchase. Linear commission 0,39 % for shares, 9 zł a contract.
// PKO was split 10 : 1 on 2004-06-01.
class TEdytor {
public:
    TEdytor() {
        e.Kursy({Notowanie("PKO", "2004-03-01", 25), Notowanie("KGHM", "2004-03-01", 40),
                 Notowanie("FW20M05", "2004-03-01", 1500, 'F'), Notowanie("ALFA-W", "2004-03-01", 2, 'W')});
        e.Splity({Split("PKO", "2004-06-01", 10)});
        TPlikPortfela& p = e.portfel;
        p.Nazwa = u"Emerytura"_s;
        p.DataZalozenia = Dzien("2004-05-10");
        p.ProwLinA = 0.39;
        p.ProwLinF = 9;
        for (const TOpPap& r : Zapisane()) {
            p.PosPapiery.Dodaj(r);
        }
        QDir().mkpath(QDir(e.baza.Root()).filePath(u"dane/portfele"_s));
        sciezka = QDir(e.baza.Root()).filePath(u"dane/portfele/Emerytura.prt"_s);
        EXPECT_TRUE(p.Zapisz(sciezka));
        model.Stan().Dzis = Dzien("2005-06-15");
        EXPECT_TRUE(model.OtworzPlik(sciezka));
        model.Zaladuj();
        e.komunikaty.Info.clear();
        edytor = std::make_unique<TEdytorStanuPoczatkowego>(model.Stan(), e.kursy, e.komunikaty);
    }

    static std::vector<TOpPap> Zapisane() {
        TOpPap kontrakt =
            Operacja("FW20M05", "2004-05-10", TypKontrakty, OpWniesienie, "Wniesienie papieru", 2, 1500);
        return {
            Operacja("PKO", "2004-05-10", TypAkcje, OpWniesienie, "Wniesienie papieru", 10, 1234.5),
            Operacja("KGHM", "2004-05-10", TypAkcje, OpWniesienie, "Wniesienie papieru", 5, 0.045),
            kontrakt,
            Operacja("PKO", "2005-02-01", TypAkcje, OpUznanie, "Zakup papierów", 100, 10, 5),
        };
    }

    int Wiersz(const char* papier) const {
        const auto& l = edytor->Lista();
        for (std::size_t i = 0; i < l.size(); ++i) {
            if (l[i].Rekord.Nazwa.Tekst() == QString::fromUtf8(papier)) {
                return static_cast<int>(i);
            }
        }
        ADD_FAILURE() << "no row " << papier;
        return -1;
    }
    QStringList Papiery() const {
        QStringList n;
        for (const TWierszTransakcji& w : edytor->Lista()) {
            n << w.Rekord.Nazwa.Tekst();
        }
        return n;
    }
    // A new initial security typed in edit mode: kind, date, security, quantity.
    void Wpisz(const char* typ, const char* data, const char* papier, const char* ilosc) {
        edytor->KliknijPanel();
        edytor->ZmienTyp(QString::fromUtf8(typ));
        edytor->ZmienDate(Dzien(data));
        edytor->ZmienPapier(QString::fromUtf8(papier));
        edytor->ZmienIlosc(QString::fromUtf8(ilosc));
    }
    void Odpowiedzi(std::initializer_list<int> o) { e.komunikaty.Odpowiedzi.assign(o); }
    const std::vector<TOpPap>& Rekordy() const { return model.Portfel().PosPapiery.Rekordy(); }
    const TPolaStanuPoczatkowego& Pola() const { return edytor->Pola(); }

    TSrodowiskoPortfela e;
    QString sciezka;
    TModelPortfela model{e.baza.Root(), e.kursy, e.komunikaty};
    std::unique_ptr<TEdytorStanuPoczatkowego> edytor;
};

const QString Zapisac = u"Czy zapisać operację?"_s;
const QString SpozaListy = u"Takiego papieru nie ma na liście!\rCzy napewno wprowadzić dane?"_s;
const QString Przesunac =
    u"Wprowadzenie transakcji z datą wcześniejszą spowoduje przesunięcie daty założenia "
    u"portfela!\rKontynuować?"_s;
const QString Liczba = u"Liczba papierów musi być większa od zera!"_s;
const QString BrakNazwy = u"Nie wprowadzono nazwy papieru!"_s;

TEST(EdytorStanuPoczatkowego, OpensWithTheInitialSecuritiesOnly) {
    TEdytor t;
    EXPECT_EQ(t.edytor->Caption(), u"Edycja salda początkowego papierów... [Emerytura]"_s);
    EXPECT_EQ(t.Papiery(), QStringList({u"PKO"_s, u"KGHM"_s, u"FW20M05"_s}));
    EXPECT_EQ(t.edytor->Lista()[0].Kolumny[TWierszTransakcji::KolKurs], u"1 234,50"_s);
    EXPECT_FALSE(t.edytor->Zmiany());
    EXPECT_FALSE(t.edytor->TrybEdycji());
    EXPECT_EQ(t.Pola().Ilosc, u"1"_s);
    // The security list is empty until a kind is chosen.
    EXPECT_TRUE(t.edytor->Papiery().isEmpty());
    t.edytor->ZmienTyp(u"A"_s);
    EXPECT_EQ(t.edytor->Papiery(), QStringList({u"KGHM"_s, u"PKO"_s}));
    t.edytor->ZmienTyp(u"W"_s);
    EXPECT_EQ(t.edytor->Papiery(), QStringList{u"ALFA-W"_s});
    t.edytor->ZmienTyp(QString()); // empty counts as "A"
    EXPECT_EQ(t.edytor->Papiery(), QStringList({u"KGHM"_s, u"PKO"_s}));
    EXPECT_TRUE(t.e.komunikaty.Cisza());
}

// The fields: the security brings its price of the entry date, its kind and the split mark; the
// quantity, price and commission reckon gross, commission and net with two decimals.
TEST(EdytorStanuPoczatkowego, FieldsReckonTheAmounts) {
    TEdytor t;
    t.edytor->ZmienUwagi(u"stare"_s);
    t.Wpisz("A", "2004-03-01", "PKO", "1");
    const TPolaStanuPoczatkowego& p = t.Pola();
    EXPECT_TRUE(p.Split); // split on 2004-06-01, after the entry date
    EXPECT_EQ(p.LabelT11, u"A"_s);
    EXPECT_EQ(p.Kurs, u"25"_s);
    EXPECT_EQ(p.Uwagi, QString());
    // 1 x 25; 0,39 % of 25 = 0,0975
    EXPECT_EQ(p.Brutto, u"25,00"_s);
    EXPECT_EQ(p.Prowizja, u"0,10"_s);
    EXPECT_EQ(p.Netto, u"25,10"_s);

    struct {
        const char* opis;
        const char* pole; // "I" quantity, "K" price, "P" commission
        const char* tekst;
        const char *ilosc, *brutto, *prowizja, *netto;
    } const kroki[] = {
        // 40 x 25 = 1000; 0,39 % = 3,90
        {"quantity", "I", "40", "40", "1000,00", "3,90", "1003,90"},
        {"price", "K", "25,5", "40", "1020,00", "3,98", "1023,98"},
        {"commission typed", "P", "7,5", "40", "1020,00", "7,50", "1027,50"},
        {"commission no number: ignored", "P", "x", "40", "1020,00", "x", "1027,50"},
        {"quantity no whole number: the last valid one", "I", "12a", "40", "1020,00", "x", "1027,50"},
        {"quantity emptied", "I", "", "0", "0", "x", "1027,50"},
        {"quantity again", "I", "2", "2", "51,00", "0,20", "51,20"},
        // The price is no number: the quantity falls back to the last valid one.
        {"price no number", "K", "-", "2", "51,00", "0,20", "51,20"},
    };
    for (const auto& k : kroki) {
        SCOPED_TRACE(k.opis);
        const QString tekst = QString::fromUtf8(k.tekst);
        if (*k.pole == 'I') {
            t.edytor->ZmienIlosc(tekst);
        } else if (*k.pole == 'K') {
            t.edytor->ZmienKurs(tekst);
        } else {
            t.edytor->ZmienProwizje(tekst);
        }
        EXPECT_EQ(p.Ilosc, QString::fromUtf8(k.ilosc));
        EXPECT_EQ(p.Brutto, QString::fromUtf8(k.brutto));
        EXPECT_EQ(p.Prowizja, QString::fromUtf8(k.prowizja));
        EXPECT_EQ(p.Netto, QString::fromUtf8(k.netto));
    }

    // A futures contract: the commission is 9 zł a contract, by the quantity.
    t.Wpisz("F", "2004-03-01", "FW20M05", "3");
    EXPECT_EQ(p.LabelT11, u"F"_s);
    EXPECT_FALSE(p.Split);
    EXPECT_EQ(p.Brutto, u"4500,00"_s);
    EXPECT_EQ(p.Prowizja, u"27,00"_s);
    EXPECT_EQ(p.Netto, u"4527,00"_s);
    // A security the database does not know: kind "A", price 0.
    t.edytor->ZmienPapier(u"NIEZNANY"_s);
    EXPECT_EQ(p.LabelT11, u"A"_s);
    EXPECT_EQ(p.Kurs, u"0"_s);
    EXPECT_EQ(p.Brutto, u"0"_s);
    EXPECT_TRUE(t.e.komunikaty.Cisza());
}

// WPROWADŹ before the foundation date: the date moves to the day before the entry at once, the
// record is stored and listed, and the portfolio window takes it all back when the editor closes.
TEST(EdytorStanuPoczatkowego, EnterBeforeTheFoundationDateAndHandBack) {
    TEdytor t;
    t.Wpisz("A", "2004-03-01", "PKO", "40");
    t.edytor->ZmienUwagi(u"z IKE"_s);
    t.Odpowiedzi({mrYes, mrYes});
    EXPECT_TRUE(t.edytor->ButtonWprowadzPapClick());
    EXPECT_EQ(t.e.komunikaty.Pytania, QStringList({Przesunac, Zapisac}));
    EXPECT_TRUE(t.edytor->Zmiany());
    EXPECT_EQ(TekstDaty(t.model.Portfel().DataZalozenia), u"2004-02-29"_s);
    ASSERT_EQ(t.Rekordy().size(), 5u);
    const TOpPap& r = t.Rekordy().back();
    EXPECT_EQ(r.Nazwa.Tekst(), u"PKO"_s);
    EXPECT_EQ(r.Ilosc, 40);
    EXPECT_EQ(r.Kurs, 25);
    EXPECT_EQ(r.WartoscBrutto, 1000);
    EXPECT_EQ(r.Prowizja, 3.9);
    EXPECT_EQ(r.WartoscNetto, 1003.9);
    EXPECT_EQ(TekstDaty(r.Data), u"2004-03-01"_s);
    EXPECT_EQ(r.TypPapieru, TypAkcje);
    EXPECT_EQ(r.RodzajOp, OpWniesienie);
    EXPECT_EQ(r.NazwaOp.Tekst(), u"Wniesienie papieru"_s);
    EXPECT_EQ(r.Uwagi.Tekst(), u"z IKE"_s);
    EXPECT_EQ(r.Depozyt, 0);
    const TWierszTransakcji& w = t.edytor->Lista().back();
    EXPECT_EQ(w.Caption, u"2004-03-01"_s);
    EXPECT_EQ(w.Kolumny[TWierszTransakcji::KolBrutto], u"1 000,00"_s);
    EXPECT_EQ(w.Ikona, 2);

    TStanPortfela& s = t.model.Stan();
    s.ZmianyUstawien = s.DoPrzeliczenia = false;
    PoEdycjiStanuPoczatkowego(t.model, *t.edytor);
    EXPECT_TRUE(s.ZmianyUstawien);
    EXPECT_TRUE(s.DoPrzeliczenia);
    EXPECT_FALSE(s.ZmianyOperacji);
    EXPECT_EQ(s.Transakcje.size(), 5u);
    EXPECT_EQ(s.Transakcje.front().Caption, u"2004-03-01"_s); // sorted by the transaction order
    EXPECT_EQ(s.Transakcje.front().Rekord.WartoscBrutto, 0);  // a code-2 copy, as on opening
    EXPECT_EQ(TekstDaty(t.model.Ustawienia().DataZalozenia), u"2004-02-29"_s);
    EXPECT_EQ(TekstDaty(t.model.NajpozniejszaDataZalozenia()), u"2005-02-01"_s);
    // The holdings include it, split: (10 + 40) x 10 before the split, then 100 bought.
    const auto& posiadane = s.Posiadane();
    const auto pko = std::find_if(posiadane.cbegin(), posiadane.cend(),
                                  [](const TWierszPosiadania& h) { return h.Caption == u"PKO"_s; });
    ASSERT_NE(pko, posiadane.cend());
    EXPECT_EQ(pko->Ilosc, 600);
    // The save writes the moved date from the settings page.
    ASSERT_TRUE(t.model.ZapiszPortfel());
    TPlikPortfela zapisany(t.e.komunikaty);
    zapisany.KatalogProgramu = t.e.baza.Root();
    ASSERT_TRUE(zapisany.Wczytaj(t.sciezka, false));
    EXPECT_EQ(TekstDaty(zapisany.DataZalozenia), u"2004-02-29"_s);
    EXPECT_EQ(zapisany.PosPapiery.Liczba(), 5);
}

TEST(EdytorStanuPoczatkowego, EnterChecksAndQuestions) {
    struct {
        const char* opis;
        const char* papier;
        const char* ilosc;
        const char* data;
        std::initializer_list<int> odpowiedzi;
        QStringList info;
        QStringList pytania;
        bool wprowadzone;
        const char* zalozenie;
    } const przypadki[] = {
        {"on the list", "KGHM", "5", "2004-05-10", {mrYes}, {}, {Zapisac}, true, "2004-05-10"},
        {"not on the list", "NOWY", "5", "2004-05-10", {mrYes}, {}, {SpozaListy}, true, "2004-05-10"},
        {"answered no", "KGHM", "5", "2004-05-10", {mrNo}, {}, {Zapisac}, false, "2004-05-10"},
        {"both refused", " ", "0", "2004-05-10", {mrYes}, {Liczba, BrakNazwy}, {}, false, "2004-05-10"},
        {"quantity 0", "KGHM", "0", "2004-05-10", {mrYes}, {Liczba}, {}, false, "2004-05-10"},
        {"negative quantity", "KGHM", "-3", "2004-05-10", {mrYes}, {Liczba}, {}, false, "2004-05-10"},
        {"foundation date kept", "KGHM", "5", "2004-05-09", {mrNo}, {}, {Przesunac}, false, "2004-05-10"},
        // Agreeing to move the foundation date and then not saving keeps the moved date.
        {"moved, not saved",
         "KGHM",
         "5",
         "2004-05-09",
         {mrYes, mrNo},
         {},
         {Przesunac, Zapisac},
         false,
         "2004-05-08"},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        TEdytor t;
        t.Wpisz("A", c.data, c.papier, c.ilosc);
        t.Odpowiedzi(c.odpowiedzi);
        EXPECT_EQ(t.edytor->ButtonWprowadzPapClick(), c.wprowadzone);
        EXPECT_EQ(t.e.komunikaty.Info, c.info);
        EXPECT_EQ(t.e.komunikaty.Pytania, c.pytania);
        EXPECT_EQ(t.Rekordy().size(), c.wprowadzone ? 5u : 4u);
        EXPECT_EQ(t.edytor->Lista().size(), c.wprowadzone ? 4u : 3u);
        EXPECT_EQ(t.edytor->Zmiany(), c.wprowadzone);
        EXPECT_EQ(TekstDaty(t.model.Portfel().DataZalozenia), QString::fromUtf8(c.zalozenie));
    }
}

TEST(EdytorStanuPoczatkowego, AFieldThatIsNoNumberIsRefusedBeforeAnyQuestion) {
    TEdytor t;
    t.Wpisz("A", "2004-05-10", "KGHM", "5");
    t.edytor->ZmienProwizje(u"1,2,3"_s);
    t.Odpowiedzi({mrYes});
    EXPECT_FALSE(t.edytor->ButtonWprowadzPapClick());
    EXPECT_EQ(t.e.komunikaty.Info,
              QStringList{u"Błąd konwersji danych: \"1,2,3\" w polu Prowizja nie jest liczbą!"_s});
    EXPECT_TRUE(t.e.komunikaty.Pytania.isEmpty());
    EXPECT_EQ(t.Rekordy().size(), 4u);
}

TEST(EdytorStanuPoczatkowego, ClickOnTheListLoadsTheRow) {
    TEdytor t;
    t.edytor->KliknijPanel();
    t.edytor->KliknijListe({t.Wiersz("PKO")});
    EXPECT_FALSE(t.edytor->TrybEdycji());
    const TPolaStanuPoczatkowego& p = t.Pola();
    EXPECT_EQ(TekstDaty(p.Data), u"2004-05-10"_s);
    EXPECT_EQ(p.LabelOPDat, u"2004-05-10"_s);
    EXPECT_EQ(p.Papier, u"PKO"_s);
    EXPECT_EQ(p.LabelOPTyp, u"Wniesienie papieru"_s);
    EXPECT_EQ(p.Ilosc, u"10"_s);
    EXPECT_EQ(p.LabelOPKur, u"1 234,50"_s);
    EXPECT_EQ(p.Kurs, u"1234,50"_s);
    EXPECT_EQ(p.LabelOPWB, u"12 345,00"_s);
    EXPECT_EQ(p.Brutto, u"12345,00"_s);
    EXPECT_EQ(p.Typ, u"A"_s);
    EXPECT_EQ(p.LabelT11, u"A"_s);
    EXPECT_EQ(t.edytor->Papiery(), QStringList({u"KGHM"_s, u"PKO"_s}));
    // The loaded quantity is the valid one a price that is no number falls back to.
    t.edytor->ZmienKurs(u"-"_s);
    EXPECT_EQ(p.Ilosc, u"10"_s);

    // Amounts the list rounds come into the fields as stored.
    t.edytor->KliknijListe({t.Wiersz("KGHM")});
    EXPECT_EQ(p.LabelOPKur, u"0,04"_s);
    EXPECT_EQ(p.Kurs, u"0,045"_s);
    EXPECT_EQ(p.LabelOPWB, u"0,22"_s);
    EXPECT_EQ(p.Brutto, u"0,225"_s);

    t.edytor->KliknijListe({t.Wiersz("FW20M05")});
    EXPECT_EQ(p.Typ, u"F"_s);
    EXPECT_EQ(p.LabelT11, u"F"_s);
    EXPECT_EQ(t.edytor->Papiery(), QStringList{u"FW20M05"_s});

    t.edytor->KliknijListe({});
    EXPECT_EQ(TekstDaty(p.Data), u"2005-06-15"_s);
    EXPECT_EQ(p.Papier, QString());
    EXPECT_EQ(p.Ilosc, u"1"_s);
    EXPECT_EQ(p.Kurs, u"0"_s);
    EXPECT_EQ(p.Netto, u"0"_s);
    EXPECT_TRUE(t.e.komunikaty.Cisza());
}

// UAKTUALNIJ finds the stored record of every row: a price with a thousands blank, a price the
// list rounds, a futures contract whose list shows no deposit.
TEST(EdytorStanuPoczatkowego, UpdateFindsTheStoredRecord) {
    for (const char* papier : {"PKO", "KGHM", "FW20M05"}) {
        SCOPED_TRACE(papier);
        TEdytor t;
        t.edytor->KliknijListe({t.Wiersz(papier)});
        const TOpPap stary = t.edytor->Lista()[static_cast<std::size_t>(t.Wiersz(papier))].Rekord;
        t.edytor->KliknijPanel();
        t.edytor->ZmienUwagi(u"poprawione"_s);
        t.Odpowiedzi({mrYes});
        EXPECT_TRUE(t.edytor->ButtonUaktualnijPapClick());
        EXPECT_EQ(t.e.komunikaty.Pytania, QStringList{Zapisac});
        EXPECT_TRUE(t.e.komunikaty.Bledy.empty());
        ASSERT_EQ(t.Rekordy().size(), 4u);
        EXPECT_EQ(t.model.Portfel().PosPapiery.Znajdz(stary), -1);
        const TOpPap& r = t.Rekordy().back();
        EXPECT_EQ(r.Nazwa.Tekst(), QString::fromUtf8(papier));
        EXPECT_EQ(r.Uwagi.Tekst(), u"poprawione"_s);
        EXPECT_EQ(r.Kurs, stary.Kurs); // unchanged to the last decimal
        EXPECT_EQ(r.Ilosc, stary.Ilosc);
        EXPECT_EQ(r.TypPapieru, stary.TypPapieru);
        // The changed security moves to the end of the list.
        EXPECT_EQ(t.Papiery().back(), QString::fromUtf8(papier));
        EXPECT_EQ(t.edytor->Lista().size(), 3u);
        EXPECT_TRUE(t.edytor->Zmiany());
    }
}

TEST(EdytorStanuPoczatkowego, UpdateWithoutARowOrARecord) {
    {
        SCOPED_TRACE("no row selected: nothing, not even the foundation date question");
        TEdytor t;
        t.Wpisz("A", "2004-01-01", "KGHM", "5");
        t.Odpowiedzi({mrYes, mrYes});
        EXPECT_FALSE(t.edytor->ButtonUaktualnijPapClick());
        EXPECT_TRUE(t.e.komunikaty.Cisza());
        EXPECT_EQ(TekstDaty(t.model.Portfel().DataZalozenia), u"2004-05-10"_s);
        EXPECT_FALSE(t.edytor->Zmiany());
    }
    {
        SCOPED_TRACE("the stored record is gone: 402, the row stays");
        TEdytor t;
        t.edytor->KliknijListe({t.Wiersz("KGHM")});
        t.model.Portfel().PosPapiery.Usun(1);
        t.Odpowiedzi({mrYes});
        EXPECT_FALSE(t.edytor->ButtonUaktualnijPapClick());
        EXPECT_EQ(t.e.komunikaty.NumeryBledow(), QStringList{u"402"_s});
        EXPECT_EQ(t.e.komunikaty.Bledy[0].tekst, u"Nie powiodła się modyfikacja transakcji!"_s);
        EXPECT_EQ(t.Papiery(), QStringList({u"PKO"_s, u"KGHM"_s, u"FW20M05"_s}));
        EXPECT_EQ(t.Rekordy().size(), 3u);
        EXPECT_TRUE(t.edytor->Zmiany());
    }
}

TEST(EdytorStanuPoczatkowego, DeleteTheSelectedRows) {
    struct {
        const char* opis;
        std::vector<const char*> zaznaczone;
        std::initializer_list<int> odpowiedzi;
        bool zniknal; // the KGHM record vanished behind the editor's back
        QStringList pozostale;
        QStringList bledy;
    } const przypadki[] = {
        {"two rows, one question", {"KGHM", "FW20M05"}, {mrYes}, false, {u"PKO"_s}, {}},
        {"answered no", {"KGHM", "FW20M05"}, {mrNo}, false, {u"PKO"_s, u"KGHM"_s, u"FW20M05"_s}, {}},
        {"nothing selected", {}, {mrYes}, false, {u"PKO"_s, u"KGHM"_s, u"FW20M05"_s}, {}},
        {"a row without its record", {"PKO", "KGHM"}, {mrYes}, true, {u"KGHM"_s, u"FW20M05"_s}, {u"401"_s}},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        TEdytor t;
        std::vector<int> wiersze;
        for (const char* p : c.zaznaczone) {
            wiersze.push_back(t.Wiersz(p));
        }
        t.edytor->KliknijListe(wiersze);
        if (c.zniknal) {
            t.model.Portfel().PosPapiery.Usun(1);
        }
        t.Odpowiedzi(c.odpowiedzi);
        const bool usuniete = t.edytor->ButtonAnulujPapClick();
        EXPECT_EQ(usuniete, c.pozostale.size() < 3);
        EXPECT_EQ(t.e.komunikaty.Pytania,
                  wiersze.empty() ? QStringList{} : QStringList{u"Czy napewno usunąć wybrane transakcje?"_s});
        EXPECT_EQ(t.Papiery(), c.pozostale);
        EXPECT_EQ(t.e.komunikaty.NumeryBledow(), c.bledy);
        if (!c.bledy.isEmpty()) {
            EXPECT_EQ(t.e.komunikaty.Bledy[0].tekst, u"Nie można usunąć papieru!"_s);
        }
        // Every initial security left in the list is still stored.
        for (const TWierszTransakcji& w : t.edytor->Lista()) {
            if (!c.zniknal || w.Rekord.Nazwa.Tekst() != u"KGHM"_s) {
                EXPECT_GE(t.model.Portfel().PosPapiery.Znajdz(w.Rekord), 0)
                    << w.Rekord.Nazwa.Tekst().toStdString();
            }
        }
        if (usuniete) {
            EXPECT_EQ(t.Pola().Ilosc, u"0"_s);
            EXPECT_EQ(t.Pola().Kurs, u"0"_s);
            EXPECT_EQ(t.Pola().Papier, QString());
            EXPECT_TRUE(t.edytor->Zaznaczone().empty());
        }
    }
}

TEST(EdytorStanuPoczatkowego, EnterKeyAndHandBackWithoutChanges) {
    TEdytor t;
    t.edytor->KliknijListe({t.Wiersz("PKO")});
    t.edytor->ZmienUwagi(u"Enter"_s);
    t.Odpowiedzi({mrYes});
    EXPECT_TRUE(t.edytor->Enter()); // a row is selected: UAKTUALNIJ
    EXPECT_EQ(t.Rekordy().size(), 4u);
    t.Wpisz("W", "2004-05-10", "ALFA-W", "3");
    t.Odpowiedzi({mrYes});
    EXPECT_TRUE(t.edytor->Enter()); // none now: WPROWADŹ
    EXPECT_EQ(t.Rekordy().size(), 5u);
    EXPECT_EQ(t.Rekordy().back().TypPapieru, TypWarranty);

    TEdytor bez;
    TStanPortfela& s = bez.model.Stan();
    s.ZmianyUstawien = s.DoPrzeliczenia = false;
    PoEdycjiStanuPoczatkowego(bez.model, *bez.edytor);
    EXPECT_FALSE(s.ZmianyUstawien);
    EXPECT_FALSE(s.DoPrzeliczenia);
}

} // namespace
} // namespace merkat::test
