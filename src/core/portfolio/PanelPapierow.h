#pragma once

#include "core/portfolio/RekordyPortfela.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace merkat {

class IKomunikaty;
class TListKursow;
class TModelPortfela;
class TStanPortfela;
struct TWierszPosiadania;

// The operations ComboBoxOpTrans offers for a kind letter, in list order.
QStringList OperacjeRodzaju(const QString& litera);
// TypPapieru of a kind letter: "A" 1, "O" 2, "F" 3, "W" 4; TypBrak for any other text.
std::uint8_t TypPapieruLitery(const QString& litera);
// The whole-number field's conversion, as StrToInt converts: a sign and digits, 32 bits.
bool CzytajIloscPapierow(const QString& tekst, qint64& ilosc);

// The controls of the entry panel Panel_A as they hold their values. The number fields keep the
// texts as typed, since the checks and the computation read them the way the controls convert.
struct TPolaPapieru {
    double Data = 0;         // DateTimePickerTrans
    QString Papier;          // ComboBoxPapTrans: the text in the box
    QStringList Papiery;     // ... and its choices
    QString Typ;             // ComboBoxPTyp: "A", "O", "F" or "W"
    QStringList Operacje;    // ComboBoxOpTrans: the entries for the kind
    int IndeksOperacji = -1; // ... the one selected, -1 for none
    QString Ilosc;           // EditTransIlosc
    QString Kurs;            // MoneyEditKursTrans
    QString Brutto;          // MoneyEditWBruttoTrans (disabled)
    QString Prowizja;        // MoneyEditProwTrans
    QString Netto;           // MoneyEditWNettoTrans (disabled)
    QString Uwagi;           // EditUwTrans
    QString LabelT11;        // the kind letter of the security being edited
    QString LabelSplit;      // "S" after a split on or after the chosen date

    QString Operacja() const; // the selected operation's name, empty for none
};

// The read-only view of the selected row: LabelOPDat, LabelOPPap, LabelOPTyp (the operation),
// LabelOPIle, LabelOPKur, LabelOPWB, LabelOPPrw, LabelOPWN, LabelOPUw.
struct TWidokOperacji {
    QString Data;
    QString Papier;
    QString Operacja;
    QString Ilosc;
    QString Kurs;
    QString Brutto;
    QString Prowizja;
    QString Netto;
    QString Uwagi;
};

// Who asks DateTimePickerTransCloseUp: the date picker, the security box (its text changed) or
// the panel itself on its way to edit mode, which never opens the deposit window.
enum class TNadawcaPapieru { Data, Papier, Wprowadz };

// SprawdzOperacje: valid, and the question to ask before the entry is written.
struct TSprawdzenieOperacji {
    bool Poprawna = false;
    QString Pytanie;
};

// The securities entry panel of the portfolio window without its widgets ("Obrót papierami"):
// the fields, the value computation as the user types, the checks and questions, and entering,
// updating and deleting operations in the portfolio in memory and the window's transaction list,
// each followed by the rebuild. Nothing is written to the file here.
//
// A window binds its controls to Pola() and calls the Wpisz/Wybierz functions from the controls'
// change signals (the user's changes); the handlers named as the design names them are what the
// panel runs. The selection of the transaction list is ZaznaczWiersze's.
class TPanelPapierow {
public:
    TPanelPapierow(TModelPortfela& model, TListKursow& kursy, IKomunikaty& komunikaty);

    // The deposit-table window set to this contract and shown modally: true when it was closed
    // with OK (the contract may have an entry now). Without it the contract stays without one.
    std::function<bool(const QString& kontrakt)> OknoDepozytow;
    // Shows the tab "Obrót papierami".
    std::function<void()> PokazZakladke;
    // "WYCZYŚĆ POLA" clears the cash-operation panel too (its date, name, remarks and amount).
    std::function<void()> WyczyscPanelFinansowy;

    const TPolaPapieru& Pola() const { return pola_; }
    const TWidokOperacji& Widok() const { return widok_; }
    // Edit mode shows the entry controls and the three buttons; view mode the boxed texts.
    bool TrybEdycji() const { return edycja_; }

    // After the window's Zaladuj: the date today, the operations of the current kind with its
    // default selected, the security choices filled, the security box and the kind letter empty.
    void Zaladuj();

    // What the user does with the controls.
    void WybierzDate(double dzien);             // picked: DateTimePickerTransChange, then CloseUp
    void WpiszPapier(const QString& tekst);     // typed or picked: CloseUp from the security box
    bool WybierzTyp(const QString& litera);     // ComboBoxPTypChange; false for no such kind
    bool WybierzOperacje(const QString& nazwa); // ComboBoxOpTransChange; false when not listed
    void WpiszIlosc(const QString& tekst);      // EditTransIloscChange
    void WpiszKurs(const QString& tekst);       // EditTransIloscChange
    void WpiszProwizje(const QString& tekst);   // MoneyEditProwTransChange
    void WpiszUwagi(const QString& tekst);
    // The selected rows of the transaction list (indexes into TStanPortfela::Transakcje); kept in
    // list order, without repeats and rows that are not there.
    void ZaznaczWiersze(std::vector<int> wiersze);
    const std::vector<int>& Zaznaczone() const { return zaznaczone_; }

    // The handlers.
    void SetOpPapNV();
    void SetOpPapV();
    void ListViewTransakcjeClick();
    void ComboBoxPTypChange();
    void ComboBoxOpTransChange();
    void EditTransIloscChange();
    void MoneyEditProwTransChange();
    void DateTimePickerTransCloseUp(TNadawcaPapieru nadawca);
    void DateTimePickerTransChange();
    // Enter in an entry control: UAKTUALNIJ with a selected row, otherwise WPROWADŹ; true when
    // the portfolio changed.
    bool DateTimePickerTransKeyDown();
    void MIWyczyscClick();
    // WPROWADŹ: true when the operation was added.
    bool ButtonWprowadzTransClick();
    // UAKTUALNIJ: true when the selected row was changed.
    bool ButtonAktClick();
    // USUŃ: the number of rows deleted.
    int ButtonAnulujTransClick();
    // The checks in their order; the first failing one is shown. `aktualizacja` for UAKTUALNIJ,
    // which skips the futures position checks.
    TSprawdzenieOperacji SprawdzOperacje(bool aktualizacja);

private:
    struct TWartosci;

    TStanPortfela& Stan();
    const TStanPortfela& Stan() const;
    void ObliczWartosci();
    void PrzeliczBezProwizji();
    bool Kontrakt() const;
    double ZnakProwizji(const QString& operacja) const;
    QStringList PapieryRodzaju() const;
    QStringList PapieryPosiadane() const;
    void BezIndeksow(QStringList& papiery) const;
    bool NaLiscie(const QString& papier) const;
    const TWierszPosiadania* Posiadany(const QString& papier) const;
    bool Odmowa(const char* tekst);
    bool PrzesunZalozenie();
    bool CzytajWartosci(TWartosci& w) const;
    TOpPap Rekord(TOpPap r, const TWartosci& w, std::uint8_t rodzaj) const;
    bool Wprowadz();
    bool Aktualizuj(int wiersz);
    qint64 PosiadaneBez(const TOpPap& pominiety) const;
    void Przelicz(bool zachowajZaznaczenie);
    void Pokaz();
    int Zaznaczony() const;

    TModelPortfela& model_;
    TListKursow& kursy_;
    IKomunikaty& komunikaty_;
    TPolaPapieru pola_;
    TWidokOperacji widok_;
    bool edycja_ = false;
    std::vector<int> zaznaczone_;
};

} // namespace merkat
