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
#include "core/portfolio/Indeks.h"
#include "core/portfolio/StanPortfela.h"
#include "core/portfolio/ZakresIndeksu.h"

#include <QDir>
#include <QHash>

#include <algorithm>
#include <optional>

// The portfolio index over a range: the export lines, and the market series beside it.
namespace merkat::cli {
namespace {

struct TOpcjeIndeksu : TOpcjePortfela {
    QString eksport;
    bool rynek = false;
    std::optional<double> od;
    std::optional<double> doDnia;
    QString obraz;        // --png: the chart drawn offscreen
    QSize rozmiar;        // --size
    bool wartosc = false; // --chart value: ChartWP instead of ChartInd
    QStringList pokazane; // --show: the market series ticked
};

TOpcjeIndeksu CzytajOpcje(const QStringList& argumenty) {
    QStringList a = argumenty;
    TOpcjeIndeksu o;
    o.eksport = WezOpcje(a, QStringLiteral("--export"));
    o.rynek = WezFlage(a, QStringLiteral("--market"));
    o.od = WezDate(a, QStringLiteral("--from"));
    o.doDnia = WezDate(a, QStringLiteral("--to"));
    o.obraz = WezOpcje(a, QStringLiteral("--png"));
    o.rozmiar = WezRozmiar(a);
    const QString wykres = WezOpcje(a, QStringLiteral("--chart"));
    if (!wykres.isEmpty() && wykres != QLatin1String("index") && wykres != QLatin1String("value")) {
        throw TBladUzycia{QStringLiteral("--chart oczekuje index albo value, jest %1").arg(wykres)};
    }
    o.wartosc = wykres == QLatin1String("value");
    const QString pokaz = WezOpcje(a, QStringLiteral("--show"));
    if (!pokaz.isEmpty()) {
        o.pokazane = pokaz.split(QLatin1Char(','));
        for (const QString& n : o.pokazane) {
            if (std::none_of(IndeksyRynku.begin(), IndeksyRynku.end(),
                             [&](const char* r) { return n == QLatin1String(r); })) {
                throw TBladUzycia{QStringLiteral("nieznany indeks rynku %1").arg(n)};
            }
        }
    }
    static_cast<TOpcjePortfela&>(o) = WezOpcjePortfela(a);
    return o;
}

QString Punkt(double w) {
    QString t = QString::number(w, 'f', 3);
    if (t == QLatin1String("-0.000")) {
        t.remove(0, 1);
    }
    return t.replace(QLatin1Char('.'), QLatin1Char(','));
}

// The chart of the charts page: ChartInd with the ticked market series, or ChartWP.
void Rysuj(const TOpcjeIndeksu& o, const TWynikIndeksu& w) {
    if (o.wartosc) {
        charts::TWykresWartosci wykres;
        wykres.Wypelnij(w);
        ZapiszWykres(wykres.Wykres(), o.rozmiar, o.obraz);
        return;
    }
    charts::TWykresIndeksu wykres;
    wykres.Wypelnij(w);
    for (std::size_t i = 0; i < IndeksyRynku.size(); ++i) {
        wykres.PokazRynek(i, o.pokazane.contains(QString::fromLatin1(IndeksyRynku[i])));
    }
    ZapiszWykres(wykres.Wykres(), o.rozmiar, o.obraz);
}

int Index(TKontekst& k, const QStringList& a) {
    const TOpcjeIndeksu o = CzytajOpcje(a);
    TListKursow kursy;
    TStanPortfela stan(k.KatalogProgramu, kursy, k.Komunikaty);
    try {
        if (!OtworzPortfel(k, o, kursy, stan)) {
            return WyjscieBlad;
        }
        const TZakresIndeksu z = ZakresIndeksu(stan.Portfel().DataZalozenia, stan.Dzis, o.od, o.doDnia);
        const TWynikIndeksu w = LoadInd(stan, kursy, z.Od, z.Do);
        if (!o.eksport.isEmpty()) {
            EksportujIndeks(o.eksport, w);
        } else {
            QString linie = QString::fromLatin1(EksportIndeksu(w));
            k.Wyjscie << linie.remove(QLatin1Char('\r'));
        }
        if (!o.obraz.isEmpty()) {
            Rysuj(o, w);
        }
        if (o.rynek) {
            for (const TSeria& s : w.Rynek) {
                for (const TPunktSerii& p : s.Punkty) {
                    k.Wyjscie << s.Nazwa << '\t' << p.Etykieta << '\t' << Punkt(p.Wartosc) << '\n';
                }
            }
        }
    } catch (const TBladWeWy& b) {
        k.Komunikaty.PokazInfo(b.Tekst());
        return WyjscieBlad;
    }
    return k.Komunikaty.LiczbaBledow() == 0 ? WyjscieOk : WyjscieBlad;
}

const bool zarejestrowane = RejestrujPolecenia({
    {"index",
     "index FILE.prt [--from yyyy-mm-dd] [--to yyyy-mm-dd] [--export OUT.txt] [--market] [--today "
     "yyyy-mm-dd] "
     "[--price NAME=VALUE]... [--png OUT.png [--size WxH] [--chart index|value] [--show NAME[,NAME]...]]",
     "The portfolio index over the range (by default from the foundation day to today; neither end later "
     "than today), after the rebuild (--today, --price as for the portfolio table commands). Prints the "
     "export lines yyyy-mm-dd;value;return;index; from the first drawn day, or writes them to OUT.txt with "
     "--export (CR LF). With --market the five market series follow as name<TAB>yyyy-mm-dd<TAB>value "
     "(per cent change since the first drawn day, three decimals). With --png the charts page's chart is "
     "drawn offscreen at --size (default 800x500) and written as PNG (a Windows bitmap for another "
     "extension): the index chart with the market series --show names (WIG, WIG20, MIDWIG, WIRR, NIF) "
     "ticked, or with --chart value the value chart.",
     Index},
});

} // namespace
} // namespace merkat::cli
