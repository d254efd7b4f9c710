#include "core/market/KonwersjaFormaty.h"

#include "core/common/Cp1250.h"
#include "core/common/Daty.h"
#include "core/common/Liczby.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace merkat {
namespace {

double Dzien(const char* tekst) {
    double d = 0;
    EXPECT_TRUE(CzytajDate(QString::fromLatin1(tekst), d)) << tekst;
    return d;
}

TEST(KonwersjaWzorDaty, LettersRunsAndLiterals) {
    struct {
        const char* wzor;
        const char* dzien;
        const char* tekst; // UTF-8; written in Windows-1250
    } const przypadki[] = {
        {"rrrr-mm-dd", "2004-03-15", "2004-03-15"},
        {"rrrrmmdd", "2004-03-15", "20040315"},
        {"d.m.rr", "2004-03-05", "5.3.04"},         // one letter: no leading zero
        {"dd/mm/rrrr", "2004-03-05", "05/03/2004"}, // "/" stands for itself
        {"r", "2004-03-05", "04"},                  // one or two r: two digits
        {"rrr", "0987-03-05", "0987"},              // three or more: four digits
        {"ddd", "2004-03-15", "pon."},
        {"dddd, d mmm", "2004-03-17", "środa, 17 mar"},
        {"d mmmm rrrr", "2004-03-05", "5 marca 2004"},   // next to a day number: genitive
        {"mmmm rrrr", "2004-10-05", "październik 2004"}, // alone: nominative
        {"ddddd", "2004-03-05", "2004-03-05"},
        {"dddddd", "2004-03-05", "5 marca 2004"},
        {"", "2004-03-05", "2004-03-05"},
        {"rrrr, mm", "2004-03-05", "2004, 03"},
    };
    for (const auto& p : przypadki) {
        const TWzorDaty wzor(QString::fromLatin1(p.wzor));
        EXPECT_TRUE(wzor.Poprawny()) << p.wzor;
        EXPECT_EQ(wzor.Tekst(Dzien(p.dzien)), DoCp1250(QString::fromUtf8(p.tekst))) << p.wzor;
    }
}

TEST(KonwersjaWzorDaty, CharactersTheFieldRefusesMakeThePatternInvalid) {
    for (const char* wzor : {"rrrr-mm-dd hh", "RRRR", "yyyy", "dd:mm", "'rr'"}) {
        EXPECT_FALSE(TWzorDaty(QString::fromLatin1(wzor)).Poprawny()) << wzor;
    }
    const TWzorDaty dobry(QStringLiteral("rrrr-mm-dd"));
    EXPECT_TRUE(dobry.Tekst(std::nan("")).isEmpty());
    EXPECT_TRUE(dobry.Tekst(1e12).isEmpty());
}

TEST(KonwersjaLiczby, TwoDecimalsWithTheChosenSeparators) {
    struct {
        double wartosc;
        bool przecinek;
        int tysiace;
        const char* tekst;
    } const przypadki[] = {
        {123.4, true, SepTysiecyBrak, "123,40"},
        {1234.5, true, SepTysiecyBrak, "1234,50"},
        {1234.5, true, SepTysiecySpacja, "1 234,50"},
        {1234.5, false, SepTysiecyApostrof, "1'234.50"},
        {1234567.891, false, SepTysiecyBrak, "1234567.89"},
        {-1234.5, true, SepTysiecySpacja, "-1 234,50"},
        {12345, true, SepTysiecyBrak, "12345,00"},     // volumes too
        {999.995, true, SepTysiecySpacja, "1 000,00"}, // the real is above the tie; the carry adds a group
        {0.125, true, SepTysiecyBrak, "0,13"},         // an exact tie rounds away from zero
        {2.675, true, SepTysiecyBrak, "2,67"},         // the real is below the tie
        {-0.001, true, SepTysiecyBrak, "0,00"},
        {1e15, true, SepTysiecySpacja, "1 000 000 000 000 000,00"},
        {1e15, false, SepTysiecyBrak, "1000000000000000.00"},
        {std::nan(""), true, SepTysiecyBrak, "NAN"},
        {-std::numeric_limits<double>::infinity(), true, SepTysiecyBrak, "-INF"},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(TFormatLiczby(p.przecinek, p.tysiace).Tekst(p.wartosc), QByteArray(p.tekst)) << p.wartosc;
    }
}

// The export writes millions of numbers through its own fast path; each must be the text
// FormatKwoty gives, including values just beside a rounding tie.
TEST(KonwersjaLiczby, SameDigitsAsFormatKwoty) {
    std::mt19937_64 los(20040315);
    std::vector<double> wartosci;
    std::uniform_int_distribution<int> grosze(0, 10'000'000);
    std::uniform_real_distribution<double> wykladnik(-4, 16);
    for (int i = 0; i < 20000; ++i) {
        wartosci.push_back(grosze(los) / 100.0);                            // prices as quoted
        wartosci.push_back(grosze(los) / 1000.0);                           // a third decimal: ties
        wartosci.push_back((grosze(los) + 0.5) / 100.0);                    // at a tie
        wartosci.push_back(-std::pow(10.0, wykladnik(los)));                // any magnitude
        wartosci.push_back(std::nextafter(grosze(los) / 100.0 + 0.005, 0)); // just below a tie
    }
    const TFormatLiczby zGrupami(true, SepTysiecySpacja);
    const TFormatLiczby bezGrup(true, SepTysiecyBrak);
    for (const double w : wartosci) {
        const QString kwota = FormatKwoty(w);
        ASSERT_EQ(zGrupami.Tekst(w), kwota.toLatin1()) << w;
        ASSERT_EQ(bezGrup.Tekst(w), UsunSpacje(kwota).toLatin1()) << w;
    }
}

} // namespace
} // namespace merkat
