#include "cli/Cli.h"
#include "common/Daty.h"
#include "common/Liczby.h"
#include "common/NumeryBledow.h"
#include "common/Pliki.h"
#include "market/ListKursow.h"
#include "market/TmpKursy.h"
#include "portfolio/StanPortfela.h"
#include "portfolio/Stopy.h"
#include "report/PiszRtf.h"

#include <QDir>
#include <QHash>

#include <optional>

// The two reports of realised results, as plain text or as an RTF file.
namespace merkat::cli {
namespace {

struct TOpcjeRaportu {
    QString plik;
    QString rtf;
    std::optional<double> dzis;
    QHash<QString, double> kursy; // by the key of the user's typed prices
};

TOpcjeRaportu CzytajOpcje(const QStringList& argumenty) {
    QStringList a = argumenty;
    TOpcjeRaportu o;
    o.rtf = WezOpcje(a, QStringLiteral("--rtf"));
    const QString dzis = WezOpcje(a, QStringLiteral("--today"));
    if (!dzis.isEmpty()) {
        double d = 0;
        if (!CzytajDate(dzis, d)) {
            throw TBladUzycia{QStringLiteral("to nie jest data rrrr-mm-dd: %1").arg(dzis)};
        }
        o.dzis = d;
    }
    for (QString kurs = WezOpcje(a, QStringLiteral("--price")); !kurs.isEmpty();
         kurs = WezOpcje(a, QStringLiteral("--price"))) {
        const qsizetype rowna = kurs.lastIndexOf(QLatin1Char('='));
        if (rowna <= 0) {
            throw TBladUzycia{QStringLiteral("--price oczekuje NAZWA=KURS: %1").arg(kurs)};
        }
        o.kursy.insert(TTmpKursy::Klucz(kurs.left(rowna)), LiczbaArgumentu(kurs.mid(rowna + 1)));
    }
    if (a.size() != 1) {
        throw TBladUzycia{QStringLiteral("oczekiwano pliku portfela")};
    }
    o.plik = a[0];
    return o;
}

// Loads the quote database and the portfolio as the portfolio window does, and rebuilds, the
// same way as the portfolio table commands. False when nothing can be shown (it was reported).
bool Przelicz(TKontekst& k, const TOpcjeRaportu& o, TListKursow& kursy, TStanPortfela& stan) {
    kursy.Inicjuj();
    try {
        kursy.Laduj(QDir(k.KatalogProgramu).filePath(QStringLiteral("dane/kursy/wgpw.dat")), k.Komunikaty);
    } catch (const TBladWeWy& b) {
        k.Komunikaty.PokazInfo(b.Tekst());
        k.Komunikaty.PokazBlad(Blad::LadowanieBazy.Tekst(), Blad::LadowanieBazy.Numer());
        return false;
    }
    if (o.dzis) {
        stan.Dzis = *o.dzis;
    }
    stan.PytanieOKurs = [&k, &o](const QString& nazwa, const QString& tekst) -> std::optional<double> {
        const auto it = o.kursy.constFind(TTmpKursy::Klucz(nazwa));
        const std::optional<double> kurs = it == o.kursy.cend() ? std::nullopt : std::optional<double>(*it);
        k.Komunikaty.PokazInfo(QStringLiteral("Nieznany kurs! ") + tekst + QLatin1Char(' ') +
                               (kurs ? LiczbaOgolna(*kurs) : QStringLiteral("(anulowano: 0)")));
        return kurs;
    };
    if (!stan.OtworzPlik(o.plik)) {
        return false;
    }
    stan.Zaladuj();
    return true;
}

template <typename TWybierz> int Raport(TKontekst& k, const QStringList& a, TWybierz wybierz) {
    const TOpcjeRaportu o = CzytajOpcje(a);
    TListKursow kursy;
    TStanPortfela stan(k.KatalogProgramu, kursy, k.Komunikaty);
    try {
        if (!Przelicz(k, o, kursy, stan)) {
            return WyjscieBlad;
        }
        const TWynikStop w = PrzeliczStopy(stan, kursy);
        const TDokument& dokument = wybierz(w);
        if (!o.rtf.isEmpty()) {
            ZapiszAtomowo(o.rtf, PiszRtf(dokument));
        } else {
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

#define OPCJE_RAPORTU " [--rtf OUT.rtf] [--today yyyy-mm-dd] [--price NAME=VALUE]..."
#define OPIS_RAPORTU                                                                                         \
    " The portfolio is rebuilt first, as by the portfolio table commands (--today, --price likewise). "      \
    "Without --rtf the report is printed as plain text (runs joined, tabs kept, one line per line); with "   \
    "it "                                                                                                    \
    "the report is written to OUT.rtf."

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
