// merkat-monitor run for real, offscreen, on a generated root with its clock set: the reminders it
// asks for, one monitor per root, the file re-read when the organizer replaces it, and nothing of
// the organizer's written. Its window (no tray offscreen) and menu in the test's own process: the
// commands, and "Otwórz organizer" reaching the program that runs.

#include "Dostepnosc.h"
#include "WsparcieOkien.h"

#include "gui/shell/JedenEgzemplarz.h"
#include "monitor/IkonaMonitora.h"

#include <QAction>
#include <QDateTime>
#include <QDirIterator>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QSaveFile>
#include <QSignalSpy>

using namespace merkat;
using merkat::test::TKatalogTestowy;

namespace {

// Slot 5 starts at 08:30; the anniversary of 2020 is announced from 06:00.
const QByteArray Kalendarz =
    "[20261224_5N]=WZA PKO\r\n[20261224_5W]=sala B\x0bgodz. 8:45\r\n[20261224_5T]=3\r\n"
    "[20261224_6N]=Notatka\r\n[20261224_6T]=0\r\n"
    "[20261225_5N]=Jutro\r\n[20261225_5T]=1\r\n";

QStringList Linie(const QString& plik) {
    QStringList w = QString::fromUtf8(test::CzytajPlik(plik)).split(QLatin1Char('\n'));
    w.removeAll(QString());
    return w;
}

// Every file below dane/ with its size and time of change.
QStringList StanDanych(const TKatalogTestowy& root) {
    QStringList w;
    QDirIterator i(root.Sciezka("dane"), QDir::Files, QDirIterator::Subdirectories);
    while (i.hasNext()) {
        const QFileInfo f(i.next());
        w << f.filePath() + QLatin1Char(' ') + QString::number(f.size()) + QLatin1Char(' ') +
                 QString::number(f.lastModified().toMSecsSinceEpoch());
    }
    w.sort();
    return w;
}

void Uruchom(QProcess& p, const TKatalogTestowy& root, const QString& teraz, const QStringList& dalej) {
    QProcessEnvironment s = QProcessEnvironment::systemEnvironment();
    s.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(s);
    p.start(QStringLiteral(MERKAT_MONITOR),
            QStringList{QStringLiteral("--root"), root.Root(), QStringLiteral("--now"), teraz,
                        QStringLiteral("--log"), root.Sciezka("powiadomienia.txt")} +
                dalej);
    QVERIFY(p.waitForStarted());
}

} // namespace

class TestMonitor : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void AnEntryDueInAMinuteIsAnnouncedExactlyOnceAndNothingIsWritten();
    void ASecondMonitorOnTheSameRootLeavesAtOnce();
    void TheFileReplacedWhileItRunsIsReadAgain();
    void TheWindowAndTheMenuOpenTheOrganizerOrQuit_data();
    void TheWindowAndTheMenuOpenTheOrganizerOrQuit();
    void WithoutATrayTheWindowShowsTheNotification();
    void OpeningTheOrganizerAsksTheRunningProgramForIt();
};

void TestMonitor::AnEntryDueInAMinuteIsAnnouncedExactlyOnceAndNothingIsWritten() {
    TKatalogTestowy root;
    test::ZapiszPlik(root.Sciezka("dane/kalendarz.dat"), Kalendarz);
    const QStringList przed = StanDanych(root);
    QProcess p;
    Uruchom(p, root, QStringLiteral("2026-12-24T08:29:00"),
            {QStringLiteral("--interval"), QStringLiteral("20"), QStringLiteral("--checks"),
             QStringLiteral("15")});
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitCode(), 0);
    QCOMPARE(Linie(root.Sciezka("powiadomienia.txt")),
             QStringList{QStringLiteral("SPOTKANIE 08:30: WZA PKO\tsala B\\ngodz. 8:45")});
    QCOMPARE(StanDanych(root), przed);
}

// An anniversary of 2020, announced at the first check: the monitor is up and listening then.
const QByteArray Rocznica = "[20201224_20N]=Rachunek\r\n[20201224_20T]=2\r\n";

