// The portfolio window: opened by the real main window on the demo portfolios, its page tool bar
// with the save question, the settings page over the window model, renaming, the closing
// questions, and the accessible names.

#include "Dostepnosc.h"
#include "SrodowiskoTestowe.h"
#include "WsparcieOkien.h"

#include "core/common/Daty.h"
#include "core/portfolio/ModelPortfela.h"
#include "core/portfolio/PlikPortfela.h"
#include "gui/portfolio/PortfelForm.h"
#include "gui/shell/MainForm.h"
#include "support/BudowniczyPortfela.h"
#include "support/KomunikatyTestowe.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDirIterator>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

#include <memory>
#include <vector>

using namespace merkat;
using namespace merkat::gui;
using merkat::test::Akcja;
using merkat::test::CzytajPlik;
using merkat::test::Dziecko;
using merkat::test::Kliknij;
using merkat::test::TAutomat;
using merkat::test::TKatalogTestowy;
using merkat::test::TKomunikatyTestowe;
using merkat::test::TKopiaDemo;
using merkat::test::TSrodowiskoTestowe;
using merkat::test::Wpisz;

namespace {

// The real main window on a root, with the windows made once, shown. Questions go to `kom`; the
// name prompt is a real dialog, which `automat` answers.
struct TGlowne {
    TKomunikatyTestowe kom;
    TAutomat automat;
    std::unique_ptr<TMainForm> m;

    explicit TGlowne(const QString& root) : m(std::make_unique<TMainForm>(root, &kom, test::BezWskaznika)) {
        m->UtworzOkna();
        m->resize(1200, 800);
        m->show();
        static_cast<void>(QTest::qWaitForWindowExposed(m.get()));
    }
    TPortfelForm* Okno(std::size_t i) const {
        const std::vector<TOknoPortfela*> okna = m->OknaPortfeli();
        return i < okna.size() ? qobject_cast<TPortfelForm*>(okna[i]) : nullptr;
    }
};

// A small portfolio "nazwa" in dane/portfele/: a deposit and a purchase sold again, so nothing is
// held and the rebuild asks no price. `zmien` sets what a test needs in the header.
QString ZapiszMaly(const TKatalogTestowy& root, const char* nazwa,
                   const std::function<void(TPlikPortfela&)>& zmien = {}) {
    TKomunikatyCiche cisza;
    TPlikPortfela p(cisza);
    test::TBudowniczyPortfela(p)
        .wplata("2004-01-05", 10000)
        .zakup("PKOBP", "2004-02-02", 100, 25.0)
        .sprzedaz("PKOBP", "2004-03-01", 100, 27.0);
    p.Nazwa = QString::fromUtf8(nazwa);
    p.Wlasciciel = QStringLiteral("Jan Kowalski");
    if (zmien) {
        zmien(p);
    }
    const QString sciezka =
        root.Sciezka("dane/portfele/") + QString::fromUtf8(nazwa) + QStringLiteral(".prt");
    p.Zapisz(sciezka);
    return sciezka;
}

// The window as OtworzOkno makes it, in the environment of the test.
QPointer<TPortfelForm> Otworz(TSrodowiskoTestowe& s, const QString& sciezka) {
    auto* okno = new TPortfelForm(s);
    s.DodajOknoPotomne(okno)->showMaximized();
    okno->UstawBaze(s.Baza());
    okno->OtworzPlik(sciezka);
    // The test database holds no quotes and nobody is there to answer the price prompt: every
    // prompt counts as cancelled (TestPanelTransakcji answers the real one).
    okno->Model().Stan().PytanieOKurs = {};
    okno->Zaladuj();
    return okno;
}

TPlikPortfela Wczytany(const QString& sciezka) {
    TKomunikatyCiche cisza;
    TPlikPortfela p(cisza);
    p.Wczytaj(sciezka, false);
    return p;
}

QStringList Lista(std::initializer_list<const char*> teksty) {
    QStringList l;
    for (const char* t : teksty) {
        l << QString::fromUtf8(t);
    }
    return l;
}

const char* const Strony[] = {"PanelTrans", "PanelRap", "PanelWykr", "PanelUst"};
const char* const PrzyciskiStron[] = {"ToolButtonTransakcje", "ToolButtonRaporty", "ToolButtonWykresy",
                                      "ToolButtonInfo"};

QStringList WidoczneStrony(QWidget* okno) {
    QStringList w;
    for (const char* s : Strony) {
        if (QWidget* p = Dziecko(okno, s); p && p->isVisibleTo(okno)) {
            w << QString::fromLatin1(s);
        }
    }
    return w;
}

QStringList WlaczonePrzyciski(QWidget* okno) {
    QStringList w;
    for (const char* s : PrzyciskiStron) {
        if (auto* b = Dziecko<QToolButton>(okno, s); b && b->isChecked()) {
            w << QString::fromLatin1(s);
        }
    }
    return w;
}

QAction* AkcjaPaska(QMainWindow& m, const char* pasek, const QString& tekst) {
    for (QAction* a : Dziecko<QToolBar>(&m, pasek)->actions()) {
        if (a->text() == tekst) {
            return a;
        }
    }
    return nullptr;
}

QMenu* Menu(QMainWindow& m, const QString& tytul) {
    for (QAction* a : m.menuBar()->actions()) {
        if (a->text() == tytul) {
            return a->menu();
        }
    }
    return nullptr;
}

// The child windows the "O&kna" menu lists, as it lists them when it opens, the checked one marked.
QStringList ListaOkien(QMainWindow& m) {
    QMenu* menu = Menu(m, QStringLiteral("O&kna"));
    Q_EMIT menu->aboutToShow();
    QStringList l;
    for (QAction* a : menu->actions()) {
        if (a->text().startsWith(QLatin1Char('&')) && a->isCheckable()) {
            l << a->text() + (a->isChecked() ? QStringLiteral(" *") : QString());
        }
    }
    return l;
}

} // namespace

