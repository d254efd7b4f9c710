#pragma once

#include "core/organizer/Przypomnienia.h"

#include <QDateTime>
#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

#include <functional>

namespace merkat::monitor {

// Watches the user's organizer entries of one program root and asks for a notification for each
// entry due (TPrzypomnienia). It only reads dane/kalendarz.dat: again whenever the file or its
// folder changes (the organizer replaces the file on every save), and never writes it.
class TMonitor final : public QObject {
    Q_OBJECT
public:
    using TZegar = std::function<QDateTime()>;
    using TPowiadom = std::function<void(const QString& tytul, const QString& tekst)>;

    TMonitor(const QString& katalogProgramu, TZegar zegar, TPowiadom powiadom, int odstepMs);

    void Wczytaj();
    void Sprawdz();
    int Sprawdzen() const { return sprawdzen_; }

Q_SIGNALS:
    void Sprawdzono(int ile);

private:
    QString plik_;
    TZegar zegar_;
    TPowiadom powiadom_;
    TPrzypomnienia przypomnienia_;
    QFileSystemWatcher obserwator_;
    QTimer czasomierz_;
    int sprawdzen_ = 0;
};

} // namespace merkat::monitor
