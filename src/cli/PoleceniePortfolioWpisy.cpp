#include "cli/Cli.h"
#include "cli/OtwarciePortfela.h"
#include "core/common/Liczby.h"
#include "core/market/ListKursow.h"
#include "core/portfolio/ModelPortfela.h"
#include "core/portfolio/PanelPapierow.h"

#include <optional>
#include <vector>

// The securities entry panel of the portfolio window from the command line: the fields filled as
// a user fills them, then WPROWADŹ, UAKTUALNIJ or USUŃ, and the portfolio saved as "Zapisz ..."
// saves it when the panel changed it.
namespace merkat::cli {
namespace {

// The panel's fields as the options give them; what is not given stays as the panel has it.
struct TOpcjePol {
    std::optional<double> data;
    QString papier;
    QString typ;
    QString operacja;
    QString ilosc;
    QString kurs;
    QString prowizja;
    std::optional<QString> uwagi;
};

// A number option as the money field takes it: checked here, since the panel would give a text it
// cannot convert back the last valid value; a typed '.' becomes ','.
QString PoleLiczby(const QString& opcja, const QString& tekst) {
    if (tekst.isEmpty()) {
        return tekst;
    }
    try {
        LiczbaArgumentu(tekst);
    } catch (const TBladUzycia&) {
        throw TBladUzycia{QStringLiteral("%1 oczekuje liczby: %2").arg(opcja, tekst)};
    }
    return QString(tekst.trimmed()).replace(QLatin1Char('.'), QLatin1Char(','));
}

// The operation as the kind's list names it (letter case ignored); a usage error otherwise.
QString OperacjaRodzaju(const QString& typ, const QString& operacja) {
    const QStringList lista = OperacjeRodzaju(typ);
    for (const QString& o : lista) {
        if (o.compare(operacja.trimmed(), Qt::CaseInsensitive) == 0) {
            return o;
        }
    }
    throw TBladUzycia{QStringLiteral("--operation dla rodzaju %1 to jedna z: \"%2\": %3")
                          .arg(typ, lista.join(QStringLiteral("\", \"")), operacja)};
}

TOpcjePol WezPola(QStringList& a) {
    TOpcjePol o;
    o.data = WezDate(a, QStringLiteral("--date"));
    o.papier = WezOpcje(a, QStringLiteral("--security"));
    o.typ = WezOpcje(a, QStringLiteral("--kind")).trimmed().toUpper();
    if (!o.typ.isEmpty() && TypPapieruLitery(o.typ) == TypBrak) {
        throw TBladUzycia{QStringLiteral("--kind oczekuje A, O, F lub W: %1").arg(o.typ)};
    }
    o.operacja = WezOpcje(a, QStringLiteral("--operation"));
    o.ilosc = WezOpcje(a, QStringLiteral("--quantity"));
    qint64 ilosc = 0;
    if (!o.ilosc.isEmpty() && !CzytajIloscPapierow(o.ilosc, ilosc)) {
        throw TBladUzycia{QStringLiteral("--quantity oczekuje liczby całkowitej: %1").arg(o.ilosc)};
    }
    o.kurs = PoleLiczby(QStringLiteral("--unit-price"), WezOpcje(a, QStringLiteral("--unit-price")));
    o.prowizja = PoleLiczby(QStringLiteral("--commission"), WezOpcje(a, QStringLiteral("--commission")));
    if (a.contains(QStringLiteral("--remarks"))) {
        o.uwagi = WezOpcje(a, QStringLiteral("--remarks"));
    }
    return o;
}

// Every --row N, numbered from 1 as `portfolio transactions` lists the rows.
std::vector<int> WezWiersze(QStringList& a) {
    std::vector<int> wiersze;
    for (QString w = WezOpcje(a, QStringLiteral("--row")); !w.isEmpty();
         w = WezOpcje(a, QStringLiteral("--row"))) {
        bool ok = false;
        const int n = w.toInt(&ok);
        if (!ok || n < 1) {
            throw TBladUzycia{QStringLiteral("--row oczekuje numeru wiersza od 1: %1").arg(w)};
        }
        wiersze.push_back(n - 1);
    }
    if (wiersze.empty()) {
        throw TBladUzycia{QStringLiteral("oczekiwano --row N")};
    }
    return wiersze;
}

// The open portfolio with the panel over it, as the window has them after loading.
struct TOtwartyPanel {
    explicit TOtwartyPanel(TKontekst& k)
        : model(k.KatalogProgramu, kursy, k.Komunikaty), panel(model, kursy, k.Komunikaty) {}

    bool Otworz(TKontekst& k, const TOpcjePortfela& o) {
        if (!PrzygotujPortfel(k, o, kursy, model.Stan()) || !model.OtworzPlik(o.plik)) {
            return false;
        }
        model.Zaladuj();
        panel.Zaladuj();
        // The deposit window cannot be shown here: a contract without an entry is refused.
        panel.OknoDepozytow = [this](const QString& kontrakt) {
            bezDepozytu = kontrakt;
            return false;
        };
        return true;
    }

