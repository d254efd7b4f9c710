#pragma once

#include <QColor>

class QCandlestickSeries;
class QCategoryAxis;
class QChart;
class QLineSeries;
class QValueAxis;

namespace merkat {
class TTabelaWykresu;
}

// The quote window's chart of one security, built from its TTabelaWykresu without any window:
// the window shows it in its view, merkat-cli quotes chart --png draws it offscreen.
namespace merkat::charts {

// What the chart shows beside the closing prices, as the window's options choose.
struct TOpcjeWykresuKursow {
    bool Swiece = false;             // the sessions as candles where the company file has them
    bool SredniaProsta = false;      // the simple moving average as a line
    bool SredniaWykladnicza = false; // the exponential one
    int Dlugosc = 20;                // both averages' length in points
};

inline const QColor KolorZamkniecia{0, 255, 0};
inline const QColor KolorSredniejProstej{255, 200, 0};
inline const QColor KolorSredniejWykladniczej{0, 200, 255};
inline const QColor KolorWzrostu{0, 200, 0};
inline const QColor KolorSpadku{230, 0, 0};

// Dark with a gradient and no legend; the x values are the point indexes among the shown points
// from 0 (so the table's Odczyt reads the point under an x value), with a few dates under them.
class TWykresKursow {
public:
    TWykresKursow();
    ~TWykresKursow();
    TWykresKursow(const TWykresKursow&) = delete;
    TWykresKursow& operator=(const TWykresKursow&) = delete;

    QChart* Wykres() const { return wykres_; } // owned by whoever takes it (a view), else by this

    // The table's points Pierwszy() to Ostatni(): the lime closing line, or with Swiece the
    // candles of the points that have a session, several points to a candle beyond 400 (the
    // line stays when none has a session); the averages
    // asked for, over the whole table so that a shown range starts with the values of the points
    // before it; the axes to fit everything drawn.
    void Pokaz(const TTabelaWykresu& tabela, const TOpcjeWykresuKursow& opcje);
    // Only the two averages again, for a change of the options that leaves the rest.
    void PokazSrednie(const TTabelaWykresu& tabela, const TOpcjeWykresuKursow& opcje);

    QLineSeries* SeriaZamkniecia() const { return zamkniecie_; }
    QCandlestickSeries* SeriaSwiec() const { return swiece_; }
    QLineSeries* SeriaProsta() const { return prosta_; }
    QLineSeries* SeriaWykladnicza() const { return wykladnicza_; }

private:
    void Przeskaluj(double min, double max);

    QChart* wykres_;
    QLineSeries* zamkniecie_;
    QCandlestickSeries* swiece_;
    QLineSeries* prosta_;
    QLineSeries* wykladnicza_;
    QCategoryAxis* osX_;
    // The candles' own x axis, hidden under osX_ with its range: Qt Charts places candles along a
    // value axis only, not along a category axis such as the one with the dates.
    QValueAxis* osXSwiec_;
    QValueAxis* osY_;
    // The price span of the line or the candles, which the averages' rescale starts from.
    double min_ = 0;
    double max_ = 1;
};

} // namespace merkat::charts
