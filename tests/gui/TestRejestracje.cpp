// Registrations and their places: every registration of the program fits the designed menus, tool
// bars and creation order; one that does not is reported, at start-up as an internal error; the
// main window shows what fits, in the designed order; the commands work in any window environment.

#include "OknoPortfelaTestowe.h"
#include "SrodowiskoTestowe.h"
#include "WsparcieOkien.h"

#include "core/shell/WczesneLadowanie.h"
#include "core/tools/Ustawienia.h"
#include "gui/shell/InfoForm.h"
#include "gui/shell/MainForm.h"
#include "gui/shell/UkladProgramu.h"
#include "support/KomunikatyTestowe.h"

#include <QSettings>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>

using namespace merkat;
using namespace merkat::gui;
using merkat::test::TAutomat;
using merkat::test::TKatalogTestowy;
using merkat::test::TKomunikatyTestowe;
using merkat::test::TSrodowiskoTestowe;

namespace {

// A window the design does not list among those made once.
class TOknoSpozaKolejnosci final : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;
};

TPolecenieGlowne Polecenie(std::optional<TMiejsceMenu> menu, std::optional<TMiejscePaska> pasek = {}) {
    TPolecenieGlowne p;
    p.WMenu = std::move(menu);
    p.NaPasku = std::move(pasek);
    p.Podpowiedz = QStringLiteral("Test|Polecenie testu");
    p.Wykonaj = [](ISrodowiskoOkien&) {
    };
    p.Zrodlo = QStringLiteral("test.cpp:1");
    return p;
}

TPolecenieGlowne WMenu(const char* menu, int pozycja, const char* tekst, bool separator = false) {
    return Polecenie(TMiejsceMenu{QString::fromUtf8(menu), pozycja, QString::fromUtf8(tekst), separator});
}

TPolecenieGlowne NaPasku(TPasek pasek, int pozycja, const char* tekst) {
    return Polecenie(std::nullopt, TMiejscePaska{pasek, pozycja, QString::fromUtf8(tekst)});
}

template <typename T> TRejestracjaOkna Okno(int miejsce) {
    return {miejsce, &T::staticMetaObject,
            [](ISrodowiskoOkien& s) -> std::unique_ptr<QWidget> {
                return std::make_unique<T>(s.RodzicDialogow());
            },
            QStringLiteral("test.cpp:2")};
}

TRejestracjaOknaPortfela OknoPortfela(const char* zrodlo) {
    return {[](ISrodowiskoOkien&) -> std::unique_ptr<TOknoPortfela> {
                return std::make_unique<test::TOknoPortfelaTestowe>();
            },
            QString::fromUtf8(zrodlo)};
}

// A menu's items as it shows them, "-" for a separator.
QStringList Pozycje(const QMenu* menu) {
    QStringList w;
    for (const QAction* a : menu->actions()) {
        w << (a->isSeparator() ? QStringLiteral("-") : a->text());
    }
    return w;
}

QStringList Menu(QMainWindow& m) {
    QStringList w;
    for (const QAction* a : m.menuBar()->actions()) {
        w << a->text() + QStringLiteral(": ") + Pozycje(a->menu()).join(QStringLiteral(", "));
    }
    return w;
}

// A tool bar's buttons by caption, "|" for the gap that keeps the rest at the far end, hidden
// ones in brackets.
QStringList Przyciski(QMainWindow& m, const char* pasek) {
    auto* p = test::Dziecko<QToolBar>(&m, pasek);
    QStringList w;
    for (QAction* a : p->actions()) {
        if (!qobject_cast<QToolButton*>(p->widgetForAction(a))) {
            w << QStringLiteral("|");
        } else {
            w << (a->isVisible() ? a->text() : QStringLiteral("(%1)").arg(a->text()));
        }
    }
    return w;
}

} // namespace

