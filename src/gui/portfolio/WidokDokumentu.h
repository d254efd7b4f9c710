#pragma once

class QTextEdit;

namespace merkat {
class TDokument;
} // namespace merkat

namespace merkat::gui {

// A report shown in a read-only rich-text control: its runs with their look, its tab stops, no
// line wrapping.
void PokazDokument(QTextEdit& pole, const TDokument& dokument);

} // namespace merkat::gui
