#include "core/common/Pliki.h"
#include "core/fees/TabelaProwizji.h"
#include "support/UruchomCli.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace merkat::test {
namespace {

using namespace Qt::StringLiterals;

class CliTables : public ::testing::Test {
protected:
    QTemporaryDir root;
    TWynikCli Cli(std::initializer_list<const char*> argumenty) {
        QStringList a{QStringLiteral("--root"), root.path()};
        for (const char* x : argumenty) {
            a << QString::fromUtf8(x);
        }
        return UruchomCli(a);
    }
    QString Plik(const char* n) const {
        return root.filePath(QStringLiteral("dane/tab_prow/") + QString::fromUtf8(n));
    }
};

TEST_F(CliTables, SetShowListAndDelete) {
    TWynikCli w =
        Cli({"tables", "set", "##Bossa", "--kind", "A", "--rows", "0:10000:0.39:5,10000.01:50000:0.3:39"});
    ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
    EXPECT_EQ(w.wyjscie, u"Bossa\n"_s);
    w = Cli({"tables", "set", "BOSSA", "--kind", "F", "--rows", "0:10:9,11:100:8"});
    ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
    const TPlikTabeli t = WczytajTabele(Plik("Bossa.prw"));
    EXPECT_EQ(t.DepozytDomyslny, 10);
    EXPECT_EQ(t.Progi[TypA], (std::vector<TProgProwizji>{{0, 10000, 0.39, 5}, {10000.01, 50000, 0.3, 39}}));
    EXPECT_EQ(t.Progi[TypF], (std::vector<TProgProwizji>{{0, 10, 9, 0}, {11, 100, 8, 0}}));

    w = Cli({"tables", "show", "BOSSA"});
    ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
    EXPECT_EQ(w.wyjscie, ZlotyPlik(QStringLiteral("tables-show.txt"), w.wyjscie));
    w = Cli({"tables", "list"});
    EXPECT_EQ(w.wyjscie, u"BOSSA\n"_s);

    // A row that does not start where the editor's next row does is refused, nothing saved.
    const QByteArray przed = CzytajCalyPlik(Plik("Bossa.prw"));
    w = Cli({"tables", "set", "BOSSA", "--kind", "O", "--rows", "0:100:1:1,200:300:1:1"});
    EXPECT_EQ(w.kod, 1);
    EXPECT_TRUE(w.bledy.contains(u"100,01"_s)) << w.bledy.toStdString();
    w = Cli({"tables", "set", "BOSSA", "--kind", "O", "--rows", "0:x:1:1"});
    EXPECT_EQ(w.kod, 1);
    EXPECT_TRUE(w.bledy.contains(QString::fromUtf8("Zła wartość pozycji \"do\"!"))) << w.bledy.toStdString();
    EXPECT_EQ(CzytajCalyPlik(Plik("Bossa.prw")), przed);

    w = Cli({"tables", "delete", "BOSSA"}); // no --yes: answered no
    EXPECT_EQ(w.kod, 1);
    EXPECT_TRUE(QFile::exists(Plik("Bossa.prw")));
    w = Cli({"--yes", "tables", "delete", "BOSSA"});
    EXPECT_EQ(w.kod, 0) << w.bledy.toStdString();
    EXPECT_FALSE(QFile::exists(Plik("Bossa.prw")));
    w = Cli({"--yes", "tables", "delete", "BOSSA"});
    EXPECT_EQ(w.kod, 1);
    EXPECT_TRUE(w.bledy.contains(u"error 601"_s)) << w.bledy.toStdString();
}

TEST_F(CliTables, UnsafeNamesAreRefused) {
    for (const char* n : {"../x", "###", "a/b"}) {
        const TWynikCli w = Cli({"tables", "set", n, "--kind", "A", "--rows", "0:1:1:1"});
        EXPECT_NE(w.kod, 0) << n;
    }
    EXPECT_FALSE(QFile::exists(root.filePath(QStringLiteral("dane/x.prw"))));
    EXPECT_FALSE(QFile::exists(root.filePath(QStringLiteral("tmp/tmp.dat"))));
}

} // namespace
} // namespace merkat::test
