#pragma once

#include <QString>

namespace merkat {
class TDokument;
} // namespace merkat

namespace merkat::cli {

// --pdf of the report commands: the report printed to a PDF file as the portfolio window prints
// it (the same fonts, colours and tab stops). A write failure is a TBladWeWy.
void ZapiszPdfRaportu(const TDokument& dokument, const QString& sciezka);

// Whether the command line `argv` asks for drawing, which needs a GUI application object.
bool PotrzebujeRysowania(int argc, char** argv);

} // namespace merkat::cli
