#include "monitor/Monitor.h"

#include "core/common/Pliki.h"
#include "core/organizer/ListyOrganizera.h"

#include <QDir>
#include <QFileInfo>

namespace merkat::monitor {

TMonitor::TMonitor(const QString& katalogProgramu, TZegar zegar, TPowiadom powiadom, int odstepMs)
    : plik_(QDir(katalogProgramu).filePath(QStringLiteral("dane/kalendarz.dat"))), zegar_(std::move(zegar)),
      powiadom_(std::move(powiadom)) {
    obserwator_.addPath(QFileInfo(plik_).absolutePath());
    connect(&obserwator_, &QFileSystemWatcher::directoryChanged, this, [this] { Wczytaj(); });
    connect(&obserwator_, &QFileSystemWatcher::fileChanged, this, [this] { Wczytaj(); });
    czasomierz_.setInterval(odstepMs);
    connect(&czasomierz_, &QTimer::timeout, this, &TMonitor::Sprawdz);
    Wczytaj();
    // The first check at once: a monitor started shortly before an entry is not late by a period.
    QTimer::singleShot(0, this, &TMonitor::Sprawdz);
    czasomierz_.start();
}

void TMonitor::Wczytaj() {
    // A replaced file is a new file: it is watched again each time.
    if (QFileInfo::exists(plik_) && !obserwator_.files().contains(plik_)) {
        obserwator_.addPath(plik_);
    }
    TListaKalendarza lista;
    try {
        lista.WczytajPlik(plik_);
    } catch (const TBladWeWy&) {
        // Caught mid-write or unreadable for a moment: the entries read last stay until the next change.
        return;
    }
    przypomnienia_.Ustaw(WpisyKalendarza(lista));
}

void TMonitor::Sprawdz() {
    for (const TWpisKalendarza& w : przypomnienia_.Sprawdz(zegar_())) {
        powiadom_(TPrzypomnienia::Tytul(w), w.Tekst);
    }
    Q_EMIT Sprawdzono(++sprawdzen_);
}

} // namespace merkat::monitor
