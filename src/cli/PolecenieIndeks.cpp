#include "cli/Cli.h"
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

#include <optional>

// The portfolio index over a range: the export lines, and the market series beside it.
namespace merkat::cli {
namespace {

struct TOpcjeIndeksu : TOpcjePortfela {
    QString eksport;
    bool rynek = false;
    std::optional<double> od;
    std::optional<double> doDnia;
};

TOpcjeIndeksu CzytajOpcje(const QStringList& argumenty) {
    QStringList a = argumenty;
    TOpcjeIndeksu o;
    o.eksport = WezOpcje(a, QStringLiteral("--export"));
    o.rynek = WezFlage(a, QStringLiteral("--market"));
    o.od = WezDate(a, QStringLiteral("--from"));
    o.doDnia = WezDate(a, QStringLiteral("--to"));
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
     "[--price NAME=VALUE]...",
     "The portfolio index over the range (by default from the foundation day to today; neither end later "
     "than today), after the rebuild (--today, --price as for the portfolio table commands). Prints the "
     "export lines yyyy-mm-dd;value;return;index; from the first drawn day, or writes them to OUT.txt with "
     "--export (CR LF). With --market the five market series follow as name<TAB>yyyy-mm-dd<TAB>value "
     "(per cent change since the first drawn day, three decimals).",
     Index},
});

} // namespace
} // namespace merkat::cli
