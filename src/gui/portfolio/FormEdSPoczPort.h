#pragma once

#include "core/portfolio/EdytorStanuPoczatkowego.h"
#include "gui/portfolio/PolaObrotu.h"
#include "gui/tools/FormKalkPopUp.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace merkat::gui {

class TFiltrPanelu;
class TIntegerEdit;
class TModelTransakcji;
class TMoneyEdit;

// "Edycja salda początkowego papierów... [NAME]": the modal window over TEdytorStanuPoczatkowego,
// its list ListViewTransakcje (several rows selectable) and below it Panel_A with the entry
// controls in edit mode and the boxed texts in view mode. Every change reaches the portfolio at
// once; the caller hands the result back with PoEdycjiStanuPoczatkowego.
class TFormEdSPoczPort final : public QDialog {
    Q_OBJECT
public:
    TFormEdSPoczPort(TEdytorStanuPoczatkowego& edytor, QWidget* rodzic = nullptr);
    ~TFormEdSPoczPort() override;

    std::function<TWynikKalkulatora(QWidget* przycisk, const QString& tekst)> Kalkulator;

private:
    void Zbuduj();
    void Polacz();
    // A user action on the editor; after a button the list is shown again.
    void Po(const std::function<void()>& dzialanie, bool lista = false);
    void PokazListe();
    void Odswiez();

    TEdytorStanuPoczatkowego& edytor_;
    TFiltrPanelu* filtr_ = nullptr;
    TModelTransakcji* model_ = nullptr;
    bool pokazuje_ = false;

    QTableView* ListViewTransakcje = nullptr;
    QWidget* Panel_A = nullptr;
    TPolaObrotu p_; // the entry controls
};

} // namespace merkat::gui
