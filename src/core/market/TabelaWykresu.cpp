#include "core/market/TabelaWykresu.h"

#include "core/common/Daty.h"
#include "core/common/Komunikaty.h"
#include "core/common/Liczby.h"
#include "core/common/NumeryBledow.h"
#include "core/common/Pliki.h"
#include "core/market/ListKursow.h"
#include "core/market/RekordyKursow.h"
#include "core/market/Split.h"
#include "core/market/TmpKursy.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace merkat {

double CenaObligacjiWykresu(const TListKursow& baza, const QString& nazwa, double kurs, double dzien) {
    if (nazwa.startsWith(QLatin1String("OK"))) {
        return kurs / 100 * 1000;
    }
    const TWpisOdsetek* odsetki = baza.OdsetkiNaDzien(nazwa, dzien);
    if (!odsetki) {
        odsetki = baza.PierwszeOdsetki(nazwa);
    }
    if (odsetki) {
        return kurs / 100 * static_cast<double>(odsetki->Rekord.Nominal) + odsetki->Rekord.Wartosc;
    }
    if (const QString* linia = baza.LiniaNominalu(nazwa)) {
        bool liczba = false;
        const int nominal = linia->mid(3).toInt(&liczba);
        // The window's rule, unlike the valuation's: a nominal that is no number leaves the price
        // in per cent as it is.
        return kurs / 100 * (liczba ? nominal : 100);
    }
    return kurs / 100 * 1000;
}

bool TTabelaWykresu::Zaladuj(const TListKursow& baza, const QString& nazwa, const QString& sciezkaSplitow,
                             IKomunikaty& komunikaty) {
    punkty_.clear();
    swiece_.clear();
    nazwa_.clear();
    zakresOd_ = zakresDo_ = 0;
    pierwszy_ = 1;
    ostatni_ = 0;
    const int i = baza.Indeks(nazwa);
    if (i < 0) {
        return false;
    }
    nazwa_ = nazwa;
    const TKursyPapieru& papier = baza.Papiery()[static_cast<std::size_t>(i)];
    typ_ = papier.Typ;
    const QString przycieta = PrzytnijNazwe(nazwa);
    // Split.dat read once for the whole history, by the same rule as every single lookup.
    const std::vector<TSplit> splity = SplityPapieru(przycieta, sciezkaSplitow);
    punkty_.reserve(papier.Kursy.size());
    bool blad = false;
    for (const TKursDnia& k : papier.Kursy) {
        double cena = k.Kurs / WspolczynnikZeSplitow(splity, k.Data);
        if (papier.Typ == TypObligacji) {
            cena = CenaObligacjiWykresu(baza, przycieta, cena, k.Data);
        }
        const double dzien = std::floor(k.Data);
        // A day or price that is no number cannot be drawn; a day out of range has no date.
        if (!std::isfinite(cena) || !std::isfinite(dzien) ||
            dzien < std::numeric_limits<std::int32_t>::min() ||
            dzien > std::numeric_limits<std::int32_t>::max()) {
            blad = true;
            continue;
        }
        punkty_.push_back({static_cast<std::int32_t>(dzien), cena});
    }
    if (blad) {
        komunikaty.PokazBlad(Blad::DaneProgramu.Tekst(), Blad::DaneProgramu.Numer());
    }
    std::stable_sort(punkty_.begin(), punkty_.end(),
                     [](const TPunktWykresu& a, const TPunktWykresu& b) { return a.Dzien < b.Dzien; });
    if (!punkty_.empty()) {
        zakresOd_ = 1;
        zakresDo_ = N();
    }
    pierwszy_ = 1;
    ostatni_ = N();
    return true;
}

QString TTabelaWykresu::TekstCT() const {
    if (punkty_.empty()) {
        return nazwa_;
    }
    return nazwa_ + QStringLiteral("    [") + FormatKwoty(Punkt(N()).Cena) + QLatin1Char(']');
}

QString TTabelaWykresu::TekstZm() const {
    if (N() < 2 || Punkt(N() - 1).Cena == 0) {
        return QString();
    }
    return FormatKwoty((Punkt(N()).Cena / Punkt(N() - 1).Cena - 1) * 100) + QLatin1Char('%');
}

TKolorZmiany TTabelaWykresu::KolorZm() const {
    if (TekstZm().isEmpty()) {
        return TKolorZmiany::Bialy;
    }
    const double ostatnia = Punkt(N()).Cena;
    const double poprzednia = Punkt(N() - 1).Cena;
    return ostatnia < poprzednia   ? TKolorZmiany::Czerwony
           : ostatnia > poprzednia ? TKolorZmiany::Zielony
                                   : TKolorZmiany::Bialy;
}

bool TTabelaWykresu::WybierzZakres(int od, int do_) {
    if (punkty_.empty() || od < 0 || od >= do_) {
        return false;
    }
    zakresOd_ = od + 1;
    zakresDo_ = std::min(do_ + 1, N());
    if (zakresOd_ >= zakresDo_) {
        // A "from" position past the table: the range stays as it was shown.
        zakresOd_ = pierwszy_;
        zakresDo_ = ostatni_;
        return false;
    }
    pierwszy_ = zakresOd_;
    ostatni_ = zakresDo_;
    return true;
}

bool TTabelaWykresu::Zawez() {
    if (!(zakresOd_ + 5 < zakresDo_)) {
        return false;
    }
    zakresOd_ += 5;
    pierwszy_ = zakresOd_;
    ostatni_ = zakresDo_;
    return true;
}

void TTabelaWykresu::Rozszerz() {
    if (zakresOd_ > 5) {
        zakresOd_ -= 5;
    }
    pierwszy_ = zakresOd_;
    ostatni_ = zakresOd_ < zakresDo_ ? zakresDo_ : zakresOd_ - 1;
}

