#pragma once

#include "core/fees/Depozyty.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace merkat {

class IKomunikaty;

// The four fields above the deposit list, as the window shows them.
struct TPolaDepozytu {
    QString Kontrakt;                             // "NAZWA:": the chosen entry, empty for none
    double DzienWygasniecia = 0;                  // "DATA WYGAŚNIĘCIA:"
    QString TekstProcentu = QStringLiteral("10"); // "DEPOZYT [%]:"
    QString TekstMnoznika = QStringLiteral("10"); // "MNOŻNIK:"

    bool operator==(const TPolaDepozytu&) const = default;
};

// The columns of ListViewF.
enum TKolumnaDepozytow : int { KolumnaNazwy = 0, KolumnaWygasniecia, KolumnaProcentu, KolumnaMnoznika };
struct TKolumnaListy {
    QString Tytul;
    int Szerokosc = 0;
};
const std::array<TKolumnaListy, 4>& KolumnyDepozytow();

// What the deposit window `TFormDepozyt` decides: the portfolio's table with the rows it shows,
// the contract choice, the four fields, the selected row, and what DODAJ, POPRAW, USUŃ,
// "Załaduj z ..." and OK do with them. The window copies its controls into the fields before an
// action and shows the fields and the rows again after it.
class TModelDepozytow {
public:
    TModelDepozytow(const QString& katalogProgramu, IKomunikaty& komunikaty);

    // The day "today" is; a test sets its own.
    std::function<double()> Dzis;

    // `WypelnijListe`: the "NAZWA:" choice, the futures of the quote database sorted by name.
    void WypelnijListe(const QStringList& kontrakty);
    const QStringList& Kontrakty() const { return kontrakty_; }
    // The entry of the choice that the "NAZWA:" field shows; -1 for none.
    int IndeksWybranegoKontraktu() const;

    // The portfolio's table (dane/tab_dep/<name>.dpz), as when the portfolio is opened or renamed:
    // the rows of the file and no row selected; the fields stay. Throws TBladWeWy as
    // TTabelaDepozytow::WczytajDepozyty does; the list is then empty.
    void WczytajDepozyty(const QString& nazwaPortfela);
    const QString& NazwaPortfela() const { return nazwaPortfela_; }

    // Before every showing: the table read again (edits not saved with OK are gone), the expiry
    // field today, the "Załaduj z ..." choice read again from the folder, and the "NAZWA:" field
    // on `kontrakt` (transaction entry asks for the contract it lacks data for) when the choice
    // has it, otherwise on no entry. Before the first WczytajDepozyty the list stays empty and
    // OK has nowhere to write. Throws TBladWeWy as WczytajDepozyty does.
    void PrzygotujPokaz(const QString& kontrakt = QString());

    // The rows, in name order, and the text of a cell ("NAZWA", "DATA WYG.", "DEPOZYT [%]",
    // "MNOŻNIK").
    const TTabelaDepozytow& Tabela() const { return tabela_; }
    int LiczbaWierszy() const { return static_cast<int>(tabela_.Wiersze().size()); }
    QString Tekst(int wiersz, int kolumna) const;

    const TPolaDepozytu& Pola() const { return pola_; }
    // The controls as the user left them. A contract the choice does not hold is no entry.
    void UstawPola(const TPolaDepozytu& pola);

    int Zaznaczony() const { return zaznaczony_; }
    // Selecting a row shows it in the fields: the choice's entry of its name (none when the
    // choice lacks it), its expiry and its two texts. -1 (or a row that is not there) selects
    // nothing and leaves the fields as they are.
    void Zaznacz(int wiersz);

    // "DODAJ": a row from the fields, in its place by name; the selection stays on the row it was
    // on. Returns the new row, -1 when a number was refused (with the message).
    int Dodaj();
    // "POPRAW": the selected row takes the fields and moves to its place by name, still selected.
    // Returns that place; -1 with nothing selected or a number refused (the row is kept as it was).
    int Popraw();
    // "USUŃ": the selected row goes; nothing is selected then. False with nothing selected.
    bool Usun();

    // The "Załaduj z ..." choice: the deposit tables in dane/tab_dep, as read for the showing.
    const QStringList& TabeleDepozytow() const { return tabele_; }
    // "Załaduj z ...": after the question, the table of portfolio `nazwa` replaces this
    // portfolio's table file and the list is read again, nothing selected. True when copied.
    // Throws TBladWeWy when the copy fails.
    bool ZaladujZ(const QString& nazwa);

    // "OK": the list written to the portfolio's table file. Throws TBladWeWy when it cannot be
    // written; the window then stays open with the list as it is.
    void Zatwierdz() const;

private:
    TTabelaDepozytow tabela_;
    QString katalogProgramu_;
    QString nazwaPortfela_;
    QStringList kontrakty_;
    QStringList tabele_;
    TPolaDepozytu pola_;
    int zaznaczony_ = -1;
    bool wczytana_ = false; // WczytajDepozyty was called (even if it failed)
};

} // namespace merkat
