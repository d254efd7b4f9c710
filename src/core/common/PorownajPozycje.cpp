#include "core/common/PorownajPozycje.h"

#include "core/common/Cp1250.h"
#include "core/common/Daty.h"
#include "core/common/Liczby.h"

#include <cstdlib>

namespace merkat {
namespace {

int Znak(double a, double b) {
    return a > b ? 1 : (a < b ? -1 : 0);
}

// A number cell as shown in a list (grouping spaces allowed); a cell that is no number counts as 0.
double LiczbaKomorki(const QString& tekst) {
    double w = 0;
    return CzytajKwote(tekst, w) ? w : 0.0;
}

double DataKomorki(const QString& tekst) {
    double d = 0;
    return CzytajDate(tekst, d) ? d : 0.0;
}

int PorownajTeksty(const QString& a, const QString& b) {
    // Byte order of the Windows-1250 texts: Polish letters sort as their code-page bytes,
    // not as their Unicode code points.
    const int w = DoCp1250(a).compare(DoCp1250(b));
    return w > 0 ? 1 : (w < 0 ? -1 : 0);
}

int PorownajKolumne(const TPozycjaListy& a, const TPozycjaListy& b, qsizetype kolumna) {
    if (a.SubItems.size() <= kolumna || b.SubItems.size() <= kolumna) {
        return 0;
    }
    return Znak(LiczbaKomorki(a.SubItems[kolumna]), LiczbaKomorki(b.SubItems[kolumna]));
}

} // namespace

int PorownajPozycje(const TPozycjaListy* pozycja1, const TPozycjaListy* pozycja2, int kod) {
    if (pozycja1 == nullptr || pozycja2 == nullptr) {
        return 0;
    }
    int wynik = 0;
    switch (std::abs(kod)) {
    case 1:
        wynik = PorownajTeksty(pozycja1->Caption, pozycja2->Caption);
        break;
    case 2:
        wynik = PorownajKolumne(*pozycja1, *pozycja2, 0);
        break;
    case 3:
        wynik = PorownajKolumne(*pozycja1, *pozycja2, 4);
        break;
    case 101:
        wynik = PorownajDaty(DataKomorki(pozycja1->Caption), DataKomorki(pozycja2->Caption));
        break;
    default:
        wynik = 0;
    }
    return kod < 0 ? -wynik : wynik;
}

} // namespace merkat
