#include "core/portfolio/Pit38.h"

#include "core/common/Daty.h"
#include "core/common/Liczby.h"
#include "core/portfolio/PrzebiegiTransakcji.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace merkat {
namespace {

// What a record is to the reckoning.
enum class TZdarzenie : std::uint8_t {
    Partia, // a purchase or an initial-state entry of a security
    Sprzedaz,
    OtwarcieDlugiej,
    OtwarcieKrotkiej,
    ZamkniecieDlugiej,
    ZamkniecieKrotkiej,
};

// Futures are told apart by the operation name as the rebuild tells them (first 13 characters,
// trimmed). A futures record with no such name is an opening in the direction of its code, as the
// holdings book it; an initial-state contract is a long position there too.
TZdarzenie Zdarzenie(const TOpPap& r) {
    if (r.TypPapieru == TypKontrakty) {
        const QString nazwa = r.NazwaOp.Tekst();
        const QString p = Poczatek13(nazwa).toString();
        if (Zgodne13(p, ZamkniecieDlugiej)) {
            return TZdarzenie::ZamkniecieDlugiej;
        }
        if (Zgodne13(p, ZamkniecieKrotkiej)) {
            return TZdarzenie::ZamkniecieKrotkiej;
        }
        if (Zgodne13(p, OtwarcieKrotkiej)) {
            return TZdarzenie::OtwarcieKrotkiej;
        }
        if (Zgodne13(p, OtwarcieDlugiej)) {
            return TZdarzenie::OtwarcieDlugiej;
        }
        return r.RodzajOp == OpObciazenie ? TZdarzenie::OtwarcieKrotkiej : TZdarzenie::OtwarcieDlugiej;
    }
    return r.RodzajOp == OpObciazenie ? TZdarzenie::Sprzedaz : TZdarzenie::Partia;
}

bool Wchodzi(TZdarzenie z) {
    return z == TZdarzenie::Partia || z == TZdarzenie::OtwarcieDlugiej || z == TZdarzenie::OtwarcieKrotkiej;
}

// calosc x czesc / wszystko rounded half away from zero. The product of a lot's cost in grosze and
// a split-multiplied quantity can pass 64 bits.
TGrosze Udzial(TGrosze calosc, qint64 czesc, qint64 wszystko) {
    const __int128 licznik = static_cast<__int128>(calosc) * czesc;
    const __int128 m = licznik < 0 ? -licznik : licznik;
    const __int128 q = (2 * m + wszystko) / (2 * static_cast<__int128>(wszystko));
    return static_cast<TGrosze>(licznik < 0 ? -q : q);
}

struct TLot {
    double Data;
    qint64 Ilosc;
    double Kurs;
    TGrosze Koszt; // securities: the net value; futures: the opening's commission
    bool Wniesienie;
    qint64 Zuzyte = 0;
};

struct TKolejka {
    std::vector<TLot> Loty;
    std::size_t Pierwszy = 0; // lots before it are used up
};

// Takes `ilosc` pieces from the oldest lots. The share of a lot is the difference of two rounded
// running shares, so the parts of a lot consumed by several sales always add up to its whole cost.
// Returns what found no lot.
qint64 Pobierz(TKolejka& k, qint64 ilosc, std::vector<TPartiaPit>& partie) {
    while (ilosc > 0 && k.Pierwszy < k.Loty.size()) {
        TLot& lot = k.Loty[k.Pierwszy];
        const qint64 wolne = lot.Ilosc - lot.Zuzyte;
        if (wolne <= 0) {
            ++k.Pierwszy;
            continue;
        }
        const qint64 n = std::min(wolne, ilosc);
        TPartiaPit p;
        p.Data = lot.Data;
        p.Ilosc = n;
        p.Kurs = lot.Kurs;
        p.Koszt = Udzial(lot.Koszt, lot.Zuzyte + n, lot.Ilosc) - Udzial(lot.Koszt, lot.Zuzyte, lot.Ilosc);
        p.Wniesienie = lot.Wniesienie;
        partie.push_back(p);
        lot.Zuzyte += n;
        ilosc -= n;
    }
    return ilosc;
}

int Rok(double dzien) {
    const QDate d = DataZDni(dzien);
    return d.isValid() ? d.year() : 0;
}

} // namespace

TGrosze NaGrosze(double kwota) {
    // The digits FormatKwoty shows, so a figure agrees with the lists it can be checked against.
    QString t = FormatKwoty(kwota);
    t.remove(QLatin1Char(' '));
    t.remove(QLatin1Char(','));
    bool ok = false;
    const qlonglong g = t.toLongLong(&ok);
    return ok ? g : 0;
}

TGrosze DoPelnychZlotych(TGrosze kwota) {
    if (kwota < 0) {
        return -DoPelnychZlotych(-kwota);
    }
    return (kwota + 50) / 100 * 100;
}

