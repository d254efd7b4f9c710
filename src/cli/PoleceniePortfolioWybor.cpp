#include "cli/Cli.h"
#include "core/common/NumeryBledow.h"
#include "core/common/Pliki.h"
#include "core/portfolio/WyborPortfela.h"

// The portfolio chooser: the portfolios of dane/portfele, deleting one, copying one in.
namespace merkat::cli {
namespace {

void PiszNazwy(QTextStream& out, const TWyborPortfela& w) {
    for (const QString& nazwa : w.Nazwy()) {
        out << nazwa << '\n';
    }
}

int PortfolioList(TKontekst& k, const QStringList& a) {
    if (!a.isEmpty()) {
        throw TBladUzycia{QStringLiteral("portfolio list nie przyjmuje argumentów")};
    }
    TWyborPortfela w(k.KatalogProgramu, k.Komunikaty);
    w.Wypelnij();
    PiszNazwy(k.Wyjscie, w);
    return WyjscieOk;
}

int PortfolioDelete(TKontekst& k, const QStringList& a) {
    if (a.size() != 1) {
        throw TBladUzycia{QStringLiteral("podaj jedną nazwę portfela")};
    }
    TWyborPortfela w(k.KatalogProgramu, k.Komunikaty);
    w.Wypelnij();
    const int wiersz = w.Wiersz(a[0]);
    if (wiersz < 0) {
        k.Komunikaty.PokazInfo(QStringLiteral("Nie ma portfela %1 w dane/portfele!").arg(a[0]));
        return WyjscieBlad;
    }
    try {
        if (!w.Usun(wiersz)) {
            return WyjscieBlad; // answered no
        }
    } catch (const TBladWeWy& e) {
        k.Komunikaty.PokazBlad(TekstBleduWewnetrznego(QString::fromUtf8(e.what())), NumerBleduWewnetrznego());
        return WyjscieBlad;
    }
    PiszNazwy(k.Wyjscie, w);
    return WyjscieOk;
}

int PortfolioCopyIn(TKontekst& k, const QStringList& a) {
    if (a.size() != 1) {
        throw TBladUzycia{QStringLiteral("podaj jeden plik portfela")};
    }
    TWyborPortfela w(k.KatalogProgramu, k.Komunikaty);
    w.Wypelnij();
    try {
        if (w.Dodaj(a[0]) < 0) {
            return WyjscieBlad; // refused, with its message
        }
    } catch (const TBladWeWy& e) {
        k.Komunikaty.PokazBlad(TekstBleduWewnetrznego(QString::fromUtf8(e.what())), NumerBleduWewnetrznego());
        return WyjscieBlad;
    }
    PiszNazwy(k.Wyjscie, w);
    return WyjscieOk;
}

const bool zarejestrowane = RejestrujPolecenia({
    {"portfolio list", "portfolio list",
     "The portfolios of dane/portfele as the chooser lists them, one name a line, in the chooser's\n"
     "order (Polish collation, letter case ignored).",
     PortfolioList},
    {"portfolio delete", "portfolio delete NAME",
     "The chooser's \"Usuń portfel\": asks \"Czy usunac portfel: NAME?\" (yes only with --yes) and\n"
     "deletes dane/portfele/NAME.prt; then prints the list left. NAME is spelt as the list shows it.",
     PortfolioDelete},
    {"portfolio copy-in", "portfolio copy-in PATH",
     "The chooser's \"Wybierz portfel\": copies the portfolio file PATH into dane/portfele under its\n"
     "own file name, never over a portfolio of that name in any letter case (\"Taki portfel już\n"
     "znajduje się w bazie programu!\"); then prints the list.",
     PortfolioCopyIn},
});

} // namespace
} // namespace merkat::cli
