#include "cli/Cli.h"
#include "cli/OtwarciePortfela.h"
#include "core/common/Pliki.h"
#include "core/market/ListKursow.h"
#include "core/portfolio/RaportPit38.h"
#include "core/portfolio/StanPortfela.h"
#include "core/report/PiszRtf.h"

// The yearly PIT-38 summary of a portfolio.
namespace merkat::cli {
namespace {

int ReportPit38(TKontekst& k, const QStringList& argumenty) {
    QStringList a = argumenty;
    const QString rokTekst = WezOpcje(a, QStringLiteral("--year"));
    const QString odliczenie = WezOpcje(a, QStringLiteral("--deduct"));
    const QString rtf = WezOpcje(a, QStringLiteral("--rtf"));
    const bool csv = WezFlage(a, QStringLiteral("--csv"));
    if (rokTekst.isEmpty()) {
        throw TBladUzycia{QStringLiteral("oczekiwano --year ROK")};
    }
    bool ok = false;
    const int rok = rokTekst.toInt(&ok);
    if (!ok || rok < 1900 || rok > 9999) {
        throw TBladUzycia{QStringLiteral("to nie jest rok: %1").arg(rokTekst)};
    }
    // A flag and a plain amount: GCC at -O3 takes an optional's value here for uninitialised.
    const bool odlicz = !odliczenie.isEmpty();
    const TGrosze kwota = odlicz ? NaGrosze(LiczbaArgumentu(odliczenie)) : 0;
    const TOpcjePortfela o = WezOpcjePortfela(a);

    // Only the stored records, the split list and the deposit table count: no quotes are needed.
    TListKursow kursy;
    TStanPortfela stan(k.KatalogProgramu, kursy, k.Komunikaty);
    if (!stan.OtworzPlik(o.plik)) {
        return WyjscieBlad;
    }
    TPit38 pit = ObliczPit38(DanePit38(stan), rok);
    if (odlicz) {
        const QString odmowa = OdliczStraty(pit, kwota);
        if (!odmowa.isEmpty()) {
            k.Komunikaty.PokazInfo(odmowa);
            return WyjscieBlad;
        }
    }
    if (csv) {
        k.Wyjscie << CsvPit38(pit);
    } else {
        TDokument d;
        RaportPit38(d, pit, stan.Portfel().Nazwa.Tekst());
        if (rtf.isEmpty()) {
            k.Wyjscie << d.TekstZwykly();
        } else {
            try {
                ZapiszAtomowo(rtf, PiszRtf(d));
            } catch (const TBladWeWy& b) {
                k.Komunikaty.PokazInfo(b.Tekst());
                return WyjscieBlad;
            }
        }
    }
    return k.Komunikaty.LiczbaBledow() == 0 ? WyjscieOk : WyjscieBlad;
}

const bool zarejestrowane = RejestrujPolecenia({
    {"report pit38", "report pit38 FILE.prt --year YYYY [--deduct AMOUNT] [--csv | --rtf OUT.rtf]",
     "The yearly summary for the PIT-38 return: the sales of shares, bonds and warrants and the closings of "
     "futures dated in the year, costs first-in-first-out over the portfolio's own lots (whatever its "
     "FIFO/LIFO setting) with the split factors, the futures results with the deposit table's multipliers; "
     "revenue, costs, income, loss, base and tax in whole zloty, the losses of the five previous years and "
     "how much of each the rules allow, then one entry per sale or closing with the lots it consumed. "
     "--deduct deducts that much of the earlier losses (refused above the income or the limits). --csv "
     "prints the entries as CSV (semicolons, decimal commas) instead; --rtf writes the report to that file.",
     ReportPit38},
});

} // namespace
} // namespace merkat::cli
