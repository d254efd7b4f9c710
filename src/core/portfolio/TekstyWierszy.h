#pragma once

#include "core/portfolio/WierszePortfela.h"

#include <QString>
#include <QStringList>

#include <limits>
#include <optional>

// The texts of the portfolio window's lists, made from the rows' numbers and names. The rebuild
// works with those; a finished row gets its columns here. Where the window takes a figure from
// what a list shows (a money text read back without its grouping spaces, so rounded to the grosz),
// the row's field gets that figure here too, read from the text just made, so that every figure
// computed from it is the one the user can check against the list.
namespace merkat {

// The transaction list's texts of a record; futures show the margin deposit where the record
// keeps the nominal value. Fills Caption, Kolumny and the shown amounts of the row.
void NapiszTransakcje(TWierszTransakcji& w);

// The amounts KASA WINIEN and KASA MA show; a column without one stays empty, and so does one
// whose amount shows as "0,00".
struct TKwotyPokazane {
    std::optional<double> Winien;
    std::optional<double> Ma;
};

// Writes the ledger's rows, in ledger order: the caption, every column from the row's fields, the
// running balance from Saldo, and the shown amounts read back. A long ledger holds many rows of
// one day, which share one date text.
class TPisarzKasy {
public:
    void Napisz(TWierszKasy& w, const TKwotyPokazane& pokazane);

private:
    const QString& Podpis(double data);

    double dzienPodpisu_ = std::numeric_limits<double>::quiet_NaN();
    QString podpis_;
};

// The texts of a holdings row (or of a composition-on-a-day row) by column.
struct TTekstyPosiadania {
    QString Ilosc;
    QString Wartosc;
    QString Kurs;
    QString ZDnia;
    QString WartoscLiczba;
    QString SredniaCena;
    QString MinCena;
    QString MaxCena;
    QString Wynik;

    QStringList Kolumny() const;       // all of them
    QStringList KolumnySkladu() const; // up to WartoscLiczba, as the composition-on-a-day list has them
};

// The position's texts: `wartosc` is the value WARTOŚĆ shows (of the quantity without its sign),
// `wartoscLiczba` the signed value the number column is written from.
TTekstyPosiadania TekstyPozycji(qint64 ilosc, double wartosc, double kurs, double dataKursu,
                                double wartoscLiczba);
// The purchase prices and the result of a holdings row; the average is shown as given.
void DopiszCenyZakupu(TTekstyPosiadania& t, double srednia, double minimum, double maksimum, double wynik);

// The hidden list of closed futures positions: the caption and the name, then the numbers as
// full-precision number texts, in the order of TytulyZamknietychKontraktow.
void NapiszZamknietyKontrakt(TWierszZamknietegoKontraktu& z);

} // namespace merkat
