// Every seed of the fuzz targets (fuzz/corpus/<target>/) and every input a fuzz run found
// (tests/corpus/<target>/) goes through its target's entry here, so an input that once crashed a
// reader stays a regression test of the ordinary build. An entry aborts when a checked property
// fails; the sanitizers of the test build catch the rest.

#include "core/safety/WejsciaFuzz.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace merkat::test {
namespace {

const QString KatalogZiaren = QStringLiteral(MERKAT_SOURCE_DIR "/fuzz/corpus");
const QString KatalogZnalezionych = QStringLiteral(MERKAT_SOURCE_DIR "/tests/corpus");

QStringList Pliki(const QString& katalog) {
    return QDir(katalog).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

class KorpusFuzz : public ::testing::TestWithParam<TCelFuzz> {};

TEST_P(KorpusFuzz, SeedsAndFoundInputsRunClean) {
    const TCelFuzz& cel = GetParam();
    const QString nazwa = QString::fromLatin1(cel.Nazwa);
    const QStringList ziarna = Pliki(QDir(KatalogZiaren).filePath(nazwa));
    EXPECT_FALSE(ziarna.isEmpty()) << "no seeds in fuzz/corpus/" << cel.Nazwa;
    int uruchomione = 0;
    for (const QString& katalog : {KatalogZiaren, KatalogZnalezionych}) {
        const QString folder = QDir(katalog).filePath(nazwa);
        for (const QString& plik : Pliki(folder)) {
            QFile f(QDir(folder).filePath(plik));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
            SCOPED_TRACE(f.fileName().toStdString());
            cel.Wejscie(f.readAll());
            ++uruchomione;
        }
    }
    EXPECT_GE(uruchomione, ziarna.size());
}

INSTANTIATE_TEST_SUITE_P(Cele, KorpusFuzz, ::testing::ValuesIn(CeleFuzz()),
                         [](const ::testing::TestParamInfo<TCelFuzz>& i) {
                             return std::string(i.param.Nazwa);
                         });

// A folder of inputs under a name no target has would never run.
TEST(KorpusFuzzFoldery, EveryFolderBelongsToATarget) {
    for (const QString& katalog : {KatalogZiaren, KatalogZnalezionych}) {
        for (const QString& folder : QDir(katalog).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            EXPECT_NE(ZnajdzCelFuzz(folder.toStdString()), nullptr)
                << katalog.toStdString() << "/" << folder.toStdString();
        }
    }
    EXPECT_EQ(QDir(KatalogZiaren).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(),
              static_cast<qsizetype>(CeleFuzz().size()));
}

} // namespace
} // namespace merkat::test