class TestRejestracje : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { QSettings(QStringLiteral("Valdor"), QStringLiteral("MK")).clear(); }

    void TheProgramsRegistrationsFitTheDesignedPlaces();
    void ARegistrationThatDoesNotFitIsReported();
    void AFaultAtStartUpIsAnInternalError();
    void AnEarlyLoadsMessagesComeBeforeTheRestOfTheStart();
    void TheMainWindowShowsWhatFitsInTheDesignedOrder();
    void EveryRegisteredPlaceOfTheProgramShows();
    void ToolButtonsAreNamedByCaptionOrToolTip();
    void ToolCommandsWorkInAnEnvironmentOfTheirOwn();
};

void TestRejestracje::TheProgramsRegistrationsFitTheDesignedPlaces() {
    const QStringList bledy = SprawdzRejestracje(Rejestr(), UkladProgramu());
    QVERIFY2(bledy.isEmpty(), qPrintable(bledy.join(QLatin1Char('\n'))));

    // Each registered window is made, once, and found by its class.
    TKatalogTestowy root;
    TKomunikatyTestowe kom;
    TSrodowiskoTestowe s(root.Root(), kom);
    s.UtworzOkna();
    QVERIFY(!Rejestr().Okna.empty());
    for (const TRejestracjaOkna& o : Rejestr().Okna) {
        QVERIFY2(s.OknoKlasy(*o.Klasa), o.Klasa->className());
    }
    QVERIFY(s.Okno<TInfoForm>());
    QVERIFY(kom.Cisza());
}

// Each case adds one registration that does not fit to the program's own, which do: exactly its
// fault comes back, naming the registration's file.
void TestRejestracje::ARegistrationThatDoesNotFitIsReported() {
    struct TPrzypadek {
        const char* opis;
        std::function<void(TRejestr&)> zmien;
        const char* blad; // the start of the one fault expected
    };
    const TPrzypadek przypadki[] = {
        {"a menu that does not exist",
         [](TRejestr& r) { r.Polecenia.push_back(WMenu("&Plik", 1, "&Otwórz...")); },
         "test.cpp:1: menu \"&Plik\" nie istnieje"},
        {"a misspelt caption", [](TRejestr& r) { r.Polecenia.push_back(WMenu("&Portfel", 2, "&Nowy ...")); },
         "test.cpp:1: pozycja 2 menu \"&Portfel\" to \"&Nowy...\", nie \"&Nowy ...\""},
        {"a caption at another item's position",
         [](TRejestr& r) { r.Polecenia.push_back(WMenu("&Narzędzia", 3, "Konwersja...")); },
         "test.cpp:1: pozycja 3 menu \"&Narzędzia\" to \"Pobieranie notowań...\", nie \"Konwersja...\" "
         "(\"Konwersja...\" jest na pozycji 4)"},
        {"a position past the menu's end",
         [](TRejestr& r) { r.Polecenia.push_back(WMenu("Po&moc", 3, "Pomoc...")); },
         "test.cpp:1: menu \"Po&moc\" nie ma pozycji 3 (\"Pomoc...\" jest na pozycji 1)"},
        {"a separator left out",
         [](TRejestr& r) { r.Polecenia.push_back(WMenu("&Narzędzia", 3, "Pobieranie notowań...")); },
         "test.cpp:1: przed pozycją 3 menu \"&Narzędzia\" jest separator, którego polecenie nie podaje"},
        {"a separator the design has not",
         [](TRejestr& r) { r.Polecenia.push_back(WMenu("&Tabele", 1, "&Prowizji...", true)); },
         "test.cpp:1: przed pozycją 1 menu \"&Tabele\" nie ma separatora"},
        {"two commands at one menu place",
         [](TRejestr& r) { r.Polecenia.push_back(WMenu("Po&moc", 1, "Pomoc...")); },
         "test.cpp:1: pozycję 1 menu \"Po&moc\" zajmuje już src/gui/shell/PoleceniePomoc.cpp:"},
        {"a misspelt button", [](TRejestr& r) { r.Polecenia.push_back(NaPasku(TPasek::Glowny, 3, "Kurs")); },
         "test.cpp:1: przycisk 3 paska główny to \"Kursy\", nie \"Kurs\""},
        {"a button past the bar's end",
         [](TRejestr& r) { r.Polecenia.push_back(NaPasku(TPasek::Okien, 5, "WWW")); },
         "test.cpp:1: pasek okien nie ma przycisku 5 (\"WWW\" jest na pozycji 1)"},
        {"two buttons at one place",
         [](TRejestr& r) { r.Polecenia.push_back(NaPasku(TPasek::Glowny, 8, "Kalkulator")); },
         "test.cpp:1: przycisk 8 paska główny zajmuje już src/gui/tools/PolecenieKalkulator.cpp:"},
        {"no place at all", [](TRejestr& r) { r.Polecenia.push_back(Polecenie(std::nullopt)); },
         "test.cpp:1: polecenie nie ma miejsca ani w menu, ani na pasku"},
        {"no action",
         [](TRejestr& r) {
             r.Polecenia.push_back(WMenu("&Giełda", 1, "Wprowadź SPLIT"));
             r.Polecenia.back().Wykonaj = {};
         },
         "test.cpp:1: polecenie nie ma działania"},
        {"a window in another window's slot", [](TRejestr& r) { r.Okna.push_back(Okno<TInfoForm>(4)); },
         "test.cpp:2: okno TInfoForm podaje miejsce 4 w kolejności tworzenia, a jego miejsce to 3"},
        {"a window missing from the order",
         [](TRejestr& r) { r.Okna.push_back(Okno<TOknoSpozaKolejnosci>(30)); },
         "test.cpp:2: okna TOknoSpozaKolejnosci nie ma w kolejności tworzenia"},
        {"a slot claimed twice", [](TRejestr& r) { r.Okna.push_back(Okno<TInfoForm>(3)); },
         "test.cpp:2: miejsce 3 (TInfoForm) w kolejności tworzenia zajmuje już src/gui/shell/InfoForm.cpp:"},
        {"a second portfolio window",
         [](TRejestr& r) {
             r.OknaPortfela = {OknoPortfela("pierwsze.cpp:1"), OknoPortfela("drugie.cpp:7")};
         },
         "drugie.cpp:7: okno portfela zarejestrowano już w pierwsze.cpp:1"},
    };
    for (const TPrzypadek& p : przypadki) {
        TRejestr r = Rejestr();
        p.zmien(r);
        const QStringList bledy = SprawdzRejestracje(r, UkladProgramu());
        QVERIFY2(
            bledy.size() == 1 && bledy[0].startsWith(QString::fromUtf8(p.blad)),
            qPrintable(QString::fromUtf8(p.opis) + QStringLiteral(": ") + bledy.join(QStringLiteral(" / "))));
    }
}

