#include "core/shell/KatalogProgramu.h"
#include "core/common/Pliki.h"
#include "support/PlikiTestowe.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace merkat {
namespace {

// Every entry below `katalog`, folders ending in '/', sorted.
QStringList Drzewo(const QString& katalog) {
    QStringList wynik;
    QDirIterator it(katalog, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        wynik << QDir(katalog).relativeFilePath(it.filePath()) +
                     (it.fileInfo().isDir() ? QStringLiteral("/") : QString());
    }
    wynik.sort();
    return wynik;
}

// An install tree (bin/ and share/merkat/ with a skeleton and a demo), a build tree with shared
// files of its own, a portable folder and the user's data folder.
class KatalogProgramuTest : public ::testing::Test {
protected:
    QTemporaryDir tmp;
    QString P(const char* wzgledna) const {
        return QDir::cleanPath(tmp.filePath(QString::fromUtf8(wzgledna)));
    }

    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(P("usr/bin")));
        ASSERT_TRUE(test::ZapiszPlik(P("usr/share/merkat/szkielet/dane/NDK.ini"), "WIG\r\n"));
        ASSERT_TRUE(QDir().mkpath(P("usr/share/merkat/szkielet/dane/portfele")));
        ASSERT_TRUE(QDir().mkpath(P("usr/share/merkat/szkielet/tmp")));
        ASSERT_TRUE(test::ZapiszPlik(P("usr/share/merkat/demo/dane/portfele/Demo.prt"), "portfel"));
        ASSERT_TRUE(QDir().mkpath(P("build/src/gui")));
        ASSERT_TRUE(test::ZapiszPlik(P("build/share/merkat/demo/dane/NDK.ini"), "z budowy"));
        ASSERT_TRUE(test::ZapiszPlik(P("build/share/merkat/szkielet/dane/NDK.ini"), "z budowy"));
        ASSERT_TRUE(test::ZapiszPlik(P("przenosny/dane/NDK.ini"), "WIG\r\n"));
        ASSERT_TRUE(QDir().mkpath(P("home/.local/share")));
    }

    TOtoczenieStartu Otoczenie(const char* aplikacja, bool demo = false, const QString& zmienna = {}) const {
        TOtoczenieStartu o;
        o.ZmiennaMerkatHome = zmienna;
        o.KatalogAplikacji = P(aplikacja);
        o.DaneUzytkownika = P("home/.local/share");
        o.MiejscaUdostepnione = {QDir(o.KatalogAplikacji).filePath(QStringLiteral("../share/merkat"))};
        o.Demo = demo;
        return o;
    }
};

TEST_F(KatalogProgramuTest, DemoThenTheVariableThenThePortableFolderThenTheUsersRoot) {
    struct Przypadek {
        const char* opis;
        TOtoczenieStartu otoczenie;
        QString katalog;
        TRodzajKatalogu rodzaj;
        QString wzor; // empty: nothing to copy
        bool tworzony;
    };
    const Przypadek przypadki[] = {
        {"installed, first start", Otoczenie("usr/bin"), P("home/.local/share/merkat"),
         TRodzajKatalogu::Uzytkownika, P("usr/share/merkat/szkielet"), true},
        {"installed, --demo", Otoczenie("usr/bin", true), P("home/.local/share/merkat-demo"),
         TRodzajKatalogu::Demo, P("usr/share/merkat/demo"), true},
        {"MERKAT_HOME", Otoczenie("usr/bin", false, QStringLiteral("/tmp/x/../moj")),
         QStringLiteral("/tmp/moj"), TRodzajKatalogu::Zmienna, QString(), false},
        // An explicit --demo wins over the variable.
        {"--demo with MERKAT_HOME", Otoczenie("usr/bin", true, QStringLiteral("/tmp/moj")),
         P("home/.local/share/merkat-demo"), TRodzajKatalogu::Demo, P("usr/share/merkat/demo"), true},
        {"portable", Otoczenie("przenosny"), P("przenosny"), TRodzajKatalogu::Przenosny, QString(), false},
        {"MERKAT_HOME over portable", Otoczenie("przenosny", false, QStringLiteral("/tmp/moj")),
         QStringLiteral("/tmp/moj"), TRodzajKatalogu::Zmienna, QString(), false},
        // Nothing installed beside the executable: the skeleton is written by the program; the demo
        // cannot be made.
        {"no skeleton", Otoczenie("build/src/gui"), P("home/.local/share/merkat"),
         TRodzajKatalogu::Uzytkownika, QString(), true},
        {"no demo", Otoczenie("build/src/gui", true), P("home/.local/share/merkat-demo"),
         TRodzajKatalogu::Demo, QString(), true},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const TKatalogStartu k = UstalKatalogStartu(p.otoczenie);
        EXPECT_EQ(k.Katalog, p.katalog);
        EXPECT_EQ(k.Rodzaj, p.rodzaj);
        EXPECT_EQ(k.Wzor, p.wzor);
        EXPECT_EQ(k.Tworzony, p.tworzony);
    }
}

TEST_F(KatalogProgramuTest, TheBuildsSharedFilesServeOnlyTheProgramRunFromTheBuild) {
    const TBudowa budowa{P("build/src/gui"), P("build/share/merkat")};
    struct Przypadek {
        const char* aplikacja;
        QStringList miejsca;
    };
    const Przypadek przypadki[] = {
        {"build/src/gui", {P("build/src/share/merkat"), P("build/share/merkat")}},
        // An installed copy of the same build does not reach back into the build tree.
        {"usr/bin", {P("usr/share/merkat")}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.aplikacja);
        EXPECT_EQ(OtoczenieProcesu(P(p.aplikacja), false, budowa).MiejscaUdostepnione, p.miejsca);
    }
    TOtoczenieStartu o = OtoczenieProcesu(P("build/src/gui"), true, budowa);
    o.DaneUzytkownika = P("home/.local/share");
    EXPECT_EQ(UstalKatalogStartu(o).Wzor, P("build/share/merkat/demo"));
}

