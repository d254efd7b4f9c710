// merkat-monitor: reminds of the organizer's meetings, reminders and anniversaries of one program
// root. A tray icon where the desktop has a tray, a small window otherwise; its menu opens the
// program or quits. One monitor per root: a second one leaves at once.
//
//   merkat-monitor [--root DIR] [--now yyyy-MM-ddTHH:mm:ss] [--log FILE] [--interval MS] [--checks N]
//
// Without --root the working folder is the root (the program starts the monitor there). --now,
// --log, --interval and --checks are for tests: a clock that starts at that moment, notification
// requests written as lines to a file instead of shown, the time between checks, and an end after
// so many checks.

#include "monitor/IkonaMonitora.h"
#include "monitor/Monitor.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSystemTrayIcon>
#include <QTextStream>

#include <cstdio>
#include <memory>

using namespace merkat;
using merkat::monitor::TIkonaMonitora;
using merkat::monitor::TMonitor;

namespace {

QString NazwaGniazda(const QString& root) {
    const QByteArray skrot =
        QCryptographicHash::hash(QDir(root).canonicalPath().toUtf8(), QCryptographicHash::Sha1)
            .toHex()
            .left(16);
    return QStringLiteral("merkat-monitor-") + QString::fromLatin1(skrot);
}

} // namespace

int main(int argc, char** argv) {
    QApplication aplikacja(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("merkat-monitor"));
    QApplication::setQuitOnLastWindowClosed(false);

    QCommandLineParser opcje;
    opcje.addHelpOption();
    const QCommandLineOption optRoot(QStringLiteral("root"), QStringLiteral("program root"),
                                     QStringLiteral("DIR"));
    const QCommandLineOption optTeraz(QStringLiteral("now"), QStringLiteral("clock start (tests)"),
                                      QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    const QCommandLineOption optLog(QStringLiteral("log"), QStringLiteral("notifications to a file (tests)"),
                                    QStringLiteral("FILE"));
    const QCommandLineOption optOdstep(QStringLiteral("interval"), QStringLiteral("ms between checks"),
                                       QStringLiteral("MS"), QStringLiteral("20000"));
    const QCommandLineOption optIle(QStringLiteral("checks"), QStringLiteral("end after N checks (tests)"),
                                    QStringLiteral("N"));
    opcje.addOptions({optRoot, optTeraz, optLog, optOdstep, optIle});
    opcje.process(aplikacja);

    const QString root =
        QDir(opcje.isSet(optRoot) ? opcje.value(optRoot) : QDir::currentPath()).absolutePath();
    const QString gniazdo = NazwaGniazda(root);
    {
        QLocalSocket inny;
        inny.connectToServer(gniazdo);
        if (inny.waitForConnected(500)) {
            std::fprintf(stderr, "merkat-monitor: a monitor already watches %s\n", qPrintable(root));
            return 0;
        }
    }
    QLocalServer::removeServer(gniazdo);
    QLocalServer serwer;
    serwer.listen(gniazdo);

    TMonitor::TZegar zegar = [] {
        return QDateTime::currentDateTime();
    };
    if (opcje.isSet(optTeraz)) {
        const QDateTime poczatek = QDateTime::fromString(opcje.value(optTeraz), Qt::ISODate);
        auto uplynelo = std::make_shared<QElapsedTimer>();
        uplynelo->start();
        zegar = [poczatek, uplynelo] {
            return poczatek.addMSecs(uplynelo->elapsed());
        };
    }

    TIkonaMonitora ikona(root, QCoreApplication::applicationDirPath(),
                         QSystemTrayIcon::isSystemTrayAvailable(), monitor::UruchomWTle);
    QObject::connect(&ikona, &TIkonaMonitora::Zakonczono, &aplikacja, &QCoreApplication::quit);

    const QString dziennik = opcje.value(optLog);
    TMonitor::TPowiadom powiadom = [&](const QString& tytul, const QString& tekst) {
        if (dziennik.isEmpty()) {
            ikona.Powiadom(tytul, tekst);
            return;
        }
        QFile f(dziennik);
        if (f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
            QTextStream(&f) << tytul << '\t'
                            << QString(tekst).replace(QStringLiteral("\r\n"), QStringLiteral("\\n")) << '\n';
        }
    };

    TMonitor monitor(root, zegar, powiadom, opcje.value(optOdstep).toInt());
    if (opcje.isSet(optIle)) {
        const int ile = opcje.value(optIle).toInt();
        QObject::connect(&monitor, &TMonitor::Sprawdzono, &aplikacja, [ile](int n) {
            if (n >= ile) {
                QCoreApplication::quit();
            }
        });
    }
    return QApplication::exec();
}
