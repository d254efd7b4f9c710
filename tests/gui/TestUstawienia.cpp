// The settings window over the main window (captions, backup timer, monitor start-up) and the
// version check against a small HTTP server in this process.

#include "OknoPortfelaTestowe.h"
#include "WsparcieOkien.h"

#include "core/common/Bajty.h"
#include "gui/shell/MainForm.h"
#include "gui/tools/FormInformacjaWWW.h"
#include "gui/tools/FormUstawienia.h"
#include "gui/tools/Producent.h"
#include "support/BudowniczyPortfela.h"
#include "support/KomunikatyTestowe.h"

#include <QCheckBox>
#include <QHash>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QNetworkAccessManager>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextBrowser>
#include <QToolBar>

using namespace merkat;
using namespace merkat::gui;
using merkat::test::TAutomat;
using merkat::test::TKatalogTestowy;
using merkat::test::TKomunikatyTestowe;

namespace {

// Answers every request with one prepared answer and keeps the requests' heads.
class TSerwerHttp : public QObject {
public:
    QByteArray Odpowiedz;
    QList<QByteArray> Zadania;

    TSerwerHttp() {
        serwer_.listen(QHostAddress::LocalHost);
        connect(&serwer_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = serwer_.nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, this, [this, s] {
                    QByteArray& b = bufory_[s];
                    b += s->readAll();
                    if (b.contains("\r\n\r\n")) {
                        Zadania << b;
                        s->write(Odpowiedz);
                        s->disconnectFromHost();
                    }
                });
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }
    quint16 Port() const { return serwer_.serverPort(); }
    static QByteArray Tekst(int kod, const QByteArray& tresc) {
        return "HTTP/1.1 " + QByteArray::number(kod) + (kod == 200 ? " OK" : " Not Found") +
               "\r\nContent-Type: text/plain\r\nContent-Length: " + QByteArray::number(tresc.size()) +
               "\r\nConnection: close\r\n\r\n" + tresc;
    }

private:
    QTcpServer serwer_;
    QHash<QTcpSocket*, QByteArray> bufory_;
};

void UstawAdresWersji(const QString& adres) {
    QSettings(QStringLiteral("Valdor"), QStringLiteral("MK"))
        .setValue(QStringLiteral("Ustawienia/") + QString::fromLatin1(KluczAdresuWersji), adres);
}

QByteArray RekordProxy(const QByteArray& host, std::int32_t port) {
    QByteArray b(524, '\0');
    b[0] = static_cast<char>(host.size());
    b.replace(1, host.size(), host);
    PiszLE(reinterpret_cast<std::uint8_t*>(b.data()) + 512, port);
    b[520] = 1;
    return b;
}

// A main window over an empty root, with the monitor's starts recorded instead of made.
struct TGlowne {
    TKatalogTestowy root;
    TKomunikatyTestowe kom;
    TAutomat automat;
    QStringList uruchomione;
    std::unique_ptr<TMainForm> m;

    explicit TGlowne(const QByteArray& proxy = QByteArray()) {
        if (!proxy.isEmpty()) {
            test::ZapiszPlik(root.Sciezka("dane/prox.dat"), proxy);
        }
        m = std::make_unique<TMainForm>(root.Root(), &kom, test::BezWskaznika,
                                        test::ZOknemPortfelaTestowym());
        m->UtworzOkna();
        m->UstawUruchamianie([this](const QString& program, const QString&) { uruchomione << program; });
        m->ZastosujUstawienia();
    }
    TFormUstawienia& Okno() const { return *m->Okno<TFormUstawienia>(); }
    QToolBar* Pasek() const { return test::Dziecko<QToolBar>(m.get(), "ToolBarGlowny"); }
    QMdiArea* Obszar() const { return test::Dziecko<QMdiArea>(m.get(), "MdiArea"); }
    // "Ustawienia programu..." as the menu gives it.
    void Ustawienia() const { test::Akcja(*m, QStringLiteral("Ustawienia programu..."))->trigger(); }
    QList<QSize> Przyciski() const {
        QList<QSize> r;
        for (QAction* a : Pasek()->actions()) {
            if (a->isVisible()) {
                r << Pasek()->widgetForAction(a)->size();
            }
        }
        return r;
    }
};

// A click on the version button: the button is off until the answer has been dealt with.
bool SprawdzWersje(TFormUstawienia& okno) {
    okno.Button1->click();
    const bool wylaczony = !okno.Button1->isEnabled() && okno.Sprawdza();
    const bool skonczone = QTest::qWaitFor([&] { return !okno.Sprawdza(); }, 60000);
    return wylaczony && skonczone && okno.Button1->isEnabled();
}

QVariant Zapisane(const char* nazwa) {
    return QSettings(QStringLiteral("Valdor"), QStringLiteral("MK"))
        .value(QStringLiteral("Ustawienia/") + QString::fromUtf8(nazwa));
}

} // namespace

