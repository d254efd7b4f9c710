#include "cli/Cli.h"
#include "core/common/Daty.h"
#include "core/market/Split.h"
#include "core/market/SplitLista.h"

namespace merkat::cli {
namespace {

double DzienArgumentu(const QString& tekst) {
    double dzien = 0;
    if (!CzytajDate(tekst, dzien)) {
        throw TBladUzycia{QStringLiteral("to nie jest data rrrr-mm-dd: %1").arg(tekst)};
    }
    return dzien;
}

int SplitFactor(TKontekst& k, const QStringList& a) {
    if (a.size() != 2) {
        throw TBladUzycia{QStringLiteral("oczekiwano nazwy papieru i daty")};
    }
    const double dzien = DzienArgumentu(a[1]);
    k.Wyjscie << WspolczynnikSplitu(a[0], SciezkaSplitow(k.KatalogProgramu), dzien) << '\n';
    return WyjscieOk;
}

// The window's list as it is shown: loaded from the root's Split.dat, as each showing does.
TListaSplitow Lista(TKontekst& k) {
    TListaSplitow lista;
    lista.Wczytaj(SciezkaSplitow(k.KatalogProgramu), k.Komunikaty);
    return lista;
}

void PiszListe(TKontekst& k, const TListaSplitow& lista) {
    for (const TWierszSplitu& w : lista.Wiersze()) {
        k.Wyjscie << w.Nazwa << '\t' << w.TekstDaty() << '\t' << w.TekstWspolczynnika() << '\n';
    }
}

int SplitList(TKontekst& k, const QStringList& a) {
    if (!a.isEmpty()) {
        throw TBladUzycia{QStringLiteral("split list nie przyjmuje argumentów")};
    }
    PiszListe(k, Lista(k));
    return WyjscieOk;
}

int SplitAdd(TKontekst& k, const QStringList& a) {
    if (a.size() != 3) {
        throw TBladUzycia{QStringLiteral("oczekiwano nazwy papieru, daty i współczynnika")};
    }
    const double dzien = DzienArgumentu(a[1]);
    TListaSplitow lista = Lista(k);
    if (a[0].trimmed().isEmpty()) {
        // The window's "Dodaj" does nothing then; here the user is told why nothing was saved.
        k.Komunikaty.PokazInfo(QStringLiteral("Nie podano nazwy papieru: nic nie dodano."));
        return WyjscieBlad;
    }
    if (lista.Dodaj(a[0], dzien, a[2], k.Komunikaty) < 0) {
        return WyjscieBlad; // refused, with its message
    }
    // "OK" of the window.
    lista.Zapisz(SciezkaSplitow(k.KatalogProgramu));
    PiszListe(k, lista);
    return WyjscieOk;
}

int SplitRemove(TKontekst& k, const QStringList& a) {
    if (a.size() != 2) {
        throw TBladUzycia{QStringLiteral("oczekiwano nazwy papieru i daty")};
    }
    const double dzien = DzienArgumentu(a[1]);
    TListaSplitow lista = Lista(k);
    // The row the user would select: its name spelt as the list shows it, on that day.
    int wiersz = -1;
    for (std::size_t i = 0; i < lista.Wiersze().size() && wiersz < 0; ++i) {
        const TWierszSplitu& w = lista.Wiersze()[i];
        if (w.Nazwa == a[0] && PorownajDaty(w.Data, dzien) == 0) {
            wiersz = static_cast<int>(i);
        }
    }
    if (wiersz < 0) {
        k.Komunikaty.PokazInfo(
            QStringLiteral("Nie ma splitu papieru %1 z dnia %2!").arg(a[0], TekstDaty(dzien)));
        return WyjscieBlad;
    }
    lista.Usun(wiersz);
    lista.Zapisz(SciezkaSplitow(k.KatalogProgramu));
    PiszListe(k, lista);
    return WyjscieOk;
}

const bool zarejestrowane = RejestrujPolecenia({
    {"split factor", "split factor NAME yyyy-mm-dd",
     "The cumulative split factor of NAME for a price of that day, from dane/Split.dat of the root: the "
     "product "
     "of the factors of its splits dated on or after the day (1 without a split file). NAME is taken as "
     "given; "
     "the program's own callers pass it trimmed.",
     SplitFactor},
    {"split list", "split list",
     "The split window's list, from dane/Split.dat: name<TAB>yyyy-mm-dd<TAB>factor, in list order (by\n"
     "name).",
     SplitList},
    {"split add", "split add NAME yyyy-mm-dd FACTOR",
     "\"Dodaj\" and \"OK\" of the split window: adds the split (one old share of NAME counts as FACTOR\n"
     "new ones from that day on) and saves dane/Split.dat; then prints the list. NAME is kept as typed;\n"
     "a blank NAME or a FACTOR that is not a whole number of at least 1 is refused. No check against\n"
     "duplicates or the share list.",
     SplitAdd},
    {"split remove", "split remove NAME yyyy-mm-dd",
     "\"Usuń\" and \"OK\" of the split window: removes the split of NAME (spelt as the list shows it)\n"
     "on that day, one row when there are several, and saves dane/Split.dat; then prints the list.",
     SplitRemove},
});

} // namespace
} // namespace merkat::cli
