#include "gui/portfolio/RysowanieListy.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>

namespace merkat::gui {
namespace {

constexpr int Wciecie = 2;
constexpr int Ikona = 16;

} // namespace

QRect TRysowanieListy::MiejsceIkony(const QRect& komorka) {
    const int bok = std::min(Ikona, komorka.height() - 2);
    return QRect(komorka.left() + Wciecie, komorka.top() + (komorka.height() - bok) / 2, bok, bok);
}

QRect TRysowanieListy::MiejsceTekstu(const QRect& komorka, int kolumna, bool zIkona) {
    int lewa = komorka.left() + Wciecie;
    if (zIkona) {
        lewa = MiejsceIkony(komorka).right() + 1 + Wciecie;
    }
    // QRect::right() is the last pixel inside: the caption ends before the column's width - 1, the
    // other cells 2 pixels before the column's edge.
    const int prawa = kolumna == 0 ? komorka.left() + komorka.width() - 2 : komorka.right() - Wciecie;
    return QRect(QPoint(lewa, komorka.top()), QPoint(prawa, komorka.bottom()));
}

void TRysowanieListy::paint(QPainter* malarz, const QStyleOptionViewItem& opcja,
                            const QModelIndex& indeks) const {
    // The selected row is the one the user works with: the highlight colours, also on the
    // ledger's futures row; the others black on their stripe.
    const bool wybrany = opcja.state.testFlag(QStyle::State_Selected);
    QColor tlo;
    QColor pioro;
    if (wybrany) {
        tlo = opcja.palette.color(QPalette::Active, QPalette::Highlight);
        pioro = opcja.palette.color(QPalette::Active, QPalette::HighlightedText);
    } else {
        const QVariant t = indeks.data(Qt::BackgroundRole);
        tlo = t.canConvert<QColor>() ? t.value<QColor>() : QColor(Qt::white);
        const QVariant p = indeks.data(Qt::ForegroundRole);
        pioro = p.canConvert<QColor>() ? p.value<QColor>() : QColor(Qt::black);
    }
    malarz->save();
    malarz->fillRect(opcja.rect, tlo);

    const QVariant dekoracja = indeks.data(Qt::DecorationRole);
    const QIcon ikona = dekoracja.canConvert<QIcon>() ? dekoracja.value<QIcon>() : QIcon();
    const bool zIkona = indeks.column() == 0 && !ikona.isNull();
    if (zIkona) {
        ikona.paint(malarz, MiejsceIkony(opcja.rect));
    }
    const QRect miejsce = MiejsceTekstu(opcja.rect, indeks.column(), zIkona);
    if (miejsce.width() > 0) {
        const QVariant czcionka = indeks.data(Qt::FontRole);
        malarz->setFont(czcionka.canConvert<QFont>() ? czcionka.value<QFont>().resolve(opcja.font)
                                                     : opcja.font);
        malarz->setPen(pioro);
        malarz->setClipRect(miejsce);
        malarz->drawText(miejsce, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         indeks.data(Qt::DisplayRole).toString());
    }
    malarz->restore();
}

QSize TRysowanieListy::sizeHint(const QStyleOptionViewItem& opcja, const QModelIndex& indeks) const {
    const QFontMetrics m(opcja.font);
    const int tekst = m.horizontalAdvance(indeks.data(Qt::DisplayRole).toString());
    const int ikona = indeks.column() == 0 && indeks.data(Qt::DecorationRole).isValid() ? Ikona + Wciecie : 0;
    return QSize(tekst + ikona + 3 * Wciecie, std::max(m.height() + 4, Ikona + 2));
}

} // namespace merkat::gui
