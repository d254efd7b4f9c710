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

#include "monitor/Monitor.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QTextStream>
#include <QVBoxLayout>

#include <cstdio>
#include <memory>

using namespace merkat;
using merkat::monitor::TMonitor;

namespace {

QString NazwaGniazda(const QString& root) {
    const QByteArray skrot =
        QCryptographicHash::hash(QDir(root).canonicalPath().toUtf8(), QCryptographicHash::Sha1)
            .toHex()
            .left(16);
    return QStringLiteral("merkat-monitor-") + QString::fromLatin1(skrot);
}

// The program beside the monitor, on the same root.
void OtworzProgram(const QString& root) {
    QProcess p;
    p.setProgram(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("merkat")));
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    srodowisko.insert(QStringLiteral("MERKAT_HOME"), root);
    p.setProcessEnvironment(srodowisko);
    p.setWorkingDirectory(root);
    p.startDetached();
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

    std::unique_ptr<QSystemTrayIcon> ikona;
    std::unique_ptr<QWidget> okno;
    QLabel* ostatnie = nullptr;
    QMenu menu;
    menu.setObjectName(QStringLiteral("MenuMonitora"));
    menu.addAction(QStringLiteral("Otwórz organizer"), [root] { OtworzProgram(root); });
    menu.addAction(QStringLiteral("Zakończ"), &aplikacja, &QCoreApplication::quit);
    const QIcon obraz = aplikacja.style()->standardIcon(QStyle::SP_MessageBoxInformation);
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        ikona = std::make_unique<QSystemTrayIcon>(obraz);
        ikona->setToolTip(QStringLiteral("Monitor organizera: ") + root);
        ikona->setContextMenu(&menu);
        ikona->show();
    } else {
        // No tray on this desktop: a small window with the same two commands.
        okno = std::make_unique<QWidget>();
        okno->setObjectName(QStringLiteral("OknoMonitora"));
        okno->setWindowTitle(QStringLiteral("Monitor organizera"));
        okno->setWindowIcon(obraz);
        okno->setMinimumWidth(320);
        auto* uklad = new QVBoxLayout(okno.get());
        ostatnie = new QLabel(QStringLiteral("Monitor organizera: ") + root, okno.get());
        ostatnie->setWordWrap(true);
        uklad->addWidget(ostatnie);
        auto* otworz = new QPushButton(QStringLiteral("Otwórz organizer"), okno.get());
        auto* zakoncz = new QPushButton(QStringLiteral("Zakończ"), okno.get());
        uklad->addWidget(otworz);
        uklad->addWidget(zakoncz);
        QObject::connect(otworz, &QPushButton::clicked, [root] { OtworzProgram(root); });
        QObject::connect(zakoncz, &QPushButton::clicked, &aplikacja, &QCoreApplication::quit);
        okno->show();
    }

    const QString dziennik = opcje.value(optLog);
    TMonitor::TPowiadom powiadom = [&](const QString& tytul, const QString& tekst) {
        if (!dziennik.isEmpty()) {
            QFile f(dziennik);
            if (f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
                QTextStream(&f) << tytul << '\t'
                                << QString(tekst).replace(QStringLiteral("\r\n"), QStringLiteral("\\n"))
                                << '\n';
            }
        } else if (ikona) {
            ikona->showMessage(tytul, tekst, QSystemTrayIcon::Information, 60000);
        } else if (okno) {
            ostatnie->setText(tytul + QLatin1Char('\n') + tekst);
            okno->adjustSize();
            okno->show();
            okno->raise();
            QApplication::beep();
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
