// Start-up, login, the main window's commands and child windows, the backup, shutdown and the
// single-instance guard, driven through the real windows.

#include "OknoPortfelaTestowe.h"
#include "WsparcieOkien.h"

#include "core/common/Cp1250.h"
#include "core/common/WpisyPaczki.h"
#include "core/import/ImportAktualizacji.h"
#include "core/market/RekordyKursow.h"
#include "core/portfolio/PlikPortfela.h"
#include "core/shell/Kodowanie.h"
#include "core/shell/Logowanie.h"
#include "core/shell/PlikPakowany.h"
#include "gui/common/FormCzekaj.h"
#include "gui/common/Wykonawca.h"
#include "gui/market/FormAktualizuj.h"
#include "gui/organizer/FormOrganizer.h"
#include "gui/shell/JedenEgzemplarz.h"
#include "gui/shell/Logo.h"
#include "gui/shell/MainForm.h"
#include "gui/shell/Program.h"
#include "gui/tools/FormReklama.h"
#include "support/BudowniczyPortfela.h"
#include "support/KomunikatyTestowe.h"

#include <QCheckBox>
#include <QLabel>
#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QProgressBar>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTextBrowser>
#include <QThread>
#include <QToolBar>

#include <future>
#include <optional>

using namespace merkat;
using namespace merkat::gui;
using merkat::test::CzytajPlik;
using merkat::test::TAutomat;
using merkat::test::TKatalogTestowy;
using merkat::test::TKomunikatyTestowe;
using merkat::test::TOknoPortfelaTestowe;
using merkat::test::ZapiszPlik;
using merkat::test::ZapiszPortfel;

namespace {

// The user file as the login leaves it, written by the core's own login.
void ZapiszUzytkownika(const TKatalogTestowy& root, const QString& nazwa, const QString& haslo,
                       bool niePytaj) {
    TKomunikatyCiche cisza;
    TLogowanie l(root.Root(), cisza);
    l.Zatwierdz(nazwa, haslo, niePytaj);
    l.ZatwierdzWeryfikacje(haslo, haslo);
    OproznijTmp(root.Root());
}

TPlikUzytkownika CzytajUzytkownika(const TKatalogTestowy& root) {
    const std::optional<QByteArray> tresc =
        DekodujBajty(CzytajPlik(root.Sciezka("dane/usr.dat")), QByteArrayLiteral("Q7wRt.xLm2"));
    return tresc ? TPlikUzytkownika::ZBajtow(*tresc) : TPlikUzytkownika{};
}

QStringList NazwyWPaczce(const TKatalogTestowy& root) {
    QStringList n;
    for (const TWpisPaczki& w : CzytajWpisyPaczkiZPliku(root.Sciezka("mk.dat"))) {
        n << w.Nazwa;
    }
    return n;
}

using merkat::test::Akcja;

QMdiArea* Obszar(TMainForm& m) {
    return test::Dziecko<QMdiArea>(&m, "MdiArea");
}

QLabel* Panel(TMainForm& m, const char* nazwa) {
    return test::Dziecko<QLabel>(&m, nazwa);
}

// The reload through the runner, waited for; nothing when it did not end.
std::optional<bool> Przeladuj(TMainForm& m) {
    std::optional<bool> udane;
    m.PrzeladujBaze([&](bool u) { udane = u; });
    static_cast<void>(QTest::qWaitFor([&] { return udane.has_value(); }, 60000));
    return udane;
}

QString FokusOkna(QWidget* w) {
    return w->focusWidget() ? w->focusWidget()->objectName() : QString();
}

// The start-up of a root whose user file says "NIE_PYTAJ": no window asks anything. The clock
// says what `teraz` holds, a minute before midnight unless a test moves it.
struct TUruchomiony {
    TKomunikatyTestowe kom;
    TAutomat automat;
    QDateTime teraz{QDate(2001, 3, 5), QTime(23, 59, 59)};
    std::unique_ptr<TProgram> program;
    bool uruchomiony = false;

    explicit TUruchomiony(const TKatalogTestowy& root)
        : program(std::make_unique<TProgram>(root.Root(), &kom, Opcje(this))) {
        uruchomiony = program->Uruchom();
    }
    static TOpcjeGlownegoOkna Opcje(TUruchomiony* u) {
        TOpcjeGlownegoOkna o;
        o.Zegar = [u] {
            return u->teraz;
        };
        return test::ZOknemPortfelaTestowym(std::move(o));
    }
    TMainForm& m() const { return *program->MainForm(); }
};

// Records what the window showed at the moment an error came.
class TKomunikatyZPodgladem final : public IKomunikaty {
public:
    std::function<void(const QString& numer)> PrzyBledzie;
    void PokazBlad(const QString&, const QString& numer) override { PrzyBledzie(numer); }
    void PokazInfo(const QString&) override {}
    int PytajTakNie(const QString&) override { return mrNo; }
    int PytajTakNieAnuluj(const QString&) override { return mrCancel; }
};

} // namespace

