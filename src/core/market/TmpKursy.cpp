#include "core/market/TmpKursy.h"

namespace merkat {

QString PrzytnijNazwe(const QString& nazwa) {
    qsizetype od = 0;
    qsizetype doIndeksu = nazwa.size();
    while (od < doIndeksu && nazwa[od].unicode() <= u' ') {
        ++od;
    }
    while (doIndeksu > od && nazwa[doIndeksu - 1].unicode() <= u' ') {
        --doIndeksu;
    }
    return nazwa.mid(od, doIndeksu - od);
}

QString TTmpKursy::Klucz(const QString& nazwa) {
    QString k = PrzytnijNazwe(nazwa);
    for (QChar& z : k) {
        if (z >= QLatin1Char('a') && z <= QLatin1Char('z')) {
            z = QChar(z.unicode() - u'a' + u'A');
        }
    }
    return k;
}

double TTmpKursy::Kurs(const QString& nazwa) const {
    const QString k = Klucz(nazwa);
    for (const TWpis& w : wpisy_) {
        if (w.Nazwa == k) {
            return w.Kurs;
        }
    }
    return -1;
}

void TTmpKursy::Dodaj(const QString& nazwa, double kurs) {
    const QString k = Klucz(nazwa);
    for (const TWpis& w : wpisy_) {
        if (w.Nazwa == k) {
            return;
        }
    }
    wpisy_.push_back({k, kurs});
}

} // namespace merkat
