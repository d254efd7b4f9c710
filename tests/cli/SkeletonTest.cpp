#include "core/common/Pliki.h"
#include "support/UruchomCli.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace merkat::test {
namespace {

TEST(CliSkeleton, WritesANewRootAndLeavesAnExistingOneAlone) {
    QTemporaryDir tmp;
    const QString nowy = tmp.filePath(QStringLiteral("nowy"));
    const TWynikCli w = UruchomCli({QStringLiteral("skeleton"), QStringLiteral("generate"), nowy});
    ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
    EXPECT_EQ(w.wyjscie, nowy + QLatin1Char('\n'));
    EXPECT_TRUE(QFileInfo(nowy + QStringLiteral("/dane/kursy/obligacje.nom")).isFile());

    // A root that has only its pack file is a root too.
    for (const char* plik : {"dane/NDK.ini", "mk.dat"}) {
        SCOPED_TRACE(plik);
        const QString root =
            tmp.filePath(QString::fromLatin1(plik).section(QLatin1Char('/'), 0, 0) + QStringLiteral("-root"));
        const QString sciezka = QDir(root).filePath(QString::fromLatin1(plik));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(sciezka).absolutePath()));
        ZapiszAtomowo(sciezka, "moje");
        const TWynikCli odmowa = UruchomCli({QStringLiteral("skeleton"), QStringLiteral("generate"), root});
        EXPECT_EQ(odmowa.kod, 1);
        EXPECT_TRUE(odmowa.bledy.contains(QStringLiteral("ma już dane programu")))
            << odmowa.bledy.toStdString();
        EXPECT_EQ(CzytajCalyPlik(sciezka), "moje");
        EXPECT_FALSE(QFileInfo::exists(QDir(root).filePath(QStringLiteral("dane/kursy/obligacje.nom"))));
    }
}

} // namespace
} // namespace merkat::test
