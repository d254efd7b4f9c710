// The portfolio window's decisions without the window: the page buttons with their save
// question, the rename through the name prompt with the deposit table following, the closing
// questions, the foundation-date limit and the commission choice of the settings page.

#include "core/portfolio/ModelPortfela.h"

#include "core/common/Daty.h"
#include "core/fees/TabelaProwizji.h"
#include "core/portfolio/SrodowiskoPortfela.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace merkat::test {
namespace {

using namespace Qt::StringLiterals;

struct TUstawieniaRoota {
    bool tabele = true; // dane/tab_prow holds Bossa.prw and biuro.prw
    std::vector<TOpPap> operacje = {
        Operacja("PKO", "2004-01-02", TypAkcje, OpWniesienie, "Wniesienie papieru", 10, 9),
        Operacja("PKO", "2005-02-01", TypAkcje, OpUznanie, "Zakup papierów", 100, 10, 5),
        Operacja("PKO", "2005-03-01", TypAkcje, OpObciazenie, "Sprzedaż papierów", 30, 11, 5),
    };
    const char* zalozenie = "2004-01-02";
    const char* dzis = "2005-06-15";
};

// A root with the portfolio Emerytura (its deposit table beside it) and another portfolio Demo,
// Emerytura opened and loaded in a window model.
class TOtwartyPortfel {
public:
    explicit TOtwartyPortfel(const TUstawieniaRoota& u = {}) {
        e.Kursy({Notowanie("PKO", "2005-06-10", 12)});
        TPlikPortfela& p = e.portfel;
        p.Nazwa = u"Emerytura"_s;
        p.DataZalozenia = Dzien(u.zalozenie);
        p.StanPoczatkowy = 5000;
        p.ProwLinA = 0.39;
        p.ProwLinO = 0.2;
        p.ProwLinF = 9;
        if (u.tabele) {
            p.TabProwO = u"Bossa"_s;
            QDir().mkpath(Plik("dane/tab_prow"));
            ZapiszTabele(Plik("dane/tab_prow/Bossa.prw"), TPlikTabeli{});
            ZapiszTabele(Plik("dane/tab_prow/biuro.prw"), TPlikTabeli{});
        }
        e.budowniczy.opis("Długoterminowy.\r\nBez dźwigni.");
        for (const TOpPap& r : u.operacje) {
            p.PosPapiery.Dodaj(r);
        }
        p.OperacjeFin.Dodaj(OperacjaFin("2005-02-10", "Wpłata własna", 0, 1000));
        QDir().mkpath(Plik("dane/portfele"));
        EXPECT_TRUE(p.Zapisz(Portfel(u"Emerytura"_s)));
        p.Nazwa = u"Demo"_s;
        EXPECT_TRUE(p.Zapisz(Portfel(u"Demo"_s)));
        demo = CzytajPlik(Portfel(u"Demo"_s));
        dpz = KodujDepozyty({WpisDepozytu("FW20M05", "2005-06-17", 12.5, 20)});
        ZapiszPlik(Depozyt(u"Emerytura"_s), dpz);

        model.Stan().Dzis = Dzien(u.dzis);
        EXPECT_TRUE(model.OtworzPlik(Portfel(u"Emerytura"_s)));
        model.Zaladuj();
        plik = CzytajPlik(Portfel(u"Emerytura"_s));
        e.komunikaty.Info.clear();
    }

    QString Plik(const char* sciezka) const {
        return QDir(e.baza.Root()).filePath(QString::fromUtf8(sciezka));
    }
    QString Portfel(const QString& nazwa) const { return Plik("dane/portfele/") + nazwa + u".prt"_s; }
    QString Depozyt(const QString& nazwa) const { return Plik("dane/tab_dep/") + nazwa + u".dpz"_s; }
    QStringList Pliki(const char* katalog) const { return QDir(Plik(katalog)).entryList(QDir::Files); }

