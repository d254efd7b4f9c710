#include "core/common/Liczby.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace merkat {
namespace {

TEST(FormatKwoty, TwoDecimalsGroupedHalfAwayFromZero) {
    struct {
        double wartosc;
        const char* tekst;
    } const przypadki[] = {
        {1234.5, "1 234,50"},
        {-0.4, "-0,40"},
        {0, "0,00"},
        {0.125, "0,13"}, // an exact tie rounds away from zero
        {-0.125, "-0,13"},
        {2.675, "2,67"},       // the real is 2.67499999..., below the tie
        {999.995, "1 000,00"}, // the real is 999.99500000000000454..., above it; the carry adds a group
        {0.005, "0,01"},
        {-0.001, "0,00"}, // rounds to zero: no sign
        {1234567.891, "1 234 567,89"},
        {100, "100,00"},
        {123456, "123 456,00"},
        {1e15, "1 000 000 000 000 000,00"},
        {std::nan(""), ""},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(FormatKwoty(p.wartosc), QString::fromUtf8(p.tekst)) << p.wartosc;
    }
}

TEST(LiczbaOgolna, GeneralFormatWithDecimalComma) {
    struct {
        double wartosc;
        int precyzja;
        const char* tekst;
    } const przypadki[] = {
        {1000.01, 15, "1000,01"},
        {0.39, 15, "0,39"},
        {0.1 + 0.2, 15, "0,3"}, // 15 significant digits hide the binary error
        {-2.5, 15, "-2,5"},
        {100, 15, "100"},
        {0.0001, 15, "0,0001"},
        {0.00001, 15, "0,00001"}, // fixed down to 0,00001
        {0.000001, 15, "1E-6"},
        {1.5e20, 15, "1,5E20"},
        {123456789012345678.0, 15, "1,23456789012346E17"},
        {999999999999999.0, 15, "999999999999999"},
        {0, 15, "0"},
        {1.0 / 3, 4, "0,3333"},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(LiczbaOgolna(p.wartosc, p.precyzja), QString::fromUtf8(p.tekst)) << p.wartosc;
    }
}

// What a C-locale reader makes of a text with the decimal point.
double CzytajZKropka(const QString& tekst, bool& ok) {
    const std::string s = tekst.toStdString();
    double w = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), w);
    ok = r.ec == std::errc() && r.ptr == s.data() + s.size();
    return w;
}

// The significant digits of a general-format text: the mantissa without its leading and trailing
// zeros.
int CyfryZnaczace(const QString& tekst) {
    std::string cyfry;
    for (const QChar c : tekst.section(QLatin1Char('E'), 0, 0)) {
        if (c.isDigit()) {
            cyfry += static_cast<char>(c.unicode());
        }
    }
    const std::size_t od = cyfry.find_first_not_of('0');
    return od == std::string::npos ? 0 : static_cast<int>(cyfry.find_last_not_of('0') - od + 1);
}

TEST(LiczbaNajkrotsza, ShortestTextThatReadsBackExactly) {
    struct {
        double wartosc;
        const char* tekst;
    } const przypadki[] = {
        {1234.5, "1234,5"},
        {-7, "-7"},
        {0.1 + 0.2, "0,30000000000000004"}, // one ulp above 0.3: 17 digits are needed
        {32.9, "32,9"},                     // 17 digits would say 32,899999999999999
        {79905.5504, "79905,5504"},
        {2029.9999999999998, "2029,9999999999998"},
        {1e15 + 0.25, "1000000000000000,2"}, // the real is 1e15 + 0.25; ,2 already reads back to it
        {-0.0, "0"},                         // the same real as 0
        {0.0001, "0,0001"},
        {0.00001, "0,00001"}, // the general format stays fixed down to 0,00001
        {1.5e-6, "1,5E-6"},
        {1e-300, "1E-300"},
        {5e-324, "5E-324"},                       // the least subnormal: one digit reads back to it
        {9007199254740992.0, "9007199254740992"}, // 2^53
        {9007199254740994.0, "9007199254740994"}, // 2^53 + 2, the next real
        {1e16, "10000000000000000"},              // 17 whole digits are still written out
        {1e17, "1E17"},
        {123456789012345678.0, "1,2345678901234568E17"}, // the real is 123456789012345680
        {1.7976931348623157e308, "1,7976931348623157E308"},
    };
    for (const auto& p : przypadki) {
        const QString tekst = LiczbaNajkrotsza(p.wartosc);
        EXPECT_EQ(tekst, QString::fromUtf8(p.tekst)) << p.wartosc;
        double z = -99;
        ASSERT_TRUE(CzytajLiczbe(tekst, z)) << p.tekst;
        EXPECT_EQ(z, p.wartosc) << p.tekst;
        // The point variant is the same text with the point, read back exactly by from_chars.
        const QString zKropka = LiczbaNajkrotszaZKropka(p.wartosc);
        EXPECT_EQ(zKropka, QString(tekst).replace(QLatin1Char(','), QLatin1Char('.'))) << p.tekst;
        bool ok = false;
        EXPECT_EQ(CzytajZKropka(zKropka, ok), p.wartosc) << zKropka.toStdString();
        EXPECT_TRUE(ok) << zKropka.toStdString();
    }
    EXPECT_EQ(LiczbaNajkrotszaZKropka(std::nan("")), QStringLiteral("NAN"));
    EXPECT_EQ(LiczbaNajkrotszaZKropka(-HUGE_VAL), QStringLiteral("-INF"));
}

