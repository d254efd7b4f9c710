#include "core/portfolio/PorzadekWierszy.h"

#include "core/common/PorownajPozycje.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <cstdlib>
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

int RangaKasy(const QString& typOperacji, TRodzajWierszaKasy rodzaj) {
    // Within a day the closings and purchases ("Z") come before the settlements ("R") they give
    // rise to. A futures opening goes first, as in the transaction list: a position closed on the
    // day it was opened would otherwise be closed in the ledger before it is opened, and the
    // running balance would credit the closing before it debits the opening's deposit. Cash
    // operations beginning with "O" keep their place after the settlements.
    const bool otwarcie = typOperacji.startsWith(QLatin1Char('O'));
    if (otwarcie && rodzaj == TRodzajWierszaKasy::OperacjaPapieru) {
        return 0;
    }
    if (typOperacji.startsWith(QLatin1Char('Z'))) {
        return 1;
    }
    if (typOperacji.startsWith(QLatin1Char('R'))) {
        return 2;
    }
    return otwarcie ? 3 : -1;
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
        rangi.push_back(RangaTransakcji(w.Rekord.NazwaOp.Tekst()));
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
        rangi.push_back(RangaKasy(w.TypOperacji, w.Rodzaj));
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

namespace {

int Znak(double a, double b) {
    return a > b ? 1 : (a < b ? -1 : 0);
}

// PorownajPozycje's rules over the rows' fields: names as its caption rule compares them; the
// quantity and the value as their columns read back, which is exactly what the fields hold.
int PorownajWiersze(const TWierszPosiadania& a, const TWierszPosiadania& b, int kod) {
    int wynik = 0;
    switch (std::abs(kod)) {
    case 1: {
        const TPozycjaListy pa{a.Caption, {}};
        const TPozycjaListy pb{b.Caption, {}};
        wynik = PorownajPozycje(&pa, &pb, 1);
        break;
    }
    case 2:
        wynik = Znak(static_cast<double>(a.Ilosc), static_cast<double>(b.Ilosc));
        break;
    case 3:
        wynik = Znak(a.Wartosc, b.Wartosc);
        break;
    default:
        wynik = 0;
    }
    return kod < 0 ? -wynik : wynik;
}

} // namespace

void SortujPozycje(std::vector<TWierszPosiadania>& wiersze, int kod) {
    std::vector<int> p(wiersze.size());
    std::iota(p.begin(), p.end(), 0);
    std::stable_sort(p.begin(), p.end(), [&wiersze, kod](int a, int b) {
        return PorownajWiersze(wiersze[static_cast<std::size_t>(a)], wiersze[static_cast<std::size_t>(b)],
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
