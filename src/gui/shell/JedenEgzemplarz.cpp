#include "gui/shell/JedenEgzemplarz.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMessageBox>

#include <algorithm>
#include <memory>

#include <unistd.h>

namespace merkat::gui {
namespace {

// No request is longer.
constexpr qsizetype DlugoscProsby = 256;

const char* const NazwaAplikacji = "Aplikacja firmy Valdor \"Merkat - MK\"";

// The user's runtime folder holds per-session sockets; without one the temporary folder serves,
// with the user's id in the name so that two users never meet.
QString SciezkaWspolna() {
    const QString skrot = QString::fromLatin1(
        QCryptographicHash::hash(NazwaAplikacji, QCryptographicHash::Sha1).toHex().left(16));
    const QString run = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!run.isEmpty() && QFileInfo(run).isDir()) {
        return QDir(run).filePath(QStringLiteral("Merkat-MK-") + skrot);
    }
    return QDir(QDir::tempPath())
        .filePath(QStringLiteral("Merkat-MK-%1-%2").arg(skrot).arg(static_cast<qulonglong>(getuid())));
}

} // namespace

QString TJedenEgzemplarz::NazwaGniazda() {
    return SciezkaWspolna();
}

TJedenEgzemplarz::TJedenEgzemplarz(QObject* rodzic)
    : QObject(rodzic), blokada_(SciezkaWspolna() + QStringLiteral(".lock")) {
    // A running instance holds the lock for hours: only a dead owner makes the lock stale.
    blokada_.setStaleLockTime(0);
}

TJedenEgzemplarz::~TJedenEgzemplarz() {
    if (serwer_) {
        serwer_->close();
    }
}

bool TJedenEgzemplarz::Zajmij(const QString& prosba) {
    if (blokada_.tryLock(0)) {
        // A socket file left by a crashed instance would refuse the name.
        QLocalServer::removeServer(NazwaGniazda());
        serwer_ = new QLocalServer(this);
        serwer_->setSocketOptions(QLocalServer::UserAccessOption);
        serwer_->listen(NazwaGniazda());
        connect(serwer_, &QLocalServer::newConnection, this, [this] {
            while (QLocalSocket* s = serwer_->nextPendingConnection()) {
                PrzyjmijProsbe(s);
            }
        });
        return true;
    }
    QLocalSocket s;
    s.connectToServer(NazwaGniazda());
    // The connection is the call to the front, its one line the request; the first instance
    // accepts it even when it is gone.
    if (s.waitForConnected(3000)) {
        s.write(prosba.toUtf8() + '\n');
        s.waitForBytesWritten(3000);
        s.disconnectFromServer();
        if (s.state() != QLocalSocket::UnconnectedState) {
            s.waitForDisconnected(3000);
        }
    }
    return false;
}

void TJedenEgzemplarz::PrzyjmijProsbe(QLocalSocket* s) {
    // The request is its first line, answered once: at the line's end, or when the other side
    // leaves without one (an older start sends nothing). A line longer than any request is cut.
    auto odebrane = std::make_shared<QByteArray>();
    auto zalatwione = std::make_shared<bool>(false);
    const auto zalatw = [this, s, odebrane, zalatwione] {
        if (*zalatwione) {
            return;
        }
        *zalatwione = true;
        const qsizetype koniec = odebrane->indexOf('\n');
        Q_EMIT Przywolano(QString::fromUtf8(koniec < 0 ? *odebrane : odebrane->left(koniec)).trimmed());
        s->disconnectFromServer();
    };
    const auto czytaj = [s, odebrane, zalatw] {
        odebrane->append(s->read(std::max<qint64>(0, DlugoscProsby - odebrane->size())));
        s->readAll();
        if (odebrane->contains('\n') || odebrane->size() >= DlugoscProsby) {
            zalatw();
        }
    };
    connect(s, &QLocalSocket::readyRead, s, czytaj);
    connect(s, &QLocalSocket::disconnected, s, [s, czytaj, zalatw] {
        czytaj();
        zalatw();
        s->deleteLater();
    });
    // What came before the connections were made.
    czytaj();
    if (s->state() == QLocalSocket::UnconnectedState) {
        zalatw();
        s->deleteLater();
    }
}

void PokazOdmoweDrugiegoEgzemplarza() {
    QMessageBox okno(QMessageBox::NoIcon, QStringLiteral("Merkat - MK"), OdmowaDrugiegoEgzemplarza,
                     QMessageBox::Ok);
    okno.exec();
}

} // namespace merkat::gui
