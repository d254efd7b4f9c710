#pragma once

#include "core/portfolio/NowyPortfel.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTableView;

namespace merkat {
class TListKursow;
}

namespace merkat::gui {

class ISrodowiskoOkien;
class TIntegerEdit;
class TListaTekstow;
class TMoneyEdit;

// "Nowy papier:", the add-security dialog of the wizard, a thin binder over TModelDodajPapier.
// Made once, so its fields keep their values between uses (the date is today on every showing).
// Controls: EditNazwa (editable list), MoneyEditIlosc, EditKurs, DateTimePicker, EditProw,
// ComboBoxTyp, EditOpis, BitBtnOK "OK", BitBtnAnuluj "Anuluj". The buttons ButtonIloscC,
// ButtonKursC, ButtonProwC open the program's pop-up calculator under themselves, bound to the
// quantity, the price and the commission.
class TFormDodajPapier final : public QDialog {
    Q_OBJECT
public:
    explicit TFormDodajPapier(ISrodowiskoOkien& srodowisko, QWidget* rodzic = nullptr);

    TModelDodajPapier& Model() { return model_; }
    // Before the wizard: the quote database and the name list of its bonds.
    void Przygotuj(const TListKursow& baza);
    // Shows it modally with today's date; Accepted only after OK passed the check.
    int Pokaz();

private:
    void PokazPola();
    void NazwaZmieniona();
    void TypZmieniony();
    void KwotaZmieniona();
    void BitBtnOKClick();
    void Kalkulator(QWidget* przycisk, QLineEdit& pole);

    ISrodowiskoOkien& srodowisko_;
    TModelDodajPapier model_;
    bool pokazuje_ = false;
    QComboBox* EditNazwa = nullptr;
    TIntegerEdit* MoneyEditIlosc = nullptr;
    TMoneyEdit* EditKurs = nullptr;
    QDateEdit* DateTimePicker = nullptr;
    TMoneyEdit* EditProw = nullptr;
    QComboBox* ComboBoxTyp = nullptr;
    QLineEdit* EditOpis = nullptr;
};

// "Zakładanie nowego portfela:", the three-page wizard, a thin binder over TModelNowegoPortfela.
// Pages PanelNP_A, PanelNP_B (the commission choices per kind, the tax blocks off), PanelNP_C
// (cash, foundation date, ListViewPapiery, LabelSum, BitBtn1 "Dodaj papier", BitBtn2 "Usuń
// papier") and the bottom panel PanelDol (BitBtnCofnij, BitBtnDalej, BitBtnZakoncz, BitBtnAnuluj).
class TNowyPortfelForm final : public QDialog {
    Q_OBJECT
public:
    TNowyPortfelForm(ISrodowiskoOkien& srodowisko, TFormDodajPapier& dodajPapier, QWidget* rodzic = nullptr);

    TModelNowegoPortfela& Model() { return model_; }
    // Shows it modally: the dates today, the table lists read. Accepted when a portfolio was
    // written; Sciezka() is then its file.
    int Pokaz();
    const QString& Sciezka() const { return sciezka_; }

private:
    struct TRodzaj {
        QRadioButton* Liniowa = nullptr;
        TMoneyEdit* Wartosc = nullptr;
        QRadioButton* Tabela = nullptr;
        QComboBox* Tabele = nullptr;
        QComboBox* Podatki = nullptr;
    };
    QWidget* ZbudujStroneA();
    QWidget* ZbudujStroneB();
    QWidget* ZbudujStroneC();
    QWidget* ZbudujRodzaj(int typ, QWidget* rodzic);
    void PokazStrone();
    void CzytajPola();
    void ProwizjaWybrana(int typ);
    void PokazPapiery();
    void DodajPapier();
    void UsunPapier();
    void Zakoncz();

    ISrodowiskoOkien& srodowisko_;
    TFormDodajPapier& dodajPapier_;
    TModelNowegoPortfela model_;
    QString sciezka_;
    bool pokazuje_ = false;
    std::array<TRodzaj, 4> rodzaje_;
    QStackedWidget* strony_ = nullptr;
    QLineEdit* EditNazwa = nullptr;
    QPlainTextEdit* MemoOpis = nullptr;
    TMoneyEdit* EditGotowka = nullptr;
    QDateEdit* DateTimePickerZal = nullptr;
    QTableView* ListViewPapiery = nullptr;
    TListaTekstow* papiery_ = nullptr;
    QLabel* LabelSum = nullptr;
    QPushButton* BitBtnCofnij = nullptr;
    QPushButton* BitBtnDalej = nullptr;
    QPushButton* BitBtnZakoncz = nullptr;
};

// The command "&Nowy..." / "Nowy portfel": the no-tables question, the wizard, then the new
// portfolio opened in its window.
void NowyPortfel(ISrodowiskoOkien& s);

} // namespace merkat::gui