void TestMonitor::ASecondMonitorOnTheSameRootLeavesAtOnce() {
    TKatalogTestowy root;
    test::ZapiszPlik(root.Sciezka("dane/kalendarz.dat"), Rocznica + Kalendarz);
    QProcess pierwszy;
    Uruchom(pierwszy, root, QStringLiteral("2026-12-24T07:00:00"),
            {QStringLiteral("--interval"), QStringLiteral("50")});
    QTRY_COMPARE_WITH_TIMEOUT(Linie(root.Sciezka("powiadomienia.txt")).size(), 1, 20000);
    // The second one, whose clock says the meeting is due, leaves before any check.
    QProcess drugi;
    Uruchom(drugi, root, QStringLiteral("2026-12-24T08:29:00"),
            {QStringLiteral("--interval"), QStringLiteral("20"), QStringLiteral("--checks"),
             QStringLiteral("1000")});
    QVERIFY(drugi.waitForFinished(60000));
    QCOMPARE(drugi.exitCode(), 0);
    QVERIFY(QString::fromLocal8Bit(drugi.readAllStandardError()).contains(QStringLiteral("already watches")));
    QVERIFY(pierwszy.state() == QProcess::Running);
    QCOMPARE(Linie(root.Sciezka("powiadomienia.txt")),
             QStringList{QStringLiteral("ROCZNICA 16:00: Rachunek\t")});
    pierwszy.kill();
    pierwszy.waitForFinished();
}

