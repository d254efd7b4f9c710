#include "core/portfolio/PrzebiegiTransakcji.h"

#include <algorithm>

namespace merkat {

QStringView Poczatek13(QStringView nazwaOp) {
    // Trimmed as the program trims names: every character up to the space at either end.
    qsizetype od = 0;
    qsizetype doIndeksu = nazwaOp.size();
    while (od < doIndeksu && nazwaOp[od].unicode() <= u' ') {
        ++od;
    }
    while (doIndeksu > od && nazwaOp[doIndeksu - 1].unicode() <= u' ') {
        --doIndeksu;
    }
    return nazwaOp.mid(od, doIndeksu - od).left(13);
}

void TDopasowanieOtwarc::Dodaj(const TDaneOperacji& r, QStringView nazwaOp13) {
    if (nazwaOp13 == otwarcie13_) {
        partie_.push_back({r.Ilosc, r.Kurs, r.Depozyt});
        if (partie_.size() == pierwsza_ + 1) {
            pozostaloPierwszej_ = r.Ilosc;
        }
        ujemne_ = ujemne_ || r.Ilosc < 0;
    } else if (nazwaOp13 == zamkniecie13_) {
        zamknieteNiezuzyte_ += r.Ilosc;
        zamknieteRazem_ += r.Ilosc;
        ujemne_ = ujemne_ || r.Ilosc < 0;
    }
}

TDopasowanie TDopasowanieOtwarc::Dopasuj(qint64 ilosc, double mnoznik) {
    if (ujemne_) {
        return DopasujKazdorazowo(ilosc, mnoznik);
    }
    // What was closed before comes off the oldest lots first.
    while (zamknieteNiezuzyte_ > 0 && pierwsza_ < partie_.size()) {
        if (pozostaloPierwszej_ > zamknieteNiezuzyte_) {
            pozostaloPierwszej_ -= zamknieteNiezuzyte_;
            zamknieteNiezuzyte_ = 0;
        } else {
            zamknieteNiezuzyte_ -= pozostaloPierwszej_;
            ++pierwsza_;
            pozostaloPierwszej_ = pierwsza_ < partie_.size() ? partie_[pierwsza_].Ilosc : 0;
        }
    }
    TDopasowanie w;
    qint64 reszta = ilosc;
    for (std::size_t i = pierwsza_; i < partie_.size() && reszta > 0; ++i) {
        const TPartia& p = partie_[i];
        const qint64 partia = i == pierwsza_ ? pozostaloPierwszej_ : p.Ilosc;
        if (partia == 0) {
            continue;
        }
        const qint64 k = std::min(partia, reszta);
        w.W += p.Kurs * static_cast<double>(k);
        w.D += p.Kurs * static_cast<double>(k) * p.Depozyt / 100 * mnoznik;
        reszta -= k;
    }
    return w;
}

// The match as the plain walk makes it: the earlier closings come off fresh lots every time.
TDopasowanie TDopasowanieOtwarc::DopasujKazdorazowo(qint64 ilosc, double mnoznik) const {
    std::vector<qint64> partie;
    partie.reserve(partie_.size());
    for (const TPartia& p : partie_) {
        partie.push_back(p.Ilosc);
    }
    qint64 zamkniete = zamknieteRazem_;
    for (qint64& partia : partie) {
        if (zamkniete <= 0) {
            break;
        }
        if (partia > zamkniete) {
            partia -= zamkniete;
            zamkniete = 0;
        } else {
            zamkniete -= partia;
            partia = 0;
        }
    }
    TDopasowanie w;
    qint64 reszta = ilosc;
    for (std::size_t i = 0; i < partie.size() && reszta > 0; ++i) {
        if (partie[i] == 0) {
            continue;
        }
        const qint64 k = std::min(partie[i], reszta);
        w.W += partie_[i].Kurs * static_cast<double>(k);
        w.D += partie_[i].Kurs * static_cast<double>(k) * partie_[i].Depozyt / 100 * mnoznik;
        reszta -= k;
    }
    return w;
}

double DepozytOtwartychWierszy(const TOperacje& otwarcia, qint64 q) {
    double n = static_cast<double>(q < 0 ? -q : q);
    double suma = 0;
    for (auto it = otwarcia.rbegin(); it != otwarcia.rend(); ++it) {
        const TDaneOperacji& r = *it;
        const double k = r.Ilosc;
        if (n < k) {
            suma += r.DepozytWlasny() * n / k;
            break;
        }
        suma += r.DepozytWlasny();
        n -= k;
        if (n <= 0) {
            break;
        }
    }
    return q < 0 ? -suma : suma;
}

TCenyZakupu CenyZakupuWierszy(const TOperacje& wiersze, qint64 posiadane) {
    TCenyZakupu c;
    double suma = 0;
    bool wzieto = false;
    qint64 reszta = posiadane;
    for (auto it = wiersze.rbegin(); it != wiersze.rend() && reszta > 0; ++it) {
        const TDaneOperacji& r = *it;
        suma += r.Kurs * static_cast<double>(std::min<qint64>(reszta, r.Ilosc));
        if (!wzieto) {
            c.Minimum = c.Maksimum = r.Kurs;
            wzieto = true;
        } else {
            c.Minimum = r.Kurs < c.Minimum ? r.Kurs : c.Minimum;
            c.Maksimum = r.Kurs > c.Maksimum ? r.Kurs : c.Maksimum;
        }
        reszta -= r.Ilosc;
    }
    c.Srednia = posiadane == 0 ? 0 : suma / static_cast<double>(posiadane);
    return c;
}

void DodajWynikOtwartych(const TOperacje& otwarcia, qint64 n, double kurs, double mnoznik, bool krotka,
                         double& wynik) {
    for (auto it = otwarcia.rbegin(); it != otwarcia.rend(); ++it) {
        const TDaneOperacji& r = *it;
        const qint64 k = r.Ilosc;
        const double czesc = (kurs - r.Kurs) * static_cast<double>(k >= n ? n : k) * mnoznik;
        wynik = krotka ? wynik - czesc : wynik + czesc;
        if (k >= n) {
            break;
        }
        n -= k;
    }
}

} // namespace merkat
