#include "cli/Cli.h"
#include "common/Daty.h"
#include "common/Liczby.h"
#include "common/NumeryBledow.h"
#include "common/Pliki.h"
#include "market/ListKursow.h"
#include "market/TmpKursy.h"
#include "portfolio/SkladPortfela.h"
#include "portfolio/StanPortfela.h"
#include "portfolio/TekstyKwot.h"

#include <QDir>
#include <QHash>

#include <optional>

// The composition of a portfolio on a day: the on-day rows, the four labels and the pie slices.
namespace merkat::cli {
namespace {

double DataArgumentu(const QString& tekst) {
    double d = 0;
    if (!CzytajDate(tekst, d)) {
        throw TBladUzycia{QStringLiteral("to nie jest data rrrr-mm-dd: %1").arg(tekst)};
    }
    return d;
}

// Loads the quote database and the portfolio as the portfolio window does, with --today and
// --price as the table commands take them, and rebuilds. False when the failure was reported.
bool Wczytaj(TKontekst& k, QStringList& a, TListKursow& kursy, TStanPortfela& stan) {
    const QString dzis = WezOpcje(a, QStringLiteral("--today"));
    QHash<QString, double> ceny;
    for (QString c = WezOpcje(a, QStringLiteral("--price")); !c.isEmpty();
         c = WezOpcje(a, QStringLiteral("--price"))) {
        const qsizetype rowna = c.lastIndexOf(QLatin1Char('='));
        if (rowna <= 0) {
            throw TBladUzycia{QStringLiteral("--price oczekuje NAZWA=KURS: %1").arg(c)};
        }
        ceny.insert(TTmpKursy::Klucz(c.left(rowna)), LiczbaArgumentu(c.mid(rowna + 1)));
    }
    if (a.size() != 1) {
        throw TBladUzycia{QStringLiteral("oczekiwano pliku portfela")};
    }
    if (!dzis.isEmpty()) {
        stan.Dzis = DataArgumentu(dzis);
    }
    kursy.Inicjuj();
    try {
        kursy.Laduj(QDir(k.KatalogProgramu).filePath(QStringLiteral("dane/kursy/wgpw.dat")), k.Komunikaty);
    } catch (const TBladWeWy& b) {
        k.Komunikaty.PokazInfo(b.Tekst());
        k.Komunikaty.PokazBlad(Blad::LadowanieBazy.Tekst(), Blad::LadowanieBazy.Numer());
        return false;
    }
    stan.PytanieOKurs = [&k, ceny](const QString& nazwa, const QString& tekst) -> std::optional<double> {
        const auto it = ceny.constFind(TTmpKursy::Klucz(nazwa));
        const std::optional<double> kurs = it == ceny.cend() ? std::nullopt : std::optional<double>(*it);
        k.Komunikaty.PokazInfo(QStringLiteral("Nieznany kurs! ") + tekst + QLatin1Char(' ') +
                               (kurs ? LiczbaOgolna(*kurs) : QStringLiteral("(anulowano: 0)")));
        return kurs;
    };
    if (!stan.OtworzPlik(a[0])) {
        return false;
    }
    stan.Zaladuj();
    return true;
}

QString KolorHtml(const TKolor& c) {
    return QStringLiteral("#%1%2%3")
        .arg(c.r, 2, 16, QLatin1Char('0'))
        .arg(c.g, 2, 16, QLatin1Char('0'))
        .arg(c.b, 2, 16, QLatin1Char('0'));
}

int Composition(TKontekst& k, const QStringList& argumenty) {
    QStringList a = argumenty;
    const QString dzien = WezOpcje(a, QStringLiteral("--day"));
    const bool naDzien = !dzien.isEmpty();
    const double d = naDzien ? DataArgumentu(dzien) : 0.0;
    TListKursow kursy;
    TStanPortfela stan(k.KatalogProgramu, kursy, k.Komunikaty);
    if (!Wczytaj(k, a, kursy, stan)) {
        return WyjscieBlad;
    }
    const TSkladPortfela s = naDzien ? PokazSkladNaDzien(stan, kursy, d) : MakeSkladChart(stan);
    for (const TWierszPosiadania& w : stan.SkladNaDzien) {
        k.Wyjscie << w.Caption << '\t' << w.Kolumny.value(0) << '\t' << w.Kolumny.value(1) << '\n';
    }
    for (const TEtykietaSkladu* e : {&s.KontoZwykle, &s.Depozyt, &s.ZyskZFutures, &s.WartoscPortfela}) {
        k.Wyjscie << (e->Widoczna ? e->Tekst : QString()) << '\n';
    }
    for (const TWycinek& w : s.Wycinki) {
        k.Wyjscie << w.Etykieta << '\t' << TekstKwoty(w.Wartosc) << '\t' << KolorHtml(w.Kolor) << '\n';
    }
    return k.Komunikaty.LiczbaBledow() == 0 ? WyjscieOk : WyjscieBlad;
}

const bool zarejestrowane = RejestrujPolecenia({
    {"composition", "composition FILE.prt [--day yyyy-mm-dd] [--today yyyy-mm-dd] [--price NAME=VALUE]...",
     "The portfolio's composition: today's from the holdings, or at the end of --day (today's when it is "
     "today or later). Prints the on-day rows as name<TAB>quantity<TAB>value, then the four labels (ordinary "
     "account, margin deposit, futures result, portfolio value; an empty line for a hidden one), then the "
     "pie slices as label<TAB>value<TAB>#rrggbb (values as money texts). --today and --price as for the "
     "portfolio table commands.",
     Composition},
});

} // namespace
} // namespace merkat::cli
