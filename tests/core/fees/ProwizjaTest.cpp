#include "core/fees/Prowizja.h"

#include "core/common/Pliki.h"
#include "support/KomunikatyTestowe.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace merkat {
namespace {

using test::TKomunikatyTestowe;

TProwizja ZTabela(std::vector<TProgProwizji> progi) {
    TProwizja p;
    p.Aktywna = true;
    p.Progi = std::move(progi);
    return p;
}

// Shares: 0..10000 at 0,39 % (min 5); 10000,01..50000 at 39 + 0,3 %; 50000,01..100000 at 159 + 0,25 %.
const std::vector<TProgProwizji> TabelaPrzykladu = {
    {0, 10000, 0.39, 5}, {10000.01, 50000, 0.3, 39}, {50000.01, 100000, 0.25, 159}};

TEST(ProwizjaOblicz, WorkedExampleAndRowBoundaries) {
    const TProwizja p = ZTabela(TabelaPrzykladu);
    struct {
        double kwota, prowizja;
    } const przypadki[] = {
        {1000, 5},                         // 3,90 is below the minimum
        {2000, 7.8},                       // 0,39 % reaches the minimum
        {20000, 39 + 9999.99 * 0.003},     // a later row: Min + W % above its Od
        {150000, 159 + 99999.99 * 0.0025}, // above the last row: the last row, no minimum rule
        {10000, 39},                       // Do is inclusive: 10000 * 0,39 % = 39 in the first row
        {0, 5},                            // zero falls into the first row and costs the minimum
        // 0,001 above Do goes to the next row although its Od is 0,01 higher: the excess is negative.
        {10000.001, 39 + (10000.001 - 10000.01) * 0.003},
    };
    for (const auto& c : przypadki) {
        EXPECT_DOUBLE_EQ(p.Oblicz(TypA, c.kwota), c.prowizja) << c.kwota;
    }
}

TEST(ProwizjaOblicz, ModesAndKinds) {
    TProwizja liniowa;
    liniowa.UstawLiniowa(0.39);
    EXPECT_DOUBLE_EQ(liniowa.Oblicz(TypA, 10000), 39);
    EXPECT_DOUBLE_EQ(liniowa.Oblicz(TypA, 100), 0.39); // no minimum in linear mode
    TProwizja liniowaF;
    liniowaF.UstawLiniowa(12);
    EXPECT_DOUBLE_EQ(liniowaF.Oblicz(TypF, 5), 60);

    // Futures: the whole number of contracts at the W of its row, not progressively.
    const TProwizja f = ZTabela({{0, 10, 9, 0}, {11, 100, 7, 0}});
    EXPECT_DOUBLE_EQ(f.Oblicz(TypF, 3), 27);
    EXPECT_DOUBLE_EQ(f.Oblicz(TypF, 20), 140);
    EXPECT_DOUBLE_EQ(f.Oblicz(TypF, 500), 3500);

    // One row 0..1000000, 0,38 %, min 5: the minimum below 5/0,0038; above Do the last-row rule.
    const TProwizja jeden = ZTabela({{0, 1000000, 0.38, 5}});
    EXPECT_DOUBLE_EQ(jeden.Oblicz(TypA, 1000), 5);
    EXPECT_DOUBLE_EQ(jeden.Oblicz(TypA, 10000), 38);
    EXPECT_DOUBLE_EQ(jeden.Oblicz(TypA, 2000000), 7605);

    TProwizja nieaktywna = ZTabela(TabelaPrzykladu);
    nieaktywna.Aktywna = false;
    EXPECT_EQ(nieaktywna.Oblicz(TypA, 5000), 0);
    EXPECT_EQ(ZTabela({}).Oblicz(TypO, 5000), 0); // empty section
}

class PlikTabeliTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    TKomunikatyTestowe kom;
    QString Sciezka(const char* nazwa) const { return dir.filePath(QString::fromUtf8(nazwa)); }
};

