#include "charts/WykresyPortfela.h"

#include "core/common/Daty.h"
#include "core/common/Liczby.h"
#include "core/common/Pliki.h"

#include <QCoreApplication>
#include <QDateTimeAxis>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QImageWriter>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QValueAxis>
#include <QtCharts/QChart>

#include <algorithm>
#include <cmath>
#include <limits>

namespace merkat::charts {

const std::array<QColor, 5> KoloryRynku{QColor(0, 0, 255), QColor(255, 0, 255), QColor(255, 128, 0),
                                        QColor(128, 64, 0), QColor(7, 156, 19)};

namespace {

// A point's place on the date axis: the day's local midnight, as the axis shows its dates.
qreal Czas(const QString& etykieta) {
    const QDate d = QDate::fromString(etykieta, Qt::ISODate);
    return static_cast<qreal>(d.startOfDay().toMSecsSinceEpoch());
}

void Wypelnij(QLineSeries& seria, const TSeria& dane) {
    QList<QPointF> punkty;
    punkty.reserve(static_cast<qsizetype>(dane.Punkty.size()));
    for (const TPunktSerii& p : dane.Punkty) {
        punkty.append(QPointF(Czas(p.Etykieta), p.Wartosc));
    }
    seria.replace(punkty);
}

QDateTimeAxis* OsDat(QChart& wykres) {
    auto* os = new QDateTimeAxis(&wykres);
    os->setFormat(QStringLiteral("yyyy-MM-dd"));
    os->setTickCount(6);
    wykres.addAxis(os, Qt::AlignBottom);
    return os;
}

QValueAxis* OsWartosci(QChart& wykres) {
    auto* os = new QValueAxis(&wykres);
    os->setLabelFormat(QStringLiteral("%.2f"));
    wykres.addAxis(os, Qt::AlignLeft);
    return os;
}

QChart* NowyWykres(const QString& tytul) {
    auto* w = new QChart;
    w->setTitle(tytul);
    QFont f = w->titleFont();
    f.setBold(true);
    w->setTitleFont(f);
    w->setAnimationOptions(QChart::NoAnimation);
    w->setBackgroundRoundness(0);
    return w;
}

// The span of the shown series' points; a flat or empty span gets room around it.
struct TZakres {
    double minX = std::numeric_limits<double>::max(), maxX = std::numeric_limits<double>::lowest();
    double minY = std::numeric_limits<double>::max(), maxY = std::numeric_limits<double>::lowest();

    void Dodaj(const QLineSeries& s) {
        if (!s.isVisible()) {
            return;
        }
        for (const QPointF& p : s.points()) {
            minX = std::min(minX, p.x());
            maxX = std::max(maxX, p.x());
            minY = std::min(minY, p.y());
            maxY = std::max(maxY, p.y());
        }
    }
    void Ustaw(QDateTimeAxis& x, QValueAxis& y) const {
        constexpr double dzien = 86400000.0;
        if (minX > maxX) { // nothing shown
            const double dzis = Czas(QDate::currentDate().toString(Qt::ISODate));
            x.setRange(QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(dzis)),
                       QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(dzis + dzien)));
            y.setRange(0, 1);
            return;
        }
        const double x1 = maxX > minX ? maxX : minX + dzien;
        x.setRange(QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(minX)),
                   QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(x1)));
        double y0 = minY, y1 = maxY;
        if (y1 - y0 < 1e-9) {
            const double zapas = std::max(std::abs(y0) * 0.05, 1.0);
            y0 -= zapas;
            y1 += zapas;
        } else {
            const double zapas = (y1 - y0) * 0.05;
            y0 -= zapas;
            y1 += zapas;
        }
        y.setRange(y0, y1);
    }
};

