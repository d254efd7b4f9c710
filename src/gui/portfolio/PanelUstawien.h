#pragma once

#include "core/fees/TabelaProwizji.h"

#include <QWidget>

#include <array>
#include <functional>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace merkat {
class TModelPortfela;
} // namespace merkat

namespace merkat::gui {

class TMoneyEdit;

// The settings page of the portfolio window (PanelUst): name, owner, description, foundation
// date, initial cash and the commission choice of each kind, bound to the window model. Every
// change of a control goes to the model's edit at once; filling the controls from the model is no
// change.
class TPanelUstawien final : public QWidget {
    Q_OBJECT
public:
    explicit TPanelUstawien(QWidget* rodzic = nullptr);

    // The model the controls edit; none until the window has one.
    void Przypnij(TModelPortfela& model);
    // The controls as the model's page holds them, with their signals held back.
    void Wypelnij();

    // BitBtnESP "POCZĄTKOWY STAN KONTA PAPIERÓW WARTOŚCIOWYCH": the window opens the editor.
    std::function<void()> StanPoczatkowy;

private:
    struct TKontrolkiProwizji {
        QRadioButton* Liniowa = nullptr;
        QRadioButton* Progowa = nullptr;
        TMoneyEdit* Stawka = nullptr;
        QComboBox* Tabela = nullptr;
    };

    QWidget* UtworzZakladkeProwizji(int typ);
    void WypelnijProwizje(int typ);
    void ButtonEdNazwClick();
    void RadioButtonProwClick(int typ, bool liniowa);

    TModelPortfela* model_ = nullptr;
    QLabel* labelNazwa_ = nullptr;
    QLineEdit* editNazwa_ = nullptr;
    QPushButton* buttonEdNazw_ = nullptr;
    QLabel* labelWl_ = nullptr;
    QPlainTextEdit* memoOpis_ = nullptr;
    QDateEdit* dateTimePickerDZ_ = nullptr;
    TMoneyEdit* moneyEditSP_ = nullptr;
    QTabWidget* pageControlProwizja_ = nullptr;
    std::array<TKontrolkiProwizji, LiczbaTypow> prowizje_{};
    QPushButton* bitBtnESP_ = nullptr;
};

} // namespace merkat::gui