TEST_F(PlikTabeliTest, SectionsOfEachKindReadBackWithTheirOwnRowSize) {
    TPlikTabeli t;
    t.DepozytDomyslny = 12.5;
    t.Progi[TypA] = TabelaPrzykladu;
    t.Progi[TypO] = {{0, 1e6, 0.1, 2}};
    t.Progi[TypF] = {{0, 10, 9, 0}, {11, 50, 8, 0}};
    t.Progi[TypW] = {{0, 5000, 0.5, 3}};
    const QByteArray b = KodujTabele(t);
    // 24 + 32 x (A + O + W rows) + 24 x F rows
    EXPECT_EQ(b.size(), 24 + 32 * (3 + 1 + 1) + 24 * 2);
    ZapiszTabele(Sciezka("T.prw"), t);
    EXPECT_EQ(WczytajTabele(Sciezka("T.prw")), t);

    // Reading the warrant rows must skip the 24-byte futures rows correctly.
    TProwizja w;
    w.PlikTabeli = Sciezka("T.prw");
    w.WczytajPlik(TypW, true, kom);
    EXPECT_TRUE(w.Aktywna);
    EXPECT_EQ(w.DepozytDomyslny, 12.5);
    ASSERT_EQ(w.Progi.size(), 1u);
    EXPECT_EQ(w.Progi[0], (TProgProwizji{0, 5000, 0.5, 3}));
    EXPECT_TRUE(kom.Cisza());
}

TEST_F(PlikTabeliTest, DamagedFilesAreErrorsNotCrashes) {
    TPlikTabeli t;
    t.Progi[TypA] = TabelaPrzykladu;
    const QByteArray pelny = KodujTabele(t);
    for (const qsizetype dlugosc : {qsizetype(0), qsizetype(5), qsizetype(11), pelny.size() - 1}) {
        EXPECT_THROW(DekodujTabele(pelny.left(dlugosc), QStringLiteral("x.prw")), TBladWeWy) << dlugosc;
    }
    // A count far larger than the file is refused before anything is allocated for it.
    QByteArray ogromny = pelny;
    ogromny[8] = '\xff';
    ogromny[9] = '\xff';
    ogromny[10] = '\xff';
    ogromny[11] = '\x7f';
    EXPECT_THROW(DekodujTabele(ogromny, QStringLiteral("x.prw")), TBladWeWy);
    QByteArray ujemny = pelny;
    ujemny[11] = '\xff';
    EXPECT_THROW(DekodujTabele(ujemny, QStringLiteral("x.prw")), TBladWeWy);
}

TEST_F(PlikTabeliTest, MissingTableIsInactiveAndReportedOnlyWhenAsked) {
    TProwizja p;
    p.PlikTabeli = Sciezka("BRAK.prw");
    p.WczytajPlik(TypA, false, kom);
    EXPECT_FALSE(p.Aktywna);
    EXPECT_TRUE(kom.Cisza());
    p.WczytajPlik(TypA, true, kom);
    EXPECT_EQ(kom.Info, QStringList{QStringLiteral("Brak pliku tabeli: [BRAK]!\rTabela nieaktywna!")});
    EXPECT_EQ(p.Oblicz(TypA, 1000), 0);
}

TEST_F(PlikTabeliTest, TableNamesMatchFilesWithoutLetterCase) {
    TPlikTabeli t;
    t.Progi[TypA] = {{0, 1e9, 1, 0}};
    ZapiszTabele(Sciezka("Moja.prw"), t);
    TProwizja p;
    p.UstawTabele(QStringLiteral("MOJA"), dir.path(), QStringLiteral(".prw"), TypA, true, kom);
    EXPECT_TRUE(p.Aktywna);
    EXPECT_EQ(p.Oblicz(TypA, 100), 1);
    EXPECT_EQ(NazwyTabel(dir.path(), QStringLiteral(".prw")), QStringList{QStringLiteral("MOJA")});

    // A name from a portfolio file that would leave the table folder is a missing table.
    QDir(dir.path()).mkdir(QStringLiteral("sub"));
    TProwizja obca;
    obca.UstawTabele(QStringLiteral("../Moja"), QDir(dir.path()).filePath(QStringLiteral("sub")),
                     QStringLiteral(".prw"), TypA, true, kom);
    EXPECT_FALSE(obca.Aktywna);
    EXPECT_EQ(kom.Info.size(), 1);
}

TEST(NazwaTabeli, LeadingHashesAndBlanksAreRemoved) {
    EXPECT_EQ(OczyscNazweTabeli(QStringLiteral("  ##ABC ")), QStringLiteral("ABC"));
    EXPECT_EQ(OczyscNazweTabeli(QStringLiteral("A#B")), QStringLiteral("A#B"));
    EXPECT_EQ(OczyscNazweTabeli(QStringLiteral("###")), QString());
}

} // namespace
} // namespace merkat
