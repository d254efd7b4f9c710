#include "core/market/Split.h"

#include "core/common/Bajty.h"
#include "core/common/Daty.h"
#include "core/common/Pliki.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

namespace merkat {
namespace {

double Dni(int r, int m, int d) {
    return DniZDaty(QDate(r, m, d));
}

TSplit Split(const QString& nazwa, double data, std::int32_t wspolczynnik) {
    TSplit s;
    s.Nazwa = nazwa;
    s.Data = data;
    s.Wspolczynnik = wspolczynnik;
    return s;
}

class SplitPlik : public ::testing::Test {
protected:
    QString Zapisz(const QByteArray& dane) {
        const QString sciezka = SciezkaSplitow(dir_.path());
        QDir().mkpath(QFileInfo(sciezka).absolutePath());
        ZapiszAtomowo(sciezka, dane);
        return sciezka;
    }
    QString Zapisz(const std::vector<TSplit>& splity) { return Zapisz(KodujSplity(splity)); }
    QTemporaryDir dir_;
};

TEST(SplitRekord, LayoutOfA272ByteRecordAndByteExactRoundTrip) {
    // Name "KGHM" in a 256-byte short string, day 2001-03-05 as a real at 256, factor 4 at 264,
    // and bytes the program never reads (after the name, the last four) that must survive.
    std::uint8_t b[TSplit::Rozmiar];
    std::memset(b, 0xEE, sizeof b);
    b[0] = 4;
    std::memcpy(b + 1, "KGHM", 4);
    PiszLE(b + 256, Dni(2001, 3, 5));
    PiszLE<std::int32_t>(b + 264, 4);
    const TSplit s = TSplit::Czytaj(b);
    EXPECT_EQ(s.Nazwa.Tekst(), QStringLiteral("KGHM"));
    EXPECT_EQ(s.Data, Dni(2001, 3, 5));
    EXPECT_EQ(s.Wspolczynnik, 4);
    std::uint8_t z[TSplit::Rozmiar];
    s.Pisz(z);
    EXPECT_EQ(std::memcmp(b, z, sizeof b), 0);

    const QByteArray dwa(reinterpret_cast<const char*>(b), sizeof b);
    EXPECT_EQ(KodujSplity(DekodujSplity(dwa + dwa)), dwa + dwa);
    // A piece shorter than a record at the end is no split.
    EXPECT_EQ(DekodujSplity(dwa + dwa.left(100)).size(), 1u);
}

TEST_F(SplitPlik, FactorIsTheProductOfLaterSplitsOfTheSameName) {
    const double d1 = Dni(2004, 3, 1);
    const double d2 = Dni(2006, 7, 3);
    const QString sciezka = Zapisz({
        Split(QStringLiteral("Optimus"), d1, 2), Split(QStringLiteral("OPTIMUS"), d2, 5),
        Split(QStringLiteral("PKOBP"), d2, 3),     // another security
        Split(QStringLiteral("OPTIMUS "), d2, 7),  // trailing space: never the trimmed name
        Split(QStringLiteral("OPTIMUSX"), d2, 11), // the name is whole, not a prefix
    });
    struct {
        const char* nazwa;
        double dzien;
        int wynik;
    } const przypadki[] = {
        {"OPTIMUS", d1 - 30, 10},                         // before both: 2 x 5
        {"OPTIMUS", d1, 10},                              // the day of a split is still divided by it
        {"optimus", d1 + 1, 5},                           // after D1 up to D2; a..z compare without case
        {"Optimus", d2, 5},       {"OPTIMUS", d2 + 1, 1}, // after the last split
        {"OPTIMUS", d1 + 0.5, 5}, // a real comparison: the split at midnight is before noon
        {"PKOBP", d1, 3},         {"OPTIMU", d1, 1},      {"BRAK", d1, 1},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(WspolczynnikSplitu(QString::fromUtf8(p.nazwa), sciezka, p.dzien), p.wynik)
            << p.nazwa << " " << TekstDaty(p.dzien).toStdString();
    }
}

TEST_F(SplitPlik, OnlyTheLettersAToZIgnoreCase) {
    const double d = Dni(2010, 1, 4);
    const QString sciezka =
        Zapisz({Split(QStringLiteral("Świnoujście"), d, 2), Split(QStringLiteral("łódź"), d, 3)});
    EXPECT_EQ(WspolczynnikSplitu(QStringLiteral("świnoujście"), sciezka, d), 1); // Ś is no a..z letter
    EXPECT_EQ(WspolczynnikSplitu(QStringLiteral("ŚWINOUJŚCIE"), sciezka, d), 1);
    EXPECT_EQ(WspolczynnikSplitu(QStringLiteral("ŚwINOUJście"), sciezka, d), 2);
    EXPECT_EQ(WspolczynnikSplitu(QStringLiteral("łÓdź"), sciezka, d), 1);
    EXPECT_EQ(WspolczynnikSplitu(QStringLiteral("łóDŹ"), sciezka, d), 1);
    EXPECT_EQ(WspolczynnikSplitu(QStringLiteral("łóDź"), sciezka, d), 3);
    // A character Windows-1250 cannot hold matches nothing, not even a stored '?'.
    const QString zPytajnikiem = Zapisz({Split(QStringLiteral("A?"), d, 2)});
    EXPECT_EQ(WspolczynnikSplitu(QStringLiteral("A€"), zPytajnikiem, d), 1);
    EXPECT_EQ(WspolczynnikSplitu(QStringLiteral("A\u4e00"), zPytajnikiem, d), 1);
}

TEST_F(SplitPlik, MissingEmptyAndDamagedFiles) {
    const double d = Dni(2010, 1, 4);
    EXPECT_EQ(WspolczynnikSplitu(QStringLiteral("X"), SciezkaSplitow(dir_.path()), d), 1);
    EXPECT_EQ(WspolczynnikSplitu(QStringLiteral("X"), Zapisz(QByteArray()), d), 1);

    // A factor below 1 would make callers divide by 0 or turn prices negative: it is skipped.
    const QString zle = Zapisz({Split(QStringLiteral("X"), d, 0), Split(QStringLiteral("X"), d, -3),
                                Split(QStringLiteral("X"), d, 2)});
    EXPECT_EQ(WspolczynnikSplitu(QStringLiteral("X"), zle, d), 2);

    // A damaged day (NaN) never counts; a cut-off last record is ignored.
    QByteArray b = KodujSplity({Split(QStringLiteral("X"), std::numeric_limits<double>::quiet_NaN(), 5),
                                Split(QStringLiteral("X"), d, 3)});
    b += KodujSplity({Split(QStringLiteral("X"), d, 7)}).left(270);
    EXPECT_EQ(WspolczynnikSplitu(QStringLiteral("X"), Zapisz(b), d), 3);

    // The product saturates rather than overflowing.
    const QString duze =
        Zapisz({Split(QStringLiteral("X"), d, 1 << 20), Split(QStringLiteral("X"), d, 1 << 20)});
    EXPECT_EQ(WspolczynnikSplitu(QStringLiteral("X"), duze, d), std::numeric_limits<std::int32_t>::max());
}

} // namespace
} // namespace merkat