class TestPowloka : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { QSettings(QStringLiteral("Valdor"), QStringLiteral("MK")).clear(); }

    void FirstStartAsksThePasswordTwiceAndTheNextStartAsksNothing();
    void AWrongPasswordIsRefusedAndTheLoginShowsAgain();
    void CancellingTheLoginEndsTheProgramAndPacksTheData();
    void CancellingTheVerificationOnFirstStartWritesNoUserFile();
    void ADatabaseThatCannotLoadIsA203AtStartAndD203OnAReload();
    void WindowCommandsAreEnabledOnlyWithAChildWindow();
    void APortfolioOpenedTwiceKeepsOneWindow();
    void BackupTimerWritesTheOpenPortfoliosAsHeldInMemory();
    void LongWorkTurnsTheCommandsOffAndHoldsTheBackupTick();
    void ShutdownAsksThePortfoliosEmptiesTmpAndPacksTheData();
    void TheDaysImportedInARunAreKnownAtTheNextStart();
    void ClosingTheMainWindowEndsTheRunThoughTheMessagesWindowWouldStay();
    void StatusBarShowsDateTimeAndHints();
    void TheAdvertisingPaneNamesTheBannerOrStaysHidden();
    void ASecondInstanceIsRefusedAndTheFirstComesToTheFront();
    void TheOrganizerAskedForShowsOnlyAfterTheLogin_data();
    void TheOrganizerAskedForShowsOnlyAfterTheLogin();
    void ASecondStartForTheOrganizerShowsTheRunningOnesOrganizer();
};

void TestPowloka::FirstStartAsksThePasswordTwiceAndTheNextStartAsksNothing() {
    TKatalogTestowy root;
    ZapiszPlik(root.Sciezka("dane/Split.dat"), "podziały");
    TKomunikatyTestowe kom;
    QStringList fokus;
    TAutomat automat;
    automat
        .Potem([&](QWidget* w) {
            fokus << FokusOkna(w);
            test::Kliknij(w, "CheckBoxP");
            test::Wpisz(w, "EditUzytkownik", QStringLiteral("Jan"));
            test::Klawisz(w, Qt::Key_Return);
            fokus << FokusOkna(w);
            QTest::keyClicks(w->focusWidget(), QStringLiteral("tajne"));
            test::Klawisz(w, Qt::Key_Return);
        })
        .Potem([&](QWidget* w) {
            fokus << FokusOkna(w) << test::Dziecko<QLineEdit>(w, "PasswordA")->text();
            QTest::keyClicks(w->focusWidget(), QStringLiteral("tajne"));
            test::Klawisz(w, Qt::Key_Return);
        });
    auto program = std::make_unique<TProgram>(root.Root(), &kom);
    QVERIFY(program->Uruchom());

    QVERIFY2(automat.Gotowe(), qPrintable(automat.Opis()));
    QCOMPARE(automat.Pokazane(),
             (QStringList{QStringLiteral("Logowanie:"), QStringLiteral("Weryfikacja hasła...")}));
    QCOMPARE(fokus, (QStringList{QStringLiteral("EditUzytkownik"), QStringLiteral("EditPassword"),
                                 QStringLiteral("PasswordB"), QStringLiteral("tajne")}));
    QVERIFY(kom.Cisza());
    const TPlikUzytkownika plik = CzytajUzytkownika(root);
    QCOMPARE(plik.Linia(1), QStringLiteral("Login name: Jan"));
    QCOMPARE(plik.Linia(2), QStringLiteral("NIE_PYTAJ"));
    QVERIFY(plik.Pasuje(QStringLiteral("Jan"), QStringLiteral("tajne")));
    QCOMPARE(program->MainForm()->Uzytkownik(), QStringLiteral("Jan"));
    QVERIFY(program->MainForm()->isVisible());
    QVERIFY(!program->Logo()->isVisible());
    QCOMPARE(program->Logo()->Gauge()->value(), 100);
    // The first run packed the loose files and restored them at once.
    QCOMPARE(NazwyWPaczce(root), QStringList{QStringLiteral("Split.dat")});
    QVERIFY(root.Jest("dane/Split.dat"));

    program->MainForm()->close();
    program.reset();
    QVERIFY(!root.Jest("dane/usr.dat"));

    TAutomat ponownie;
    TProgram drugi(root.Root(), &kom);
    QVERIFY(drugi.Uruchom());
    QVERIFY(ponownie.Pokazane().isEmpty());
    QCOMPARE(drugi.MainForm()->Uzytkownik(), QStringLiteral("Jan"));
    QVERIFY(drugi.MainForm()->isVisible());
}

void TestPowloka::AWrongPasswordIsRefusedAndTheLoginShowsAgain() {
    TKatalogTestowy root;
    ZapiszUzytkownika(root, QStringLiteral("Jan"), QStringLiteral("tajne"), false);
    TKomunikatyTestowe kom;
    QStringList wypelnione;
    TAutomat automat;
    const auto zaloguj = [&](const QString& haslo) {
        return [&, haslo](QWidget* w) {
            wypelnione << test::Dziecko<QLineEdit>(w, "EditUzytkownik")->text();
            test::Wpisz(w, "EditPassword", haslo);
            test::Klawisz(w, Qt::Key_Return);
        };
    };
    automat.Potem(zaloguj(QStringLiteral("Tajne"))).Potem(zaloguj(QStringLiteral("tajne")));
    TProgram program(root.Root(), &kom);

    QVERIFY(program.Uruchom());
    QVERIFY2(automat.Gotowe(), qPrintable(automat.Opis()));
    QCOMPARE(kom.Info, QStringList{QStringLiteral("Niewłaściwe hasło!")});
    QCOMPARE(wypelnione, (QStringList{QStringLiteral("Jan"), QStringLiteral("Jan")}));
    // "PYTAJ" stays: the box was not checked.
    QCOMPARE(CzytajUzytkownika(root).Linia(2), QStringLiteral("PYTAJ"));
}

