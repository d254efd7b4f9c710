#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

class QIODevice;

// The entry format shared by the pack file mk.dat and the update packages: a plain sequence of
// entries up to the end of the data, each
//   0    4    signed N, the number of data bytes
//   4    101  the name: a length byte (at most 100, not scrambled), then 100 bytes, each XORed with 0x5A
//   105  N    the file's bytes, each XORed with 0x3C
namespace merkat {

inline constexpr int DlugoscNaglowkaWpisu = 105;
inline constexpr int MaksDlugoscNazwyWpisu = 100;

struct TWpisPaczki {
    QString Nazwa;   // as stored (Windows-1250); not yet checked to be a plain file name
    QByteArray Dane; // unscrambled
};

// Reads entries one by one from a device opened for reading, starting at its current position.
// Nothing from the data is trusted: a length byte over 100, a negative length or one that runs
// past the end of the data, or a header cut short, is a TBladWeWy naming `opis`.
class TCzytnikWpisow {
public:
    TCzytnikWpisow(QIODevice& zrodlo, const QString& opis) : zrodlo_(zrodlo), opis_(opis) {}
    // False at the end of the data.
    bool Nastepny(TWpisPaczki& wpis);

private:
    QIODevice& zrodlo_;
    QString opis_;
};

// Every entry from byte `od` on. With `blad` null a damaged entry throws TBladWeWy; otherwise the
// whole entries before the damage are returned and `blad` gets the message (empty when whole).
std::vector<TWpisPaczki> CzytajWpisyPaczki(const QByteArray& dane, qint64 od = 0, QString* blad = nullptr);
// The same from a file (an update package starts its entries at byte 16). A file that cannot be
// opened, or is shorter than `od`, is a TBladWeWy.
std::vector<TWpisPaczki> CzytajWpisyPaczkiZPliku(const QString& sciezka, qint64 od = 0,
                                                 QString* blad = nullptr);

// One entry's bytes. Throws TBladWeWy when the name takes more than 100 Windows-1250 bytes or the
// data more than a signed 32-bit length holds.
QByteArray PiszWpisPaczki(const QString& nazwa, const QByteArray& dane);

// Throws TBladWeWy, naming `opis` and the entry, unless every entry's name is a plain file name
// (ZwyklaNazwaPliku): nothing from such a pack may be written.
void SprawdzNazwyWpisow(const std::vector<TWpisPaczki>& wpisy, const QString& opis);
// Checks every name first, then writes each entry atomically to `katalog` + name (replacing an
// existing file; of two entries with one name the later wins). Returns the names written.
QStringList ZapiszWpisy(const std::vector<TWpisPaczki>& wpisy, const QString& katalog, const QString& opis);

} // namespace merkat