    // A cash operation the ledger shows only after a rebuild.
    void DodajBezPrzeliczenia() {
        model.Portfel().OperacjeFin.Dodaj(OperacjaFin("2005-04-01", "Wypłata własna", 100, 0));
    }
    // An entry as the entry panel makes it: in the list and the portfolio, the flag set.
    void WprowadzOperacje() {
        const TOpPap r = Operacja("PKO", "2005-05-05", TypAkcje, OpUznanie, "Zakup papierów", 5, 12);
        model.Stan().Transakcje.push_back(WierszTransakcjiZPliku(r));
        model.Portfel().PosPapiery.Dodaj(r);
        model.Stan().ZmianyOperacji = true;
    }
    // "..." , the name typed, "OK".
    void Przemianuj(const char* nazwa) {
        model.KliknijPrzyciskNazwy();
        model.ZmienNazwe(QString::fromUtf8(nazwa));
        model.KliknijPrzyciskNazwy();
    }
    TPlikPortfela Wczytany(const QString& nazwa) {
        TPlikPortfela p(e.komunikaty);
        p.KatalogProgramu = e.baza.Root();
        EXPECT_TRUE(p.Wczytaj(Portfel(nazwa), false));
        return p;
    }

    TSrodowiskoPortfela e;
    TModelPortfela model{e.baza.Root(), e.kursy, e.komunikaty};
    QByteArray plik; // Emerytura.prt as opened
    QByteArray demo;
    QByteArray dpz;
};

const QString PytanieOZapis = u"Dokonano zmian w portfelu: \"Emerytura\"\r Zapisać ?"_s;
const QString PytanieOZamkniecie = u"Czy zapisać stan portfela: \"Emerytura\"?"_s;
const QString Potwierdzenie = u"Jesteś pewien że nie zapisać ewentualnych zmian?"_s;

TEST(ModelPortfela, OpeningFillsTheSettingsPageAndShowingItTheCommissions) {
    TOtwartyPortfel t;
    const TStronaUstawien& u = t.model.Ustawienia();
    EXPECT_EQ(t.model.Strona(), TStronaPortfela::Transakcje);
    EXPECT_EQ(u.LabelNazwa, u"Emerytura"_s);
    EXPECT_EQ(u.EditNazwa, u"Emerytura"_s);
    EXPECT_EQ(u.LabelWl, u"Jan Kowalski"_s);
    EXPECT_EQ(u.MemoOpis, u"Długoterminowy.\r\nBez dźwigni."_s);
    EXPECT_EQ(TekstDaty(u.DataZalozenia), u"2004-01-02"_s);
    EXPECT_EQ(u.TekstStanuPoczatkowego, u"5000"_s);
    EXPECT_EQ(t.model.TekstPrzyciskuNazwy(), u"..."_s);
    EXPECT_TRUE(t.model.Naglowek().TekstZwykly().startsWith(u"Nazwa: Emerytura"_s));

    const TPrzejscieStrony w = t.model.PokazStrone(TStronaPortfela::Ustawienia);
    EXPECT_TRUE(w.Pokazana);
    // Upper case, without the extension, alphabetical.
    EXPECT_EQ(u.TabeleProwizji, QStringList({u"BIURO"_s, u"BOSSA"_s}));
    EXPECT_TRUE(u.Prowizje[TypA].Liniowa);
    EXPECT_EQ(u.Prowizje[TypA].TekstStawki, u"0,39"_s);
    // "Bossa" in the header selects the listed "BOSSA".
    EXPECT_FALSE(u.Prowizje[TypO].Liniowa);
    EXPECT_EQ(u.Prowizje[TypO].Tabela, u"BOSSA"_s);
    EXPECT_EQ(u.Prowizje[TypF].TekstStawki, u"9"_s);
    EXPECT_FALSE(t.model.Stan().ZmianyUstawien);
    EXPECT_TRUE(t.e.komunikaty.Cisza());
}

// Leaving the settings page: the question only with changes, its cancel keeps the page, the
// rebuild follows every answer, only yes writes.
TEST(ModelPortfela, PageSwitchQuestions) {
    struct {
        const char* opis;
        bool zmianaOpisu;
        bool zmianyOperacji;
        std::vector<int> odpowiedzi;
        bool pytanie;
        TStronaPortfela strona;
        bool zapisany;
        bool przebudowany;
        bool zmianyUstawienPo;
    } const przypadki[] = {
        {"no change", false, false, {}, false, TStronaPortfela::Transakcje, false, false, false},
        {"description, cancel",
         true,
         false,
         {mrCancel},
         true,
         TStronaPortfela::Ustawienia,
         false,
         true,
         true},
        {"description, no", true, false, {mrNo}, true, TStronaPortfela::Transakcje, false, true, true},
        {"description, yes", true, false, {mrYes}, true, TStronaPortfela::Transakcje, true, true, false},
        // The page keeps the operations flag it had when it was shown.
        {"operations, yes", false, true, {mrYes}, true, TStronaPortfela::Transakcje, true, true, false},
        {"operations, no", false, true, {mrNo}, true, TStronaPortfela::Transakcje, false, true, false},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        TOtwartyPortfel t;
        TStanPortfela& s = t.model.Stan();
        s.ZmianyOperacji = c.zmianyOperacji;
        ASSERT_TRUE(t.model.PokazStrone(TStronaPortfela::Ustawienia).Pokazana);
        EXPECT_EQ(s.ZmianyOperacji, c.zmianyOperacji);
        if (c.zmianaOpisu) {
            t.model.ZmienOpis(u"Krótko.\nI jasno."_s);
        }
        EXPECT_EQ(s.ZmianyUstawien, c.zmianaOpisu);
        const std::size_t wierszeKasy = s.Kasa().size();
        t.DodajBezPrzeliczenia();
        t.e.komunikaty.Odpowiedzi.assign(c.odpowiedzi.begin(), c.odpowiedzi.end());

        const TPrzejscieStrony w = t.model.PokazStrone(TStronaPortfela::Transakcje);
        EXPECT_EQ(w.Pokazana, c.strona == TStronaPortfela::Transakcje);
        EXPECT_EQ(t.model.Strona(), c.strona);
        EXPECT_EQ(t.e.komunikaty.Pytania, c.pytanie ? QStringList{PytanieOZapis} : QStringList{});
        EXPECT_EQ(s.Kasa().size(), wierszeKasy + (c.przebudowany ? 1 : 0));
        EXPECT_EQ(CzytajPlik(t.Portfel(u"Emerytura"_s)) != t.plik, c.zapisany);
        EXPECT_EQ(s.ZmianyUstawien, c.zmianyUstawienPo);
        if (c.zapisany) {
            TPlikPortfela p = t.Wczytany(u"Emerytura"_s);
            // The memo's lines are stored with CR LF; the cash operation added in memory went too.
            EXPECT_EQ(p.OpisTekst(),
                      c.zmianaOpisu ? u"Krótko.\r\nI jasno."_s : u"Długoterminowy.\r\nBez dźwigni."_s);
            EXPECT_EQ(p.OperacjeFin.Liczba(), 2);
            EXPECT_FALSE(s.ZmianyOperacji);
            EXPECT_TRUE(s.DoPrzeliczenia);
        }
        EXPECT_TRUE(t.e.komunikaty.Info.isEmpty());
    }
}

TEST(ModelPortfela, TheChartsPageRecomputesOnceAfterEachChange) {
    TOtwartyPortfel t;
    EXPECT_TRUE(t.model.PokazStrone(TStronaPortfela::Wykresy).Przeliczyc);
    EXPECT_FALSE(t.model.Stan().DoPrzeliczenia);
    EXPECT_FALSE(t.model.PokazStrone(TStronaPortfela::Wykresy).Pokazana);
    t.model.PokazStrone(TStronaPortfela::Raporty);
    EXPECT_FALSE(t.model.PokazStrone(TStronaPortfela::Wykresy).Przeliczyc);
    // The initial cash changed and not saved still asks for the recomputation.
    t.model.PokazStrone(TStronaPortfela::Ustawienia);
    t.model.ZmienStanPoczatkowy(u"7000"_s);
    t.e.komunikaty.Odpowiedzi = {mrNo};
    const TPrzejscieStrony w = t.model.PokazStrone(TStronaPortfela::Wykresy);
    EXPECT_TRUE(w.Pokazana);
    EXPECT_TRUE(w.Przeliczyc);
}

// Saving with a new name: a taken name asks again until a free non-blank one is given; the old
// file goes and the deposit table follows the new name.
TEST(ModelPortfela, RenameCollisionLoop) {
    struct {
        const char* opis;
        const char* nowa;
        std::vector<std::optional<QString>> odpowiedzi; // the name prompt's answers
        QStringList pytania;                            // the names it was shown with
        const char* zapisana;                           // nullptr: nothing written
        QStringList portfele;                           // dane/portfele afterwards
        QStringList depozyty;                           // dane/tab_dep afterwards
        QStringList info;
    } const przypadki[] = {
        {"free name", "Nowa", {}, {}, "Nowa", {u"Demo.prt"_s, u"Nowa.prt"_s}, {u"Nowa.dpz"_s}, {}},
        {"taken, blank, taken again, free",
         "Demo",
         {u"  "_s, u"Demo"_s, u"Trzecia"_s},
         {u"Demo"_s, u"Demo"_s, u"Demo"_s},
         "Trzecia",
         {u"Demo.prt"_s, u"Trzecia.prt"_s},
         {u"Trzecia.dpz"_s},
         {}},
        // Another portfolio's file under another spelling is taken as well.
        {"taken in other letter case",
         "demo",
         {u"Nowa"_s},
         {u"demo"_s},
         "Nowa",
         {u"Demo.prt"_s, u"Nowa.prt"_s},
         {u"Nowa.dpz"_s},
         {}},
        {"answered with the old name",
         "Demo",
         {u"Emerytura"_s},
         {u"Demo"_s},
         "Emerytura",
         {u"Demo.prt"_s, u"Emerytura.prt"_s},
         {u"Emerytura.dpz"_s},
         {}},
        {"own file in other letter case",
         "EMERYTURA",
         {},
         {},
         "EMERYTURA",
         {u"Demo.prt"_s, u"EMERYTURA.prt"_s},
         {u"EMERYTURA.dpz"_s},
         {}},
        {"prompt without an answer",
         "Demo",
         {std::nullopt},
         {u"Demo"_s},
         nullptr,
         {u"Demo.prt"_s, u"Emerytura.prt"_s},
         {u"Emerytura.dpz"_s},
         {}},
        {"answer that is no file name",
         "Demo",
         {u"../Demo"_s},
         {u"Demo"_s},
         nullptr,
         {u"Demo.prt"_s, u"Emerytura.prt"_s},
         {u"Emerytura.dpz"_s},
         {u"\"../Demo\" nie może być nazwą portfela!"_s}},
        {"blank name",
         " ",
         {},
         {},
         nullptr,
         {u"Demo.prt"_s, u"Emerytura.prt"_s},
         {u"Emerytura.dpz"_s},
         {u"\" \" nie może być nazwą portfela!"_s}},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        TOtwartyPortfel t;
        QStringList pytania;
        std::deque<std::optional<QString>> odpowiedzi(c.odpowiedzi.begin(), c.odpowiedzi.end());
        t.model.PytanieONazwe = [&](const QString& nazwa) -> std::optional<QString> {
            pytania << nazwa;
            if (odpowiedzi.empty()) {
                ADD_FAILURE() << "asked once more with " << nazwa.toStdString();
                return std::nullopt;
            }
            const std::optional<QString> o = odpowiedzi.front();
            odpowiedzi.pop_front();
            return o;
        };
        t.model.PokazStrone(TStronaPortfela::Ustawienia);
        t.Przemianuj(c.nowa);
        t.e.komunikaty.Odpowiedzi = {mrYes};

        const bool pokazana = t.model.PokazStrone(TStronaPortfela::Transakcje).Pokazana;
        EXPECT_EQ(pokazana, c.zapisana != nullptr);
        EXPECT_EQ(pytania, c.pytania);
        // The question names the name on the page.
        EXPECT_EQ(t.e.komunikaty.Pytania, QStringList{TekstPytaniaOZapis(QString::fromUtf8(c.nowa))});
        EXPECT_EQ(t.e.komunikaty.Info, c.info);
        EXPECT_EQ(t.Pliki("dane/portfele"), c.portfele);
        EXPECT_EQ(t.Pliki("dane/tab_dep"), c.depozyty);
        EXPECT_EQ(CzytajPlik(t.Portfel(u"Demo"_s)), t.demo);
        if (c.zapisana == nullptr) {
            EXPECT_EQ(CzytajPlik(t.Portfel(u"Emerytura"_s)), t.plik);
            EXPECT_EQ(t.model.Portfel().Nazwa.Tekst(), u"Emerytura"_s);
            EXPECT_TRUE(t.model.Stan().ZmianyUstawien);
            continue;
        }
        const QString nazwa = QString::fromUtf8(c.zapisana);
        EXPECT_EQ(t.Wczytany(nazwa).Nazwa.Tekst(), nazwa);
        EXPECT_EQ(t.model.Stan().SciezkaPortfela, t.Portfel(nazwa));
        EXPECT_EQ(t.model.Portfel().Nazwa.Tekst(), nazwa);
        EXPECT_EQ(t.model.Ustawienia().LabelNazwa, nazwa);
        // The table moved whole, and the window's deposit list writes back to it.
        EXPECT_EQ(CzytajPlik(t.Depozyt(nazwa)), t.dpz);
        EXPECT_EQ(t.model.Stan().Depozyty.Sciezka(), t.Depozyt(nazwa));
        EXPECT_EQ(t.model.Stan().DaneDepozytu(u"FW20M05"_s).Procent, 12.5);
    }
}

TEST(ModelPortfela, AMovedDepositTableReplacesOneLeftUnderTheNewName) {
    TOtwartyPortfel t;
    ZapiszPlik(t.Depozyt(u"Nowa"_s), KodujDepozyty({WpisDepozytu("FW20U05", "2005-09-16", 15, 10)}));
    t.model.PokazStrone(TStronaPortfela::Ustawienia);
    t.Przemianuj("Nowa");
    t.e.komunikaty.Odpowiedzi = {mrYes};
    EXPECT_EQ(t.model.PrzeladujPortfel(), mrYes);
    EXPECT_EQ(t.Pliki("dane/tab_dep"), QStringList{u"Nowa.dpz"_s});
    EXPECT_EQ(CzytajPlik(t.Depozyt(u"Nowa"_s)), t.dpz);
}

// "Zapisz ...": no question, the old file goes and the deposit table follows the new name,
// nothing reloaded.
TEST(ModelPortfela, SaveOnCommandRenamesWithTheDepositTable) {
    TOtwartyPortfel t;
    t.model.PokazStrone(TStronaPortfela::Ustawienia);
    t.Przemianuj("Nowa");
    t.WprowadzOperacje();
    t.DodajBezPrzeliczenia();
    const std::size_t wierszeKasy = t.model.Stan().Kasa().size();

    EXPECT_TRUE(t.model.ZapiszPortfel());
    EXPECT_TRUE(t.e.komunikaty.Cisza());
    EXPECT_EQ(t.Pliki("dane/portfele"), QStringList({u"Demo.prt"_s, u"Nowa.prt"_s}));
    EXPECT_EQ(t.Pliki("dane/tab_dep"), QStringList{u"Nowa.dpz"_s});
    EXPECT_EQ(CzytajPlik(t.Depozyt(u"Nowa"_s)), t.dpz);
    EXPECT_EQ(t.Wczytany(u"Nowa"_s).PosPapiery.Liczba(), 4);
    EXPECT_EQ(t.model.Stan().SciezkaPortfela, t.Portfel(u"Nowa"_s));
    EXPECT_FALSE(t.model.Stan().ZmianyOperacji);
    EXPECT_TRUE(t.model.Stan().ZmianyUstawien);
    EXPECT_EQ(t.model.Stan().Kasa().size(), wierszeKasy);
    EXPECT_EQ(t.model.Strona(), TStronaPortfela::Ustawienia);
}

TEST(ModelPortfela, ClosingQuestions) {
    struct {
        const char* opis;
        bool wprowadzona; // an operation was entered
        const char* nowa; // renamed on the settings page, or nullptr
        std::vector<int> odpowiedzi;
        QStringList pytania;
        bool zamknij;
        QStringList portfele;
    } const przypadki[] = {
        // Changes made only on the settings page are not offered for saving.
        {"settings only", false, "Nowa", {}, {}, true, {u"Demo.prt"_s, u"Emerytura.prt"_s}},
        {"cancel",
         true,
         nullptr,
         {mrCancel},
         {PytanieOZamkniecie},
         false,
         {u"Demo.prt"_s, u"Emerytura.prt"_s}},
        {"yes", true, nullptr, {mrYes}, {PytanieOZamkniecie}, true, {u"Demo.prt"_s, u"Emerytura.prt"_s}},
        {"yes, renamed",
         true,
         "Nowa",
         {mrYes},
         {u"Czy zapisać stan portfela: \"Nowa\"?"_s},
         true,
         {u"Demo.prt"_s, u"Nowa.prt"_s}},
        {"no, then yes",
         true,
         nullptr,
         {mrNo, mrYes},
         {PytanieOZamkniecie, Potwierdzenie},
         true,
         {u"Demo.prt"_s, u"Emerytura.prt"_s}},
        {"no, then no",
         true,
         nullptr,
         {mrNo, mrNo},
         {PytanieOZamkniecie, Potwierdzenie},
         false,
         {u"Demo.prt"_s, u"Emerytura.prt"_s}},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        TOtwartyPortfel t;
        if (c.nowa != nullptr) {
            t.model.PokazStrone(TStronaPortfela::Ustawienia);
            t.Przemianuj(c.nowa);
        }
        if (c.wprowadzona) {
            t.WprowadzOperacje();
        }
        t.e.komunikaty.Odpowiedzi.assign(c.odpowiedzi.begin(), c.odpowiedzi.end());
        EXPECT_EQ(t.model.FormCloseQuery(), c.zamknij);
        EXPECT_EQ(t.model.Stan().Zamykanie, c.zamknij);
        EXPECT_EQ(t.e.komunikaty.Pytania, c.pytania);
        EXPECT_EQ(t.Pliki("dane/portfele"), c.portfele);
        // Only a yes writes; the deposit table follows a new name it writes.
        const bool zapisany = !c.odpowiedzi.empty() && c.odpowiedzi.front() == mrYes;
        const QString nazwa = c.nowa != nullptr && zapisany ? QString::fromUtf8(c.nowa) : u"Emerytura"_s;
        const TPlikPortfela p = t.Wczytany(nazwa);
        EXPECT_EQ(p.PosPapiery.Liczba(), zapisany ? 4 : 3);
        // The commission choices go through the page even when it was never shown: the table
        // as listed (upper case), the linear rate as it was.
        EXPECT_EQ(p.TabProwO.Tekst(), zapisany ? u"BOSSA"_s : u"Bossa"_s);
        EXPECT_EQ(p.TabProwA.Tekst(), u"#N"_s);
        EXPECT_EQ(p.ProwLinA, 0.39);
        EXPECT_EQ(t.Pliki("dane/tab_dep"), QStringList{nazwa + u".dpz"_s});
    }
}

// E: the earliest purchase or sale, starting from today; the picker takes no later day.
TEST(ModelPortfela, FoundationDateLimit) {
    const TOpPap wniesienie =
        Operacja("PKO", "2004-01-02", TypAkcje, OpWniesienie, "Wniesienie papieru", 10, 9);
    const TOpPap zakup = Operacja("PKO", "2005-02-01", TypAkcje, OpUznanie, "Zakup papierów", 100, 10);
    const TOpPap sprzedaz = Operacja("PKO", "2004-12-20", TypAkcje, OpObciazenie, "Sprzedaż papierów", 5, 11);
    const TOpPap pozniej = Operacja("PKO", "2005-07-01", TypAkcje, OpUznanie, "Zakup papierów", 1, 12);
    struct {
        const char* opis;
        std::vector<TOpPap> operacje;
        const char* zalozenie;
        const char* e;        // the latest allowed foundation date
        const char* pokazana; // what the picker shows on opening
        const char* proba;
        bool przyjeta;
    } const przypadki[] = {
        {"no operations: today", {}, "2004-01-02", "2005-06-15", "2004-01-02", "2005-06-15", true},
        {"no operations: after today", {}, "2004-01-02", "2005-06-15", "2004-01-02", "2005-06-16", false},
        {"the earliest of purchase and sale",
         {zakup, sprzedaz},
         "2004-01-02",
         "2004-12-20",
         "2004-01-02",
         "2004-12-20",
         true},
        {"a day after the sale",
         {zakup, sprzedaz},
         "2004-01-02",
         "2004-12-20",
         "2004-01-02",
         "2004-12-21",
         false},
        {"the initial state does not count",
         {wniesienie, zakup},
         "2004-01-02",
         "2005-02-01",
         "2004-01-02",
         "2004-06-01",
         true},
        {"an operation after today",
         {pozniej},
         "2004-01-02",
         "2005-06-15",
         "2004-01-02",
         "2005-06-20",
         false},
        {"a stored date after E shows as E",
         {zakup},
         "2005-04-01",
         "2005-02-01",
         "2005-02-01",
         "2005-01-31",
         true},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        TUstawieniaRoota u;
        u.operacje = c.operacje;
        u.zalozenie = c.zalozenie;
        TOtwartyPortfel t(u);
        EXPECT_EQ(TekstDaty(t.model.NajpozniejszaDataZalozenia()), QString::fromUtf8(c.e));
        EXPECT_EQ(TekstDaty(t.model.Ustawienia().DataZalozenia), QString::fromUtf8(c.pokazana));
        t.model.PokazStrone(TStronaPortfela::Ustawienia);
        EXPECT_EQ(t.model.ZmienDateZalozenia(Dzien(c.proba)), c.przyjeta);
        EXPECT_EQ(TekstDaty(t.model.Ustawienia().DataZalozenia),
                  QString::fromUtf8(c.przyjeta ? c.proba : c.pokazana));
        EXPECT_EQ(t.model.Stan().ZmianyUstawien, c.przyjeta);
    }

    // An entry that moved the foundation date earlier moves the limit with it.
    TOtwartyPortfel t;
    t.model.PrzesunDateZalozenia(Dzien("2003-05-04"));
    EXPECT_EQ(TekstDaty(t.model.Ustawienia().DataZalozenia), u"2003-05-04"_s);
    EXPECT_FALSE(t.model.ZmienDateZalozenia(Dzien("2003-05-05")));
    EXPECT_FALSE(t.model.Stan().ZmianyUstawien);
}

TEST(ModelPortfela, CommissionRadioRule) {
    struct {
        const char* opis;
        bool tabele;
        int typ;
        bool klikniecieLiniowej;
        bool liniowa; // the option checked afterwards
        bool info;
    } const przypadki[] = {
        {"tables, table option", true, TypA, false, false, false},
        {"tables, linear option", true, TypO, true, true, false},
        {"no tables, table option", false, TypF, false, true, true},
        {"no tables, linear option", false, TypW, true, true, false},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        TUstawieniaRoota u;
        u.tabele = c.tabele;
        TOtwartyPortfel t(u);
        t.model.PokazStrone(TStronaPortfela::Ustawienia);
        EXPECT_EQ(t.model.Ustawienia().TabeleProwizji.isEmpty(), !c.tabele);
        t.model.KliknijRodzajProwizji(c.typ, c.klikniecieLiniowej);
        EXPECT_EQ(t.model.Ustawienia().Prowizje[static_cast<std::size_t>(c.typ)].Liniowa, c.liniowa);
        EXPECT_EQ(t.model.StawkaWlaczona(c.typ), c.liniowa);
        EXPECT_EQ(t.model.TabelaWlaczona(c.typ), !c.liniowa);
        EXPECT_EQ(t.e.komunikaty.Info,
                  c.info ? QStringList{u"Nie ma zdefinowanych tabeli prowizji!"_s} : QStringList{});
        EXPECT_TRUE(t.model.Stan().ZmianyUstawien);
    }
}

// Yes copies every field of the page into the header: the chosen table, or "#N" and the rate.
TEST(ModelPortfela, SavingCopiesThePageIntoTheHeader) {
    TOtwartyPortfel t;
    TModelPortfela& m = t.model;
    m.PokazStrone(TStronaPortfela::Ustawienia);
    m.ZmienWlasciciela(u"Anna Nowak"_s);
    m.ZmienDateZalozenia(Dzien("2004-06-30"));
    m.ZmienStanPoczatkowy(u"1234,5"_s);
    m.KliknijRodzajProwizji(TypA, false);
    EXPECT_TRUE(m.WybierzTabele(TypA, u"biuro"_s));
    EXPECT_FALSE(m.WybierzTabele(TypA, u"BRAK"_s));
    m.KliknijRodzajProwizji(TypO, true);
    m.ZmienStawke(TypO, u"0,25"_s);
    m.ZmienStawke(TypF, u"12,5"_s);
    t.e.komunikaty.Odpowiedzi = {mrYes};
    EXPECT_TRUE(m.PokazStrone(TStronaPortfela::Transakcje).Pokazana);

    const TPlikPortfela p = t.Wczytany(u"Emerytura"_s);
    EXPECT_EQ(p.Wlasciciel.Tekst(), u"Anna Nowak"_s);
    EXPECT_EQ(TekstDaty(p.DataZalozenia), u"2004-06-30"_s);
    EXPECT_EQ(p.StanPoczatkowy, 1234.5);
    EXPECT_EQ(p.TabProwA.Tekst(), u"BIURO"_s);
    EXPECT_EQ(p.ProwLinA, 0.39); // kept with the table option
    EXPECT_EQ(p.TabProwO.Tekst(), u"#N"_s);
    EXPECT_EQ(p.ProwLinO, 0.25);
    EXPECT_EQ(p.ProwLinF, 12.5);
    EXPECT_EQ(p.TabProwW.Tekst(), u"#N"_s);
    // Reloaded: the calculators follow the new header, and so does the page when shown again.
    EXPECT_FALSE(m.Portfel().Prowizje[TypA].Liniowa);
    m.PokazStrone(TStronaPortfela::Ustawienia);
    EXPECT_EQ(m.Ustawienia().Prowizje[TypA].Tabela, u"BIURO"_s);
    EXPECT_EQ(m.Ustawienia().Prowizje[TypO].TekstStawki, u"0,25"_s);
    EXPECT_TRUE(t.e.komunikaty.Info.isEmpty());
}

// A number field that is no number refuses the save before anything is copied or written.
TEST(ModelPortfela, ANumberThatIsNoNumberRefusesTheSave) {
    struct {
        const char* opis;
        int typ; // -1: the initial cash
        const char* tekst;
        const char* info;
    } const przypadki[] = {
        {"initial cash", -1, "12,3,4",
         "Błąd konwersji danych: \"12,3,4\" w polu saldo początkowe nie jest liczbą!"},
        {"linear rate", TypW, "",
         "Błąd konwersji danych: \"\" w polu prowizja liniowa: Warranty nie jest liczbą!"},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        TOtwartyPortfel t;
        t.model.PokazStrone(TStronaPortfela::Ustawienia);
        t.Przemianuj("Nowa");
        if (c.typ < 0) {
            t.model.ZmienStanPoczatkowy(QString::fromUtf8(c.tekst));
        } else {
            t.model.ZmienStawke(c.typ, QString::fromUtf8(c.tekst));
        }
        t.e.komunikaty.Odpowiedzi = {mrYes};
        EXPECT_FALSE(t.model.PokazStrone(TStronaPortfela::Transakcje).Pokazana);
        EXPECT_EQ(t.e.komunikaty.Info, QStringList{QString::fromUtf8(c.info)});
        EXPECT_EQ(t.Pliki("dane/portfele"), QStringList({u"Demo.prt"_s, u"Emerytura.prt"_s}));
        EXPECT_EQ(CzytajPlik(t.Portfel(u"Emerytura"_s)), t.plik);
        EXPECT_EQ(t.model.Portfel().Nazwa.Tekst(), u"Emerytura"_s);
        EXPECT_EQ(t.model.Portfel().StanPoczatkowy, 5000);
    }
}

TEST(ModelPortfela, TheNameButtonTogglesAndOnlyOkCopiesTheName) {
    TOtwartyPortfel t;
    TModelPortfela& m = t.model;
    m.KliknijPrzyciskNazwy();
    EXPECT_TRUE(m.Ustawienia().EdycjaNazwy);
    EXPECT_EQ(m.TekstPrzyciskuNazwy(), u"OK"_s);
    m.ZmienNazwe(u"Nowa"_s);
    EXPECT_TRUE(m.Stan().ZmianyUstawien);
    EXPECT_EQ(m.Ustawienia().LabelNazwa, u"Emerytura"_s);
    m.KliknijPrzyciskNazwy();
    EXPECT_FALSE(m.Ustawienia().EdycjaNazwy);
    EXPECT_EQ(m.TekstPrzyciskuNazwy(), u"..."_s);
    EXPECT_EQ(m.Ustawienia().LabelNazwa, u"Nowa"_s);
    // The question names the label's name.
    m.PokazStrone(TStronaPortfela::Ustawienia);
    m.ZmienOpis(u"x"_s);
    m.PokazStrone(TStronaPortfela::Transakcje);
    EXPECT_EQ(t.e.komunikaty.Pytania, QStringList{u"Dokonano zmian w portfelu: \"Nowa\"\r Zapisać ?"_s});
}

} // namespace
} // namespace merkat::test
