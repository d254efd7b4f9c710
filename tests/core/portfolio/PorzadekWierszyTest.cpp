// The orders of the portfolio window's lists over the rows' fields: the ledger order of one day,
// and the holdings header sorts, which must order rows exactly as comparing their texts read back
// does.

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

TWierszKasy Kasa(const char* dzien, const char* typ, TRodzajWierszaKasy rodzaj) {
    TWierszKasy k;
    k.Data = Dzien(dzien);
    k.TypOperacji = QString::fromUtf8(typ);
    k.Rodzaj = rodzaj;
    return k;
}

QStringList Typy(const std::vector<TWierszKasy>& kasa) {
    QStringList t;
    for (const TWierszKasy& k : kasa) {
        t << k.TypOperacji;
    }
    return t;
}

TEST(PorzadekKasy, OpeningsFirstThenZThenRThenTheOtherO) {
    using R = TRodzajWierszaKasy;
    std::vector<TWierszKasy> kasa = {
        Kasa("2005-03-02", "Zakup papierów", R::OperacjaPapieru),
        Kasa("2005-03-01", "Opłata", R::OperacjaFinansowa),
        Kasa("2005-03-01", "Rozliczenie kontraktu", R::Rozliczenie),
        Kasa("2005-03-01", "Zamknięcie długiej pozycji", R::OperacjaPapieru),
        Kasa("2005-03-01", "Wpłata własna", R::OperacjaFinansowa),
        Kasa("2005-03-01", "Otwarcie krótkiej pozycji", R::OperacjaPapieru),
        Kasa("2005-03-01", "Zakup papierów", R::OperacjaPapieru),
    };
    UporzadkujKase(kasa);
    // By day first. On 03-01 the opening goes first, the closing and the purchase keep their
    // order, the settlement follows them and the cash operation beginning with "O" comes last of
    // the ranked rows; "Wpłata własna", whose letter has no rank, keeps its place (the fourth).
    EXPECT_EQ(Typy(kasa), QStringList({u"Otwarcie krótkiej pozycji"_s, u"Zamknięcie długiej pozycji"_s,
                                       u"Zakup papierów"_s, u"Wpłata własna"_s, u"Rozliczenie kontraktu"_s,
                                       u"Opłata"_s, u"Zakup papierów"_s}));
}

TEST(PorzadekKasy, RanksOfTheFirstLetter) {
    using R = TRodzajWierszaKasy;
    struct {
        const char* typ;
        TRodzajWierszaKasy rodzaj;
        int ranga;
    } const przypadki[] = {
        {"Otwarcie długiej pozycji", R::OperacjaPapieru, 0},
        {"Odkup", R::OperacjaPapieru, 0}, // any securities operation beginning with "O"
        {"Zamknięcie krótkiej pozycji", R::OperacjaPapieru, 1},
        {"Zakup papierów", R::OperacjaPapieru, 1},
        {"Zwrot", R::OperacjaFinansowa, 1},
        {"Rozliczenie kontraktu", R::Rozliczenie, 2},
        {"Opłata", R::OperacjaFinansowa, 3},
        {"otwarcie", R::OperacjaPapieru, -1}, // letter case counts
        {"Sprzedaż papierów", R::OperacjaPapieru, -1},
        {"Saldo początkowe", R::SaldoPoczatkowe, -1},
        {"Bieżący wynik na kontraktach", R::BiezacyWynik, -1},
        {"", R::OperacjaFinansowa, -1},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(RangaKasy(QString::fromUtf8(p.typ), p.rodzaj), p.ranga) << p.typ;
    }
}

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
