// merkat-monitor run for real, offscreen, on a generated root with its clock set: the reminders it
// asks for, one monitor per root, the file re-read when the organizer replaces it, and nothing of
// the organizer's written.

#include "WsparcieOkien.h"

#include <QDateTime>
#include <QDirIterator>
#include <QProcess>
#include <QSaveFile>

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

MERKAT_TEST_OKIEN(TestMonitor)
#include "TestMonitor.moc"
