#include "cli/Cli.h"
#include "common/Daty.h"
#include "common/Liczby.h"
#include "common/NumeryBledow.h"
#include "common/Pliki.h"
#include "market/ListKursow.h"
#include "market/TmpKursy.h"
#include "portfolio/Indeks.h"
#include "portfolio/StanPortfela.h"

#include <QDir>
#include <QHash>

#include <algorithm>
#include <cmath>
#include <optional>

// The portfolio index over a range: the export lines, and the market series beside it.
namespace merkat::cli {
namespace {

struct TOpcjeIndeksu {
    QString plik;
    QString eksport;
    bool rynek = false;
    std::optional<double> od;
    std::optional<double> doDnia;
    std::optional<double> dzis;
    QHash<QString, double> kursy; // by the key of the user's typed prices
};

std::optional<double> Data(QStringList& a, const char* opcja) {
    const QString tekst = WezOpcje(a, QString::fromLatin1(opcja));
    if (tekst.isEmpty()) {
        return std::nullopt;
    }
    double d = 0;
    if (!CzytajDate(tekst, d)) {
        throw TBladUzycia{QStringLiteral("to nie jest data rrrr-mm-dd: %1").arg(tekst)};
    }
    return d;
}

TOpcjeIndeksu CzytajOpcje(const QStringList& argumenty) {
    QStringList a = argumenty;
    TOpcjeIndeksu o;
    o.eksport = WezOpcje(a, QStringLiteral("--export"));
    o.rynek = WezFlage(a, QStringLiteral("--market"));
    o.od = Data(a, "--from");
    o.doDnia = Data(a, "--to");
    o.dzis = Data(a, "--today");
    for (QString kurs = WezOpcje(a, QStringLiteral("--price")); !kurs.isEmpty();
         kurs = WezOpcje(a, QStringLiteral("--price"))) {
        const qsizetype rowna = kurs.lastIndexOf(QLatin1Char('='));
        if (rowna <= 0) {
            throw TBladUzycia{QStringLiteral("--price oczekuje NAZWA=KURS: %1").arg(kurs)};
        }
        o.kursy.insert(TTmpKursy::Klucz(kurs.left(rowna)), LiczbaArgumentu(kurs.mid(rowna + 1)));
    }
    if (a.size() != 1) {
        throw TBladUzycia{QStringLiteral("oczekiwano pliku portfela")};
    }
    o.plik = a[0];
    return o;
}

// Loads the quote database and the portfolio as the portfolio window does, and rebuilds, the
// same way as the portfolio table commands. False when nothing can be shown (it was reported).
bool Przelicz(TKontekst& k, const TOpcjeIndeksu& o, TListKursow& kursy, TStanPortfela& stan) {
    kursy.Inicjuj();
    try {
        kursy.Laduj(QDir(k.KatalogProgramu).filePath(QStringLiteral("dane/kursy/wgpw.dat")), k.Komunikaty);
    } catch (const TBladWeWy& b) {
        k.Komunikaty.PokazInfo(b.Tekst());
        k.Komunikaty.PokazBlad(Blad::LadowanieBazy.Tekst(), Blad::LadowanieBazy.Numer());
        return false;
    }
    if (o.dzis) {
        stan.Dzis = *o.dzis;
    }
    stan.PytanieOKurs = [&k, &o](const QString& nazwa, const QString& tekst) -> std::optional<double> {
        const auto it = o.kursy.constFind(TTmpKursy::Klucz(nazwa));
        const std::optional<double> kurs = it == o.kursy.cend() ? std::nullopt : std::optional<double>(*it);
        k.Komunikaty.PokazInfo(QStringLiteral("Nieznany kurs! ") + tekst + QLatin1Char(' ') +
                               (kurs ? LiczbaOgolna(*kurs) : QStringLiteral("(anulowano: 0)")));
        return kurs;
    };
    if (!stan.OtworzPlik(o.plik)) {
        return false;
    }
    stan.Zaladuj();
    return true;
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
        if (!Przelicz(k, o, kursy, stan)) {
            return WyjscieBlad;
        }
        // The range pickers open on the foundation day and today, and reach no later than today.
        const double dzis = std::trunc(stan.Dzis);
        const double od = std::min(std::trunc(o.od.value_or(stan.Portfel().DataZalozenia)), dzis);
        const double doDnia = std::min(std::trunc(o.doDnia.value_or(dzis)), dzis);
        const TWynikIndeksu w = LoadInd(stan, kursy, od, doDnia);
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