QString TTabelaWykresu::Odczyt(double x) const {
    if (!std::isfinite(x) || std::abs(x) > 1e9) {
        return QString();
    }
    const long long k = std::llround(x) + zakresOd_;
    if (k < 1 || k > N()) {
        return QString();
    }
    const TPunktWykresu& p = Punkt(static_cast<int>(k));
    return TekstDaty(static_cast<double>(p.Dzien)) + QStringLiteral(" - ") + FormatKwoty(p.Cena);
}

bool TTabelaWykresu::ZaladujSwiece(const TListKursow& baza, const QString& katalogKursow,
                                   const QString& sciezkaSplitow) {
    swiece_.assign(punkty_.size(), TSwieca{});
    const QString przycieta = PrzytnijNazwe(nazwa_);
    const QString nazwaPliku = przycieta + QStringLiteral(".kur");
    if (przycieta.isEmpty() || !ZwyklaNazwaPliku(nazwaPliku)) {
        return false;
    }
    const QString sciezka = ZnajdzBezWielkosciLiter(katalogKursow, nazwaPliku);
    if (sciezka.isEmpty()) {
        return false;
    }
    const QByteArray dane = CzytajCalyPlik(sciezka);
    const std::vector<TSplit> splity = SplityPapieru(przycieta, sciezkaSplitow);
    const auto cena = [&](double kurs, double dzien) {
        double c = kurs / WspolczynnikZeSplitow(splity, dzien);
        return typ_ == TypObligacji ? CenaObligacjiWykresu(baza, przycieta, c, dzien) : c;
    };
    const auto* p = reinterpret_cast<const std::uint8_t*>(dane.constData());
    const std::size_t ile = static_cast<std::size_t>(dane.size()) / TKursPelny::Rozmiar;
    for (std::size_t r = 0; r < ile; ++r) {
        const TKursPelny k = TKursPelny::Czytaj(p + r * TKursPelny::Rozmiar);
        const double dzien = std::floor(k.Data);
        if (!std::isfinite(dzien)) {
            continue;
        }
        // The first point of that day, as the points are sorted by day.
        const auto it = std::lower_bound(punkty_.begin(), punkty_.end(), dzien,
                                         [](const TPunktWykresu& a, double d) { return a.Dzien < d; });
        if (it == punkty_.end() || it->Dzien != dzien) {
            continue;
        }
        TSwieca& s = swiece_[static_cast<std::size_t>(it - punkty_.begin())];
        s = {true, cena(k.Otwarcie, k.Data), cena(k.Maksimum, k.Data), cena(k.Minimum, k.Data),
             cena(k.Zamkniecie, k.Data)};
    }
    return true;
}

std::vector<TSwiecaWykresu> TTabelaWykresu::SwieceWidoczne(int najwiecej) const {
    std::vector<TSwiecaWykresu> w;
    const int ile = ostatni_ - pierwszy_ + 1;
    if (ile <= 0 || swiece_.size() != punkty_.size() || najwiecej < 1) {
        return w;
    }
    const int g = (ile + najwiecej - 1) / najwiecej;
    w.reserve(static_cast<std::size_t>((ile + g - 1) / g));
    for (int od = 0; od < ile; od += g) {
        const int do_ = std::min(od + g, ile); // points od .. do_ - 1 of the shown ones
        bool jest = false;
        TSwiecaWykresu s;
        for (int i = od; i < do_; ++i) {
            const TSwieca& z = swiece_[static_cast<std::size_t>(pierwszy_ - 1 + i)];
            if (!z.Jest) {
                continue;
            }
            if (!jest) {
                s.Otwarcie = z.Otwarcie;
                s.Maksimum = z.Maksimum;
                s.Minimum = z.Minimum;
                jest = true;
            }
            s.Maksimum = std::max(s.Maksimum, z.Maksimum);
            s.Minimum = std::min(s.Minimum, z.Minimum);
            s.Zamkniecie = z.Zamkniecie;
        }
        if (jest) {
            s.X = od + (do_ - 1 - od) / 2.0;
            w.push_back(s);
        }
    }
    return w;
}

std::vector<double> TTabelaWykresu::SredniaProsta(int dlugosc) const {
    std::vector<double> w(punkty_.size(), std::numeric_limits<double>::quiet_NaN());
    if (dlugosc < 1) {
        return w;
    }
    const auto n = static_cast<std::size_t>(dlugosc);
    double suma = 0;
    for (std::size_t i = 0; i < punkty_.size(); ++i) {
        suma += punkty_[i].Cena;
        if (i >= n) {
            suma -= punkty_[i - n].Cena;
        }
        if (i + 1 >= n) {
            w[i] = suma / dlugosc;
        }
    }
    return w;
}

std::vector<double> TTabelaWykresu::SredniaWykladnicza(int dlugosc) const {
    std::vector<double> w(punkty_.size(), std::numeric_limits<double>::quiet_NaN());
    const auto n = static_cast<std::size_t>(std::max(dlugosc, 0));
    if (dlugosc < 1 || punkty_.size() < n) {
        return w;
    }
    double srednia = 0;
    for (std::size_t i = 0; i < n; ++i) {
        srednia += punkty_[i].Cena;
    }
    srednia /= dlugosc;
    w[n - 1] = srednia;
    const double alfa = 2.0 / (dlugosc + 1);
    for (std::size_t i = n; i < punkty_.size(); ++i) {
        srednia += alfa * (punkty_[i].Cena - srednia);
        w[i] = srednia;
    }
    return w;
}

} // namespace merkat
