#pragma once

#include "core/portfolio/RaportKasowy.h"

#include <QDialog>

class QCheckBox;
class QDateEdit;
class QLabel;
class QListWidget;
class QPushButton;

namespace merkat::gui {

// "Ustawienia raportu": how the cash report is filtered. Made once for the program, so that it
// keeps its settings from one use to the next while the program runs; the list of operation
// titles is filled afresh, none ticked, every time it is shown.
class TUstRapDlg final : public QDialog {
    Q_OBJECT
public:
    explicit TUstRapDlg(QWidget* rodzic = nullptr);

    // Before showing: the ledger's titles (TytulyOperacji) unticked, and the pickers on the
    // foundation date and today the first time only.
    void Przygotuj(const QStringList& tytuly, double dataZalozenia, double dzis);
    // The settings as the controls hold them (Zaznaczone: the ticked entries).
    TUstawieniaRaportu Ustawienia() const;

    QCheckBox* CheckBoxSM() const { return checkBoxSM_; }
    QCheckBox* CheckBoxZD() const { return checkBoxZD_; }
    QCheckBox* CheckBoxWO() const { return checkBoxWO_; }
    QDateEdit* DateTimePickerOd() const { return od_; }
    QDateEdit* DateTimePickerDo() const { return do_; }
    QListWidget* ListViewOp() const { return lista_; }

private:
    void PokazOkres();
    void PokazListe();
    void ZaznaczWszystkie(bool zaznacz);

    bool pierwszy_ = true;
    QCheckBox* checkBoxSM_ = nullptr;
    QCheckBox* checkBoxZD_ = nullptr;
    QCheckBox* checkBoxWO_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QDateEdit* od_ = nullptr;
    QDateEdit* do_ = nullptr;
    QListWidget* lista_ = nullptr;
    QPushButton* bitBtn3_ = nullptr;
    QPushButton* bitBtn4_ = nullptr;
};

} // namespace merkat::gui
