#include "core/fees/TabelaProwizji.h"
#include "support/UruchomCli.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace merkat::test {
namespace {

TEST(CliCommission, LinearRatesAndUsageErrors) {
    // 0,39 % of 10000 is 39; 12 zł per contract for 5 contracts is 60.
    const TWynikCli a =
        UruchomCli({QStringLiteral("commission"), QStringLiteral("--linear"), QStringLiteral("0.39"),
                    QStringLiteral("--kind"), QStringLiteral("A"), QStringLiteral("10000")});
    EXPECT_EQ(a.kod, 0) << a.bledy.toStdString();
    EXPECT_EQ(a.wyjscie, QStringLiteral("10000\t39\n"));
    const TWynikCli f =
        UruchomCli({QStringLiteral("commission"), QStringLiteral("--linear"), QStringLiteral("12"),
                    QStringLiteral("--kind"), QStringLiteral("F"), QStringLiteral("5")});
    EXPECT_EQ(f.wyjscie, QStringLiteral("5\t60\n"));
    const TWynikCli zly =
        UruchomCli({QStringLiteral("commission"), QStringLiteral("--kind"), QStringLiteral("X")});
    EXPECT_EQ(zly.kod, 2);
    EXPECT_EQ(UruchomCli({QStringLiteral("no-such-command")}).kod, 2);
}

TEST(CliCommission, TableModeWorkedExampleAndMissingTable) {
    QTemporaryDir dir;
    const QString plik = dir.filePath(QStringLiteral("Biuro.prw"));
    TPlikTabeli t;
    t.Progi[TypA] = {{0, 10000, 0.39, 5}, {10000.01, 50000, 0.3, 39}, {50000.01, 100000, 0.25, 159}};
    t.Progi[TypF] = {{0, 10, 9, 0}};
    ZapiszTabele(plik, t);
    // 5 (minimum); 7,80; 39 + 9999,99 x 0,3 %; 159 + 99999,99 x 0,25 %, printed as the shortest text that
    // reads back to the same real (7,80 is one ulp off).
    const TWynikCli a =
        UruchomCli({QStringLiteral("commission"), QStringLiteral("--table"), plik, QStringLiteral("--kind"),
                    QStringLiteral("A"), QStringLiteral("1000"), QStringLiteral("2000"),
                    QStringLiteral("20000"), QStringLiteral("150000")});
    EXPECT_EQ(a.kod, 0) << a.bledy.toStdString();
    EXPECT_EQ(a.wyjscie, QStringLiteral("1000\t5\n2000\t7.800000000000001\n20000\t68.99997\n"
                                        "150000\t408.99997499999995\n"));
    const TWynikCli f = UruchomCli({QStringLiteral("commission"), QStringLiteral("--table"), plik,
                                    QStringLiteral("--kind"), QStringLiteral("F"), QStringLiteral("3")});
    EXPECT_EQ(f.wyjscie, QStringLiteral("3\t27\n"));
    const TWynikCli brak = UruchomCli({QStringLiteral("commission"), QStringLiteral("--table"),
                                       dir.filePath(QStringLiteral("Inna.prw")), QStringLiteral("--kind"),
                                       QStringLiteral("A"), QStringLiteral("1000")});
    EXPECT_EQ(brak.wyjscie, QStringLiteral("1000\t0\n"));
    EXPECT_EQ(brak.bledy, QStringLiteral("info: Brak pliku tabeli: [Inna]!\nTabela nieaktywna!\n"));
}

} // namespace
} // namespace merkat::test
