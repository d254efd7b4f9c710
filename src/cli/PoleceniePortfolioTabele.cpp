#include "cli/Cli.h"
#include "cli/OtwarciePortfela.h"
#include "core/common/Daty.h"
#include "core/common/Liczby.h"
#include "core/common/NumeryBledow.h"
#include "core/common/Pliki.h"
#include "core/market/ListKursow.h"
#include "core/market/TmpKursy.h"
#include "core/portfolio/StanPortfela.h"

#include <QDir>
#include <QHash>

#include <optional>

// The portfolio window's lists after the rebuild, as tab-separated lines.
namespace merkat::cli {
namespace {

// A cell as one field of a line: tabs, line breaks and backslashes written as escapes.
QString Pole(const QString& tekst) {
    QString w;
    w.reserve(tekst.size());
    for (const QChar z : tekst) {
        switch (z.unicode()) {
        case u'\\':
            w += QStringLiteral("\\\\");
            break;
        case u'\t':
            w += QStringLiteral("\\t");
            break;
        case u'\r':
            w += QStringLiteral("\\r");
            break;
        case u'\n':
            w += QStringLiteral("\\n");
            break;
        default:
            w += z;
        }
    }
    return w;
}

template <typename TKolumny> void Linia(QTextStream& out, const QString& caption, const TKolumny& kolumny) {
    out << Pole(caption);
    for (const QString& k : kolumny) {
        out << '\t' << Pole(k);
    }
    out << '\n';
}

template <std::size_t N> void Naglowek(QTextStream& out, const std::array<const char*, N>& tytuly) {
    for (std::size_t i = 0; i < N; ++i) {
        out << (i > 0 ? "\t" : "") << QString::fromUtf8(tytuly[i]);
    }
    out << '\n';
}

int Wynik(const TKontekst& k) {
    return k.Komunikaty.LiczbaBledow() == 0 ? WyjscieOk : WyjscieBlad;
}

template <typename TWypisz> int Tabela(TKontekst& k, const QStringList& a, TWypisz wypisz) {
    QStringList argumenty = a;
    const TOpcjePortfela o = WezOpcjePortfela(argumenty);
    TListKursow kursy;
    TStanPortfela stan(k.KatalogProgramu, kursy, k.Komunikaty);
    if (!OtworzPortfel(k, o, kursy, stan)) {
        return WyjscieBlad;
    }
    wypisz(stan);
    return Wynik(k);
}

int PortfolioTransactions(TKontekst& k, const QStringList& a) {
    return Tabela(k, a, [&k](const TStanPortfela& stan) {
        Naglowek(k.Wyjscie, TytulyTransakcji);
        for (const TWierszTransakcji& w : stan.Transakcje) {
            Linia(k.Wyjscie, w.Caption, w.Kolumny);
        }
    });
}

int PortfolioLedger(TKontekst& k, const QStringList& a) {
    return Tabela(k, a, [&k](const TStanPortfela& stan) {
        Naglowek(k.Wyjscie, TytulyKasy);
        for (const TWierszKasy& w : stan.Kasa()) {
            Linia(k.Wyjscie, w.Caption, w.Kolumny);
        }
    });
}

int PortfolioHoldings(TKontekst& k, const QStringList& a) {
    return Tabela(k, a, [&k](const TStanPortfela& stan) {
        Naglowek(k.Wyjscie, TytulyPosiadanych);
        for (const TWierszPosiadania& w : stan.Posiadane()) {
            Linia(k.Wyjscie, w.Caption, w.Kolumny);
        }
    });
}

int PortfolioSummary(TKontekst& k, const QStringList& a) {
    return Tabela(k, a, [&k](const TStanPortfela& stan) {
        const TWynikPrzeliczenia& w = stan.Wynik();
        k.Wyjscie << w.Paski.WartoscPortfela << '\n'
                  << w.Paski.KontoZwykle << '\n'
                  << w.Paski.Depozyt << '\n'
                  << w.Paski.ZyskKontraktow << '\n';
        k.Wyjscie << "WartoscPortfela\t" << LiczbaNajkrotszaZKropka(w.WartoscPortfela) << '\n'
                  << "KontoZwykle\t" << LiczbaNajkrotszaZKropka(w.KontoZwykle) << '\n'
                  << "DepozytZabezpieczajacy\t" << LiczbaNajkrotszaZKropka(w.DepozytZabezpieczajacy) << '\n'
                  << "ZyskZFutures\t" << LiczbaNajkrotszaZKropka(w.ZyskZFutures) << '\n';
    });
}

#define OPCJE_TABEL " [--today yyyy-mm-dd] [--price NAME=VALUE]..."
#define OPIS_OPCJI                                                                                           \
    " The root's quote database, split list and the portfolio's deposit table are read; --today fixes the "  \
    "day "                                                                                                   \
    "taken as today; --price answers the unknown-price prompt for a security (repeatable; without it the "   \
    "prompt is "                                                                                             \
    "answered 0, as a cancelled one). Cells are tab-separated; a tab, CR, LF or backslash inside a cell is " \
    "written "                                                                                               \
    "\\t, \\r, \\n or \\\\."

const bool zarejestrowane = RejestrujPolecenia({
    {"portfolio transactions", "portfolio transactions FILE.prt" OPCJE_TABEL,
     "The transaction list after the rebuild, in list order: a header line of the column titles (hidden "
     "columns "
     "untitled), then per row the date and the ten columns." OPIS_OPCJI,
     PortfolioTransactions},
    {"portfolio ledger", "portfolio ledger FILE.prt" OPCJE_TABEL,
     "The cash ledger in ledger order: a header line, then per row the date and the twelve columns (the last "
     "seven hidden in the window)." OPIS_OPCJI,
     PortfolioLedger},
    {"portfolio holdings", "portfolio holdings FILE.prt" OPCJE_TABEL,
     "The holdings list in list order: a header line, then per row the security and the nine "
     "columns." OPIS_OPCJI,
     PortfolioHoldings},
    {"portfolio summary", "portfolio summary FILE.prt" OPCJE_TABEL,
     "The four status strips, one per line (the deposit strip empty when hidden), then WartoscPortfela, "
     "KontoZwykle, DepozytZabezpieczajacy and ZyskZFutures as name<TAB>value (the shortest text that reads "
     "back "
     "to the same number, with a decimal point)." OPIS_OPCJI,
     PortfolioSummary},
});

} // namespace
} // namespace merkat::cli