class TestPortfelForm : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { QSettings(QStringLiteral("Valdor"), QStringLiteral("MK")).clear(); }

    void TheMainWindowOpensEachDemoPortfolioOnce();
    void ThePageToolBarTakesTheCaptionSetting();
    void PageButtonsShowOnePageAndLeavingChangedSettingsAsks();
    void ClosingAfterAnOperationChangeAsks();
    void RenamingAndSavingMovesTheFileAndTheDepositTable();
    void TheSettingsPageShowsTheHeaderAndFollowsItsRules();
    void AFileThatCannotBeReadLeavesNoWindow();
    void EveryControlHasAnAccessibleName();
};

// OtworzOkno with the program's own registrations: the window, its caption and pages, the
// rebuild on the real demo quotes; a second open brings the window forward; the window menu,
// previous/next and the closing commands work with it.
void TestPortfelForm::TheMainWindowOpensEachDemoPortfolioOnce() {
    TKopiaDemo root;
    TGlowne g(root.Root());
    TMainForm& m = *g.m;
    const QString demo = root.Sciezka("dane/portfele/Demo.prt");
    const QString emerytura = root.Sciezka("dane/portfele/Emerytura.prt");

    m.OtworzOkno(demo);
    TPortfelForm* d = g.Okno(0);
    QVERIFY(d);
    QCOMPARE(d->windowTitle(), QStringLiteral("Demo"));
    QCOMPARE(d->Sciezka(), demo);
    QVERIFY(m.AktywneOkno()->isMaximized());
    QCOMPARE(WidoczneStrony(d), QStringList{QStringLiteral("PanelTrans")});
    QCOMPARE(WlaczonePrzyciski(d), QStringList{QStringLiteral("ToolButtonTransakcje")});
    // What merkat-cli portfolio holdings lists for the demo.
    QStringList papiery;
    for (const TWierszPosiadania& w : d->Model().Stan().Posiadane()) {
        papiery << w.Caption;
    }
    QCOMPARE(papiery, Lista({"AGROPOL", "BANKPOL", "DS0727", "ENERGOS", "FW20H25", "FW20M25", "INFOSOFT",
                             "MEDIKOM", "OK0725"}));
    // The reports page is made when first wanted, with the opened portfolio's header.
    QVERIFY(!Dziecko<QTextEdit>(d, "RichEditInfo"));
    d->PokazStrone(TStronaPortfela::Raporty);
    QVERIFY(Dziecko<QTextEdit>(d, "RichEditInfo")->toPlainText().startsWith(QStringLiteral("Nazwa: Demo\n")));
    d->PokazStrone(TStronaPortfela::Transakcje);

    m.OtworzOkno(emerytura);
    QCOMPARE(m.OknaPortfeli().size(), size_t(2));
    TPortfelForm* e = g.Okno(1);
    QCOMPARE(e->windowTitle(), QStringLiteral("Emerytura"));
    QCOMPARE(m.AktywnyPortfel(), e);
    m.OtworzOkno(demo);
    QCOMPARE(m.OknaPortfeli().size(), size_t(2));
    QCOMPARE(m.AktywnyPortfel(), d);
    QCOMPARE(ListaOkien(m), Lista({"&1 Demo *", "&2 Emerytura"}));

    // Whichever way a window is activated, it is maximised.
    m.AktywneOkno()->showNormal();
    QAction* nastepne = AkcjaPaska(m, "ToolBarOkna", QStringLiteral("Następne okno"));
    QAction* poprzednie = AkcjaPaska(m, "ToolBarOkna", QStringLiteral("Poprzednie okno"));
    QVERIFY(nastepne && poprzednie);
    nastepne->trigger();
    QCOMPARE(m.AktywnyPortfel(), e);
    QVERIFY(m.AktywneOkno()->isMaximized());
    m.AktywneOkno()->showNormal();
    poprzednie->trigger();
    QCOMPARE(m.AktywnyPortfel(), d);
    QVERIFY(m.AktywneOkno()->isMaximized());
    for (QAction* a : Menu(m, QStringLiteral("O&kna"))->actions()) {
        if (a->text() == QStringLiteral("&2 Emerytura")) {
            a->trigger();
        }
    }
    QCOMPARE(m.AktywnyPortfel(), e);
    QVERIFY(m.AktywneOkno()->isMaximized());

    // Nothing was changed, so both close without a question.
    QPointer<TPortfelForm> pd(d), pe(e);
    Akcja(m, QStringLiteral("Zamknij..."))->trigger();
    QTRY_VERIFY(!pe);
    QCOMPARE(m.AktywnyPortfel(), d);
    Akcja(m, QStringLiteral("&Zamknij okno"))->trigger();
    QTRY_VERIFY(!pd);
    QVERIFY(m.OknaPortfeli().empty());
    QVERIFY2(g.kom.Cisza(),
             qPrintable(g.kom.Pytania.join(QLatin1Char('|')) + g.kom.Info.join(QLatin1Char('|'))));
    QVERIFY2(g.automat.Gotowe(), qPrintable(g.automat.Opis()));
}