void TestRejestracje::AFaultAtStartUpIsAnInternalError() {
    TKatalogTestowy root;
    TKomunikatyTestowe kom;
    TOpcjeGlownegoOkna opcje = test::ZOknemPortfelaTestowym();
    opcje.Rejestr->Polecenia.push_back(WMenu("&Portfel", 1, "&Otworz..."));
    TMainForm m(root.Root(), &kom, test::BezWskaznika, std::move(opcje));
    QCOMPARE(kom.NumeryBledow().size(), 1);
    QVERIFY(kom.Bledy[0].numer.startsWith(QStringLiteral("MK001")));
    QVERIFY2(kom.Bledy[0].tekst.contains(QStringLiteral(
                 "test.cpp:1: pozycja 1 menu \"&Portfel\" to \"&Otwórz...\", nie \"&Otworz...\"")),
             qPrintable(kom.Bledy[0].tekst));
    // The place keeps its own command.
    QVERIFY(!test::Akcja(m, QStringLiteral("&Otworz...")));
    QVERIFY(test::Akcja(m, QStringLiteral("&Otwórz...")));

    TKomunikatyTestowe cicho;
    TMainForm zwykle(root.Root(), &cicho, test::BezWskaznika);
    QVERIFY(cicho.Cisza());
}

// The quote load started early is taken over after the windows are made, yet its messages come
// before those of what the start does after the load (the registrations' check, the windows), as
// when the main window loads the database itself.
void TestRejestracje::AnEarlyLoadsMessagesComeBeforeTheRestOfTheStart() {
    TKatalogTestowy root;
    QVERIFY(QFile::remove(root.Sciezka("dane/kursy/obligacje.nom"))); // the load fails: A203
    for (const bool wczesne : {false, true}) {
        TKomunikatyTestowe kom;
        std::vector<int> wskazania;
        TOpcjeGlownegoOkna opcje = test::ZOknemPortfelaTestowym();
        opcje.Rejestr->Polecenia.push_back(WMenu("&Portfel", 1, "&Otworz..."));
        if (wczesne) {
            opcje.Ladowanie = std::make_shared<TWczesneLadowanie>(root.Root());
        }
        TMainForm m(
            root.Root(), &kom, [&](int p) { wskazania.push_back(p); }, std::move(opcje));
        m.UtworzOkna();
        const QStringList numery = kom.NumeryBledow();
        QVERIFY2(numery.size() == 2 && numery[0] == QStringLiteral("A203") &&
                     numery[1].startsWith(QStringLiteral("MK001")),
                 qPrintable(QStringLiteral("%1: %2").arg(wczesne).arg(numery.join(QStringLiteral(", ")))));
        QVERIFY(std::is_sorted(wskazania.begin(), wskazania.end()));
        QCOMPARE(wskazania.back(), 80);
    }
}