QLineSeries* NowaSeria(QChart& wykres, const QString& nazwa, const QColor& kolor, QDateTimeAxis* x,
                       QValueAxis* y) {
    auto* s = new QLineSeries(&wykres);
    s->setName(nazwa);
    QPen pioro(kolor);
    pioro.setWidth(2);
    s->setPen(pioro);
    s->setColor(kolor);
    wykres.addSeries(s);
    s->attachAxis(x);
    s->attachAxis(y);
    return s;
}

} // namespace

TWykresIndeksu::TWykresIndeksu() : wykres_(NowyWykres(QStringLiteral("Wykres indeksu portfela:"))) {
    osX_ = OsDat(*wykres_);
    osY_ = OsWartosci(*wykres_);
    indeks_ = NowaSeria(*wykres_, QStringLiteral("Indeks portfela"), KolorIndeksu, osX_, osY_);
    indeks_->setPointsVisible(true);
    for (std::size_t i = 0; i < rynek_.size(); ++i) {
        rynek_[i] = NowaSeria(*wykres_, QString::fromLatin1(IndeksyRynku[i]), KoloryRynku[i], osX_, osY_);
        rynek_[i]->setVisible(false);
    }
    wykres_->legend()->setAlignment(Qt::AlignTop);
    wykres_->legend()->setVisible(true);
    OpiszLegende();
    Przeskaluj();
}

TWykresIndeksu::~TWykresIndeksu() {
    // A chart a view holds goes with the view.
    if (wykres_->scene() == nullptr) {
        delete wykres_;
    }
}

void TWykresIndeksu::Wypelnij(const TWynikIndeksu& wynik) {
    charts::Wypelnij(*indeks_, wynik.SeriaIndeksu);
    for (std::size_t i = 0; i < rynek_.size(); ++i) {
        if (i < wynik.Rynek.size()) {
            charts::Wypelnij(*rynek_[i], wynik.Rynek[i]);
        } else {
            rynek_[i]->clear();
        }
    }
    OpiszLegende();
    Rozciagnij();
}

void TWykresIndeksu::PokazRynek(std::size_t i, bool widoczna) {
    rynek_.at(i)->setVisible(widoczna);
    OpiszLegende();
    Rozciagnij();
}

bool TWykresIndeksu::RynekWidoczny(std::size_t i) const {
    return rynek_.at(i)->isVisible();
}

// The legend shows each shown series by its name and last value. The value goes into the
// series' name: a marker's own label is not redrawn when it changes.
void TWykresIndeksu::OpiszLegende() {
    auto opisz = [this](QLineSeries* s, const QString& nazwa) {
        const QList<QPointF> punkty = s->points();
        s->setName(punkty.isEmpty() ? nazwa : FormatKwoty(punkty.last().y()) + QLatin1Char(' ') + nazwa);
        for (QLegendMarker* z : wykres_->legend()->markers(s)) {
            z->setVisible(s->isVisible());
        }
    };
    opisz(indeks_, QStringLiteral("Indeks portfela"));
    for (std::size_t i = 0; i < rynek_.size(); ++i) {
        opisz(rynek_[i], QString::fromLatin1(IndeksyRynku[i]));
    }
}

void TWykresIndeksu::Powieksz() {
    wykres_->zoom(1.1);
}

void TWykresIndeksu::Pomniejsz() {
    wykres_->zoom(0.9);
}

void TWykresIndeksu::Rozciagnij() {
    wykres_->zoomReset();
    Przeskaluj();
    wykres_->zoom(0.99);
}

void TWykresIndeksu::Przeskaluj() {
    TZakres z;
    z.Dodaj(*indeks_);
    for (const QLineSeries* s : rynek_) {
        z.Dodaj(*s);
    }
    z.Ustaw(*osX_, *osY_);
}

TWykresWartosci::TWykresWartosci() : wykres_(NowyWykres(QStringLiteral("Wykres wartości portfela:"))) {
    osX_ = OsDat(*wykres_);
    osY_ = OsWartosci(*wykres_);
    seria_ = NowaSeria(*wykres_, QStringLiteral("Wartość portfela"), KolorWartosci, osX_, osY_);
    wykres_->legend()->setAlignment(Qt::AlignTop);
    TZakres{}.Ustaw(*osX_, *osY_);
}

