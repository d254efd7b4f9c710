#include "cli/Cli.h"
#include "cli/OpcjeWpisow.h"
#include "cli/OtwarciePortfela.h"
#include "core/market/ListKursow.h"
#include "core/portfolio/EdytorStanuPoczatkowego.h"
#include "core/portfolio/ModelPortfela.h"
#include "core/portfolio/OrganizujTabPos.h"
#include "core/portfolio/StanPortfela.h"

#include <optional>

// The initial-state editor ("POCZĄTKOWY STAN KONTA PAPIERÓW WARTOŚCIOWYCH" on the settings page)
// from the command line: its list, and an initial security entered, changed or deleted as the
// editor does it, handed back to the portfolio and saved as "Zapisz ..." saves it.
namespace merkat::cli {
namespace {

QString Pole(QString tekst) {
    tekst.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    tekst.replace(QLatin1Char('\t'), QStringLiteral("\\t"));
    tekst.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    tekst.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return tekst;
}

// The list as the editor shows it: DATA and the nine shown columns.
void PiszListe(QTextStream& out, const TEdytorStanuPoczatkowego& e) {
    for (std::size_t i = 0; i <= TWierszTransakcji::KolUwagi + 1; ++i) {
        out << (i > 0 ? "\t" : "") << QString::fromUtf8(TytulyTransakcji[i]);
    }
    out << '\n';
    for (const TWierszTransakcji& w : e.Lista()) {
        out << Pole(w.Caption);
        for (int c = 0; c <= TWierszTransakcji::KolUwagi; ++c) {
            out << '\t' << Pole(w.Kolumny[c]);
        }
        out << '\n';
    }
}

struct TPolaStanu {
    std::optional<double> data;
    std::optional<QString> papier, ilosc, kurs, prowizja, uwagi;
};

TPolaStanu WezPola(QStringList& a) {
    TPolaStanu p;
    auto tekst = [&a](const char* opcja) -> std::optional<QString> {
        const QString o = QString::fromLatin1(opcja);
        if (!a.contains(o)) {
            return std::nullopt;
        }
        return WezOpcje(a, o);
    };
    p.data = WezDate(a, QStringLiteral("--date"));
    p.papier = tekst("--name");
    if ((p.ilosc = tekst("--quantity"))) {
        p.ilosc = TekstCalkowitejOpcji(QStringLiteral("--quantity"), *p.ilosc);
    }
    if ((p.kurs = tekst("--unit-price"))) {
        p.kurs = TekstKwotyOpcji(QStringLiteral("--unit-price"), *p.kurs);
    }
    if ((p.prowizja = tekst("--commission"))) {
        p.prowizja = TekstKwotyOpcji(QStringLiteral("--commission"), *p.prowizja);
    }
    p.uwagi = tekst("--remarks");
    return p;
}

// The options typed into the fields in the panel's order, each as its control changes it. A new
// security first chooses its kind in the kind filter, so the list the question looks in is the
// security's own kind.
void UstawPola(TEdytorStanuPoczatkowego& e, const TListKursow& kursy, const TPolaStanu& p, double dzis) {
    e.KliknijPanel();
    if (p.data) {
        e.ZmienDate(*p.data);
    }
    if (p.papier) {
        const int typ = TypWBazie(kursy, *p.papier, dzis);
        e.ZmienTyp(QString(QLatin1Char("AOFW"[typ >= 0 && typ < 4 ? typ : 0])));
        e.ZmienPapier(*p.papier);
    }
    if (p.ilosc) {
        e.ZmienIlosc(*p.ilosc);
    }
    if (p.kurs) {
        e.ZmienKurs(*p.kurs);
    }
    if (p.prowizja) {
        e.ZmienProwizje(*p.prowizja);
    }
    if (p.uwagi) {
        e.ZmienUwagi(*p.uwagi);
    }
}

int PortfolioInitial(TKontekst& k, const QStringList& argumenty) {
    QStringList a = argumenty;
    const QString akcja = a.isEmpty() ? QString() : a.takeFirst();
    const QStringList akcje = {QStringLiteral("list"), QStringLiteral("add"), QStringLiteral("update"),
                               QStringLiteral("remove")};
    if (!akcje.contains(akcja)) {
        throw TBladUzycia{QStringLiteral("oczekiwano list, add, update albo remove: %1").arg(akcja)};
    }
    const bool lista = akcja == akcje[0], dodaj = akcja == akcje[1], zmien = akcja == akcje[2];
    const std::vector<int> wiersze = lista || dodaj ? std::vector<int>{} : WezWiersze(a);
    const TPolaStanu pola = lista || (!dodaj && !zmien) ? TPolaStanu{} : WezPola(a);
    if (dodaj && (!pola.data || !pola.papier || !pola.ilosc)) {
        throw TBladUzycia{QStringLiteral("oczekiwano --date, --name i --quantity")};
    }
    if ((zmien && wiersze.size() != 1) || (!lista && !dodaj && wiersze.empty())) {
        throw TBladUzycia{zmien ? QStringLiteral("oczekiwano jednego --row N")
                                : QStringLiteral("oczekiwano --row N")};
    }
    const TOpcjePortfela o = WezOpcjePortfela(a);

    TLicznikKomunikatow komunikaty(k.Komunikaty);
    TListKursow kursy;
    TModelPortfela m(k.KatalogProgramu, kursy, komunikaty);
    if (!PrzygotujPortfel(k, o, kursy, m.Stan()) || !m.OtworzPlik(o.plik)) {
        return WyjscieBlad;
    }
    m.Zaladuj();
    TEdytorStanuPoczatkowego e(m.Stan(), kursy, komunikaty);
    if (lista) {
        PiszListe(k.Wyjscie, e);
        return komunikaty.Bledy() == 0 ? WyjscieOk : WyjscieBlad;
    }
    const int liczba = static_cast<int>(e.Lista().size());
    for (const int w : wiersze) {
        if (w >= liczba) {
            komunikaty.PokazInfo(
                QStringLiteral("Nie ma wiersza %1 na liście stanu początkowego (wiersze 1-%2)!")
                    .arg(w + 1)
                    .arg(liczba));
            return WyjscieBlad;
        }
    }
    if (!dodaj) {
        e.KliknijListe(wiersze);
    }
    UstawPola(e, kursy, pola, m.Stan().Dzis);
    const int przed = komunikaty.Liczba();
    const bool zmienione = dodaj   ? e.ButtonWprowadzPapClick()
                           : zmien ? e.ButtonUaktualnijPapClick()
                                   : e.ButtonAnulujPapClick();
    // The editor's window closes; the portfolio window takes back what reached the portfolio.
    PoEdycjiStanuPoczatkowego(m, e);
    if (!zmienione) {
        if (komunikaty.Liczba() == przed) {
            komunikaty.PokazInfo(QStringLiteral("Nic nie zostało zapisane!"));
        }
        return WyjscieBlad;
    }
    if (!m.ZapiszPortfel()) {
        return WyjscieBlad;
    }
    return komunikaty.Bledy() == 0 ? WyjscieOk : WyjscieBlad;
}

const bool zarejestrowane = RejestrujPolecenia({
    {"portfolio initial",
     "portfolio initial list FILE.prt\n"
     "portfolio initial add FILE.prt --date yyyy-mm-dd --name SECURITY --quantity N [--unit-price PRICE] "
     "[--commission AMOUNT] [--remarks TEXT]\n"
     "portfolio initial update FILE.prt --row N [--date yyyy-mm-dd] [--name SECURITY] [--quantity N] "
     "[--unit-price PRICE] [--commission AMOUNT] [--remarks TEXT]\n"
     "portfolio initial remove FILE.prt --row N [--row N]...",
     "The initial-state editor of the settings page (\"Edycja salda początkowego papierów...\"): the "
     "securities the portfolio held on its foundation day (\"Wniesienie papieru\").\n\n"
     "list prints the editor's list (a header, then per row the date and the nine columns); rows are "
     "numbered from 1 in its order. add enters a security as WPROWADŹ does: the security brings its price "
     "on the date and its kind from the quote database, the commission follows from the portfolio's "
     "settings; --unit-price and --commission type over them. update loads row N, types the options "
     "over its fields in the panel's order (a new date or security empties the remarks, a new security "
     "brings its price) and runs UAKTUALNIJ; remove deletes the rows given (one question for all).\n\n"
     "The questions (\"Czy zapisać operację?\", a security not on the list, moving the foundation date for "
     "an entry before it, the deletion) are answered yes only with --yes. With a change the portfolio takes "
     "the editor's list back and is saved as \"Zapisz ...\" saves it; otherwise the file is not touched and "
     "the exit code is 1. --today and --price are as for the other portfolio commands.",
     PortfolioInitial},
});

} // namespace
} // namespace merkat::cli
