#pragma once

// The two portfolios of the demo installation, Demo and Emerytura, with operations on the demo
// market's own prices.

#include "core/common/Komunikaty.h"
#include "demo/RynekDemo.h"

#include <QString>

namespace merkat::demo {

// Writes dane/portfele/Demo.prt and Emerytura.prt below `katalog`, which already holds the
// commission table Biuro. Throws TBladWeWy when a portfolio cannot be written.
void ZapiszPortfeleDemo(const QString& katalog, const TRynekDemo& rynek, IKomunikaty& komunikaty);

} // namespace merkat::demo