void TestPowloka::CancellingTheLoginEndsTheProgramAndPacksTheData() {
    TKatalogTestowy root;
    ZapiszUzytkownika(root, QStringLiteral("Jan"), QStringLiteral("tajne"), false);
    TKomunikatyTestowe kom;
    TAutomat automat;
    automat.Potem([](QWidget* w) { test::Klawisz(w, Qt::Key_Escape); });
    {
        TProgram program(root.Root(), &kom);
        QVERIFY(!program.Uruchom());
        QVERIFY(!program.MainForm()->isVisible());
        QVERIFY(!program.Logo()->isVisible());
    }
    QVERIFY2(automat.Gotowe(), qPrintable(automat.Opis()));
    QCOMPARE(NazwyWPaczce(root), (QStringList{QStringLiteral("usr.dat"), QStringLiteral("pobrane.bnr")}));
    QVERIFY(!root.Jest("dane/usr.dat"));
    QVERIFY(!root.Jest("tmp/usr.dat"));
}

void TestPowloka::CancellingTheVerificationOnFirstStartWritesNoUserFile() {
    TKatalogTestowy root;
    TKomunikatyTestowe kom;
    TAutomat automat;
    automat
        .Potem([](QWidget* w) {
            test::Wpisz(w, "EditUzytkownik", QStringLiteral("Jan"));
            test::Wpisz(w, "EditPassword", QStringLiteral("tajne"));
            test::Kliknij(w, "ButtonOK");
        })
        .Potem([](QWidget* w) {
            test::Wpisz(w, "PasswordB", QStringLiteral("inne"));
            test::Klawisz(w, Qt::Key_Return);
        })
        .Potem([](QWidget* w) { test::Kliknij(w, "ButtonAnuluj"); });
    {
        TProgram program(root.Root(), &kom);
        QVERIFY(!program.Uruchom());
    }
    QVERIFY2(automat.Gotowe(), qPrintable(automat.Opis()));
    QCOMPARE(automat.Pokazane(),
             (QStringList{QStringLiteral("Logowanie:"), QStringLiteral("Weryfikacja hasła..."),
                          QStringLiteral("Weryfikacja hasła...")}));
    QVERIFY(!root.Jest("dane/usr.dat"));
    QVERIFY(!NazwyWPaczce(root).contains(QStringLiteral("usr.dat")));
}

void TestPowloka::ADatabaseThatCannotLoadIsA203AtStartAndD203OnAReload() {
    TKatalogTestowy root;
    ZapiszUzytkownika(root, QStringLiteral("Jan"), QStringLiteral("tajne"), true);
    QFile::remove(root.Sciezka("dane/kursy/obligacje.nom"));
    TUruchomiony s(root);
    QVERIFY(s.uruchomiony);
    QCOMPARE(s.kom.NumeryBledow(), QStringList{QStringLiteral("A203")});
    QCOMPARE(s.program->Logo()->Gauge()->value(), 100);

    ZapiszPlik(root.Sciezka("dane/kursy/obligacje.nom"), QByteArray());
    TKursBazy r;
    r.Nazwa = QStringLiteral("PKOBP");
    r.Data = 38000;
    r.Kurs = 25.5;
    QByteArray b(TKursBazy::Rozmiar, '\0');
    r.Pisz(reinterpret_cast<std::uint8_t*>(b.data()));
    ZapiszPlik(root.Sciezka("dane/kursy/wgpw.dat"), b);
    QCOMPARE(Przeladuj(s.m()), std::optional<bool>(true));
    QCOMPARE(s.m().Baza().LiczbaPapierow(), 1);
    QVERIFY(Panel(s.m(), "PanelStanu")->text().isEmpty());

    // While the reload runs the status bar says so and the wait window shows, the commands are
    // off; the error comes on the GUI thread. Afterwards the bar is clear again.
    TKomunikatyZPodgladem podglad;
    QString panelPrzyBledzie;
    TMainForm* podgladany = nullptr;
    podglad.PrzyBledzie = [&](const QString& numer) {
        panelPrzyBledzie = numer;
        if (podgladany) {
            panelPrzyBledzie += QLatin1Char(' ') + Panel(*podgladany, "PanelStanu")->text();
            if (podgladany->Okno<TFormCzekaj>()->isVisible()) {
                panelPrzyBledzie += QStringLiteral(", czekaj");
            }
            if (!podgladany->menuBar()->isEnabled()) {
                panelPrzyBledzie += QStringLiteral(", menu off");
            }
        }
        if (QThread::currentThread() != qApp->thread()) {
            panelPrzyBledzie += QStringLiteral(", off the GUI thread");
        }
    };
    QFile::remove(root.Sciezka("dane/kursy/obligacje.nom"));
    TMainForm inny(root.Root(), &podglad, test::BezWskaznika);
    inny.UtworzOkna();
    podgladany = &inny;
    QCOMPARE(Przeladuj(inny), std::optional<bool>(false));
    QCOMPARE(panelPrzyBledzie, QStringLiteral("D203 Czekaj.. Trwa ładowanie bazy..., czekaj, menu off"));
    QVERIFY(Panel(inny, "PanelStanu")->text().isEmpty());
    QVERIFY(!inny.Okno<TFormCzekaj>()->isVisible());
    QVERIFY(inny.menuBar()->isEnabled());
    QCOMPARE(inny.Baza().LiczbaPapierow(), 0);
}

