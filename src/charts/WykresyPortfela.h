#pragma once

#include "core/portfolio/Indeks.h"
#include "core/portfolio/SkladPortfela.h"

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

#include <array>

class QChart;
class QDateTimeAxis;
class QLineSeries;
class QPieSeries;
class QValueAxis;
class QWidget;

// The charts of the portfolio window's charts page, built from the core's results: the index with
// the five market series, the value history and the composition pies. Nothing here knows the
// window, so merkat-cli draws the same charts offscreen.
namespace merkat::charts {

// The colours of "Indeks portfela" and of the market series in the order of IndeksyRynku.
inline const QColor KolorIndeksu{255, 0, 0};
extern const std::array<QColor, 5> KoloryRynku;
inline const QColor KolorWartosci{0, 157, 0};

// ChartInd: "Indeks portfela" (red points and line) and the five market series, which start
// hidden; the legend on top names each shown series with its last value.
class TWykresIndeksu {
public:
    TWykresIndeksu();
    QChart* Wykres() const { return wykres_; } // owned by whoever takes it (a view), else by this
    ~TWykresIndeksu();
    TWykresIndeksu(const TWykresIndeksu&) = delete;
    TWykresIndeksu& operator=(const TWykresIndeksu&) = delete;

    // The series from the first drawn day to the range end; the chart rescaled.
    void Wypelnij(const TWynikIndeksu& wynik);
    // A tick of the check list: the market series shown or hidden, then the chart rescaled.
    void PokazRynek(std::size_t i, bool widoczna);
    bool RynekWidoczny(std::size_t i) const;
    // ToolButtonZP, ToolButtonZM, ToolButtonZA.
    void Powieksz();
    void Pomniejsz();
    void Rozciagnij();
    // The axis ranges over the shown series, with no zoom.
    void Przeskaluj();

    QLineSeries* SeriaIndeksu() const { return indeks_; }
    QLineSeries* SeriaRynku(std::size_t i) const { return rynek_[i]; }

private:
    void OpiszLegende();

    QChart* wykres_;
    QLineSeries* indeks_;
    std::array<QLineSeries*, 5> rynek_{};
    QDateTimeAxis* osX_;
    QValueAxis* osY_;
};

// ChartWP: the fast line "Wartość portfela".
class TWykresWartosci {
public:
    TWykresWartosci();
    ~TWykresWartosci();
    TWykresWartosci(const TWykresWartosci&) = delete;
    TWykresWartosci& operator=(const TWykresWartosci&) = delete;
    QChart* Wykres() const { return wykres_; }
    void Wypelnij(const TWynikIndeksu& wynik);
    QLineSeries* Seria() const { return seria_; }

private:
    QChart* wykres_;
    QLineSeries* seria_;
    QDateTimeAxis* osX_;
    QValueAxis* osY_;
};

// ChartSkPort (today: legend beside it with the percentages, slice marks hidden) or ChartSND
// (a chosen day: marks with label and percent, no legend). Each slice in its KolorWycinka colour.
class TWykresSkladu {
public:
    TWykresSkladu(const QString& tytul, bool znaczniki);
    ~TWykresSkladu();
    TWykresSkladu(const TWykresSkladu&) = delete;
    TWykresSkladu& operator=(const TWykresSkladu&) = delete;
    QChart* Wykres() const { return wykres_; }
    QPieSeries* Seria() const { return seria_; }
    void Wypelnij(const TSkladPortfela& sklad);
    void UstawTytul(const QString& tytul);

private:
    QChart* wykres_;
    QPieSeries* seria_;
    bool znaczniki_;
};

// A slice's text: the label and its share, "PKO 45,12 %".
QString TekstWycinka(const QString& etykieta, double udzial);

// Writes a picture: PNG when the name ends in .png (letter case ignored), otherwise a Windows
// bitmap. Throws TBladWeWy with the writer's reason when it could not be written.
void ZapiszObraz(const QImage& obraz, const QString& sciezka);
// A chart drawn offscreen at the given size (the chart is taken by a view for the drawing and
// given back).
QImage RysujWykres(QChart* wykres, QSize rozmiar);

} // namespace merkat::charts
