#pragma once

#include "core/portfolio/PanelFinansowy.h"

#include <QDialog>

class QComboBox;
class QPushButton;
class QRadioButton;

namespace merkat::gui {

// "Nowa operacja...": a cash-operation name no list knows is classified once, as crediting or
// debiting (ComboBoxOp) and as counting for the portfolio index or not (RadioButtonMA "MA",
// RadioButtonNIEMA "NIE MA"). Made once for the program, so it keeps its choices from one use to
// the next; its type list starts with nothing chosen, "NIE MA" checked.
class TFormOp final : public QDialog {
    Q_OBJECT
public:
    explicit TFormOp(QWidget* rodzic = nullptr);

    // Shown modally, centred on the main window: the answer after OK, nothing otherwise.
    std::optional<TOdpowiedzNowejOperacji> Zapytaj(const QString& nazwa);

private:
    QComboBox* comboBoxOp_ = nullptr;
    QRadioButton* radioButtonMA_ = nullptr;
    QRadioButton* radioButtonNIEMA_ = nullptr;
    QPushButton* ok_ = nullptr;
};

// The question TPanelFinansowy asks of a new name: the program's TFormOp, or one of its own for
// a window without the program's windows.
TPytanieONowaOperacje PytanieONowaOperacjeOkna(class ISrodowiskoOkien& srodowisko);

} // namespace merkat::gui