void TestMonitor::TheFileReplacedWhileItRunsIsReadAgain() {
    TKatalogTestowy root;
    test::ZapiszPlik(root.Sciezka("dane/kalendarz.dat"), Rocznica);
    QProcess p;
    Uruchom(p, root, QStringLiteral("2026-12-24T08:20:00"),
            {QStringLiteral("--interval"), QStringLiteral("30")});
    QTRY_COMPARE_WITH_TIMEOUT(Linie(root.Sciezka("powiadomienia.txt")).size(), 1, 20000);
    // The organizer saves by replacing the file: the meeting added is announced, the anniversary
    // not again.
    QSaveFile f(root.Sciezka("dane/kalendarz.dat"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(Rocznica + Kalendarz);
    QVERIFY(f.commit());
    QTRY_COMPARE_WITH_TIMEOUT(Linie(root.Sciezka("powiadomienia.txt")).size(), 2, 20000);
    QVERIFY(Linie(root.Sciezka("powiadomienia.txt"))
                .at(1)
                .startsWith(QStringLiteral("SPOTKANIE 08:30: WZA PKO")));
    p.kill();
    p.waitForFinished();
}

using merkat::monitor::TIkonaMonitora;
using merkat::monitor::TUruchomienie;

namespace {

// The window's button or the menu's item with that caption, pressed as the user does.
void Wybierz(TIkonaMonitora& ikona, bool zMenu, const QString& podpis) {
    if (zMenu) {
        for (QAction* a : ikona.Menu()->actions()) {
            if (a->text() == podpis) {
                a->trigger();
                return;
            }
        }
        QFAIL(qPrintable(QStringLiteral("no menu item ") + podpis));
    }
    for (auto* b : ikona.Okno()->findChildren<QPushButton*>()) {
        if (b->text() == podpis) {
            QTest::mouseClick(b, Qt::LeftButton);
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no button ") + podpis));
}

} // namespace

void TestMonitor::TheWindowAndTheMenuOpenTheOrganizerOrQuit_data() {
    QTest::addColumn<bool>("zMenu");
    QTest::newRow("window") << false;
    QTest::newRow("menu") << true;
}

void TestMonitor::TheWindowAndTheMenuOpenTheOrganizerOrQuit() {
    QFETCH(bool, zMenu);
    TKatalogTestowy root;
    std::vector<TUruchomienie> starty;
    TIkonaMonitora ikona(root.Root(), QStringLiteral("/opt/merkat/bin"), false,
                         [&](const TUruchomienie& u) { starty.push_back(u); });
    // Offscreen has no tray: the window stands in for it, every control named.
    QVERIFY(!ikona.Ikona());
    QVERIFY(ikona.Okno() && ikona.Okno()->isVisible());
    QCOMPARE(ikona.Okno()->windowTitle(), QStringLiteral("Monitor organizera"));
    QVERIFY2(test::BezNazwyDostepnej(ikona.Okno()).isEmpty(),
             qPrintable(test::BezNazwyDostepnej(ikona.Okno()).join(QStringLiteral(", "))));
    QSignalSpy koniec(&ikona, &TIkonaMonitora::Zakonczono);

    Wybierz(ikona, zMenu, QStringLiteral("Otwórz organizer"));
    QCOMPARE(starty.size(), std::size_t(1));
    // The program beside the monitor, on the monitor's root, at its organizer.
    QCOMPARE(starty[0].Program, QStringLiteral("/opt/merkat/bin/merkat"));
    QCOMPARE(starty[0].Argumenty, QStringList{QStringLiteral("--organizer")});
    QCOMPARE(starty[0].Katalog, root.Root());
    QCOMPARE(starty[0].Srodowisko.value(QStringLiteral("MERKAT_HOME")), root.Root());
    QCOMPARE(koniec.count(), 0);

    Wybierz(ikona, zMenu, QStringLiteral("Zakończ"));
    QCOMPARE(koniec.count(), 1);
    QCOMPARE(starty.size(), std::size_t(1));
}

void TestMonitor::WithoutATrayTheWindowShowsTheNotification() {
    TKatalogTestowy root;
    TIkonaMonitora ikona(root.Root(), QString(), false, [](const TUruchomienie&) {});
    ikona.Okno()->hide();
    ikona.Powiadom(QStringLiteral("SPOTKANIE 08:30: WZA PKO"), QStringLiteral("sala B"));
    QVERIFY(ikona.Okno()->isVisible());
    QCOMPARE(test::Dziecko<QLabel>(ikona.Okno(), "LabelOstatnie")->text(),
             QStringLiteral("SPOTKANIE 08:30: WZA PKO\nsala B"));
    test::Zrzut(ikona.Okno(), QStringLiteral("monitor.png"));
    // An entry without a text: its title alone.
    ikona.Powiadom(QStringLiteral("ROCZNICA 16:00: Rocznica otwarcia rachunku"), QString());
    QCOMPARE(test::Dziecko<QLabel>(ikona.Okno(), "LabelOstatnie")->text(),
             QStringLiteral("ROCZNICA 16:00: Rocznica otwarcia rachunku"));
}

// The whole way from the monitor's command: the real program, started as the monitor starts it,
// finds this process holding the program's place and asks it for the organizer, then ends
// without its refusal.
void TestMonitor::OpeningTheOrganizerAsksTheRunningProgramForIt() {
    TKatalogTestowy root;
    gui::TJedenEgzemplarz biezacy;
    QVERIFY(biezacy.Zajmij());
    QSignalSpy prosby(&biezacy, &gui::TJedenEgzemplarz::Przywolano);
    QProcess program;
    TIkonaMonitora ikona(root.Root(), QFileInfo(QStringLiteral(MERKAT_GUI)).absolutePath(), false,
                         [&](const TUruchomienie& u) {
                             program.setProcessEnvironment(u.Srodowisko);
                             program.setWorkingDirectory(u.Katalog);
                             program.start(u.Program, u.Argumenty);
                         });
    Wybierz(ikona, false, QStringLiteral("Otwórz organizer"));
    QVERIFY(program.waitForStarted(10000));
    QTRY_COMPARE_WITH_TIMEOUT(prosby.count(), 1, 30000);
    QCOMPARE(prosby.at(0).at(0).toString(), gui::ProsbaOrganizera);
    // It may have ended already, and waitForFinished() then says false: its state is waited for.
    QTRY_COMPARE_WITH_TIMEOUT(program.state(), QProcess::NotRunning, 30000);
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QVERIFY(!program.readAllStandardError().contains(gui::OdmowaDrugiegoEgzemplarza.toUtf8()));
    // It started nothing on the root.
    QVERIFY(!root.Jest("mk.dat"));
}

MERKAT_TEST_OKIEN(TestMonitor)
#include "TestMonitor.moc"
