// The program as a new user starts it: its own root made on the first start (or its copy of the
// demo), and a request to end (SIGTERM) that closes it as closing its windows does.

#include "WsparcieOkien.h"

#include "core/common/Pliki.h"
#include "core/shell/KatalogProgramu.h"
#include "gui/shell/SygnalZakonczenia.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <csignal>

using namespace merkat;
using namespace merkat::gui;

class TestPierwszyStart : public QObject {
    Q_OBJECT

    // The program of the build, with the environment of this test (its own home and data folder).
    struct TUruchomienie {
        QProcess proces;
        explicit TUruchomienie(const QStringList& argumenty) {
            // The settings of a new user would start the organizer's monitor, which outlives the
            // program: this user has said not to.
            const QString ustawienia =
                qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Valdor/MK.conf");
            QDir().mkpath(QFileInfo(ustawienia).absolutePath());
            ZapiszAtomowo(ustawienia, "[Ustawienia]\nMonitor=1\n");
            QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
            e.remove(QStringLiteral("MERKAT_HOME"));
            proces.setProcessEnvironment(e);
            proces.start(QStringLiteral(MERKAT_GUI), argumenty);
        }
        ~TUruchomienie() {
            if (proces.state() != QProcess::NotRunning) {
                proces.kill();
                proces.waitForFinished(10000);
            }
        }
        // Asks it to end and waits for it: true when it ended by itself with 0.
        bool Zakoncz() {
            proces.terminate();
            return proces.waitForFinished(60000) && proces.exitStatus() == QProcess::NormalExit &&
                   proces.exitCode() == 0;
        }
    };

    static QString Dane(const char* wzgledna) {
        return QDir(qEnvironmentVariable("XDG_DATA_HOME")).filePath(QString::fromUtf8(wzgledna));
    }

private Q_SLOTS:
    void ARequestToEndReachesTheGuiThread() {
        TSygnalZakonczenia sygnal;
        QSignalSpy odebrano(&sygnal, &TSygnalZakonczenia::Odebrano);
        std::raise(SIGTERM);
        QTRY_COMPARE(odebrano.count(), 1);
        std::raise(SIGINT);
        QTRY_COMPARE(odebrano.count(), 2);
    }

    void TheDemoStartsOnTheUsersOwnCopyAndEndsCleanly() {
        const QString root = Dane("merkat-demo");
        TUruchomienie program({QStringLiteral("--demo")});
        QVERIFY(program.proces.waitForStarted(10000));
        // The first start packs the loose data files into mk.dat, once the root is there.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(root + QStringLiteral("/mk.dat")).isFile(), 60000);
        QCOMPARE(CzytajCalyPlik(root + QStringLiteral("/dane/portfele/Demo.prt")),
                 CzytajCalyPlik(QStringLiteral(MERKAT_DEMO "/dane/portfele/Demo.prt")));
        QVERIFY2(program.Zakoncz(), program.proces.readAllStandardError().constData());
        // Ended as a closed main window ends: the plain copy of the user file is gone from tmp/.
        QVERIFY(!QFileInfo::exists(root + QStringLiteral("/tmp/usr.dat")));
        QVERIFY(!QFileInfo::exists(Dane("merkat")));
    }

    void ANewUsersRootIsMadeAndTheLoginAsksForTheUser() {
        const QString root = Dane("merkat");
        TUruchomienie program({});
        QVERIFY(program.proces.waitForStarted(10000));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(root + QStringLiteral("/mk.dat")).isFile(), 60000);
        QVERIFY(QFileInfo(root + QStringLiteral("/dane/kursy/obligacje.nom")).isFile());
        // The login waits for an answer; ending the program there is a cancelled login, which
        // writes no user.
        QCOMPARE(program.proces.state(), QProcess::Running);
        QVERIFY2(program.Zakoncz(), program.proces.readAllStandardError().constData());
        QVERIFY(!QFileInfo::exists(root + QStringLiteral("/dane/usr.dat")));
        QVERIFY(!QFileInfo::exists(root + QStringLiteral("/tmp/usr.dat")));
        // The next start finds the root made.
        QVERIFY(MaKatalogProgramu(root));
    }

    void HelpAndWrongOptionsNeedNoDisplay() {
        struct Przypadek {
            QStringList argumenty;
            int kod;
            const char* wyjscie;
        };
        const Przypadek przypadki[] = {
            {{QStringLiteral("--help")}, 0, "Usage: merkat [--demo]"},
            {{QStringLiteral("--bez-sensu")}, 2, ""},
        };
        for (const Przypadek& p : przypadki) {
            QProcess proces;
            QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
            e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("nie-ma-takiej"));
            proces.setProcessEnvironment(e);
            proces.start(QStringLiteral(MERKAT_GUI), p.argumenty);
            QVERIFY(proces.waitForFinished(30000));
            QCOMPARE(proces.exitCode(), p.kod);
            QVERIFY(proces.readAllStandardOutput().startsWith(p.wyjscie));
        }
    }
};

MERKAT_TEST_OKIEN(TestPierwszyStart)
#include "TestPierwszyStart.moc"