void TestPowloka::WindowCommandsAreEnabledOnlyWithAChildWindow() {
    TKatalogTestowy root;
    ZapiszUzytkownika(root, QStringLiteral("Jan"), QStringLiteral("tajne"), true);
    TUruchomiony s(root);
    QVERIFY(s.uruchomiony);
    TMainForm& m = s.m();
    const QStringList polecenia = {QStringLiteral("&Kaskadowo"), QStringLiteral("&Zamknij okno"),
                                   QStringLiteral("Zamknij &wszystkie")};
    const auto wlaczone = [&] {
        QList<bool> w;
        for (const QString& p : polecenia) {
            QAction* a = Akcja(m, p);
            w << (a && a->isEnabled());
        }
        return w;
    };
    QCOMPARE(wlaczone(), (QList<bool>{false, false, false}));

    // A child that is no portfolio window (as a quote window): "Zamknij..." and "Zapisz ..." leave it.
    auto* kursy = new QWidget;
    kursy->setWindowTitle(QStringLiteral("Kursy"));
    m.DodajOknoPotomne(kursy)->show();
    QTRY_COMPARE(wlaczone(), (QList<bool>{true, true, true}));
    Akcja(m, QStringLiteral("Zamknij..."))->trigger();
    Akcja(m, QStringLiteral("Zapisz ..."))->trigger();
    QCOMPARE(Obszar(m)->subWindowList().size(), 1);

    Akcja(m, QStringLiteral("Zamknij &wszystkie"))->trigger();
    QTRY_COMPARE(wlaczone(), (QList<bool>{false, false, false}));
    QVERIFY(Obszar(m)->subWindowList().isEmpty());
    QVERIFY(s.kom.Cisza());
}

void TestPowloka::APortfolioOpenedTwiceKeepsOneWindow() {
    TKatalogTestowy root;
    ZapiszUzytkownika(root, QStringLiteral("Jan"), QStringLiteral("tajne"), true);
    const QString a = ZapiszPortfel(root, "A.prt");
    ZapiszPortfel(root, "B.prt");
    TUruchomiony s(root);
    QVERIFY(s.uruchomiony);
    TMainForm& m = s.m();
    QAction* otworz = Akcja(m, QStringLiteral("&Otwórz..."));
    QVERIFY(otworz);

    const auto wybierz = [](int wiersz, bool dwuklik) {
        return [wiersz, dwuklik](QWidget* w) {
            auto* lista = test::Dziecko<QListView>(w, "ListBoxPortf");
            const QModelIndex i = lista->model()->index(wiersz, 0);
            lista->setCurrentIndex(i);
            if (dwuklik) {
                const QPoint p = lista->visualRect(i).center();
                QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, p);
                QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, p);
            } else {
                test::Klawisz(w, Qt::Key_Return);
            }
        };
    };
    s.automat.Potem(wybierz(0, false)).Potem(wybierz(0, true)).Potem(wybierz(1, false));
    otworz->trigger();
    QCOMPARE(m.OknaPortfeli().size(), size_t(1));
    auto* pierwsze = static_cast<TOknoPortfelaTestowe*>(m.OknaPortfeli()[0]);
    QCOMPARE(pierwsze->Sciezka(), a);
    QCOMPARE(pierwsze->Zaladowania, 1);
    QCOMPARE(pierwsze->Baza, &m.Baza());
    QVERIFY(!pierwsze->TekstNaPrzyciskach);
    QVERIFY(Obszar(m)->subWindowList()[0]->isMaximized());
    QCOMPARE(pierwsze->Portfel().OperacjeFin.Liczba(), 1);

    otworz->trigger();
    QCOMPARE(m.OknaPortfeli().size(), size_t(1));
    QCOMPARE(pierwsze->Zaladowania, 1);
    otworz->trigger();
    QCOMPARE(m.OknaPortfeli().size(), size_t(2));
    QVERIFY2(s.automat.Gotowe(), qPrintable(s.automat.Opis()));

    // "Zapisz ..." saves the active portfolio window without asking; "Zamknij..." closes it.
    auto* drugie = static_cast<TOknoPortfelaTestowe*>(m.OknaPortfeli()[1]);
    Obszar(m)->setActiveSubWindow(Obszar(m)->subWindowList(QMdiArea::CreationOrder)[1]);
    Akcja(m, QStringLiteral("Zapisz ..."))->trigger();
    QCOMPARE(drugie->Zapisy, 1);
    QCOMPARE(pierwsze->Zapisy, 0);
    Akcja(m, QStringLiteral("Zamknij..."))->trigger();
    QTRY_COMPARE(m.OknaPortfeli().size(), size_t(1));
    QCOMPARE(m.OknaPortfeli()[0], pierwsze);
}

void TestPowloka::BackupTimerWritesTheOpenPortfoliosAsHeldInMemory() {
    TKatalogTestowy root;
    ZapiszUzytkownika(root, QStringLiteral("Jan"), QStringLiteral("tajne"), true);
    const QString a = ZapiszPortfel(root, "A.prt");
    const QString b = ZapiszPortfel(root, "B.prt");
    TUruchomiony s(root);
    QVERIFY(s.uruchomiony);
    TMainForm& m = s.m();
    m.OtworzOkno(a);
    m.OtworzOkno(b);
    QCOMPARE(m.OknaPortfeli().size(), size_t(2));
    // An operation entered since the last save is in the object's lists, not in the file.
    TPlikPortfela& pa = m.OknaPortfeli()[0]->Portfel();
    pa.PosPapiery.Dodaj(
        test::TBudowniczyPortfela::Papier("KGHM", "2004-03-01", 10, 100.0, 0, OpUznanie, "Zakup"));
    QVERIFY(m.TimerCopy().isActive());

    m.TimerCopy().setInterval(50);
    QTRY_VERIFY(root.Jest("dane/kopie/A.prt") && root.Jest("dane/kopie/B.prt"));
    QCOMPARE(CzytajPlik(root.Sciezka("dane/kopie/A.prt")), pa.DoBajtow());
    QVERIFY(CzytajPlik(root.Sciezka("dane/kopie/A.prt")) != CzytajPlik(a));
    QCOMPARE(CzytajPlik(root.Sciezka("dane/kopie/B.prt")), CzytajPlik(b));
    QVERIFY(s.kom.Cisza());

    // A copy that cannot be written is reported at its tick, for each portfolio, and the timer goes on.
    QDir(root.Sciezka("dane/kopie")).removeRecursively();
    ZapiszPlik(root.Sciezka("dane/kopie"), "to nie folder");
    m.TimerCopy().stop();
    m.TimerCopyTimer();
    QCOMPARE(s.kom.NumeryBledow().size(), 2);
    QVERIFY(s.kom.Bledy[0].numer.startsWith(QStringLiteral("MK001")));
    m.TimerCopy().start();
    QTRY_VERIFY(s.kom.Bledy.size() >= 4);
}

