#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace merkat {

class IKomunikaty;
class TProwizja;

// One row of the deposit window's list: caption "NAZWA", then "DATA WYG.", "DEPOZYT [%]",
// "MNOŻNIK". The texts are as typed, or in general number format when loaded; the two numbers
// are what the lookups use.
struct TWierszDepozytu {
    QString Kontrakt; // the whole name; only the file keeps just its first 15 characters
    std::int32_t DzienWygasniecia = 0;
    QString TekstProcentu;
    QString TekstMnoznika;
    double Procent = 0;
    double Mnoznik = 0;

    QString TekstWygasniecia() const;
};

// What the portfolio asks about a futures contract.
struct TDaneDepozytu {
    double Procent = 0;
    double Mnoznik = 0;
    bool Znaleziony = false;
};

// A portfolio's futures margin-deposit table: the list behind the deposit window, its file and
// the lookups the holdings computation and the transaction entry make. Rows are kept sorted by
// name, so the file is written in name order.
class TTabelaDepozytow {
public:
    TTabelaDepozytow(const QString& katalogProgramu, IKomunikaty& komunikaty);

    // Clears the list and remembers dane/tab_dep/<portfolio>.dpz (an existing file is found
    // without regard to letter case); when that file exists its records become the rows. A
    // trailing piece shorter than a record is dropped and reported. Throws TBladWeWy when the
    // file cannot be read or the name cannot be part of a file name (nothing is remembered then).
    void WczytajDepozyty(const QString& nazwaPortfela);
    // Writes every row, in list order, to the remembered file atomically, creating dane/tab_dep
    // when missing: the name cut to 15 characters, the expiry as a whole day. Throws TBladWeWy
    // when nothing was loaded, the folder cannot be made, a row's expiry is no date, or the write
    // fails; the file then keeps its old content.
    void ZapiszDepozyty() const;

    const QString& Sciezka() const { return sciezka_; }
    const std::vector<TWierszDepozytu>& Wiersze() const { return wiersze_; }

    // "DODAJ": a row from the four fields, inserted in name order after rows of the same name;
    // returns its index. A percent or multiplier text that is not a number, or a percent of 0,
    // is refused with a message before the list is touched (returns -1). Empty names and
    // repeated names are accepted.
    int Dodaj(const QString& kontrakt, double dzienWygasniecia, const QString& tekstProcentu,
              const QString& tekstMnoznika);
    // "POPRAW": replaces the row at `indeks` from the fields, refused as "DODAJ" is; returns the
    // row's new index (the list stays in name order), or -1 when refused or there is no such row.
    int Popraw(int indeks, const QString& kontrakt, double dzienWygasniecia, const QString& tekstProcentu,
               const QString& tekstMnoznika);
    // "USUŃ".
    void Usun(int indeks);

    // "Załaduj z ...": after the user agrees, the table of portfolio `nazwaTabeli` (trimmed)
    // replaces this portfolio's table file and the list is reloaded from it. Returns true when the
    // table was copied. Throws TBladWeWy on read or write failure.
    bool ZaladujZ(const QString& nazwaTabeli);

    // The first row, in list order, whose name equals `kontrakt` with letter case ignored; -1.
    int Znajdz(const QString& kontrakt) const;
    // Found: the row's percent and multiplier. Not found: the default deposit of the portfolio's
    // futures commission (10 when it is 0) and multiplier 10.
    TDaneDepozytu DaneDepozytu(const QString& kontrakt, const TProwizja& prowizjaF) const;
    // The row's expiry day; today when the contract has no row.
    double DataWygasniecia(const QString& kontrakt) const;

private:
    // Reads the two number fields; false (with the message shown) when they may not make a row.
    bool CzytajPola(const QString& tekstProcentu, const QString& tekstMnoznika,
                    TWierszDepozytu& wiersz) const;
    int Wstaw(TWierszDepozytu wiersz);

    QString katalogProgramu_;
    IKomunikaty& komunikaty_;
    QString nazwaPortfela_;
    QString sciezka_;
    std::vector<TWierszDepozytu> wiersze_;
};

// dane/tab_dep below the program root.
QString KatalogDepozytow(const QString& katalogProgramu);
// The "Załaduj z ..." choice: the names of the *.dpz files of dane/tab_dep, each without its last
// four characters, in file-name order without regard to case.
QStringList NazwyTabelDepozytow(const QString& katalogProgramu);

// The "NAZWA:" choice: the futures names of the quote database (kind index 2, as the quote
// database lists them), sorted without regard to letter case.
QStringList ListaKontraktow(QStringList nazwyKontraktow);
// The entry of that choice a selected row shows: equal to `kontrakt` with case ignored; -1.
int IndeksKontraktu(const QStringList& kontrakty, const QString& kontrakt);

// Refusals of "DODAJ" and "POPRAW".
QString TekstBlednejLiczby(const QString& pole, const QString& tekst);
QString TekstZerowegoDepozytu();

} // namespace merkat
