#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// The quote window's chart without widgets: the price table of one security (split-adjusted,
// bonds as money per bond), the two labels, the shown range and the read-out under the mouse.
namespace merkat {

class IKomunikaty;
class TListKursow;

struct TPunktWykresu {
    std::int32_t Dzien = 0; // whole day
    double Cena = 0;
};

// A point's session as a candle: open, high, low and close on the same scale as the point.
struct TSwieca {
    bool Jest = false; // the company file has a quote of that day
    double Otwarcie = 0;
    double Maksimum = 0;
    double Minimum = 0;
    double Zamkniecie = 0;
};

// A candle as the chart draws it: x among the shown points from 0 (for a candle of several
// points, the middle of them) and the four prices.
struct TSwiecaWykresu {
    double X = 0;
    double Otwarcie = 0;
    double Maksimum = 0;
    double Minimum = 0;
    double Zamkniecie = 0;
};

// How the last day's change is coloured.
enum class TKolorZmiany { Bialy, Czerwony, Zielony };

class TTabelaWykresu {
public:
    // "NARYSUJ WYKRES" for a security of the database: one point per quote, the price divided by
    // the split factor of its day and, for a bond, turned into money per bond by the window's own
    // rules; the points sorted by day (quotes of one day keep their database order), the range
    // all points. A quote whose conversion fails is reported as 202 and left out. False (and
    // the table empty) when the name is not in the database. Throws TBladWeWy when Split.dat
    // cannot be read.
    bool Zaladuj(const TListKursow& baza, const QString& nazwa, const QString& sciezkaSplitow,
                 IKomunikaty& komunikaty);

    const QString& Nazwa() const { return nazwa_; }
    const std::vector<TPunktWykresu>& Punkty() const { return punkty_; }
    int N() const { return static_cast<int>(punkty_.size()); }
    // Point k, numbered from 1.
    const TPunktWykresu& Punkt(int k) const { return punkty_[static_cast<std::size_t>(k - 1)]; }

    // The shown range, point numbers from 1 (both 0 while the table is empty).
    int ZakresOd() const { return zakresOd_; }
    int ZakresDo() const { return zakresDo_; }
    // The points the line shows now, numbers from 1; none when Pierwszy() > Ostatni(). The
    // range and the line differ only after widening at a range of one point.
    int Pierwszy() const { return pierwszy_; }
    int Ostatni() const { return ostatni_; }

    // `LabelCT`: the name and the latest price, "PKO    [12,50]"; empty while nothing is loaded.
    QString TekstCT() const;
    // `LabelZm`: the change of the last day in per cent, "4,17%"; empty below two points, and
    // when the day before was quoted at 0 (no change can be reckoned from it).
    QString TekstZm() const;
    TKolorZmiany KolorZm() const;

    // The date boxes' choice, positions from 0 in the list of dates: nothing happens (false) when
    // the table is empty or `od` >= `do_`; otherwise the range and the line become od + 1 to
    // do_ + 1 (at most N).
    bool WybierzZakres(int od, int do_);
    // "ZAWĘŹ ZAKRES": five points fewer at the start while more than five remain beyond them.
    bool Zawez();
    // "ROZSZERZ ZAKRES": five points more at the start when the range starts after point 5 (so a
    // range starting at 2 to 5 stays); the line shows the range, or nothing when it is one point.
    void Rozszerz();

    // `LabelCH` for the series' x value under the mouse (the index among the shown points from
    // 0): the date and price of point round(x) + ZakresOd, "2004-03-15 - 12,50"; empty outside
    // the table.
    QString Odczyt(double x) const;

    // "Świece": the sessions of the loaded security from its company file NAME.kur in
    // `katalogKursow` (the full quotes, as wgpw_all.dat holds them), one per point, with the
    // point's split factor and bond rule applied to each price. False when there is no such file
    // (a security without full quotes); throws TBladWeWy when it cannot be read.
    bool ZaladujSwiece(const TListKursow& baza, const QString& katalogKursow, const QString& sciezkaSplitow);
    const std::vector<TSwieca>& Swiece() const { return swiece_; }
    // The candles of the shown points Pierwszy() to Ostatni() that have a session. Where they are
    // more than `najwiecej` (a chart has no pixels for thousands), each candle stands for g =
    // ceil(shown / najwiecej) points in a row from Pierwszy(): the open of its first session, the
    // close of its last, the highest high and the lowest low; a group without a session has none.
    // Empty before ZaladujSwiece.
    std::vector<TSwiecaWykresu> SwieceWidoczne(int najwiecej) const;

    // Moving averages of `dlugosc` points over the whole table, one value per point; the points
    // before the first full window have none (NaN). The exponential one starts at the simple
    // mean of its first window and weighs each later price by 2 / (dlugosc + 1).
    std::vector<double> SredniaProsta(int dlugosc) const;
    std::vector<double> SredniaWykladnicza(int dlugosc) const;

private:
    QString nazwa_;
    std::vector<TPunktWykresu> punkty_;
    std::vector<TSwieca> swiece_;
    int typ_ = 0;
    int zakresOd_ = 0;
    int zakresDo_ = 0;
    int pierwszy_ = 1;
    int ostatni_ = 0;
};

// The window's price of one bond quote (kind 1): the first rule that applies of "OK..." at 1000,
// the interest entry of that day, the first interest entry of the bond, the obligacje.nom line of
// its first two letters (a nominal that is no whole number leaves the price as quoted), 1000.
double CenaObligacjiWykresu(const TListKursow& baza, const QString& nazwa, double kurs, double dzien);

} // namespace merkat