TEST(LiczbaNajkrotsza, RandomRealsReadBackAndNoShorterTextDoes) {
    std::mt19937_64 los(7);
    std::uniform_real_distribution<double> rozklad(-1e7, 1e7);
    for (int i = 0; i < 2000; ++i) {
        const double v = i % 2 ? rozklad(los) : std::ldexp(rozklad(los), -40);
        const QString tekst = LiczbaNajkrotsza(v);
        double z = 0;
        ASSERT_TRUE(CzytajLiczbe(tekst, z)) << tekst.toStdString();
        EXPECT_EQ(z, v) << tekst.toStdString();
        bool ok = false;
        EXPECT_EQ(CzytajZKropka(LiczbaNajkrotszaZKropka(v), ok), v) << tekst.toStdString();
        // One significant digit fewer, correctly rounded, reads back to another real.
        char krotszy[40];
        const int cyfr = CyfryZnaczace(tekst);
        if (cyfr < 2) {
            continue;
        }
        std::snprintf(krotszy, sizeof krotszy, "%.*e", cyfr - 2, v);
        EXPECT_NE(std::strtod(krotszy, nullptr), v) << tekst.toStdString() << " vs " << krotszy;
    }
}

TEST(CzytajLiczbe, DecimalCommaOnly) {
    struct {
        const char* tekst;
        bool ok;
        double wartosc;
    } const przypadki[] = {
        {"1234,5", true, 1234.5}, {" -0,4 ", true, -0.4}, {"+3", true, 3},   {"1E3", true, 1000},
        {"1,5e-2", true, 0.015},  {",5", true, 0.5},      {"5,", true, 5},   {"1.5", false, 0},
        {"1 234", false, 0},      {"", false, 0},         {"abc", false, 0}, {"1e", false, 0},
        {"inf", false, 0},        {"nan", false, 0},      {"--1", false, 0}, {",", false, 0},
        {"1e999", false, 0},
    };
    for (const auto& p : przypadki) {
        double w = -99;
        EXPECT_EQ(CzytajLiczbe(QString::fromUtf8(p.tekst), w), p.ok) << p.tekst;
        if (p.ok) {
            EXPECT_EQ(w, p.wartosc) << p.tekst;
        }
    }
    // A money text from a list reads back once its grouping spaces are gone.
    double w = 0;
    EXPECT_TRUE(CzytajKwote(FormatKwoty(-1234567.891), w));
    EXPECT_EQ(w, -1234567.89);
    // Only spaces are taken out; other blanks only trim the ends; a letter outside ASCII is no digit.
    struct {
        QString tekst;
        bool ok;
        double wartosc;
    } const kwoty[] = {
        {QStringLiteral("\t1 234,50\n"), true, 1234.5},
        {QStringLiteral("1\t234"), false, 0},
        {QStringLiteral("12\u00A0345"), false, 0},
        {QStringLiteral("\u0661"), false, 0}, // an Arabic-Indic one
        {QString(1500, QLatin1Char(' ')) + QStringLiteral("7,25"), true, 7.25},
        {QStringLiteral("1") + QString(400, QLatin1Char('0')), false, 0}, // too long to be one
    };
    for (const auto& k : kwoty) {
        double v = -99;
        EXPECT_EQ(CzytajKwote(k.tekst, v), k.ok) << k.tekst.toStdString();
        if (k.ok) {
            EXPECT_EQ(v, k.wartosc) << k.tekst.toStdString();
        }
    }
}

TEST(PomocniczeTeksty, UsunSpacjeAndIndeksTypu) {
    EXPECT_EQ(UsunSpacje(QStringLiteral(" 1 234,50\t ")), QStringLiteral("1234,50\t"));
    EXPECT_EQ(IndeksTypu(QStringLiteral("A")), 0);
    EXPECT_EQ(IndeksTypu(QStringLiteral("O")), 1);
    EXPECT_EQ(IndeksTypu(QStringLiteral("F")), 2);
    EXPECT_EQ(IndeksTypu(QStringLiteral("W")), 3);
    EXPECT_EQ(IndeksTypu(QStringLiteral("o")), 0);
    EXPECT_EQ(IndeksTypu(QString()), 0);
}

} // namespace
} // namespace merkat
