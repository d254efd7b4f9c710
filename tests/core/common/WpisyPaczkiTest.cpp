#include "core/common/WpisyPaczki.h"

#include "core/common/Bajty.h"
#include "core/common/Pliki.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

namespace merkat {
namespace {

// An entry built byte by byte, apart from the program's writer.
QByteArray Wpis(std::int32_t n, std::uint8_t dlugoscNazwy, const QByteArray& nazwa, const QByteArray& dane) {
    QByteArray b(105, '\0');
    PiszLE(reinterpret_cast<std::uint8_t*>(b.data()), n);
    b[4] = static_cast<char>(dlugoscNazwy);
    for (qsizetype i = 0; i < nazwa.size() && i < 100; ++i) {
        b[5 + i] = static_cast<char>(nazwa[i] ^ 0x5A);
    }
    for (const char z : dane) {
        b += static_cast<char>(z ^ 0x3C);
    }
    return b;
}

QByteArray Wpis(const QByteArray& nazwa, const QByteArray& dane) {
    return Wpis(static_cast<std::int32_t>(dane.size()), static_cast<std::uint8_t>(nazwa.size()), nazwa, dane);
}

TEST(WpisyPaczki, WriterMatchesTheLayoutByHand) {
    // N = 2 little-endian; length byte 2; 'a' 0x61^0x5A = 0x3B, 'b' 0x62^0x5A = 0x38; 98 unused bytes;
    // data 0x00^0x3C = 0x3C, 0x01^0x3C = 0x3D.
    QByteArray oczekiwane("\x02\x00\x00\x00\x02\x3B\x38", 7);
    oczekiwane += QByteArray(98, '\0');
    oczekiwane += QByteArray("\x3C\x3D");
    EXPECT_EQ(PiszWpisPaczki(QStringLiteral("ab"), QByteArray("\x00\x01", 2)), oczekiwane);
    // Windows-1250 name: 'ł' is 0xB3.
    EXPECT_EQ(PiszWpisPaczki(QStringLiteral("ł"), {}).mid(4, 2), QByteArray("\x01\xE9"));
    EXPECT_EQ(PiszWpisPaczki(QString(100, QLatin1Char('x')), {}).size(), 105);
    EXPECT_THROW(PiszWpisPaczki(QString(101, QLatin1Char('x')), {}), TBladWeWy);
}

TEST(WpisyPaczki, ReadsEntriesInOrderUpToTheEnd) {
    const QByteArray dane =
        Wpis("Split.dat", "split") + Wpis("pusty", "") +
        Wpis(3, 1, "zignorowane po nazwie", "abc") + // bytes after the length mean nothing
        PiszWpisPaczki(QStringLiteral("zażółć.txt"), QByteArray(1000, '\x3C'));
    const std::vector<TWpisPaczki> w = CzytajWpisyPaczki(dane);
    ASSERT_EQ(w.size(), 4u);
    EXPECT_EQ(w[0].Nazwa, QStringLiteral("Split.dat"));
    EXPECT_EQ(w[0].Dane, QByteArray("split"));
    EXPECT_EQ(w[1].Nazwa, QStringLiteral("pusty"));
    EXPECT_EQ(w[1].Dane, QByteArray());
    EXPECT_EQ(w[2].Nazwa, QStringLiteral("z"));
    EXPECT_EQ(w[2].Dane, QByteArray("abc"));
    EXPECT_EQ(w[3].Nazwa, QStringLiteral("zażółć.txt"));
    EXPECT_EQ(w[3].Dane, QByteArray(1000, '\x3C'));
    EXPECT_TRUE(CzytajWpisyPaczki(QByteArray()).empty());

    // An update package: entries from byte 16 on, read from its file.
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("20010305.dat")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray("~\0"
                       "20010305"
                       "\0\0\0\0\0\0",
                       16) +
            Wpis("20010305.dat", "kursy"));
    f.close();
    const std::vector<TWpisPaczki> p = CzytajWpisyPaczkiZPliku(f.fileName(), 16);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].Nazwa, QStringLiteral("20010305.dat"));
    EXPECT_EQ(p[0].Dane, QByteArray("kursy"));
    EXPECT_THROW(CzytajWpisyPaczkiZPliku(f.fileName(), 200), TBladWeWy);
    EXPECT_THROW(CzytajWpisyPaczkiZPliku(dir.filePath(QStringLiteral("brak.dat"))), TBladWeWy);
}

