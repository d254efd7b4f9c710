#include "support/UruchomCli.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace merkat::test {
namespace {

class CliPack : public ::testing::Test {
protected:
    QTemporaryDir root;
    void SetUp() override { QDir(root.path()).mkpath(QStringLiteral("dane")); }
    QString P(const QString& n) const { return root.filePath(n); }
    void Zapisz(const QString& n, const QByteArray& b) {
        QFile f(P(n));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
    }
    QByteArray Czytaj(const QString& n) const {
        QFile f(P(n));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<brak>");
    }
    QStringList Dane() const { return QDir(P(QStringLiteral("dane"))).entryList(QDir::Files, QDir::Name); }
    TWynikCli Cli(const QString& polecenie) {
        return UruchomCli({QStringLiteral("--root"), root.path(), polecenie});
    }
};

// Start-up, shutdown and the next start, as a transcript of the commands and the files left in dane/.
TEST_F(CliPack, FirstRunShutdownAndNextStart) {
    Zapisz(QStringLiteral("dane/usr.dat"), "użytkownik");
    Zapisz(QStringLiteral("dane/Split.dat"), "split");
    Zapisz(QStringLiteral("dane/banner.swf"), "baner");
    Zapisz(QStringLiteral("dane/NDK.ini"), "nie pakowany");
    QString zapis;
    for (const char* polecenie : {"unpack", "pack", "unpack"}) {
        const TWynikCli w = Cli(QString::fromUtf8(polecenie));
        EXPECT_EQ(w.kod, 0) << polecenie << ": " << w.bledy.toStdString();
        EXPECT_EQ(w.bledy, QString()) << polecenie;
        zapis += QStringLiteral("$ merkat-cli %1\n%2dane/: %3\n")
                     .arg(QString::fromUtf8(polecenie), w.wyjscie, Dane().join(QLatin1Char(' ')));
    }
    EXPECT_EQ(zapis, ZlotyPlik(QStringLiteral("pack-first-run.txt"), zapis));
    EXPECT_EQ(Czytaj(QStringLiteral("dane/usr.dat")), QByteArray("użytkownik"));
    EXPECT_EQ(Czytaj(QStringLiteral("dane/pobrane.bnr")), QByteArray());
}

TEST_F(CliPack, ADamagedPackIsReportedAfterTheWholeEntries) {
    // One whole entry "usr.dat" (N = 1, name XOR 0x5A, data 'u' XOR 0x3C), then 50 bytes of a cut header.
    QByteArray mk("\x01\x00\x00\x00\x07", 5);
    for (const char z : QByteArray("usr.dat")) {
        mk += static_cast<char>(z ^ 0x5A);
    }
    mk += QByteArray(100 - 7, '\0');
    mk += static_cast<char>('u' ^ 0x3C);
    mk += QByteArray(50, '\x7F');
    Zapisz(QStringLiteral("mk.dat"), mk);
    const TWynikCli w = Cli(QStringLiteral("unpack"));
    EXPECT_EQ(w.kod, 1);
    EXPECT_TRUE(w.bledy.startsWith(QStringLiteral("error MK001")) &&
                w.bledy.contains(QStringLiteral("Uszkodzony wpis")))
        << w.bledy.toStdString();
    EXPECT_EQ(Czytaj(QStringLiteral("dane/usr.dat")), QByteArray("u"));

    // Shutdown still packs what lies loose, reporting the damaged old pack.
    const TWynikCli p = Cli(QStringLiteral("pack"));
    EXPECT_EQ(p.kod, 1);
    EXPECT_EQ(p.wyjscie, QStringLiteral("usr.dat\npobrane.bnr\n"));
    EXPECT_EQ(Cli(QStringLiteral("unpack")).kod, 0);
    EXPECT_EQ(Czytaj(QStringLiteral("dane/usr.dat")), QByteArray("u"));
}

} // namespace
} // namespace merkat::test
