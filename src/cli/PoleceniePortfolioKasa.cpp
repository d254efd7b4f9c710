#include "cli/Cli.h"
#include "cli/OpcjeWpisow.h"
#include "cli/OtwarciePortfela.h"
#include "core/market/ListKursow.h"
#include "core/portfolio/ModelPortfela.h"
#include "core/portfolio/PanelFinansowy.h"

#include <optional>

// The cash entry panel of the portfolio window from the command line: a cash operation added,
// changed or deleted as the panel does it, then the portfolio saved as "Zapisz ..." saves it.
namespace merkat::cli {
namespace {

// The fields the options give; what an option leaves out keeps what the panel holds.
struct TPolaKasy {
    std::optional<double> data;
    std::optional<QString> nazwa, kwota, opis;
    int strona = -1; // --side: 0 credit, 1 debit
    int wplyw = -1;  // --index: 0 yes, 1 no
};

TPolaKasy WezPola(QStringList& a) {
    TPolaKasy p;
    p.data = WezDate(a, QStringLiteral("--date"));
    auto tekst = [&a](const char* opcja) -> std::optional<QString> {
        const QString o = QString::fromLatin1(opcja);
        if (!a.contains(o)) {
            return std::nullopt;
        }
        return WezOpcje(a, o);
    };
    p.nazwa = tekst("--name");
    p.kwota = tekst("--amount");
    if (p.kwota) {
        p.kwota = TekstKwotyOpcji(QStringLiteral("--amount"), *p.kwota);
    }
    p.opis = tekst("--description");
    p.strona = WezSlowo(a, QStringLiteral("--side"), {QStringLiteral("credit"), QStringLiteral("debit")});
    p.wplyw = WezSlowo(a, QStringLiteral("--index"), {QStringLiteral("yes"), QStringLiteral("no")});
    return p;
}

// TFormOp answered by --side and --index. Either one answers it, the other keeping the dialog's
// first state (no type chosen, which counts as debiting; "NIE MA"); without both nobody can.
TPytanieONowaOperacje NowaOperacja(const TPolaKasy& p) {
    return [p](const QString& nazwa) -> std::optional<TOdpowiedzNowejOperacji> {
        const QString pytanie = QStringLiteral("question: Nowa operacja... Wprowadzasz nową operację! \"") +
                                nazwa + QStringLiteral("\"");
        if (p.strona < 0 && p.wplyw < 0) {
            NaStderr(pytanie +
                     QStringLiteral(" -> (brak odpowiedzi, podaj --side credit|debit i --index yes|no)"));
            return std::nullopt;
        }
        const TOdpowiedzNowejOperacji o{p.strona, p.wplyw == 0};
        const QString typ = o.Typ == 0   ? QStringLiteral("OPERACJA UZNAJĄCA")
                            : o.Typ == 1 ? QStringLiteral("OPERACJA OBCIĄŻAJĄCA")
                                         : QStringLiteral("(nie wybrano)");
        NaStderr(pytanie + QStringLiteral(" -> ") + typ + QStringLiteral(", Operacja ta ") +
                 (o.Ma ? QStringLiteral("MA") : QStringLiteral("NIE MA")) +
                 QStringLiteral(" wpływu na indeks!"));
        return o;
    };
}

void UstawPola(TPanelFinansowy& panel, const TPolaKasy& p) {
    panel.SetOpFinV();
    if (p.data) {
        panel.Data = *p.data;
    }
    if (p.nazwa) {
        panel.Operacja = *p.nazwa;
    }
    if (p.kwota) {
        panel.Kwota = *p.kwota;
    }
    if (p.opis) {
        panel.Opis = *p.opis;
    }
}

enum class TPrzycisk { Wprowadz, Uaktualnij, Usun };

int Kasa(TKontekst& k, const QStringList& argumenty, TPrzycisk przycisk) {
    QStringList a = argumenty;
    const int wiersz = przycisk == TPrzycisk::Wprowadz ? -1 : WezWiersz(a);
    const TPolaKasy pola = przycisk == TPrzycisk::Usun ? TPolaKasy{} : WezPola(a);
    if (przycisk == TPrzycisk::Wprowadz && (!pola.data || !pola.nazwa || !pola.kwota)) {
        throw TBladUzycia{QStringLiteral("oczekiwano --date, --name i --amount")};
    }
    if (przycisk != TPrzycisk::Wprowadz && wiersz < 0) {
        throw TBladUzycia{QStringLiteral("oczekiwano --row N")};
    }
    const TOpcjePortfela o = WezOpcjePortfela(a);

    TLicznikKomunikatow komunikaty(k.Komunikaty);
    TListKursow kursy;
    TModelPortfela m(k.KatalogProgramu, kursy, komunikaty);
    if (!PrzygotujPortfel(k, o, kursy, m.Stan()) || !m.OtworzPlik(o.plik)) {
        return WyjscieBlad;
    }
    m.Zaladuj();
    TPanelFinansowy panel(m, komunikaty);
    panel.PytanieONowaOperacje = NowaOperacja(pola);

    const int wierszy = static_cast<int>(m.Stan().Kasa().size());
    if (wiersz >= wierszy) {
        komunikaty.PokazInfo(QStringLiteral("Nie ma wiersza %1 w rejestrze gotówki (wiersze 1-%2)!")
                                 .arg(wiersz + 1)
                                 .arg(wierszy));
        return WyjscieBlad;
    }
    if (przycisk != TPrzycisk::Wprowadz) {
        panel.ListViewOpFinClick(wiersz);
    }
    UstawPola(panel, pola);
    const int przed = komunikaty.Liczba();
    const bool zapisana = przycisk == TPrzycisk::Wprowadz     ? panel.ButtonAddOpClick()
                          : przycisk == TPrzycisk::Uaktualnij ? panel.ButtonModOpClick()
                                                              : panel.ButtonUsOpClick();
    if (!zapisana) {
        // The panel refuses some entries without a word: say that nothing was written.
        if (komunikaty.Liczba() == przed) {
            komunikaty.PokazInfo(
                przycisk == TPrzycisk::Uaktualnij
                    ? QStringLiteral("Wiersz %1 nie jest zapisaną operacją finansową!").arg(wiersz + 1)
                    : QStringLiteral("Operacja nie została zapisana!"));
        }
        return WyjscieBlad;
    }
    if (!m.ZapiszPortfel()) {
        return WyjscieBlad;
    }
    return komunikaty.Bledy() == 0 ? WyjscieOk : WyjscieBlad;
}

int PortfolioCashAdd(TKontekst& k, const QStringList& a) {
    return Kasa(k, a, TPrzycisk::Wprowadz);
}

int PortfolioCashUpdate(TKontekst& k, const QStringList& a) {
    return Kasa(k, a, TPrzycisk::Uaktualnij);
}

int PortfolioCashRemove(TKontekst& k, const QStringList& a) {
    return Kasa(k, a, TPrzycisk::Usun);
}

#define OPCJE_KASY " [--today yyyy-mm-dd] [--price NAME=VALUE]..."
#define OPIS_KASY                                                                                            \
    "\n\nThe questions of the panel (\"Czy zapisać operację?\", moving the foundation date for an "        \
    "operation "                                                                                             \
    "dated before it) are answered yes only with --yes. A name of neither list of cash-operation names "     \
    "opens the dialog \"Nowa operacja...\": --side and --index answer it (--side alone leaves \"NIE MA\", "  \
    "--index alone no type, which counts as debiting); without them the new name is refused. On success "    \
    "the portfolio is saved as \"Zapisz ...\" saves it; on a refusal the file is not touched and the exit "  \
    "code is 1. --today and --price are as for the other portfolio commands."

const bool zarejestrowane = RejestrujPolecenia({
    {"portfolio cash-add",
     "portfolio cash-add FILE.prt --date yyyy-mm-dd --name TEXT --amount AMOUNT [--description TEXT] "
     "[--side credit|debit] [--index yes|no]" OPCJE_KASY,
     "A cash operation entered in the panel of the tab \"Operacje finansowe\" (WPROWADŹ): the name is "
     "checked "
     "(the ledger's own titles are refused), the amount must be above 0, its side and index flag come from "
     "the lists of names (\"Wpłata własna\", \"Wypłata własna\", \"Księgowanie odsetek\" and the names the "
     "portfolio holds)." OPIS_KASY,
     PortfolioCashAdd},
    {"portfolio cash-update",
     "portfolio cash-update FILE.prt --row N [--date yyyy-mm-dd] [--name TEXT] [--amount AMOUNT] "
     "[--description TEXT] [--side credit|debit] [--index yes|no]" OPCJE_KASY,
     "Row N of the ledger (as \"portfolio ledger\" lists it, from 1) loaded into the panel, the options "
     "typed over its fields, and UAKTUALNIJ: the stored cash operation is overwritten. The initial balance "
     "and the rows of securities operations are refused; a futures settlement is no stored "
     "operation." OPIS_KASY,
     PortfolioCashUpdate},
    {"portfolio cash-remove", "portfolio cash-remove FILE.prt --row N" OPCJE_KASY,
     "Row N of the ledger (from 1) deleted with USUŃ. The initial balance and the rows of securities "
     "operations are refused; a row that is no stored operation gives error 403." OPIS_KASY,
     PortfolioCashRemove},
});

} // namespace
} // namespace merkat::cli
