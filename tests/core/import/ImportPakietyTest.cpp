#include "core/market/ListKursowPliki.h"
#include "demo/GeneratorPakietow.h"

#include "core/common/Bajty.h"
#include "core/common/Pliki.h"
#include "core/import/ImportListaDni.h"
#include "core/import/ImportPakiety.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace merkat::test {
namespace {

// Packages and day files as the data service writes them.
using namespace demo;

QString N(const char* s) {
    return QString::fromUtf8(s);
}

QDate D(const char* s) {
    return QDate::fromString(QString::fromLatin1(s), Qt::ISODate);
}

// Every file below `katalog` with its content, for "nothing else was written".
QMap<QString, QByteArray> Pliki(const QString& katalog) {
    QMap<QString, QByteArray> w;
    QDirIterator it(katalog, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        w.insert(QDir(katalog).relativeFilePath(p), CzytajPlik(p));
    }
    return w;
}

TEST(ImportPakiety, CaptionIsTheHeaderDigitsWithTheWeekdayWhenTheyAreADate) {
    const struct {
        const char* cyfry;
        const char* podpis;
    } przypadki[] = {
        {"20010305", "2001-03-05 (poniedziałek)"},
        {"20260103", "2026-01-03 (sobota)"},
        {"20010230", "2001-02-30"}, // no 30th of February
        {"00000101", "0000-01-01"}, // no year 0
        {"2001ab05", "2001-ab-05"},
        {"2001 3 5", "2001- 3- 5"},
    };
    for (const auto& p : przypadki) {
        const QByteArray naglowek = NaglowekPakietu({}, QByteArray(p.cyfry));
        EXPECT_EQ(PodpisPakietu(naglowek.left(DlugoscNaglowkaPakietu)), N(p.podpis)) << p.cyfry;
    }
}

class ImportListy : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString P(const char* n) const { return dir.filePath(N(n)); }
};

TEST_F(ImportListy, ListsUnimportedPackagesByCaptionAndSkipsWhatIsNoPackage) {
    ZapiszPakiet(dir.path(), D("2001-03-06"), {Dzienny(N("PKOBP"), 26, 1)});
    ZapiszPakiet(dir.path(), D("2001-03-05"), {Dzienny(N("PKOBP"), 25, 1)});
    // The day key comes from the name, the caption from the header: this one is listed (its
    // name's day is new) under the header's day, and sorts first.
    ZapiszPlik(P("20010309_paczka.dat"), Pakiet(D("2001-03-01"), {}));
    // Imported already, by its name's day.
    ZapiszPlik(P("20010307.dat"), Pakiet(D("2001-03-07"), {}));
    // The mask ignores letter case; hidden files are listed too.
    ZapiszPlik(P("20010308.DAT"), Pakiet(D("2001-03-08"), {}));
    ZapiszPlik(P(".20010310.dat"), Pakiet(D("2001-03-10"), {}));
    // Not packages: another first byte, a header cut short, another extension.
    ZapiszPlik(P("20010311.dat"), PlikDnia({Dzienny(N("PKOBP"), 1, 1)}));
    ZapiszPlik(P("20010312.dat"), NaglowekPakietu(D("2001-03-12")).left(11));
    ZapiszPlik(P("20010313.txt"), Pakiet(D("2001-03-13"), {}));

    TListaDni lista;
    ZapiszPlik(P("dni/dats.ini"), "2001-03-07\r\n");
    ASSERT_TRUE(lista.Wczytaj(P("dni/dats.ini")));

    QStringList wynik;
    for (const TPakiet& p : ListujPakiety(dir.path(), lista)) {
        wynik << p.Podpis + QLatin1Char('\t') + QDir(dir.path()).relativeFilePath(p.Sciezka);
        EXPECT_TRUE(QDir::isAbsolutePath(p.Sciezka));
    }
    EXPECT_EQ(
        wynik,
        QStringList({N("2001-03-01 (czwartek)\t20010309_paczka.dat"),
                     N("2001-03-05 (poniedziałek)\t20010305.dat"), N("2001-03-06 (wtorek)\t20010306.dat"),
                     N("2001-03-08 (czwartek)\t20010308.DAT"), N("2001-03-10 (sobota)\t.20010310.dat")}));
}

TEST_F(ImportListy, AStopEndsTheListingAfterTheCurrentFile) {
    for (const char* d : {"2001-03-05", "2001-03-06", "2001-03-07"}) {
        ZapiszPakiet(dir.path(), D(d), {});
    }
    std::vector<std::pair<qint64, qint64>> kroki;
    const auto pakiety = ListujPakiety(dir.path(), TListaDni(), [&](qint64 z, qint64 w) {
        kroki.emplace_back(z, w);
        return z < 2;
    });
    EXPECT_EQ(kroki, (std::vector<std::pair<qint64, qint64>>{{1, 3}, {2, 3}}));
    ASSERT_EQ(pakiety.size(), 2u);
    EXPECT_TRUE(pakiety[1].Sciezka.endsWith(N("20010306.dat")));
}

