#pragma once

#include "core/portfolio/PanelFinansowy.h"
#include "gui/tools/FormKalkPopUp.h"

#include <QWidget>

#include <functional>
#include <memory>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;

namespace merkat::gui {

class TFiltrPanelu;
class TMoneyEdit;

// Panel_B under the cash ledger ("Operacje finansowe"): the controls of TPanelFinansowy, which
// holds the values and runs every handler. After each button the window shows the rebuilt lists
// (PoZmianie).
class TPanelOperacji final : public QWidget {
    Q_OBJECT
public:
    TPanelOperacji(QTabWidget& zakladki, QTableView& lista, QWidget* rodzic = nullptr);
    ~TPanelOperacji() override;

    // A new controller over the window's model; `pytanie` is TFormOp.
    void Przypnij(TModelPortfela& model, IKomunikaty& komunikaty, TPytanieONowaOperacje pytanie);
    TPanelFinansowy* Kontroler() { return panel_.get(); }

    void Odswiez();
    // "WYCZYŚĆ POLA" of either panel: the date today, the name, the description empty, the amount "0".
    void Wyczysc();

    std::function<void()> PoZmianie;
    std::function<TWynikKalkulatora(QWidget* przycisk, const QString& tekst)> Kalkulator;
    // "WYCZYŚĆ POLA" runs the securities panel's handler, which clears both panels.
    std::function<void()> MIWyczysc;

protected:
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    void Zbuduj();
    void Polacz();
    void Po(const std::function<void()>& dzialanie);
    void PoPrzycisku(const std::function<bool()>& dzialanie);
    void TrybEdycji();

    QTabWidget& zakladki_;
    QTableView& lista_;
    std::unique_ptr<TPanelFinansowy> panel_;
    TModelPortfela* model_ = nullptr;
    bool pokazuje_ = false; // the panel's own rebuild is being shown
    TFiltrPanelu* filtr_ = nullptr;

    QDateEdit* DateTimePicker = nullptr;
    QComboBox* ComboBoxOp = nullptr;
    TMoneyEdit* MoneyEditKM = nullptr;
    QPushButton* ButtonKMC = nullptr;
    QLineEdit* EditOpFUw = nullptr;
    QPushButton* ButtonWprowadzOp = nullptr;
    QPushButton* ButtonUaktualnijOp = nullptr;
    QPushButton* ButtonAnulujOp = nullptr;
    QLabel *LabelOFDat = nullptr, *LabelOFOp = nullptr, *LabelOFKM = nullptr, *LabelOpFUw = nullptr;
    QList<QWidget*> edycja_;
    QList<QWidget*> widok_;
};

} // namespace merkat::gui
