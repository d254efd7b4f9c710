#pragma once

#include <QString>

namespace merkat {

// The root a new installation starts from: the folders of dane/ and tmp/, empty, and the few
// files the program needs before any quotes are imported: the bond nominal values beside the
// quote database (without them the database does not load), the exchange's index names, the empty
// list of imported days scrambled with the default key (the update import needs it) and an
// example commission table. No user file, so the first start asks for the user's name and
// password. Existing files are overwritten; throws TBladWeWy when something cannot be written.
void ZapiszSzkielet(const QString& katalog);

// The example commission table's file name in dane/tab_prow/.
inline constexpr auto PlikPrzykladowejTabeli = "Przyklad.prw";

} // namespace merkat
