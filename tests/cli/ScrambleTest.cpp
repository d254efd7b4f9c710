#include "support/UruchomCli.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace merkat::test {
namespace {

class CliScramble : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString P(const char* n) const { return dir.filePath(QString::fromUtf8(n)); }
    void Zapisz(const char* n, const QByteArray& b) {
        QFile f(P(n));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
    }
    QByteArray Czytaj(const char* n) const {
        QFile f(P(n));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<brak>");
    }
    static TWynikCli Cli(const QStringList& a) {
        return UruchomCli(QStringList{QStringLiteral("--root"), QDir::tempPath()} + a);
    }
};

TEST_F(CliScramble, ScramblesAndUnscramblesWithTheGivenKey) {
    Zapisz("lista.txt", "ABC");
    TWynikCli w = Cli({QStringLiteral("scramble"), QStringLiteral("--key"), QStringLiteral("QX"),
                       P("lista.txt"), P("pobr.dat")});
    EXPECT_EQ(w.kod, 0) << w.bledy.toStdString();
    // Header 'Q'^11, 'Q'^21, 'Q'^31; then 'A'^'Q', 'B'^'X', 'C'^'Q'.
    EXPECT_EQ(Czytaj("pobr.dat"), QByteArray("\x5A\x44\x4E\x10\x1A\x12"));

    w = Cli({QStringLiteral("unscramble"), QStringLiteral("--key"), QStringLiteral("QX"), P("pobr.dat"),
             P("z.txt")});
    EXPECT_EQ(w.kod, 0) << w.bledy.toStdString();
    EXPECT_EQ(Czytaj("z.txt"), QByteArray("ABC"));

    // The key is taken in Windows-1250: 'ł' is 0xB3, so the last content byte of a 0 byte is 0xB3.
    Zapisz("zero", QByteArray(1, '\0'));
    EXPECT_EQ(
        Cli({QStringLiteral("scramble"), QStringLiteral("--key"), QStringLiteral("ł"), P("zero"), P("z.dat")})
            .kod,
        0);
    EXPECT_EQ(Czytaj("z.dat"), QByteArray("\xB8\xA6\xAC\xB3"));
}

TEST_F(CliScramble, AHeaderThatDoesNotMatchTheKeyExitsWith1) {
    Zapisz("lista.txt", "2001-03-05\r\n");
    ASSERT_EQ(Cli({QStringLiteral("scramble"), QStringLiteral("--key"), QStringLiteral("QX"), P("lista.txt"),
                   P("pobr.dat")})
                  .kod,
              0);
    Zapisz("z.txt", "stare");
    const TWynikCli w = Cli({QStringLiteral("unscramble"), QStringLiteral("--key"),
                             QStringLiteral("Q7wRt.xLm2"), P("pobr.dat"), P("z.txt")});
    EXPECT_EQ(w.kod, 1);
    EXPECT_EQ(w.bledy, QStringLiteral("info: Nagłówek pliku %1 nie pasuje do klucza\n").arg(P("pobr.dat")));
    EXPECT_EQ(Czytaj("z.txt"), QByteArray()); // left empty

    const TWynikCli brak = Cli({QStringLiteral("unscramble"), QStringLiteral("--key"), QStringLiteral("QX"),
                                P("brak.dat"), P("n.txt")});
    EXPECT_EQ(brak.kod, 1);
    EXPECT_FALSE(QFileInfo::exists(P("n.txt")));
}

TEST_F(CliScramble, UsageAndInputErrors) {
    Zapisz("a", "x");
    struct {
        QStringList argumenty;
        int kod;
    } const przypadki[] = {
        {{QStringLiteral("scramble"), P("a"), P("b")}, 2},                                     // no key
        {{QStringLiteral("scramble"), QStringLiteral("--key"), QString(), P("a"), P("b")}, 2}, // empty key
        {{QStringLiteral("unscramble"), QStringLiteral("--key"), QStringLiteral("QX"), P("a")}, 2}, // no OUT
        {{QStringLiteral("scramble"), QStringLiteral("--key"), QStringLiteral("QX"), P("brak"), P("b")}, 1},
    };
    for (const auto& c : przypadki) {
        EXPECT_EQ(Cli(c.argumenty).kod, c.kod) << c.argumenty.join(QLatin1Char(' ')).toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(P("b")));
}

} // namespace
} // namespace merkat::test
