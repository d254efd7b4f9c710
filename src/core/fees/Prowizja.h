#pragma once

#include "core/fees/TabelaProwizji.h"

#include <QString>

#include <vector>

namespace merkat {

class IKomunikaty;

// A commission (or tax) calculator of one instrument kind: a flat rate, or a threshold table
// read from a table file. The owner puts it into a mode; Oblicz does no rounding.
class TProwizja {
public:
    bool Liniowa = false;
    bool Aktywna = false;
    double DepozytDomyslny = 0;
    double Stawka = 0;
    QString NazwaTabeli;
    QString PlikTabeli;
    std::vector<TProgProwizji> Progi;

    // The commission in zł of `kwota`: the transaction value for A, O, W; contracts for F.
    double Oblicz(int typ, double kwota) const;

    // Reads the rows of kind `typ` from PlikTabeli. A missing file makes the object inactive and,
    // with `raport`, is reported through `komunikaty`. A damaged file throws TBladWeWy.
    void WczytajPlik(int typ, bool raport, IKomunikaty& komunikaty);

    void UstawLiniowa(double stawka);
    // Table mode from the table folder `katalogTabel`: the file is found without regard to letter
    // case; a name that is not a plain file name is a missing table.
    void UstawTabele(const QString& nazwa, const QString& katalogTabel, const QString& rozszerzenie, int typ,
                     bool raport, IKomunikaty& komunikaty);
};

} // namespace merkat
