#include "gui/widgets/MoneyEdit.h"

#include "core/common/Liczby.h"

#include <QKeyEvent>
#include <QKeySequence>

namespace merkat::gui {

TPoleLiczby::TPoleLiczby(QWidget* rodzic, const QString& dozwolone, bool kropkaNaPrzecinek)
    : QLineEdit(rodzic), dozwolone_(dozwolone), kropkaNaPrzecinek_(kropkaNaPrzecinek) {
    // The menu's "Wklej" and a dropped text would bypass the key filter.
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
}

void TPoleLiczby::keyPressEvent(QKeyEvent* e) {
    // A refused key is taken here, so it reaches neither the field nor the window.
    if (e->matches(QKeySequence::Paste) || e->matches(QKeySequence::Cut)) {
        e->accept();
        return;
    }
    const QString t = e->text();
    const bool znak = t.size() == 1 && t[0].isPrint();
    if (!znak || (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    if (kropkaNaPrzecinek_ && t == QLatin1String(".")) {
        insert(QStringLiteral(","));
        e->accept();
        return;
    }
    if (dozwolone_.contains(t[0])) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    e->accept();
}

TMoneyEdit::TMoneyEdit(QWidget* rodzic) : TPoleLiczby(rodzic, QStringLiteral("0123456789+-,"), true) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setMaxLength(20);
}

bool TMoneyEdit::Wartosc(double& wartosc) const {
    return CzytajLiczbe(text(), wartosc);
}

void TMoneyEdit::UstawWartosc(double wartosc) {
    setText(UsunSpacje(FormatKwoty(wartosc)));
}

} // namespace merkat::gui