void TestPowloka::LongWorkTurnsTheCommandsOffAndHoldsTheBackupTick() {
    TKatalogTestowy root;
    ZapiszUzytkownika(root, QStringLiteral("Jan"), QStringLiteral("tajne"), true);
    const QString a = ZapiszPortfel(root, "A.prt");
    TUruchomiony s(root);
    QVERIFY(s.uruchomiony);
    TMainForm& m = s.m();
    m.OtworzOkno(a);
    const auto wlaczone = [&] {
        return QList<bool>{m.menuBar()->isEnabled(),
                           test::Dziecko<QToolBar>(&m, "ToolBarGlowny")->isEnabled(),
                           test::Dziecko<QToolBar>(&m, "ToolBarOkna")->isEnabled(),
                           test::Dziecko<QMdiArea>(&m, "MdiArea")->isEnabled()};
    };
    QCOMPARE(wlaczone(), (QList<bool>{true, true, true, true}));

    // A piece of work that ends when the test lets it.
    std::promise<void> brama;
    const std::shared_future<void> otwarta = brama.get_future().share();
    auto otworz = qScopeGuard([&] { brama.set_value(); });
    std::optional<TKoniecPracy> koniec;
    QVERIFY(m.Wykonawca().Uruchom([otwarta](const TPostep&, IKomunikaty&) { otwarta.wait(); },
                                  [&](const TKoniecPracy& k) { koniec = k; }));
    QCOMPARE(wlaczone(), (QList<bool>{false, false, false, false}));

    // The backup timer ticks while the work runs, and writes nothing.
    QSignalSpy tiki(&m.TimerCopy(), &QTimer::timeout);
    m.TimerCopy().setInterval(1);
    QTRY_VERIFY(tiki.size() >= 2);
    QVERIFY(!root.Jest("dane/kopie/A.prt"));
    // With the timer stopped only the tick held back can write the copy once the work has ended.
    m.TimerCopy().stop();
    otworz.dismiss();
    brama.set_value();
    QTRY_VERIFY(koniec.has_value());
    QVERIFY(root.Jest("dane/kopie/A.prt"));
    QCOMPARE(wlaczone(), (QList<bool>{true, true, true, true}));
    QVERIFY(s.kom.Cisza());
}

void TestPowloka::ShutdownAsksThePortfoliosEmptiesTmpAndPacksTheData() {
    TKatalogTestowy root;
    ZapiszUzytkownika(root, QStringLiteral("Jan"), QStringLiteral("tajne"), true);
    ZapiszPlik(root.Sciezka("dane/Split.dat"), "podziały");
    ZapiszPlik(root.Sciezka("dane/pobrane.bnr"), "baner1.swf\r\n");
    const QString a = ZapiszPortfel(root, "A.prt");
    auto s = std::make_unique<TUruchomiony>(root);
    QVERIFY(s->uruchomiony);
    TMainForm& m = s->m();
    QCOMPARE(m.Banery(), QStringList{QStringLiteral("baner1.swf")});
    m.Banery() << QStringLiteral("baner2.swf");
    ZapiszPlik(root.Sciezka("tmp/raport.rtf"), "x");
    ZapiszPlik(root.Sciezka("tmp/bz/paczka.dat"), "y");
    m.OtworzOkno(a);
    auto* portfel = static_cast<TOknoPortfelaTestowe*>(m.OknaPortfeli()[0]);
    auto* kursy = new QWidget;
    m.DodajOknoPotomne(kursy)->show();
    QPointer<QWidget> kursyPtr(kursy);

    // A portfolio window that refuses keeps the program running, with nothing touched.
    portfel->Zgoda = false;
    QVERIFY(!m.close());
    QVERIFY(m.isVisible());
    QVERIFY(root.Jest("tmp/raport.rtf"));
    QVERIFY(kursyPtr);
    QVERIFY(!m.Zamykanie());

    portfel->Zgoda = true;
    QSignalSpy zamknieto(&m, &TMainForm::Zamknieto);
    QVERIFY(m.close());
    QCOMPARE(zamknieto.count(), 1);
    QVERIFY(m.Zamykanie());
    QVERIFY(!m.TimerGodzina().isActive());
    QTRY_VERIFY(!kursyPtr);
    QCOMPARE(portfel->Pytania, 2);
    QVERIFY(!root.Jest("tmp/raport.rtf"));
    QVERIFY(!root.Jest("tmp/usr.dat"));
    QVERIFY(root.Jest("tmp/bz/paczka.dat"));

    s.reset();
    QCOMPARE(NazwyWPaczce(root), (QStringList{QStringLiteral("Split.dat"), QStringLiteral("usr.dat"),
                                              QStringLiteral("pobrane.bnr")}));
    for (const char* n : {"dane/Split.dat", "dane/usr.dat", "dane/pobrane.bnr"}) {
        QVERIFY2(!root.Jest(n), n);
    }
    const std::vector<TWpisPaczki> wpisy = CzytajWpisyPaczkiZPliku(root.Sciezka("mk.dat"));
    QCOMPARE(wpisy[2].Dane, QByteArray("baner1.swf\r\nbaner2.swf\r\n"));
    QCOMPARE(wpisy[0].Dane, QByteArray("podziały"));
}

