#pragma once

#include <QString>

class QPagedPaintDevice;
class QTextDocument;

namespace merkat {
class TDokument;
} // namespace merkat

// The core's report documents on this platform: as a QTextDocument for the report controls and
// for paper, and as a PDF file. Needs QtGui only (a GUI application object for the fonts), so the
// command line draws the same pages as the window prints.
namespace merkat::render {

// The family a report's font name stands for here: the old system sans font "MS Sans Serif"
// becomes DejaVu Sans, which the program installs; other names stay as they are.
QString RodzinaCzcionki(const QString& nazwa);

// How the lines are laid out: on the screen a line never wraps (the control scrolls); on paper
// a line wider than the page goes on in the next line, as nothing may be cut off the page.
enum class TUkladDokumentu { Ekran, Papier };

// Fills `cel` (cleared first) with the runs of `zrodlo`: each run one fragment with its font
// (family as RodzinaCzcionki, size in points, bold, italic, underline) and colour; every
// paragraph with the document's tab stops.
void WypelnijDokument(QTextDocument& cel, const TDokument& zrodlo,
                      TUkladDokumentu uklad = TUkladDokumentu::Ekran);

// Tab stops are laid out in pixels of the default resolution and scaled for each device: the
// position of a stop `punkty` points from the margin.
double PozycjaTabulatora(int punkty);

// The document printed on `urzadzenie` (a printer, a PDF writer), page by page, with the job
// name "Merkat - MK". False when the device could not be drawn on.
bool DrukujDokument(QPagedPaintDevice& urzadzenie, const TDokument& dokument);

// The document as a PDF file on A4 landscape pages, replaced atomically; a failure is a TBladWeWy.
void ZapiszPdf(const TDokument& dokument, const QString& sciezka);

// The job name of every printed report.
inline constexpr const char* NazwaZadaniaDruku = "Merkat - MK";

} // namespace merkat::render
