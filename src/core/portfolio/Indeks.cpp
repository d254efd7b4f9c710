#include "core/portfolio/Indeks.h"

#include "core/common/Daty.h"
#include "core/common/Pliki.h"
#include "core/market/ListKursow.h"
#include "core/portfolio/StanPortfela.h"

#include <QDate>
#include <QHash>

#include <algorithm>
#include <cmath>

namespace merkat {

const std::array<const char*, 5> IndeksyRynku = {"WIG", "WIG20", "MIDWIG", "WIRR", "NIF"};

namespace {

constexpr int KodKontraktuWBazie = 2;

// A stored date's calendar day, as the quote database compares them.
double DzienCaly(double data) {
    return std::trunc(data);
}

// The day whose quote the database gives: Saturday and Sunday take Friday's.
double DzienNotowan(double dzien) {
    const QDate d = DataZDni(dzien);
    if (!d.isValid()) {
        return dzien;
    }
    switch (d.dayOfWeek()) {
    case Qt::Sunday:
        return dzien - 2;
    case Qt::Saturday:
        return dzien - 1;
    default:
        return dzien;
    }
}

// One security of the transaction list while the days are walked: its operations so far, summed
// apart for the days before today (valued at the day's price) and for today (at their own price).
struct TPapierIndeksu {
    QString Nazwa;
    int Indeks = -1;
    bool Kontrakt = false;
    bool Obligacja = false;
    double Mnoznik = 1;
    bool MaPrzed = false;
    double IloscPrzed = 0;   // signed; for futures the quantities made positive first
    double WartoscPrzed = 0; // signed own-price amounts, used when the day has no price
    double IloscDzis = 0;
    double WartoscDzis = 0;
    // Where the walk over the security's quotes stands: the first quote on or after the day,
    // and the last positive one before it.
    std::size_t Kursor = 0;
    std::ptrdiff_t OstatniDodatni = -1;
    // The last price found and its quote day.
    bool MaCene = false;
    double Klucz = 0;
    double Cena = 0;
};

// The database's price of the day (KursNaDzien), found by walking each security's quotes
// once over the whole range instead of searching them every day. Bonds, whose value grows
// with their interest, are asked every weekday.
double CenaZKursora(const TListKursow& kursy, TPapierIndeksu& p, double klucz) {
    const std::vector<TKursDnia>& k = kursy.Papiery()[static_cast<std::size_t>(p.Indeks)].Kursy;
    if (k.empty()) {
        return 0;
    }
    // Up to the first day with a quote the oldest price stands.
    if (!(DzienCaly(k.front().Data) < klucz)) {
        return k.front().Kurs;
    }
    for (; p.Kursor < k.size() && DzienCaly(k[p.Kursor].Data) < klucz; ++p.Kursor) {
        if (k[p.Kursor].Kurs > 0) {
            p.OstatniDodatni = static_cast<std::ptrdiff_t>(p.Kursor);
        }
    }
    // The day's own positive price, else the last positive one before, else the oldest.
    for (std::size_t m = p.Kursor; m < k.size() && DzienCaly(k[m].Data) == klucz; ++m) {
        if (k[m].Kurs > 0) {
            return k[m].Kurs;
        }
    }
    return k[p.OstatniDodatni >= 0 ? static_cast<std::size_t>(p.OstatniDodatni) : 0].Kurs;
}

// A weekend day has Friday's price: it is asked for once.
double Cena(const TListKursow& kursy, TPapierIndeksu& p, double dzien, double klucz) {
    if (p.Indeks < 0) {
        return 0;
    }
    if (!p.MaCene || klucz != p.Klucz) {
        if (p.Obligacja) {
            int typ = -1;
            bool znaleziony = false;
            p.Cena = kursy.KursNaDzien(p.Nazwa, typ, znaleziony, dzien);
        } else {
            p.Cena = CenaZKursora(kursy, p, klucz);
        }
        p.Klucz = klucz;
        p.MaCene = true;
    }
    return p.Cena;
}

// A security's entry with what the walk needs to know of it from the database.
TPapierIndeksu PapierZBazy(const TListKursow& kursy, const QString& nazwa) {
    TPapierIndeksu p;
    p.Nazwa = nazwa;
    p.Indeks = kursy.Indeks(nazwa);
    if (p.Indeks >= 0) {
        const TKursyPapieru& k = kursy.Papiery()[static_cast<std::size_t>(p.Indeks)];
        if (!k.Kursy.empty()) {
            p.Kontrakt = k.Typ == KodKontraktuWBazie;
            p.Obligacja = k.Typ == TypObligacji;
        }
    }
    return p;
}

// V, F and I of every day from `od` to `doDnia`. Each security is walked over all the days on
// its own, so its quotes are read in one sweep; the securities are added into each day in the
// order they first appear in the transaction list, the order a walk over the list adds them.
struct TDniWartosci {
    std::vector<double> V, F, I;
};

// One operation of a security, as it moves the security's sums.
struct TZmianaPapieru {
    double Dzien = 0;
    double Ilosc = 0;   // signed; for futures the quantity made positive first
    double Wartosc = 0; // signed amount at the operation's own price
};

TDniWartosci WartosciDni(const TDaneIndeksu& d, double od, double doDnia) {
    const std::size_t n = static_cast<std::size_t>(doDnia - od) + 1;
    TDniWartosci w{std::vector<double>(n, 0), std::vector<double>(n, 0), std::vector<double>(n, 0)};
    std::vector<double> papiery(n, 0);
    // Cash: the initial cash and every ledger row up to the day; flows of the day itself.
    double gotowka = d.StanPoczatkowy;
    std::size_t kasa = 0;
    for (std::size_t t = 0; t < n; ++t) {
        const double dzien = od + static_cast<double>(t);
        for (; kasa < d.Kasa.size() && DzienCaly(d.Kasa[kasa].Data) <= dzien; ++kasa) {
            const TWierszKasy& k = d.Kasa[kasa];
            gotowka += k.Kwoty.Przeplyw;
            // The investor's own flows: cash operations (and the settlement rows, which share
            // their code but move no flow) not marked as income of the portfolio.
            if (DzienCaly(k.Data) == dzien && k.Kod == TWierszKasy::KodUzytkownika && !k.WplywNaIndeks) {
                w.F[t] += k.Kwoty.Przeplyw;
            }
        }
        w.V[t] = gotowka;
    }
    // The operations up to the range end, grouped by security in order of first appearance.
    std::vector<TPapierIndeksu> lista;
    std::vector<std::vector<TZmianaPapieru>> zmiany;
    QHash<QString, std::size_t> indeksy;
    for (const TWierszTransakcji& t : d.Transakcje) {
        const TOpPap& r = t.Rekord;
        const double dzien = DzienCaly(r.Data);
        if (dzien > doDnia) {
            break;
        }
        if (r.RodzajOp > OpWniesienie) {
            continue;
        }
        const QString nazwa = r.Nazwa.Tekst();
        auto it = indeksy.constFind(nazwa);
        if (it == indeksy.cend()) {
            TPapierIndeksu p = PapierZBazy(d.Kursy, nazwa);
            if (p.Kontrakt) {
                p.Mnoznik = d.Mnoznik ? d.Mnoznik(nazwa) : 1;
            }
            lista.push_back(std::move(p));
            zmiany.emplace_back();
            it = indeksy.insert(nazwa, lista.size() - 1);
        }
        const TPapierIndeksu& p = lista[*it];
        const double znak = r.RodzajOp == OpObciazenie ? -1 : 1;
        double ilosc = r.Ilosc;
        double wlasna = ilosc * r.Kurs;
        if (p.Kontrakt) {
            wlasna = std::fabs(wlasna * p.Mnoznik);
            ilosc = std::fabs(ilosc);
        }
        zmiany[*it].push_back({dzien, znak * ilosc, znak * wlasna});
        if (r.RodzajOp == OpWniesienie && dzien >= od) {
            w.I[static_cast<std::size_t>(dzien - od)] += r.Ilosc * r.Kurs;
        }
    }
    for (std::size_t i = 0; i < lista.size(); ++i) {
        TPapierIndeksu& p = lista[i];
        const std::vector<TZmianaPapieru>& z = zmiany[i];
        std::size_t j = 0;
        // The first day on which the walk over the list has met the security.
        const std::size_t start = z.front().Dzien <= od ? 0 : static_cast<std::size_t>(z.front().Dzien - od);
        for (std::size_t t = start; t < n; ++t) {
            const double dzien = od + static_cast<double>(t);
            p.IloscPrzed += p.IloscDzis;
            p.WartoscPrzed += p.WartoscDzis;
            p.MaPrzed = p.MaPrzed || t > start;
            p.IloscDzis = p.WartoscDzis = 0;
            for (; j < z.size() && z[j].Dzien <= dzien; ++j) {
                if (z[j].Dzien == dzien) {
                    p.IloscDzis += z[j].Ilosc;
                    p.WartoscDzis += z[j].Wartosc;
                } else {
                    p.IloscPrzed += z[j].Ilosc;
                    p.WartoscPrzed += z[j].Wartosc;
                    p.MaPrzed = true;
                }
            }
            double wartosc = 0;
            // With nothing before today the security adds nothing whatever its price.
            if (p.MaPrzed && (p.IloscPrzed != 0 || p.WartoscPrzed != 0)) {
                const double cena = Cena(d.Kursy, p, dzien, DzienNotowan(dzien));
                const double zaSztuke = p.Kontrakt ? std::fabs(cena * p.Mnoznik) : cena;
                wartosc = zaSztuke != 0 ? p.IloscPrzed * zaSztuke : p.WartoscPrzed;
            }
            papiery[t] += wartosc + p.WartoscDzis;
        }
    }
    for (std::size_t t = 0; t < n; ++t) {
        w.V[t] += papiery[t];
    }
    return w;
}

QByteArray Liczba(double w, int miejsca) {
    QByteArray t = QByteArray::number(w, 'f', miejsca);
    // A value that rounds to zero is written without a sign.
    if (t.startsWith('-') && t.count('0') == t.size() - 2) {
        t.remove(0, 1);
    }
    t.replace('.', ',');
    return t;
}

} // namespace

TWynikIndeksu WyznaczIndeks(const TDaneIndeksu& d) {
    TWynikIndeksu w;
    w.Od = DzienCaly(d.Od);
    w.Do = DzienCaly(d.Do);
    w.SeriaIndeksu.Nazwa = QStringLiteral("Indeks portfela");
    w.SeriaWartosci.Nazwa = QStringLiteral("Wartość portfela");
    // An end before the start (or a range that is no dates) has no days.
    if (!(w.Do >= w.Od)) {
        return w;
    }
    // From the day before the range, for the first day's "first value" test.
    const TDniWartosci dni = WartosciDni(d, w.Od - 1, w.Do);
    double vPrzed = dni.V[0];
    const double zalozenie = DzienCaly(d.DataZalozenia);
    double poprzednia = 0; // V of the previous day of the loop; 0 before the first
    double poziom = 100;
    w.Dni.reserve(static_cast<std::size_t>(w.Do - w.Od + 1));
    for (std::size_t t = 1; t < dni.V.size(); ++t) {
        const double dzien = w.Od + static_cast<double>(t - 1);
        const double v = dni.V[t], f = dni.F[t], wniesione = dni.I[t];
        double r = 0;
        bool dalej = true;
        if (dzien == zalozenie) {
            r = d.StanPoczatkowy != 0 ? v / d.StanPoczatkowy - 1 : 0;
            dalej = false;
        } else if (v != 0 && vPrzed == 0) {
            const double baza = f + wniesione + d.StanPoczatkowy;
            if (baza != 0) {
                r = v / baza - 1;
                dalej = false;
            }
        }
        if (dalej) {
            r = poprzednia != 0 ? (v - f - wniesione) / poprzednia - 1 : 0;
        }
        poziom *= 1 + r;
        w.Dni.push_back({dzien, v, r, poziom - 100});
        poprzednia = v;
        vPrzed = v;
    }
    const auto ruszony =
        std::find_if(w.Dni.begin(), w.Dni.end(), [](const TDzienIndeksu& x) { return x.Indeks != 0; });
    w.PierwszyRysowany = ruszony == w.Dni.end() || ruszony == w.Dni.begin()
                             ? 0
                             : static_cast<std::size_t>(ruszony - w.Dni.begin()) - 1;
    for (std::size_t i = w.PierwszyRysowany; i < w.Dni.size(); ++i) {
        const QString etykieta = TekstDaty(w.Dni[i].Data);
        w.SeriaIndeksu.Punkty.push_back({etykieta, w.Dni[i].Indeks});
        w.SeriaWartosci.Punkty.push_back({etykieta, w.Dni[i].Wartosc});
    }
    return w;
}

TWynikIndeksu LoadInd(const TDaneIndeksu& d) {
    TWynikIndeksu w = WyznaczIndeks(d);
    for (const char* nazwa : IndeksyRynku) {
        TSeria s;
        s.Nazwa = QString::fromLatin1(nazwa);
        int typ = -1;
        bool znaleziony = false;
        double baza = d.Kursy.KursNaDzien(s.Nazwa, typ, znaleziony, w.PierwszyDzien());
        if (baza == 0) {
            baza = 1;
        }
        TPapierIndeksu p = PapierZBazy(d.Kursy, s.Nazwa);
        for (std::size_t i = w.PierwszyRysowany; i < w.Dni.size(); ++i) {
            const double kurs = Cena(d.Kursy, p, w.Dni[i].Data, DzienNotowan(w.Dni[i].Data));
            s.Punkty.push_back(
                {w.SeriaIndeksu.Punkty[i - w.PierwszyRysowany].Etykieta, kurs * 100 / baza - 100});
        }
        w.Rynek.push_back(std::move(s));
    }
    return w;
}

TWynikIndeksu LoadInd(const TStanPortfela& stan, const TListKursow& kursy, double od, double doDnia) {
    return LoadInd({stan.Kasa(), stan.Transakcje, stan.Portfel().DataZalozenia, stan.Portfel().StanPoczatkowy,
                    kursy, [&stan](const QString& nazwa) { return stan.DaneDepozytu(nazwa).Mnoznik; }, od,
                    doDnia});
}

QByteArray EksportIndeksu(const TWynikIndeksu& wynik) {
    QByteArray b;
    for (std::size_t i = wynik.PierwszyRysowany; i < wynik.Dni.size(); ++i) {
        const TDzienIndeksu& x = wynik.Dni[i];
        b += TekstDaty(x.Data).toLatin1() + ';' + Liczba(x.Wartosc, 2) + ';' + Liczba(x.Stopa * 100, 3) +
             ';' + Liczba(x.Indeks, 3) + ";\r\n";
    }
    return b;
}

void EksportujIndeks(const QString& sciezka, const TWynikIndeksu& wynik) {
    ZapiszAtomowo(sciezka, EksportIndeksu(wynik));
}

} // namespace merkat
