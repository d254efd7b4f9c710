#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace merkat {
class IKomunikaty;
struct TEdycjaWpisu;
} // namespace merkat

namespace merkat::gui {

// "Dodaj nową informację...": the entry dialog of an organizer slot. The header shows the day and
// the slot, "Temat:" the topic (the character "|" is refused with a beep), the type list keeps its
// last choice between showings, and the text has as many lines as the user likes. OK is taken only
// when the organizer's check passes; otherwise its message is shown and the dialog stays open.
// The controls carry the object names PanelNaglowek, EditTemat, ComboBoxTyp, MemoTekst, ButtonOK
// and ButtonAnuluj.
class TFormDInfo final : public QDialog {
    Q_OBJECT
public:
    TFormDInfo(QWidget* rodzic, IKomunikaty& komunikaty);

    // Shows the dialog modally with the slot's fields; QDialog::Accepted after a valid OK.
    int Pokaz(const TEdycjaWpisu& edycja);
    QString Temat() const;
    QString Tekst() const;
    // 0 "INFORMACJA" ... 3 "SPOTKANIE"; -1 while none is chosen.
    int Typ() const;

    void accept() override;

private:
    IKomunikaty& komunikaty_;
    QLabel* PanelNaglowek = nullptr;
    QLineEdit* EditTemat = nullptr;
    QComboBox* ComboBoxTyp = nullptr;
    QPlainTextEdit* MemoTekst = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonAnuluj = nullptr;
};

} // namespace merkat::gui
