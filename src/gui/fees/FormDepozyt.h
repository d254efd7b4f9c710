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

// "Depozyt dla FUTURES:", the futures margin-deposit table of one portfolio over TModelDepozytow.
// Every portfolio window makes one for its whole life and reads its table for the deposit
// lookups; the main window's "Depozytów zabezpieczających ..." and the transaction entry show it.
//
//   depozyty_ = new TFormDepozyt(srodowisko, portfel.Nazwa, this);   // when the file is opened
//   depozyty_->Tabela().DaneDepozytu(kontrakt, prowizjaF);            // the lookups
//   depozyty_->WczytajDepozyty(nowaNazwa);                            // after the table file moved
//   void PokazDepozyty() override { depozyty_->Pokaz(); }             // the main window's command
//   if (!depozyty_->Pokaz(kontrakt)) ...                              // entry of a contract without data
class TFormDepozyt final : public QDialog {
    Q_OBJECT
public:
    // Loads the table of `nazwaPortfela` at once (none for an empty name). `rodzic`, the portfolio
    // window, owns the window and has it centred over it; without one the caller owns it. Throws
    // TBladWeWy as WczytajDepozyty does.
    TFormDepozyt(ISrodowiskoOkien& srodowisko, const QString& nazwaPortfela, QWidget* rodzic = nullptr);
    ~TFormDepozyt() override;

    // The table of a portfolio opened or renamed; the next showing reads it again. Throws
    // TBladWeWy when it cannot be read or the name is no file name.
    void WczytajDepozyty(const QString& nazwaPortfela);
    // The rows in memory, unsaved ones included, for `DaneDepozytu` and `DataWygasniecia`.
    const TTabelaDepozytow& Tabela() const { return model_.Tabela(); }
    const TModelDepozytow& Model() const { return model_; }

    // Shows the window modally: the "NAZWA:" choice filled with the futures of the quote database
    // and set to `kontrakt`, the table read again, the expiry today. True when it closed with OK
    // (the table saved). A table that cannot be read is reported and the window not shown.
    bool Pokaz(const QString& kontrakt = QString());

    // The buttons: "DODAJ", "POPRAW", "USUŃ", "Załaduj z ...", "OK".
    void Button1Click();
    void Button3Click();
    void Button2Click();
    void Button4Click();
    void BitBtn1Click();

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

private:
    void ZbudujKontrolki();
    // The controls into the model's fields, and the model shown in the controls.
    void CzytajPola();
    void PokazPola();
    void PokazWiersze();
    void PokazTabele();
    void WierszZaznaczony();

    ISrodowiskoOkien& srodowisko_;
    TModelDepozytow model_;
    TListaDepozytow* lista_ = nullptr;
    // Set while the window itself changes the list's selection, which is no user's choice.
    bool pokazuje_ = false;
};

} // namespace merkat::gui
