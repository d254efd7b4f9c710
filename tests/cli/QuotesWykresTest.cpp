#include "core/market/ListKursowPliki.h"
#include "core/market/Split.h"
#include "support/UruchomCli.h"

#include <gtest/gtest.h>

namespace merkat::test {
namespace {

QString N(const char* s) {
    return QString::fromUtf8(s);
}

// A share with a split of 5 on 03-03, a bond at 101,5 % of 1000.
class CliQuotesChart : public ::testing::Test {
protected:
    void SetUp() override {
        k.Nominaly("DS=1000\r\n");
        k.Baza({Notowanie(N("PKOBP"), "2004-03-01", 100), Notowanie(N("DS1109"), "2004-03-01", 101.5, 'O'),
                Notowanie(N("PKOBP"), "2004-03-02", 110), Notowanie(N("PKOBP"), "2004-03-03", 120),
                Notowanie(N("PKOBP"), "2004-03-04", 25), Notowanie(N("PKOBP"), "2004-03-05", 24)});
        TSplit s;
        s.Nazwa = N("PKOBP");
        s.Data = DzienZTekstu("2004-03-03");
        s.Wspolczynnik = 5;
        ZapiszPlik(SciezkaSplitow(k.Root()), KodujSplity({s}));
    }
    TWynikCli Cli(const QStringList& a) {
        return UruchomCli(QStringList{N("--root"), k.Root(), N("quotes"), N("chart")} + a);
    }

    TKatalogBazy k;
};

TEST_F(CliQuotesChart, TheWindowsTableWithSplitsBondsRangesAndCsv) {
    QString wszystko;
    const std::vector<QStringList> przypadki = {
        {N("PKOBP")},
        {N("PKOBP"), N("--from"), N("2004-03-02"), N("--to"), N("2004-03-04")},
        // A "from" not before the "to" leaves the whole table.
        {N("PKOBP"), N("--from"), N("2004-03-04"), N("--to"), N("2004-03-02")},
        {N("PKOBP"), N("--csv"), N("--from"), N("2004-03-04")},
        {N("DS1109")},
    };
    for (const QStringList& a : przypadki) {
        const TWynikCli w = Cli(a);
        EXPECT_EQ(w.kod, 0) << w.bledy.toStdString();
        wszystko +=
            QStringLiteral("$ quotes chart ") + a.join(QLatin1Char(' ')) + QLatin1Char('\n') + w.wyjscie;
    }
    EXPECT_EQ(wszystko, ZlotyPlik(N("quotes-chart.txt"), wszystko));
}

TEST_F(CliQuotesChart, AnUnknownNameAndBadArgumentsAreRefused) {
    const TWynikCli brak = Cli({N("PKO")});
    EXPECT_EQ(brak.kod, 1);
    EXPECT_TRUE(brak.bledy.contains(N("Nie ma takiego papieru w bazie!"))) << brak.bledy.toStdString();
    EXPECT_EQ(Cli({}).kod, 2);
    EXPECT_EQ(Cli({N("PKOBP"), N("--from"), N("2004-02-30")}).kod, 2);
}

} // namespace
} // namespace merkat::test