QString TekstGroszy(TGrosze kwota) {
    const bool ujemna = kwota < 0;
    // The magnitude as unsigned, so that even the smallest value has one.
    const std::uint64_t m =
        ujemna ? 0 - static_cast<std::uint64_t>(kwota) : static_cast<std::uint64_t>(kwota);
    const QString zlote = QString::number(m / 100);
    QString w;
    for (qsizetype i = 0; i < zlote.size(); ++i) {
        if (i > 0 && (zlote.size() - i) % 3 == 0) {
            w += QLatin1Char(' ');
        }
        w += zlote[i];
    }
    w += QLatin1Char(',') + QStringLiteral("%1").arg(m % 100, 2, 10, QLatin1Char('0'));
    return ujemna ? QLatin1Char('-') + w : w;
}

int TPit38::PozycjeZOstrzezeniem() const {
    return static_cast<int>(
        std::count_if(Pozycje.begin(), Pozycje.end(), [](const TPozycjaPit& p) { return p.BezPartii > 0; }));
}

std::vector<TPozycjaPit> PozycjePit(const TDanePit38& dane) {
    // Day order; on one day what comes in before what goes out, so a lot bought and sold on the
    // same day (or a position opened and closed) is found whatever order the records were typed in.
    struct TWpis {
        const TOpPap* r;
        TZdarzenie z;
    };
    std::vector<TWpis> wpisy;
    wpisy.reserve(dane.Operacje.size());
    for (const TOpPap& r : dane.Operacje) {
        wpisy.push_back({&r, Zdarzenie(r)});
    }
    std::stable_sort(wpisy.begin(), wpisy.end(), [](const TWpis& a, const TWpis& b) {
        const double da = std::floor(a.r->Data);
        const double db = std::floor(b.r->Data);
        if (da != db) {
            return da < db;
        }
        return Wchodzi(a.z) && !Wchodzi(b.z);
    });

    auto split = [&](const QString& nazwa, double dzien) -> qint64 {
        return dane.WspolczynnikSplitu ? std::max(1, dane.WspolczynnikSplitu(nazwa, dzien)) : 1;
    };
    auto mnoznik = [&](const QString& nazwa) {
        return dane.Mnoznik ? dane.Mnoznik(nazwa) : 10.0;
    };

    // The lots of each security, and the open long and short contracts of each futures contract,
    // by the trimmed name without letter case (as the holdings list matches names).
    QHash<QString, TKolejka> papiery;
    QHash<QString, TKolejka> dlugie;
    QHash<QString, TKolejka> krotkie;
    std::vector<TPozycjaPit> wynik;
    for (const TWpis& w : wpisy) {
        const TOpPap& r = *w.r;
        const QString nazwa = r.Nazwa.Tekst().trimmed();
        const QString klucz = nazwa.toUpper();
        switch (w.z) {
        case TZdarzenie::Partia:
            if (r.Ilosc > 0) {
                papiery[klucz].Loty.push_back({r.Data, r.Ilosc * split(nazwa, r.Data), r.Kurs,
                                               NaGrosze(r.WartoscNetto), r.RodzajOp == OpWniesienie});
            }
            break;
        case TZdarzenie::OtwarcieDlugiej:
        case TZdarzenie::OtwarcieKrotkiej:
            if (r.Ilosc > 0) {
                (w.z == TZdarzenie::OtwarcieDlugiej ? dlugie : krotkie)[klucz].Loty.push_back(
                    {r.Data, r.Ilosc, r.Kurs, NaGrosze(r.Prowizja), r.RodzajOp == OpWniesienie});
            }
            break;
        case TZdarzenie::Sprzedaz: {
            TPozycjaPit p;
            p.Data = r.Data;
            p.Papier = nazwa;
            p.TypPapieru = r.TypPapieru;
            p.Kurs = r.Kurs;
            p.Ilosc = std::max<qint64>(0, r.Ilosc) * split(nazwa, r.Data);
            // Bonds too: the gross value as stored, whose price holds the accrued interest.
            p.Przychod = NaGrosze(r.WartoscBrutto);
            p.Prowizja = NaGrosze(r.Prowizja);
            p.BezPartii = Pobierz(papiery[klucz], p.Ilosc, p.Partie);
            p.Koszt = p.Prowizja;
            for (const TPartiaPit& c : p.Partie) {
                p.Koszt += c.Koszt;
            }
            wynik.push_back(std::move(p));
            break;
        }
        case TZdarzenie::ZamkniecieDlugiej:
        case TZdarzenie::ZamkniecieKrotkiej: {
            const bool dluga = w.z == TZdarzenie::ZamkniecieDlugiej;
            TPozycjaPit p;
            p.Data = r.Data;
            p.Papier = nazwa;
            p.TypPapieru = r.TypPapieru;
            p.Rodzaj = dluga ? TRodzajPozycjiPit::ZamkniecieDlugiej : TRodzajPozycjiPit::ZamkniecieKrotkiej;
            p.Kurs = r.Kurs;
            p.Ilosc = std::max<qint64>(0, r.Ilosc);
            p.Prowizja = NaGrosze(r.Prowizja);
            p.BezPartii = Pobierz((dluga ? dlugie : krotkie)[klucz], p.Ilosc, p.Partie);
            // The result in grosze per lot: price difference in grosze x contracts x multiplier.
            const TGrosze zamkniecie = NaGrosze(r.Kurs);
            const double m = mnoznik(nazwa);
            TGrosze prowizjeOtwarc = 0;
            for (TPartiaPit& c : p.Partie) {
                const TGrosze roznica = dluga ? zamkniecie - NaGrosze(c.Kurs) : NaGrosze(c.Kurs) - zamkniecie;
                c.Wynik = std::llround(static_cast<double>(roznica) * static_cast<double>(c.Ilosc) * m);
                p.WynikKontraktow += c.Wynik;
                prowizjeOtwarc += c.Koszt;
            }
            p.Przychod = std::max<TGrosze>(p.WynikKontraktow, 0);
            p.Koszt = std::max<TGrosze>(-p.WynikKontraktow, 0) + prowizjeOtwarc + p.Prowizja;
            wynik.push_back(std::move(p));
            break;
        }
        }
    }
    return wynik;
}

