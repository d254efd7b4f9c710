#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace merkat {

class IKomunikaty;
class TModelPortfela;
class TStanPortfela;

// What JakaOpFin says of a cash-operation name: the side (0 crediting, 1 debiting, -1 a name of
// neither list) and whether the name counts for the portfolio index.
struct TRodzajOpFin {
    int Strona = -1;
    bool Wplyw = false;
};
// JakaOpFin: the trimmed name looked up in OpUznFin, then OpObcFin; the flag from OpFinZWplywem.
TRodzajOpFin JakaOpFin(const TStanPortfela& stan, const QString& nazwa);

// The answer of the new-operation dialog TFormOp ("Nowa operacja...") closed with OK: the
// position chosen in its type list (0 "OPERACJA UZNAJĄCA", 1 "OPERACJA OBCIĄŻAJĄCA", -1 nothing
// chosen, which counts as debiting) and its radio buttons ("MA" checked, else "NIE MA").
struct TOdpowiedzNowejOperacji {
    int Typ = -1;
    bool Ma = false;
};
// TFormOp, shown modally with the name typed: its answer, or nothing when it was closed without OK.
using TPytanieONowaOperacje = std::function<std::optional<TOdpowiedzNowejOperacji>(const QString& nazwa)>;
// The pop-up calculator under a money field, opened with the field's text: the text it writes back
// into the field, or nothing when it wrote nothing.
using TKalkulatorPola = std::function<std::optional<QString>(const QString& tekst)>;

inline constexpr const char* TekstZlejNazwyOperacji = "Zła nazwa operacji!";
inline constexpr const char* TekstBrakuNazwyOperacji = "Nie wprowadzono nazwy operacji!";
inline constexpr const char* TekstWartosciOperacji = "Wartość operacji musi być większy od zera!";
inline constexpr const char* TekstPrzesunieciaZalozeniaOperacji =
    "Wprowadzenie operacji z datą wcześniejszą spowoduje przesunięcie daty założenia portfela!\rKontynuować?";
inline constexpr const char* TekstPytaniaOZapisOperacji = "Czy zapisać operację?";
inline constexpr const char* TekstOperacjiStanuPoczatkowego =
    "Operacja wprowadzenia gotówki do stanu początkowego portfela!\rMożna edytować wyłącznie w "
    "ustawieniach portfela!";
inline constexpr const char* TekstZmianyOperacjiPapieru =
    "Operacja powiązana z posiadanym papierem wartościowym!\rMożna edytować jedynie na zakładce "
    "\"Obrót papierami\"!";
inline constexpr const char* TekstUsunieciaOperacjiPapieru =
    "Operacja powiązana z posiadanym papierem wartościowym!\rMożna usunąć jedynie na zakładce "
    "\"Obrót papierami\"!";
inline constexpr const char* TekstPytaniaOUsuniecieOperacji =
    "Czy jesteś pewien że chcesz usunąć wybraną operację finansową?";
inline constexpr const char* TekstNieusunietejOperacji =
    "Nie można usunąć operacji!\rSkontaktuj się z producentem!";
inline constexpr const char* NumerNieusunietejOperacji = "403";

// The entry panel of the cash operations (Panel_B, tab "Operacje finansowe") without its widgets:
// the fields as the user typed them, the boxed texts of view mode, the selected ledger row, and
// the handlers. Entries change the portfolio in memory and rebuild the lists; the file is written
// only by the window's save. The window binds the controls to the fields, shows the entry
// controls in edit mode and the boxed texts otherwise, focuses the date on SetOpFinV, and supplies
// the new-operation dialog and the calculator.
class TPanelFinansowy {
public:
    TPanelFinansowy(TModelPortfela& model, IKomunikaty& komunikaty);

    // The entry controls.
    double Data = 0;  // DateTimePicker, a whole day
    QString Operacja; // ComboBoxOp's text
    QString Kwota;    // MoneyEditKM
    QString Opis;     // EditOpFUw
    // The boxed texts of view mode.
    QString LabelOFDat;
    QString LabelOFOp;
    QString LabelOFKM;
    QString LabelOpFUw;

    // TFormOp; without it a new name is never classified, so nothing with it is saved.
    TPytanieONowaOperacje PytanieONowaOperacje;
    TKalkulatorPola Kalkulator;

    bool TrybEdycji() const { return edycja_; }
    // View mode (the boxed texts) and edit mode (the entry controls); neither while closing.
    void SetOpFinNV();
    void SetOpFinV();

    // The choices of ComboBoxOp: the debiting names, then the crediting names, each sorted.
    QStringList Operacje() const;

    // The ledger row selected (an index into the ledger), -1 without one. Every rebuild makes a
    // new ledger, so a successful entry leaves no row selected.
    int Wybrany() const;
    // A click on the ledger with `wiersz` selected (-1: none): view mode, the fields from the row.
    void ListViewOpFinClick(int wiersz);
    void ButtonKMCClick();

    // The name and the amount checked, with the designed messages.
    bool SprawdzOperacjeFin();
    // WPROWADŹ, UAKTUALNIJ and USUŃ; true when the portfolio's operations were changed.
    bool ButtonAddOpClick();
    bool ButtonModOpClick();
    bool ButtonUsOpClick();

private:
    struct TKlasyfikacja {
        bool Zapisac = false;
        TRodzajOpFin Rodzaj;
    };
    bool PytajODateZalozenia();
    TKlasyfikacja KlasyfikujNazwe();
    bool OdmowaZnacznika(const QString& tekstPap);
    void PoZmianie();

    TModelPortfela& model_;
    TStanPortfela& stan_;
    IKomunikaty& komunikaty_;
    double kwota_ = 0; // the amount SprawdzOperacjeFin read
    bool edycja_ = false;
    int wybrany_ = -1;
};

} // namespace merkat
