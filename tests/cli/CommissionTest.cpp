#include "support/UruchomCli.h"

#include <gtest/gtest.h>

namespace merkat::test {
namespace {

TEST(CliCommission, LinearRatesAndUsageErrors) {
    // 0,39 % of 10000 is 39; 12 zł per contract for 5 contracts is 60.
    const TWynikCli a = UruchomCli({QStringLiteral("commission"), QStringLiteral("--linear"), QStringLiteral("0.39"),
                                    QStringLiteral("--kind"), QStringLiteral("A"), QStringLiteral("10000")});
    EXPECT_EQ(a.kod, 0) << a.bledy.toStdString();
    EXPECT_EQ(a.wyjscie, QStringLiteral("10000\t39\n"));
    const TWynikCli f = UruchomCli({QStringLiteral("commission"), QStringLiteral("--linear"), QStringLiteral("12"),
                                    QStringLiteral("--kind"), QStringLiteral("F"), QStringLiteral("5")});
    EXPECT_EQ(f.wyjscie, QStringLiteral("5\t60\n"));
    const TWynikCli zly = UruchomCli({QStringLiteral("commission"), QStringLiteral("--kind"), QStringLiteral("X")});
    EXPECT_EQ(zly.kod, 2);
    EXPECT_EQ(UruchomCli({QStringLiteral("no-such-command")}).kod, 2);
}

} // namespace
} // namespace merkat::test
