// The cash entry panel without its widgets: the check of name and amount, the classification of
// names with the new-operation dialog, adding, changing and deleting cash operations with the
// foundation-date question, and the refusals for the rows the panel does not own.

#include "core/portfolio/PanelFinansowy.h"

#include "core/common/Daty.h"
#include "core/portfolio/ModelPortfela.h"
#include "core/portfolio/SrodowiskoPortfela.h"

#include <gtest/gtest.h>

namespace merkat::test {
namespace {

using namespace Qt::StringLiterals;

// Founded 2004-01-02 with 2000,00; a share purchase, an own deposit, and a futures position
// opened and closed at a profit, which makes a settlement row. The ledger, in its order:
//   2004-01-02 Saldo początkowe          STP
//   2005-02-01 Zakup papierów    1005,00 PAP
//   2005-02-10 Wpłata własna     1000,00 USR
//   2005-03-01 Otwarcie długiej pozycji  PAP
//   2005-04-01 Zamknięcie długiej pozycji PAP, then Rozliczenie kontraktu USR (R = 100 x 10 = 1000)
class TPanel {
public:
    TPanel() {
        e.Kursy({Notowanie("PKO", "2005-06-10", 12), Notowanie("FW20M05", "2005-06-10", 1100, 'F')});
        TPlikPortfela& p = e.portfel;
        p.Nazwa = u"Emerytura"_s;
        p.PosPapiery.Dodaj(Operacja("PKO", "2005-02-01", TypAkcje, OpUznanie, "Zakup papierów", 100, 10, 5));
        p.PosPapiery.Dodaj(Kontrakt("FW20M05", "2005-03-01", "Otwarcie długiej pozycji", 1, 1000, 0, 10, 10));
        p.PosPapiery.Dodaj(
            Kontrakt("FW20M05", "2005-04-01", "Zamknięcie długiej pozycji", 1, 1100, 0, 10, 10));
        p.OperacjeFin.Dodaj(OperacjaFin("2005-02-10", "Wpłata własna", 0, 1000, false, "z pensji"));
        QDir().mkpath(QDir(e.baza.Root()).filePath(u"dane/portfele"_s));
        sciezka = QDir(e.baza.Root()).filePath(u"dane/portfele/Emerytura.prt"_s);
        EXPECT_TRUE(p.Zapisz(sciezka));
        model.Stan().Dzis = Dzien("2005-06-15");
        EXPECT_TRUE(model.OtworzPlik(sciezka));
        model.Zaladuj();
        panel.PytanieONowaOperacje = [this](const QString& nazwa) {
            dialog << nazwa;
            return odpowiedzDialogu;
        };
        e.komunikaty.Info.clear();
    }

    // The ledger row titled `typ` (the first one).
    int Wiersz(const char* typ) const {
        const auto& kasa = model.Stan().Kasa();
        for (std::size_t i = 0; i < kasa.size(); ++i) {
            if (kasa[i].TypOperacji == QString::fromUtf8(typ)) {
                return static_cast<int>(i);
            }
        }
        ADD_FAILURE() << "no ledger row " << typ;
        return -1;
    }
    const TWierszKasy& WierszKasy(const char* typ) const {
        return model.Stan().Kasa()[static_cast<std::size_t>(Wiersz(typ))];
    }
    void Wpisz(const char* data, const char* nazwa, const char* kwota, const char* opis = "") {
        panel.SetOpFinV();
        panel.Data = Dzien(data);
        panel.Operacja = QString::fromUtf8(nazwa);
        panel.Kwota = QString::fromUtf8(kwota);
        panel.Opis = QString::fromUtf8(opis);
    }
    void Odpowiedzi(std::initializer_list<int> o) { e.komunikaty.Odpowiedzi.assign(o); }
    const std::vector<TOpFin>& Operacje() const { return model.Portfel().OperacjeFin.Rekordy(); }

