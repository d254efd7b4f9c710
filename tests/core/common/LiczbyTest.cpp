#include "core/common/Liczby.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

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

TEST(LiczbaNajkrotsza, ShortestTextThatReadsBackExactly) {
    EXPECT_EQ(LiczbaNajkrotsza(1234.5), QStringLiteral("1234,5"));
    EXPECT_EQ(LiczbaNajkrotsza(0.1 + 0.2), QStringLiteral("0,30000000000000004"));
    EXPECT_EQ(LiczbaNajkrotsza(-7), QStringLiteral("-7"));
    std::mt19937_64 los(7);
    std::uniform_real_distribution<double> rozklad(-1e7, 1e7);
    for (int i = 0; i < 2000; ++i) {
        const double v = i % 2 ? rozklad(los) : std::ldexp(rozklad(los), -40);
        double z = 0;
        ASSERT_TRUE(CzytajLiczbe(LiczbaNajkrotsza(v), z)) << LiczbaNajkrotsza(v).toStdString();
        EXPECT_EQ(z, v) << LiczbaNajkrotsza(v).toStdString();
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
