// The index range from its two pickers: opening days, whole days, nothing later than today.

#include "core/portfolio/ZakresIndeksu.h"

#include "core/common/Daty.h"
#include "support/BudowniczyPortfela.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace merkat::test {
namespace {

std::optional<double> Wybrany(const char* d, double czas = 0) {
    return d == nullptr ? std::nullopt : std::optional<double>(Dzien(d) + czas);
}

TEST(ZakresIndeksu, OpeningDaysWholeDaysAndNoLaterThanToday) {
    const struct {
        const char* opis;
        const char* zalozenie;
        const char* od;
        const char* doDnia;
        const char* oczekiwaneOd;
        const char* oczekiwaneDo;
    } przypadki[] = {
        {"opening days", "2005-01-01", nullptr, nullptr, "2005-01-01", "2005-06-15"},
        {"picked start", "2005-01-01", "2005-03-01", nullptr, "2005-03-01", "2005-06-15"},
        {"picked end", "2005-01-01", nullptr, "2005-04-30", "2005-01-01", "2005-04-30"},
        {"end after today", "2005-01-01", "2005-02-01", "2005-07-01", "2005-02-01", "2005-06-15"},
        {"start after today", "2005-01-01", "2005-08-01", nullptr, "2005-06-15", "2005-06-15"},
        // --today before the foundation: the opening start is held back to today as well.
        {"founded after today", "2005-09-01", nullptr, nullptr, "2005-06-15", "2005-06-15"},
        {"end before start kept", "2005-01-01", "2005-05-01", "2005-04-01", "2005-05-01", "2005-04-01"},
        {"before the portfolio", "2005-01-01", "2004-01-01", nullptr, "2004-01-01", "2005-06-15"},
    };
    const double dzis = Dzien("2005-06-15") + 0.75; // 18:00
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // Every day carries a time of day, as a date picker's value and a stored date may.
        const TZakresIndeksu z =
            ZakresIndeksu(Dzien(p.zalozenie) + 0.5, dzis, Wybrany(p.od, 0.25), Wybrany(p.doDnia, 0.9));
        EXPECT_EQ(z.Od, Dzien(p.oczekiwaneOd));
        EXPECT_EQ(z.Do, Dzien(p.oczekiwaneDo));
    }
}

TEST(DzienZakresu, TheWholePartOfTheDay) {
    const struct {
        double dzien;
        double dzis;
        double wynik;
    } przypadki[] = {
        {38000.99, 39000, 38000}, {39000.5, 39000.25, 39000}, // today itself, any hour
        {39001, 39000.99, 39000}, {-10.5, 39000, -10},        // 1899-12-20, noon: its day is -10
        {-10.5, -20.75, -20},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(DzienZakresu(p.dzien, p.dzis), p.wynik) << p.dzien << " " << p.dzis;
    }
}

} // namespace
} // namespace merkat::test
