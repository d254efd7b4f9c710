// The bundled demo installation, generated: a fictional market of two years, its update packages,
// news, an advertising message, tables and two portfolios, all written through the program's own
// writers. The generator is seeded and uses no clock, so a run reproduces demo/ byte for byte.

#include "cli/Cli.h"
#include "core/common/Cp1250.h"
#include "core/common/Daty.h"
#include "core/common/Pliki.h"
#include "core/common/PlikiTekstowe.h"
#include "core/common/WpisyPaczki.h"
#include "core/fees/Depozyty.h"
#include "core/fees/TabelaProwizji.h"
#include "core/market/NotowaniaTekstoweScalanie.h"
#include "core/market/RekordyKursow.h"
#include "core/market/SplitLista.h"
#include "core/organizer/Organizer.h"
#include "core/organizer/WpisyOrganizera.h"
#include "core/portfolio/PlikPortfela.h"
#include "core/portfolio/PrzebiegiTransakcji.h"
#include "core/shell/Kodowanie.h"
#include "core/tools/Reklamy.h"

#include <QDir>
#include <QMap>

#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

namespace merkat::cli {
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

const QDate PoczatekDanych(2023, 1, 2);
const QDate KoniecHistorii(2024, 12, 31);
// The two later days sent as update packages.
const QDate DniPakietow[] = {QDate(2025, 1, 2), QDate(2025, 1, 3)};
// The last day quoted before MEDIKOM's split: its factor applies to that day and every day before.
const QDate DzienSplitu(2024, 4, 12);
constexpr int WspolczynnikSplitu = 10;
constexpr double ProcentDepozytu = 8;
constexpr double MnoznikWig20 = 20;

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

double Zaokraglij(double x, double krok) {
    return std::round(x / krok) * krok;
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

// Every session of every instrument, generated for the whole span, packages' days included.
struct TRynek {
    std::vector<QDate> Dni;
    std::vector<THistoriaTekstowa> Historie;
    std::vector<QDate> Kontrakty; // expiry of each futures history, in their order
    QStringList NazwyKontraktow;

    // The first session of `nazwa` on `dzien` or after it: thin markets do not trade every day.
    const TSesjaTekstowa* Sesja(const QString& nazwa, const QDate& dzien) const {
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

TRynek ZbudujRynek() {
    TRynek r;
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

// The part of every history up to the last day of the database; the package days are sent later.
std::vector<THistoriaTekstowa> HistorieDoKonca(const TRynek& r) {
    std::vector<THistoriaTekstowa> wynik;
    for (THistoriaTekstowa h : r.Historie) {
        std::erase_if(h.Sesje, [](const TSesjaTekstowa& s) { return DataZDni(s.Data) > KoniecHistorii; });
        if (!h.Sesje.empty()) {
            wynik.push_back(std::move(h));
        }
    }
    return wynik;
}

// An update package as the maker's data service writes it: the 16-byte header ("~", a zero, the
// day's digits, zeros), then the day file yyyymmdd.dat in the pack-file format.
void ZapiszPakiet(const QString& folder, const QDate& dzien, const TRynek& r) {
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
    QByteArray plik(static_cast<qsizetype>(kursy.size() * TKursDzienny::Rozmiar), '\0');
    for (std::size_t i = 0; i < kursy.size(); ++i) {
        kursy[i].Pisz(reinterpret_cast<std::uint8_t*>(plik.data()) + i * TKursDzienny::Rozmiar);
    }
    const QString cyfry = dzien.toString(QStringLiteral("yyyyMMdd"));
    QByteArray pakiet(16, '\0');
    pakiet[0] = '~';
    pakiet.replace(2, 8, cyfry.toLatin1());
    pakiet += PiszWpisPaczki(cyfry + QStringLiteral(".dat"), plik);
    ZapiszAtomowo(QDir(folder).filePath(cyfry + QStringLiteral(".dat")), pakiet);
}

void ZapiszTekst(const QString& sciezka, const QString& tekst) {
    ZapiszAtomowo(sciezka, DoCp1250(tekst));
}

void ZapiszTabeleProwizji(const QString& katalog) {
    TPlikTabeli t;
    t.DepozytDomyslny = 10;
    t.Progi[TypA] = {{0, 10000, 0.39, 5},
                     {10000.01, 50000, 0.3, 39},
                     {50000.01, 100000, 0.25, 159},
                     {100000.01, 100000000, 0.2, 250}};
    t.Progi[TypO] = {{0, 1000000, 0.2, 2}};
    t.Progi[TypF] = {{0, 10, 9, 0}, {11, 1000, 7.5, 0}};
    t.Progi[TypW] = {{0, 100000, 0.39, 3}};
    ZapiszTabele(QDir(katalog).filePath(QStringLiteral("dane/tab_prow/Biuro.prw")), t);
}

void ZapiszDepozyty(const QString& katalog, const TRynek& r, IKomunikaty& komunikaty) {
    TTabelaDepozytow t(katalog, komunikaty);
    t.WczytajDepozyty(QStringLiteral("Demo"));
    while (!t.Wiersze().empty()) {
        t.Usun(0);
    }
    for (qsizetype i = 0; i < r.NazwyKontraktow.size(); ++i) {
        t.Dodaj(r.NazwyKontraktow[i], DniZDaty(r.Kontrakty[static_cast<std::size_t>(i)]), QStringLiteral("8"),
                QStringLiteral("20"));
    }
    t.ZapiszDepozyty();
}

void ZapiszWiadomosci(const QString& katalog, IKomunikaty& komunikaty) {
    struct TDzien {
        QDate Dzien;
        QStringList Linie; // title, body, title, body...
    };
    const TDzien Dni[] = {
        {QDate(2024, 12, 2),
         {QStringLiteral("BANKPOL: walne zgromadzenie"),
          QStringLiteral(
              "Zarząd spółki BANKPOL zwołał walne zgromadzenie na 20 grudnia. Dane demonstracyjne."),
          QStringLiteral("Kalendarz sesji"),
          QStringLiteral("Ostatnia sesja roku odbędzie się 31 grudnia. Dane demonstracyjne.")}},
        {QDate(2024, 12, 20),
         {QStringLiteral("Wygasła seria FW20Z24"),
          QStringLiteral("Dziś wygasła grudniowa seria kontraktów na WIG20. Dane demonstracyjne.")}},
        {QDate(2025, 1, 2),
         {QStringLiteral("Nowy rok na giełdzie"),
          QStringLiteral(
              "Pierwsza sesja roku: pakiet aktualizacji czeka w folderze pakiety. Dane demonstracyjne.")}},
    };
    TOrganizer organizer(katalog, komunikaty);
    organizer.Wczytaj();
    for (const TDzien& d : Dni) {
        ZapiszLinie(SciezkaWiadomosci(katalog, d.Dzien), d.Linie);
        organizer.NoweWiadomosciDnia(d.Dzien);
    }
    organizer.ZapiszZnaczniki();
}

void ZapiszReklame(const QString& katalog) {
    const QDir reklamy(KatalogReklam(katalog));
    ZapiszLinie(
        reklamy.filePath(QStringLiteral("demo.txt")),
        {QStringLiteral("demo"), QStringLiteral("Witamy w wersji demonstracyjnej"), QStringLiteral("5")});
    // The smallest animation file: the header, an empty frame rectangle, 12 frames a second, one
    // frame, the end tag.
    const char swf[] = {'F', 'W', 'S', 6, 15, 0, 0, 0, 0, 0, 12, 1, 0, 0, 0};
    ZapiszAtomowo(reklamy.filePath(QStringLiteral("demo.swf")), QByteArray(swf, sizeof swf));
}

// Operations entered as the transaction panel enters them: the commission from the portfolio's
// own calculators, the futures value as nominal with the deposit percent beside it.
class TBudowaPortfela {
public:
    TBudowaPortfela(TPlikPortfela& p, const TRynek& r) : p_(p), r_(r) {}

    void Papier(const char* nazwa, const char* data, int ilosc, std::uint8_t rodzaj, const QString& nazwaOp) {
        const QString n = QString::fromLatin1(nazwa);
        const QDate d = QDate::fromString(QString::fromLatin1(data), Qt::ISODate);
        const TSesjaTekstowa* s = r_.Sesja(n, d);
        TOpPap op;
        op.Nazwa = n;
        op.Data = s->Data;
        op.Ilosc = ilosc;
        op.RodzajOp = rodzaj;
        op.NazwaOp = nazwaOp;
        const bool kontrakt = n.startsWith(QLatin1String("FW20"));
        const bool obligacja = n.startsWith(QLatin1String("DS")) || n.startsWith(QLatin1String("OK"));
        if (kontrakt) {
            op.TypPapieru = TypKontrakty;
            op.Kurs = s->Zamkniecie;
            op.Depozyt = ProcentDepozytu;
            op.WartoscBrutto = ilosc * op.Kurs * MnoznikWig20;
            op.Prowizja = p_.ObliczProwizje(TypF, ilosc);
        } else {
            op.TypPapieru = obligacja ? TypObligacje : TypAkcje;
            // A bond is bought at its price per bond: the percentage quote of a 1000 zł nominal.
            op.Kurs = obligacja ? Zaokraglij(s->Zamkniecie * 10, 0.01) : s->Zamkniecie;
            op.WartoscBrutto = ilosc * op.Kurs;
            op.Prowizja =
                rodzaj == OpWniesienie ? 0 : p_.ObliczProwizje(obligacja ? TypO : TypA, op.WartoscBrutto);
        }
        const bool zmniejsza = kontrakt ? nazwaOp.startsWith(QLatin1String("Zamk")) : rodzaj == OpObciazenie;
        op.WartoscNetto = zmniejsza ? op.WartoscBrutto - op.Prowizja : op.WartoscBrutto + op.Prowizja;
        p_.PosPapiery.Dodaj(op);
    }
    void Gotowka(const char* data, const QString& nazwaOp, double uznanie, double obciazenie, bool naIndeks,
                 const QString& uwagi = {}) {
        TOpFin f;
        f.Data = DniZDaty(QDate::fromString(QString::fromLatin1(data), Qt::ISODate));
        f.NazwaOp = nazwaOp;
        f.Uwagi = uwagi;
        f.Uznanie = uznanie;
        f.Obciazenie = obciazenie;
        f.WplywNaIndeks = naIndeks ? 1 : 0;
        p_.OperacjeFin.Dodaj(f);
    }

private:
    TPlikPortfela& p_;
    const TRynek& r_;
};

// The header is saved and loaded again first, so that the operations get their commissions from
// the calculators the portfolio itself sets up from its tables.
void ZalozPortfel(TPlikPortfela& p, const QString& katalog, const QString& nazwa, const QString& opis,
                  double stanPoczatkowy) {
    p.KatalogProgramu = katalog;
    p.DataZalozenia = DniZDaty(PoczatekDanych);
    p.Wlasciciel = QStringLiteral("Jan Kowalski");
    p.Nazwa = nazwa;
    p.TabProwA = QStringLiteral("Biuro");
    p.TabProwO = QStringLiteral("Biuro");
    p.TabProwF = QStringLiteral("Biuro");
    p.TabProwW = QStringLiteral("#N");
    p.ProwLinW = 0.39;
    for (TNapis256* t : {&p.PodatekA, &p.PodatekO, &p.PodatekF, &p.PodatekW}) {
        *t = QStringLiteral("#N");
    }
    p.MetodaFIFO = 1;
    p.StanPoczatkowy = stanPoczatkowy;
    p.UstawOpis(opis);
    const QString sciezka = QDir(katalog).filePath(QStringLiteral("dane/portfele/%1.prt").arg(nazwa));
    if (!p.Zapisz(sciezka) || !p.Wczytaj(sciezka, true)) {
        throw TBladWeWy(QStringLiteral("Nie można założyć portfela %1").arg(sciezka));
    }
}

void ZapiszPortfele(const QString& katalog, const TRynek& r, IKomunikaty& komunikaty) {
    const QString portfele = QDir(katalog).filePath(QStringLiteral("dane/portfele/"));
    TPlikPortfela demo(komunikaty);
    ZalozPortfel(demo, katalog, QStringLiteral("Demo"),
                 QStringLiteral("Portfel demonstracyjny (dane fikcyjne).\r\nAkcje, obligacje i kontrakty "
                                "terminowe na WIG20."),
                 60000);
    TBudowaPortfela b(demo, r);
    b.Papier("BANKPOL", "2023-01-02", 200, OpWniesienie, QStringLiteral("Wniesienie papieru"));
    b.Papier("AGROPOL", "2023-01-10", 300, OpUznanie, QStringLiteral("Zakup papierów"));
    b.Papier("AGROPOL", "2023-02-15", 200, OpUznanie, QStringLiteral("Zakup papierów"));
    b.Papier("MEDIKOM", "2023-03-01", 20, OpUznanie, QStringLiteral("Zakup papierów"));
    b.Papier("DS0727", "2023-04-03", 10, OpUznanie, QStringLiteral("Zakup papierów"));
    b.Papier("OK0725", "2023-05-04", 15, OpUznanie, QStringLiteral("Zakup papierów"));
    b.Gotowka("2023-06-01", QStringLiteral("Wpłata własna"), 10000, 0, false);
    b.Gotowka("2023-06-20", QStringLiteral("Dywidenda"), 370, 0, true,
              QStringLiteral("BANKPOL: 200 szt. po 1,85 zł"));
    // FIFO: the 400 sold are the 300 of January and 100 of February.
    b.Papier("AGROPOL", "2023-09-01", 400, OpObciazenie, QStringLiteral("Sprzedaż papierów"));
    b.Papier("INFOSOFT", "2023-10-02", 40, OpUznanie, QStringLiteral("Zakup papierów"));
    b.Gotowka("2023-12-29", QStringLiteral("Księgowanie odsetek"), 142.37, 0, true);
    b.Gotowka("2024-02-01", QStringLiteral("Wypłata własna"), 0, 3000, false);
    b.Papier("FW20Z24", "2024-06-03", 2, OpUznanie, OtwarcieDlugiej);
    b.Papier("FW20Z24", "2024-09-02", 2, OpObciazenie, ZamkniecieDlugiej);
    b.Papier("FW20H25", "2024-10-01", 1, OpUznanie, OtwarcieDlugiej);
    b.Papier("FW20M25", "2024-11-04", 1, OpObciazenie, OtwarcieKrotkiej);
    b.Papier("ENERGOS", "2024-12-02", 500, OpUznanie, QStringLiteral("Zakup papierów"));
    if (!demo.Zapisz(portfele + QStringLiteral("Demo.prt"))) {
        throw TBladWeWy(QStringLiteral("Nie można zapisać portfela Demo"));
    }

    TPlikPortfela emerytura(komunikaty);
    ZalozPortfel(emerytura, katalog, QStringLiteral("Emerytura"),
                 QStringLiteral("Mały portfel długoterminowy (dane fikcyjne)."), 15000);
    TBudowaPortfela e(emerytura, r);
    e.Papier("WODKAN", "2023-02-01", 100, OpUznanie, QStringLiteral("Zakup papierów"));
    e.Papier("UBEZPOL", "2023-02-01", 150, OpUznanie, QStringLiteral("Zakup papierów"));
    e.Gotowka("2024-06-28", QStringLiteral("Księgowanie odsetek"), 48.10, 0, true);
    if (!emerytura.Zapisz(portfele + QStringLiteral("Emerytura.prt"))) {
        throw TBladWeWy(QStringLiteral("Nie można zapisać portfela Emerytura"));
    }
}

int DemoGenerate(TKontekst& k, const QStringList& a) {
    if (a.size() != 1) {
        throw TBladUzycia{QStringLiteral("oczekiwano katalogu")};
    }
    const QDir katalog(a[0]);
    if (katalog.exists(QStringLiteral("dane/kursy/wgpw.dat"))) {
        k.Komunikaty.PokazBlad(QStringLiteral("Katalog %1 ma już bazę notowań").arg(a[0]), QString());
        return WyjscieBlad;
    }
    const QString root = katalog.absolutePath();
    for (const char* f : {"dane/portfele", "dane/kursy", "dane/kopie", "dane/tab_prow", "dane/tab_pod",
                          "dane/tab_dep", "dane/news", "dane/pic/other", "tmp", "pakiety"}) {
        if (!QDir().mkpath(QDir(root).filePath(QString::fromLatin1(f)))) {
            throw TBladWeWy(QStringLiteral("Nie można utworzyć katalogu %1").arg(QString::fromLatin1(f)));
        }
    }
    const TRynek rynek = ZbudujRynek();
    const QString kursy = QDir(root).filePath(QStringLiteral("dane/kursy"));
    ZapiszTekst(QDir(kursy).filePath(QStringLiteral("obligacje.nom")), QStringLiteral("DS=1000\r\n"));
    ScalHistorie(kursy, HistorieDoKonca(rynek));
    for (const QDate& d : DniPakietow) {
        ZapiszPakiet(QDir(root).filePath(QStringLiteral("pakiety")), d, rynek);
    }
    TListaSplitow splity;
    if (splity.Dodaj(QStringLiteral("MEDIKOM"), DniZDaty(DzienSplitu), QString::number(WspolczynnikSplitu),
                     k.Komunikaty) < 0) {
        return WyjscieBlad;
    }
    splity.Zapisz(QDir(root).filePath(QStringLiteral("dane/Split.dat")));
    ZapiszTekst(QDir(root).filePath(QStringLiteral("dane/NDK.ini")),
                QStringLiteral("WIG\r\nWIG20\r\nMIDWIG\r\nWIRR\r\nNIF\r\nMWIG40\r\nSWIG80\r\nWIG30\r\n"));
    // The list of imported days, empty, scrambled with the default key as an installation ships it:
    // the update import refuses to start without one.
    ZapiszAtomowo(QDir(root).filePath(QStringLiteral("dane/pobr.dat")),
                  KodujBajty(QByteArray(), DoCp1250(TKluczeKodowania{}.ListyDni)));
    ZapiszTabeleProwizji(root);
    ZapiszDepozyty(root, rynek, k.Komunikaty);
    ZapiszWiadomosci(root, k.Komunikaty);
    ZapiszReklame(root);
    ZapiszPortfele(root, rynek, k.Komunikaty);
    k.Wyjscie << root << '\n';
    return WyjscieOk;
}

const bool zarejestrowane = RejestrujPolecenia({
    {"demo generate", "demo generate DIR",
     "Writes the demo installation (quotes, packages, news, tables, portfolios) into DIR; the same every "
     "run.",
     DemoGenerate},
});

} // namespace
} // namespace merkat::cli
