// The rebuild's own text makers must give FormatKwoty's and LiczbaNajkrotsza's texts exactly.

#include "core/portfolio/TekstyKwot.h"

#include "core/common/Liczby.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <random>

namespace merkat {
namespace {

void Sprawdz(double x) {
    ASSERT_EQ(TekstKwoty(x), FormatKwoty(x)) << std::hexfloat << x;
    ASSERT_EQ(TekstLiczbyNajkrotszy(x), LiczbaNajkrotsza(x)) << std::hexfloat << x;
    ASSERT_EQ(TekstKwoty(x, u" zł"), FormatKwoty(x) + QStringLiteral(" zł")) << std::hexfloat << x;
}

TEST(TekstyKwot, EdgeValues) {
    const double d = std::numeric_limits<double>::denorm_min();
    const double przypadki[] = {0.0,
                                -0.0,
                                0.005,
                                -0.005,
                                0.0049999999999999,
                                0.015,
                                0.001,
                                0.00099999,
                                9.995,
                                99.995,
                                999999.995,
                                -999.995,
                                1234.5,
                                -0.4,
                                0.5,
                                1e15,
                                1e16 - 1,
                                9999999999999999.0,
                                99999999999999.99,
                                1e17,
                                1e300,
                                -1e308,
                                std::numeric_limits<double>::max(),
                                d,
                                -d,
                                1e-5,
                                0.0001,
                                0.00001234,
                                123456789012345678.0,
                                1e18,
                                12345678901234567.0,
                                std::nan(""),
                                std::numeric_limits<double>::infinity(),
                                -std::numeric_limits<double>::infinity()};
    for (const double x : przypadki) {
        Sprawdz(x);
    }
    EXPECT_EQ(TekstKwoty(1234.5), QStringLiteral("1 234,50"));
    EXPECT_EQ(TekstKwoty(-0.004), QStringLiteral("0,00"));
    EXPECT_EQ(TekstLiczbyNajkrotszy(-1005), QStringLiteral("-1005"));
}

TEST(TekstyKwot, MoneyLikeAndHalfwayValues) {
    std::mt19937_64 los(11);
    std::uniform_int_distribution<std::int64_t> grosze(-10'000'000'000, 10'000'000'000);
    for (int i = 0; i < 200'000; ++i) {
        const std::int64_t g = grosze(los);
        Sprawdz(static_cast<double>(g) / 100);
        Sprawdz(static_cast<double>(g) / 1000 + 0.0005); // near the half grosz
        Sprawdz(static_cast<double>(g % 100000) * 0.37 / 7);
        if (HasFatalFailure()) {
            return;
        }
    }
}

TEST(TekstyKwot, AnyFiniteReal) {
    std::mt19937_64 los(12);
    for (int i = 0; i < 200'000; ++i) {
        const double x = std::bit_cast<double>(los());
        Sprawdz(x);
        // Magnitudes a list may hold, with every mantissa.
        Sprawdz(std::ldexp(std::bit_cast<double>((los() & 0x000FFFFFFFFFFFFFull) | 0x3FF0000000000000ull),
                           static_cast<int>(los() % 120) - 60));
        if (HasFatalFailure()) {
            return;
        }
    }
}

} // namespace
} // namespace merkat