// A layout of the test's own: a separator shows before an item when the design has one before it
// or before an unshown item since the last shown one, never first; a menu with nothing is left
// out; the gap on a bar goes before the next shown button; the order is the layout's, whatever
// the order of registering.
void TestRejestracje::TheMainWindowShowsWhatFitsInTheDesignedOrder() {
    const auto L = [](const char* t) {
        return QString::fromUtf8(t);
    };
    TUklad u;
    u.Menu = {
        {L("&A"), {{L("a1"), true}, {L("a2"), true}, {L("a3")}, {L("a4"), true}, {L("a5"), true}}},
        {L("&B"), {{L("b1")}}},
        {L("&C"), {{L("c1")}, {L("c2")}}, true},
    };
    u.PasekGlowny = {{L("p1")}, {L("p2")}, {L("p3")}};
    u.PasekOkien = {{L("o1")}, {L("o2"), true, true}, {L("o3"), true}};
    u.KolejnoscOkien = {L("TMainForm")};

    TRejestr r;
    r.Polecenia = {WMenu("&A", 5, "a5", true),
                   WMenu("&A", 3, "a3"),
                   WMenu("&C", 2, "c2"),
                   WMenu("&A", 1, "a1", true),
                   NaPasku(TPasek::Glowny, 3, "p3"),
                   NaPasku(TPasek::Okien, 3, "o3"),
                   NaPasku(TPasek::Glowny, 1, "p1"),
                   NaPasku(TPasek::Okien, 1, "o1"),
                   WMenu("&A", 4, "a4", true)};
    r.Polecenia.back().WymagaOknaPortfela = true;
    r.Polecenia.back().NaPasku = TMiejscePaska{TPasek::Glowny, 2, L("p2")};
    r.Polecenia.back().PrzyciskUkryty = true;
    QVERIFY(SprawdzRejestracje(r, u).isEmpty());

    TKatalogTestowy root;
    TKomunikatyTestowe kom;
    {
        TOpcjeGlownegoOkna opcje;
        opcje.Rejestr = r;
        opcje.Uklad = u;
        TMainForm m(root.Root(), &kom, test::BezWskaznika, std::move(opcje));
        QCOMPARE(Menu(m), (QStringList{L("&A: a1, -, a3, -, a5"), L("&C: c2")}));
        QCOMPARE(Przyciski(m, "ToolBarGlowny"), (QStringList{L("p1"), L("p3")}));
        QCOMPARE(Przyciski(m, "ToolBarOkna"), (QStringList{L("o1"), L("|"), L("o3")}));
    }
    // With a portfolio window a4 shows, its button hidden.
    r.OknaPortfela = {OknoPortfela("test.cpp:3")};
    TOpcjeGlownegoOkna opcje;
    opcje.Rejestr = r;
    opcje.Uklad = u;
    TMainForm m(root.Root(), &kom, test::BezWskaznika, std::move(opcje));
    QCOMPARE(Menu(m), (QStringList{L("&A: a1, -, a3, -, a4, -, a5"), L("&C: c2")}));
    QCOMPARE(Przyciski(m, "ToolBarGlowny"), (QStringList{L("p1"), L("(p2)"), L("p3")}));
    QVERIFY(kom.Cisza());
}