TEST_F(KatalogProgramuTest, TheFirstStartCopiesThePatternWholeAndWritableAndOnlyOnce) {
    const QString wzor = P("usr/share/merkat/szkielet");
    // Installed files are often read-only; the user's copies must not be.
    ASSERT_TRUE(
        QFile::setPermissions(wzor + QStringLiteral("/dane/NDK.ini"), QFile::ReadOwner | QFile::ReadGroup));
    const TKatalogStartu k = UstalKatalogStartu(Otoczenie("usr/bin"));

    EXPECT_TRUE(UtworzKatalogStartu(k));
    EXPECT_EQ(Drzewo(k.Katalog), Drzewo(wzor));
    EXPECT_EQ(Drzewo(k.Katalog), (QStringList{QStringLiteral("dane/"), QStringLiteral("dane/NDK.ini"),
                                              QStringLiteral("dane/portfele/"), QStringLiteral("tmp/")}));
    EXPECT_EQ(CzytajCalyPlik(k.Katalog + QStringLiteral("/dane/NDK.ini")), "WIG\r\n");
    EXPECT_TRUE(QFile::permissions(k.Katalog + QStringLiteral("/dane/NDK.ini")) & QFile::WriteOwner);
    // Nothing of the copy is left beside the root.
    EXPECT_EQ(QDir(P("home/.local/share")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("merkat")});

    // The next start finds the root and keeps what the user changed.
    ASSERT_TRUE(test::ZapiszPlik(k.Katalog + QStringLiteral("/dane/NDK.ini"), "WIG20\r\n"));
    EXPECT_FALSE(UtworzKatalogStartu(k));
    EXPECT_EQ(CzytajCalyPlik(k.Katalog + QStringLiteral("/dane/NDK.ini")), "WIG20\r\n");
}

TEST_F(KatalogProgramuTest, AFolderThereWithoutARootGetsThePatternBesideWhatItHolds) {
    const TKatalogStartu k = UstalKatalogStartu(Otoczenie("usr/bin"));
    ASSERT_TRUE(test::ZapiszPlik(k.Katalog + QStringLiteral("/tmp/notatka.txt"), "moje"));

    EXPECT_TRUE(UtworzKatalogStartu(k));
    EXPECT_EQ(Drzewo(k.Katalog), (QStringList{QStringLiteral("dane/"), QStringLiteral("dane/NDK.ini"),
                                              QStringLiteral("dane/portfele/"), QStringLiteral("tmp/"),
                                              QStringLiteral("tmp/notatka.txt")}));
    EXPECT_EQ(CzytajCalyPlik(k.Katalog + QStringLiteral("/tmp/notatka.txt")), "moje");
}

TEST_F(KatalogProgramuTest, RootsTheProgramDoesNotMakeAreNeverTouched) {
    // A missing $MERKAT_HOME is the user's mistake to see, not a folder to fill.
    const TKatalogStartu zmienna = UstalKatalogStartu(Otoczenie("usr/bin", false, P("pusty")));
    EXPECT_FALSE(UtworzKatalogStartu(zmienna));
    EXPECT_FALSE(QFileInfo::exists(P("pusty")));
    const TKatalogStartu przenosny = UstalKatalogStartu(Otoczenie("przenosny"));
    EXPECT_FALSE(UtworzKatalogStartu(przenosny));
    EXPECT_EQ(Drzewo(P("przenosny")), (QStringList{QStringLiteral("dane/"), QStringLiteral("dane/NDK.ini")}));
}

TEST_F(KatalogProgramuTest, WithoutAnInstalledSkeletonTheProgramWritesItsOwn) {
    const TKatalogStartu k = UstalKatalogStartu(Otoczenie("build/src/gui"));
    ASSERT_TRUE(k.Wzor.isEmpty());
    EXPECT_TRUE(UtworzKatalogStartu(k));
    EXPECT_TRUE(QFileInfo(k.Katalog + QStringLiteral("/dane/kursy/obligacje.nom")).isFile());
    EXPECT_TRUE(MaKatalogProgramu(k.Katalog));
}

TEST_F(KatalogProgramuTest, AFailedFirstStartLeavesNoHalfRootBehind) {
    // No demo installed.
    const TKatalogStartu bezDemo = UstalKatalogStartu(Otoczenie("build/src/gui", true));
    EXPECT_THROW(UtworzKatalogStartu(bezDemo), TBladWeWy);
    EXPECT_FALSE(QFileInfo::exists(bezDemo.Katalog));

    // A copy that fails half-way (a pattern file that cannot be read, even by root: a link to
    // nothing): the root is not there for the next start to take as made.
    ASSERT_TRUE(QFile::link(P("nic"), P("usr/share/merkat/demo/dane/portfele/Zly.prt")));
    const TKatalogStartu k = UstalKatalogStartu(Otoczenie("usr/bin", true));
    EXPECT_THROW(UtworzKatalogStartu(k), TBladWeWy);
    EXPECT_FALSE(MaKatalogProgramu(k.Katalog));
    EXPECT_EQ(QDir(P("home/.local/share")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList());

    QFile::remove(P("usr/share/merkat/demo/dane/portfele/Zly.prt"));
    EXPECT_TRUE(UtworzKatalogStartu(k));
    EXPECT_EQ(CzytajCalyPlik(k.Katalog + QStringLiteral("/dane/portfele/Demo.prt")), "portfel");
}

} // namespace
} // namespace merkat
