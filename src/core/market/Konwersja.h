#pragma once

#include "core/common/Komunikaty.h"
#include "core/common/Postep.h"
#include "core/market/KonwersjaUstawienia.h"

#include <QString>

// The quote export ("KONWERTUJ"): the whole daily history of wgpw_all.dat written as delimited
// text lines, into one file or one file per security or per day.
namespace merkat {

enum class TWynikKonwersji {
    Zakonczona, // written; the success message was shown
    Przerwana,  // the progress callback asked to stop; files finished before it stay
    Odmowa,     // a check refused the export (its message shown); nothing was written
    Blad,       // error 920 shown; files finished before it stay
};

// Exports `plikHistorii` (dane/kursy/wgpw_all.dat below the program root) with the settings `u`.
// Every file written is replaced atomically, an appended one too (its old content is copied in
// first), so a failure leaves each target either as it was or complete. In many-files mode every
// file name (a security name or a date text, plus the extension) must be a plain file name, or
// nothing at all is written. Progress runs over reading and writing; returning false stops.
// How the export shares its work among threads; the result never depends on it. Threads 0 = one
// per processor (at most 16). A file of fewer than twice `RekordowNaWatek` records is read by one
// thread, a larger one in runs of at least that many.
struct TPodzialKonwersji {
    int Watki = 0;
    qint64 RekordowNaWatek = 131072;
};

TWynikKonwersji Konwertuj(const TUstawieniaKonwersji& u, const QString& plikHistorii, IKomunikaty& k,
                          const TPostep& postep = DalejBezPostepu, const TPodzialKonwersji& podzial = {});

} // namespace merkat
