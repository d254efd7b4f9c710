#include "cli/Cli.h"
#include "core/tools/Kalkulator.h"

namespace merkat::cli {
namespace {

// One key of the key string; false for a character that is no key.
bool Nacisnij(TKalkulator& k, QChar z) {
    switch (z.unicode()) {
    case u'+':
    case u'-':
    case u'*':
    case u'/':
    case u'%':
        k.Dzialanie(z);
        return true;
    case u'=':
        k.Rowna();
        return true;
    case u',':
    case u'.':
        k.Edycja(QLatin1Char(','));
        return true;
    case u'n':
        k.Edycja(QLatin1Char('-'));
        return true;
    case u'r':
        k.Funkcja(TKalkulator::TFunkcja::Pierwiastek);
        return true;
    case u's':
        k.Funkcja(TKalkulator::TFunkcja::Kwadrat);
        return true;
    case u'c':
        k.Kasuj();
        return true;
    default:
        if (z >= QLatin1Char('0') && z <= QLatin1Char('9')) {
            k.Cyfra(z.unicode() - u'0');
            return true;
        }
        return false;
    }
}

int Calc(TKontekst& k, const QStringList& argumenty) {
    if (argumenty.size() != 1 || argumenty.first().isEmpty()) {
        throw TBladUzycia{QStringLiteral("podaj jeden ciąg klawiszy")};
    }
    const QString klawisze = argumenty.first();
    TKalkulator kalkulator(k.Komunikaty);
    QStringList wyswietlacze;
    for (const QChar z : klawisze) {
        if (!Nacisnij(kalkulator, z)) {
            throw TBladUzycia{QStringLiteral("nieznany klawisz '%1'").arg(z)};
        }
        wyswietlacze << kalkulator.Wyswietlacz;
    }
    k.Wyjscie << wyswietlacze.join(QLatin1Char('\t')) << '\n';
    return WyjscieOk;
}

const bool zarejestrowane = RejestrujPolecenia({
    {"calc", "calc KEYS",
     "Feeds the keys to the pop-up calculator's engine and prints the display after each key, "
     "tab-separated.\nKeys: 0-9, ',' (or '.'), + - * / %, =, n (-/+), r (square root), s (square), "
     "c (CE).\nA numeric error is reported as info on stderr; the state stays as before the key.",
     Calc},
});

} // namespace
} // namespace merkat::cli
