#pragma once

#include "core/fees/TabelaProwizji.h"
#include "core/portfolio/StanPortfela.h"
#include "core/report/Dokument.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

namespace merkat {

class IKomunikaty;
class TListKursow;

// The four pages of the portfolio window, switched by its page buttons.
enum class TStronaPortfela { Transakcje, Raporty, Wykresy, Ustawienia };

// One kind's commission choice on the settings page (tabs "Akcje", "Obligacje", "Futures",
// "Warranty").
struct TProwizjaUstawien {
    bool Liniowa = true; // RadioButtonProw?Liniowa checked, else RadioButtonProw?Prog
    QString TekstStawki; // EditProw?WartoscLin: per cent; for futures zł per contract
    QString Tabela;      // ComboBoxPr?: the selected table name, empty when none is selected
};

// The settings page (PanelUst) as its controls hold it.
struct TStronaUstawien {
    QString LabelNazwa;                                  // the name that is saved
    QString EditNazwa;                                   // the name being edited
    bool EdycjaNazwy = false;                            // EditNazwa shown and ButtonEdNazw reading "OK"
    QString LabelWl;                                     // owner
    QString MemoOpis;                                    // description
    double DataZalozenia = 0;                            // DateTimePickerDZ
    QString TekstStanuPoczatkowego;                      // MoneyEditSP
    std::array<TProwizjaUstawien, LiczbaTypow> Prowizje; // kinds A, O, F, W
    QStringList TabeleProwizji;                          // the entries of each of the four table lists
};

// The name prompt TFormNazwa ("Nazwa już istnieje, podaj nową:"), shown with the name that is
// taken: the text of its field when it closes, or nothing when nobody can answer (the command
// line without a name to give). The window's prompt always answers, so it repeats until a free
// name is given.
using TPytanieONazwe = std::function<std::optional<QString>(const QString& nazwa)>;

inline constexpr const char* TekstPytaniaONazwe = "Nazwa już istnieje, podaj nową:";
inline constexpr const char* TekstBrakuTabelProwizji = "Nie ma zdefinowanych tabeli prowizji!";

// The captions of the commission tabs, by kind index.
QString ZakladkaProwizji(int typ);

// What a page button did: whether the page is now shown, and for the charts page whether the index
// and the composition must be recomputed first (DoPrzeliczenia was set; it is cleared).
struct TPrzejscieStrony {
    bool Pokazana = false;
    bool Przeliczyc = false;
};

// The portfolio window without its widgets: the state of TStanPortfela, the page shown, the
// settings page with its rules, saving with the rename, and the closing decision. Questions and
// messages go through `komunikaty`; the window binds its controls to the page values and calls
// the edit functions from the controls' change signals (never while filling them, so that filling
// counts as no change).
class TModelPortfela {
public:
    TModelPortfela(const QString& katalogProgramu, TListKursow& kursy, IKomunikaty& komunikaty);

    TStanPortfela& Stan() { return stan_; }
    const TStanPortfela& Stan() const { return stan_; }
    TPlikPortfela& Portfel() { return stan_.Portfel(); }
    const TPlikPortfela& Portfel() const { return stan_.Portfel(); }

    TPytanieONazwe PytanieONazwe;

    // OtworzPlik: the portfolio, its deposit table and transaction list (TStanPortfela), the header
    // report, and the settings page filled from the header (commission choices included) with E
    // as the latest foundation date.
    // False when the file was refused (see TStanPortfela::OtworzPlik).
    bool OtworzPlik(const QString& sciezka);
    void Zaladuj();
    // The header report of the reports page "Portfel", rewritten on opening and after a reload.
    const TDokument& Naglowek() const { return naglowek_; }

    TStronaPortfela Strona() const { return strona_; }
    // A page button. Nothing when the page is shown already. Leaving the settings page with
    // changes of the settings or of the operations first runs PrzeladujPortfel; its cancel keeps
    // the settings page. Showing the settings page fills the table lists and the commission
    // choices again from the header, which is no change.
    TPrzejscieStrony PokazStrone(TStronaPortfela strona);

