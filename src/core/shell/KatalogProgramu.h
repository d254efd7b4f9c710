#pragma once

#include <QString>

namespace merkat {

// The program root, below which dane/ and tmp/ live: $MERKAT_HOME when set; else the folder of
// the executable when it holds dane/ (a portable installation); else the per-user data folder.
QString UstalKatalogProgramu(const QString& katalogAplikacji);

} // namespace merkat
