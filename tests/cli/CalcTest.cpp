#include "support/UruchomCli.h"

#include <gtest/gtest.h>

namespace merkat::test {
namespace {

TEST(CliCalc, DisplayAfterEachKey) {
    struct {
        const char* klawisze;
        const char* wyjscie;
    } const przypadki[] = {
        {"200*5%", "2\t20\t200\t200\t5\t10\n"}, // '*' gives 1000, '%' a hundredth of it
        {"7/0=", "7\t7\t0\t0\n"},
        {"05,5.5n", "0\t5\t5,\t5,5\t5,5\t5,55\t-5,55\n"}, // '.' is the comma key; a second one is ignored
        {"16r+2s=c", "1\t16\t4\t4\t2\t4\t4\t0\n"},        // the square ends the pending '+', as designed
    };
    for (const auto& p : przypadki) {
        const TWynikCli w = UruchomCli({QStringLiteral("calc"), QString::fromUtf8(p.klawisze)});
        EXPECT_EQ(w.kod, 0) << p.klawisze << w.bledy.toStdString();
        EXPECT_EQ(w.wyjscie, QString::fromUtf8(p.wyjscie)) << p.klawisze;
        EXPECT_TRUE(w.bledy.isEmpty()) << p.klawisze;
    }
}

TEST(CliCalc, EveryKeyInOneRun) {
    const TWynikCli w = UruchomCli({QStringLiteral("calc"), QStringLiteral("12,5*4-8/3=n%r2s+c9-1=")});
    EXPECT_EQ(w.kod, 0) << w.bledy.toStdString();
    EXPECT_EQ(w.wyjscie, ZlotyPlik(QStringLiteral("calc-all-keys.txt"), w.wyjscie));
}

TEST(CliCalc, NumericErrorIsReportedAndTheDisplayKept) {
    const TWynikCli w = UruchomCli({QStringLiteral("calc"), QStringLiteral("7/0,0=2=")});
    EXPECT_EQ(w.kod, 0);
    // 7 / 0,0 fails and keeps "0,0"; the next digit goes on typing it: 7 / 0,02 = 350.
    EXPECT_EQ(w.wyjscie, QStringLiteral("7\t7\t0\t0,\t0,0\t0,0\t0,02\t350\n"));
    EXPECT_EQ(w.bledy, QStringLiteral("info: BŁĄD WARTOŚCI NUMERYCZNEJ:\nDzielenie przez zero\n"));
}

TEST(CliCalc, UsageErrors) {
    for (const QStringList& a :
         {QStringList{QStringLiteral("calc")}, QStringList{QStringLiteral("calc"), QString()},
          QStringList{QStringLiteral("calc"), QStringLiteral("2x")},
          QStringList{QStringLiteral("calc"), QStringLiteral("1"), QStringLiteral("2")}}) {
        const TWynikCli w = UruchomCli(a);
        EXPECT_EQ(w.kod, 2) << a.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(w.wyjscie.isEmpty());
    }
}

} // namespace
} // namespace merkat::test