    // The settings page and its edits; each edit that changes a value sets ZmianyUstawien.
    const TStronaUstawien& Ustawienia() const { return ustawienia_; }
    // ButtonEdNazw: "..." shows the edit with the label's name (the caller focuses it); "OK" hides
    // it and copies the edit's text to the label.
    void KliknijPrzyciskNazwy();
    QString TekstPrzyciskuNazwy() const;
    void ZmienNazwe(const QString& tekst); // EditNazwa
    void ZmienOpis(const QString& tekst);  // MemoOpis
    // The owner is no control of the page; the command line sets it.
    void ZmienWlasciciela(const QString& tekst);
    // DateTimePickerDZ: false (nothing changes) for a day later than E, which the picker refuses.
    bool ZmienDateZalozenia(double dzien);
    // E: the latest foundation date the picker allows.
    double NajpozniejszaDataZalozenia() const { return stan_.NajpozniejszaDataZalozenia; }
    // An entry dated before the foundation date moved it (set in the header by the entry panel):
    // the picker shows the new date, which also becomes E. No change of the page.
    void PrzesunDateZalozenia(double dzien);
    // MoneyEditSP: also sets DoPrzeliczenia.
    void ZmienStanPoczatkowy(const QString& tekst);
    void ZmienStawke(int typ, const QString& tekst); // EditProw?WartoscLin
    // ComboBoxPr?: selects the listed name equal to `nazwa` with letter case ignored; false when
    // no entry is such a name (nothing changes).
    bool WybierzTabele(int typ, const QString& nazwa);
    // A click on either commission radio button of a kind: the table option without any table is
    // refused with "Nie ma zdefinowanych tabeli prowizji!" and the linear option checked instead.
    void KliknijRodzajProwizji(int typ, bool liniowa);
    // The linear edit is enabled only with the linear option, the table list only with the other.
    bool StawkaWlaczona(int typ) const;
    bool TabelaWlaczona(int typ) const;

    // Save and reload, after asking "Dokonano zmian w portfelu: ..."; the rebuild follows every
    // answer. Returns the answer, or mrCancel when the save was refused and nothing was written
    // (a number field that is no number, a name that cannot be a file name, a name prompt
    // without an answer, a failed write; each is reported).
    int PrzeladujPortfel();
    // "Zapisz ...": the page into the header and the file written (a renamed portfolio's deposit
    // table following it), without a question, without reloading or rebuilding;
    // ZmianyOperacji cleared, ZmianyUstawien kept. False when refused as above.
    bool ZapiszPortfel();

    // FormCloseQuery: true when the window may close (Zamykanie is then set). Without changes of
    // the operations it closes without a question; otherwise "Czy zapisać stan portfela: ...":
    // yes saves as ZapiszPortfel does (a refused save keeps the window), no asks "Jesteś pewien
    // że nie zapisać ewentualnych zmian?", cancel keeps the window.
    bool FormCloseQuery();
    // FormClose: the window is going.
    void FormClose() { stan_.Zamykanie = true; }

private:
    void WypelnijUstawienia();
    void WypelnijProwizje();
    TProwizjaUstawien& Prowizja(int typ);
    const TProwizjaUstawien& Prowizja(int typ) const;
    // The save without its question: the page checked, the name made free, the header filled,
    // the file written; on a rename the old file removed and the deposit table moved to the new name.
    bool ZapiszUstawienia();
    bool SprawdzLiczby(double& stanPoczatkowy, std::array<double, LiczbaTypow>& stawki) const;
    bool DozwolonaNazwa(const QString& nazwa) const;
    // The new file's path, after the name prompt has given a free name; empty when given up.
    std::optional<QString> WolnaSciezka(QString& nazwa);
    bool Zajeta(const QString& sciezka) const;
    void PrzeniesDepozyty(const QString& staraNazwa, const QString& nowaNazwa);

    QString katalogProgramu_;
    IKomunikaty& komunikaty_;
    TStanPortfela stan_;
    TDokument naglowek_;
    TStronaPortfela strona_ = TStronaPortfela::Transakcje;
    TStronaUstawien ustawienia_;
};

// "Dokonano zmian w portfelu: "NAZWA"\r Zapisać ?" and "Czy zapisać stan portfela: "NAZWA"?".
QString TekstPytaniaOZapis(const QString& nazwa);
QString TekstPytaniaOZamkniecie(const QString& nazwa);
inline constexpr const char* TekstPotwierdzeniaBezZapisu = "Jesteś pewien że nie zapisać ewentualnych zmian?";

} // namespace merkat
