#pragma once

#include "core/portfolio/WierszePortfela.h"
#include "core/report/Dokument.h"

#include <QString>

#include <vector>

// The composition of the portfolio on a day: the on-day list, the four summary labels and the
// slices of the pie.
namespace merkat {

class TListKursow;
class TStanPortfela;

struct TWycinek {
    QString Etykieta;
    double Wartosc = 0;
    TKolor Kolor;
};

struct TEtykietaSkladu {
    QString Tekst;
    bool Widoczna = false;
};

struct TSkladPortfela {
    QString TytulWykresu; // "Bieżący skład portfela:" today, the day as yyyy-mm-dd otherwise
    // The strip across the top of the page: LabKZ5, LabDZ5, LabZF5, LabWP5.
    TEtykietaSkladu KontoZwykle, Depozyt, ZyskZFutures, WartoscPortfela;
    std::vector<TWycinek> Wycinki;
    // The figures behind the labels of a chosen day (today's come from the rebuild).
    double K = 0, D = 0, W = 0, Z = 0;
};

inline const QString EtykietaGotowki = QStringLiteral("GOTÓWKA");

// The colour of slice k with step s: RGB(40 + N(k s), 90 + N(k s 70 / 50), 120 + N(k s 80 / 50)),
// N rounding halves to the even neighbour.
TKolor KolorWycinka(int k, double krok);

// Today's composition from the holdings; the on-day list of the state becomes their copy.
TSkladPortfela MakeSkladChart(TStanPortfela& stan);
// The composition at the end of a day from the operations up to it; the on-day list of the state
// is rebuilt and keeps only the rows with a position.
// `kursy` is the quote database the state was made with: it gives each row's kind on the day.
TSkladPortfela SkladNaDzien(TStanPortfela& stan, const TListKursow& kursy, double dzien);
// The "OK" button: today's composition for today (or a later day), otherwise the chosen day's.
TSkladPortfela PokazSkladNaDzien(TStanPortfela& stan, const TListKursow& kursy, double dzien);

} // namespace merkat
