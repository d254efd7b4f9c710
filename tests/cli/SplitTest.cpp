#include "core/market/Split.h"
#include "core/common/Daty.h"
#include "core/common/Pliki.h"
#include "support/UruchomCli.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace merkat::test {
namespace {

TSplit Split(const char* nazwa, const char* dzien, std::int32_t wspolczynnik) {
    TSplit s;
    s.Nazwa = QString::fromUtf8(nazwa);
    CzytajDate(QString::fromUtf8(dzien), s.Data);
    s.Wspolczynnik = wspolczynnik;
    return s;
}

class CliSplit : public ::testing::Test {
protected:
    QTemporaryDir root;
    TWynikCli Cli(const QStringList& a) {
        return UruchomCli(QStringList{QStringLiteral("--root"), root.path(), QStringLiteral("split"),
                                      QStringLiteral("factor")} +
                          a);
    }
};

TEST_F(CliSplit, FactorFromTheRootsSplitFile) {
    // Without dane/Split.dat every factor is 1.
    const TWynikCli bez = Cli({QStringLiteral("OPTIMUS"), QStringLiteral("2000-01-03")});
    EXPECT_EQ(bez.kod, 0) << bez.bledy.toStdString();
    EXPECT_EQ(bez.wyjscie, QStringLiteral("1\n"));

    QDir(root.path()).mkpath(QStringLiteral("dane"));
    ZapiszAtomowo(SciezkaSplitow(root.path()),
                  KodujSplity({Split("Optimus", "2004-03-01", 2), Split("OPTIMUS", "2006-07-03", 5),
                               Split("Świecie", "2006-07-03", 3)}));
    struct {
        const char* nazwa;
        const char* dzien;
        const char* wynik;
    } const przypadki[] = {
        {"OPTIMUS", "2004-03-01", "10\n"}, {"optimus", "2004-03-02", "5\n"},
        {"OPTIMUS", "2006-07-04", "1\n"},  {"Świecie", "2001-01-01", "3\n"},
        {"świecie", "2001-01-01", "1\n"},  {"OPTIMUS ", "2001-01-01", "1\n"},
    };
    for (const auto& p : przypadki) {
        const TWynikCli w = Cli({QString::fromUtf8(p.nazwa), QString::fromUtf8(p.dzien)});
        EXPECT_EQ(w.kod, 0) << w.bledy.toStdString();
        EXPECT_EQ(w.wyjscie, QString::fromUtf8(p.wynik)) << p.nazwa << " " << p.dzien;
    }
}

TEST_F(CliSplit, UsageErrors) {
    EXPECT_EQ(Cli({QStringLiteral("OPTIMUS")}).kod, 2);
    EXPECT_EQ(Cli({QStringLiteral("OPTIMUS"), QStringLiteral("2004-02-30")}).kod, 2);
    EXPECT_EQ(Cli({QStringLiteral("OPTIMUS"), QStringLiteral("01.03.2004")}).kod, 2);
}

} // namespace
} // namespace merkat::test
