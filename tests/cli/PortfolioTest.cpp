#include "core/portfolio/PlikPortfela.h"
#include "support/BudowniczyPortfela.h"
#include "support/KomunikatyTestowe.h"
#include "support/UruchomCli.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace merkat::test {
namespace {

class CliPortfolio : public ::testing::Test {
protected:
    QTemporaryDir root;
    QString prt;
    void SetUp() override {
        QDir(root.path()).mkpath(QStringLiteral("dane/portfele"));
        prt = root.filePath(QStringLiteral("dane/portfele/Emerytura.prt"));
        TKomunikatyTestowe kom;
        TPlikPortfela p(kom);
        TBudowniczyPortfela(p)
            .opis("Długoterminowy.\r\nBez \"dźwigni\".")
            .zakup("PKOBP", "2004-11-10", 100, 10.0 / 3, 5)
            .sprzedaz("PKOBP", "2005-02-01", 40, 12.25, 5)
            .wplata("2004-11-01", 5000, "pierwsza <wpłata>");
        p.Nazwa = QStringLiteral("Emerytura");
        p.ProwLinA = 0.39;
        p.ProwLinF = 9;
        p.TabProwO = QStringLiteral("Bossa");
        p.StanPoczatkowy = 0.1 + 0.2;
        ASSERT_TRUE(p.Zapisz(prt));
    }
    TWynikCli Cli(QStringList a) {
        return UruchomCli(QStringList{QStringLiteral("--root"), root.path()} + a);
    }
};

TEST_F(CliPortfolio, DumpIsTheGoldenJson) {
    const TWynikCli w = Cli({QStringLiteral("portfolio"), QStringLiteral("dump"), prt});
    EXPECT_EQ(w.kod, 0) << w.bledy.toStdString();
    EXPECT_EQ(w.wyjscie, ZlotyPlik(QStringLiteral("portfolio-dump.json"), w.wyjscie));
}

TEST_F(CliPortfolio, HeaderAsTextAndRtf) {
    const QString rtf = root.filePath(QStringLiteral("naglowek.rtf"));
    const TWynikCli w =
        Cli({QStringLiteral("portfolio"), QStringLiteral("header"), prt, QStringLiteral("--rtf"), rtf});
    EXPECT_EQ(w.kod, 0) << w.bledy.toStdString();
    EXPECT_EQ(w.wyjscie, ZlotyPlik(QStringLiteral("portfolio-header.txt"), w.wyjscie));
    QFile f(rtf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("\\cf2 W\\'b3a\\'9cciciel: }"));
}

TEST_F(CliPortfolio, ResaveIsByteForByteAndErrorsAreReported) {
    const QString kopia = root.filePath(QStringLiteral("kopia.prt"));
    EXPECT_EQ(Cli({QStringLiteral("portfolio"), QStringLiteral("resave"), prt, kopia}).kod, 0);
    QFile a(prt), b(kopia);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), b.readAll());

    const TWynikCli brak =
        Cli({QStringLiteral("portfolio"), QStringLiteral("dump"), root.filePath(QStringLiteral("x.prt"))});
    EXPECT_EQ(brak.kod, 1);
    EXPECT_TRUE(brak.bledy.startsWith(
        QStringLiteral("error MK001: Wystąpił błąd wewnętrzny: Nie można otworzyć pliku")))
        << brak.bledy.toStdString();

    QFile zla(root.filePath(QStringLiteral("v2.prt")));
    ASSERT_TRUE(zla.open(QIODevice::WriteOnly));
    zla.write("\x02rest");
    zla.close();
    const TWynikCli wersja = Cli({QStringLiteral("portfolio"), QStringLiteral("dump"), zla.fileName()});
    EXPECT_EQ(wersja.kod, 1);
    EXPECT_EQ(wersja.bledy,
              QStringLiteral("info: Nie można otworzyć pliku!\nWersja programu starsza od wersji pliku!\n"));
    EXPECT_EQ(Cli({QStringLiteral("portfolio"), QStringLiteral("dump")}).kod, 2);
}

} // namespace
} // namespace merkat::test
