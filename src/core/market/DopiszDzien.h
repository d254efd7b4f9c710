#pragma once

#include <QString>

namespace merkat {

// Appends the quotes of one day file (TKursDzienny records) under the given day to wgpw_all.dat
// and wgpw.dat in `katalog` (dane/kursy/). Without wgpw_all.dat both files are started anew.
// The day is not checked against the database: merging a day twice stores it twice.
// Returns the number of quotes appended. Throws TBladWeWy on any input/output error, when
// wgpw_all.dat exists without wgpw.dat, and when the day file or a database file is cut short
// inside a record; the database files are then as they were.
int DopiszDzien(const QString& katalog, const QString& plikDnia, double dzien);

} // namespace merkat
