#include "core/portfolio/ListaNazw.h"

#include "core/market/TmpKursy.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

namespace merkat {

bool TListaNazw::Zawiera(const QString& nazwa) const {
    const QString n = PrzytnijNazwe(nazwa);
    return std::any_of(nazwy_.cbegin(), nazwy_.cend(),
                       [&n](const QString& w) { return w.compare(n, Qt::CaseInsensitive) == 0; });
}

bool TListaNazw::Dodaj(const QString& nazwa) {
    if (Zawiera(nazwa)) {
        return false;
    }
    const QString n = PrzytnijNazwe(nazwa);
    QCollator porzadek{QLocale(QLocale::Polish)};
    porzadek.setCaseSensitivity(Qt::CaseInsensitive);
    const auto miejsce =
        std::upper_bound(nazwy_.begin(), nazwy_.end(), n, [&porzadek](const QString& a, const QString& b) {
            return porzadek.compare(a, b) < 0;
        });
    nazwy_.insert(miejsce, n);
    return true;
}

} // namespace merkat
