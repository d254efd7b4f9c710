#include "core/shell/Kodowanie.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace merkat {
namespace {

QByteArray Czytaj(const QString& sciezka) {
    QFile f(sciezka);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<brak>");
}

void Zapisz(const QString& sciezka, const QByteArray& b) {
    QFile f(sciezka);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}

// Plain content of zero bytes makes the key stream visible: each content byte is the key character used.
struct TPrzypadek {
    const char* klucz;
    QByteArray tresc;
    QByteArray oczekiwane;
    const char* dlaczego;
};

TEST(Kodowanie, HeaderAndKeyPositionsByHand) {
    const TPrzypadek przypadki[] = {
        // 'Q' 0x51: 0x51^0x0B = 0x5A, 0x51^0x15 = 0x44, 0x51^0x1F = 0x4E; short key: 'Q' for all three.
        {"QX", QByteArray(), QByteArray("\x5A\x44\x4E"), "empty file: the header only"},
        // 'A'^'Q' = 0x10, 'B'^'X' = 0x1A, 'C'^'Q' = 0x12: positions 1, 2, 1.
        {"QX", QByteArray("ABC"), QByteArray("\x5A\x44\x4E\x10\x1A\x12"), "2-character key runs 1, 2, 1"},
        // 'Q'^0x0B = 0x5A, '7' 0x37^0x15 = 0x22, 'w' 0x77^0x1F = 0x68; content from character 4 ("R"),
        // the 8th content byte wraps to character 1 ("Q").
        {"Q7wRt.xLm2", QByteArray(9, '\0'), QByteArray("\x5A\x22\x68Rt.xLm2Q7"), "10-character key"},
        // 'a' 0x61^0x0B = 0x6A, 'b' 0x62^0x15 = 0x77, 'c' 0x63^0x1F = 0x7C; a 3-character key restarts at 1.
        {"abc", QByteArray(4, '\0'),
         QByteArray("\x6A\x77\x7C"
                    "abca"),
         "3-character key"},
        // 'k' 0x6B: ^0x0B = 0x60, ^0x15 = 0x7E, ^0x1F = 0x74.
        {"k", QByteArray(2, '\0'), QByteArray("\x60\x7E\x74kk"), "1-character key"},
    };
    for (const auto& c : przypadki) {
        const QByteArray klucz(c.klucz);
        const QByteArray zakodowane = KodujBajty(c.tresc, klucz);
        EXPECT_EQ(zakodowane, c.oczekiwane) << c.dlaczego;
        EXPECT_EQ(zakodowane.size(), c.tresc.size() + 3) << c.dlaczego;
        EXPECT_EQ(DekodujBajty(zakodowane, klucz), std::optional<QByteArray>(c.tresc)) << c.dlaczego;
    }
}

TEST(Kodowanie, KeyIsTakenAsWindows1250Bytes) {
    // 'ł' is 0xB3 in Windows-1250 (0xC5 0x82 in UTF-8).
    const QByteArray z = KodujBajty(QByteArray(1, '\0'), QByteArray("\xB3"));
    QTemporaryDir dir;
    const QString zrodlo = dir.filePath(QStringLiteral("a")), cel = dir.filePath(QStringLiteral("b"));
    Zapisz(zrodlo, QByteArray(1, '\0'));
    KodujPlik(zrodlo, cel, QStringLiteral("ł"));
    EXPECT_EQ(Czytaj(cel), z);
    EXPECT_EQ(Czytaj(cel).back(), '\xB3');
}

TEST(Kodowanie, FilesRoundTripAndRefuseAWrongOrShortHeader) {
    QTemporaryDir dir;
    const QString jawny = dir.filePath(QStringLiteral("usr.txt"));
    const QString zakodowany = dir.filePath(QStringLiteral("usr.dat"));
    const QString wynik = dir.filePath(QStringLiteral("wynik.txt"));
    QByteArray tresc;
    for (int i = 0; i < 300; ++i) {
        tresc += static_cast<char>(i * 7);
    }
    Zapisz(jawny, tresc);
    KodujPlik(jawny, zakodowany, QStringLiteral("Q7wRt.xLm2"));
    EXPECT_EQ(Czytaj(zakodowany).size(), tresc.size() + 3);
    ASSERT_TRUE(DekodujPlik(zakodowany, wynik, QStringLiteral("Q7wRt.xLm2")));
    EXPECT_EQ(Czytaj(wynik), tresc);

    // A wrong key leaves the target empty (an old target is replaced, not kept).
    EXPECT_FALSE(DekodujPlik(zakodowany, wynik, QStringLiteral("QX")));
    EXPECT_EQ(Czytaj(wynik), QByteArray());

    // A file cut inside the header: false, empty target, even when the bytes present match.
    const QString krotki = dir.filePath(QStringLiteral("krotki.dat"));
    Zapisz(krotki, QByteArray("\x5A\x44"));
    Zapisz(wynik, "stare");
    EXPECT_FALSE(DekodujPlik(krotki, wynik, QStringLiteral("QX")));
    EXPECT_EQ(Czytaj(wynik), QByteArray());

    // No source: false and nothing written.
    const QString nowy = dir.filePath(QStringLiteral("nowy.txt"));
    EXPECT_FALSE(DekodujPlik(dir.filePath(QStringLiteral("brak.dat")), nowy, QStringLiteral("QX")));
    EXPECT_FALSE(QFileInfo::exists(nowy));
}

TEST(Kodowanie, AnEmptyKeyIsRefused) {
    EXPECT_THROW(KodujBajty(QByteArray("x"), QByteArray()), std::invalid_argument);
}

class KluczeKodowania : public ::testing::Test {
protected:
    void TearDown() override {
        QSettings s(QStringLiteral("Valdor"), QStringLiteral("MK"));
        s.beginGroup(QStringLiteral("Ustawienia"));
        s.remove(QString::fromUtf8(NazwaKluczaUzytkownika));
        s.remove(QString::fromUtf8(NazwaKluczaListyDni));
    }
    static void Ustaw(const char* nazwa, const QString& wartosc) {
        QSettings s(QStringLiteral("Valdor"), QStringLiteral("MK"));
        s.beginGroup(QStringLiteral("Ustawienia"));
        s.setValue(QString::fromUtf8(nazwa), wartosc);
    }
};

TEST_F(KluczeKodowania, DefaultsAndOverrides) {
    EXPECT_EQ(WczytajKlucze().Uzytkownika, QStringLiteral("Q7wRt.xLm2"));
    EXPECT_EQ(WczytajKlucze().ListyDni, QStringLiteral("QX"));
    Ustaw(NazwaKluczaListyDni, QStringLiteral("Inny"));
    Ustaw(NazwaKluczaUzytkownika, QString()); // empty: the default
    EXPECT_EQ(WczytajKlucze().ListyDni, QStringLiteral("Inny"));
    EXPECT_EQ(WczytajKlucze().Uzytkownika, QStringLiteral("Q7wRt.xLm2"));
}

TEST_F(KluczeKodowania, DayListIsScrambledWithItsKey) {
    QTemporaryDir root;
    QDir(root.path()).mkpath(QStringLiteral("dane"));
    EXPECT_FALSE(DekodujListeDni(root.path())); // no list yet
    EXPECT_FALSE(QFileInfo::exists(root.filePath(QStringLiteral("tmp/dats.ini"))));

    const QByteArray lista("2001-03-05\r\n2001-03-06\r\n");
    Zapisz(root.filePath(QStringLiteral("tmp/dats.ini")), lista);
    KodujListeDni(root.path());
    EXPECT_EQ(Czytaj(root.filePath(QStringLiteral("dane/pobr.dat"))), KodujBajty(lista, "QX"));

    Ustaw(NazwaKluczaListyDni, QStringLiteral("Inny"));
    KodujListeDni(root.path());
    EXPECT_EQ(Czytaj(root.filePath(QStringLiteral("dane/pobr.dat"))), KodujBajty(lista, "Inny"));
    QFile::remove(root.filePath(QStringLiteral("tmp/dats.ini")));
    EXPECT_TRUE(DekodujListeDni(root.path()));
    EXPECT_EQ(Czytaj(root.filePath(QStringLiteral("tmp/dats.ini"))), lista);
}

} // namespace
} // namespace merkat
