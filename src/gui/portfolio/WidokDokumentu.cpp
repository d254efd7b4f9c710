#include "gui/portfolio/WidokDokumentu.h"

#include "render/DokumentQt.h"

#include <QTextCursor>
#include <QTextEdit>

namespace merkat::gui {

void PokazDokument(QTextEdit& pole, const TDokument& dokument) {
    pole.setReadOnly(true);
    pole.setLineWrapMode(QTextEdit::NoWrap);
    render::WypelnijDokument(*pole.document(), dokument, render::TUkladDokumentu::Ekran);
    pole.moveCursor(QTextCursor::Start);
}

} // namespace merkat::gui