TEST(WpisyPaczki, DamagedEntriesAreErrorsNeverHugeAllocations) {
    const QByteArray dobry = Wpis("a.dat", "abc");
    struct {
        QByteArray ogon;
        const char* dlaczego;
    } const przypadki[] = {
        {Wpis("b.dat", "xyz").left(50), "header cut short"},
        {Wpis("b.dat", "xyz").left(105 + 2), "data cut short"},
        {Wpis(std::numeric_limits<std::int32_t>::max(), 5, "b.dat", "x"), "length far past the end"},
        {Wpis(-1, 5, "b.dat", ""), "negative length"},
        {Wpis(0, 101, "b.dat", ""), "name length over 100"},
    };
    for (const auto& c : przypadki) {
        EXPECT_THROW(CzytajWpisyPaczki(dobry + c.ogon), TBladWeWy) << c.dlaczego;
        // Asked to, the reader keeps the whole entries before the damage and names it.
        QString blad;
        const std::vector<TWpisPaczki> w = CzytajWpisyPaczki(dobry + c.ogon, 0, &blad);
        ASSERT_EQ(w.size(), 1u) << c.dlaczego;
        EXPECT_EQ(w[0].Dane, QByteArray("abc"));
        EXPECT_TRUE(blad.startsWith(QStringLiteral("Uszkodzony wpis"))) << blad.toStdString();
        EXPECT_TRUE(blad.contains(QStringLiteral("bajt 108"))) << blad.toStdString();
    }
}

TEST(WpisyPaczki, NamesThatAreNotPlainFileNamesWriteNothing) {
    for (const char* zla : {"../x", "a/b", "a\\b", "..", ".", ""}) {
        QTemporaryDir dir;
        QDir(dir.path()).mkpath(QStringLiteral("bz"));
        const QString bz = dir.filePath(QStringLiteral("bz"));
        // The bad entry comes last: the good ones before it are not written either.
        const std::vector<TWpisPaczki> w =
            CzytajWpisyPaczki(Wpis("dobry.txt", "1") + Wpis(QByteArray(zla), "zło"));
        try {
            ZapiszWpisy(w, bz, QStringLiteral("pakiet.dat"));
            ADD_FAILURE() << "accepted " << zla;
        } catch (const TBladWeWy& b) {
            EXPECT_TRUE(b.Tekst().contains(QStringLiteral("pakiet.dat"))) << b.Tekst().toStdString();
        }
        EXPECT_TRUE(QDir(bz).isEmpty()) << zla;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("bz")})
            << zla;
    }
}

TEST(WpisyPaczki, WritesEachEntryTheLaterOfTwoNamesWinning) {
    QTemporaryDir dir;
    QFile stary(dir.filePath(QStringLiteral("a.txt")));
    ASSERT_TRUE(stary.open(QIODevice::WriteOnly));
    stary.write("stara treść, dłuższa niż nowa");
    stary.close();
    const std::vector<TWpisPaczki> w =
        CzytajWpisyPaczki(Wpis("a.txt", "1") + Wpis("b.txt", "2") + Wpis("a.txt", "3"));
    EXPECT_EQ(ZapiszWpisy(w, dir.path(), QStringLiteral("x")),
              (QStringList{QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("a.txt")}));
    EXPECT_EQ(CzytajCalyPlik(dir.filePath(QStringLiteral("a.txt"))), QByteArray("3"));
    EXPECT_EQ(CzytajCalyPlik(dir.filePath(QStringLiteral("b.txt"))), QByteArray("2"));
}

} // namespace
} // namespace merkat