TEST_F(ImportListy, DayListReadsTheOldFormAndSavesWithoutEmptyLines) {
    TListaDni lista;
    EXPECT_FALSE(lista.Wczytaj(P("brak.ini")));
    EXPECT_TRUE(lista.Dni().isEmpty());

    ZapiszPlik(P("dats.ini"), "20010305.dat\r\n2001-03-06\r\n\r\n20010307.DAT\r\n");
    ASSERT_TRUE(lista.Wczytaj(P("dats.ini")));
    // Only ".dat" in lower case marks the old form, as the program has always written it.
    EXPECT_EQ(lista.Dni(), QStringList({N("2001-03-05"), N("2001-03-06"), QString(), N("20010307.DAT")}));
    EXPECT_TRUE(lista.Zawiera(N("2001-03-05")));
    lista.Dodaj(N("2001-03-08"));
    lista.Zapisz(P("nowa.ini"));
    EXPECT_EQ(CzytajPlik(P("nowa.ini")),
              QByteArray("2001-03-05\r\n2001-03-06\r\n20010307.DAT\r\n2001-03-08\r\n"));
}

// The entry of a package built byte by byte: N, the name's length byte, the name XOR 0x5A, the data.
QByteArray Wpis(std::int32_t n, const QByteArray& nazwa, const QByteArray& dane) {
    QByteArray b(105, '\0');
    PiszLE(reinterpret_cast<std::uint8_t*>(b.data()), n);
    b[4] = static_cast<char>(nazwa.size());
    for (qsizetype i = 0; i < nazwa.size(); ++i) {
        b[5 + i] = static_cast<char>(nazwa[i] ^ 0x5A);
    }
    for (const char z : dane) {
        b += static_cast<char>(z ^ 0x3C);
    }
    return b;
}

class ImportRozpakowania : public ::testing::Test {
protected:
    QTemporaryDir root;
    QString Bz() const { return root.filePath(N("tmp/bz")); }
    QString Pakiet(const QByteArray& wpisy) {
        const QString p = root.filePath(N("pk/20010305.dat"));
        ZapiszPlik(p, NaglowekPakietu(D("2001-03-05")) + wpisy);
        return p;
    }
};

TEST_F(ImportRozpakowania, WritesEveryEntryIntoTheScratchFolder) {
    const QString p =
        Pakiet(Wpis(3, "20010305.dat", "abc") + Wpis(2, "info.txt", "xy") + Wpis(1, "info.txt", "z"));
    EXPECT_EQ(RozpakujPakiet(p, Bz()), QStringList({N("20010305.dat"), N("info.txt"), N("info.txt")}));
    EXPECT_EQ(CzytajPlik(Bz() + N("/20010305.dat")), QByteArray("abc"));
    // Of two entries with one name the later wins.
    EXPECT_EQ(CzytajPlik(Bz() + N("/info.txt")), QByteArray("z"));
    // A package that is only its header holds nothing.
    EXPECT_TRUE(RozpakujPakiet(Pakiet({}), Bz() + N("2")).isEmpty());
    EXPECT_TRUE(QDir(Bz() + N("2")).exists());
}

TEST_F(ImportRozpakowania, APackageMadeFromADayFileOnDiskCarriesItWhole) {
    const QByteArray dzien = PlikDnia({Dzienny(N("PKOBP"), 25, 1), Dzienny(N("DS1109"), 101, 2, 'O')});
    ZapiszPlik(root.filePath(N("dni/20010305.dat")), dzien);
    const QString p = PakietZPlikuDnia(root.filePath(N("dni/20010305.dat")), root.filePath(N("pk")));
    EXPECT_EQ(p, root.filePath(N("pk/20010305.dat")));
    EXPECT_EQ(CzytajPodpisPakietu(p), std::optional<QString>(N("2001-03-05 (poniedziałek)")));
    EXPECT_EQ(RozpakujPakiet(p, Bz()), QStringList({N("20010305.dat")}));
    EXPECT_EQ(CzytajPlik(Bz() + N("/20010305.dat")), dzien);
}

TEST_F(ImportRozpakowania, RefusesNamesThatAreNoPlainFileNamesAndWritesNothing) {
    QDir().mkpath(Bz());
    for (const char* nazwa : {"../x", "a/b", "a\\b", "..", ".", "", "/etc/x"}) {
        // A good entry first: it must not be written either.
        const QString p = Pakiet(Wpis(1, "20010305.dat", "d") + Wpis(1, nazwa, "x"));
        const auto przed = Pliki(root.path());
        try {
            RozpakujPakiet(p, Bz());
            ADD_FAILURE() << "accepted " << nazwa;
        } catch (const TBladWeWy& b) {
            EXPECT_TRUE(b.Tekst().contains(N("niedozwolonej nazwie \"%1\"").arg(N(nazwa)))) << b.what();
            EXPECT_TRUE(b.Tekst().contains(p)) << b.what();
        }
        EXPECT_EQ(Pliki(root.path()), przed) << nazwa;
    }
}

TEST_F(ImportRozpakowania, AnEntryRunningPastTheEndIsAnErrorAndNothingIsWritten) {
    const struct {
        const char* opis;
        QByteArray wpisy;
    } przypadki[] = {
        // The largest length a file can claim: refused before anything is allocated for it.
        {"2^31-1", Wpis(1, "20010305.dat", "d") + Wpis(0x7FFFFFFF, "info.txt", "xyz")},
        {"one byte short", Wpis(4, "info.txt", "xyz")},
        {"negative", Wpis(-1, "info.txt", "")},
        {"header cut", Wpis(1, "20010305.dat", "d") + Wpis(1, "info.txt", "x").left(60)},
    };
    for (const auto& p : przypadki) {
        const QString sciezka = Pakiet(p.wpisy);
        const auto przed = Pliki(root.path());
        EXPECT_THROW(RozpakujPakiet(sciezka, Bz()), TBladWeWy) << p.opis;
        EXPECT_EQ(Pliki(root.path()), przed) << p.opis;
    }
}

} // namespace
} // namespace merkat::test
