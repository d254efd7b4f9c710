#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

namespace merkat::gui {

// The single-instance guard. The first instance holds a lock file and listens on a local socket,
// both named after "Aplikacja firmy Valdor \"Merkat - MK\"" in the user's runtime folder; a
// second one finds the lock taken, connects to the socket, sends what it was started for (nothing:
// the first comes to the front; "organizer": it also shows its organizer) and gives up. A lock
// left by a crashed instance is stale and taken over.
class TJedenEgzemplarz final : public QObject {
    Q_OBJECT
public:
    explicit TJedenEgzemplarz(QObject* rodzic = nullptr);
    ~TJedenEgzemplarz() override;

    // True: no other instance runs, this one now listens. False: another one runs and has been
    // asked to come to the front and to do `prosba` (one line of text; empty: nothing more).
    bool Zajmij(const QString& prosba = {});

    static QString NazwaGniazda();

Q_SIGNALS:
    // A second instance was started: the main window should come to the front and do `prosba`.
    void Przywolano(const QString& prosba);

private:
    void PrzyjmijProsbe(QLocalSocket* gniazdo);

    QLockFile blokada_;
    QLocalServer* serwer_ = nullptr;
};

// The request of `merkat --organizer`: the organizer shown, by this start or by the one running.
inline const QString ProsbaOrganizera = QStringLiteral("organizer");

// What a refused second start shows before it ends.
inline const QString OdmowaDrugiegoEgzemplarza =
    QStringLiteral("Nie można uruchomić drugiego egzemplarza aplikacji jednocześnie!");
void PokazOdmoweDrugiegoEgzemplarza();

} // namespace merkat::gui
