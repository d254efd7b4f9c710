#include "gui/widgets/IntegerEdit.h"

namespace merkat::gui {

TIntegerEdit::TIntegerEdit(QWidget* rodzic) : TPoleLiczby(rodzic, QStringLiteral("0123456789+-"), false) {}

bool TIntegerEdit::Wartosc(int& wartosc) const {
    bool ok = false;
    const int w = text().trimmed().toInt(&ok);
    if (ok) {
        wartosc = w;
    }
    return ok;
}

} // namespace merkat::gui
