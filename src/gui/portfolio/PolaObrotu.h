#pragma once

#include "gui/portfolio/WpisPanelu.h"
#include "gui/widgets/IntegerEdit.h"
#include "gui/widgets/MoneyEdit.h"

#include <QLabel>
#include <QList>
#include <QString>

class QComboBox;
class QDateEdit;
class QGridLayout;
class QPushButton;
class QWidget;

namespace merkat::gui {

// The controls of one securities operation, as the entry panel under the transaction list and
// the initial-state editor show them: each field with the boxed text that takes its place in view
// mode, the remarks and the three buttons.
struct TPolaObrotu {
    QDateEdit* DateTimePickerTrans = nullptr;
    QComboBox* ComboBoxPapTrans = nullptr;
    QComboBox* ComboBoxPTyp = nullptr;
    QComboBox* ComboBoxOpTrans = nullptr;
    TIntegerEdit* EditTransIlosc = nullptr;
    TMoneyEdit* MoneyEditKursTrans = nullptr;
    QPushButton* ButtonKursC = nullptr;
    TMoneyEdit* MoneyEditWBruttoTrans = nullptr;
    TMoneyEdit* MoneyEditProwTrans = nullptr;
    QPushButton* ButtonPrwC = nullptr;
    TMoneyEdit* MoneyEditWNettoTrans = nullptr;
    QLineEdit* EditUwTrans = nullptr;
    QPushButton* ButtonWprowadzPap = nullptr;
    QPushButton* ButtonUaktualnijPap = nullptr;
    QPushButton* ButtonAnulujPap = nullptr;
    QLabel* Label_T11 = nullptr;
    QLabel* LabelSplit = nullptr;
    QLabel *LabelOPDat = nullptr, *LabelOPPap = nullptr, *LabelOPTyp = nullptr, *LabelOPIle = nullptr,
           *LabelOPKur = nullptr, *LabelOPWB = nullptr, *LabelOPPrw = nullptr, *LabelOPWN = nullptr,
           *LabelOPUw = nullptr;
    QList<QWidget*> Edycja; // shown in edit mode
    QList<QWidget*> Widok;  // shown in view mode
};

// Where the fields go in the grid.
struct TUkladPolObrotu {
    bool TypPrzedPapierem = false;      // the kind's choice before the security's name
    int PolWRzedzie = 5;                // fields per row; each row has its labels over it
    int SzerokoscUwag = 2;              // columns the remarks take under the fields; the buttons follow
    bool PrzyciskiWTrybieEdycji = true; // the buttons show in edit mode only
    QString OpisTypu;                   // the kind box's text before the controller gives one
};

// Makes the controls in `rodzic`, lays them out in `siatka` (labels over fields, the remarks and
// the buttons in the row under them) and gives `filtr` the fields and the clickable labels, the
// panel itself included.
TPolaObrotu ZbudujPolaObrotu(QWidget* rodzic, QGridLayout* siatka, TFiltrPanelu& filtr,
                             const TUkladPolObrotu& uklad);

// The figures, the remarks and the kind's box from a controller's fields of those names.
template <typename TPola> void PokazKwoty(TPolaObrotu& k, const TPola& p) {
    UstawTekst(k.EditTransIlosc, p.Ilosc);
    UstawTekst(k.MoneyEditKursTrans, p.Kurs);
    UstawTekst(k.MoneyEditWBruttoTrans, p.Brutto);
    UstawTekst(k.MoneyEditProwTrans, p.Prowizja);
    UstawTekst(k.MoneyEditWNettoTrans, p.Netto);
    UstawTekst(k.EditUwTrans, p.Uwagi);
    k.Label_T11->setText(p.LabelT11);
}

} // namespace merkat::gui
