#pragma once

#include <QDate>
#include <QString>

// What the update-package import needs of the organizer: it installs the news files of a package
// and marks their days, then has the markers written once.
namespace merkat {

class IOrganizerImportu {
public:
    virtual ~IOrganizerImportu() = default;
    // A news file for `dzien` now lies in dane/news/: the day's news marker D + "_K" joins the unread
    // and the information lists (each holds it once).
    virtual void NoweWiadomosciDnia(const QDate& dzien) = 0;
    // Writes the unread markers (dane/notreaded.dat) and the information markers (dane/infos.dat).
    // Throws TBladWeWy.
    virtual void ZapiszZnaczniki() = 0;
};

// One `*.kal` file of an unpacked package: the day is the first 8 characters of its name, checked
// to be a real day as yyyymmdd before anything is written; the file's content replaces
// dane/news/yyyymmdd.dat atomically, the source is removed, and the organizer is told of the day.
// Returns the day. Throws TBladWeWy for a name that holds no day (nothing is written then) or when
// the file cannot be read or written. The caller writes the markers after the last file.
QDate ZainstalujWiadomosci(const QString& katalogProgramu, const QString& plikKal,
                           IOrganizerImportu& organizer);

} // namespace merkat
