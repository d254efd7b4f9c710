#include "core/portfolio/Stopy.h"

#include "core/common/Daty.h"
#include "core/common/Liczby.h"
#include "core/portfolio/OrganizujTabPos.h"
#include "core/portfolio/StanPortfela.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace merkat {
namespace {

constexpr int KodKontraktuWBazie = 2;

double DzienCaly(double data) {
    return std::trunc(data);
}

// Walks the lots as a sale of `sprzedaz.Ilosc` pieces takes them, calling `porcja(lot, part,
// cost)` for each portion before the lot is reduced.
template <typename TPorcja>
double Zuzyj(const TSprzedaz& sprzedaz, bool fifo, std::vector<TPartia>& partie, TPorcja porcja) {
    const qint64 q = sprzedaz.Ilosc;
    // A sale of no pieces (or a damaged negative quantity) would otherwise enlarge a lot.
    if (q <= 0 || partie.empty()) {
        return 0;
    }
    double koszt = 0;
    qint64 s = 0;
    const auto wez = [&](TPartia& p) {
        if (p.Ilosc == 0 || p.Netto == 0) {
            return false;
        }
        const qint64 n = p.Ilosc;
        s += n;
        if (s > q) {
            const qint64 czesc = n - (s - q);
            const double kawalek = p.Netto / static_cast<double>(n) * static_cast<double>(czesc);
            porcja(p, czesc, kawalek);
            koszt += kawalek;
            p.Ilosc = s - q;
            p.Netto -= kawalek;
            return true;
        }
        porcja(p, n, p.Netto);
        koszt += p.Netto;
        p.Ilosc = 0;
        p.Netto = 0;
        return s == q;
    };
    if (fifo) {
        for (TPartia& p : partie) {
            if (wez(p)) {
                break;
            }
        }
    } else {
        // The newest lot not dated after the sale, then older ones.
        auto it = std::upper_bound(partie.begin(), partie.end(), sprzedaz.Data,
                                   [](double d, const TPartia& p) { return PorownajDaty(d, p.Data) < 0; });
        while (it != partie.begin()) {
            --it;
            if (wez(*it)) {
                break;
            }
        }
    }
    return koszt;
}

// The transaction rows of each security, in list order.
using TWierszePapierow = QHash<QString, std::vector<const TWierszTransakcji*>>;

TWierszePapierow WierszePapierow(const std::vector<TWierszTransakcji>& transakcje) {
    TWierszePapierow w;
    for (const TWierszTransakcji& t : transakcje) {
        w[t.Rekord.Nazwa.Tekst()].push_back(&t);
    }
    return w;
}

// The lots and sales of one security: from the record amounts without its futures records
// (`widok` false), or from the shown amounts unless the database lists it as futures.
TListyPapieru ZbudujListy(const std::vector<const TWierszTransakcji*>& wiersze, bool widok,
                          bool kontraktWBazie) {
    TListyPapieru l;
    if (widok && kontraktWBazie) {
        return l;
    }
    for (const TWierszTransakcji* w : wiersze) {
        const TOpPap& r = w->Rekord;
        if (!widok && r.TypPapieru == TypKontrakty) {
            continue;
        }
        // The shown net value, as the user sees it.
        const double netto = widok ? w->NettoPokazane : r.WartoscNetto;
        if (r.RodzajOp == OpUznanie || r.RodzajOp == OpWniesienie) {
            l.Partie.push_back({r.Data, r.Ilosc, netto});
        } else if (r.RodzajOp == OpObciazenie) {
            l.Sprzedaze.push_back({r.Data, r.Ilosc, netto});
        }
    }
    const auto wczesniej = [](const auto& a, const auto& b) {
        return PorownajDaty(a.Data, b.Data) < 0;
    };
    std::stable_sort(l.Partie.begin(), l.Partie.end(), wczesniej);
    std::stable_sort(l.Sprzedaze.begin(), l.Sprzedaze.end(), wczesniej);
    return l;
}

TKolor KolorZnaku(double w) {
    return w > 0 ? Kolory::Zielony : (w < 0 ? Kolory::Czerwony : Kolory::Czarny);
}

bool ZakladaReinwestycje(double roczna) {
    return roczna >= 100 || roczna <= -100;
}

TStylTekstu Styl(TKolor kolor, bool gruby, bool podkreslony = false) {
    TStylTekstu s;
    s.Kolor = kolor;
    s.Pogrubiony = gruby;
    s.Podkreslony = podkreslony;
    return s;
}

void KontraktyGrup(const TDaneStop& d, const TWierszePapierow& wiersze, TWynikStop& w, double& wazonaRoczna) {
    for (const TWierszZamknietegoKontraktu& z : d.ZamknieteKontrakty) {
        auto it = std::find_if(w.Kontrakty.begin(), w.Kontrakty.end(),
                               [&z](const TStopaKontraktow& g) { return g.Nazwa == z.Nazwa; });
        if (it == w.Kontrakty.end()) {
            w.Kontrakty.push_back({z.Nazwa});
            it = std::prev(w.Kontrakty.end());
        }
        // The hidden list holds its numbers as texts; they are read back as the list gives them.
        it->Zainwestowano += OdczytLiczby(z.Incom);
        it->Zwrocono += OdczytLiczby(z.ZamkVcRp);
    }
    for (TStopaKontraktow& g : w.Kontrakty) {
        bool jest = false;
        double pierwsza = 0;
        double ostatnia = 0;
        bool zamkniecie = false;
        for (const TWierszTransakcji* t : wiersze.value(g.Nazwa)) {
            const double dzien = DzienCaly(t->Rekord.Data);
            pierwsza = jest ? std::min(pierwsza, dzien) : dzien;
            jest = true;
            if (t->Rekord.NazwaOp.Tekst().startsWith(QLatin1Char('Z'))) {
                ostatnia = zamkniecie ? std::max(ostatnia, dzien) : dzien;
                zamkniecie = true;
            }
        }
        if (!zamkniecie) {
            ostatnia = pierwsza;
        }
        // A group that invested nothing has no rate; it shows 0 rather than an infinity.
        g.StopaOkresu = g.Zainwestowano != 0 ? (g.Zwrocono / g.Zainwestowano - 1) * 100 : 0;
        g.StopaRoczna = ostatnia != pierwsza ? 365 / (ostatnia - pierwsza) * g.StopaOkresu : 0;
        w.Przychody += g.Zwrocono;
        w.Koszty += g.Zainwestowano;
        wazonaRoczna += g.StopaRoczna * g.Zainwestowano;
    }
}

void PiszRaportStopy(TWynikStop& w) {
    TDokument& r = w.RaportStopy;
    r.Wyczysc();
    r.Czcionka = QStringLiteral("MS Sans Serif");
    r.Tabulatory = {150, 250, 370};
    const TKolor czarny = Kolory::Czarny;
    r.Dodaj(QStringLiteral("Papier\tStopa w okresie\tStopa w skali roku\r\n"),
            Styl(Kolory::Niebieski, true, true));
    const auto znak = [&w, &r](double roczna) {
        if (ZakladaReinwestycje(roczna)) {
            r.Dodaj(QStringLiteral(" (*"), Kolory::Czarny);
            w.Reinwestycja = true;
        }
    };
    for (const TStopaKontraktow& g : w.Kontrakty) {
        r.Dodaj(g.Nazwa + QLatin1Char('\t'), czarny);
        r.Dodaj(FormatKwoty(g.StopaOkresu) + QStringLiteral(" %\t"), KolorZnaku(g.StopaOkresu));
        r.Dodaj(FormatKwoty(g.StopaRoczna) + QStringLiteral(" %"), KolorZnaku(g.StopaOkresu));
        znak(g.StopaRoczna);
        r.Dodaj(QStringLiteral("\r\n"), czarny);
    }
    for (const TStopaPapieru& p : w.Papiery) {
        if (p.Kontrakt) {
            continue;
        }
        r.Dodaj(p.Nazwa + QLatin1Char('\t'), czarny);
        r.Dodaj(FormatKwoty(p.StopaOkresu) + QStringLiteral(" %\t"), KolorZnaku(p.StopaOkresu));
        r.Dodaj(FormatKwoty(p.StopaRoczna) + QStringLiteral(" %"), KolorZnaku(p.StopaRoczna));
        znak(p.StopaRoczna);
        r.Dodaj(QStringLiteral("\t%1 dni\r\n").arg(p.Dni), czarny);
    }
    r.Dodaj(QString(186, QLatin1Char('-')) + QStringLiteral("\r\nRAZEM NA PORTFELU:\t"), Styl(czarny, true));
    r.Dodaj(FormatKwoty(w.StopaPortfela) + QStringLiteral(" %\t"), Styl(KolorZnaku(w.StopaPortfela), true));
    r.Dodaj(FormatKwoty(w.StopaRocznaPortfela) + QStringLiteral(" %\r\n"),
            Styl(KolorZnaku(w.StopaRocznaPortfela), true));
    if (w.Reinwestycja) {
        r.Dodaj(QStringLiteral("\r\n\r\n"), Styl(czarny, true));
        r.Dodaj(QStringLiteral("*) wyliczona wartość zakłada reinwestycje!"), czarny);
    }
}

void PiszRaportZamkniete(TWynikStop& w) {
    TDokument& r = w.RaportZamkniete;
    r.Wyczysc();
    r.Czcionka = QStringLiteral("MS Sans Serif");
    r.Tabulatory = {80, 140, 240, 340, 440, 520, 600};
    r.Dodaj(QStringLiteral("Data zamknięcia\tNazwa\tKoszt inwestycji\tPrzychód\tWynik finansowy\tStopa "
                           "procentowa\r\n"),
            Styl(Kolory::Niebieski, true, true));
    const QString kreska = QString(241, QLatin1Char('-')) + QStringLiteral("\r\n");
    const auto sekcja = [&](const char* tytul, bool kontrakty) {
        r.Dodaj(QStringLiteral("\r\n") + kreska + QString::fromUtf8(tytul) + QStringLiteral("\r\n") + kreska);
        for (const TZamknietaPozycja& z : w.Zamkniete) {
            if (z.Kontrakt != kontrakty) {
                continue;
            }
            r.Dodaj(TekstDaty(z.Data) + QLatin1Char('\t') + z.Nazwa + QLatin1Char('\t') +
                    FormatKwoty(z.Koszt) + QLatin1Char('\t') + FormatKwoty(z.Przychod) + QLatin1Char('\t') +
                    FormatKwoty(z.Wynik) + QLatin1Char('\t') + FormatKwoty(z.Stopa) +
                    QStringLiteral("%\r\n"));
        }
    };
    sekcja("AKCJE, OBLIGACJE, WARANTY:", false);
    sekcja("KONTRAKTY:", true);
    r.Dodaj(kreska);
}

} // namespace

