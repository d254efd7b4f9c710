#pragma once

// Update packages written the way the maker's data service writes them: the 16-byte header ("~",
// the day's digits, zeros) and the entries in the pack-file format. The demo installation ships
// two of them; the tests build damaged ones from the same parts.

#include "core/common/WpisyPaczki.h"
#include "core/market/RekordyKursow.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <vector>

namespace merkat::demo {

// The bytes of a day file: the records one after another.
QByteArray PlikDnia(const std::vector<TKursDzienny>& kursy);
// The day file's entry of a package: yyyymmdd.dat holding the records.
TWpisPaczki WpisDnia(const QDate& dzien, const std::vector<TKursDzienny>& kursy);

// A package's header: "~", a zero, yyyy, mm, dd as ASCII digits, six zeros. `cyfry` (8 characters)
// replaces the day's digits, for a header that holds no date.
QByteArray NaglowekPakietu(const QDate& dzien, const QByteArray& cyfry = {});
// A whole package: the header and the entries in order.
QByteArray Pakiet(const QDate& dzien, const std::vector<TWpisPaczki>& wpisy);

// Writes `folder`/yyyymmdd.dat, the package of the day with its day file and the other entries,
// creating the folder when missing. Returns the package's path; throws TBladWeWy.
QString ZapiszPakiet(const QString& folder, const QDate& dzien, const std::vector<TKursDzienny>& kursy,
                     const std::vector<TWpisPaczki>& inne = {});
// The package of a day file lying on disk (its name yyyymmdd.dat gives the day), written to
// `folder` under the day file's name (in the day file's own folder the package replaces it). Returns
// the package's path; throws TBladWeWy.
QString PakietZPlikuDnia(const QString& plikDnia, const QString& folder);

} // namespace merkat::demo
