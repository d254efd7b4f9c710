#pragma once

#include "core/fees/TabelaProwizji.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

// The commission-table editor without widgets: the four row lists of `TFormTabela` with their
// texts, the row editor line of each page, and loading, saving and deleting table files in
// dane/tab_prow.
namespace merkat {

class IKomunikaty;

// One row of a page: the two column texts ("Zakres:", "Wartość:") and the texts of its bounds and
// amounts as typed or loaded (futures rows keep Min "0").
struct TWierszTabeli {
    QString Zakres;
    QString Wartosc;
    QString Od, Do, W, Min;
    bool operator==(const TWierszTabeli&) const = default;
};

// The edits of a page's row editor line ("Od:", "do:", "wartość:" (Min), "+" W).
struct TPolaWierszaTabeli {
    QString Od = QStringLiteral("0");
    QString Do = QStringLiteral("0");
    QString W = QStringLiteral("0");
    QString Min = QStringLiteral("0");
    bool operator==(const TPolaWierszaTabeli&) const = default;
};

enum class TPoleTabeli { Brak, Od, Do, W, Min };

// The name prompt ("Nazwa już istnieje, podaj nową:"): the answer typed, or nullopt when the user
// gave up.
using TPytanieONazweTabeli = std::function<std::optional<QString>(const QString& nazwa)>;

class TEdytorTabeli {
public:
    TEdytorTabeli(const QString& katalogProgramu, IKomunikaty& komunikaty);

    // The folder of the commission tables below a program root.
    static QString KatalogTabel(const QString& katalogProgramu);

    // "Nazwa:" (bottom panel); "Bez nazwy!" for a new table.
    QString Nazwa = QStringLiteral("Bez nazwy!");
    // Set while an existing table is edited; its name cannot change then.
    bool Edycja = false;
    // The hidden default margin deposit, written back as loaded.
    double DepozytDomyslny = 10;
    TPytanieONazweTabeli PytanieONazwe;

    const std::vector<TWierszTabeli>& Wiersze(int typ) const { return strony_.at(typ).Wiersze; }
    TPolaWierszaTabeli& Pola(int typ) { return strony_.at(typ).Pola; }
    const TPolaWierszaTabeli& Pola(int typ) const { return strony_.at(typ).Pola; }
    int Zaznaczony(int typ) const { return strony_.at(typ).Zaznaczony; }
    // "do:" and the add button are open only while no row is selected.
    bool DoDostepne(int typ) const { return Zaznaczony(typ) < 0; }

    // The add button (or Enter in the W field): the page's fields checked (each failure shown and
    // the field to focus put into `fokus`), then appended as the new last row; the fields then
    // start the next row. False when nothing was added.
    bool Dodaj(int typ, TPoleTabeli* fokus = nullptr);
    // Clicking a row: its values into the fields; -1 (or a row that is not there) selects none and
    // puts the next row's start into "Od:".
    void Zaznacz(int typ, int wiersz);
    // The change button: the selected row takes the amounts of the fields; its bounds stay. False
    // with nothing selected or an amount that is not a number (shown, focus in `fokus`).
    bool Zmien(int typ, TPoleTabeli* fokus = nullptr);
    // The delete button: the last row of the page goes, whatever is selected. False when empty.
    bool Usun(int typ);

    // `WczytajTabele`: the file dane/tab_prow/<name>.prw (found without regard to letter case)
    // into the lists and the edit mode set. Throws TBladWeWy when it cannot be read.
    void Wczytaj(const QString& nazwa);
    // The rows as a table file's contents. Throws TBladWeWy when a stored text is not a number.
    TPlikTabeli Tabela() const;

    // OK: the table written through tmp/tmp.dat into dane/tab_prow. A new table never replaces a
    // file: a taken name is asked again. Returns the path written, or nullopt when the name was
    // refused (shown) or the prompt given up; nothing is written then and no scratch file stays.
    // Throws TBladWeWy when writing fails (the scratch file removed).
    std::optional<QString> Zapisz();

    // The start of the next row of a page: the last row's Do + 0.01 (futures + 1), or "0".
    QString PoczatekNastepnego(int typ) const;

private:
    struct TStrona {
        std::vector<TWierszTabeli> Wiersze;
        TPolaWierszaTabeli Pola;
        int Zaznaczony = -1;
    };
    QString TekstZakresu(int typ, const QString& od, const QString& doo, bool ostatni) const;
    void OdswiezZakresOstatniego(int typ);

    QString katalogProgramu_;
    IKomunikaty& komunikaty_;
    std::array<TStrona, LiczbaTypow> strony_;
    QString sciezkaEdytowanej_; // the file loaded, written back in place
};

// The value texts of a row: when added (`dodany`) or when loaded or changed.
QString TekstWartosciTabeli(int typ, bool pierwszy, bool dodany, const QString& w, const QString& min,
                            const QString& od);

// The chooser's "Usuń wybraną": asks, then deletes dane/tab_prow/<name>.prw; a missing file is
// error 601. True when a file was deleted.
bool UsunTabeleProwizji(const QString& katalogProgramu, const QString& nazwa, IKomunikaty& komunikaty);

} // namespace merkat
