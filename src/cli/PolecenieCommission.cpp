#include "cli/Cli.h"
#include "core/common/Liczby.h"
#include "core/fees/Prowizja.h"

namespace merkat::cli {
namespace {

int Commission(TKontekst& k, const QStringList& argumenty) {
    QStringList a = argumenty;
    const QString tabela = WezOpcje(a, QStringLiteral("--table"));
    const QString liniowa = WezOpcje(a, QStringLiteral("--linear"));
    const QString rodzaj = WezOpcje(a, QStringLiteral("--kind"));
    if (tabela.isEmpty() == liniowa.isEmpty()) {
        throw TBladUzycia{QStringLiteral("podaj --table albo --linear")};
    }
    static const QStringList Rodzaje = {QStringLiteral("A"), QStringLiteral("O"), QStringLiteral("F"),
                                        QStringLiteral("W")};
    if (!Rodzaje.contains(rodzaj)) {
        throw TBladUzycia{QStringLiteral("--kind musi być A, O, F albo W")};
    }
    if (a.isEmpty()) {
        throw TBladUzycia{QStringLiteral("brak kwot")};
    }
    const int typ = IndeksTypu(rodzaj);
    TProwizja p;
    if (!liniowa.isEmpty()) {
        p.UstawLiniowa(LiczbaArgumentu(liniowa));
    } else {
        p.PlikTabeli = tabela;
        p.WczytajPlik(typ, true, k.Komunikaty);
    }
    for (const QString& kwota : a) {
        k.Wyjscie << kwota << '\t' << LiczbaNajkrotszaZKropka(p.Oblicz(typ, LiczbaArgumentu(kwota))) << '\n';
    }
    return WyjscieOk;
}

const bool zarejestrowane = RejestrujPolecenia({
    {"commission", "commission (--table FILE.prw | --linear RATE) --kind A|O|F|W AMOUNT...",
     "The commission of each amount (the number of contracts for F): AMOUNT<TAB>commission.", Commission},
});

} // namespace
} // namespace merkat::cli
