#include "support/UruchomCli.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace merkat::test {
namespace {

void Zapisz(const QString& sciezka, const QByteArray& dane) {
    QFile f(sciezka);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << sciezka.toStdString();
    f.write(dane);
}

TEST(CliAds, MessagesWithCountdownAndUnreadFlag) {
    QTemporaryDir root;
    const QString reklamy = root.filePath(QStringLiteral("dane/pic/other"));
    ASSERT_TRUE(QDir().mkpath(reklamy));
    // Windows-1250 texts; the countdown follows the line count.
    Zapisz(reklamy + QStringLiteral("/r1.txt"), "R1\r\nNowe notowania \xb3\xb9\x9c\r\n5\r\n");
    Zapisz(reklamy + QStringLiteral("/r2.txt"), "R2\r\nPrzeczytana\r\n5\r\nREADED\r\n");
    Zapisz(reklamy + QStringLiteral("/r3.txt"), "R3\r\nBez licznika\r\n");
    Zapisz(reklamy + QStringLiteral("/r4.txt"), "R4\r\nZ\xb3y licznik\r\nabc\r\n");
    Zapisz(reklamy + QStringLiteral("/r1.swf"), "FWS");
    Zapisz(reklamy + QStringLiteral("/empty.htm"), "<html></html>");

    const TWynikCli w = UruchomCli({QStringLiteral("--root"), root.path(), QStringLiteral("ads")});
    EXPECT_EQ(w.kod, 0) << w.bledy.toStdString();
    EXPECT_EQ(w.wyjscie, ZlotyPlik(QStringLiteral("ads-list.txt"), w.wyjscie));
    EXPECT_TRUE(w.bledy.isEmpty());
}

TEST(CliAds, NoFolderNoMessagesAndArguments) {
    QTemporaryDir root;
    const TWynikCli w = UruchomCli({QStringLiteral("--root"), root.path(), QStringLiteral("ads")});
    EXPECT_EQ(w.kod, 0);
    EXPECT_TRUE(w.wyjscie.isEmpty());
    EXPECT_EQ(
        UruchomCli({QStringLiteral("--root"), root.path(), QStringLiteral("ads"), QStringLiteral("x")}).kod,
        2);
}

TEST(CliAds, AnUnreadableMessageFailsTheCommand) {
    QTemporaryDir root;
    const QString reklamy = root.filePath(QStringLiteral("dane/pic/other"));
    ASSERT_TRUE(QDir().mkpath(reklamy));
    Zapisz(reklamy + QStringLiteral("/a.txt"), "A\r\nJedna\r\n");
    Zapisz(reklamy + QStringLiteral("/b.txt"), QByteArray((1 << 20) + 1, 'x'));
    const TWynikCli w = UruchomCli({QStringLiteral("--root"), root.path(), QStringLiteral("ads")});
    EXPECT_EQ(w.kod, 1);
    EXPECT_TRUE(w.wyjscie.isEmpty());
    EXPECT_TRUE(w.bledy.contains(QStringLiteral("b.txt"))) << w.bledy.toStdString();
}

} // namespace
} // namespace merkat::test