TPit38 ObliczPit38(const TDanePit38& dane, int rok) {
    return ObliczPit38(PozycjePit(dane), dane.OperacjeFin, rok);
}

TPit38 ObliczPit38(const std::vector<TPozycjaPit>& wszystkie, const std::vector<TOpFin>& operacjeFin,
                   int rok) {
    struct TSumy {
        TGrosze Przychod = 0;
        TGrosze Koszty = 0;
    };
    QHash<int, TSumy> lata;
    TPit38 pit;
    pit.Rok = rok;
    for (const TPozycjaPit& p : wszystkie) {
        const int r = Rok(p.Data);
        lata[r].Przychod += p.Przychod;
        lata[r].Koszty += p.Koszt;
        if (r == rok) {
            pit.Pozycje.push_back(p);
        }
    }
    const TSumy s = lata.value(rok);
    pit.Przychod = s.Przychod;
    pit.Koszty = s.Koszty;
    pit.Dochod = std::max<TGrosze>(s.Przychod - s.Koszty, 0);
    pit.Strata = std::max<TGrosze>(s.Koszty - s.Przychod, 0);

    TGrosze limity = 0;
    for (int k = 1; k <= LataOdliczaniaStrat; ++k) {
        const TSumy w = lata.value(rok - k);
        if (w.Koszty <= w.Przychod) {
            continue;
        }
        TStrataLatUbieglych st;
        st.Rok = rok - k;
        st.Strata = w.Koszty - w.Przychod;
        st.Polowa = st.Strata / 2; // "at most 50 %": an odd grosz stays for a later year
        st.Jednorazowo = st.Rok >= PierwszyRokJednorazowegoOdliczenia;
        st.Jednorazowa = st.Jednorazowo ? std::min(st.Strata, LimitJednorazowegoOdliczenia) : 0;
        limity += st.NajwyzejWRoku();
        pit.StratyLatUbieglych.push_back(st);
    }
    pit.NajwyzejDoOdliczenia = std::min(limity, pit.Dochod);

    for (const TOpFin& f : operacjeFin) {
        if (Rok(f.Data) == rok && f.Uznanie > 0 && f.WplywNaIndeks == 1) {
            pit.Informacje.push_back({f.Data, f.NazwaOp.Tekst(), f.Uwagi.Tekst(), NaGrosze(f.Uznanie)});
        }
    }
    std::stable_sort(pit.Informacje.begin(), pit.Informacje.end(),
                     [](const TInformacjaPit& a, const TInformacjaPit& b) {
                         return std::floor(a.Data) < std::floor(b.Data);
                     });

    pit.Podstawa = DoPelnychZlotych(pit.Dochod);
    pit.Podatek = DoPelnychZlotych(pit.Podstawa * 19 / 100);
    return pit;
}

QString OdliczStraty(TPit38& pit, TGrosze kwota) {
    if (kwota < 0) {
        return QStringLiteral("Odliczenie nie może być ujemne.");
    }
    if (kwota > pit.Dochod) {
        return QStringLiteral("Odliczenie %1 zł przekracza dochód roku %2 (%3 zł).")
            .arg(TekstGroszy(kwota))
            .arg(pit.Rok)
            .arg(TekstGroszy(pit.Dochod));
    }
    if (kwota > pit.NajwyzejDoOdliczenia) {
        return QStringLiteral("Odliczenie %1 zł przekracza straty z lat %2-%3, które można odliczyć w roku "
                              "%4 (%5 zł).")
            .arg(TekstGroszy(kwota))
            .arg(pit.Rok - LataOdliczaniaStrat)
            .arg(pit.Rok - 1)
            .arg(pit.Rok)
            .arg(TekstGroszy(pit.NajwyzejDoOdliczenia));
    }
    pit.Odliczenie = kwota;
    pit.Podstawa = DoPelnychZlotych(pit.Dochod - kwota);
    pit.Podatek = DoPelnychZlotych(pit.Podstawa * 19 / 100);
    return {};
}

} // namespace merkat
