#include "gui/shell/JedenEgzemplarz.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMessageBox>

#include <unistd.h>

namespace merkat::gui {
namespace {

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

bool TJedenEgzemplarz::Zajmij() {
    if (blokada_.tryLock(0)) {
        // A socket file left by a crashed instance would refuse the name.
        QLocalServer::removeServer(NazwaGniazda());
        serwer_ = new QLocalServer(this);
        serwer_->setSocketOptions(QLocalServer::UserAccessOption);
        serwer_->listen(NazwaGniazda());
        connect(serwer_, &QLocalServer::newConnection, this, [this] {
            while (QLocalSocket* s = serwer_->nextPendingConnection()) {
                connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
                s->disconnectFromServer();
                Q_EMIT Przywolano();
            }
        });
        return true;
    }
    QLocalSocket s;
    s.connectToServer(NazwaGniazda());
    // The connection itself is the request; the first instance accepts it even when it is gone.
    if (s.waitForConnected(3000)) {
        s.disconnectFromServer();
    }
    return false;
}

void PokazOdmoweDrugiegoEgzemplarza() {
    QMessageBox okno(QMessageBox::NoIcon, QStringLiteral("Merkat - MK"), OdmowaDrugiegoEgzemplarza,
                     QMessageBox::Ok);
    okno.exec();
}

} // namespace merkat::gui
