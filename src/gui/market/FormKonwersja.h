#pragma once

#include "core/market/KonwersjaUstawienia.h"

#include <QDialog>

#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListView;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStringListModel;
class QToolButton;

namespace merkat::gui {

class ISrodowiskoOkien;

// "Konwersja danych...", the quote export: a thin binder over TUstawieniaKonwersji (the
// controls' values), TZestawyKonwersji (the named sets in the settings store) and Konwertuj,
// which runs through the runner of long work (the bar moves, "Przerwij" stops it). Made once at
// start-up, so the settings stay as last used during a run; "Konwersja..." shows it.
//
// Object names as designed: ListBox1, ListBox2, SpeedButton1..4, RadioButtonJP, RadioButtonRP,
// ComboBoxNazwaPliku, MaskEditExt, MemoSep, EditFD, EditTo, ButtonWD, CheckBoxN, EditN, Button1,
// RadioButtonSN, RadioButtonSD, RadioButtonP, RadioButtonK, RadioButtonT1..3, CheckBoxDat,
// DateTimePickerD, CheckBoxZast, ComboBoxUstaw, BitBtn2 (save), BitBtn3 (load), LabelSt,
// ProgressBar, BitBtn1 "KONWERTUJ", BitBtnK "Zakończ"; beyond the design ButtonPrzerwij.
class TFormKonwersja final : public QDialog {
    Q_OBJECT
public:
    explicit TFormKonwersja(ISrodowiskoOkien& srodowisko, QWidget* rodzic = nullptr);

    // Shows the window modally: the set names listed, the starting date today.
    int Pokaz();
    // The controls as settings, and settings into the controls.
    TUstawieniaKonwersji Ustawienia() const;
    void UstawKontrolki(const TUstawieniaKonwersji& u);

    // The dialogs of "..." (tests put their own in place): the chosen file or folder, or empty.
    std::function<QString(QWidget*)> WybierzPlik;
    std::function<QString(QWidget*)> WybierzKatalog;

protected:
    void reject() override;

private:
    void ZbudujKontrolki();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void Button1Click();
    void ButtonWDClick();
    void CheckBoxDatClick();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn1Click();
    void JedenPlikChange();
    QList<int> Zaznaczone(QListView* lista) const;
    void ZaznaczWybrane(const QList<int>& wiersze);
    void ListujZestawy();

    ISrodowiskoOkien& srodowisko_;
    TZestawyKonwersji zestawy_;
    QStringListModel* dostepne_ = nullptr;
    QStringListModel* wybrane_ = nullptr;

    QListView* ListBox1 = nullptr;
    QListView* ListBox2 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QToolButton* SpeedButton3 = nullptr;
    QToolButton* SpeedButton4 = nullptr;
    QRadioButton* RadioButtonJP = nullptr;
    QRadioButton* RadioButtonRP = nullptr;
    QComboBox* ComboBoxNazwaPliku = nullptr;
    QLineEdit* MaskEditExt = nullptr;
    QPlainTextEdit* MemoSep = nullptr;
    QLineEdit* EditFD = nullptr;
    QLineEdit* EditTo = nullptr;
    QPushButton* ButtonWD = nullptr;
    QCheckBox* CheckBoxN = nullptr;
    QLineEdit* EditN = nullptr;
    QPushButton* Button1 = nullptr;
    QRadioButton* RadioButtonSN = nullptr;
    QRadioButton* RadioButtonSD = nullptr;
    QRadioButton* RadioButtonP = nullptr;
    QRadioButton* RadioButtonK = nullptr;
    QRadioButton* RadioButtonT1 = nullptr;
    QRadioButton* RadioButtonT2 = nullptr;
    QRadioButton* RadioButtonT3 = nullptr;
    QCheckBox* CheckBoxDat = nullptr;
    QDateEdit* DateTimePickerD = nullptr;
    QCheckBox* CheckBoxZast = nullptr;
    QComboBox* ComboBoxUstaw = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* BitBtn3 = nullptr;
    QLabel* LabelSt = nullptr;
    QProgressBar* ProgressBar = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* ButtonPrzerwij = nullptr;
    QPushButton* BitBtnK = nullptr;
    QList<QWidget*> tylkoWieluPlikow_;
};

} // namespace merkat::gui
