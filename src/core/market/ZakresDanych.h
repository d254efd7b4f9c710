#pragma once

#include "core/common/Komunikaty.h"
#include "core/common/Postep.h"

#include <QString>

#include <memory>
#include <vector>

// Limiting the loaded quote database to chosen months: wgpw.dat rebuilt from the full history
// wgpw_all.dat, which itself is never changed.
namespace merkat {

// Both files are read in blocks of this many records.
inline constexpr qint64 RekordowWBloku = 2048;

// The month key of a day: "yyyy mm (mmmm)", e.g. "2004 03 (marzec)"; sorted as texts the keys
// are in calendar order. Empty for a value that is no calendar day.
QString KluczMiesiaca(double dni);
QString KluczMiesiaca(int rok, int miesiac);

// One entry of the month list; ticked = to be (or being) in wgpw.dat.
struct TMiesiac {
    QString Klucz;
    bool Zaznaczony = false;
    bool operator==(const TMiesiac&) const = default;
};

enum class TWynikZakresu {
    Zakonczony,
    Przerwany, // the progress callback asked to stop
    Odmowa,    // a check refused (its message shown)
};

// Where the listing found each month in wgpw_all.dat: the runs of records of one month, in file
// order, and the file's identity then (device, inode, size, change and modification times). A
// rebuild given it reads only the runs of the months it keeps, as long as the file is still the
// one listed; otherwise it reads the whole file.
struct TIndeksMiesiecy {
    struct TPrzebieg {
        qint64 Od = 0;           // first record
        qint64 Ile = 0;          // records
        std::size_t Miesiac = 0; // index in Klucze
    };
    std::vector<QString> Klucze;
    std::vector<TPrzebieg> Przebiegi;
    std::vector<qint64> Stempel;
};

struct TListaMiesiecy {
    TWynikZakresu Wynik = TWynikZakresu::Odmowa;
    // Sorted when the listing completed; after a stop, what was found so far, unsorted.
    std::vector<TMiesiac> Miesiace;
    // Only when the listing completed, and when the file's months lie in few enough runs.
    std::shared_ptr<const TIndeksMiesiecy> Indeks;
};

// "Załaduj dane": every month of wgpw_all.dat in `katalogKursow` (dane/kursy), ticked when
// wgpw.dat holds quotes of it. A missing wgpw.dat ticks nothing. Input/output errors, a damaged
// record among them, propagate as TBladWeWy.
TListaMiesiecy ZaladujMiesiace(const QString& katalogKursow, IKomunikaty& k,
                               const TPostep& postep = DalejBezPostepu);

// "Definiuj bazę...": rebuilds wgpw.dat with the quotes of wgpw_all.dat whose month is in the
// list and ticked, in the order of wgpw_all.dat. The new file replaces the old one only when it
// is complete: after a stop, an error (propagated as TBladWeWy) or a crash, wgpw.dat is exactly
// as it was, or still absent when it was absent.
// With the index of the listing the months were ticked in, only their runs are read; the result
// is the same.
TWynikZakresu DefiniujBaze(const QString& katalogKursow, const std::vector<TMiesiac>& miesiace,
                           IKomunikaty& k, const TPostep& postep = DalejBezPostepu,
                           const TIndeksMiesiecy* indeks = nullptr);

} // namespace merkat
