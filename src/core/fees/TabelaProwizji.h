#pragma once

#include <QString>

#include <array>
#include <vector>

// Commission and tax table files (.prw in dane/tab_prow, .pod in dane/tab_pod; one format).
namespace merkat {

// Kind indexes of the fee tables and the quote database.
enum TIndeksTypu : int { TypA = 0, TypO = 1, TypF = 2, TypW = 3 };
inline constexpr int LiczbaTypow = 4;

// One row of a table. For futures `Od`/`Do` count contracts, `W` is zł per contract, `Min` is 0.
struct TProgProwizji {
    double Od = 0;
    double Do = 0;
    double W = 0;
    double Min = 0;
    bool operator==(const TProgProwizji&) const = default;
};

// A whole table file: the default futures deposit, then the rows of each kind in file order.
struct TPlikTabeli {
    double DepozytDomyslny = 10;
    std::array<std::vector<TProgProwizji>, LiczbaTypow> Progi;
    bool operator==(const TPlikTabeli&) const = default;
};

// Layout: double deposit; then for A, O, F, W a signed 32-bit count and its rows, 32 bytes each
// (Od, Do, W, Min) except futures, 24 bytes each (Od, Do, W). Little-endian throughout.
inline constexpr int RozmiarWiersza = 32;
inline constexpr int RozmiarWierszaF = 24;

QByteArray KodujTabele(const TPlikTabeli& tabela);
// Throws TBladWeWy when the bytes end before the counts say, or a count is negative.
TPlikTabeli DekodujTabele(const QByteArray& dane, const QString& nazwaPliku);

// Throws TBladWeWy when the file cannot be read or is damaged.
TPlikTabeli WczytajTabele(const QString& sciezka);
// Atomic: a failed write leaves the old file whole. Throws TBladWeWy.
void ZapiszTabele(const QString& sciezka, const TPlikTabeli& tabela);

// The names of the tables in a folder ("*.prw" or "*.pod"), upper-cased, without the extension,
// in alphabetical order.
QStringList NazwyTabel(const QString& katalog, const QString& rozszerzenie);

// A table name as the editor stores it: blanks around it and every leading '#' removed.
QString OczyscNazweTabeli(const QString& nazwa);

} // namespace merkat
