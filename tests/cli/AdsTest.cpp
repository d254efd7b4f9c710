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

class CliAdsTick : public ::testing::Test {
protected:
    QTemporaryDir root;
    QString reklamy = root.filePath(QStringLiteral("dane/pic/other"));
    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(reklamy));
        Zapisz(reklamy + QStringLiteral("/r1.txt"), "R1\r\nNowe notowania\r\n5\r\n");
        Zapisz(reklamy + QStringLiteral("/r2.txt"), "R2\r\nPrzeczytana\r\n5\r\nREADED\r\n");
        Zapisz(reklamy + QStringLiteral("/r3.txt"), "R3\r\nBez licznika\r\n");
    }
    TWynikCli Cli(const QStringList& a) {
        return UruchomCli(QStringList{QStringLiteral("--root"), root.path(), QStringLiteral("ads")} + a);
    }
    QString Plik(const char* nazwa) const {
        QFile f(reklamy + QLatin1Char('/') + QString::fromLatin1(nazwa));
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QStringLiteral("<brak>");
    }
};

TEST_F(CliAdsTick, TheCountdownMarksTheFileReadAtZero) {
    // Each run counts from the list as it loads: the third line 5 gives 6 seconds.
    struct {
        QStringList argumenty;
        const char* wyjscie;
        const char* plik;
    } const kroki[] = {
        {{QStringLiteral("R1")}, "R1\tNowe notowania\t5\t1\n", "r1.txt"},
        {{QStringLiteral("R1"), QStringLiteral("--ticks"), QStringLiteral("5")},
         "R1\tNowe notowania\t1\t1\n",
         "r1.txt"},
        {{QStringLiteral("R1"), QStringLiteral("--ticks"), QStringLiteral("6")},
         "R1\tNowe notowania\t0\t0\n",
         "r1.txt"},
        // Read now: loads at 0, one more tick takes it to -1 (no picture), then nothing changes.
        {{QStringLiteral("R1"), QStringLiteral("--ticks"), QStringLiteral("3")},
         "R1\tNowe notowania\t-1\t0\n",
         "r1.txt"},
        {{QStringLiteral("R2")}, "R2\tPrzeczytana\t-1\t0\n", "r2.txt"},
        // Two lines: 6 seconds, and an empty third line before the marker.
        {{QStringLiteral("R3"), QStringLiteral("--ticks"), QStringLiteral("6")},
         "R3\tBez licznika\t0\t0\n",
         "r3.txt"},
    };
    const char* pliki[] = {
        "R1\r\nNowe notowania\r\n5\r\n",           "R1\r\nNowe notowania\r\n5\r\n",
        "R1\r\nNowe notowania\r\n5\r\nREADED\r\n", "R1\r\nNowe notowania\r\n5\r\nREADED\r\n",
        "R2\r\nPrzeczytana\r\n5\r\nREADED\r\n",    "R3\r\nBez licznika\r\n\r\nREADED\r\n",
    };
    int i = 0;
    for (const auto& k : kroki) {
        const TWynikCli w = Cli(QStringList{QStringLiteral("tick")} + k.argumenty);
        EXPECT_EQ(w.kod, 0) << k.argumenty.join(u' ').toStdString() << "\n" << w.bledy.toStdString();
        EXPECT_EQ(w.wyjscie, QString::fromUtf8(k.wyjscie)) << k.argumenty.join(u' ').toStdString();
        EXPECT_EQ(Plik(k.plik), QString::fromLatin1(pliki[i++])) << k.argumenty.join(u' ').toStdString();
    }
    // Every message read: the list loads without an unread row.
    const TWynikCli lista = Cli({});
    EXPECT_EQ(lista.wyjscie, QStringLiteral("R1\tNowe notowania\t0\t0\nR2\tPrzeczytana\t0\t0\n"
                                            "R3\tBez licznika\t0\t0\n"));
}

TEST_F(CliAdsTick, Refusals) {
    Zapisz(reklamy + QStringLiteral("/r4.txt"), "R3\r\nTen sam identyfikator\r\n0\r\n");
    struct {
        QStringList argumenty;
        int kod;
        QString bledy; // the start of stderr
    } const przypadki[] = {
        {{QStringLiteral("R9")}, 1, QStringLiteral("info: Nie ma wiadomości o identyfikatorze R9!\n")},
        {{QStringLiteral("r1")}, 1, QStringLiteral("info: Nie ma wiadomości o identyfikatorze r1!\n")},
        {{QStringLiteral("R3")}, 1, QStringLiteral("info: Identyfikator R3 ma kilka wiadomości!\n")},
        {{QStringLiteral("R1"), QStringLiteral("--ticks"), QStringLiteral("0")},
         2,
         QStringLiteral("merkat-cli ads tick: --ticks")},
        {{QStringLiteral("R1"), QStringLiteral("--ticks"), QStringLiteral("86401")},
         2,
         QStringLiteral("merkat-cli ads tick: --ticks")},
        {{QStringLiteral("R1"), QStringLiteral("--ticks"), QStringLiteral("dwa")},
         2,
         QStringLiteral("merkat-cli ads tick: --ticks")},
        {{}, 2, QStringLiteral("merkat-cli ads tick: oczekiwano")},
        {{QStringLiteral("R1"), QStringLiteral("R2")}, 2, QStringLiteral("merkat-cli ads tick: oczekiwano")},
    };
    for (const auto& p : przypadki) {
        const TWynikCli w = Cli(QStringList{QStringLiteral("tick")} + p.argumenty);
        EXPECT_EQ(w.kod, p.kod) << p.argumenty.join(u' ').toStdString();
        EXPECT_TRUE(w.bledy.startsWith(p.bledy)) << p.argumenty.join(u' ').toStdString() << "\n"
                                                 << w.bledy.toStdString();
        EXPECT_EQ(w.wyjscie, QString()) << p.argumenty.join(u' ').toStdString();
    }
    // No file was marked.
    EXPECT_EQ(Plik("r1.txt"), QStringLiteral("R1\r\nNowe notowania\r\n5\r\n"));
    EXPECT_EQ(Plik("r4.txt"), QStringLiteral("R3\r\nTen sam identyfikator\r\n0\r\n"));
}

} // namespace
} // namespace merkat::test
