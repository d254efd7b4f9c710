#include "core/portfolio/SkladPortfela.h"

#include "core/common/Daty.h"
#include "core/market/ListKursow.h"
#include "core/portfolio/StanPortfela.h"
#include "core/portfolio/TekstyKwot.h"

#include <algorithm>
#include <cmath>

namespace merkat {
namespace {

// N(v): the nearest integer, a half going to the even neighbour (the default rounding mode).
int Zaokraglij(double v) {
    return static_cast<int>(std::nearbyint(v));
}

std::uint8_t Skladowa(int baza, double v) {
    return static_cast<std::uint8_t>(std::clamp(baza + Zaokraglij(v), 0, 255));
}

TEtykietaSkladu Etykieta(const QString& tekst) {
    return {tekst, !tekst.isEmpty()};
}

// The slices of a list of rows and of the cash, which takes the index after the rows.
std::vector<TWycinek> Wycinki(const std::vector<TWierszPosiadania>& wiersze, double krok, double gotowka) {
    std::vector<TWycinek> w;
    int k = 0;
    for (const TWierszPosiadania& h : wiersze) {
        w.push_back({h.Caption, std::fabs(h.Wartosc), KolorWycinka(k++, krok)});
    }
    if (gotowka >= 0) {
        w.push_back({EtykietaGotowki, gotowka, KolorWycinka(k, krok)});
    }
    return w;
}

// The on-day summary for day x: the labels and K, D, W, Z; rows without a position leave the list.
void PodsumowanieNaDzien(TStanPortfela& stan, double x, TSkladPortfela& s, const TListKursow& kursy) {
    double gotowka = stan.Portfel().StanPoczatkowy;
    for (const TWierszKasy& k : stan.Kasa()) {
        if (PorownajDaty(k.Data, x) > 0) {
            break;
        }
        gotowka += k.Kwoty.Ma - k.Kwoty.Winien;
    }
    s.Z = stan.WynikKontraktowNaDzien(x);
    double zaplacone = 0;
    double depozyty = 0;
    double papiery = 0;
    std::vector<TWierszPosiadania>& wiersze = stan.SkladNaDzien;
    for (std::size_t i = wiersze.size(); i-- > 0;) {
        const TWierszPosiadania& h = wiersze[i];
        int typ = -1;
        bool znaleziony = false;
        kursy.KursNaDzien(h.Caption, typ, znaleziony, x);
        const bool kontrakt = typ == TypKontraktow;
        const qint64 q = h.Ilosc;
        if (q > 0 && kontrakt) {
            zaplacone +=
                std::fabs(stan.DepozytOtwartych(h.Caption, QStringLiteral("Otwarcie długiej pozycji"), q));
            depozyty += std::fabs(h.Wartosc);
        } else if (q > 0) {
            papiery += h.Wartosc;
        } else if (kontrakt && q != 0) {
            zaplacone +=
                std::fabs(stan.DepozytOtwartych(h.Caption, QStringLiteral("Otwarcie krótkiej pozycji"), q));
            depozyty += std::fabs(h.Wartosc);
        } else {
            wiersze.erase(wiersze.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    // Every open position keeps its own deposit, so long and short ones add up rather than net
    // out: netting them would show a deposit of a few złoty for a long and a short contract of
    // thousands each, unlike today's figure from the holdings. The sum is taken as an absolute
    // value per row, whatever sign a short row's value cell got when it was first booked.
    // The portfolio value is the same either way: what the deposit gains, the account loses.
    const double r = s.Z + zaplacone - depozyty;
    s.K = gotowka + r;
    s.D = depozyty;
    s.W = depozyty + s.K + papiery;
    const QString zl = QStringLiteral(" zł ");
    s.WartoscPortfela = Etykieta(QStringLiteral(" Wart. port.: ") + TekstKwoty(s.W) + zl);
    s.KontoZwykle = Etykieta(QStringLiteral(" K.Z.: ") + TekstKwoty(s.K) + zl);
    s.Depozyt =
        Etykieta(depozyty != 0 ? QStringLiteral(" Dep. zabezp.: ") + TekstKwoty(s.D) + zl : QString());
    s.ZyskZFutures = Etykieta(s.Z != 0 ? QStringLiteral(" ") +
                                             (s.Z < 0 ? QStringLiteral("Strata") : QStringLiteral("Zysk")) +
                                             QStringLiteral(" na kontraktach: ") + TekstKwoty(s.Z) + zl
                                       : QString());
}

} // namespace

TKolor KolorWycinka(int k, double krok) {
    const double v = k * krok;
    return {Skladowa(40, v), Skladowa(90, v * 70 / 50), Skladowa(120, v * 80 / 50)};
}

TSkladPortfela MakeSkladChart(TStanPortfela& stan) {
    TSkladPortfela s;
    s.TytulWykresu = QStringLiteral("Bieżący skład portfela:");
    const std::vector<TWierszPosiadania>& posiadane = stan.Posiadane();
    const std::size_t n = posiadane.size();
    const double krok = n > 0 ? 50.0 / static_cast<double>(n + 1) : 1;
    // Emptied as well when nothing is held, so the list never shows a composition the labels and
    // the pie do not.
    stan.SkladNaDzien.clear();
    for (const TWierszPosiadania& h : posiadane) {
        TWierszPosiadania w = h;
        w.Kolumny = w.Kolumny.mid(0, TWierszPosiadania::LiczbaKolumnSkladu);
        stan.SkladNaDzien.push_back(std::move(w));
    }
    const TWynikPrzeliczenia& wynik = stan.Wynik();
    s.Wycinki = Wycinki(posiadane, krok, wynik.GotowkaKoncowa);
    s.KontoZwykle = Etykieta(wynik.Paski.KontoZwykle);
    s.Depozyt = Etykieta(wynik.Paski.Depozyt);
    s.ZyskZFutures = Etykieta(wynik.Paski.ZyskKontraktow);
    s.WartoscPortfela = Etykieta(wynik.Paski.WartoscPortfela);
    s.K = wynik.KontoZwykle;
    s.D = wynik.DepozytZabezpieczajacy;
    s.W = wynik.WartoscPortfela;
    s.Z = wynik.ZyskZFutures;
    return s;
}

TSkladPortfela SkladNaDzien(TStanPortfela& stan, const TListKursow& kursy, double dzien) {
    TSkladPortfela s;
    s.TytulWykresu = TekstDaty(dzien);
    stan.SkladNaDzien.clear();
    for (std::size_t i = 0; i < stan.Transakcje.size(); ++i) {
        // A copy: booking may add the name to the paper list, never to the transactions.
        const TOpPap r = stan.Transakcje[i].Rekord;
        if (PorownajDaty(r.Data, dzien) > 0) {
            continue;
        }
        const qint64 ilosc = r.Ilosc;
        if (r.RodzajOp == OpUznanie || r.RodzajOp == OpWniesienie) {
            stan.DodajPozycjeNaDzien(r.Nazwa.Tekst(), ilosc, r.Depozyt, dzien);
        } else if (r.RodzajOp == OpObciazenie) {
            stan.DodajPozycjeNaDzien(r.Nazwa.Tekst(), -ilosc, r.Depozyt, dzien);
        }
    }
    PodsumowanieNaDzien(stan, dzien, s, kursy);
    const std::size_t n = stan.SkladNaDzien.size();
    // 50 / n has no meaning without rows; the cash slice alone then takes the first colour.
    const double krok = n > 0 ? 50.0 / static_cast<double>(n) : 1;
    s.Wycinki = Wycinki(stan.SkladNaDzien, krok, s.K);
    return s;
}

TSkladPortfela PokazSkladNaDzien(TStanPortfela& stan, const TListKursow& kursy, double dzien) {
    if (PorownajDaty(dzien, stan.Dzis) >= 0) {
        return MakeSkladChart(stan);
    }
    return SkladNaDzien(stan, kursy, dzien);
}

} // namespace merkat