// Whatever is registered: each designed menu item and button that has a command shows, in the
// designed order, and nothing else does.
void TestRejestracje::EveryRegisteredPlaceOfTheProgramShows() {
    TKatalogTestowy root;
    TKomunikatyTestowe kom;
    TMainForm m(root.Root(), &kom, test::BezWskaznika, test::ZOknemPortfelaTestowym());
    const TRejestr& r = Rejestr();
    const TUklad& u = UkladProgramu();

    QStringList oczekiwane;
    for (const TMenuUkladu& menu : u.Menu) {
        QStringList pozycje;
        for (const TPozycjaMenuUkladu& p : menu.Pozycje) {
            const TPolecenieGlowne* polecenie = r.Polecenie(p.Tekst);
            if (polecenie && polecenie->WMenu && polecenie->WMenu->Menu == menu.Tytul) {
                pozycje << p.Tekst;
            }
        }
        if (!pozycje.isEmpty()) {
            oczekiwane << menu.Tytul + QStringLiteral(": ") + pozycje.join(QStringLiteral(", "));
        }
    }
    QStringList pokazane = Menu(m);
    for (QString& p : pokazane) {
        p.remove(QStringLiteral(", -"));
    }
    QCOMPARE(pokazane, oczekiwane);

    for (const auto& [nazwa, pasek] :
         {std::pair{"ToolBarGlowny", TPasek::Glowny}, std::pair{"ToolBarOkna", TPasek::Okien}}) {
        QStringList przyciski;
        for (const TPrzyciskUkladu& p : u.Pasek(pasek)) {
            const TPolecenieGlowne* polecenie = r.Polecenie(p.Tekst);
            if (polecenie && polecenie->NaPasku && polecenie->NaPasku->Pasek == pasek) {
                przyciski << (polecenie->PrzyciskUkryty ? QStringLiteral("(%1)").arg(p.Tekst) : p.Tekst);
            }
        }
        QStringList naPasku = Przyciski(m, nazwa);
        naPasku.removeAll(QStringLiteral("|"));
        QCOMPARE(naPasku, przyciski);
    }
    QVERIFY(kom.Cisza());
}

// A screen reader reads a button's caption; one shown as an icon alone is read by its tool tip.
void TestRejestracje::ToolButtonsAreNamedByCaptionOrToolTip() {
    TKatalogTestowy root;
    TKomunikatyTestowe kom;
    TMainForm m(root.Root(), &kom, test::BezWskaznika, test::ZOknemPortfelaTestowym());
    const auto nazwy = [&](const char* nazwa) {
        auto* pasek = test::Dziecko<QToolBar>(&m, nazwa);
        QStringList w;
        for (QAction* a : pasek->actions()) {
            if (auto* b = qobject_cast<QToolButton*>(pasek->widgetForAction(a)); b && a->isVisible()) {
                w << test::NazwaDostepna(b);
            }
        }
        return w;
    };
    QCOMPARE(nazwy("ToolBarGlowny"),
             (QStringList{QStringLiteral("Otwórz portfel..."), QStringLiteral("Nowy portfel..."),
                          QStringLiteral("Kursy..."), QStringLiteral("Uaktualnij bazę..."),
                          QStringLiteral("Tabele prowizji..."), QStringLiteral("Organizer..."),
                          QStringLiteral("Kalkulator..."), QStringLiteral("Reklama ...")}));
    QCOMPARE(nazwy("ToolBarOkna"),
             (QStringList{QStringLiteral("WWW"), QStringLiteral("Poprzednie okno"),
                          QStringLiteral("Następne okno"), QStringLiteral("Zamknij okno")}));
    m.UstawTekstNaPrzyciskach(true);
    QCOMPARE(nazwy("ToolBarGlowny"),
             (QStringList{QStringLiteral("Otwórz portfel"), QStringLiteral("Nowy portfel"),
                          QStringLiteral("Kursy"), QStringLiteral("Uaktualnij bazę"),
                          QStringLiteral("Tabele prowizji"), QStringLiteral("Organizer"),
                          QStringLiteral("Kalkulator"), QStringLiteral("Reklama")}));
    m.UstawTekstNaPrzyciskach(false);
    QCOMPARE(nazwy("ToolBarGlowny").first(), QStringLiteral("Otwórz portfel..."));
}

