#include "core/market/ListKursowPliki.h"
#include "core/market/Split.h"
#include "support/PikseleObrazu.h"
#include "support/UruchomCli.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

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

bool Bliski(QColor c, int r, int g, int b) {
    return std::abs(c.red() - r) < 25 && std::abs(c.green() - g) < 25 && std::abs(c.blue() - b) < 25;
}

// The window's chart drawn offscreen at the size asked for: the lime closing line, or the
// candles of PKOBP.kur instead of it, and the two averages in their colours when asked.
TEST_F(CliQuotesChart, PngDrawsTheWindowsChartWithCandlesAndAverages) {
    // Sessions of the first four days at the quoted prices, which the split divides as the closes.
    // (The antialiased lime line has shades near the rising candles' green, so only red tells
    // candles from a line.)
    const std::vector<TKursPelny> kur = {
        KursPelnyDnia(TNapis16(N("PKOBP")), DzienZTekstu("2004-03-01"), 95, 105, 90, 100, 10, 'A'),
        KursPelnyDnia(TNapis16(N("PKOBP")), DzienZTekstu("2004-03-02"), 115, 120, 105, 110, 10, 'A'),
        KursPelnyDnia(TNapis16(N("PKOBP")), DzienZTekstu("2004-03-03"), 110, 125, 105, 120, 10, 'A'),
        KursPelnyDnia(TNapis16(N("PKOBP")), DzienZTekstu("2004-03-04"), 24, 26, 23, 25, 10, 'A')};
    ZapiszPlik(k.Plik("PKOBP.kur"), Bajty(kur));
    QTemporaryDir dir;
    const auto lime = [](QColor c) {
        return Bliski(c, 0, 255, 0);
    };
    const auto wzrost = [](QColor c) {
        return Bliski(c, 0, 200, 0);
    };
    const auto spadek = [](QColor c) {
        return Bliski(c, 230, 0, 0);
    };
    const auto zolty = [](QColor c) {
        return Bliski(c, 255, 200, 0);
    };
    const auto niebieski = [](QColor c) {
        return Bliski(c, 0, 200, 255);
    };
    struct TPrzypadek {
        QStringList opcje;
        QSize rozmiar;
        std::vector<std::function<bool(QColor)>> sa;
        std::vector<std::function<bool(QColor)>> nie;
    };
    const std::vector<TPrzypadek> przypadki = {
        {{}, {800, 500}, {lime}, {spadek, zolty, niebieski}},
        {{N("--size"), N("640x360")}, {640, 360}, {lime}, {zolty}},
        // Three rising sessions and one falling; the line gives way to the candles.
        {{N("--candles"), N("--size"), N("500x300")}, {500, 300}, {wzrost, spadek}, {lime}},
        {{N("--sma"), N("--ema"), N("--length"), N("2"), N("--size"), N("700x400")},
         {700, 400},
         {lime, zolty, niebieski},
         {spadek}},
    };
    int i = 0;
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.opcje.join(QLatin1Char(' ')).toStdString());
        const QString plik = dir.filePath(QStringLiteral("w%1.png").arg(i++));
        const TWynikCli w = Cli(QStringList{N("PKOBP"), N("--png"), plik} + p.opcje);
        ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
        // The table is printed as without --png.
        EXPECT_TRUE(w.wyjscie.startsWith(N("PKOBP    [24,00]\n"))) << w.wyjscie.toStdString();
        const QImage obraz(plik, "PNG");
        ASSERT_FALSE(obraz.isNull());
        EXPECT_EQ(obraz.size(), p.rozmiar);
        for (const auto& jest : p.sa) {
            EXPECT_GT(Piksele(obraz, jest), 20);
        }
        for (const auto& jest : p.nie) {
            EXPECT_EQ(Piksele(obraz, jest), 0);
        }
    }
    // Refusals: a size or a length that is no such thing, a file that cannot be written.
    EXPECT_EQ(Cli({N("PKOBP"), N("--png"), dir.filePath(N("x.png")), N("--size"), N("10x10")}).kod, 2);
    EXPECT_EQ(Cli({N("PKOBP"), N("--png"), dir.filePath(N("x.png")), N("--length"), N("1")}).kod, 2);
    const TWynikCli zly = Cli({N("PKOBP"), N("--png"), dir.filePath(N("brak/x.png"))});
    EXPECT_EQ(zly.kod, 1);
    EXPECT_FALSE(zly.bledy.isEmpty());
}

} // namespace
} // namespace merkat::test