// Without captions the page buttons are 39 x 39 on a bar 47 wide at the right edge, each named
// by its tool tip; with captions they show them under the icon and are named by them.
void TestPortfelForm::ThePageToolBarTakesTheCaptionSetting() {
    struct TPrzycisk {
        const char* nazwa;
        const char* tekst;
        const char* podpowiedz;
        const char* stan;
    };
    const TPrzycisk przyciski[] = {
        {"ToolButtonTransakcje", "Transakcje", "Transakcje...", "Wykaz operacji oraz skład portfela"},
        {"ToolButtonRaporty", "Raporty", "Raporty...", "Standartowe raporty"},
        {"ToolButtonWykresy", "Wykresy", "Wykresy...", "Wykresy składu i indeksu portfela"},
        {"ToolButtonInfo", "Ustawienia", "Ustawienia...", "Zmiana ustawień portfela"},
    };
    TKatalogTestowy root;
    TKomunikatyTestowe kom;
    TSrodowiskoTestowe s(root.Root(), kom);
    for (const bool tekst : {false, true}) {
        s.Tekst = tekst;
        TPortfelForm okno(s);
        okno.resize(900, 600);
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        auto* pasek = Dziecko<QToolBar>(&okno, "ToolBarPortfela");
        QCOMPARE(pasek->width(), tekst ? 92 : 47);
        QCOMPARE(pasek->geometry().right(), okno.width() - 1);
        QCOMPARE(pasek->orientation(), Qt::Vertical);
        for (const TPrzycisk& p : przyciski) {
            auto* b = Dziecko<QToolButton>(&okno, p.nazwa);
            QCOMPARE(b->text(), QString::fromUtf8(p.tekst));
            QCOMPARE(b->toolTip(), QString::fromUtf8(p.podpowiedz));
            QCOMPARE(b->statusTip(), QString::fromUtf8(p.stan));
            QCOMPARE(b->size(), tekst ? QSize(84, 54) : QSize(39, 39));
            QCOMPARE(b->toolButtonStyle(), tekst ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
            QCOMPARE(test::NazwaDostepna(b), QString::fromUtf8(tekst ? p.tekst : p.podpowiedz));
        }
        // OtworzOkno sets the main tool bar's setting again on the window it made.
        okno.UstawTekstNaPrzyciskach(!tekst);
        auto* b = Dziecko<QToolButton>(&okno, "ToolButtonInfo");
        QCOMPARE(b->size(), !tekst ? QSize(84, 54) : QSize(39, 39));
        QCOMPARE(test::NazwaDostepna(b),
                 !tekst ? QStringLiteral("Ustawienia") : QStringLiteral("Ustawienia..."));
    }
    QVERIFY(kom.Cisza());
}

// Each button shows its page and only that one; leaving the settings page with a changed
// description asks: cancel keeps the page, no leaves the file as it was, yes writes it. Showing
// the page fills its controls, which is no change.
void TestPortfelForm::PageButtonsShowOnePageAndLeavingChangedSettingsAsks() {
    TKatalogTestowy root;
    const QString sciezka = ZapiszMaly(root, "A");
    TKomunikatyTestowe kom;
    TSrodowiskoTestowe s(root.Root(), kom);
    const QPointer<TPortfelForm> okno = Otworz(s, sciezka);
    QCOMPARE(okno->windowTitle(), QStringLiteral("A"));
    const QByteArray zapisany = CzytajPlik(sciezka);

    const struct {
        const char* przycisk;
        const char* strona;
    } kolejno[] = {{"ToolButtonRaporty", "PanelRap"},     {"ToolButtonWykresy", "PanelWykr"},
                   {"ToolButtonInfo", "PanelUst"},        {"ToolButtonTransakcje", "PanelTrans"},
                   {"ToolButtonInfo", "PanelUst"},        {"ToolButtonInfo", "PanelUst"},
                   {"ToolButtonRaporty", "PanelRap"},     {"ToolButtonRaporty", "PanelRap"},
                   {"ToolButtonTransakcje", "PanelTrans"}};
    for (const auto& k : kolejno) {
        Kliknij(okno, k.przycisk);
        QCOMPARE(WidoczneStrony(okno), QStringList{QString::fromLatin1(k.strona)});
        QCOMPARE(WlaczonePrzyciski(okno), QStringList{QString::fromLatin1(k.przycisk)});
    }
    QVERIFY(kom.Cisza());

    Kliknij(okno, "ToolButtonInfo");
    auto* memo = Dziecko<QPlainTextEdit>(okno, "MemoOpis");
    memo->setFocus();
    QTest::keyClicks(memo, QStringLiteral("Nowy opis"));
    const QStringList pytanie{TekstPytaniaOZapis(QStringLiteral("A"))};
    kom.Odpowiedzi = {mrCancel};
    Kliknij(okno, "ToolButtonTransakcje");
    QCOMPARE(kom.Pytania, pytanie);
    QCOMPARE(WidoczneStrony(okno), QStringList{QStringLiteral("PanelUst")});
    QCOMPARE(WlaczonePrzyciski(okno), QStringList{QStringLiteral("ToolButtonInfo")});
    QCOMPARE(CzytajPlik(sciezka), zapisany);

    kom.Odpowiedzi = {mrNo};
    Kliknij(okno, "ToolButtonTransakcje");
    QCOMPARE(kom.Pytania, pytanie + pytanie);
    QCOMPARE(WidoczneStrony(okno), QStringList{QStringLiteral("PanelTrans")});
    QCOMPARE(CzytajPlik(sciezka), zapisany);

    // The page shows again what was typed, but nothing is changed since it was shown.
    Kliknij(okno, "ToolButtonInfo");
    QCOMPARE(memo->toPlainText(), QStringLiteral("Nowy opis"));
    Kliknij(okno, "ToolButtonRaporty");
    QCOMPARE(kom.Pytania.size(), 2);

    Kliknij(okno, "ToolButtonInfo");
    memo->setFocus();
    memo->moveCursor(QTextCursor::End);
    QTest::keyClicks(memo, QStringLiteral(" portfela"));
    kom.Odpowiedzi = {mrYes};
    Kliknij(okno, "ToolButtonWykresy");
    QCOMPARE(kom.Pytania.size(), 3);
    QCOMPARE(WidoczneStrony(okno), QStringList{QStringLiteral("PanelWykr")});
    QCOMPARE(Wczytany(sciezka).OpisTekst(), QStringLiteral("Nowy opis portfela"));
    QVERIFY(Dziecko<QTextEdit>(okno, "RichEditInfo")
                ->toPlainText()
                .contains(QStringLiteral("Nowy opis portfela")));

    Kliknij(okno, "ToolButtonInfo");
    Kliknij(okno, "ToolButtonTransakcje");
    QCOMPARE(kom.Pytania.size(), 3);
    QVERIFY(kom.Bledy.empty() && kom.Info.isEmpty());
}

// Closing the window (as "Zamknij..." and "&Zamknij okno" do) after an operation was entered and
// not saved asks; an unchanged window closes without a question.
void TestPortfelForm::ClosingAfterAnOperationChangeAsks() {
    const QString zamkniecie = TekstPytaniaOZamkniecie(QStringLiteral("A"));
    const QString pewien = QString::fromUtf8(TekstPotwierdzeniaBezZapisu);
    const struct {
        const char* opis;
        bool zmiana;
        std::vector<int> odpowiedzi;
        QStringList pytania;
        bool zamknieta;
        bool zapisana;
    } przypadki[] = {
        {"unchanged", false, {}, {}, true, false},
        {"cancel", true, {mrCancel}, {zamkniecie}, false, false},
        {"no, then no", true, {mrNo, mrNo}, {zamkniecie, pewien}, false, false},
        {"no, then yes", true, {mrNo, mrYes}, {zamkniecie, pewien}, true, false},
        {"yes", true, {mrYes}, {zamkniecie}, true, true},
    };
    for (const auto& c : przypadki) {
        TKatalogTestowy root;
        const QString sciezka = ZapiszMaly(root, "A");
        TKomunikatyTestowe kom;
        TSrodowiskoTestowe s(root.Root(), kom);
        const QPointer<TPortfelForm> okno = Otworz(s, sciezka);
        if (c.zmiana) {
            // What an entry does: the record in the portfolio, the changes marked.
            okno->Portfel().PosPapiery.Dodaj(test::TBudowniczyPortfela::Papier(
                "KGHM", "2004-03-05", 10, 100.0, 0, OpUznanie, "Zakup papierów"));
            okno->Model().Stan().ZmianyOperacji = true;
        }
        kom.Odpowiedzi.assign(c.odpowiedzi.begin(), c.odpowiedzi.end());
        s.AktywneOkno()->close();
        if (c.zamknieta) {
            QTRY_VERIFY2(!okno, c.opis);
            QVERIFY2(s.OknaPotomne().isEmpty(), c.opis);
        } else {
            QVERIFY2(okno && s.OknaPotomne().size() == 1, c.opis);
            QVERIFY2(!okno->Model().Stan().Zamykanie, c.opis);
        }
        QVERIFY2(kom.Pytania == c.pytania, c.opis);
        QVERIFY2(Wczytany(sciezka).PosPapiery.Liczba() == (c.zapisana ? 3 : 2), c.opis);
    }

    // The shutdown asks every window first: one that agreed (and saved) stays a window in use
    // until it really closes, and is not asked again.
    TKatalogTestowy root;
    const QString sciezka = ZapiszMaly(root, "A");
    TKomunikatyTestowe kom;
    TSrodowiskoTestowe s(root.Root(), kom);
    const QPointer<TPortfelForm> okno = Otworz(s, sciezka);
    okno->Model().Stan().ZmianyOperacji = true;
    kom.Odpowiedzi = {mrYes};
    QVERIFY(okno->MoznaZamknac());
    QCOMPARE(kom.Pytania, QStringList{zamkniecie});
    QVERIFY(!okno->Model().Stan().Zamykanie);
    QVERIFY(okno->MoznaZamknac());
    QCOMPARE(kom.Pytania.size(), 1);
}

// The name changed on the settings page to one that is taken: the save asks for another, then
// the file and the deposit table carry the new name and the old ones are gone. "Zapisz ..." then
// writes the active window without a question.
void TestPortfelForm::RenamingAndSavingMovesTheFileAndTheDepositTable() {
    TKopiaDemo root;
    TGlowne g(root.Root());
    TMainForm& m = *g.m;
    const QByteArray depozyty = CzytajPlik(root.Sciezka("dane/tab_dep/Demo.dpz"));
    const QByteArray emerytura = CzytajPlik(root.Sciezka("dane/portfele/Emerytura.prt"));
    QVERIFY(!depozyty.isEmpty());
    m.OtworzOkno(root.Sciezka("dane/portfele/Demo.prt"));
    TPortfelForm* okno = g.Okno(0);
    QVERIFY(okno);

    Kliknij(okno, "ToolButtonInfo");
    auto* label = Dziecko<QLabel>(okno, "LabelNazwa");
    auto* edit = Dziecko<QLineEdit>(okno, "EditNazwa");
    auto* przycisk = Dziecko<QPushButton>(okno, "ButtonEdNazw");
    QCOMPARE(label->text(), QStringLiteral("Demo"));
    QVERIFY(!edit->isVisibleTo(okno));
    Kliknij(okno, "ButtonEdNazw");
    QVERIFY(edit->isVisibleTo(okno));
    QCOMPARE(przycisk->text(), QStringLiteral("OK"));
    QCOMPARE(okno->focusWidget(), edit);
    Wpisz(okno, "EditNazwa", QStringLiteral("Emerytura"));
    Kliknij(okno, "ButtonEdNazw");
    QVERIFY(!edit->isVisibleTo(okno));
    QCOMPARE(przycisk->text(), QStringLiteral("..."));
    QCOMPARE(label->text(), QStringLiteral("Emerytura"));

    g.kom.Odpowiedzi = {mrYes};
    g.automat.Potem([](QWidget* w) {
        QCOMPARE(w->windowTitle(), QStringLiteral("Błąd!"));
        QCOMPARE(Dziecko<QLineEdit>(w, "EditStr")->text(), QStringLiteral("Emerytura"));
        Wpisz(w, "EditStr", QStringLiteral("Nowy"));
        Kliknij(w, "ButtonOK");
    });
    Kliknij(okno, "ToolButtonTransakcje");
    QVERIFY2(g.automat.Gotowe(), qPrintable(g.automat.Opis()));
    QCOMPARE(g.kom.Pytania, QStringList{TekstPytaniaOZapis(QStringLiteral("Emerytura"))});
    QCOMPARE(WidoczneStrony(okno), QStringList{QStringLiteral("PanelTrans")});
    QCOMPARE(root.Pliki("dane/portfele"), Lista({"Emerytura.prt", "Nowy.prt"}));
    QCOMPARE(root.Pliki("dane/tab_dep"), QStringList{QStringLiteral("Nowy.dpz")});
    QCOMPARE(CzytajPlik(root.Sciezka("dane/tab_dep/Nowy.dpz")), depozyty);
    QCOMPARE(CzytajPlik(root.Sciezka("dane/portfele/Emerytura.prt")), emerytura);
    const QString nowy = root.Sciezka("dane/portfele/Nowy.prt");
    QCOMPARE(Wczytany(nowy).Nazwa.Tekst(), QStringLiteral("Nowy"));
    QCOMPARE(okno->Sciezka(), nowy);
    QCOMPARE(okno->windowTitle(), QStringLiteral("Nowy"));
    QCOMPARE(ListaOkien(m), QStringList{QStringLiteral("&1 Nowy *")});
    m.OtworzOkno(nowy);
    QCOMPARE(m.OknaPortfeli().size(), size_t(1));

    Kliknij(okno, "ToolButtonInfo");
    QCOMPARE(label->text(), QStringLiteral("Nowy"));
    auto* memo = Dziecko<QPlainTextEdit>(okno, "MemoOpis");
    memo->setPlainText(QStringLiteral("Zapisany poleceniem"));
    Akcja(m, QStringLiteral("Zapisz ..."))->trigger();
    QCOMPARE(Wczytany(nowy).OpisTekst(), QStringLiteral("Zapisany poleceniem"));
    QCOMPARE(g.kom.Pytania.size(), 1);
    QVERIFY(g.kom.Bledy.empty() && g.kom.Info.isEmpty());
}

// The page shows the header: the commission choice of each kind as stored, the foundation date
// no later than the first purchase; the radio rule with and without commission tables.
void TestPortfelForm::TheSettingsPageShowsTheHeaderAndFollowsItsRules() {
    TKatalogTestowy root;
    test::ZapiszPlik(root.Sciezka("dane/tab_prow/Biuro.prw"),
                     CzytajPlik(QStringLiteral(MERKAT_DEMO "/dane/tab_prow/Biuro.prw")));
    const QString sciezka = ZapiszMaly(root, "A", [](TPlikPortfela& p) {
        p.ProwLinA = 0.39;
        p.TabProwO = QStringLiteral("biuro");
        p.ProwLinF = 9;
        p.StanPoczatkowy = 1500.5;
        p.UstawOpis(QStringLiteral("Pierwsza\r\ndruga"));
    });
    TKomunikatyTestowe kom;
    TSrodowiskoTestowe s(root.Root(), kom);
    const QPointer<TPortfelForm> okno = Otworz(s, sciezka);
    Kliknij(okno, "ToolButtonInfo");

    QCOMPARE(Dziecko<QLabel>(okno, "LabelNazwa")->text(), QStringLiteral("A"));
    QCOMPARE(Dziecko<QLabel>(okno, "LabelWl")->text(), QStringLiteral("Jan Kowalski"));
    QCOMPARE(Dziecko<QPlainTextEdit>(okno, "MemoOpis")->toPlainText(), QStringLiteral("Pierwsza\ndruga"));
    auto* data = Dziecko<QDateEdit>(okno, "DateTimePickerDZ");
    QCOMPARE(data->date(), QDate(2004, 1, 2));
    QCOMPARE(data->maximumDate(), QDate(2004, 2, 2));
    QCOMPARE(Dziecko<QLineEdit>(okno, "MoneyEditSP")->text(), QStringLiteral("1500,5"));
    QCOMPARE(Dziecko<QTabWidget>(okno, "PageControlProwizja")->count(), 4);

    const struct {
        const char* litera;
        const char* zakladka;
        bool liniowa;
        const char* stawka;
        const char* tabela;
    } kinds[] = {
        {"A", "Akcje", true, "0,39", ""},
        {"O", "Obligacje", false, "", "BIURO"},
        {"F", "Futures", true, "9", ""},
        {"W", "Warranty", true, "0", ""},
    };
    const auto kontrolka = [](const char* przed, const char* litera, const char* po = "") {
        return QByteArray(przed) + litera + po;
    };
    for (int typ = 0; typ < 4; ++typ) {
        const auto& k = kinds[typ];
        QCOMPARE(Dziecko<QTabWidget>(okno, "PageControlProwizja")->tabText(typ),
                 QString::fromUtf8(k.zakladka));
        auto* liniowa =
            Dziecko<QRadioButton>(okno, kontrolka("RadioButtonProw", k.litera, "Liniowa").constData());
        auto* progowa =
            Dziecko<QRadioButton>(okno, kontrolka("RadioButtonProw", k.litera, "Prog").constData());
        auto* stawka = Dziecko<QLineEdit>(okno, kontrolka("EditProw", k.litera, "WartoscLin").constData());
        auto* tabela = Dziecko<QComboBox>(okno, kontrolka("ComboBoxPr", k.litera).constData());
        QCOMPARE(liniowa->isChecked(), k.liniowa);
        QCOMPARE(progowa->isChecked(), !k.liniowa);
        QCOMPARE(stawka->text(), QString::fromUtf8(k.stawka));
        QCOMPARE(tabela->currentText(), QString::fromUtf8(k.tabela));
        QCOMPARE(tabela->count(), 1);
        QCOMPARE(stawka->isEnabled(), k.liniowa);
        QCOMPARE(tabela->isEnabled(), !k.liniowa);
    }
    QVERIFY(!okno->Model().Stan().ZmianyUstawien);

    // A day after the first purchase cannot be set.
    data->setDate(QDate(2004, 3, 1));
    QCOMPARE(okno->Model().Ustawienia().DataZalozenia, DniZDaty(QDate(2004, 2, 2)));
    QVERIFY(okno->Model().Stan().ZmianyUstawien);

    Kliknij(okno, "RadioButtonProwAProg");
    QVERIFY(Dziecko<QComboBox>(okno, "ComboBoxPrA")->isEnabled());
    QVERIFY(!Dziecko<QLineEdit>(okno, "EditProwAWartoscLin")->isEnabled());
    Dziecko<QComboBox>(okno, "ComboBoxPrA")->setCurrentIndex(0);
    QCOMPARE(okno->Model().Ustawienia().Prowizje[0].Tabela, QStringLiteral("BIURO"));

    // Without any table the table option is refused and the linear one checked again.
    QFile::remove(root.Sciezka("dane/tab_prow/Biuro.prw"));
    kom.Odpowiedzi = {mrNo};
    Kliknij(okno, "ToolButtonTransakcje");
    Kliknij(okno, "ToolButtonInfo");
    QCOMPARE(Dziecko<QComboBox>(okno, "ComboBoxPrW")->count(), 0);
    Kliknij(okno, "RadioButtonProwWProg");
    QCOMPARE(kom.Info, QStringList{QString::fromUtf8(TekstBrakuTabelProwizji)});
    QVERIFY(Dziecko<QRadioButton>(okno, "RadioButtonProwWLiniowa")->isChecked());
    QVERIFY(Dziecko<QLineEdit>(okno, "EditProwWWartoscLin")->isEnabled());
    QVERIFY(!Dziecko<QComboBox>(okno, "ComboBoxPrW")->isEnabled());
    // The initial-state editor opens from here.
    QVERIFY(Dziecko<QPushButton>(okno, "BitBtnESP")->isEnabled());
}

// A file that is no portfolio is reported, and its window goes at once: nothing could later be
// saved over the file from an empty one.
void TestPortfelForm::AFileThatCannotBeReadLeavesNoWindow() {
    TKatalogTestowy root;
    const QString sciezka = root.Sciezka("dane/portfele/Zly.prt");
    test::ZapiszPlik(sciezka, QByteArrayLiteral("to nie jest portfel"));
    TKomunikatyTestowe kom;
    TSrodowiskoTestowe s(root.Root(), kom);
    const QPointer<TPortfelForm> okno = Otworz(s, sciezka);
    QTRY_VERIFY(!okno);
    QVERIFY(s.OknaPotomne().isEmpty());
    QVERIFY(!kom.Bledy.empty() || !kom.Info.isEmpty());
    QCOMPARE(CzytajPlik(sciezka), QByteArrayLiteral("to nie jest portfel"));
}

void TestPortfelForm::EveryControlHasAnAccessibleName() {
    TKatalogTestowy root;
    const QString sciezka = ZapiszMaly(root, "A");
    TKomunikatyTestowe kom;
    TSrodowiskoTestowe s(root.Root(), kom);
    const QPointer<TPortfelForm> okno = Otworz(s, sciezka);
    // The pages made on first use too.
    okno->StronaRaportow();
    okno->StronaWykresow();
    const QStringList brak = test::BezNazwyDostepnej(okno);
    QVERIFY2(brak.isEmpty(), qPrintable(brak.join(QStringLiteral(", "))));
    const struct {
        const char* kontrolka;
        const char* nazwa;
    } nazwy[] = {
        {"EditNazwa", "Nazwa portfela"},
        {"MemoOpis", "Opis portfela"},
        {"DateTimePickerDZ", "Założony dnia"},
        {"MoneyEditSP", "z saldem początkowym"},
        {"EditProwAWartoscLin", "Używaj prowizji liniowej o wartości"},
        {"EditProwFWartoscLin", "Prowizja stała od sztuki w wysokości"},
        {"ComboBoxPrO", "Używaj prowizji progowej z tabeli"},
        {"RadioButtonProwWProg", "Używaj prowizji progowej z tabeli:"},
        {"BitBtnESP", "POCZĄTKOWY STAN KONTA PAPIERÓW WARTOŚCIOWYCH"},
        {"RichEditInfo", "Portfel"},
    };
    for (const auto& n : nazwy) {
        QCOMPARE(test::NazwaDostepna(Dziecko(okno, n.kontrolka)), QString::fromUtf8(n.nazwa));
    }
}

MERKAT_TEST_OKIEN(TestPortfelForm)
#include "TestPortfelForm.moc"
