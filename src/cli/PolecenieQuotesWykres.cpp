// merkat-cli quotes chart: the quote window's table of one security, as "NARYSUJ WYKRES" makes
// it, with the two labels; with --png the window's chart of it drawn offscreen.

#include "charts/WykresKursow.h"
#include "cli/Cli.h"
#include "cli/ObrazWykresu.h"
#include "core/common/Daty.h"
#include "core/common/Liczby.h"
#include "core/common/NumeryBledow.h"
#include "core/common/Pliki.h"
#include "core/market/ListKursow.h"
#include "core/market/Split.h"
#include "core/market/TabelaWykresu.h"

#include <QDir>
#include <QLineSeries>

namespace merkat::cli {
namespace {

double Data(const QString& tekst) {
    double dzien = 0;
    if (!CzytajDate(tekst, dzien)) {
        throw TBladUzycia{QStringLiteral("to nie jest data rrrr-mm-dd: %1").arg(tekst)};
    }
    return dzien;
}

int QuotesChart(TKontekst& k, const QStringList& argumenty) {
    QStringList a = argumenty;
    const QString od = WezOpcje(a, QStringLiteral("--from"));
    const QString do_ = WezOpcje(a, QStringLiteral("--to"));
    const bool csv = WezFlage(a, QStringLiteral("--csv"));
    const QString obraz = WezOpcje(a, QStringLiteral("--png"));
    const QSize rozmiar = WezRozmiar(a);
    charts::TOpcjeWykresuKursow opcje;
    opcje.Swiece = WezFlage(a, QStringLiteral("--candles"));
    opcje.SredniaProsta = WezFlage(a, QStringLiteral("--sma"));
    opcje.SredniaWykladnicza = WezFlage(a, QStringLiteral("--ema"));
    if (const QString dlugosc = WezOpcje(a, QStringLiteral("--length")); !dlugosc.isEmpty()) {
        bool liczba = false;
        opcje.Dlugosc = dlugosc.toInt(&liczba);
        // The window's length box: 2 to 500.
        if (!liczba || opcje.Dlugosc < 2 || opcje.Dlugosc > 500) {
            throw TBladUzycia{QStringLiteral("--length oczekuje liczby 2..500, jest %1").arg(dlugosc)};
        }
    }
    if (a.size() != 1) {
        throw TBladUzycia{QStringLiteral("oczekiwano nazwy papieru")};
    }
    const double dzienOd = od.isEmpty() ? 0 : Data(od);
    const double dzienDo = do_.isEmpty() ? 0 : Data(do_);

    TListKursow baza;
    try {
        baza.Laduj(QDir(k.KatalogProgramu).filePath(QStringLiteral("dane/kursy/wgpw.dat")), k.Komunikaty);
    } catch (const TBladWeWy& b) {
        k.Komunikaty.PokazInfo(b.Tekst());
        k.Komunikaty.PokazBlad(Blad::LadowanieBazy.Tekst(), Blad::LadowanieBazy.Numer());
        return WyjscieBlad;
    }
    TTabelaWykresu tabela;
    if (!tabela.Zaladuj(baza, a[0], SciezkaSplitow(k.KatalogProgramu), k.Komunikaty)) {
        k.Komunikaty.PokazInfo(QStringLiteral("Nie ma takiego papieru w bazie!"));
        return WyjscieBlad;
    }
    // The date boxes: "Od:" on the first day not before --from, "Do:" on the last day not after
    // --to; the window's rule then leaves the range as it is when "Od:" is not before "Do:".
    if (tabela.N() > 0 && (!od.isEmpty() || !do_.isEmpty())) {
        int a0 = 0;
        int b0 = tabela.N() - 1;
        if (!od.isEmpty()) {
            while (a0 < tabela.N() && tabela.Punkt(a0 + 1).Dzien < static_cast<std::int32_t>(dzienOd)) {
                ++a0;
            }
        }
        if (!do_.isEmpty()) {
            while (b0 >= 0 && tabela.Punkt(b0 + 1).Dzien > static_cast<std::int32_t>(dzienDo)) {
                --b0;
            }
        }
        tabela.WybierzZakres(a0, b0);
    }
    if (!obraz.isEmpty()) {
        try {
            if (opcje.Swiece) {
                tabela.ZaladujSwiece(baza, QDir(k.KatalogProgramu).filePath(QStringLiteral("dane/kursy")),
                                     SciezkaSplitow(k.KatalogProgramu));
            }
            charts::TWykresKursow wykres;
            wykres.SeriaZamkniecia()->setName(tabela.Nazwa());
            wykres.Pokaz(tabela, opcje);
            ZapiszWykres(wykres.Wykres(), rozmiar, obraz);
        } catch (const TBladWeWy& b) {
            k.Komunikaty.PokazInfo(b.Tekst());
            return WyjscieBlad;
        }
    }
    if (csv) {
        k.Wyjscie << "data;cena\n";
    } else {
        k.Wyjscie << tabela.TekstCT() << '\n' << tabela.TekstZm() << '\n';
    }
    for (int i = tabela.Pierwszy(); i <= tabela.Ostatni(); ++i) {
        const TPunktWykresu& p = tabela.Punkt(i);
        k.Wyjscie << TekstDaty(static_cast<double>(p.Dzien)) << (csv ? ';' : '\t')
                  << (csv ? QString::number(p.Cena, 'f', 4).replace(QLatin1Char('.'), QLatin1Char(','))
                          : FormatKwoty(p.Cena))
                  << '\n';
    }
    return k.Komunikaty.LiczbaBledow() == 0 ? WyjscieOk : WyjscieBlad;
}

const bool zarejestrowane = RejestrujPolecenia({
    {"quotes chart",
     "quotes chart NAME [--from yyyy-mm-dd] [--to yyyy-mm-dd] [--csv] [--png OUT.png [--size WxH] "
     "[--candles] "
     "[--sma] [--ema] [--length N]]",
     "The quote window's chart of NAME as \"NARYSUJ WYKRES\" draws it: LabelCT (name and latest\n"
     "price) and LabelZm (the last day's change) on two lines, then one line per shown point,\n"
     "day<TAB>price, the price divided by the split factors of its day and bonds as money per bond.\n"
     "--from and --to choose the range as the date boxes do (a \"from\" not before the \"to\" changes\n"
     "nothing). --csv: the points alone as day;price with four decimals, under a header line.\n"
     "--png: the window's chart of the shown range drawn offscreen at --size (default 800x500) and\n"
     "written as PNG (a Windows bitmap for another extension); --candles draws the sessions of the\n"
     "company file NAME.kur as candles, --sma and --ema add the simple and exponential moving\n"
     "averages of --length points (default 20), as the window's options do.",
     QuotesChart},
});

} // namespace
} // namespace merkat::cli