double KosztPap(const TSprzedaz& sprzedaz, bool fifo, std::vector<TPartia>& partie) {
    return Zuzyj(sprzedaz, fifo, partie, [](const TPartia&, qint64, double) {});
}

double StopaRoczna(const TSprzedaz& sprzedaz, bool fifo, double kosztCalkowity, std::vector<TPartia>& partie,
                   int& dni) {
    double wklad = 0;
    dni = 0;
    const double q = static_cast<double>(sprzedaz.Ilosc);
    Zuzyj(sprzedaz, fifo, partie, [&](const TPartia& p, qint64 czesc, double kosztPorcji) {
        const double przychodPorcji = sprzedaz.Netto / q * static_cast<double>(czesc);
        double d = std::fabs(DzienCaly(sprzedaz.Data) - DzienCaly(p.Data));
        if (d == 0) {
            d = 1;
        }
        if (kosztCalkowity != 0 && kosztPorcji != 0) {
            wklad += (przychodPorcji - kosztPorcji) / kosztPorcji * 365 / d * (kosztPorcji / kosztCalkowity);
        }
        dni = static_cast<int>(std::floor(d));
    });
    return wklad;
}

TWynikStop PrzeliczStopy(const TDaneStop& d) {
    TWynikStop w;
    double wazonaRoczna = 0;
    const TWierszePapierow wiersze = WierszePapierow(d.Transakcje);
    static const std::vector<const TWierszTransakcji*> brak;
    const auto wierszePapieru =
        [&wiersze](const QString& nazwa) -> const std::vector<const TWierszTransakcji*>& {
        const auto it = wiersze.constFind(nazwa);
        return it == wiersze.cend() ? brak : *it;
    };
    // Passes 1 and 2 over the record amounts; the lots are built afresh for each pass because
    // the passes use them up.
    for (const QString& nazwa : d.ListaPapierow) {
        TStopaPapieru p;
        p.Nazwa = nazwa;
        // A security the database does not list counts as no futures contract.
        p.Kontrakt = TypWBazie(d.Kursy, nazwa, d.Dzis) == KodKontraktuWBazie;
        TListyPapieru l = ZbudujListy(wierszePapieru(nazwa), false, p.Kontrakt);
        for (const TSprzedaz& s : l.Sprzedaze) {
            p.Koszt += KosztPap(s, d.Fifo, l.Partie);
            p.Przychod += s.Netto;
        }
        p.StopaOkresu = p.Koszt != 0 ? (p.Przychod - p.Koszt) / p.Koszt * 100 : 0;
        w.Przychody += p.Przychod;
        w.Koszty += p.Koszt;
        if (p.Koszt > 0) {
            l = ZbudujListy(wierszePapieru(nazwa), false, p.Kontrakt);
            double suma = 0;
            for (const TSprzedaz& s : l.Sprzedaze) {
                suma += StopaRoczna(s, d.Fifo, p.Koszt, l.Partie, p.Dni);
            }
            p.StopaRoczna = suma * 100;
        }
        w.Papiery.push_back(p);
    }
    KontraktyGrup(d, wiersze, w, wazonaRoczna);
    for (const TStopaPapieru& p : w.Papiery) {
        if (!p.Kontrakt) {
            wazonaRoczna += p.StopaRoczna * p.Koszt;
        }
    }
    if (w.Koszty != 0) {
        w.StopaPortfela = (w.Przychody - w.Koszty) / w.Koszty * 100;
        w.StopaRocznaPortfela = wazonaRoczna / w.Koszty;
    }
    // Pass 3 over the shown amounts, in which initial-state lots carry their recorded value.
    for (const TStopaPapieru& p : w.Papiery) {
        const QString& nazwa = p.Nazwa;
        TListyPapieru l = ZbudujListy(wierszePapieru(nazwa), true, p.Kontrakt);
        for (const TSprzedaz& s : l.Sprzedaze) {
            TZamknietaPozycja z;
            z.Data = s.Data;
            z.Nazwa = nazwa;
            z.Koszt = KosztPap(s, d.Fifo, l.Partie);
            z.Przychod = s.Netto;
            z.Wynik = z.Przychod - z.Koszt;
            // Without a cost there is no rate to show.
            z.Stopa = z.Koszt != 0 ? z.Wynik / z.Koszt * 100 : 0;
            w.Zamkniete.push_back(z);
        }
    }
    for (const TWierszZamknietegoKontraktu& k : d.ZamknieteKontrakty) {
        TZamknietaPozycja z;
        z.Data = k.Data;
        z.Nazwa = k.Nazwa;
        z.Koszt = OdczytLiczby(k.Incom);
        z.Przychod = OdczytLiczby(k.ZamkVcRp);
        z.Wynik = OdczytLiczby(k.ZamkVcRp - k.Incom);
        z.Stopa = z.Koszt != 0 ? z.Wynik / z.Koszt * 100 : 0;
        z.Kontrakt = true;
        w.Zamkniete.push_back(z);
    }
    PiszRaportStopy(w);
    PiszRaportZamkniete(w);
    return w;
}

TWynikStop PrzeliczStopy(const TStanPortfela& stan, const TListKursow& kursy) {
    return PrzeliczStopy({stan.Transakcje, stan.ListaPapierow(), stan.ZamknieteKontrakty(),
                          stan.Portfel().MetodaFIFO == 1, kursy, stan.Dzis});
}

} // namespace merkat