    // Refuses a contract the deposit table has no entry for, naming what shows the table.
    bool BezDepozytu(TKontekst& k) const {
        if (bezDepozytu.isEmpty()) {
            return false;
        }
        const QString portfel = model.Portfel().Nazwa.Tekst();
        k.Komunikaty.PokazInfo(
            QStringLiteral("Kontrakt %1 nie ma wpisu w tabeli depozytów portfela %2 "
                           "(dane/tab_dep/%2.dpz)! Okno tabeli depozytów, w którym panel "
                           "każe go zdefiniować, nie działa w wierszu poleceń: dodaj wpis "
                           "w oknie portfela, tabelę pokazuje merkat-cli deposits show %2.")
                .arg(bezDepozytu, portfel));
        return true;
    }

    // The rows exist; otherwise reported.
    bool SprawdzWiersze(TKontekst& k, const std::vector<int>& wiersze) const {
        const int liczba = static_cast<int>(model.Stan().Transakcje.size());
        for (const int w : wiersze) {
            if (w >= liczba) {
                k.Komunikaty.PokazInfo(QStringLiteral("Nie ma wiersza %1: lista transakcji ma %2 wierszy!")
                                           .arg(w + 1)
                                           .arg(liczba));
                return false;
            }
        }
        return true;
    }

    int Zapisz() { return model.ZapiszPortfel() ? WyjscieOk : WyjscieBlad; }

