#pragma once

#include <QString>
#include <QStringList>

// ListaDni: the days already imported, one line per day as yyyy-mm-dd. On disk it is dane/pobr.dat,
// scrambled (Kodowanie.h); while the program runs its plain copy is tmp/dats.ini.
namespace merkat {

// No day list comes anywhere near this size (a century of trading days is about 300 kB).
inline constexpr qint64 MaksRozmiarListyDni = qint64(16) << 20;

// The day text of a name, as the import makes it: characters 1 to 4, "-", 5 to 6, "-", 7 to 8
// ("20010305.dat" gives "2001-03-05"). A shorter name gives what its characters give.
QString DzienZNazwy(const QString& nazwa);

class TListaDni {
public:
    // Replaces the list with the lines of the file; every line holding ".dat" (the older form
    // yyyymmdd.dat) is read as DzienZNazwy of it. False, with the list empty, when the file does not
    // exist. Throws TBladWeWy when it cannot be read.
    bool Wczytaj(const QString& sciezka);
    bool Zawiera(const QString& dzien) const { return dni_.contains(dzien); }
    void Dodaj(const QString& dzien) { dni_ << dzien; }
    const QStringList& Dni() const { return dni_; }
    // Removes the empty lines and writes the list atomically. Throws TBladWeWy.
    void Zapisz(const QString& sciezka);

private:
    QStringList dni_;
};

} // namespace merkat