TWykresWartosci::~TWykresWartosci() {
    if (wykres_->scene() == nullptr) {
        delete wykres_;
    }
}

void TWykresWartosci::Wypelnij(const TWynikIndeksu& wynik) {
    charts::Wypelnij(*seria_, wynik.SeriaWartosci);
    TZakres z;
    z.Dodaj(*seria_);
    z.Ustaw(*osX_, *osY_);
}

TWykresSkladu::TWykresSkladu(const QString& tytul, bool znaczniki)
    : wykres_(NowyWykres(tytul)), seria_(new QPieSeries(wykres_)), znaczniki_(znaczniki) {
    wykres_->addSeries(seria_);
    // Today's legend names the slices with their shares: beside the pie, where a long list of
    // papers fits one per line. The chosen day's pie carries the same texts on its marks.
    wykres_->legend()->setAlignment(Qt::AlignRight);
    wykres_->legend()->setVisible(!znaczniki);
    // Room beside the pie for the marks.
    seria_->setPieSize(znaczniki ? 0.5 : 0.7);
}

TWykresSkladu::~TWykresSkladu() {
    if (wykres_->scene() == nullptr) {
        delete wykres_;
    }
}

void TWykresSkladu::UstawTytul(const QString& tytul) {
    wykres_->setTitle(tytul);
}

QString TekstWycinka(const QString& etykieta, double udzial) {
    return etykieta + QLatin1Char(' ') + FormatKwoty(udzial * 100.0) + QStringLiteral(" %");
}

void TWykresSkladu::Wypelnij(const TSkladPortfela& sklad) {
    seria_->clear();
    double suma = 0;
    for (const TWycinek& w : sklad.Wycinki) {
        suma += std::abs(w.Wartosc);
    }
    for (const TWycinek& w : sklad.Wycinki) {
        const double wartosc = std::abs(w.Wartosc);
        auto* k = new QPieSlice(TekstWycinka(w.Etykieta, suma > 0 ? wartosc / suma : 0.0), wartosc);
        const QColor kolor(w.Kolor.r, w.Kolor.g, w.Kolor.b);
        k->setColor(kolor);
        k->setBorderColor(kolor.darker(130));
        k->setLabelVisible(znaczniki_);
        seria_->append(k);
    }
}

void ZapiszObraz(const QImage& obraz, const QString& sciezka) {
    const bool png = QFileInfo(sciezka).suffix().compare(QLatin1String("png"), Qt::CaseInsensitive) == 0;
    QImageWriter zapis(sciezka, png ? "PNG" : "BMP");
    // A bitmap has no alpha channel to keep.
    if (!zapis.write(png ? obraz : obraz.convertToFormat(QImage::Format_RGB888))) {
        throw TBladWeWy(QStringLiteral("Nie można zapisać pliku %1: %2").arg(sciezka, zapis.errorString()));
    }
}

QImage RysujWykres(QChart* wykres, QSize rozmiar) {
    QGraphicsScene scena;
    QGraphicsScene* dawna = wykres->scene();
    if (dawna) {
        dawna->removeItem(wykres);
    }
    scena.addItem(wykres);
    wykres->setGeometry(QRectF(QPointF(0, 0), QSizeF(rozmiar)));
    // The chart lays out its axes and legend on posted layout requests.
    QCoreApplication::sendPostedEvents();
    QImage obraz(rozmiar, QImage::Format_ARGB32_Premultiplied);
    obraz.fill(Qt::white);
    {
        QPainter malarz(&obraz);
        malarz.setRenderHint(QPainter::Antialiasing);
        scena.render(&malarz, QRectF(QPointF(0, 0), QSizeF(rozmiar)), QRectF(QPointF(0, 0), QSizeF(rozmiar)));
    }
    scena.removeItem(wykres);
    if (dawna) {
        dawna->addItem(wykres);
    }
    return obraz;
}

} // namespace merkat::charts
