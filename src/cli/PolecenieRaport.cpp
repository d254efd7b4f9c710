#include "cli/Cli.h"
#include "cli/OtwarciePortfela.h"
#include "cli/PdfRaportu.h"
#include "core/common/Daty.h"
#include "core/common/Liczby.h"
#include "core/common/NumeryBledow.h"
#include "core/common/Pliki.h"
#include "core/market/ListKursow.h"
#include "core/market/TmpKursy.h"
#include "core/portfolio/OkresRaportu.h"
#include "core/portfolio/RaportKasowy.h"
#include "core/portfolio/RaportOperacji.h"
#include "core/portfolio/StanPortfela.h"
#include "core/report/PiszRtf.h"

#include <QDir>
#include <QHash>

#include <optional>

// The text reports of the portfolio window's report pages and the HTML page of the ledger.
namespace merkat::cli {
namespace {

// Loads the quote database and the portfolio as the portfolio window does, with --today and
// --price as the table commands take them, and rebuilds. False when the failure was reported.
bool Wczytaj(TKontekst& k, QStringList& a, TListKursow& kursy, TStanPortfela& stan) {
    return OtworzPortfel(k, WezOpcjePortfela(a), kursy, stan);
}

// The report as plain text, or with --rtf / --pdf written to those files.
int Wypisz(TKontekst& k, const TDokument& d, const QString& rtf, const QString& pdf) {
    if (rtf.isEmpty() && pdf.isEmpty()) {
        k.Wyjscie << d.TekstZwykly();
    } else {
        try {
            if (!rtf.isEmpty()) {
                ZapiszAtomowo(rtf, PiszRtf(d));
            }
            if (!pdf.isEmpty()) {
                ZapiszPdfRaportu(d, pdf);
            }
        } catch (const TBladWeWy& b) {
            k.Komunikaty.PokazInfo(b.Tekst());
            return WyjscieBlad;
        }
    }
    return k.Komunikaty.LiczbaBledow() == 0 ? WyjscieOk : WyjscieBlad;
}

template <typename TRaport> int Raport(TKontekst& k, const QStringList& argumenty, TRaport raport) {
    QStringList a = argumenty;
    const QString rtf = WezOpcje(a, QStringLiteral("--rtf"));
    const QString pdf = WezOpcje(a, QStringLiteral("--pdf"));
    TListKursow kursy;
    TStanPortfela stan(k.KatalogProgramu, kursy, k.Komunikaty);
    // The options of the report itself are taken before the loader sees the rest.
    auto przygotowany = raport(a);
    if (!Wczytaj(k, a, kursy, stan)) {
        return WyjscieBlad;
    }
    TDokument d;
    przygotowany(stan, d);
    return Wypisz(k, d, rtf, pdf);
}

int ReportHeader(TKontekst& k, const QStringList& a) {
    return Raport(k, a, [](QStringList&) {
        return [](const TStanPortfela& stan, TDokument& d) {
            stan.Portfel().PiszNaglowek(d);
        };
    });
}

int ReportOps(TKontekst& k, const QStringList& a) {
    return Raport(k, a, [](QStringList&) {
        return [](const TStanPortfela& stan, TDokument& d) {
            RapOPap(d, stan.Transakcje);
        };
    });
}

int ReportCash(TKontekst& k, const QStringList& a) {
    return Raport(k, a, [](QStringList& opcje) {
        const QString od = WezOpcje(opcje, QStringLiteral("--from"));
        const QString do_ = WezOpcje(opcje, QStringLiteral("--to"));
        const QString tytuly = WezOpcje(opcje, QStringLiteral("--titles"));
        const bool malejaco = WezFlage(opcje, QStringLiteral("--desc"));
        const bool ustawienia = !od.isEmpty() || !do_.isEmpty() || !tytuly.isEmpty() || malejaco;
        const std::optional<double> dOd =
            od.isEmpty() ? std::nullopt : std::optional<double>(DataArgumentu(od));
        const std::optional<double> dDo =
            do_.isEmpty() ? std::nullopt : std::optional<double>(DataArgumentu(do_));
        return [=](const TStanPortfela& stan, TDokument& d) {
            const double zalozenie = stan.Portfel().DataZalozenia;
            if (!ustawienia) {
                RaportKasowyPortfela(d, stan.Portfel(), stan.Kasa(), stan.Dzis);
                return;
            }
            TUstawieniaRaportu u;
            u.SortujMalejaco = malejaco;
            UstawOkres(u, zalozenie, stan.Dzis, dOd, dDo);
            if (!tytuly.isEmpty()) {
                ZaznaczTytuly(u, TytulyOperacji(stan.Kasa()), tytuly.split(QLatin1Char(',')));
            }
            RaportKasowyUstawien(d, stan.Kasa(), u, zalozenie, stan.Dzis);
        };
    });
}

int PortfolioHtml(TKontekst& k, const QStringList& argumenty) {
    QStringList a = argumenty;
    if (a.size() < 2) {
        throw TBladUzycia{QStringLiteral("oczekiwano pliku portfela i pliku strony")};
    }
    const QString strona = a.takeAt(1);
    TListKursow kursy;
    TStanPortfela stan(k.KatalogProgramu, kursy, k.Komunikaty);
    if (!Wczytaj(k, a, kursy, stan)) {
        return WyjscieBlad;
    }
    if (!EksportujOperacjeDoHtml(stan.Kasa(), strona, k.Komunikaty)) {
        return WyjscieBlad;
    }
    return k.Komunikaty.LiczbaBledow() == 0 ? WyjscieOk : WyjscieBlad;
}

#define OPCJE_RAPORTU " [--rtf OUT.rtf] [--pdf OUT.pdf] [--today yyyy-mm-dd] [--price NAME=VALUE]..."
#define OPIS_RAPORTU                                                                                         \
    " Printed as plain text (runs joined, tabs kept, one line per line), or written as RTF to --rtf and "    \
    "printed to --pdf as the portfolio window prints it. --today and --price as for the portfolio table "    \
    "commands."

const bool zarejestrowane = RejestrujPolecenia({
    {"report header", "report header FILE.prt" OPCJE_RAPORTU, "The portfolio header report." OPIS_RAPORTU,
     ReportHeader},
    {"report ops", "report ops FILE.prt" OPCJE_RAPORTU,
     "The report \"Operacje na papierach\": every securities operation with the totals." OPIS_RAPORTU,
     ReportOps},
    {"report cash",
     "report cash FILE.prt" OPCJE_RAPORTU "\n"
     "report cash FILE.prt [--from yyyy-mm-dd] [--to yyyy-mm-dd] [--titles \"TITLE,...\"] "
     "[--desc]" OPCJE_RAPORTU,
     "The cash report of the whole ledger from the foundation date to today; with any of --from, --to, "
     "--titles, --desc the filtered report of the settings dialog: the period (an end left out is the "
     "foundation date or today), the ticked operation titles (case ignored), newest first with "
     "--desc." OPIS_RAPORTU,
     ReportCash},
    {"portfolio html", "portfolio html FILE.prt OUT.htm [--today yyyy-mm-dd] [--price NAME=VALUE]...",
     "The cash ledger as an HTML page (Windows-1250, CR LF). An existing OUT.htm is replaced only when the "
     "question \"Plik istnieje! Czy zastąpić?\" is answered yes (the global --yes); otherwise nothing is "
     "written and "
     "the exit code is 1.",
     PortfolioHtml},
});

} // namespace
} // namespace merkat::cli