    TSrodowiskoPortfela e;
    QString sciezka;
    TModelPortfela model{e.baza.Root(), e.kursy, e.komunikaty};
    TPanelFinansowy panel{model, e.komunikaty};
    QStringList dialog; // the names TFormOp was shown with
    std::optional<TOdpowiedzNowejOperacji> odpowiedzDialogu;
};

const QString Zapisac = u"Czy zapisać operację?"_s;
const QString Przesunac = u"Wprowadzenie operacji z datą wcześniejszą spowoduje przesunięcie daty założenia "
                          u"portfela!\rKontynuować?"_s;

TEST(PanelFinansowy, CheckOfNameAndAmount) {
    struct {
        const char* nazwa;
        const char* kwota;
        bool poprawna;
        const char* komunikat; // nullptr: none
    } const przypadki[] = {
        {"Wpłata własna", "500", true, nullptr},
        {"Dywidenda", "0,01", true, nullptr},
        // A to Z are lowered and the blanks around trimmed, so these are the ledger's own titles.
        {"Zakup papierów", "500", false, "Zła nazwa operacji!"},
        {"  ZAKUP papierów ", "500", false, "Zła nazwa operacji!"},
        {"SALDO początkowe", "500", false, "Zła nazwa operacji!"},
        {"Rozliczenie kontraktu", "500", false, "Zła nazwa operacji!"},
        {"Bieżący wynik na kontraktach", "500", false, "Zła nazwa operacji!"},
        {"OTWARCIE krótkiej POZYCJI", "500", false, "Zła nazwa operacji!"},
        // ... but not Polish capitals: these are names like any other.
        {"ZAKUP PAPIERÓW", "500", true, nullptr},
        {"BIEŻĄCY WYNIK NA KONTRAKTACH", "500", true, nullptr},
        // The name is checked first.
        {"Sprzedaż papierów", "0", false, "Zła nazwa operacji!"},
        {"", "500", false, "Nie wprowadzono nazwy operacji!"},
        {"   ", "0", false, "Nie wprowadzono nazwy operacji!"},
        {"Wpłata własna", "0", false, "Wartość operacji musi być większy od zera!"},
        {"Wpłata własna", "-12,5", false, "Wartość operacji musi być większy od zera!"},
        // An amount that is no number: invalid without a message.
        {"Wpłata własna", "", false, nullptr},
        {"Wpłata własna", "1,2,3", false, nullptr},
        {"Wpłata własna", "-", false, nullptr},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(std::string(c.nazwa) + " / " + c.kwota);
        TPanel t;
        t.Wpisz("2005-05-05", c.nazwa, c.kwota);
        EXPECT_EQ(t.panel.SprawdzOperacjeFin(), c.poprawna);
        EXPECT_EQ(t.e.komunikaty.Info,
                  c.komunikat ? QStringList{QString::fromUtf8(c.komunikat)} : QStringList{});
        EXPECT_TRUE(t.e.komunikaty.Pytania.isEmpty());
    }
}

TEST(PanelFinansowy, NamesAreClassifiedByTheLists) {
    TPanel t;
    struct {
        const char* nazwa;
        int strona;
        bool wplyw;
    } const przypadki[] = {
        {"Wpłata własna", 0, false}, {"  księgowanie ODSETEK ", 0, true}, {"Wypłata własna", 1, false},
        {"Dywidenda", -1, false},    {"Zakup papierów", -1, false}, // a securities operation is no
                                                                    // cash-operation name
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.nazwa);
        const TRodzajOpFin r = JakaOpFin(t.model.Stan(), QString::fromUtf8(c.nazwa));
        EXPECT_EQ(r.Strona, c.strona);
        EXPECT_EQ(r.Wplyw, c.wplyw);
    }
    // The debiting names first, then the crediting ones, each sorted.
    EXPECT_EQ(t.panel.Operacje(),
              QStringList({u"Wypłata własna"_s, u"Księgowanie odsetek"_s, u"Wpłata własna"_s}));
}

// WPROWADŹ: the record by the side of the name, or of the dialog's answer for a new name.
TEST(PanelFinansowy, AddBuildsTheRecordByTheSideOfTheName) {
    struct {
        const char* opis;
        const char* nazwa;
        std::optional<TOdpowiedzNowejOperacji> dialog; // TFormOp's answer for a new name
        bool dodana;
        double obciazenie, uznanie;
        int wplyw;
        const char* winien; // KASA WINIEN and KASA MA of the new ledger row
        const char* ma;
    } const przypadki[] = {
        {"own deposit", "Wpłata własna", {}, true, 0, 500, 0, "", "500,00"},
        {"interest counts", "Księgowanie odsetek", {}, true, 0, 500, 1, "", "500,00"},
        {"withdrawal", " wypłata WŁASNA", {}, true, 500, 0, 0, "500,00", ""},
        {"new, crediting, MA", "Dywidenda", TOdpowiedzNowejOperacji{0, true}, true, 0, 500, 1, "", "500,00"},
        {"new, debiting, NIE MA", "Opłata", TOdpowiedzNowejOperacji{1, false}, true, 500, 0, 0, "500,00", ""},
        {"new, no type chosen", "Opłata", TOdpowiedzNowejOperacji{-1, true}, true, 500, 0, 1, "500,00", ""},
        {"new, dialog closed", "Dywidenda", std::nullopt, false, 0, 0, 0, "", ""},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        TPanel t;
        t.odpowiedzDialogu = c.dialog;
        t.Wpisz("2005-05-05", c.nazwa, "500", "maj");
        t.Odpowiedzi({mrYes});
        const QString nazwa = QString::fromUtf8(c.nazwa);
        const bool nowa = JakaOpFin(t.model.Stan(), nazwa).Strona < 0;
        EXPECT_EQ(t.panel.ButtonAddOpClick(), c.dodana);
        EXPECT_EQ(t.e.komunikaty.Pytania, QStringList{Zapisac});
        EXPECT_EQ(t.dialog, nowa ? QStringList{nazwa} : QStringList{});
        EXPECT_TRUE(t.e.komunikaty.Info.isEmpty());
        EXPECT_EQ(t.model.Stan().ZmianyOperacji, c.dodana);
        if (!c.dodana) {
            EXPECT_EQ(t.Operacje().size(), 1u);
            EXPECT_FALSE(t.panel.Operacje().contains(nazwa));
            EXPECT_EQ(JakaOpFin(t.model.Stan(), nazwa).Strona, -1);
            continue;
        }
        ASSERT_EQ(t.Operacje().size(), 2u);
        const TOpFin& f = t.Operacje().back();
        EXPECT_EQ(f.NazwaOp.Tekst(), nazwa); // as typed, blanks and all
        EXPECT_EQ(TekstDaty(f.Data), u"2005-05-05"_s);
        EXPECT_EQ(f.Uwagi.Tekst(), u"maj"_s);
        EXPECT_EQ(f.Obciazenie, c.obciazenie);
        EXPECT_EQ(f.Uznanie, c.uznanie);
        EXPECT_EQ(f.WplywNaIndeks, c.wplyw);
        EXPECT_TRUE(t.model.Stan().DoPrzeliczenia);
        EXPECT_FALSE(t.panel.TrybEdycji());
        EXPECT_EQ(t.panel.Wybrany(), -1);
        // The rebuild shows it; the name is offered from now on, on its side.
        const auto& kasa = t.model.Stan().Kasa();
        const auto nowy = std::find_if(kasa.cbegin(), kasa.cend(),
                                       [](const TWierszKasy& k) { return k.Caption == u"2005-05-05"_s; });
        ASSERT_NE(nowy, kasa.cend());
        const TWierszKasy& k = *nowy;
        EXPECT_EQ(k.TypOperacji, nazwa);
        EXPECT_EQ(k.Kolumny[TWierszKasy::KolWinien], QString::fromUtf8(c.winien));
        EXPECT_EQ(k.Kolumny[TWierszKasy::KolMa], QString::fromUtf8(c.ma));
        EXPECT_EQ(k.Kolumny[TWierszKasy::KolFlaga], c.wplyw ? u"T"_s : u"F"_s);
        EXPECT_EQ(k.Kolumny[TWierszKasy::KolZnacznik], u"USR"_s);
        const TRodzajOpFin r = JakaOpFin(t.model.Stan(), nazwa);
        EXPECT_EQ(r.Strona, c.uznanie > 0 ? 0 : 1);
        EXPECT_EQ(r.Wplyw, c.wplyw == 1);
        EXPECT_TRUE(t.panel.Operacje().contains(nazwa.trimmed(), Qt::CaseInsensitive));
        // The file is not written by an entry.
        TPlikPortfela zapisany(t.e.komunikaty);
        zapisany.KatalogProgramu = t.e.baza.Root();
        ASSERT_TRUE(zapisany.Wczytaj(t.sciezka, false));
        EXPECT_EQ(zapisany.OperacjeFin.Liczba(), 1);
    }
}

TEST(PanelFinansowy, AddAnsweredNoOrRefusedChangesNothing) {
    struct {
        const char* opis;
        const char* nazwa;
        const char* kwota;
        std::initializer_list<int> odpowiedzi;
        QStringList pytania;
    } const przypadki[] = {
        {"save answered no", "Wpłata własna", "500", {mrNo}, {Zapisac}},
        {"refused name", "Saldo początkowe", "500", {mrYes}, {}},
        {"amount no number", "Wpłata własna", "5a", {mrYes}, {}},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        TPanel t;
        t.Wpisz("2005-05-05", c.nazwa, c.kwota);
        t.Odpowiedzi(c.odpowiedzi);
        EXPECT_FALSE(t.panel.ButtonAddOpClick());
        EXPECT_EQ(t.e.komunikaty.Pytania, c.pytania);
        EXPECT_EQ(t.Operacje().size(), 1u);
        EXPECT_FALSE(t.model.Stan().ZmianyOperacji);
        EXPECT_TRUE(t.panel.TrybEdycji());
    }
}

// An operation before the foundation date 2004-01-02: yes moves the date to the day before the
// operation, in the header and in the settings page, which the save then writes.
TEST(PanelFinansowy, AddBeforeTheFoundationDate) {
    struct {
        const char* opis;
        std::initializer_list<int> odpowiedzi;
        QStringList pytania;
        const char* zalozenie;
        bool dodana;
    } const przypadki[] = {
        {"moved and saved", {mrYes, mrYes}, {Przesunac, Zapisac}, "2003-11-30", true},
        {"not moved", {mrNo}, {Przesunac}, "2004-01-02", false},
        {"moved, then not saved", {mrYes, mrNo}, {Przesunac, Zapisac}, "2003-11-30", false},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        TPanel t;
        t.Wpisz("2003-12-01", "Wpłata własna", "300");
        t.Odpowiedzi(c.odpowiedzi);
        EXPECT_EQ(t.panel.ButtonAddOpClick(), c.dodana);
        EXPECT_EQ(t.e.komunikaty.Pytania, c.pytania);
        EXPECT_EQ(TekstDaty(t.model.Portfel().DataZalozenia), QString::fromUtf8(c.zalozenie));
        EXPECT_EQ(TekstDaty(t.model.Ustawienia().DataZalozenia), QString::fromUtf8(c.zalozenie));
        EXPECT_EQ(t.Operacje().size(), c.dodana ? 2u : 1u);
        if (c.dodana) {
            EXPECT_EQ(TekstDaty(t.model.NajpozniejszaDataZalozenia()), u"2003-11-30"_s);
            ASSERT_TRUE(t.model.ZapiszPortfel());
            TPlikPortfela zapisany(t.e.komunikaty);
            zapisany.KatalogProgramu = t.e.baza.Root();
            ASSERT_TRUE(zapisany.Wczytaj(t.sciezka, false));
            EXPECT_EQ(TekstDaty(zapisany.DataZalozenia), u"2003-11-30"_s);
            EXPECT_EQ(zapisany.OperacjeFin.Liczba(), 2);
            // The initial balance is dated with the new foundation date.
            EXPECT_EQ(t.model.Stan().Kasa().front().Caption, u"2003-11-30"_s);
        }
    }
}

TEST(PanelFinansowy, ClickOnTheLedgerLoadsTheRow) {
    TPanel t;
    t.panel.SetOpFinV();
    t.panel.ListViewOpFinClick(t.Wiersz("Wpłata własna"));
    EXPECT_FALSE(t.panel.TrybEdycji());
    EXPECT_EQ(t.panel.Operacja, u"Wpłata własna"_s);
    EXPECT_EQ(t.panel.LabelOFOp, u"Wpłata własna"_s);
    EXPECT_EQ(TekstDaty(t.panel.Data), u"2005-02-10"_s);
    EXPECT_EQ(t.panel.LabelOFDat, u"2005-02-10"_s);
    EXPECT_EQ(t.panel.Opis, u"z pensji"_s);
    EXPECT_EQ(t.panel.LabelOpFUw, u"z pensji"_s);
    // The credit column, since the row has no debit; the field without its grouping blank.
    EXPECT_EQ(t.panel.LabelOFKM, u"1 000,00"_s);
    EXPECT_EQ(t.panel.Kwota, u"1000,00"_s);

    t.panel.ListViewOpFinClick(t.Wiersz("Zakup papierów"));
    EXPECT_EQ(t.panel.LabelOFKM, u"1 005,00"_s); // the debit

    t.panel.ListViewOpFinClick(-1);
    EXPECT_EQ(t.panel.Operacja, QString());
    EXPECT_EQ(t.panel.LabelOFOp, QString());
    EXPECT_EQ(TekstDaty(t.panel.Data), u"2005-06-15"_s);
    EXPECT_EQ(t.panel.LabelOFDat, u"2005-06-15"_s);
    EXPECT_EQ(t.panel.Kwota, QString());
    EXPECT_EQ(t.panel.LabelOFKM, QString());
    EXPECT_EQ(t.panel.Opis, QString());
    EXPECT_EQ(t.panel.Wybrany(), -1);
    EXPECT_TRUE(t.e.komunikaty.Cisza());
}

// UAKTUALNIJ on the deposit row: the stored record overwritten in its place with the fields.
TEST(PanelFinansowy, ChangeOverwritesTheStoredOperation) {
    TPanel t;
    t.model.Portfel().OperacjeFin.Dodaj(OperacjaFin("2005-05-20", "Księgowanie odsetek", 0, 12.5, true));
    t.model.Stan().OrganizujTabPos();
    t.panel.ListViewOpFinClick(t.Wiersz("Wpłata własna"));
    t.panel.SetOpFinV();
    t.panel.Operacja = u"Wypłata własna"_s;
    t.panel.Kwota = u"750,5"_s;
    t.panel.Opis = u"na remont"_s;
    t.panel.Data = Dzien("2005-02-11");
    t.Odpowiedzi({mrYes});
    EXPECT_TRUE(t.panel.ButtonModOpClick());
    EXPECT_EQ(t.e.komunikaty.Pytania, QStringList{Zapisac});
    ASSERT_EQ(t.Operacje().size(), 2u);
    const TOpFin& f = t.Operacje().front();
    EXPECT_EQ(f.NazwaOp.Tekst(), u"Wypłata własna"_s);
    EXPECT_EQ(TekstDaty(f.Data), u"2005-02-11"_s);
    EXPECT_EQ(f.Uwagi.Tekst(), u"na remont"_s);
    EXPECT_EQ(f.Obciazenie, 750.5);
    EXPECT_EQ(f.Uznanie, 0);
    EXPECT_EQ(f.WplywNaIndeks, 0);
    EXPECT_EQ(t.Operacje().back().NazwaOp.Tekst(), u"Księgowanie odsetek"_s);
    EXPECT_EQ(t.WierszKasy("Wypłata własna").Kolumny[TWierszKasy::KolWinien], u"750,50"_s);
    EXPECT_TRUE(t.model.Stan().ZmianyOperacji);
    EXPECT_TRUE(t.model.Stan().DoPrzeliczenia);
    EXPECT_FALSE(t.panel.TrybEdycji());
    EXPECT_EQ(t.panel.Wybrany(), -1);
}

TEST(PanelFinansowy, DeleteRemovesTheStoredOperationAndResetsTheFields) {
    TPanel t;
    t.panel.ListViewOpFinClick(t.Wiersz("Wpłata własna"));
    t.Odpowiedzi({mrYes});
    EXPECT_TRUE(t.panel.ButtonUsOpClick());
    EXPECT_EQ(t.e.komunikaty.Pytania,
              QStringList{u"Czy jesteś pewien że chcesz usunąć wybraną operację finansową?"_s});
    EXPECT_TRUE(t.Operacje().empty());
    for (const TWierszKasy& k : t.model.Stan().Kasa()) {
        EXPECT_NE(k.TypOperacji, u"Wpłata własna"_s);
    }
    EXPECT_EQ(t.panel.Operacja, QString());
    EXPECT_EQ(t.panel.Kwota, u"0"_s);
    EXPECT_EQ(t.panel.LabelOFKM, u"0"_s);
    EXPECT_EQ(TekstDaty(t.panel.Data), u"2005-06-15"_s);
    EXPECT_TRUE(t.model.Stan().ZmianyOperacji);
    EXPECT_TRUE(t.model.Stan().DoPrzeliczenia);
}

// Rows the panel does not own: the initial balance and the securities rows are refused by their
// marker, a settlement is no stored operation. Every refusal leaves the portfolio as it was, the
// foundation date included (the change is dated before it).
TEST(PanelFinansowy, RowsThatAreNoStoredCashOperations) {
    const QString stp = u"Operacja wprowadzenia gotówki do stanu początkowego portfela!\rMożna edytować "
                        u"wyłącznie w ustawieniach portfela!"_s;
    const QString papZmiana =
        u"Operacja powiązana z posiadanym papierem wartościowym!\rMożna edytować jedynie "
        u"na zakładce \"Obrót papierami\"!"_s;
    const QString papUsuniecie =
        u"Operacja powiązana z posiadanym papierem wartościowym!\rMożna usunąć jedynie "
        u"na zakładce \"Obrót papierami\"!"_s;
    const QString pytanieUsuniecia = u"Czy jesteś pewien że chcesz usunąć wybraną operację finansową?"_s;
    struct {
        const char* wiersz;
        bool usun; // USUŃ, else UAKTUALNIJ
        QStringList info;
        QStringList pytania;
        QStringList bledy;
    } const przypadki[] = {
        {"Saldo początkowe", false, {stp}, {}, {}},
        {"Saldo początkowe", true, {stp}, {}, {}},
        {"Zakup papierów", false, {papZmiana}, {}, {}},
        {"Zakup papierów", true, {papUsuniecie}, {}, {}},
        {"Otwarcie długiej pozycji", true, {papUsuniecie}, {}, {}},
        // Marked "USR" but no stored operation: the change stops without a word, the deletion
        // asks and then reports 403.
        {"Rozliczenie kontraktu", false, {}, {}, {}},
        {"Rozliczenie kontraktu", true, {}, {pytanieUsuniecia}, {u"403"_s}},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(std::string(c.wiersz) + (c.usun ? " delete" : " change"));
        TPanel t;
        t.panel.ListViewOpFinClick(t.Wiersz(c.wiersz));
        t.Wpisz("2003-06-01", "Wpłata własna", "10");
        t.Odpowiedzi({mrYes, mrYes, mrYes});
        EXPECT_FALSE(c.usun ? t.panel.ButtonUsOpClick() : t.panel.ButtonModOpClick());
        EXPECT_EQ(t.e.komunikaty.Info, c.info);
        EXPECT_EQ(t.e.komunikaty.Pytania, c.pytania);
        EXPECT_EQ(t.e.komunikaty.NumeryBledow(), c.bledy);
        if (!c.bledy.isEmpty()) {
            EXPECT_EQ(t.e.komunikaty.Bledy[0].tekst,
                      u"Nie można usunąć operacji!\rSkontaktuj się z producentem!"_s);
        }
        ASSERT_EQ(t.Operacje().size(), 1u);
        EXPECT_EQ(t.Operacje()[0], OperacjaFin("2005-02-10", "Wpłata własna", 0, 1000, false, "z pensji"));
        EXPECT_EQ(TekstDaty(t.model.Portfel().DataZalozenia), u"2004-01-02"_s);
        EXPECT_FALSE(t.model.Stan().ZmianyOperacji);
    }
}

TEST(PanelFinansowy, WithoutASelectedRowChangeAndDeleteDoNothing) {
    TPanel t;
    t.panel.ListViewOpFinClick(-1);
    t.Wpisz("2003-06-01", "Wpłata własna", "10");
    t.Odpowiedzi({mrYes, mrYes});
    EXPECT_FALSE(t.panel.ButtonModOpClick());
    EXPECT_FALSE(t.panel.ButtonUsOpClick());
    EXPECT_TRUE(t.e.komunikaty.Cisza());
    EXPECT_EQ(t.Operacje().size(), 1u);
    EXPECT_EQ(TekstDaty(t.model.Portfel().DataZalozenia), u"2004-01-02"_s);
}

// A change to a new name asks TFormOp for it; closed without OK nothing is written.
TEST(PanelFinansowy, ChangeToANewNameAsksTheDialog) {
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "OK" : "closed");
        TPanel t;
        t.odpowiedzDialogu = ok ? std::optional(TOdpowiedzNowejOperacji{1, true}) : std::nullopt;
        t.panel.ListViewOpFinClick(t.Wiersz("Wpłata własna"));
        t.panel.Operacja = u"Prowizja za rachunek"_s;
        t.Odpowiedzi({mrYes});
        EXPECT_EQ(t.panel.ButtonModOpClick(), ok);
        EXPECT_EQ(t.dialog, QStringList{u"Prowizja za rachunek"_s});
        const TOpFin& f = t.Operacje().front();
        if (ok) {
            EXPECT_EQ(f.NazwaOp.Tekst(), u"Prowizja za rachunek"_s);
            EXPECT_EQ(f.Obciazenie, 1000);
            EXPECT_EQ(f.Uznanie, 0);
            EXPECT_EQ(f.WplywNaIndeks, 1);
        } else {
            EXPECT_EQ(f, OperacjaFin("2005-02-10", "Wpłata własna", 0, 1000, false, "z pensji"));
        }
    }
}

TEST(PanelFinansowy, ModesAndTheCalculator) {
    TPanel t;
    EXPECT_FALSE(t.panel.TrybEdycji());
    t.panel.SetOpFinV();
    EXPECT_TRUE(t.panel.TrybEdycji());
    t.panel.SetOpFinNV();
    EXPECT_FALSE(t.panel.TrybEdycji());
    // While the window closes, show and hide requests are ignored.
    t.model.Stan().Zamykanie = true;
    t.panel.SetOpFinV();
    EXPECT_FALSE(t.panel.TrybEdycji());

    QStringList otwarty;
    t.panel.Kwota = u"12"_s;
    t.panel.Kalkulator = [&otwarty](const QString& tekst) -> std::optional<QString> {
        otwarty << tekst;
        return otwarty.size() == 1 ? std::optional(u"36,6"_s) : std::nullopt;
    };
    t.panel.ButtonKMCClick();
    EXPECT_EQ(t.panel.Kwota, u"36,6"_s);
    t.panel.ButtonKMCClick(); // closed without a result
    EXPECT_EQ(t.panel.Kwota, u"36,6"_s);
    EXPECT_EQ(otwarty, QStringList({u"12"_s, u"36,6"_s}));
}

} // namespace
} // namespace merkat::test
