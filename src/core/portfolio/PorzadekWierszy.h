#pragma once

#include "core/portfolio/WierszePortfela.h"

#include <QString>
#include <QStringList>

#include <vector>

// The orders of the portfolio window's lists.
//
// The transaction order and the ledger order compare two rows by their whole day and, on the same
// day, by the first letter of the operation: transactions "O" before "Z"; the ledger the openings
// of securities operations ("O"), then "Z", then "R", then the other rows beginning with "O". Every
// other pair of the same day compares equal. That relation is no ordering
// (a sale equals a purchase and an opening while the opening precedes the purchase), so it cannot
// be handed to a library sort. The sort here is stable in the sense the relation allows: rows
// keep their order by day; within a day the rows whose letter is ranked are put in rank order into
// the places ranked rows held, keeping their order among equal ranks, and every other row keeps
// its place. Every pair the relation orders ends in that order.
namespace merkat {

// The day a row sorts by: the whole day; a value that is no number sorts before every day.
double DzienSortowania(double data);

// The rank of a row within its day: -1 for a row that compares equal with every other.
int RangaTransakcji(const QString& nazwaOp); // "O" 0, "Z" 1
// A securities operation beginning with "O" 0, then "Z" 1, "R" 2, any other row's "O" 3.
int RangaKasy(const QString& typOperacji, TRodzajWierszaKasy rodzaj);

// The order of rows with these day keys and ranks, as the indices of the rows in their new order.
std::vector<int> PorzadekDniIRang(const std::vector<double>& dni, const std::vector<int>& rangi);

// Rearranges the rows into `porzadek` (indices of the rows in their new order).
template <typename TWiersz>
void UlozWgPorzadku(std::vector<TWiersz>& wiersze, const std::vector<int>& porzadek) {
    bool bezZmian = true;
    for (std::size_t i = 0; i < porzadek.size(); ++i) {
        if (porzadek[i] != static_cast<int>(i)) {
            bezZmian = false;
            break;
        }
    }
    if (bezZmian) {
        return;
    }
    std::vector<TWiersz> nowe;
    nowe.reserve(wiersze.size());
    for (const int i : porzadek) {
        nowe.push_back(std::move(wiersze[static_cast<std::size_t>(i)]));
    }
    wiersze = std::move(nowe);
}

void UporzadkujTransakcje(std::vector<TWierszTransakcji>& transakcje);
void UporzadkujKase(std::vector<TWierszKasy>& kasa);
// The holdings list by security name in the Polish collation (letter case counts), stable.
void UporzadkujPosiadane(std::vector<TWierszPosiadania>& posiadane);
// A sorted name list as the window keeps ListaPapierow: Polish collation, letter case ignored.
void UporzadkujNazwy(QStringList& nazwy);

// Sorts a holdings-style list by the rule `kod` of PorownajPozycje (1 name, 2 quantity, 3 value;
// negative for descending), stable.
void SortujPozycje(std::vector<TWierszPosiadania>& wiersze, int kod);

// The header clicks of the holdings list and of the composition-on-a-day list: "PAPIER" (header
// 0), "ILOŚĆ" (1) and "WARTOŚĆ" (2) sort the clicked list; each header has its own direction,
// descending at first, which flips with every click.
class TSortowanieNaglowkami {
public:
    // Sorts by the clicked header and returns the header's new text; any other header does
    // nothing and returns an empty text.
    QString Kliknij(std::vector<TWierszPosiadania>& wiersze, int naglowek);
    bool Rosnaco(int naglowek) const { return naglowek >= 0 && naglowek < 3 && rosnaco_[naglowek]; }

private:
    bool rosnaco_[3] = {false, false, false};
};

} // namespace merkat
