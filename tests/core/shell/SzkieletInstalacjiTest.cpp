#include "core/shell/SzkieletInstalacji.h"
#include "core/common/Pliki.h"
#include "core/fees/TabelaProwizji.h"
#include "core/market/ListKursow.h"
#include "core/shell/Logowanie.h"
#include "core/shell/Powloka.h"
#include "support/KomunikatyTestowe.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace merkat {
namespace {

class SzkieletInstalacjiTest : public ::testing::Test {
protected:
    void SetUp() override { ZapiszSzkielet(tmp.path()); }
    QString Sciezka(const char* wzgledna) const {
        return QDir(tmp.path()).filePath(QString::fromUtf8(wzgledna));
    }

    QTemporaryDir tmp;
    test::TKomunikatyTestowe kom;
};

// A new user's root starts without a single message (the quote database loads, the day list is
// there for the import) and as a first start: the window maximised, the login asking.
TEST_F(SzkieletInstalacjiTest, ANewRootStartsQuietlyAsAFirstStart) {
    TListKursow baza;
    const TDaneStartu d = UtworzDanePowloki(tmp.path(), baza, kom, [](int) {});
    EXPECT_TRUE(kom.Cisza()) << kom.NumeryBledow().join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(d.PierwszeUruchomienie);
    EXPECT_TRUE(d.ListaDni);
    EXPECT_EQ(baza.LiczbaPapierow(), 0);
    EXPECT_FALSE(TLogowanie(tmp.path(), kom).Rozpocznij());
}

TEST_F(SzkieletInstalacjiTest, TreasuryBondsAreValuedAtTheirNominalOf1000) {
    TListKursow baza;
    ASSERT_TRUE(LadujBaze(baza, tmp.path(), kom, Blad::LadowanieBazy));
    // 101.5 % of 1000 zł; the series prefixes of the exchange's treasury bonds.
    for (const char* obligacja : {"DS0727", "PS0728", "OK0726", "WZ0530", "DZ0531", "IZ0825"}) {
        SCOPED_TRACE(obligacja);
        ASSERT_NE(baza.LiniaNominalu(QString::fromLatin1(obligacja)), nullptr);
        EXPECT_DOUBLE_EQ(baza.PrzeliczObligacje(QString::fromLatin1(obligacja), 101.5, 0, 0), 1015);
    }
}

TEST_F(SzkieletInstalacjiTest, ItsFilesAreTheIndicesAnExampleTableAndNoUser) {
    EXPECT_EQ(CzytajCalyPlik(Sciezka("dane/NDK.ini")), "WIG\r\nWIG20\r\nMWIG40\r\nSWIG80\r\nWIG30\r\n");
    EXPECT_EQ(NazwyTabel(Sciezka("dane/tab_prow"), QStringLiteral(".prw")),
              QStringList{QStringLiteral("PRZYKLAD")});
    const TPlikTabeli t = WczytajTabele(Sciezka("dane/tab_prow/Przyklad.prw"));
    for (int typ = 0; typ < LiczbaTypow; ++typ) {
        SCOPED_TRACE(typ);
        ASSERT_EQ(t.Progi[static_cast<std::size_t>(typ)].size(), 1U);
        // One row from nothing up covers every transaction.
        EXPECT_EQ(t.Progi[static_cast<std::size_t>(typ)][0].Od, 0);
        EXPECT_GE(t.Progi[static_cast<std::size_t>(typ)][0].Do, 100000);
    }
    EXPECT_FALSE(QFileInfo::exists(Sciezka("dane/usr.dat")));
    EXPECT_FALSE(QFileInfo::exists(Sciezka("mk.dat")));
    for (const char* k : {"dane/portfele", "dane/kopie", "dane/tab_pod", "dane/tab_dep", "dane/news",
                          "dane/pic/other", "tmp/bz"}) {
        EXPECT_TRUE(QFileInfo(Sciezka(k)).isDir()) << k;
    }
}

} // namespace
} // namespace merkat
