#include "core/import/PocztaImportu.h"

#include "core/common/Pliki.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace merkat::test {
namespace {

class PocztaImportu : public ::testing::Test {
protected:
    QTemporaryDir root;
    void SetUp() override { ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("tmp"))); }
    void Zapisz(const QByteArray& dane) {
        QFile f(SciezkaPoczty(root.path()));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(dane);
    }
};

TEST_F(PocztaImportu, ShownOnceThenGone) {
    EXPECT_EQ(SciezkaPoczty(root.path()), root.filePath(QStringLiteral("tmp/poczta.txt")));
    EXPECT_EQ(OdbierzPoczte(root.path()), std::nullopt);

    // Windows-1250, line ends kept as written.
    Zapisz("Szanowni Pa\xf1stwo,\r\nnowe notowania s\xb9 ju\xbf dost\xeapne.\r\n");
    EXPECT_EQ(OdbierzPoczte(root.path()),
              QStringLiteral("Szanowni Państwo,\r\nnowe notowania są już dostępne.\r\n"));
    EXPECT_FALSE(QFile::exists(SciezkaPoczty(root.path())));
    EXPECT_EQ(OdbierzPoczte(root.path()), std::nullopt);

    // An empty mail is still a mail: shown (empty) and deleted.
    Zapisz({});
    EXPECT_EQ(OdbierzPoczte(root.path()), QString());
    EXPECT_FALSE(QFile::exists(SciezkaPoczty(root.path())));
}

TEST_F(PocztaImportu, AFileThatCannotBeReadStaysForTheNextImport) {
    // Far larger than any note: refused without reading it whole.
    Zapisz(QByteArray((qint64(4) << 20) + 1, 'x'));
    EXPECT_THROW(OdbierzPoczte(root.path()), TBladWeWy);
    EXPECT_TRUE(QFile::exists(SciezkaPoczty(root.path())));

    // A folder of that name is no mail and is left alone.
    ASSERT_TRUE(QFile::remove(SciezkaPoczty(root.path())));
    ASSERT_TRUE(QDir().mkpath(SciezkaPoczty(root.path())));
    EXPECT_EQ(OdbierzPoczte(root.path()), std::nullopt);
    EXPECT_TRUE(QFileInfo(SciezkaPoczty(root.path())).isDir());
}

TEST(TekstPoczty, LineEndsBecomeNewlinesAndABlankMailIsNotShown) {
    struct {
        const char* tekst;
        std::optional<QString> pokazany;
    } const przypadki[] = {
        // Line ends of either system, and a lone CR of old Mac files, each one line end.
        {"Raz\r\nDwa\r\n", QStringLiteral("Raz\nDwa\n")},
        {"Raz\rDwa\nTrzy", QStringLiteral("Raz\nDwa\nTrzy")},
        // An empty line in the middle stays; CR CR LF is two line ends, not one.
        {"A\r\n\r\nB", QStringLiteral("A\n\nB")},
        {"A\r\r\nB", QStringLiteral("A\n\nB")},
        // Blanks around the text are the mail's own.
        {"  wcięcie\tkolumna", QStringLiteral("  wcięcie\tkolumna")},
        // Nothing to read: no window.
        {"", std::nullopt},
        {" \r\n\t\r\n", std::nullopt},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(TekstPoczty(QString::fromUtf8(p.tekst)), p.pokazany) << p.tekst;
    }
}

} // namespace
} // namespace merkat::test