void TestRejestracje::ToolCommandsWorkInAnEnvironmentOfTheirOwn() {
    TKatalogTestowy root;
    TKomunikatyTestowe kom;
    TSrodowiskoTestowe s(root.Root(), kom);
    s.UtworzOkna();
    const auto wykonaj = [&](const char* tekst) {
        const TPolecenieGlowne* p = Rejestr().Polecenie(QString::fromUtf8(tekst));
        QVERIFY2(p, tekst);
        p->Wykonaj(s);
    };

    wykonaj("Uruchom monitor organizera...");
    QSettings(QStringLiteral("Valdor"), QStringLiteral("MK"))
        .setValue(QStringLiteral("Ustawienia/Kalkulator"), QStringLiteral("/opt/kalk/kalkulator"));
    wykonaj("Kalkulator");
    QCOMPARE(s.Uruchomione, (QStringList{SciezkaMonitora(root.Root()) + QStringLiteral(" w ") + root.Root(),
                                         QStringLiteral("/opt/kalk/kalkulator w ") + QDir::homePath()}));

    wykonaj("&Opodatkowania...");
    QCOMPARE(kom.Info, QStringList{QStringLiteral(
                           "Funkcja naliczania podatku od dochodów kapitalowych jest nieaktywna!")});
    wykonaj("&Zamknij program...");
    QCOMPARE(s.ZamknieciaProgramu, 1);

    // The modal windows: the maker's page, the About window.
    QString strona;
    TAutomat automat;
    automat
        .Potem([&](QWidget* w) {
            strona = test::Dziecko<QTextBrowser>(w, "WebBrowser")->toPlainText();
            test::Klawisz(w, Qt::Key_Escape);
        })
        .Potem([](QWidget* w) { test::Klawisz(w, Qt::Key_Escape); });
    wykonaj("WWW");
    wykonaj("&O programie...");
    QVERIFY2(automat.Gotowe(), qPrintable(automat.Opis()));
    QVERIFY2(strona.contains(QStringLiteral("http://www.merkat.pl/")), qPrintable(strona));
    QCOMPARE(automat.Pokazane(),
             (QStringList{QStringLiteral("Merkat - MK"), QStringLiteral("Informacja...")}));

    // The window commands are offered only while a child window is open.
    const TPolecenieGlowne* wszystkie = Rejestr().Polecenie(QStringLiteral("Zamknij &wszystkie"));
    QVERIFY(wszystkie && wszystkie->Dostepne);
    QVERIFY(!wszystkie->Dostepne(s));
    s.DodajOknoPotomne(new QWidget)->show();
    s.DodajOknoPotomne(new QWidget)->show();
    QVERIFY(wszystkie->Dostepne(s));
    wszystkie->Wykonaj(s);
    QTRY_VERIFY(s.OknaPotomne().isEmpty());
    QVERIFY(!wszystkie->Dostepne(s));
    QCOMPARE(kom.Bledy.size(), size_t(0));
}

MERKAT_TEST_OKIEN(TestRejestracje)
#include "TestRejestracje.moc"
