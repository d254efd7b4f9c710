#pragma once

#include "core/portfolio/PanelPapierow.h"
#include "gui/portfolio/PolaObrotu.h"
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

namespace merkat {
class IKomunikaty;
class TListKursow;
class TModelPortfela;
} // namespace merkat

namespace merkat::gui {

class TFiltrPanelu;
class TIntegerEdit;
class TMoneyEdit;

// Panel_A under the transaction list ("Obrót papierami"): the controls of TPanelPapierow, which
// holds the values and runs every handler; the panel forwards what the user does and shows what
// the controller holds. The list's selection is the controller's; after every button the window
// is told to show the rebuilt lists (PoZmianie), and the panel selects again what the controller
// kept selected.
class TPanelObrotu final : public QWidget {
    Q_OBJECT
public:
    TPanelObrotu(QTabWidget& zakladki, QTableView& lista, QWidget* rodzic = nullptr);
    ~TPanelObrotu() override;

    // A new controller over the window's model (made again with the model).
    void Przypnij(TModelPortfela& model, TListKursow& kursy, IKomunikaty& komunikaty);
    TPanelPapierow* Kontroler() { return panel_.get(); }

    // After the window loaded the portfolio.
    void Zaladuj();
    // The controller's values into the controls.
    void Odswiez();
    // After the window showed the lists again: the controller's selection in the list.
    void ZaznaczZKontrolera();

    // The window shows the lists of the rebuilt portfolio.
    std::function<void()> PoZmianie;
    // The deposit-table window on a contract, modal; true after OK (the table read again).
    std::function<bool(const QString&)> OknoDepozytow;
    // The pop-up calculator under a button, opened with a field's text.
    std::function<TWynikKalkulatora(QWidget* przycisk, const QString& tekst)> Kalkulator;
    // "WYCZYŚĆ POLA" clears the cash panel too.
    std::function<void()> WyczyscPanelFinansowy;

protected:
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    void Zbuduj();
    void Polacz();
    // Runs a user action on the controller and shows the result.
    void Po(const std::function<void()>& dzialanie);
    void PoPrzycisku(const std::function<void()>& dzialanie);
    void ZaznaczenieListy();
    void TrybEdycji();

    QTabWidget& zakladki_;
    QTableView& lista_;
    std::unique_ptr<TPanelPapierow> panel_;
    TFiltrPanelu* filtr_ = nullptr;
    bool pokazuje_ = false; // the panel itself changes the list's selection

    TPolaObrotu p_; // the entry controls
};

} // namespace merkat::gui
