#include "cli/Cli.h"
#include "cli/OtwarciePortfela.h"
#include "core/common/Daty.h"
#include "core/market/ListKursow.h"
#include "core/portfolio/ModelPortfela.h"

#include <cstdio>
#include <optional>

// The settings page of the portfolio window: shown, or changed and left as the window leaves it.
namespace merkat::cli {
namespace {

// A text on one line: tabs, line breaks and backslashes written as escapes.
QString JednaLinia(QString tekst) {
    tekst.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    tekst.replace(QLatin1Char('\t'), QStringLiteral("\\t"));
    tekst.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    tekst.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return tekst;
}

void NaStderr(const QString& linia) {
    const QByteArray b = linia.toUtf8() + '\n';
    std::fwrite(b.constData(), 1, static_cast<std::size_t>(b.size()), stderr);
    std::fflush(stderr);
}

// A typed '.' becomes ',' in the program's number fields.
QString TekstPola(const QString& tekst) {
    return QString(tekst).replace(QLatin1Char('.'), QLatin1Char(','));
}

void PiszStrone(QTextStream& out, const TModelPortfela& m) {
    const TStronaUstawien& u = m.Ustawienia();
    out << "Nazwa: " << u.LabelNazwa << '\n'
        << "Właściciel: " << u.LabelWl << '\n'
        << "Opis: " << JednaLinia(u.MemoOpis) << '\n'
        << "Założony dnia: " << TekstDaty(u.DataZalozenia) << " (najpóźniej "
        << TekstDaty(m.NajpozniejszaDataZalozenia()) << ")\n"
        << "z saldem początkowym: " << u.TekstStanuPoczatkowego << '\n';
    for (int typ = 0; typ < LiczbaTypow; ++typ) {
        const TProwizjaUstawien& p = u.Prowizje[static_cast<std::size_t>(typ)];
        out << ZakladkaProwizji(typ) << ": ";
        if (!p.Liniowa) {
            out << "Używaj prowizji progowej z tabeli: " << p.Tabela;
        } else if (typ == TypF) {
            out << "Prowizja stała od sztuki w wysokości: " << p.TekstStawki;
        } else {
            out << "Używaj prowizji liniowej o wartości: " << p.TekstStawki;
        }
        out << '\n';
    }
    out << "Tabele prowizji: " << u.TabeleProwizji.join(QStringLiteral(", ")) << '\n';
}

// KIND=linear:RATE or KIND=table:NAME onto the kind's radio buttons and fields. False when the
// page refused it (reported).
bool UstawProwizje(TKontekst& k, TModelPortfela& m, const QString& opcja) {
    const qsizetype rowna = opcja.indexOf(QLatin1Char('='));
    const qsizetype dwukropek = opcja.indexOf(QLatin1Char(':'), rowna + 1);
    const int typ = rowna == 1 ? static_cast<int>(QStringLiteral("AOFW").indexOf(opcja[0].toUpper())) : -1;
    const QString rodzaj =
        rowna < 0 || dwukropek < 0 ? QString() : opcja.mid(rowna + 1, dwukropek - rowna - 1);
    if (typ < 0 || (rodzaj != QLatin1String("linear") && rodzaj != QLatin1String("table"))) {
        throw TBladUzycia{
            QStringLiteral("--commission oczekuje RODZAJ=linear:STAWKA albo RODZAJ=table:NAZWA, "
                           "RODZAJ to A, O, F lub W: %1")
                .arg(opcja)};
    }
    const QString wartosc = opcja.mid(dwukropek + 1);
    if (rodzaj == QLatin1String("linear")) {
        m.KliknijRodzajProwizji(typ, true);
        m.ZmienStawke(typ, TekstPola(wartosc));
        return true;
    }
    m.KliknijRodzajProwizji(typ, false);
    if (m.StawkaWlaczona(typ)) {
        return false; // no table at all: the page said so and kept the linear option
    }
    if (!m.WybierzTabele(typ, wartosc.trimmed())) {
        k.Komunikaty.PokazInfo(QStringLiteral("Nie ma tabeli prowizji %1 w dane/tab_prow!").arg(wartosc));
        return false;
    }
    return true;
}

// The name prompt: --as answers it once; asked again, or without --as, nobody can answer.
TPytanieONazwe PytanieONazwe(const QString& jako) {
    return [jako, uzyte = false](const QString& nazwa) mutable -> std::optional<QString> {
        const QString pytanie =
            QStringLiteral("question: ") + QString::fromUtf8(TekstPytaniaONazwe) + QLatin1Char(' ') + nazwa;
        if (jako.isEmpty() || uzyte) {
            NaStderr(pytanie + QStringLiteral(" -> (brak odpowiedzi, podaj wolną nazwę: --as NAZWA)"));
            return std::nullopt;
        }
        uzyte = true;
        NaStderr(pytanie + QStringLiteral(" -> ") + jako);
        return jako;
    };
}

int PortfolioSettings(TKontekst& k, const QStringList& argumenty) {
    QStringList a = argumenty;
    const QString nazwa = WezOpcje(a, QStringLiteral("--name"));
    const QString wlasciciel = WezOpcje(a, QStringLiteral("--owner"));
    const bool zOpisem = a.contains(QStringLiteral("--description"));
    const QString opis = WezOpcje(a, QStringLiteral("--description"));
    const std::optional<double> zalozony = WezDate(a, QStringLiteral("--founded"));
    const QString stanPoczatkowy = WezOpcje(a, QStringLiteral("--initial-cash"));
    const QString jako = WezOpcje(a, QStringLiteral("--as"));
    QStringList prowizje;
    for (QString p = WezOpcje(a, QStringLiteral("--commission")); !p.isEmpty();
         p = WezOpcje(a, QStringLiteral("--commission"))) {
        prowizje << p;
    }
    const TOpcjePortfela o = WezOpcjePortfela(a);
    const bool zmiany = !nazwa.isEmpty() || !wlasciciel.isEmpty() || zOpisem || zalozony ||
                        !stanPoczatkowy.isEmpty() || !prowizje.isEmpty();

    TListKursow kursy;
    TModelPortfela m(k.KatalogProgramu, kursy, k.Komunikaty);
    if (!PrzygotujPortfel(k, o, kursy, m.Stan()) || !m.OtworzPlik(o.plik)) {
        return WyjscieBlad;
    }
    m.Zaladuj();
    m.PytanieONazwe = PytanieONazwe(jako);
    m.PokazStrone(TStronaPortfela::Ustawienia);
    if (!zmiany) {
        PiszStrone(k.Wyjscie, m);
        return WyjscieOk;
    }

    // The fields in the order of the page, each as its control changes it.
    if (!nazwa.isEmpty()) {
        m.KliknijPrzyciskNazwy();
        m.ZmienNazwe(nazwa);
        m.KliknijPrzyciskNazwy();
    }
    if (!wlasciciel.isEmpty()) {
        m.ZmienWlasciciela(wlasciciel);
    }
    if (zOpisem) {
        m.ZmienOpis(opis);
    }
    if (zalozony && !m.ZmienDateZalozenia(*zalozony)) {
        k.Komunikaty.PokazInfo(QStringLiteral("Data założenia nie może być późniejsza niż %1!")
                                   .arg(TekstDaty(m.NajpozniejszaDataZalozenia())));
        return WyjscieBlad;
    }
    if (!stanPoczatkowy.isEmpty()) {
        m.ZmienStanPoczatkowy(TekstPola(stanPoczatkowy));
    }
    for (const QString& p : prowizje) {
        if (!UstawProwizje(k, m, p)) {
            return WyjscieBlad;
        }
    }

    // Leaving the page asks and saves; a refused save keeps the page.
    if (!m.PokazStrone(TStronaPortfela::Transakcje).Pokazana) {
        return WyjscieBlad;
    }
    if (m.Stan().ZmianyUstawien) {
        return WyjscieOk; // answered no: nothing written
    }
    m.PokazStrone(TStronaPortfela::Ustawienia);
    PiszStrone(k.Wyjscie, m);
    return WyjscieOk;
}

const bool zarejestrowane = RejestrujPolecenia({
    {"portfolio settings",
     "portfolio settings FILE.prt [--name N] [--owner O] [--description TEXT] [--founded DATE] "
     "[--initial-cash AMOUNT] [--commission KIND=linear:RATE|table:NAME ...] [--as NAME] [--today DATE] "
     "[--price NAME=PRICE ...]",
     "The settings page of the portfolio window. Without an option it prints the page as the window\n"
     "shows it: name, owner, description (line breaks as \\r\\n), foundation date with the latest\n"
     "day it may be moved to (the earliest purchase or sale, or today), initial cash, the\n"
     "commission choice of each kind and the commission tables of dane/tab_prow.\n\n"
     "With options it changes those fields and leaves the page as the window does: the question\n"
     "\"Dokonano zmian w portfelu: ...\" (yes only with --yes; otherwise nothing is written), then\n"
     "the page goes into the header, the file is written and reloaded, and the page is printed\n"
     "again. A new name renames the file and moves the portfolio's deposit table\n"
     "(dane/tab_dep/NAME.dpz) to the new name. A name another portfolio has is refused with\n"
     "\"Nazwa już istnieje, podaj nową:\" unless --as gives the free name to use instead.\n"
     "KIND is A, O, F or W; RATE is per cent of the value (F: zł per contract); NAME is a\n"
     "commission table. --today and --price are as for the other portfolio commands (the rebuild\n"
     "after the save may ask for a price).",
     PortfolioSettings},
});

} // namespace
} // namespace merkat::cli
