#include "charts/WykresyPortfela.h"
#include "cli/Cli.h"
#include "cli/ObrazWykresu.h"
#include "cli/OtwarciePortfela.h"
#include "core/common/Daty.h"
#include "core/common/Liczby.h"
#include "core/common/NumeryBledow.h"
#include "core/common/Pliki.h"
#include "core/market/ListKursow.h"
#include "core/market/TmpKursy.h"
#include "core/portfolio/SkladPortfela.h"
#include "core/portfolio/StanPortfela.h"
#include "core/portfolio/TekstyKwot.h"

#include <QDir>
#include <QHash>

#include <optional>

// The composition of a portfolio on a day: the on-day rows, the four labels and the pie slices.
namespace merkat::cli {
namespace {

// Loads the quote database and the portfolio as the portfolio window does, with --today and
// --price as the table commands take them, and rebuilds. False when the failure was reported.
bool Wczytaj(TKontekst& k, QStringList& a, TListKursow& kursy, TStanPortfela& stan) {
    return OtworzPortfel(k, WezOpcjePortfela(a), kursy, stan);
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
    const QString obraz = WezOpcje(a, QStringLiteral("--png"));
    const QSize rozmiar = WezRozmiar(a);
    TListKursow kursy;
    TStanPortfela stan(k.KatalogProgramu, kursy, k.Komunikaty);
    if (!Wczytaj(k, a, kursy, stan)) {
        return WyjscieBlad;
    }
    const TSkladPortfela s = naDzien ? PokazSkladNaDzien(stan, kursy, d) : MakeSkladChart(stan);
    if (!obraz.isEmpty()) {
        // ChartSkPort for today, ChartSND titled with the day otherwise, as "OK" shows them.
        const bool dzis = !naDzien || PorownajDaty(d, stan.Dzis) >= 0;
        charts::TWykresSkladu wykres(s.TytulWykresu, !dzis);
        wykres.Wypelnij(s);
        try {
            ZapiszWykres(wykres.Wykres(), rozmiar, obraz);
        } catch (const TBladWeWy& b) {
            k.Komunikaty.PokazInfo(b.Tekst());
            return WyjscieBlad;
        }
    }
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
    {"composition",
     "composition FILE.prt [--day yyyy-mm-dd] [--today yyyy-mm-dd] [--price NAME=VALUE]... [--png OUT.png "
     "[--size WxH]]",
     "The portfolio's composition: today's from the holdings, or at the end of --day (today's when it is "
     "today or later). Prints the on-day rows as name<TAB>quantity<TAB>value, then the four labels (ordinary "
     "account, margin deposit, futures result, portfolio value; an empty line for a hidden one), then the "
     "pie slices as label<TAB>value<TAB>#rrggbb (values as money texts). --today and --price as for the "
     "portfolio table commands. With --png the pie is drawn offscreen at --size (default 800x500) as the "
     "charts page draws it (today's with its legend, a chosen day's with marks) and written as PNG (a "
     "Windows bitmap for another extension).",
     Composition},
});

} // namespace
} // namespace merkat::cli