    TListKursow kursy;
    TModelPortfela model;
    TPanelPapierow panel;
    QString bezDepozytu;
};

int PortfolioAdd(TKontekst& k, const QStringList& argumenty) {
    QStringList a = argumenty;
    TOpcjePol p = WezPola(a);
    const TOpcjePortfela o = WezOpcjePortfela(a);
    if (p.papier.isEmpty() || p.operacja.isEmpty() || p.ilosc.isEmpty()) {
        throw TBladUzycia{QStringLiteral("oczekiwano --security, --operation i --quantity")};
    }
    if (p.typ.isEmpty()) {
        p.typ = QStringLiteral("A"); // the panel's first kind
    }
    const QString operacja = OperacjaRodzaju(p.typ, p.operacja);

    TOtwartyPanel t(k);
    if (!t.Otworz(k, o)) {
        return WyjscieBlad;
    }
    TPanelPapierow& panel = t.panel;
    panel.SetOpPapV();
    if (p.data) {
        panel.WybierzDate(*p.data);
    }
    panel.WybierzTyp(p.typ);
    panel.WybierzOperacje(operacja);
    panel.WpiszPapier(p.papier);
    if (t.BezDepozytu(k)) {
        return WyjscieBlad;
    }
    panel.WpiszIlosc(p.ilosc);
    if (!p.kurs.isEmpty()) {
        panel.WpiszKurs(p.kurs);
    }
    if (!p.prowizja.isEmpty()) {
        panel.WpiszProwizje(p.prowizja);
    }
    if (p.uwagi) {
        panel.WpiszUwagi(*p.uwagi);
    }
    return panel.ButtonWprowadzTransClick() ? t.Zapisz() : WyjscieBlad;
}

int PortfolioUpdate(TKontekst& k, const QStringList& argumenty) {
    QStringList a = argumenty;
    const std::vector<int> wiersze = WezWiersze(a);
    if (wiersze.size() != 1) {
        throw TBladUzycia{QStringLiteral("oczekiwano jednego --row N")};
    }
    const TOpcjePol p = WezPola(a);
    const TOpcjePortfela o = WezOpcjePortfela(a);
    if (!p.typ.isEmpty() && p.operacja.isEmpty()) {
        // A new kind empties the operation box.
        throw TBladUzycia{QStringLiteral("--kind wymaga --operation")};
    }

    TOtwartyPanel t(k);
    if (!t.Otworz(k, o) || !t.SprawdzWiersze(k, wiersze)) {
        return WyjscieBlad;
    }
    TPanelPapierow& panel = t.panel;
    const TWierszTransakcji wiersz = t.model.Stan().Transakcje[static_cast<std::size_t>(wiersze[0])];
    panel.ZaznaczWiersze(wiersze);
    panel.ListViewTransakcjeClick();
    panel.SetOpPapV();
    // The row's price and remarks as the click put them into the fields.
    const QString kurs = panel.Pola().Kurs;
    const QString uwagi = panel.Pola().Uwagi;
    if (p.data) {
        panel.WybierzDate(*p.data);
    }
    if (!p.typ.isEmpty()) {
        panel.WybierzTyp(p.typ);
    }
    if (!p.operacja.isEmpty()) {
        panel.WybierzOperacje(OperacjaRodzaju(panel.Pola().Typ, p.operacja));
    }
    if (!p.papier.isEmpty()) {
        panel.WpiszPapier(p.papier);
    } else if (panel.Pola().Papier != wiersz.Rekord.Nazwa.Tekst()) {
        panel.WpiszPapier(wiersz.Rekord.Nazwa.Tekst());
    }
    if (t.BezDepozytu(k)) {
        return WyjscieBlad;
    }
    if (!p.ilosc.isEmpty()) {
        panel.WpiszIlosc(p.ilosc);
    }
    // A new date or security fills in that day's price and clears the remarks; a field not given
    // keeps the row's value, typed back.
    if (!p.kurs.isEmpty() || panel.Pola().Kurs != kurs) {
        panel.WpiszKurs(p.kurs.isEmpty() ? kurs : p.kurs);
    }
    if (!p.prowizja.isEmpty()) {
        panel.WpiszProwizje(p.prowizja);
    }
    if (p.uwagi || panel.Pola().Uwagi != uwagi) {
        panel.WpiszUwagi(p.uwagi.value_or(uwagi));
    }
    return panel.ButtonAktClick() ? t.Zapisz() : WyjscieBlad;
}

int PortfolioRemove(TKontekst& k, const QStringList& argumenty) {
    QStringList a = argumenty;
    const std::vector<int> wiersze = WezWiersze(a);
    const TOpcjePortfela o = WezOpcjePortfela(a);
    TOtwartyPanel t(k);
    if (!t.Otworz(k, o) || !t.SprawdzWiersze(k, wiersze)) {
        return WyjscieBlad;
    }
    TPanelPapierow& panel = t.panel;
    panel.ZaznaczWiersze(wiersze);
    const std::size_t zaznaczone = panel.Zaznaczone().size();
    panel.ListViewTransakcjeClick();
    panel.SetOpPapV();
    const int usuniete = panel.ButtonAnulujTransClick();
    if (usuniete == 0) {
        return WyjscieBlad;
    }
    const int zapis = t.Zapisz();
    return static_cast<std::size_t>(usuniete) == zaznaczone ? zapis : WyjscieBlad;
}

#define POLA_WPISU                                                                                           \
    "[--date yyyy-mm-dd] [--security NAME] [--kind A|O|F|W] [--operation NAME] [--quantity N] "              \
    "[--unit-price P] [--commission C] [--remarks TEXT]"
#define OPCJE_PORTFELA " [--today yyyy-mm-dd] [--price NAME=VALUE]..."
#define OPIS_PYTAN                                                                                           \
    "Questions are answered no unless --yes; a refusal or a no leaves the file as it was and exits with 1. " \
    "Rows are numbered from 1 in the order of `portfolio transactions`. --price answers the unknown-price "  \
    "prompt of the rebuild, as for the other portfolio commands, so the unit price of the operation is "     \
    "--unit-price. Numbers take ',' or '.'."

const bool zarejestrowane = RejestrujPolecenia({
    {"portfolio add",
     "portfolio add FILE.prt --security NAME --operation NAME --quantity N " POLA_WPISU OPCJE_PORTFELA,
     "WPROWADŹ of the securities entry panel (tab \"Obrót papierami\"): the fields filled in the order a "
     "user fills them (date, kind, operation, security, quantity, price, commission, remarks), the checks "
     "and questions of the panel (\"Czy zapisać operację?\", the cash, the holding, the foundation date), "
     "then the operation added and the portfolio saved as \"Zapisz ...\" saves it. --kind defaults to A, "
     "--date to today; the operation is one of the kind's list (A, O, W: \"Zakup papierów\", \"Sprzedaż "
     "papierów\"; F: \"Otwarcie długiej pozycji\", \"Zamknięcie krótkiej pozycji\", \"Zamknięcie długiej "
     "pozycji\", \"Otwarcie krótkiej pozycji\"). Without --unit-price the price is the security's quote of "
     "the day, as the panel fills it in; without --commission the panel computes it. A futures contract "
     "without an entry in the portfolio's deposit table is refused: the deposit window the panel opens for "
     "it is no command (see `deposits show`). " OPIS_PYTAN,
     PortfolioAdd},
    {"portfolio update", "portfolio update FILE.prt --row N " POLA_WPISU OPCJE_PORTFELA,
     "UAKTUALNIJ: row N opened in the panel, the given fields changed, the row replaced after the panel's "
     "checks and questions, the portfolio saved. A field not given keeps the row's value, except the "
     "commission, which the panel computes again from the current commission settings unless --commission "
     "gives it. --kind empties the operation, so it needs --operation. Rows of the initial state are "
     "refused. " OPIS_PYTAN,
     PortfolioUpdate},
    {"portfolio remove", "portfolio remove FILE.prt --row N [--row N]..." OPCJE_PORTFELA,
     "USUŃ of the selected rows (\"Czy usunąć wybrane transakcje?\"), deleted from the last to the first, "
     "then the portfolio saved. A row of the initial state refuses the whole deletion. " OPIS_PYTAN,
     PortfolioRemove},
});

} // namespace
} // namespace merkat::cli
