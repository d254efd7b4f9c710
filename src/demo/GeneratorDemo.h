#pragma once

// The bundled demo installation, generated: a fictional market of two years, its update packages,
// news, an advertising message, tables and two portfolios, all written through the program's own
// writers. The generator is seeded and uses no clock, so a run reproduces demo/ byte for byte.

#include "core/common/Komunikaty.h"

#include <QString>

namespace merkat::demo {

// Writes the demo installation into `folder`, creating the folders it needs. A folder that
// already holds a quote database is left alone: false, after an error through `komunikaty`, as is
// a refused split. Throws TBladWeWy when a folder or file cannot be written.
bool GenerujDemo(const QString& folder, IKomunikaty& komunikaty);

} // namespace merkat::demo
