// "tables": the commission-table editor's load, save and delete, with its texts and file format.

#include "cli/Cli.h"
#include "core/common/Liczby.h"
#include "core/common/Pliki.h"
#include "core/fees/EdytorTabeli.h"

namespace merkat::cli {
namespace {

const char* const Strony[] = {"Akcje", "Obligacje", "Futures", "Warranty"};

int TablesList(TKontekst& k, const QStringList& a) {
    if (!a.isEmpty()) {
        throw TBladUzycia{QStringLiteral("zbędne argumenty")};
    }
    for (const QString& n :
         NazwyTabel(TEdytorTabeli::KatalogTabel(k.KatalogProgramu), QStringLiteral(".prw"))) {
        k.Wyjscie << n << '\n';
    }
    return WyjscieOk;
}

int TablesShow(TKontekst& k, const QStringList& a) {
    if (a.size() != 1) {
        throw TBladUzycia{QStringLiteral("podaj nazwę tabeli")};
    }
    TEdytorTabeli e(k.KatalogProgramu, k.Komunikaty);
    e.Wczytaj(a.front());
    k.Wyjscie << "Nazwa: " << e.Nazwa << '\n';
    for (int typ = 0; typ < LiczbaTypow; ++typ) {
        k.Wyjscie << Strony[typ] << ":\n";
        for (const TWierszTabeli& r : e.Wiersze(typ)) {
            k.Wyjscie << "  " << r.Zakres << '\t' << r.Wartosc << '\n';
        }
    }
    return WyjscieOk;
}

// --rows "OD:DO:W:MIN,..." (futures "OD:DO:W"): each row as the editor adds it; OD must be the
// start the editor offers (0, then the previous DO + 0.01, futures + 1).
int TablesSet(TKontekst& k, const QStringList& argumenty) {
    QStringList a = argumenty;
    const QString rodzaj = WezOpcje(a, QStringLiteral("--kind"));
    const QString wiersze = WezOpcje(a, QStringLiteral("--rows"));
    static const QStringList Rodzaje = {QStringLiteral("A"), QStringLiteral("O"), QStringLiteral("F"),
                                        QStringLiteral("W")};
    if (!Rodzaje.contains(rodzaj)) {
        throw TBladUzycia{QStringLiteral("--kind musi być A, O, F albo W")};
    }
    if (a.size() != 1) {
        throw TBladUzycia{QStringLiteral("podaj nazwę tabeli")};
    }
    const int typ = IndeksTypu(rodzaj);
    TEdytorTabeli e(k.KatalogProgramu, k.Komunikaty);
    const QString nazwa = OczyscNazweTabeli(a.front());
    try {
        e.Wczytaj(nazwa);
    } catch (const TBladWeWy&) {
        if (!NazwyTabel(TEdytorTabeli::KatalogTabel(k.KatalogProgramu), QStringLiteral(".prw"))
                 .contains(nazwa.toUpper())) {
            e.Nazwa = a.front(); // a new table
        } else {
            throw;
        }
    }
    while (e.Usun(typ)) {
    }
    for (const QString& w : wiersze.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList p = w.split(QLatin1Char(':'));
        if (p.size() != (typ == TypF ? 3 : 4)) {
            throw TBladUzycia{QStringLiteral("wiersz %1: OD:DO:W:MIN (futures OD:DO:W)").arg(w)};
        }
        double od = 0;
        if (!CzytajLiczbe(QString(p[0]).replace(QLatin1Char('.'), QLatin1Char(',')), od) ||
            LiczbaOgolna(od) != e.Pola(typ).Od) {
            k.Komunikaty.PokazInfo(
                QStringLiteral("Wiersz %1 musi się zaczynać od %2").arg(w, e.Pola(typ).Od));
            return WyjscieBlad;
        }
        // The row is typed into the editor's fields with their decimal comma.
        const auto tekst = [](const QString& x) {
            return QString(x).replace(QLatin1Char('.'), QLatin1Char(','));
        };
        e.Pola(typ).Do = tekst(p[1]);
        e.Pola(typ).W = tekst(p[2]);
        e.Pola(typ).Min = typ == TypF ? QStringLiteral("0") : tekst(p[3]);
        if (!e.Dodaj(typ)) {
            return WyjscieBlad; // the editor's message was shown
        }
    }
    e.PytanieONazwe = [&k](const QString& n) -> std::optional<QString> {
        k.Komunikaty.PokazInfo(QStringLiteral("Tabela \"%1\" już istnieje!").arg(n));
        return std::nullopt;
    };
    const std::optional<QString> cel = e.Zapisz();
    if (!cel) {
        return WyjscieBlad;
    }
    k.Wyjscie << e.Nazwa << '\n';
    return WyjscieOk;
}

int TablesDelete(TKontekst& k, const QStringList& a) {
    if (a.size() != 1) {
        throw TBladUzycia{QStringLiteral("podaj nazwę tabeli")};
    }
    return UsunTabeleProwizji(k.KatalogProgramu, a.front(), k.Komunikaty) ? WyjscieOk : WyjscieBlad;
}

const bool zarejestrowane = RejestrujPolecenia({
    {"tables list", "tables list", "The commission tables of dane/tab_prow, upper-cased, in name order.",
     TablesList},
    {"tables show", "tables show NAME",
     "The rows of each page as the table editor lists them: range<TAB>value.", TablesShow},
    {"tables set",
     "tables set NAME --kind A|O|F|W --rows \"OD:DO:W:MIN,...\" (a decimal point in the numbers)",
     "Replaces the rows of one kind (futures rows OD:DO:W) of table NAME, made when it does not exist, as "
     "the table editor adds them, and saves it.",
     TablesSet},
    {"tables delete", "tables delete NAME", "Deletes a commission table after the question (--yes).",
     TablesDelete},
});

} // namespace
} // namespace merkat::cli
