// The portfolio index through merkat-cli, on a small root made here: the worked example's
// deposit and interest, a share bought and moving, the market indices WIG and WIG20.

#include "core/common/Pliki.h"
#include "core/portfolio/SrodowiskoPortfela.h"
#include "support/UruchomCli.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace merkat::test {
namespace {

using namespace Qt::StringLiterals;

class CliIndeks : public ::testing::Test {
protected:
    void SetUp() override {
        e.Kursy({Notowanie("WIG", "2000-01-03", 15000), Notowanie("WIG", "2000-01-05", 15150),
                 Notowanie("WIG20", "2000-01-04", 1500), Notowanie("PKO", "2000-01-03", 10),
                 Notowanie("PKO", "2000-01-07", 11)});
        TPlikPortfela& p = e.portfel;
        p.StanPoczatkowy = 10000;
        p.DataZalozenia = Dzien("2000-01-03");
        p.OperacjeFin.Dodaj(OperacjaFin("2000-01-05", "Wpłata własna", 0, 1000, false));
        p.OperacjeFin.Dodaj(OperacjaFin("2000-01-05", "Księgowanie odsetek", 0, 100, true));
        p.PosPapiery.Dodaj(Operacja("PKO", "2000-01-06", TypAkcje, OpUznanie, "Zakup papierów", 100, 10));
        prt = QDir(e.baza.Root()).filePath(u"dane/portfele/Test.prt"_s);
        QDir().mkpath(QFileInfo(prt).absolutePath());
        ASSERT_TRUE(p.Zapisz(prt));
    }

    TWynikCli Cli(QStringList dalej) {
        return UruchomCli(
            QStringList{u"--root"_s, e.baza.Root(), u"index"_s, prt, u"--today"_s, u"2000-01-10"_s} + dalej);
    }

    TSrodowiskoPortfela e;
    QString prt;
};

TEST_F(CliIndeks, LinesAndMarketSeriesAreTheGoldenText) {
    const TWynikCli w = Cli({u"--from"_s, u"2000-01-03"_s, u"--to"_s, u"2000-01-09"_s, u"--market"_s});
    EXPECT_EQ(w.kod, 0) << w.bledy.toStdString();
    EXPECT_EQ(w.wyjscie, ZlotyPlik(u"index-portfel.txt"_s, w.wyjscie));
    // The worked example's third day; then PKO 10 -> 11 on 100 pieces: 11 200 / 11 100.
    EXPECT_TRUE(w.wyjscie.contains(u"2000-01-05;11100,00;1,000;1,000;\n"_s)) << w.wyjscie.toStdString();
    EXPECT_TRUE(w.wyjscie.contains(u"2000-01-07;11200,00;0,901;1,910;\n"_s)) << w.wyjscie.toStdString();
    EXPECT_TRUE(w.wyjscie.contains(u"WIG\t2000-01-05\t1,000\n"_s));
}

TEST_F(CliIndeks, ExportFileAndDefaults) {
    QTemporaryDir tmp;
    const QString plik = tmp.filePath(u"indeks.txt"_s);
    // Without a range: the foundation day to today.
    const TWynikCli w = Cli({u"--export"_s, plik});
    EXPECT_EQ(w.kod, 0) << w.bledy.toStdString();
    EXPECT_TRUE(w.wyjscie.isEmpty());
    const QByteArray bajty = CzytajCalyPlik(plik);
    EXPECT_TRUE(bajty.startsWith("2000-01-04;10000,00;0,000;0,000;\r\n")) << bajty.constData();
    EXPECT_TRUE(bajty.endsWith("2000-01-10;11200,00;0,000;1,910;\r\n")) << bajty.constData();
    // A range ending after today stops at today; one ending before its start is empty.
    EXPECT_TRUE(Cli({u"--to"_s, u"2030-01-01"_s}).wyjscie.endsWith(u"2000-01-10;11200,00;0,000;1,910;\n"_s));
    const TWynikCli pusty = Cli({u"--from"_s, u"2000-01-09"_s, u"--to"_s, u"2000-01-05"_s});
    EXPECT_EQ(pusty.kod, 0);
    EXPECT_TRUE(pusty.wyjscie.isEmpty());
    const TWynikCli zle = Cli({u"--export"_s, tmp.filePath(u"brak/x.txt"_s)});
    EXPECT_EQ(zle.kod, 1);
    EXPECT_FALSE(zle.bledy.isEmpty());
    EXPECT_EQ(Cli({u"--from"_s, u"5.1.2000"_s}).kod, 2);
}

} // namespace
} // namespace merkat::test
