#pragma once

#include <QStyledItemDelegate>

// How the portfolio window's lists draw their rows: grey stripes on every second row, black text,
// every cell left-aligned and clipped, the selected row in the highlight colours; the colours,
// the font and the icon come from the model (ModeleListPortfela.h).
namespace merkat::gui {

class TRysowanieListy final : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* malarz, const QStyleOptionViewItem& opcja, const QModelIndex& indeks) const override;
    QSize sizeHint(const QStyleOptionViewItem& opcja, const QModelIndex& indeks) const override;

    // The text's place in a cell: 2 pixels in from the left edge; the caption (column 0) is clipped
    // 1 pixel before the column's right edge, every other cell 2 pixels before it. Column 0 draws
    // its icon first, when it has one.
    static QRect MiejsceTekstu(const QRect& komorka, int kolumna, bool zIkona);
    static QRect MiejsceIkony(const QRect& komorka);
};

} // namespace merkat::gui