class TestUstawienia : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() {
        QSettings(QStringLiteral("Valdor"), QStringLiteral("MK")).clear();
        QFile::remove(PlikAutostartu());
    }

    void AnEmptyStoreStartsWithoutCaptionsWhileTheWindowPreFillsThemOn();
    void PeriodAndSwitchSetTheBackupTimer_data();
    void PeriodAndSwitchSetTheBackupTimer();
    void MonitorChoicesWriteAndRemoveTheAutostartEntry();
    void ClosingWithoutOKChangesNothing();
    void OpenChildWindowsAreClosedOnlyAfterYes();
    void VersionCheckComparesTheAnswerWithTheLocalText_data();
    void VersionCheckComparesTheAnswerWithTheLocalText();
    void VersionCheckGoesThroughTheProxyOfProxDat();
    void AFailedVersionRequestIsMK001AndChangesNothing_data();
    void AFailedVersionRequestIsMK001AndChangesNothing();
    void ClosingTheWindowDropsTheVersionRequest();
};

void TestUstawienia::AnEmptyStoreStartsWithoutCaptionsWhileTheWindowPreFillsThemOn() {
    TGlowne g;
    QCOMPARE(g.Pasek()->toolButtonStyle(), Qt::ToolButtonIconOnly);
    QVERIFY(!g.Przyciski().isEmpty());
    for (const QSize& s : g.Przyciski()) {
        QCOMPARE(s, QSize(39, 39));
    }
    QCOMPARE(g.Pasek()->width(), 47);
    QVERIFY(g.m->TimerCopy().isActive());
    QCOMPARE(g.m->TimerCopy().interval(), 180000);
    // The monitor starts with the program by default.
    QCOMPARE(g.uruchomione, QStringList{SciezkaMonitora(g.root.Root())});

    TUstawienia wypelnione;
    g.automat.Potem([&](QWidget* w) {
        QCOMPARE(w->windowTitle(), QStringLiteral("Ustawienia programu Merkat - MK"));
        QCOMPARE(test::Dziecko<QLabel>(w, "LabelVer")->text(), QStringLiteral("MK 1.0.3.3"));
        wypelnione = g.Okno().Kontrolki();
        test::Kliknij(w, "ButtonOK");
    });
    g.Ustawienia();
    QVERIFY2(g.automat.Gotowe(), qPrintable(g.automat.Opis()));
    TUstawienia oczekiwane;
    oczekiwane.TekstNaPrzyciskach = true;
    oczekiwane.Monitor = TUstawienia::MonitorZProgramem;
    QCOMPARE(wypelnione == oczekiwane, true);

    QCOMPARE(Zapisane("Tekst na przyciskach").toBool(), true);
    QCOMPARE(Zapisane("Monitor").toInt(), 3);
    QCOMPARE(g.Pasek()->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    for (const QSize& s : g.Przyciski()) {
        QVERIFY(s.width() > 39 && s.height() > 39);
    }
    QVERIFY(g.Pasek()->width() > 47);
    // A portfolio window opened now takes the captions.
    TKomunikatyCiche cisza;
    TPlikPortfela portfel(cisza);
    test::TBudowniczyPortfela(portfel).wplata("2004-01-05", 1000);
    QVERIFY(portfel.Zapisz(g.root.Sciezka("dane/portfele/x.prt")));
    g.m->OtworzOkno(g.root.Sciezka("dane/portfele/x.prt"));
    QVERIFY(static_cast<test::TOknoPortfelaTestowe*>(g.m->OknaPortfeli().at(0))->TekstNaPrzyciskach);
}

void TestUstawienia::PeriodAndSwitchSetTheBackupTimer_data() {
    QTest::addColumn<bool>("kopie");
    QTest::addColumn<int>("minuty");
    QTest::addColumn<int>("okres");
    QTest::newRow("2 minutes") << true << 2 << 120000;
    QTest::newRow("15 minutes") << true << 15 << 900000;
    QTest::newRow("below the range") << true << 1 << 120000;
    QTest::newRow("switched off") << false << 5 << 300000;
}

void TestUstawienia::PeriodAndSwitchSetTheBackupTimer() {
    QFETCH(bool, kopie);
    QFETCH(int, minuty);
    QFETCH(int, okres);
    TGlowne g;
    QVERIFY(g.m->TimerCopy().isActive());
    g.automat.Potem([&](QWidget* w) {
        test::Dziecko<QCheckBox>(w, "CheckBoxAS")->setChecked(kopie);
        auto* spin = test::Dziecko<QSpinBox>(w, "SpinEditB");
        spin->setEnabled(true);
        spin->setValue(minuty);
        test::Klawisz(w, Qt::Key_Return);
    });
    g.Ustawienia();
    QVERIFY2(g.automat.Gotowe(), qPrintable(g.automat.Opis()));
    QCOMPARE(g.m->TimerCopy().isActive(), kopie);
    QCOMPARE(g.m->TimerCopy().interval(), okres);
    QCOMPARE(Zapisane("AKZ co minut").toInt(), okres / 60000);
}

void TestUstawienia::MonitorChoicesWriteAndRemoveTheAutostartEntry() {
    TGlowne g;
    const auto wybierz = [&](const char* przycisk) {
        g.automat.Potem([przycisk](QWidget* w) {
            test::Kliknij(w, przycisk);
            test::Kliknij(w, "ButtonOK");
        });
        g.uruchomione.clear();
        g.Ustawienia();
    };
    wybierz("RadioButtonSWS");
    QVERIFY(QFileInfo::exists(PlikAutostartu()));
    QVERIFY(test::CzytajPlik(PlikAutostartu()).contains(SciezkaMonitora(g.root.Root()).toUtf8()));
    QCOMPARE(g.uruchomione.size(), 1);
    wybierz("RadioButtonSWP");
    QVERIFY(QFileInfo::exists(PlikAutostartu()));
    QCOMPARE(g.uruchomione.size(), 1);
    wybierz("RadioButtonNS");
    QVERIFY(!QFileInfo::exists(PlikAutostartu()));
    QVERIFY(g.uruchomione.isEmpty());
    QCOMPARE(Zapisane("Monitor").toInt(), 1);
    QVERIFY2(g.automat.Gotowe(), qPrintable(g.automat.Opis()));
}

void TestUstawienia::ClosingWithoutOKChangesNothing() {
    TGlowne g;
    g.automat.Potem([](QWidget* w) {
        test::Dziecko<QCheckBox>(w, "CheckBoxAS")->setChecked(false);
        test::Klawisz(w, Qt::Key_Escape);
    });
    g.Ustawienia();
    QVERIFY2(g.automat.Gotowe(), qPrintable(g.automat.Opis()));
    QVERIFY(QSettings(QStringLiteral("Valdor"), QStringLiteral("MK")).allKeys().isEmpty());
    QVERIFY(g.m->TimerCopy().isActive());
    QCOMPARE(g.Pasek()->toolButtonStyle(), Qt::ToolButtonIconOnly);
}

void TestUstawienia::OpenChildWindowsAreClosedOnlyAfterYes() {
    TGlowne g;
    g.m->DodajOknoPotomne(new QWidget)->show();
    g.Ustawienia(); // the recorder answers no: no window
    QCOMPARE(g.kom.Pytania,
             QStringList{QStringLiteral("Program musi zamknąć wszystkie otwarte okna portfeli i "
                                        "kursów!\rCzy zrobić to teraz?")});
    QCOMPARE(g.Obszar()->subWindowList().size(), 1);
    QVERIFY(g.automat.Pokazane().isEmpty());

    g.kom.Odpowiedzi = {mrYes};
    QPointer<QMdiSubWindow> dziecko = g.Obszar()->subWindowList().at(0);
    bool otwarteZUstawieniami = true;
    g.automat.Potem([&](QWidget* w) {
        otwarteZUstawieniami = dziecko && dziecko->isVisible();
        test::Klawisz(w, Qt::Key_Escape);
    });
    g.Ustawienia();
    QVERIFY2(g.automat.Gotowe(), qPrintable(g.automat.Opis()));
    QVERIFY(!otwarteZUstawieniami);
    QTRY_VERIFY(!dziecko);
}

void TestUstawienia::VersionCheckComparesTheAnswerWithTheLocalText_data() {
    QTest::addColumn<QByteArray>("odpowiedz");
    QTest::addColumn<QString>("pytanie");
    QTest::addColumn<QString>("info");
    const QString aktualna =
        QStringLiteral("Twoja wersja programu to: MK 1.0.3.3\rProgram nie wymaga aktualizacji!");
    QTest::newRow("newer") << QByteArray(" MK 1.0.4.0\r\n")
                           << QStringLiteral("Jest dostępna nowsza wersja programu: MK 1.0.4.0!\r"
                                             "Czy chcesz pobrać aktualizację?")
                           << QString();
    QTest::newRow("equal") << QByteArray("MK 1.0.3.3\n") << QString() << aktualna;
    QTest::newRow("older") << QByteArray("MK 1.0.2.9") << QString() << aktualna;
    // Compared as texts, character by character: "1" before "3".
    QTest::newRow("ordinal, not numeric") << QByteArray("MK 1.0.10.0") << QString() << aktualna;
}

void TestUstawienia::VersionCheckComparesTheAnswerWithTheLocalText() {
    QFETCH(QByteArray, odpowiedz);
    QFETCH(QString, pytanie);
    QFETCH(QString, info);
    TSerwerHttp serwer;
    serwer.Odpowiedz = TSerwerHttp::Tekst(200, odpowiedz);
    UstawAdresWersji(QStringLiteral("http://127.0.0.1:%1/wersja.txt").arg(serwer.Port()));
    TGlowne g;
    g.kom.Odpowiedzi = {mrYes};
    QString strona;
    if (!pytanie.isEmpty()) {
        // Yes: the maker's page, modally, in the browser window.
        g.automat.Potem([&](QWidget* w) {
            strona = test::Dziecko<QTextBrowser>(w, "WebBrowser")->toPlainText();
            test::Klawisz(w, Qt::Key_Escape);
        });
    }

    QVERIFY(SprawdzWersje(g.Okno()));

    QVERIFY2(g.automat.Gotowe(), qPrintable(g.automat.Opis()));
    QCOMPARE(g.kom.Pytania, pytanie.isEmpty() ? QStringList() : QStringList{pytanie});
    QCOMPARE(g.kom.Info, info.isEmpty() ? QStringList() : QStringList{info});
    QVERIFY(g.kom.Bledy.empty());
    QCOMPARE(strona.contains(StronaProducenta), !pytanie.isEmpty());
    QCOMPARE(serwer.Zadania.size(), 1);
    const QByteArray zadanie = serwer.Zadania[0];
    QVERIFY2(zadanie.startsWith("GET /wersja.txt HTTP/1.1\r\n"), zadanie.constData());
    for (const char* naglowek :
         {"\r\ncookie:", "\r\nreferer:", "\r\nauthorization:", "\r\nproxy-authorization:"}) {
        QVERIFY2(!zadanie.toLower().contains(naglowek), naglowek);
    }
}

void TestUstawienia::VersionCheckGoesThroughTheProxyOfProxDat() {
    TSerwerHttp proxy;
    proxy.Odpowiedz = TSerwerHttp::Tekst(200, "MK 1.0.3.3");
    UstawAdresWersji(QStringLiteral("http://wersja.merkat.invalid/mk.txt"));
    TGlowne g(RekordProxy("127.0.0.1", proxy.Port()));
    QVERIFY(g.m->Proxy().UzyjHttp);

    QVERIFY(SprawdzWersje(g.Okno()));

    QCOMPARE(proxy.Zadania.size(), 1);
    QVERIFY2(proxy.Zadania[0].startsWith("GET http://wersja.merkat.invalid/mk.txt HTTP/1.1\r\n"),
             proxy.Zadania[0].constData());
    QCOMPARE(g.kom.Info.size(), 1);
    QVERIFY(g.kom.Bledy.empty());
}

void TestUstawienia::AFailedVersionRequestIsMK001AndChangesNothing_data() {
    QTest::addColumn<bool>("odpowiada");
    QTest::addColumn<int>("portProxy");    // 0: no proxy
    QTest::addColumn<QString>("poczatek"); // of the error text; %1 the address
    const QString niePobrano = QStringLiteral("Wystąpił błąd wewnętrzny: Nie można pobrać %1");
    QTest::newRow("not found") << true << 0 << niePobrano;
    QTest::newRow("nobody listens") << false << 0 << niePobrano;
    QTest::newRow("proxy port out of range")
        << true << 70000 << QStringLiteral("Wystąpił błąd wewnętrzny: Niewłaściwy port serwera proxy: 70000");
}

void TestUstawienia::AFailedVersionRequestIsMK001AndChangesNothing() {
    QFETCH(bool, odpowiada);
    QFETCH(int, portProxy);
    QFETCH(QString, poczatek);
    auto serwer = std::make_unique<TSerwerHttp>();
    serwer->Odpowiedz = TSerwerHttp::Tekst(404, "brak");
    const QString adres = QStringLiteral("http://127.0.0.1:%1/wersja.txt").arg(serwer->Port());
    if (!odpowiada) {
        serwer.reset();
    }
    UstawAdresWersji(adres);
    TGlowne g(portProxy ? RekordProxy("127.0.0.1", portProxy) : QByteArray());
    const QStringList przed = QSettings(QStringLiteral("Valdor"), QStringLiteral("MK")).allKeys();

    QVERIFY(SprawdzWersje(g.Okno()));

    QCOMPARE(g.kom.Bledy.size(), size_t(1));
    QCOMPARE(g.kom.Bledy[0].numer, QStringLiteral("MK001\rProsimy o informację: pomoc@merkat.pl"));
    QVERIFY2(g.kom.Bledy[0].tekst.startsWith(poczatek.replace(QStringLiteral("%1"), adres)),
             qPrintable(g.kom.Bledy[0].tekst));
    QVERIFY(g.kom.Info.isEmpty() && g.kom.Pytania.isEmpty());
    QCOMPARE(QSettings(QStringLiteral("Valdor"), QStringLiteral("MK")).allKeys(), przed);
}

void TestUstawienia::ClosingTheWindowDropsTheVersionRequest() {
    TSerwerHttp serwer;
    serwer.Odpowiedz = TSerwerHttp::Tekst(200, "MK 9.9.9.9");
    UstawAdresWersji(QStringLiteral("http://127.0.0.1:%1/wersja.txt").arg(serwer.Port()));
    TGlowne g;
    TFormUstawienia& okno = g.Okno();
    okno.Button1->click();
    QVERIFY(okno.Sprawdza());

    okno.reject();
    QVERIFY(!okno.Sprawdza());
    QVERIFY(okno.Button1->isEnabled());
    // Once the request's objects are gone no answer can come any more.
    QTRY_VERIFY(okno.findChildren<QNetworkAccessManager*>().isEmpty());
    QVERIFY(g.kom.Cisza());

    // The next check asks again and gets its answer.
    QVERIFY(SprawdzWersje(okno));
    QCOMPARE(g.kom.Pytania.size(), 1);
}

MERKAT_TEST_OKIEN(TestUstawienia)
#include "TestUstawienia.moc"
