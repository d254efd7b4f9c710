#include "support/UruchomCli.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace merkat::test {
namespace {

// merkat-cli reads the scrambling keys from the user's settings: point it at an empty folder.
class CliLogin : public ::testing::Test {
protected:
    QTemporaryDir root;
    QTemporaryDir konfiguracja;
    QByteArray poprzednia;
    void SetUp() override {
        poprzednia = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", konfiguracja.path().toLocal8Bit());
    }
    void TearDown() override {
        if (poprzednia.isEmpty()) {
            qunsetenv("XDG_CONFIG_HOME");
        } else {
            qputenv("XDG_CONFIG_HOME", poprzednia);
        }
    }
    TWynikCli Login(const char* uzytkownik, const char* haslo, bool zapamietaj = false) {
        QStringList a{QStringLiteral("--root"),      root.path(),
                      QStringLiteral("login"),       QStringLiteral("--user"),
                      QString::fromUtf8(uzytkownik), QStringLiteral("--password"),
                      QString::fromUtf8(haslo)};
        if (zapamietaj) {
            a << QStringLiteral("--remember");
        }
        return UruchomCli(a);
    }
};

TEST_F(CliLogin, FirstStartThenOnlyThatPasswordThenNoQuestion) {
    TWynikCli w = Login("Jan Łoś", "hasło 1");
    EXPECT_EQ(w.kod, 0) << w.bledy.toStdString();
    EXPECT_EQ(w.wyjscie, QStringLiteral("Jan Łoś\n"));
    EXPECT_TRUE(QFileInfo::exists(root.filePath(QStringLiteral("dane/usr.dat"))));

    // The stored file, unscrambled with the program's key, holds the hash in line 3.
    const QString jawny = root.filePath(QStringLiteral("usr.txt"));
    ASSERT_EQ(UruchomCli({QStringLiteral("unscramble"), QStringLiteral("--key"), QStringLiteral("Q7wRt.xLm2"),
                          root.filePath(QStringLiteral("dane/usr.dat")), jawny})
                  .kod,
              0);
    QFile f(jawny);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray tresc = f.readAll();
    EXPECT_TRUE(tresc.startsWith("Login name: Jan \xA3o\x9C\r\nPYTAJ\r\nPassword: $argon2id$"))
        << tresc.toStdString();
    EXPECT_FALSE(tresc.contains("has\xB3o 1"));

    for (const auto& [u, h] : {std::pair{"Jan Łoś", "hasło"}, std::pair{"Jan", "hasło 1"}}) {
        w = Login(u, h);
        EXPECT_EQ(w.kod, 1) << u << " / " << h;
        EXPECT_EQ(w.bledy, QStringLiteral("info: Niewłaściwe hasło!\n"));
        EXPECT_EQ(w.wyjscie, QString());
    }

    EXPECT_EQ(Login("Jan Łoś", "hasło 1", true).kod, 0);
    // "NIE_PYTAJ" stored: nothing is asked, the stored name is the user.
    w = Login("Ktoś", "cokolwiek");
    EXPECT_EQ(w.kod, 0) << w.bledy.toStdString();
    EXPECT_EQ(w.wyjscie, QStringLiteral("Jan Łoś\n"));
}

TEST_F(CliLogin, UsageErrors) {
    EXPECT_EQ(UruchomCli({QStringLiteral("--root"), root.path(), QStringLiteral("login"),
                          QStringLiteral("--user"), QStringLiteral("Jan")})
                  .kod,
              2);
    EXPECT_EQ(UruchomCli({QStringLiteral("--root"), root.path(), QStringLiteral("login"),
                          QStringLiteral("--password"), QStringLiteral("x")})
                  .kod,
              2);
    EXPECT_FALSE(QFileInfo::exists(root.filePath(QStringLiteral("dane/usr.dat"))));
}

} // namespace
} // namespace merkat::test
