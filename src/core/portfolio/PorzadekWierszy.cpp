#include "core/portfolio/PorzadekWierszy.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace merkat {

double DzienSortowania(double data) {
    if (std::isnan(data)) {
        return -std::numeric_limits<double>::infinity();
    }
    return std::trunc(data);
}

int RangaTransakcji(const QString& nazwaOp) {
    if (nazwaOp.startsWith(QLatin1Char('O'))) {
        return 0;
    }
    if (nazwaOp.startsWith(QLatin1Char('Z'))) {
        return 1;
    }
    return -1;
}

int RangaKasy(const QString& typOperacji) {
    if (typOperacji.startsWith(QLatin1Char('Z'))) {
        return 0;
    }
    if (typOperacji.startsWith(QLatin1Char('R'))) {
        return 1;
    }
    if (typOperacji.startsWith(QLatin1Char('O'))) {
        return 2;
    }
    return -1;
}

std::vector<int> PorzadekDniIRang(const std::vector<double>& dni, const std::vector<int>& rangi) {
    std::vector<int> p(dni.size());
    std::iota(p.begin(), p.end(), 0);
    std::stable_sort(p.begin(), p.end(), [&dni](int a, int b) {
        return dni[static_cast<std::size_t>(a)] < dni[static_cast<std::size_t>(b)];
    });
    std::vector<std::size_t> miejsca;
    std::vector<int> uszeregowane;
    std::size_t od = 0;
    while (od < p.size()) {
        const double dzien = dni[static_cast<std::size_t>(p[od])];
        std::size_t doKonca = od;
        miejsca.clear();
        uszeregowane.clear();
        while (doKonca < p.size() && dni[static_cast<std::size_t>(p[doKonca])] == dzien) {
            if (rangi[static_cast<std::size_t>(p[doKonca])] >= 0) {
                miejsca.push_back(doKonca);
                uszeregowane.push_back(p[doKonca]);
            }
            ++doKonca;
        }
        if (uszeregowane.size() > 1) {
            std::stable_sort(uszeregowane.begin(), uszeregowane.end(), [&rangi](int a, int b) {
                return rangi[static_cast<std::size_t>(a)] < rangi[static_cast<std::size_t>(b)];
            });
            for (std::size_t i = 0; i < miejsca.size(); ++i) {
                p[miejsca[i]] = uszeregowane[i];
            }
        }
        od = doKonca;
    }
    return p;
}

void UporzadkujTransakcje(std::vector<TWierszTransakcji>& transakcje) {
    std::vector<double> dni;
    std::vector<int> rangi;
    dni.reserve(transakcje.size());
    rangi.reserve(transakcje.size());
    for (const TWierszTransakcji& w : transakcje) {
        dni.push_back(DzienSortowania(w.Rekord.Data));
        rangi.push_back(w.Kolumny.size() > 1 ? RangaTransakcji(w.Kolumny[1]) : -1);
    }
    UlozWgPorzadku(transakcje, PorzadekDniIRang(dni, rangi));
}

void UporzadkujKase(std::vector<TWierszKasy>& kasa) {
    std::vector<double> dni;
    std::vector<int> rangi;
    dni.reserve(kasa.size());
    rangi.reserve(kasa.size());
    for (const TWierszKasy& w : kasa) {
        dni.push_back(DzienSortowania(w.Data));
        rangi.push_back(RangaKasy(w.Kolumny[0]));
    }
    UlozWgPorzadku(kasa, PorzadekDniIRang(dni, rangi));
}

void UporzadkujPosiadane(std::vector<TWierszPosiadania>& posiadane) {
    QCollator porzadek{QLocale(QLocale::Polish)};
    porzadek.setCaseSensitivity(Qt::CaseSensitive);
    std::stable_sort(posiadane.begin(), posiadane.end(),
                     [&porzadek](const TWierszPosiadania& a, const TWierszPosiadania& b) {
                         return porzadek.compare(a.Caption, b.Caption) < 0;
                     });
}

void UporzadkujNazwy(QStringList& nazwy) {
    QCollator porzadek{QLocale(QLocale::Polish)};
    porzadek.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(nazwy.begin(), nazwy.end(),
                     [&porzadek](const QString& a, const QString& b) { return porzadek.compare(a, b) < 0; });
}

void SortujPozycje(std::vector<TWierszPosiadania>& wiersze, int kod) {
    std::vector<TPozycjaListy> pozycje;
    pozycje.reserve(wiersze.size());
    for (const TWierszPosiadania& w : wiersze) {
        pozycje.push_back(w.Pozycja());
    }
    std::vector<int> p(wiersze.size());
    std::iota(p.begin(), p.end(), 0);
    std::stable_sort(p.begin(), p.end(), [&pozycje, kod](int a, int b) {
        return PorownajPozycje(&pozycje[static_cast<std::size_t>(a)], &pozycje[static_cast<std::size_t>(b)],
                               kod) < 0;
    });
    UlozWgPorzadku(wiersze, p);
}

QString TSortowanieNaglowkami::Kliknij(std::vector<TWierszPosiadania>& wiersze, int naglowek) {
    static const char* const Tytuly[3] = {"PAPIER       ", "ILOŚĆ        ", "WARTOŚĆ      "};
    if (naglowek < 0 || naglowek > 2) {
        return {};
    }
    const bool rosnaco = rosnaco_[naglowek];
    const int kod = naglowek + 1;
    SortujPozycje(wiersze, rosnaco ? kod : -kod);
    rosnaco_[naglowek] = !rosnaco;
    return QString::fromUtf8(Tytuly[naglowek]) + (rosnaco ? QLatin1Char('<') : QLatin1Char('>'));
}

} // namespace merkat
