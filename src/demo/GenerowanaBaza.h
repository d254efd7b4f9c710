#pragma once

// Generated program roots for the benchmarks: prices that walk at random from a fixed seed over
// weekdays with no holidays, written through the program's own record codecs.

#include "core/common/Komunikaty.h"
#include "core/market/ListKursow.h"

#include <QDate>
#include <QString>
#include <QTemporaryDir>

#include <random>

namespace merkat::demo {

// Weekday `n` of a history that starts on the Monday `poniedzialek` (n = 0), as days since
// 1899-12-30.
double DzienRoboczy(const QDate& poniedzialek, int n);

// One day's move of a price: a uniform step of -2 % to +2.05 %, a slight drift upwards, from a
// Mersenne twister of the given seed. A seed walks the same way on every run with this standard
// library (the distribution is its own), which is all a benchmark needs: the same load each time.
class TBladzenieCen {
public:
    explicit TBladzenieCen(unsigned ziarno) : los_(ziarno) {}
    double Krok(double cena) { return cena * (1 + zmiana_(los_)); }

private:
    std::mt19937 los_;
    std::uniform_real_distribution<double> zmiana_{-0.02, 0.0205};
};

struct TUstawieniaBazy {
    int LiczbaDni;       // weekdays of history
    int Rok;             // the history starts on 1 January of this year, a Monday; also the seed
    const char* Portfel; // the name the deposit table is stored under
    bool IndeksyRynku;   // also quote WIG, WIG20, MIDWIG, WIRR and NIF
};

// A program root in a temporary folder: 200 securities quoted every weekday (and the market
// indices when asked), the deposit table of portfolio `Portfel` for the futures, and a split of
// every fifteenth share in the middle of the history; the database loaded.
struct TGenerowanaBaza {
    static constexpr int LiczbaPapierow = 200;
    // 0..119 shares, 120..149 bonds, 150..159 warrants, 160..199 futures.
    static QString NazwaPapieru(int i);
    static char LiteraPapieru(int i);

    explicit TGenerowanaBaza(const TUstawieniaBazy& ustawienia);
    TGenerowanaBaza(const TGenerowanaBaza&) = delete;
    TGenerowanaBaza& operator=(const TGenerowanaBaza&) = delete;

    // Weekday `n` of the history.
    double Dzien(int n) const;
    QString Root() const { return Katalog.path(); }

    const TUstawieniaBazy Ustawienia;
    QTemporaryDir Katalog;
    TListKursow Kursy;
    TKomunikatyCiche Komunikaty;
};

} // namespace merkat::demo
