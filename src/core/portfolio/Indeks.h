#pragma once

#include "core/portfolio/WierszePortfela.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <functional>
#include <vector>

namespace merkat {

class TListKursow;
class TStanPortfela;

// One calendar day of the index table.
struct TDzienIndeksu {
    double Data = 0;
    double Wartosc = 0; // the portfolio's value at the end of the day
    double Stopa = 0;   // the day's return as a fraction
    double Indeks = 0;  // index level minus 100: per cent change since the start of the range
};

struct TPunktSerii {
    QString Etykieta; // yyyy-mm-dd
    double Wartosc = 0;
};

struct TSeria {
    QString Nazwa;
    std::vector<TPunktSerii> Punkty;
};

// The market indices drawn beside the portfolio's, in this order.
extern const std::array<const char*, 5> IndeksyRynku;

struct TWynikIndeksu {
    double Od = 0; // the range start and end, whole days
    double Do = 0;
    std::vector<TDzienIndeksu> Dni;   // every day from Od to Do, empty when Do is before Od
    std::size_t PierwszyRysowany = 0; // index into Dni of the first drawn day
    TSeria SeriaIndeksu;              // "Indeks portfela"
    TSeria SeriaWartosci;             // "Wartość portfela"
    std::vector<TSeria> Rynek;        // filled by LoadInd, in the order of IndeksyRynku

    double PierwszyDzien() const { return Dni.empty() ? Od : Dni[PierwszyRysowany].Data; }
};

// What the index reads after the rebuild: the cash ledger and the transaction list, both in date
// order as the rebuild leaves them, the header's initial cash and foundation day, the quote
// database and the futures multiplier of a contract.
struct TDaneIndeksu {
    const std::vector<TWierszKasy>& Kasa;
    const std::vector<TWierszTransakcji>& Transakcje;
    double DataZalozenia = 0;
    double StanPoczatkowy = 0;
    const TListKursow& Kursy;
    std::function<double(const QString&)> Mnoznik;
    double Od = 0;
    double Do = 0;
};

// WyznaczIndeks: the day table and the index and value series. The lists are walked once over
// the range, each security's price looked up at most once a day.
TWynikIndeksu WyznaczIndeks(const TDaneIndeksu& dane);
// LoadInd: WyznaczIndeks, then the five market series from the first drawn day.
TWynikIndeksu LoadInd(const TDaneIndeksu& dane);
// The same over an open portfolio after its rebuild.
TWynikIndeksu LoadInd(const TStanPortfela& stan, const TListKursow& kursy, double od, double doDnia);

// The export file's bytes: per day from the first drawn day one line
// yyyy-mm-dd;value;return;index; with 2, 3 and 3 decimals, a decimal comma, CR LF.
QByteArray EksportIndeksu(const TWynikIndeksu& wynik);
// Writes the export file anew (atomically); throws TBladWeWy.
void EksportujIndeks(const QString& sciezka, const TWynikIndeksu& wynik);

} // namespace merkat
