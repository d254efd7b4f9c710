#pragma once

#include "core/fees/ModelDepozytow.h"

#include <QDialog>

class QComboBox;
class QDateEdit;
class QPushButton;
class QTableView;

namespace merkat::gui {

class ISrodowiskoOkien;
class TMoneyEdit;
class TListaDepozytow;

// "Depozyt dla FUTURES:", the futures margin-deposit table of one portfolio, a thin binder over
// TModelDepozytow. Every portfolio window makes one for its whole life; the main window's
// "Depozytów zabezpieczających ..." and the transaction entry (a contract without data) show it.
// The portfolio's own lookups read TStanPortfela::Depozyty, so after an OK the caller reads that
// table again from the file and rebuilds:
//
//   depozyty_ = new TFormDepozyt(srodowisko, this);                    // with the portfolio window
//   depozyty_->WczytajDepozyty(nazwaPortfela);                         // opened, and after a rename
//   depozyty_->WypelnijListe(baza.WypelnijListe(TypKontraktow));       // before every showing
//   if (depozyty_->Pokaz(kontrakt) == QDialog::Accepted) { reread the table, rebuild }
//
// The controls carry the design's object names (ComboBoxN, DateTimePickerDW, MoneyEditDP,
// MoneyEditMn, ListViewF, Button1 "DODAJ", Button3 "POPRAW", Button2 "USUŃ", ComboBoxDP, Button4
// "Załaduj z ...", BitBtn1 "OK"), by which tests find them.
class TFormDepozyt final : public QDialog {
    Q_OBJECT
public:
    // `rodzic`, the portfolio window, owns the window and has it centred over it. Nothing is
    // loaded until WczytajDepozyty.
    explicit TFormDepozyt(ISrodowiskoOkien& srodowisko, QWidget* rodzic = nullptr);
    ~TFormDepozyt() override;

    // The "NAZWA:" choice: the futures names of the quote database (kind 2); sorted here.
    void WypelnijListe(const QStringList& kontrakty);
    // The table of a portfolio opened or renamed (dane/tab_dep/<name>.dpz); every showing reads
    // it again. Throws TBladWeWy when it cannot be read or the name cannot name a file in
    // dane/tab_dep; the list is then empty and OK writes nothing.
    void WczytajDepozyty(const QString& nazwaPortfela);
    // Shows the window modally: the table read again, the expiry today, "NAZWA:" on `kontrakt`
    // when the choice has it. QDialog::Accepted when it closed with OK (the table saved);
    // QDialog::Rejected when it was closed by its frame, or when the table could not be read
    // (reported, the window not shown).
    int Pokaz(const QString& kontrakt = QString());

private:
    void ZbudujKontrolki();
    // The controls into the model's fields, and the model shown in the controls.
    void CzytajPola();
    void PokazPola();
    void PokazWiersze();
    void PokazTabele();
    void WierszZaznaczony();

    // "DODAJ", "POPRAW", "USUŃ", "Załaduj z ...", "OK".
    void Button1Click();
    void Button3Click();
    void Button2Click();
    void Button4Click();
    void BitBtn1Click();

    ISrodowiskoOkien& srodowisko_;
    TModelDepozytow model_;
    TListaDepozytow* lista_ = nullptr;
    // Set while the window itself changes the list's selection, which is no user's choice.
    bool pokazuje_ = false;

    QComboBox* ComboBoxN = nullptr;
    QDateEdit* DateTimePickerDW = nullptr;
    TMoneyEdit* MoneyEditDP = nullptr;
    TMoneyEdit* MoneyEditMn = nullptr;
    QTableView* ListViewF = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button2 = nullptr;
    QComboBox* ComboBoxDP = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* BitBtn1 = nullptr;
};

} // namespace merkat::gui
