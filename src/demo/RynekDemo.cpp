#include "demo/RynekDemo.h"

#include "core/common/Daty.h"
#include "core/common/Pliki.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace merkat::demo {
namespace {

// splitmix64: the same numbers on every machine, unlike the standard library's distributions.
class TLosowanie {
public:
    explicit TLosowanie(std::uint64_t ziarno) : stan_(ziarno) {}
    double Rowna() { // [0, 1)
        return static_cast<double>(Nastepna() >> 11) * 0x1.0p-53;
    }
    double Normalna() { // Box-Muller
        const double u = 1.0 - Rowna();
        return std::sqrt(-2.0 * std::log(u)) * std::cos(6.283185307179586 * Rowna());
    }

private:
    std::uint64_t Nastepna() {
        std::uint64_t z = (stan_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    std::uint64_t stan_;
};

bool Swieto(const QDate& d) {
    static const int Stale[][2] = {{1, 1},  {1, 6},   {5, 1},   {5, 3},   {8, 15},
                                   {11, 1}, {11, 11}, {12, 24}, {12, 25}, {12, 26}};
    for (const auto& s : Stale) {
        if (d.month() == s[0] && d.day() == s[1]) {
            return true;
        }
    }
    return false;
}

std::vector<QDate> DniSesji() {
    std::vector<QDate> dni;
    for (QDate d = PoczatekDanych; d <= DniPakietow[1]; d = d.addDays(1)) {
        if (d.dayOfWeek() <= 5 && !Swieto(d)) {
            dni.push_back(d);
        }
    }
    return dni;
}

// The third Friday of the month: the last trading day of an index future.
QDate DzienWygasniecia(int rok, int miesiac) {
    QDate d(rok, miesiac, 1);
    while (d.dayOfWeek() != 5) {
        d = d.addDays(1);
    }
    return d.addDays(14);
}

struct TOpisAkcji {
    const char* Nazwa;
    double Start;
    double DryfRoczny;
    double Zmiennosc; // daily
    double Beta;
    double Plynnosc; // share of sessions with trading
    int OdMiesiaca;  // months after the start of the data before the debut
};

// Shares of varied behaviour: steady growers, decliners, volatile small caps, a thin market, a
// debut, and MEDIKOM, which splits 1:10.
const TOpisAkcji Akcje[] = {
    {"BANKPOL", 38.5, 0.12, 0.012, 1.1, 1, 0},     {"AGROPOL", 21.4, 0.05, 0.016, 0.8, 1, 0},
    {"MEDIKOM", 412.0, 0.25, 0.018, 0.9, 1, 0},    {"ENERGOS", 9.85, -0.10, 0.014, 0.7, 1, 0},
    {"HUTAMET", 64.2, 0.02, 0.020, 1.3, 1, 0},     {"CHEMAX", 18.7, -0.20, 0.017, 1.0, 1, 0},
    {"TELNET", 5.42, 0.08, 0.013, 0.6, 1, 0},      {"BUDREX", 12.3, 0.30, 0.022, 1.2, 1, 0},
    {"INFOSOFT", 146.0, 0.35, 0.019, 1.0, 1, 0},   {"GAMESTAR", 88.0, -0.30, 0.030, 1.1, 1, 0},
    {"MLECZPOL", 33.1, 0.04, 0.009, 0.4, 1, 0},    {"PALIWEX", 71.5, 0.06, 0.015, 1.2, 1, 0},
    {"UBEZPOL", 44.0, 0.10, 0.011, 0.9, 1, 0},     {"KOLTRANS", 7.12, -0.05, 0.016, 0.8, 1, 0},
    {"DREWEX", 2.35, 0.15, 0.028, 0.7, 0.45, 0},   {"FARMAPOL", 26.9, 0.18, 0.014, 0.6, 1, 0},
    {"HANDLOX", 15.6, 0.00, 0.012, 0.9, 1, 0},     {"RUDAMET", 122.0, 0.07, 0.021, 1.4, 1, 0},
    {"SOLARPOL", 3.10, 0.45, 0.035, 1.0, 1, 14},   {"WODKAN", 51.0, 0.03, 0.008, 0.3, 1, 0},
    {"LOGISTYK", 19.4, 0.11, 0.015, 1.0, 1, 0},    {"MEBLOPOL", 8.75, -0.15, 0.018, 0.9, 1, 0},
    {"NIERUCHOM", 13.2, 0.02, 0.013, 0.8, 0.8, 0}, {"ODZIEX", 27.3, 0.20, 0.024, 1.1, 1, 0},
    {"PAPIERPOL", 4.60, -0.40, 0.020, 0.9, 1, 0},  {"SZKLOMAX", 36.8, 0.09, 0.014, 1.0, 1, 0},
    {"TURYSTA", 11.9, 0.16, 0.019, 1.0, 1, 0},
};

struct TOpisIndeksu {
    const char* Nazwa;
    double Start;
    double DryfRoczny;
    double Beta;
    double Wlasna; // daily volatility of its own
};

const TOpisIndeksu Indeksy[] = {
    {"WIG20", 1900.0, 0.08, 1.0, 0.002},  {"WIG", 63000.0, 0.10, 0.9, 0.002},
    {"MIDWIG", 5200.0, 0.12, 0.7, 0.005}, {"WIRR", 9400.0, 0.06, 0.5, 0.007},
    {"NIF", 2900.0, 0.02, 0.4, 0.009},
};

THistoriaTekstowa NowaHistoria(const QString& nazwa, std::uint8_t typ) {
    THistoriaTekstowa h;
    h.NazwaWPliku = nazwa;
    h.Nazwa = nazwa;
    h.Typ = typ;
    h.TypZgadniety = false;
    return h;
}

// A session around the close: the open near the previous close, the extremes beyond both.
TSesjaTekstowa SesjaWokol(TLosowanie& los, const QDate& d, double poprzednie, double zamkniecie,
                          double zmiennosc, double krok, double wolumen) {
    TSesjaTekstowa s;
    s.Data = DniZDaty(d);
    s.Otwarcie = Zaokraglij(poprzednie * (1 + 0.3 * zmiennosc * los.Normalna()), krok);
    s.Zamkniecie = Zaokraglij(zamkniecie, krok);
    s.Maksimum = Zaokraglij(
        std::max(s.Otwarcie, s.Zamkniecie) * (1 + 0.5 * zmiennosc * std::abs(los.Normalna())), krok);
    s.Minimum = Zaokraglij(
        std::min(s.Otwarcie, s.Zamkniecie) * (1 - 0.5 * zmiennosc * std::abs(los.Normalna())), krok);
    s.Otwarcie = std::clamp(s.Otwarcie, s.Minimum, s.Maksimum);
    s.Wolumen = std::round(wolumen);
    return s;
}

} // namespace

TRynekDemo ZbudujRynekDemo() {
    TRynekDemo r;
    r.Dni = DniSesji();
    TLosowanie los(20240101);
    std::vector<double> rynek;
    for (std::size_t i = 0; i < r.Dni.size(); ++i) {
        rynek.push_back(0.011 * los.Normalna());
    }
    std::vector<double> wig20;
    for (const TOpisIndeksu& o : Indeksy) {
        THistoriaTekstowa h = NowaHistoria(QString::fromLatin1(o.Nazwa), 'A');
        double poziom = o.Start;
        for (std::size_t i = 0; i < r.Dni.size(); ++i) {
            const double poprzedni = poziom;
            poziom *= std::exp(o.DryfRoczny / 250 + o.Beta * rynek[i] + o.Wlasna * los.Normalna());
            h.Sesje.push_back(SesjaWokol(los, r.Dni[i], poprzedni, poziom, 0.008, 0.01,
                                         2.0e5 * std::exp(0.3 * los.Normalna())));
        }
        if (h.Nazwa == QLatin1String("WIG20")) {
            for (const TSesjaTekstowa& s : h.Sesje) {
                wig20.push_back(s.Zamkniecie);
            }
        }
        r.Historie.push_back(std::move(h));
    }
    for (const TOpisAkcji& o : Akcje) {
        THistoriaTekstowa h = NowaHistoria(QString::fromLatin1(o.Nazwa), 'A');
        const QDate debiut = PoczatekDanych.addMonths(o.OdMiesiaca);
        const bool dzieliSie = h.Nazwa == QLatin1String("MEDIKOM");
        double cena = o.Start;
        double poprzednia = cena;
        for (std::size_t i = 0; i < r.Dni.size(); ++i) {
            cena *= std::exp(o.DryfRoczny / 250 + o.Beta * rynek[i] + o.Zmiennosc * los.Normalna());
            const double handel = los.Rowna();
            const double wolumen = 4.0e4 / std::sqrt(o.Start) * std::exp(0.5 * los.Normalna());
            if (r.Dni[i] < debiut || handel >= o.Plynnosc) {
                continue;
            }
            // The database keeps the prices as quoted: after the split they are a tenth.
            const double czynnik = dzieliSie && r.Dni[i] > DzienSplitu ? WspolczynnikSplitu : 1;
            const double krok = cena / czynnik < 10 ? 0.01 : 0.05;
            h.Sesje.push_back(SesjaWokol(los, r.Dni[i], poprzednia / czynnik, cena / czynnik, o.Zmiennosc,
                                         krok, wolumen * czynnik));
            poprzednia = cena;
        }
        r.Historie.push_back(std::move(h));
    }
    // The bonds: a fixed-rate DS drifting around par, a zero-coupon OK pulled to 100 at maturity.
    {
        THistoriaTekstowa ds = NowaHistoria(QStringLiteral("DS0727"), 'O');
        THistoriaTekstowa ok = NowaHistoria(QStringLiteral("OK0725"), 'O');
        const QDate wykup(2025, 7, 25);
        double odchylenie = 0;
        for (std::size_t i = 0; i < r.Dni.size(); ++i) {
            odchylenie = 0.98 * odchylenie + 0.15 * los.Normalna();
            const double lata = r.Dni[i].daysTo(wykup) / 365.0;
            const double cenaOk = 100 / std::pow(1.058, lata) + 0.05 * los.Normalna();
            if (los.Rowna() < 0.7) {
                ds.Sesje.push_back(SesjaWokol(los, r.Dni[i], 96.5 + odchylenie, 96.5 + odchylenie, 0.001,
                                              0.01, 50 + 200 * los.Rowna()));
            }
            if (los.Rowna() < 0.6) {
                ok.Sesje.push_back(
                    SesjaWokol(los, r.Dni[i], cenaOk, cenaOk, 0.001, 0.01, 20 + 100 * los.Rowna()));
            }
        }
        r.Historie.push_back(std::move(ds));
        r.Historie.push_back(std::move(ok));
    }
    // WIG20 futures of the quarterly series, each quoted for the nine months before its expiry.
    static const char Kody[] = {'H', 'M', 'U', 'Z'};
    for (int rok = 2023; rok <= 2025; ++rok) {
        for (int kwartal = 0; kwartal < 4; ++kwartal) {
            const QDate wygasa = DzienWygasniecia(rok, 3 * (kwartal + 1));
            const QDate od = wygasa.addMonths(-9);
            if (wygasa < PoczatekDanych || od > DniPakietow[1]) {
                continue;
            }
            const QString nazwa = QStringLiteral("FW20%1%2")
                                      .arg(QLatin1Char(Kody[kwartal]))
                                      .arg(rok % 100, 2, 10, QLatin1Char('0'));
            THistoriaTekstowa h = NowaHistoria(nazwa, 'F');
            double poprzednia = 0;
            for (std::size_t i = 0; i < r.Dni.size(); ++i) {
                if (r.Dni[i] < od || r.Dni[i] > wygasa) {
                    continue;
                }
                const double cena = wig20[i] * (1 + 0.00012 * r.Dni[i].daysTo(wygasa)) + 2 * los.Normalna();
                h.Sesje.push_back(
                    SesjaWokol(los, r.Dni[i], poprzednia > 0 ? poprzednia : cena, cena, 0.006, 1,
                               3000 * std::exp(0.5 * los.Normalna()) / (1 + r.Dni[i].daysTo(wygasa) / 60.0)));
                poprzednia = cena;
            }
            r.Kontrakty.push_back(wygasa);
            r.NazwyKontraktow << nazwa;
            r.Historie.push_back(std::move(h));
        }
    }
    return r;
}

const TSesjaTekstowa* TRynekDemo::Sesja(const QString& nazwa, const QDate& dzien) const {
    for (const THistoriaTekstowa& h : Historie) {
        if (h.Nazwa == nazwa) {
            for (const TSesjaTekstowa& s : h.Sesje) {
                if (DataZDni(s.Data) >= dzien) {
                    return &s;
                }
            }
        }
    }
    throw TBladWeWy(QStringLiteral("Brak notowania %1 z dnia %2").arg(nazwa, TekstDaty(dzien)));
}

std::vector<THistoriaTekstowa> HistorieDoKonca(const TRynekDemo& r) {
    std::vector<THistoriaTekstowa> wynik;
    for (THistoriaTekstowa h : r.Historie) {
        std::erase_if(h.Sesje, [](const TSesjaTekstowa& s) { return DataZDni(s.Data) > KoniecHistorii; });
        if (!h.Sesje.empty()) {
            wynik.push_back(std::move(h));
        }
    }
    return wynik;
}

std::vector<TKursDzienny> KursyDnia(const TRynekDemo& r, const QDate& dzien) {
    std::vector<TKursDzienny> kursy;
    for (const THistoriaTekstowa& h : r.Historie) {
        for (const TSesjaTekstowa& s : h.Sesje) {
            if (DataZDni(s.Data) == dzien) {
                TKursDzienny k;
                k.Nazwa.Ustaw(h.Nazwa);
                k.Otwarcie = s.Otwarcie;
                k.Maksimum = s.Maksimum;
                k.Minimum = s.Minimum;
                k.Zamkniecie = s.Zamkniecie;
                k.Wolumen = s.Wolumen;
                k.Typ = h.Typ;
                kursy.push_back(k);
            }
        }
    }
    return kursy;
}

double Zaokraglij(double x, double krok) {
    return std::round(x / krok) * krok;
}

} // namespace merkat::demo
