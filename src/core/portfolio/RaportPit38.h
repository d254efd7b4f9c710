#pragma once

#include "core/portfolio/Pit38.h"
#include "core/report/Dokument.h"

#include <QString>

// The PIT-38 summary of a year as a report page and as CSV for a spreadsheet.
namespace merkat {

class TStanPortfela;

// What the reckoning reads of an open portfolio: its stored records, the split list of the root
// (read once) and the multipliers of its deposit table. Throws TBladWeWy when the split file
// exists but cannot be read.
TDanePit38 DanePit38(const TStanPortfela& stan);

// The figures in the order of the return's section for these incomes (revenue, costs, income,
// loss, the losses deducted, base, tax), the losses of the five previous years, one entry per
// sale or closing with the lots it consumed, and the incomes taxed at source for information.
void RaportPit38(TDokument& dokument, const TPit38& pit, const QString& nazwaPortfela);

// The entries as CSV: semicolons, decimal commas without grouping, UTF-8, one line a sale or
// closing followed by one line a lot it consumed (the lot columns filled, the sale's amounts
// empty, so each amount column adds up to the figures).
QString CsvPit38(const TPit38& pit);

} // namespace merkat
