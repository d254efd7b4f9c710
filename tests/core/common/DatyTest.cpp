#include "core/common/Daty.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace merkat {
namespace {

double Dni(int r, int m, int d) {
    return DniZDaty(QDate(r, m, d));
}

TEST(PorownajDaty, ComparesCalendarDaysOnly) {
    struct {
        double a, b;
        int wynik;
    } const przypadki[] = {
        {Dni(2001, 3, 5) + 23.98 / 24, Dni(2001, 3, 5), 0}, // 23:59 and 00:00 of one day
        {Dni(2001, 3, 6), Dni(2001, 3, 5), 1},
        {Dni(2000, 12, 31), Dni(2001, 1, 1), -1}, // the year decides before the month
        {Dni(2001, 1, 31), Dni(2001, 2, 1), -1},
        {std::nan(""), Dni(2001, 1, 1), 0},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(PorownajDaty(p.a, p.b), p.wynik) << p.a << " vs " << p.b;
    }
}

TEST(DataZDni, CountsDaysFrom18991230) {
    EXPECT_EQ(DataZDni(0), QDate(1899, 12, 30));
    EXPECT_EQ(DataZDni(36526.75), QDate(2000, 1, 1));
    EXPECT_EQ(DniZDaty(QDate(1970, 1, 1)), 25569.0);
    EXPECT_EQ(TekstDaty(Dni(2004, 3, 1)), QStringLiteral("2004-03-01"));
    // Values no calendar can hold give no date rather than undefined arithmetic.
    EXPECT_FALSE(DataZDni(1e300).isValid());
    EXPECT_FALSE(DataZDni(std::numeric_limits<double>::infinity()).isValid());
    EXPECT_EQ(TekstDaty(std::nan("")), QString());
    // The date text is the calendar's own yyyy-MM-dd, years before 1000 and after 9999 too.
    for (const QDate d : {QDate(1, 1, 1), QDate(999, 12, 31), QDate(1899, 12, 30), QDate(2004, 10, 9),
                          QDate(9999, 12, 31), QDate(10000, 1, 1), QDate(-44, 3, 15)}) {
        EXPECT_EQ(TekstDaty(d), d.toString(QStringLiteral("yyyy-MM-dd"))) << d.year();
    }
    double d = 0;
    EXPECT_TRUE(CzytajDate(QStringLiteral("2024-02-29"), d));
    EXPECT_EQ(d, Dni(2024, 2, 29));
    EXPECT_FALSE(CzytajDate(QStringLiteral("2023-02-29"), d));
}

} // namespace
} // namespace merkat
