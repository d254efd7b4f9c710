#pragma once

#include "core/portfolio/WierszePortfela.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace merkat {

class IKomunikaty;
class TListKursow;
class TModelPortfela;
class TStanPortfela;

inline constexpr const char* TekstLiczbyPapierow = "Liczba papierów musi być większa od zera!";
inline constexpr const char* TekstBrakuNazwyPapieru = "Nie wprowadzono nazwy papieru!";
inline constexpr const char* TekstPapieruSpozaListy =
    "Takiego papieru nie ma na liście!\rCzy napewno wprowadzić dane?";
inline constexpr const char* TekstPrzesunieciaZalozeniaTransakcji =
    "Wprowadzenie transakcji z datą wcześniejszą spowoduje przesunięcie daty założenia "
    "portfela!\rKontynuować?";
inline constexpr const char* TekstPytaniaOUsunieciePapierow = "Czy napewno usunąć wybrane transakcje?";
inline constexpr const char* TekstNieusunietegoPapieru = "Nie można usunąć papieru!";
inline constexpr const char* NumerNieusunietegoPapieru = "401";
inline constexpr const char* TekstNieudanejModyfikacji = "Nie powiodła się modyfikacja transakcji!";
inline constexpr const char* NumerNieudanejModyfikacji = "402";
inline constexpr const char* NazwaWniesienia = "Wniesienie papieru";

// The entry fields of the editor's panel (Panel_A) as the user typed them, and the boxed texts
// of view mode.
struct TPolaStanuPoczatkowego {
    double Data = 0;    // DateTimePickerTrans, a whole day
    QString Typ;        // ComboBoxPTyp: "A", "O", "F", "W", empty before a choice
    QString Papier;     // ComboBoxPapTrans's text
    QString Ilosc;      // EditTransIlosc
    QString Kurs;       // MoneyEditKursTrans
    QString Brutto;     // MoneyEditWBruttoTrans (not editable)
    QString Prowizja;   // MoneyEditProwTrans
    QString Netto;      // MoneyEditWNettoTrans (not editable)
    QString Uwagi;      // EditUwTrans
    QString LabelT11;   // the kind box: the letter of the security's kind, empty as "A"
    bool Split = false; // LabelSplit shows "S"
    QString LabelOPDat, LabelOPPap, LabelOPTyp, LabelOPIle, LabelOPKur, LabelOPWB, LabelOPPrw, LabelOPWN,
        LabelOPUw;
};

// The initial-state editor TFormEdSPoczPort without its widgets: the securities the portfolio held
// on its foundation day (operations of code 2), edited on the open portfolio in memory. Each entry,
// change and deletion takes effect at once; PoEdycjiStanuPoczatkowego then hands a changed state
// back to the portfolio window. The window binds its controls to Pola(), calls the Zmien*
// functions from the controls' change signals, and the handlers from the buttons.
class TEdytorStanuPoczatkowego {
public:
    // Opening: the rows of the window's transaction list whose operation code is 2.
    TEdytorStanuPoczatkowego(TStanPortfela& stan, TListKursow& kursy, IKomunikaty& komunikaty);

    // "Edycja salda początkowego papierów... [NAME]".
    QString Caption() const;
    // ListViewTransakcje: the rows with the transaction list's columns and a record copy each.
    const std::vector<TWierszTransakcji>& Lista() const { return lista_; }
    // The change flag: an entry, change or deletion reached the portfolio.
    bool Zmiany() const { return zmiany_; }

    const TPolaStanuPoczatkowego& Pola() const { return pola_; }
    bool TrybEdycji() const { return edycja_; }
    // The choices of ComboBoxPapTrans: the quote database's securities of the chosen kind, sorted.
    const QStringList& Papiery() const { return papiery_; }
    // The selected rows, ascending.
    const std::vector<int>& Zaznaczone() const { return zaznaczone_; }

    // A click on the panel or one of its labels: edit mode (the window focuses the date).
    void KliknijPanel();
    // A click on the list with these rows selected: view mode, the first selected row loaded.
    void KliknijListe(std::vector<int> zaznaczone);

    void ZmienTyp(const QString& litera);
    void ZmienPapier(const QString& nazwa);
    void ZmienDate(double dzien);
    void ZmienIlosc(const QString& tekst);
    void ZmienKurs(const QString& tekst);
    void ZmienProwizje(const QString& tekst);
    void ZmienUwagi(const QString& tekst);

    // Enter in an entry control: UAKTUALNIJ with a row selected, WPROWADŹ otherwise.
    bool Enter();
    // WPROWADŹ, UAKTUALNIJ, USUŃ; true when the portfolio's operations were changed.
    bool ButtonWprowadzPapClick();
    bool ButtonUaktualnijPapClick();
    bool ButtonAnulujPapClick();

private:
    struct TNowyPapier {
        bool Dalej = false;
        QString Pytanie;
    };
    TNowyPapier SprawdzWpis(bool zNazwa);
    bool CzytajPola(TOpPap& r);
    bool PytajODateZalozenia();
    void Przelicz();
    void WyczyscPola();
    void Zaladuj(const TWierszTransakcji& w);
    QString TypPola() const;

    TStanPortfela& stan_;
    TListKursow& kursy_;
    IKomunikaty& komunikaty_;
    std::vector<TWierszTransakcji> lista_;
    std::vector<int> zaznaczone_;
    QStringList papiery_;
    TPolaStanuPoczatkowego pola_;
    QString ostatniaIlosc_ = QStringLiteral("1");
    bool zmiany_ = false;
    bool edycja_ = false;
};

// After the editor's window closed: with changes, the portfolio window sets ZmianyUstawien and
// DoPrzeliczenia, builds its transaction list again from the stored operations as on opening,
// shows the foundation date in the settings page with the earliest purchase or sale (or today) as
// its latest allowed day, and rebuilds. Nothing without changes.
void PoEdycjiStanuPoczatkowego(TModelPortfela& model, const TEdytorStanuPoczatkowego& edytor);

} // namespace merkat
