// The orders of the portfolio window's lists over the rows' fields: the holdings header sorts
// must order rows exactly as comparing their texts read back does.

#include "core/portfolio/PorzadekWierszy.h"

#include "core/common/PorownajPozycje.h"
#include "core/portfolio/TekstyWierszy.h"
#include "support/BudowniczyPortfela.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace merkat::test {
namespace {

using namespace Qt::StringLiterals;

// A holdings row as the rebuild makes it: its fields, and its texts from them.
TWierszPosiadania Pozycja(const char16_t* nazwa, qint64 ilosc, double wartosc) {
    TWierszPosiadania h;
    h.Caption = QString::fromUtf16(nazwa);
    h.Ilosc = ilosc;
    h.Wartosc = OdczytLiczby(wartosc);
    TTekstyPosiadania t = TekstyPozycji(ilosc, std::fabs(wartosc), 1, 38000, wartosc);
    DopiszCenyZakupu(t, 0, -1, -1, 0);
    h.Kolumny = t.Kolumny();
    return h;
}

TEST(SortowaniePozycji, FieldsOrderRowsAsTheirTextsReadBack) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const qint64 duza = (qint64(1) << 53) + 1; // no double holds it: it reads back as 2^53
    const std::vector<TWierszPosiadania> wiersze = {
        Pozycja(u"PKO", 10, 1250.5),
        Pozycja(u"ABC", -3, -0.0),
        Pozycja(u"Łódź", duza, 1e300),
        Pozycja(u"łódź", duza - 1, 4.9e-324),
        Pozycja(u"KGHM", 0, nan),
        Pozycja(u"ZZZ", 10, -inf),
        Pozycja(u"ABC", -3, 0),
        Pozycja(u"AAA", 7, 2.5e-7),
        Pozycja(u"BBB", duza + 1, -1250.5),
    };
    for (const int kod : {1, -1, 2, -2, 3, -3}) {
        SCOPED_TRACE(kod);
        std::vector<TWierszPosiadania> posortowane = wiersze;
        SortujPozycje(posortowane, kod);
        // The same stable sort over the texts, compared as the list's sort compares them.
        std::vector<TPozycjaListy> pozycje;
        for (const TWierszPosiadania& w : wiersze) {
            pozycje.push_back({w.Caption, w.Kolumny});
        }
        std::vector<std::size_t> p(wiersze.size());
        std::iota(p.begin(), p.end(), std::size_t(0));
        std::stable_sort(p.begin(), p.end(), [&pozycje, kod](std::size_t a, std::size_t b) {
            return PorownajPozycje(&pozycje[a], &pozycje[b], kod) < 0;
        });
        ASSERT_EQ(posortowane.size(), p.size());
        for (std::size_t i = 0; i < p.size(); ++i) {
            EXPECT_EQ(posortowane[i].Kolumny, wiersze[p[i]].Kolumny) << i;
            EXPECT_EQ(posortowane[i].Caption, wiersze[p[i]].Caption) << i;
        }
    }
}

} // namespace
} // namespace merkat::test
