#pragma once

#include "gui/widgets/MoneyEdit.h"

namespace merkat::gui {

// Digits, "+" and "-".
class TIntegerEdit final : public TPoleLiczby {
    Q_OBJECT
public:
    explicit TIntegerEdit(QWidget* rodzic = nullptr);
    // False when the text is no whole number that fits.
    bool Wartosc(int& wartosc) const;
    void UstawWartosc(int wartosc) { setText(QString::number(wartosc)); }
};

} // namespace merkat::gui
