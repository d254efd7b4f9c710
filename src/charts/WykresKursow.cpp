#include "charts/WykresKursow.h"

#include "core/common/Daty.h"
#include "core/market/TabelaWykresu.h"

#include <QCandlestickSeries>
#include <QCandlestickSet>
#include <QCategoryAxis>
#include <QLegend>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>
#include <QtCharts/QChart>

#include <algorithm>
#include <cmath>

namespace merkat::charts {

namespace {

// About this many dates stand under the line, whatever the range.
constexpr int EtykietDat = 8;
// Candles enough for a chart a screen wide, each two or three pixels at least; a longer range
// gets candles of several sessions. Each candle is an item of its own, so thousands of them
// would also take a good part of a second to draw.
constexpr int NajwiecejSwiec = 400;

QLineSeries* Linia(QChart& wykres, const QString& nazwa, const QColor& kolor) {
    auto* s = new QLineSeries(&wykres);
    s->setName(nazwa);
    s->setPen(QPen(kolor, 1));
    wykres.addSeries(s);
    return s;
}

} // namespace

TWykresKursow::TWykresKursow() : wykres_(new QChart) {
    QLinearGradient tlo(0, 0, 0, 1);
    tlo.setCoordinateMode(QGradient::ObjectBoundingMode);
    tlo.setColorAt(0, QColor(40, 40, 56));
    tlo.setColorAt(1, QColor(0, 0, 0));
    wykres_->setBackgroundBrush(tlo);
    wykres_->legend()->hide();
    zamkniecie_ = Linia(*wykres_, QStringLiteral("Zamknięcie"), KolorZamkniecia);
    swiece_ = new QCandlestickSeries(wykres_);
    swiece_->setName(QStringLiteral("Świece"));
    swiece_->setIncreasingColor(KolorWzrostu);
    swiece_->setDecreasingColor(KolorSpadku);
    swiece_->setPen(QPen(QColor(200, 200, 200), 1));
    swiece_->setBodyOutlineVisible(false);
    swiece_->setBodyWidth(0.7);
    swiece_->setMinimumColumnWidth(1);
    wykres_->addSeries(swiece_);
    prosta_ = Linia(*wykres_, QStringLiteral("Średnia prosta"), KolorSredniejProstej);
    wykladnicza_ = Linia(*wykres_, QStringLiteral("Średnia wykładnicza"), KolorSredniejWykladniczej);

    osX_ = new QCategoryAxis(wykres_);
    osX_->setTitleText(QStringLiteral("Data sesji"));
    osX_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    osY_ = new QValueAxis(wykres_);
    osY_->setTitleText(QStringLiteral("Wartość [PLN]"));
    osY_->setLabelFormat(QStringLiteral("%.2f"));
    for (QAbstractAxis* os : {static_cast<QAbstractAxis*>(osX_), static_cast<QAbstractAxis*>(osY_)}) {
        os->setTitleBrush(Qt::white);
        os->setLabelsBrush(Qt::white);
        os->setGridLineColor(QColor(80, 80, 100));
    }
    osXSwiec_ = new QValueAxis(wykres_);
    osXSwiec_->setVisible(false);
    wykres_->addAxis(osX_, Qt::AlignBottom);
    wykres_->addAxis(osXSwiec_, Qt::AlignBottom);
    wykres_->addAxis(osY_, Qt::AlignLeft);
    for (QLineSeries* s : {zamkniecie_, prosta_, wykladnicza_}) {
        s->attachAxis(osX_);
        s->attachAxis(osY_);
    }
    swiece_->attachAxis(osXSwiec_);
    swiece_->attachAxis(osY_);
    swiece_->setVisible(false);
}

TWykresKursow::~TWykresKursow() {
    if (wykres_->scene() == nullptr) {
        delete wykres_;
    }
}

void TWykresKursow::Pokaz(const TTabelaWykresu& tabela, const TOpcjeWykresuKursow& opcje) {
    const int od = tabela.Pierwszy();
    const int do_ = tabela.Ostatni();
    const int ile = std::max(0, do_ - od + 1);
    double min = 0, max = 1;
    bool pierwszy = true;
    const auto obejmij = [&](double niski, double wysoki) {
        min = pierwszy ? niski : std::min(min, niski);
        max = pierwszy ? wysoki : std::max(max, wysoki);
        pierwszy = false;
    };

    // The candles of the points with a session; none when the option is off or the table has
    // no candles of these points.
    QList<QCandlestickSet*> swiece;
    if (opcje.Swiece) {
        for (const TSwiecaWykresu& s : tabela.SwieceWidoczne(NajwiecejSwiec)) {
            swiece.append(new QCandlestickSet(s.Otwarcie, s.Maksimum, s.Minimum, s.Zamkniecie, s.X));
            obejmij(std::min({s.Minimum, s.Otwarcie, s.Zamkniecie}),
                    std::max({s.Maksimum, s.Otwarcie, s.Zamkniecie}));
        }
    }
    swiece_->clear();
    const bool saSwiece = !swiece.isEmpty();
    if (saSwiece) {
        swiece_->append(swiece);
    }
    swiece_->setVisible(saSwiece);

    QList<QPointF> punkty;
    if (!saSwiece) {
        punkty.reserve(ile);
        for (int k = od; k <= do_; ++k) {
            const double c = tabela.Punkt(k).Cena;
            punkty.append(QPointF(k - od, c));
            obejmij(c, c);
        }
    }
    // The line's domain is the axes', so it serves the read-out also when the candles stand instead.
    zamkniecie_->replace(punkty);
    zamkniecie_->setVisible(!saSwiece);

    // The dates under the line: a few, evenly spread over the shown points.
    for (const QString& l : osX_->categoriesLabels()) {
        osX_->remove(l);
    }
    osX_->setStartValue(0);
    if (ile > 0) {
        const int krok = std::max(1, (ile + EtykietDat - 1) / EtykietDat);
        for (int i = 0; i < ile; i += krok) {
            osX_->append(TekstDaty(static_cast<double>(tabela.Punkt(od + i).Dzien)), i);
        }
    }
    // Candles stand half a step beyond the first and the last point.
    const double brzeg = saSwiece ? 0.5 : 0;
    osX_->setRange(-brzeg, std::max(1.0, ile - 1 + brzeg));
    osXSwiec_->setRange(osX_->min(), osX_->max());
    // An axis without dates would draw its title out of place.
    osX_->setTitleVisible(ile > 0);
    min_ = min;
    max_ = max;
    PokazSrednie(tabela, opcje);
}

void TWykresKursow::PokazSrednie(const TTabelaWykresu& tabela, const TOpcjeWykresuKursow& opcje) {
    const int od = tabela.Pierwszy();
    const int do_ = tabela.Ostatni();
    double min = min_, max = max_;
    const auto wypelnij = [&](QLineSeries* seria, bool pokaz, auto liczSrednia) {
        QList<QPointF> punkty;
        if (pokaz && od <= do_) {
            const std::vector<double> s = liczSrednia();
            punkty.reserve(do_ - od + 1);
            for (int k = od; k <= do_; ++k) {
                const double v = s[static_cast<std::size_t>(k - 1)];
                if (!std::isnan(v)) {
                    punkty.append(QPointF(k - od, v));
                    min = std::min(min, v);
                    max = std::max(max, v);
                }
            }
        }
        seria->replace(punkty);
        seria->setVisible(!punkty.isEmpty());
    };
    wypelnij(prosta_, opcje.SredniaProsta, [&] { return tabela.SredniaProsta(opcje.Dlugosc); });
    wypelnij(wykladnicza_, opcje.SredniaWykladnicza,
             [&] { return tabela.SredniaWykladnicza(opcje.Dlugosc); });
    Przeskaluj(min, max);
}

void TWykresKursow::Przeskaluj(double min, double max) {
    const double margines = max > min ? (max - min) * 0.05 : std::max(1.0, std::abs(max) * 0.05);
    osY_->setRange(min - margines, max + margines);
}

} // namespace merkat::charts
