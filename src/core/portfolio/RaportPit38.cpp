#include "core/portfolio/RaportPit38.h"

#include "core/common/Daty.h"
#include "core/common/Liczby.h"
#include "core/market/Split.h"
#include "core/portfolio/PrzebiegiTransakcji.h"
#include "core/portfolio/SplityPortfela.h"
#include "core/portfolio/StanPortfela.h"

#include <QHash>

#include <memory>

namespace merkat {
namespace {

constexpr TKolor Kasztanowy{128, 0, 0}; // maroon

// The page is set in a fixed-pitch font and its columns are padded with spaces, so it reads the
// same printed, saved as RTF and as plain text on the command line.
constexpr int SzerokoscEtykiety = 38;
constexpr int SzerokoscKwoty = 14;

QString Kwota(TGrosze g, int szerokosc = SzerokoscKwoty) {
    return TekstGroszy(g).rightJustified(szerokosc);
}

QString NazwaPozycji(const TPozycjaPit& p) {
    switch (p.Rodzaj) {
    case TRodzajPozycjiPit::ZamkniecieDlugiej:
        return ZamkniecieDlugiej;
    case TRodzajPozycjiPit::ZamkniecieKrotkiej:
        return ZamkniecieKrotkiej;
    case TRodzajPozycjiPit::Sprzedaz:
        break;
    }
    return QStringLiteral("Sprzedaż papierów");
}

QString Linia(const QString& etykieta, TGrosze kwota) {
    return etykieta.leftJustified(SzerokoscEtykiety) + Kwota(kwota, 16) + QStringLiteral(" zł\r\n");
}

QString Kolumny(const QString& data, const QString& papier, const QString& operacja, const QString& ilosc,
                const QString& kurs, const QString& przychod, const QString& koszt, const QString& wynik) {
    return data.leftJustified(10) + QLatin1Char(' ') + papier.leftJustified(12) + QLatin1Char(' ') +
           operacja.leftJustified(27) + QLatin1Char(' ') + ilosc.rightJustified(9) + QLatin1Char(' ') +
           kurs.rightJustified(11) + QLatin1Char(' ') + przychod.rightJustified(SzerokoscKwoty) +
           QLatin1Char(' ') + koszt.rightJustified(SzerokoscKwoty) + QLatin1Char(' ') +
           wynik.rightJustified(SzerokoscKwoty) + QStringLiteral("\r\n");
}

const QString Wciecie = QString(11, QLatin1Char(' '));

void Pozycja(TDokument& d, const TPozycjaPit& p) {
    d.Dodaj(Kolumny(TekstDaty(p.Data), p.Papier, NazwaPozycji(p), QString::number(p.Ilosc),
                    FormatKwoty(p.Kurs), TekstGroszy(p.Przychod), TekstGroszy(p.Koszt),
                    TekstGroszy(p.Wynik())));
    QString linie;
    for (const TPartiaPit& c : p.Partie) {
        if (p.Kontrakt()) {
            linie += Wciecie + QStringLiteral("z otwarcia %1: %2 szt. po %3, wynik %4, prowizja %5\r\n")
                                   .arg(TekstDaty(c.Data), QString::number(c.Ilosc), FormatKwoty(c.Kurs),
                                        TekstGroszy(c.Wynik), TekstGroszy(c.Koszt));
        } else {
            linie +=
                Wciecie + QStringLiteral("z %1 %2: %3 szt., koszt %4\r\n")
                              .arg(c.Wniesienie ? QStringLiteral("wniesienia") : QStringLiteral("zakupu"),
                                   TekstDaty(c.Data), QString::number(c.Ilosc), TekstGroszy(c.Koszt));
        }
    }
    linie += Wciecie + (p.Kontrakt() ? QStringLiteral("prowizja zamknięcia %1\r\n")
                                     : QStringLiteral("prowizja sprzedaży %1\r\n"))
                           .arg(TekstGroszy(p.Prowizja));
    d.Dodaj(linie);
    if (p.BezPartii > 0) {
        d.Dodaj(Wciecie + (p.Kontrakt() ? QStringLiteral("UWAGA: brak otwarcia dla %1 szt.; wynik i koszt "
                                                         "policzone tylko z otwarć znalezionych\r\n")
                                        : QStringLiteral("UWAGA: brak zakupu dla %1 szt.; koszt policzony "
                                                         "tylko z partii znalezionych\r\n"))
                              .arg(p.BezPartii),
                Kolory::Czerwony);
    }
}

QString PoleCsv(const QString& t) {
    if (t.contains(QLatin1Char(';')) || t.contains(QLatin1Char('"')) || t.contains(QLatin1Char('\n')) ||
        t.contains(QLatin1Char('\r'))) {
        QString w = t;
        w.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        return QLatin1Char('"') + w + QLatin1Char('"');
    }
    return t;
}

// A spreadsheet reads "1234,50"; the grouping space would make it a text.
QString KwotaCsv(TGrosze g) {
    return TekstGroszy(g).remove(QLatin1Char(' '));
}

QString WierszCsv(const QStringList& pola) {
    QStringList w;
    w.reserve(pola.size());
    for (const QString& p : pola) {
        w << PoleCsv(p);
    }
    return w.join(QLatin1Char(';')) + QLatin1Char('\n');
}

} // namespace

TDanePit38 DanePit38(const TStanPortfela& stan) {
    TDanePit38 d;
    d.Operacje = stan.Portfel().PosPapiery.Rekordy();
    d.OperacjeFin = stan.Portfel().OperacjeFin.Rekordy();
    auto splity = std::make_shared<const TSplityPortfela>(SciezkaSplitow(stan.KatalogProgramu()));
    d.WspolczynnikSplitu = [splity](const QString& nazwa, double dzien) {
        return splity->Wspolczynnik(nazwa, dzien);
    };
    // The multipliers now, so that the data outlive the open portfolio they were taken from.
    QHash<QString, double> mnozniki;
    for (const TOpPap& r : d.Operacje) {
        if (r.TypPapieru == TypKontrakty) {
            const QString nazwa = r.Nazwa.Tekst().trimmed();
            mnozniki.insert(nazwa, stan.DaneDepozytu(nazwa).Mnoznik);
        }
    }
    d.Mnoznik = [mnozniki](const QString& nazwa) {
        return mnozniki.value(nazwa, 10.0);
    };
    return d;
}

void RaportPit38(TDokument& d, const TPit38& pit, const QString& nazwaPortfela) {
    d.Wyczysc();
    d.Czcionka = QStringLiteral("Courier New");
    d.Rozmiar = 8;
    d.Tabulatory.clear();
    TStylTekstu tytul;
    tytul.Kolor = Kolory::Granatowy;
    tytul.Pogrubiony = true;
    TStylTekstu naglowek;
    naglowek.Kolor = Kolory::Niebieski;
    naglowek.Pogrubiony = true;
    const QString rok = QString::number(pit.Rok);

    d.Dodaj(QStringLiteral("Zestawienie do zeznania PIT-38 za rok %1\r\n").arg(rok), tytul);
    d.Dodaj(QStringLiteral("Portfel: %1\r\n").arg(nazwaPortfela));
    d.Dodaj(QStringLiteral("Dochody z odpłatnego zbycia papierów wartościowych i z pochodnych instrumentów "
                           "finansowych.\r\nKoszty papierów według FIFO, kwoty w zł.\r\n\r\n"));
    if (const int n = pit.PozycjeZOstrzezeniem(); n > 0) {
        d.Dodaj(QStringLiteral("UWAGA: sprzedaże lub zamknięcia bez pełnego pokrycia w zakupach lub "
                               "otwarciach: %1; ich koszt jest niepełny (oznaczone niżej).\r\n\r\n")
                    .arg(n),
                Kolory::Czerwony);
    }
    d.Dodaj(Linia(QStringLiteral("Przychód"), pit.Przychod) +
            Linia(QStringLiteral("Koszty uzyskania przychodu"), pit.Koszty) +
            Linia(QStringLiteral("Dochód"), pit.Dochod) + Linia(QStringLiteral("Strata"), pit.Strata) +
            Linia(QStringLiteral("Straty z lat ubiegłych (odliczone)"), pit.Odliczenie));
    TStylTekstu podatek;
    podatek.Kolor = Kasztanowy;
    podatek.Pogrubiony = true;
    d.Dodaj(Linia(QStringLiteral("Podstawa obliczenia podatku"), pit.Podstawa) +
                Linia(QStringLiteral("Podatek (19%)"), pit.Podatek),
            podatek);

    const QString lata = QStringLiteral("%1-%2").arg(pit.Rok - LataOdliczaniaStrat).arg(pit.Rok - 1);
    d.Dodaj(QStringLiteral("\r\nStraty z lat ubiegłych (%1)\r\n").arg(lata), naglowek);
    if (pit.StratyLatUbieglych.empty()) {
        d.Dodaj(QStringLiteral("Brak strat w latach %1.\r\n").arg(lata));
    } else {
        QString linie;
        for (const TStrataLatUbieglych& s : pit.StratyLatUbieglych) {
            linie +=
                QStringLiteral("%1: strata %2 zł; najwyżej 50%: %3 zł; jednorazowo do 5 000 000 zł: %4\r\n")
                    .arg(s.Rok)
                    .arg(TekstGroszy(s.Strata), TekstGroszy(s.Polowa),
                         s.Jednorazowo ? TekstGroszy(s.Jednorazowa) + QStringLiteral(" zł")
                                       : QStringLiteral("nie (strata sprzed %1 r.)")
                                             .arg(PierwszyRokJednorazowegoOdliczenia));
        }
        linie += QStringLiteral("Najwyżej do odliczenia w roku %1: %2 zł (limity lat razem, nie więcej niż "
                                "dochód).\r\n")
                     .arg(rok, TekstGroszy(pit.NajwyzejDoOdliczenia));
        linie +=
            QStringLiteral("Limity nie uwzględniają odliczeń z zeznań za lata wcześniejsze: te trzeba od "
                           "nich odjąć. Kwotę odliczenia wybiera się samemu.\r\n");
        d.Dodaj(linie);
    }

    d.Dodaj(QStringLiteral("\r\nSprzedaże i zamknięcia pozycji w roku %1\r\n").arg(rok), naglowek);
    TStylTekstu kolumny = naglowek;
    kolumny.Podkreslony = true;
    d.Dodaj(Kolumny(QStringLiteral("Data"), QStringLiteral("Papier"), QStringLiteral("Operacja"),
                    QStringLiteral("Ilość"), QStringLiteral("Kurs"), QStringLiteral("Przychód"),
                    QStringLiteral("Koszt"), QStringLiteral("Wynik")),
            kolumny);
    for (const TPozycjaPit& p : pit.Pozycje) {
        Pozycja(d, p);
    }
    if (pit.Pozycje.empty()) {
        d.Dodaj(QStringLiteral("Brak.\r\n"));
    }
    d.Dodaj(Kolumny(QStringLiteral("RAZEM"), {}, {}, {}, {}, TekstGroszy(pit.Przychod),
                    TekstGroszy(pit.Koszty), TekstGroszy(pit.Przychod - pit.Koszty)),
            Kasztanowy);

    d.Dodaj(QStringLiteral("\r\nInformacyjnie, poza rozliczeniem (dywidendy i odsetki opodatkowane u "
                           "źródła)\r\n"),
            naglowek);
    QString info;
    for (const TInformacjaPit& i : pit.Informacje) {
        info += TekstDaty(i.Data) + QLatin1Char(' ') + i.Nazwa.leftJustified(27) + QLatin1Char(' ') +
                Kwota(i.Kwota) + (i.Uwagi.isEmpty() ? QString() : QStringLiteral("  ") + i.Uwagi) +
                QStringLiteral("\r\n");
    }
    d.Dodaj(info.isEmpty() ? QStringLiteral("Brak.\r\n") : info);
}

QString CsvPit38(const TPit38& pit) {
    QString w = WierszCsv(
        {QStringLiteral("Data"), QStringLiteral("Papier"), QStringLiteral("Operacja"),
         QStringLiteral("Ilość"), QStringLiteral("Kurs"), QStringLiteral("Przychód"), QStringLiteral("Koszt"),
         QStringLiteral("Prowizja"), QStringLiteral("Wynik"), QStringLiteral("Partia"),
         QStringLiteral("Data partii"), QStringLiteral("Ilość z partii"), QStringLiteral("Kurs partii"),
         QStringLiteral("Koszt partii"), QStringLiteral("Wynik partii"), QStringLiteral("Uwagi")});
    for (const TPozycjaPit& p : pit.Pozycje) {
        const QString data = TekstDaty(p.Data);
        w += WierszCsv({data,
                        p.Papier,
                        NazwaPozycji(p),
                        QString::number(p.Ilosc),
                        LiczbaNajkrotsza(p.Kurs),
                        KwotaCsv(p.Przychod),
                        KwotaCsv(p.Koszt),
                        KwotaCsv(p.Prowizja),
                        KwotaCsv(p.Wynik()),
                        {},
                        {},
                        {},
                        {},
                        {},
                        {},
                        p.BezPartii > 0 ? (p.Kontrakt() ? QStringLiteral("brak otwarcia dla %1 szt.")
                                                        : QStringLiteral("brak zakupu dla %1 szt."))
                                              .arg(p.BezPartii)
                                        : QString()});
        for (const TPartiaPit& c : p.Partie) {
            const QString rodzaj = p.Kontrakt()   ? QStringLiteral("otwarcie")
                                   : c.Wniesienie ? QStringLiteral("wniesienie")
                                                  : QStringLiteral("zakup");
            w += WierszCsv({data,
                            p.Papier,
                            NazwaPozycji(p),
                            {},
                            {},
                            {},
                            {},
                            {},
                            {},
                            rodzaj,
                            TekstDaty(c.Data),
                            QString::number(c.Ilosc),
                            LiczbaNajkrotsza(c.Kurs),
                            KwotaCsv(c.Koszt),
                            p.Kontrakt() ? KwotaCsv(c.Wynik) : QString(),
                            {}});
        }
    }
    return w;
}

} // namespace merkat
