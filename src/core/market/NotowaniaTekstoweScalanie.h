#pragma once

#include "core/common/Postep.h"
#include "core/market/NotowaniaTekstowe.h"

#include <QString>

#include <vector>

namespace merkat {

struct TWynikScalania {
    qint64 Dopisane = 0;  // quotes new to the database, stored
    qint64 Pominiete = 0; // quotes of a name and day the database (or an earlier quote) already had
};

struct TScalenie {
    std::vector<TWynikScalania> Historie; // one per history given, in their order
    bool Przerwane = false;               // stopped through the progress callback: nothing written
};

// Merges quote histories into the database in `katalogKursow` (dane/kursy/): each session
// becomes a TKursPelny in wgpw_all.dat and in the company's .kur file and a TKursBazy in wgpw.dat,
// filled as the day merge fills them.
//
// The database's invariants hold afterwards: both database files stay grouped by day in day
// order (a new company's history goes into the days already there, after their records), and a
// name and day is stored once. The database wins: a quote of a name and day the full history
// already holds is skipped, and so is a repeat within the histories (the earlier one stays).
// Without wgpw_all.dat, wgpw.dat decides instead and keeps its records; wgpw_all.dat is then
// started with the new quotes. Each file is rewritten atomically, the .kur files first, then
// wgpw.dat, then wgpw_all.dat, so that a failure part way leaves a database that a repeated
// import completes. A file that gets nothing new is not rewritten.
//
// Progress counts the bytes of the two database files read; a stop leaves every file as it was.
// Throws TBladWeWy on an input/output error, when a database file is not a whole number of
// records, when wgpw_all.dat exists without wgpw.dat, and for a history whose name cannot be
// stored (see NazwaPapieru); nothing is then written.
TScalenie ScalHistorie(const QString& katalogKursow, const std::vector<THistoriaTekstowa>& historie,
                       const TPostep& postep = DalejBezPostepu);

} // namespace merkat