namespace {

// One run of the program on `root`: "Pobieranie notowań..." with every listed package chosen and
// "Import danych ..." pressed, the reload waited for, then a normal close. The captions listed and
// the days merged.
struct TPrzebiegImportu {
    QStringList lista;
    int dopisane = -1;
    QString blad;
};

TPrzebiegImportu ImportujIZamknij(const QString& root, TKomunikatyTestowe& kom) {
    TPrzebiegImportu w;
    TAutomat automat;
    automat.Potem([&](QWidget* okno) {
        const QAbstractItemModel* model = test::Dziecko<QListView>(okno, "ListBox")->model();
        for (int i = 0; i < model->rowCount(); ++i) {
            w.lista << model->index(i, 0).data().toString();
        }
        test::Kliknij(okno, "SpeedButtonSA");
        test::Kliknij(okno, "BitBtnGO");
    });
    auto program = std::make_unique<TProgram>(root, &kom);
    if (!program->Uruchom()) {
        w.blad = QStringLiteral("no start");
        return w;
    }
    TMainForm& m = *program->MainForm();
    QAction* polecenie = Akcja(m, QStringLiteral("Pobieranie notowań..."));
    if (!polecenie) {
        w.blad = QStringLiteral("no command");
        return w;
    }
    polecenie->trigger();
    if (!automat.Gotowe()) {
        w.blad = automat.Opis();
    }
    // The reload after the import runs through the runner of long work.
    static_cast<void>(QTest::qWaitFor([&] { return !m.Wykonawca().Pracuje(); }, 60000));
    w.dopisane = m.Okno<TFormAktualizuj>()->Import().DopisaneDni();
    if (!m.close()) {
        w.blad = QStringLiteral("close refused");
    }
    program.reset();
    return w;
}

} // namespace

void TestPowloka::TheDaysImportedInARunAreKnownAtTheNextStart() {
    // At exit the import window writes dane/pobr.dat and only then does the main window pack it into
    // mk.dat: packed the other way round, mk.dat would keep the list from before the run and the
    // next start would unpack it over the new one.
    const test::TKopiaDemo demo;
    ZapiszFolderImportu(demo.Sciezka("pakiety"));
    const QString historia = demo.Sciezka("dane/kursy/wgpw_all.dat");
    const qint64 przed = QFileInfo(historia).size();
    TKomunikatyTestowe kom;

    const TPrzebiegImportu pierwszy = ImportujIZamknij(demo.Root(), kom);
    QVERIFY2(pierwszy.blad.isEmpty(), qPrintable(pierwszy.blad));
    QCOMPARE(pierwszy.lista,
             (QStringList{QStringLiteral("2025-01-02 (czwartek)"), QStringLiteral("2025-01-03 (piątek)")}));
    QCOMPARE(pierwszy.dopisane, 2);
    const qint64 po = QFileInfo(historia).size();
    QVERIFY(po > przed);
    // Packed at exit with the new days in it, and no loose copy left.
    QVERIFY(!QFileInfo::exists(demo.Sciezka("dane/pobr.dat")));
    std::optional<QByteArray> dni;
    for (const TWpisPaczki& w : CzytajWpisyPaczkiZPliku(demo.Sciezka("mk.dat"))) {
        if (w.Nazwa == QStringLiteral("pobr.dat")) {
            dni = DekodujBajty(w.Dane, QByteArrayLiteral("QX"));
        }
    }
    QVERIFY(dni);
    QVERIFY2(dni->contains("2025-01-02\r\n") && dni->contains("2025-01-03\r\n"), dni->constData());

    // The next start knows both days: nothing is listed, an import of the same folder merges nothing.
    const TPrzebiegImportu drugi = ImportujIZamknij(demo.Root(), kom);
    QVERIFY2(drugi.blad.isEmpty(), qPrintable(drugi.blad));
    QCOMPARE(drugi.lista, QStringList());
    QCOMPARE(drugi.dopisane, 0);
    QCOMPARE(QFileInfo(historia).size(), po);
    QVERIFY2(kom.Bledy.empty(), kom.Bledy.empty() ? "" : qPrintable(kom.Bledy.front().tekst));
}

