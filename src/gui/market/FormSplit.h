#pragma once

#include "core/market/SplitLista.h"

#include <QDialog>
#include <QStringList>

class QComboBox;
class QDate;
class QDateEdit;
class QPushButton;
class QTableView;

namespace merkat {
class IKomunikaty;
}

namespace merkat::gui {

class TIntegerEdit;
class TListaWierszySplitow;

// "Wprowadzanie \"SPLIT'u\":", the split list dane/Split.dat, a thin binder over TListaSplitow.
// Made once at start-up; the command "Wprowadź SPLIT" shows it with the names of the shares:
//
//   okno->Pokaz(baza.WypelnijListe(TypAkcji), QDate::currentDate());
//
// Every showing reads the file again (no file: an empty list); only "OK" writes it, so closing by the frame
// keeps the file as it was. The controls carry the design's object names (ComboBoxPap, DateTimePicker,
// IntegerEditWsp, ListViewSpl, BitBtnDod "Dodaj", BitBtnUs "Usuń", BitBtnClos "OK").
class TFormSplit final : public QDialog {
    Q_OBJECT
public:
    TFormSplit(QWidget* rodzic, QString katalogProgramu, IKomunikaty& komunikaty);
    ~TFormSplit() override;

    // Refills the list from the file, puts the names into "Papier:" and the day into "Data:", then
    // shows the window modally. QDialog::Accepted when it closed with OK and the file was written.
    int Pokaz(const QStringList& akcje, const QDate& dzis);
    // FormShow without the modal loop: the list read from the file (tests and Pokaz).
    void Wczytaj();

    const TListaSplitow& Lista() const { return lista_; }

private:
    void BitBtnDodClick();
    void BitBtnUsClick();
    void BitBtnClosClick();
    void Odswiez(int zaznaczony = -1);

    QString katalog_;
    IKomunikaty& komunikaty_;
    TListaSplitow lista_;
    TListaWierszySplitow* wiersze_ = nullptr;

    QComboBox* ComboBoxPap = nullptr;
    QDateEdit* DateTimePicker = nullptr;
    TIntegerEdit* IntegerEditWsp = nullptr;
    QTableView* ListViewSpl = nullptr;
    QPushButton* BitBtnDod = nullptr;
    QPushButton* BitBtnUs = nullptr;
    QPushButton* BitBtnClos = nullptr;
};

} // namespace merkat::gui
