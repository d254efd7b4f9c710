#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <stdexcept>

// File helpers shared by every reader and writer of the program's data files.
namespace merkat {

// An input/output failure that ends an operation and reaches its caller (the design's
// "input/output error"); the message names the file.
class TBladWeWy : public std::runtime_error {
public:
    explicit TBladWeWy(const QString& tekst) : std::runtime_error(tekst.toStdString()) {}
    QString Tekst() const { return QString::fromStdString(what()); }
};

// A name that came from outside (a file, a package, a user) may become part of a path only when it
// is a plain file name: not empty, no '/' or '\', not "." or "..", no NUL, no leading ':'.
bool ZwyklaNazwaPliku(const QString& nazwa);

// Looks `nazwa` up in `katalog` without regard to letter case; the exact spelling wins when it
// exists. Returns the full path of the entry found, or an empty text.
QString ZnajdzBezWielkosciLiter(const QString& katalog, const QString& nazwa);

// Reads a whole file; throws TBladWeWy when it cannot be opened or read, or is larger than
// `maksBajtow`.
QByteArray CzytajCalyPlik(const QString& sciezka, qint64 maksBajtow = qint64(1) << 31);

// Writes the file atomically: a crash or a full disk leaves either the old file or the new one.
// Throws TBladWeWy on failure (the old file is then untouched).
void ZapiszAtomowo(const QString& sciezka, const QByteArray& dane);

// Reads `ile` bytes at `pozycja` of an open file descriptor; false on a read error or when the
// file holds fewer. Positioned reads, so threads can share one descriptor.
bool CzytajBlok(int plik, qint64 pozycja, std::uint8_t* cel, qint64 ile);

// Holds on to the file now reached through `sciezka` (if any) while a new file is renamed over it. The rename
// then only takes the name away: the old file's blocks, which for a large file take long to free,
// are freed when the hold ends, and a background thread ends it once this object is gone. Nothing
// is left to clean up if the process dies in between: the system frees a file without a name
// when its last holder goes, and the file system's recovery does it after a crash.
class TZastepowanyPlik {
public:
    explicit TZastepowanyPlik(const QString& sciezka);
    ~TZastepowanyPlik();
    TZastepowanyPlik(const TZastepowanyPlik&) = delete;
    TZastepowanyPlik& operator=(const TZastepowanyPlik&) = delete;

private:
    int fd_;
};

// Waits until every file held by a TZastepowanyPlik that is gone has been let go, so its space
// is free again.
void CzekajNaZastapione();

} // namespace merkat