void TestPowloka::ClosingTheMainWindowEndsTheRunThoughTheMessagesWindowWouldStay() {
    TKatalogTestowy root;
    ZapiszUzytkownika(root, QStringLiteral("Jan"), QStringLiteral("tajne"), true);
    ZapiszPlik(root.Sciezka("dane/Split.dat"), "podziały");
    // An unread message: its window refuses to close until it has been read.
    ZapiszPlik(root.Sciezka("dane/pic/other/r1.txt"), "R1\r\nNowe notowania\r\n5\r\n");
    auto s = std::make_unique<TUruchomiony>(root);
    QVERIFY(s->uruchomiony);
    TFormReklama* reklamy = s->m().Okno<TFormReklama>();
    QVERIFY(reklamy);
    reklamy->Przeladuj();
    reklamy->Pokaz();
    QVERIFY(reklamy->HasNew());

    // As the program's main does: the run's loop, ended by the main window's close. A loop still
    // running after a while is the fault this test is about; it is then ended with another code so
    // the test fails instead of waiting for ever.
    ZakonczBiegPoZamknieciu(s->m());
    QTimer::singleShot(0, &s->m(), [&s] { s->m().close(); });
    QTimer straz;
    straz.setSingleShot(true);
    connect(&straz, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    straz.start(30000);
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(s->m().Zamykanie());

    // The run ends as any other: the data files packed into mk.dat.
    s.reset();
    const QStringList spakowane = NazwyWPaczce(root);
    QVERIFY2(spakowane.contains(QStringLiteral("Split.dat")) && spakowane.contains(QStringLiteral("usr.dat")),
             qPrintable(spakowane.join(QLatin1Char(' '))));
    QVERIFY(!root.Jest("dane/Split.dat"));
    QVERIFY(!root.Jest("dane/usr.dat"));
}

void TestPowloka::StatusBarShowsDateTimeAndHints() {
    TKatalogTestowy root;
    ZapiszUzytkownika(root, QStringLiteral("Jan"), QStringLiteral("tajne"), true);
    TUruchomiony s(root);
    QVERIFY(s.uruchomiony);
    TMainForm& m = s.m();
    QLabel* data = Panel(m, "PanelDaty");
    QLabel* czas = Panel(m, "PanelCzasu");
    QCOMPARE(data->width(), 230);
    QCOMPARE(czas->width(), 70);
    QCOMPARE(data->text(), QStringLiteral("  Data: poniedziałek 5 marca 2001r"));
    QCOMPARE(czas->text(), QStringLiteral("23:59:59"));

    // Past midnight the clock's own tick rewrites the day, without a restart.
    s.teraz = QDateTime(QDate(2001, 3, 6), QTime(0, 0, 1));
    QTRY_COMPARE(data->text(), QStringLiteral("  Data: wtorek 6 marca 2001r"));
    QCOMPARE(czas->text(), QStringLiteral("00:00:01"));

    // A hovered button's hint takes the whole bar; an empty one gives the panels back.
    QAction* kalkulator = nullptr;
    for (QAction* a : test::Dziecko<QToolBar>(&m, "ToolBarGlowny")->actions()) {
        if (a->text() == QStringLiteral("Kalkulator")) {
            kalkulator = a;
        }
    }
    QVERIFY(kalkulator);
    QCOMPARE(kalkulator->toolTip(), QStringLiteral("Kalkulator..."));
    kalkulator->showStatusText(&m);
    QCOMPARE(m.statusBar()->currentMessage(), QStringLiteral("Uruchamia kalkulator systemu"));
    QVERIFY(data->isHidden());
    QStatusTipEvent pusty{QString()};
    QCoreApplication::sendEvent(&m, &pusty);
    QVERIFY(m.statusBar()->currentMessage().isEmpty());
    QVERIFY(!data->isHidden());
}

void TestPowloka::TheAdvertisingPaneNamesTheBannerOrStaysHidden() {
    TKatalogTestowy bez;
    ZapiszUzytkownika(bez, QStringLiteral("Jan"), QStringLiteral("tajne"), true);
    TUruchomiony s(bez);
    QVERIFY(test::Dziecko<QTextBrowser>(&s.m(), "WebBrowser")->isHidden());

    TKatalogTestowy z;
    ZapiszUzytkownika(z, QStringLiteral("Jan"), QStringLiteral("tajne"), true);
    ZapiszPlik(z.Sciezka("dane/banner.swf"), "FWS animacja");
    TUruchomiony t(z);
    auto* baner = test::Dziecko<QTextBrowser>(&t.m(), "WebBrowser");
    QVERIFY(baner->isVisible());
    QCOMPARE(baner->toPlainText(), QStringLiteral("Animacja: banner.swf"));
}

void TestPowloka::ASecondInstanceIsRefusedAndTheFirstComesToTheFront() {
    TKatalogTestowy root;
    TKomunikatyTestowe kom;
    TMainForm m(root.Root(), &kom, test::BezWskaznika);
    {
        // An instance that has ended leaves the place free.
        TJedenEgzemplarz wczesniejszy;
        QVERIFY(wczesniejszy.Zajmij());
    }
    TJedenEgzemplarz pierwszy;
    QVERIFY(pierwszy.Zajmij());
    connect(&pierwszy, &TJedenEgzemplarz::Przywolano, &m, &TMainForm::Przywolaj);
    m.showMinimized();
    QVERIFY(m.windowState() & Qt::WindowMinimized);

    TJedenEgzemplarz drugi;
    QVERIFY(!drugi.Zajmij());
    QTRY_VERIFY(!(m.windowState() & Qt::WindowMinimized));

    QString odmowa;
    TAutomat automat;
    automat.Potem([&](QWidget* w) {
        odmowa = static_cast<QMessageBox*>(w)->text();
        test::Klawisz(w, Qt::Key_Return);
    });
    PokazOdmoweDrugiegoEgzemplarza();
    QVERIFY2(automat.Gotowe(), qPrintable(automat.Opis()));
    QCOMPARE(odmowa, QStringLiteral("Nie można uruchomić drugiego egzemplarza aplikacji jednocześnie!"));

    // The program itself, started a second time, calls the first to the front and starts nothing.
    m.showMinimized();
    TKatalogTestowy obcy;
    QProcess proces;
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    srodowisko.insert(QStringLiteral("MERKAT_HOME"), obcy.Root());
    proces.setProcessEnvironment(srodowisko);
    proces.start(QStringLiteral(MERKAT_GUI), QStringList());
    QVERIFY(proces.waitForStarted(10000));
    QTRY_VERIFY_WITH_TIMEOUT(!(m.windowState() & Qt::WindowMinimized), 30000);
    // It says why on its error output, then shows the refusal and ends when it is closed: from
    // here on it does nothing more.
    QByteArray wyjscie;
    QTRY_VERIFY_WITH_TIMEOUT(
        (wyjscie += proces.readAllStandardError()).contains(OdmowaDrugiegoEgzemplarza.toUtf8()), 30000);
    QVERIFY(!obcy.Jest("mk.dat"));
    QVERIFY(QDir(obcy.Sciezka("tmp")).entryList(QDir::Files).isEmpty());
    // It now waits on its refusal message.
    QCOMPARE(proces.state(), QProcess::Running);
    proces.kill();
    proces.waitForFinished(10000);
}

void TestPowloka::TheOrganizerAskedForShowsOnlyAfterTheLogin_data() {
    QTest::addColumn<bool>("zalogowac");
    QTest::newRow("logged in") << true;
    QTest::newRow("login cancelled") << false;
}

// `merkat --organizer` asks before the start; a second start asks while the login window is up.
// Neither gets past the login: both are done once the main window shows, or never.
void TestPowloka::TheOrganizerAskedForShowsOnlyAfterTheLogin() {
    QFETCH(bool, zalogowac);
    TKatalogTestowy root;
    ZapiszUzytkownika(root, QStringLiteral("Jan"), QStringLiteral("tajne"), false);
    TKomunikatyTestowe kom;
    TProgram program(root.Root(), &kom);
    QStringList wykonane;
    program.PoZalogowaniu([&](ISrodowiskoOkien& s) {
        wykonane << QStringLiteral("start");
        PokazOrganizer(s);
    });
    QStringList wykonaneWLogowaniu{QStringLiteral("-")};
    TAutomat automat;
    automat.Potem([&](QWidget* w) {
        program.PoZalogowaniu([&](ISrodowiskoOkien&) { wykonane << QStringLiteral("drugi start"); });
        wykonaneWLogowaniu = wykonane;
        if (zalogowac) {
            test::Wpisz(w, "EditPassword", QStringLiteral("tajne"));
            test::Klawisz(w, Qt::Key_Return);
        } else {
            test::Klawisz(w, Qt::Key_Escape);
        }
    });
    QCOMPARE(program.Uruchom(), zalogowac);
    QVERIFY2(automat.Gotowe(), qPrintable(automat.Opis()));
    QCOMPARE(wykonaneWLogowaniu, QStringList());
    QWidget* organizer = program.MainForm()->Okno<TFormOrganizer>();
    QVERIFY(organizer);
    if (!zalogowac) {
        QVERIFY(wykonane.isEmpty());
        QVERIFY(!organizer->isVisible());
        return;
    }
    QCOMPARE(wykonane, (QStringList{QStringLiteral("start"), QStringLiteral("drugi start")}));
    QVERIFY(organizer->isVisible());
    // Once logged in, a request is done at once: the organizer comes back even from minimised.
    organizer->showMinimized();
    program.PoZalogowaniu(PokazOrganizer);
    QVERIFY(organizer->isVisible());
    QVERIFY(!(organizer->windowState() & Qt::WindowMinimized));
}

void TestPowloka::ASecondStartForTheOrganizerShowsTheRunningOnesOrganizer() {
    TKatalogTestowy root;
    ZapiszUzytkownika(root, QStringLiteral("Jan"), QStringLiteral("tajne"), true);
    TUruchomiony s(root);
    QVERIFY(s.uruchomiony);
    TJedenEgzemplarz pierwszy;
    QVERIFY(pierwszy.Zajmij());
    QStringList prosby;
    // As the program's main() answers a second start.
    connect(&pierwszy, &TJedenEgzemplarz::Przywolano, &s.m(), [&](const QString& prosba) {
        prosby << prosba;
        s.m().Przywolaj();
        if (prosba == ProsbaOrganizera) {
            s.program->PoZalogowaniu(PokazOrganizer);
        }
    });
    QWidget* organizer = s.m().Okno<TFormOrganizer>();
    QVERIFY(organizer && !organizer->isVisible());

    const auto uruchom = [](QProcess& proces, const TKatalogTestowy& inny, const QStringList& argumenty) {
        QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
        srodowisko.insert(QStringLiteral("MERKAT_HOME"), inny.Root());
        proces.setProcessEnvironment(srodowisko);
        proces.start(QStringLiteral(MERKAT_GUI), argumenty);
    };
    // A plain second start only calls to the front, and stays on its refusal.
    TKatalogTestowy obcy;
    QProcess zwykly;
    uruchom(zwykly, obcy, {});
    QTRY_COMPARE_WITH_TIMEOUT(prosby, QStringList{QString()}, 30000);
    QVERIFY(!organizer->isVisible());
    zwykly.kill();
    zwykly.waitForFinished(10000);

    // With --organizer it asks for the organizer and ends at once, without a refusal.
    QProcess zOrganizerem;
    uruchom(zOrganizerem, obcy, {QStringLiteral("--organizer")});
    QTRY_VERIFY_WITH_TIMEOUT(organizer->isVisible(), 30000);
    QCOMPARE(prosby, (QStringList{QString(), ProsbaOrganizera}));
    // It may have ended already, and waitForFinished() then says false: its state is waited for.
    QTRY_COMPARE_WITH_TIMEOUT(zOrganizerem.state(), QProcess::NotRunning, 30000);
    QCOMPARE(zOrganizerem.exitStatus(), QProcess::NormalExit);
    QCOMPARE(zOrganizerem.exitCode(), 0);
    QVERIFY(!zOrganizerem.readAllStandardError().contains(OdmowaDrugiegoEgzemplarza.toUtf8()));
    QVERIFY(!obcy.Jest("mk.dat"));
}

MERKAT_TEST_OKIEN(TestPowloka)
#include "TestPowloka.moc"
