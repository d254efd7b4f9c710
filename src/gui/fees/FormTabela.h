#pragma once

#include "core/fees/EdytorTabeli.h"

#include <QDialog>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;

namespace merkat::gui {

class ISrodowiskoOkien;
class TListaTekstow;
class TMoneyEdit;

// "Nowa tabela...": the chooser before the table editor, made once, so its choice stays between
// uses. RadioButtonNowa "Stworzyć nową tabelę", RadioButtonEdycja "Edytować istniejącą tabelę:",
// ComboBoxTabele, ButtonUW "Usuń wybraną", BitBtn1 "OK", BitBtn2 "Anuluj".
class TWyborDlg final : public QDialog {
    Q_OBJECT
public:
    explicit TWyborDlg(QWidget* rodzic = nullptr);

    // Shows it modally over the tables of `katalogProgramu`; Accepted with OK.
    int Pokaz(const QString& katalogProgramu, IKomunikaty& komunikaty);
    // The table to edit, or an empty text for a new table.
    QString Wybrana() const;

private:
    void Odswiez();
    void UstawDostepnosc();
    void ButtonUWClick();

    QString katalog_;
    IKomunikaty* komunikaty_ = nullptr;
    QRadioButton* RadioButtonNowa = nullptr;
    QRadioButton* RadioButtonEdycja = nullptr;
    QComboBox* ComboBoxTabele = nullptr;
    QPushButton* ButtonUW = nullptr;
};

// "Edycja tabeli prowizji:", a thin binder over TEdytorTabeli: the pages "&Akcje", "&Obligacje",
// "&Futures", "&Warranty" with their lists ListViewA/O/F/W, the row edits EditA_Od, EditA_Do,
// EditA_Min, EditA_W (futures EditF_Od, EditF_Do, EditF_W), the buttons BitBtnProwADodaj,
// BitBtnEdA, BitBtnProwAUsun..., and the bottom panel PanelOpcje with EditNazwa, BitBtnOK "&OK"
// and BitBtnANULUJ "A&nuluj".
class TFormTabela final : public QDialog {
    Q_OBJECT
public:
    // `nazwa` empty: a new table; otherwise the table loaded (throws TBladWeWy as
    // TEdytorTabeli::Wczytaj does).
    TFormTabela(ISrodowiskoOkien& srodowisko, const QString& nazwa, QWidget* rodzic = nullptr);

    const TEdytorTabeli& Edytor() const { return edytor_; }

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    struct TStrona {
        QTableView* Lista = nullptr;
        TListaTekstow* Model = nullptr;
        QLineEdit* Od = nullptr;
        QLineEdit* Do = nullptr;
        QLineEdit* Min = nullptr; // none on the futures page
        QLineEdit* W = nullptr;
        QPushButton* Dodaj = nullptr;
        QPushButton* Zmien = nullptr;
        QPushButton* Usun = nullptr;
    };
    QWidget* ZbudujStrone(int typ);
    void CzytajPola(int typ);
    void PokazStrone(int typ);
    void Fokus(int typ, TPoleTabeli pole);
    void Dodaj(int typ);
    void Zmien(int typ);
    void Usun(int typ);
    void WierszKlikniety(int typ);
    void BitBtnOKClick();

    ISrodowiskoOkien& srodowisko_;
    TEdytorTabeli edytor_;
    std::array<TStrona, 4> strony_;
    bool pokazuje_ = false;
    QTabWidget* PageControlProwizja = nullptr;
    QLineEdit* EditNazwa = nullptr;
    QLabel* LabelFT_1 = nullptr;
    TMoneyEdit* MoneyEditDZ = nullptr;
};

// The command "&Prowizji..." / "Tabele prowizji": the chooser, then the editor. Also run by the
// new-portfolio command when no table exists yet.
void EdytujTabeleProwizji(ISrodowiskoOkien& s);

} // namespace merkat::gui
