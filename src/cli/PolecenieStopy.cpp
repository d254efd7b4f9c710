#include "cli/Cli.h"
#include "cli/OtwarciePortfela.h"
#include "cli/PdfRaportu.h"
#include "core/common/Daty.h"
#include "core/common/Liczby.h"
#include "core/common/NumeryBledow.h"
#include "core/common/Pliki.h"
#include "core/market/ListKursow.h"
#include "core/market/TmpKursy.h"
#include "core/portfolio/StanPortfela.h"
#include "core/portfolio/Stopy.h"
#include "core/report/PiszRtf.h"

#include <QDir>
#include <QHash>

#include <optional>

// The two reports of realised results, as plain text or as an RTF file.
namespace merkat::cli {
namespace {

struct TOpcjeRaportu : TOpcjePortfela {
    QString rtf;
    QString pdf;
};

TOpcjeRaportu CzytajOpcje(const QStringList& argumenty) {
    QStringList a = argumenty;
    TOpcjeRaportu o;
    o.rtf = WezOpcje(a, QStringLiteral("--rtf"));
    o.pdf = WezOpcje(a, QStringLiteral("--pdf"));
    static_cast<TOpcjePortfela&>(o) = WezOpcjePortfela(a);
    return o;
}

template <typename TWybierz> int Raport(TKontekst& k, const QStringList& a, TWybierz wybierz) {
    const TOpcjeRaportu o = CzytajOpcje(a);
    TListKursow kursy;
    TStanPortfela stan(k.KatalogProgramu, kursy, k.Komunikaty);
    try {
        if (!OtworzPortfel(k, o, kursy, stan)) {
            return WyjscieBlad;
        }
        const TWynikStop w = PrzeliczStopy(stan, kursy);
        const TDokument& dokument = wybierz(w);
        if (!o.pdf.isEmpty()) {
            ZapiszPdfRaportu(dokument, o.pdf);
        }
        if (!o.rtf.isEmpty()) {
            ZapiszAtomowo(o.rtf, PiszRtf(dokument));
        } else if (o.pdf.isEmpty()) {
            QString tekst = dokument.TekstZwykly();
            if (!tekst.isEmpty() && !tekst.endsWith(QLatin1Char('\n'))) {
                tekst += QLatin1Char('\n');
            }
            k.Wyjscie << tekst;
        }
    } catch (const TBladWeWy& b) {
        k.Komunikaty.PokazInfo(b.Tekst());
        return WyjscieBlad;
    }
    return k.Komunikaty.LiczbaBledow() == 0 ? WyjscieOk : WyjscieBlad;
}

int ReportRates(TKontekst& k, const QStringList& a) {
    return Raport(k, a, [](const TWynikStop& w) -> const TDokument& { return w.RaportStopy; });
}

int ReportClosed(TKontekst& k, const QStringList& a) {
    return Raport(k, a, [](const TWynikStop& w) -> const TDokument& { return w.RaportZamkniete; });
}

#define OPCJE_RAPORTU " [--rtf OUT.rtf] [--pdf OUT.pdf] [--today yyyy-mm-dd] [--price NAME=VALUE]..."
#define OPIS_RAPORTU                                                                                         \
    " The portfolio is rebuilt first, as by the portfolio table commands (--today, --price likewise). "      \
    "Without --rtf the report is printed as plain text (runs joined, tabs kept, one line per line); with "   \
    "it "                                                                                                    \
    "the report is written to OUT.rtf; with --pdf printed to OUT.pdf as the portfolio window prints it."

const bool zarejestrowane = RejestrujPolecenia({
    {"report rates", "report rates FILE.prt" OPCJE_RAPORTU,
     "The rates of return report (\"Stopy zwrotu z inwestycji\"): per futures contract and per security the "
     "rate over the period and per year, then the portfolio's total." OPIS_RAPORTU,
     ReportRates},
    {"report closed", "report closed FILE.prt" OPCJE_RAPORTU,
     "The closed positions report (\"Zamknięte pozycje\"): one line per sale of shares, bonds and warrants, "
     "then one per closed futures position, with cost, proceeds, result and rate." OPIS_RAPORTU,
     ReportClosed},
});

} // namespace
} // namespace merkat::cli
