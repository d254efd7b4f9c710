#include "core/tools/Kalkulator.h"

#include "support/KomunikatyTestowe.h"

#include <gtest/gtest.h>

#include <functional>

namespace merkat {
namespace {

using test::TKomunikatyTestowe;

// The key letters of the command-line tool: n is "-/+", r the square root, s the square, c "CE".
void Nacisnij(TKalkulator& k, const char* klawisze) {
    for (const char* z = klawisze; *z; ++z) {
        switch (*z) {
        case '=':
            k.Rowna();
            break;
        case ',':
            k.Edycja(QLatin1Char(','));
            break;
        case 'n':
            k.Edycja(QLatin1Char('-'));
            break;
        case 'r':
            k.Funkcja(TKalkulator::TFunkcja::Pierwiastek);
            break;
        case 's':
            k.Funkcja(TKalkulator::TFunkcja::Kwadrat);
            break;
        case 'c':
            k.Kasuj();
            break;
        default:
            if (*z >= '0' && *z <= '9') {
                k.Cyfra(*z - '0');
            } else {
                k.Dzialanie(QLatin1Char(*z));
            }
        }
    }
}

TEST(TKalkulator, KeySequencesGiveTheDisplay) {
    struct {
        const char* klawisze;
        const char* wyswietlacz;
    } const przypadki[] = {
        {"", "0"},
        {"05", "5"},      // the lone zero gives way to the digit
        {"000", "0"},     // and zeros never pile up in front
        {"200*5%", "10"}, // '*' gives 1000, '%' divides the shown value by 100 and ends the chain
        {"50%", "0,5"},
        {"7/0=", "0"}, // a divisor shown as exactly "0" gives 0
        {"7/4=", "1,75"},
        {"1-3=", "-2"},
        {"2+3*4=", "20"},    // left to right: (2 + 3) * 4
        {"2+3*", "5"},       // a chained operator shows the running result
        {"0,1+0,2=", "0,3"}, // 15 significant digits, as the general format writes
        {"5+", "5"},
        {"5+,", "0,"},    // the comma right after an operator starts "0,"
        {"5+,,5", "0,5"}, // and a second comma in the same number is ignored
        {"1,2,3", "1,23"},
        {"n", "0"}, // "-/+" does nothing on "0"
        {"12n", "-12"},
        {"12nn", "12"},
        {"4nr", "0"}, // the square root of a negative display is 0
        {"16r", "4"},
        {"3s", "9"},
        {"2rs", "2,00000000000001"}, // the square of the shown 1,4142135623731, not of the exact root
        {"16r+1=", "5"},             // a function result is the next first operand
        {"9+16r=", "4"},             // a function ends the pending operation, as designed
        {"5+=", "10"},               // "=" right after "+" adds the shown value to itself
        {"12+3c", "0"},
        {"12+3c4=", "4"}, // CE forgets the pending addition
        {"2=3", "3"},     // after "=" a digit starts a new number
        // The sign key turns the shown running value, and only the second operand while it is
        // being typed: 200 * -5 is -1000 either way the sign is entered.
        {"200*5n=", "-1000"},
        {"200*n5=", "-1000"},
        {"200+5n=", "195"},
        {"2*3=n+1=", "-5"},
    };
    for (const auto& p : przypadki) {
        TKomunikatyTestowe kom;
        TKalkulator k(kom);
        Nacisnij(k, p.klawisze);
        EXPECT_EQ(k.Wyswietlacz, QString::fromUtf8(p.wyswietlacz)) << p.klawisze;
        EXPECT_TRUE(kom.Cisza()) << p.klawisze;
    }
}

TEST(TKalkulator, ResetStateAndEqualsEndTheChain) {
    TKomunikatyTestowe kom;
    TKalkulator k(kom);
    EXPECT_EQ(k.Wyswietlacz, QStringLiteral("0"));
    EXPECT_EQ(k.Akumulator, 0);
    EXPECT_TRUE(k.NowaLiczba);
    EXPECT_EQ(k.Oczekujace, QLatin1Char('#'));

    Nacisnij(k, "12*");
    EXPECT_EQ(k.Oczekujace, QLatin1Char('*'));
    EXPECT_EQ(k.Akumulator, 12);
    EXPECT_TRUE(k.NowaLiczba);
    Nacisnij(k, "3");
    EXPECT_FALSE(k.NowaLiczba);
    Nacisnij(k, "=");
    EXPECT_EQ(k.Oczekujace, QLatin1Char('#'));
    EXPECT_EQ(k.Akumulator, 36);
    EXPECT_TRUE(k.NowaLiczba);
    Nacisnij(k, "%");
    EXPECT_EQ(k.Oczekujace, QLatin1Char('#')); // '%' runs "=" at once
    EXPECT_EQ(k.Wyswietlacz, QStringLiteral("0,36"));
    Nacisnij(k, "c");
    EXPECT_EQ(k.Wyswietlacz, QStringLiteral("0"));
    EXPECT_EQ(k.Akumulator, 0);
    EXPECT_TRUE(k.NowaLiczba);
    EXPECT_EQ(k.Oczekujace, QLatin1Char('#'));
}

TEST(TKalkulator, NumericErrorsShowTheMessageAndKeepTheState) {
    struct {
        const char* opis;
        const char* klawisze;    // the keys before the failing one
        const char* wyswietlacz; // put into the display before it, when not null
        std::function<bool(TKalkulator&)> klawisz;
        const char* tekstBledu;
    } const przypadki[] = {
        {"division by 0,0 with =", "7/0,0", nullptr, [](TKalkulator& k) { return k.Rowna(); },
         "Dzielenie przez zero"},
        {"division by 0,0 chained", "7/0,0", nullptr,
         [](TKalkulator& k) { return k.Dzialanie(QLatin1Char('+')); }, "Dzielenie przez zero"},
        {"division by 0,0 with %", "7/0,0", nullptr,
         [](TKalkulator& k) { return k.Dzialanie(QLatin1Char('%')); }, "Dzielenie przez zero"},
        {"display not a number, =", "3+", "1,2,3", [](TKalkulator& k) { return k.Rowna(); },
         "'1,2,3' nie jest poprawną liczbą"},
        {"display not a number, operator", "3+", "--4",
         [](TKalkulator& k) { return k.Dzialanie(QLatin1Char('*')); }, "'--4' nie jest poprawną liczbą"},
        {"display not a number, function", "3+", "",
         [](TKalkulator& k) { return k.Funkcja(TKalkulator::TFunkcja::Pierwiastek); },
         "'' nie jest poprawną liczbą"},
    };
    for (const auto& p : przypadki) {
        TKomunikatyTestowe kom;
        TKalkulator k(kom);
        Nacisnij(k, p.klawisze);
        if (p.wyswietlacz != nullptr) {
            k.Wyswietlacz = QString::fromUtf8(p.wyswietlacz);
        }
        const QString wyswietlacz = k.Wyswietlacz;
        const double akumulator = k.Akumulator;
        const bool nowa = k.NowaLiczba;
        const QChar oczekujace = k.Oczekujace;
        EXPECT_FALSE(p.klawisz(k)) << p.opis;
        EXPECT_EQ(k.Wyswietlacz, wyswietlacz) << p.opis;
        EXPECT_EQ(k.Akumulator, akumulator) << p.opis;
        EXPECT_EQ(k.NowaLiczba, nowa) << p.opis;
        EXPECT_EQ(k.Oczekujace, oczekujace) << p.opis;
        ASSERT_EQ(kom.Info.size(), 1) << p.opis;
        EXPECT_EQ(kom.Info[0],
                  QStringLiteral("BŁĄD WARTOŚCI NUMERYCZNEJ:\r") + QString::fromUtf8(p.tekstBledu))
            << p.opis;
    }

    // After the error the calculation goes on from the kept state: 7 / 0,02 = 350.
    TKomunikatyTestowe kom;
    TKalkulator k(kom);
    Nacisnij(k, "7/0,0=2=");
    EXPECT_EQ(k.Wyswietlacz, QStringLiteral("350"));
    EXPECT_EQ(kom.Info.size(), 1);
}

TEST(TKalkulator, ResultsBeyondTheRangeOfRealsAreNumericErrors) {
    TKomunikatyTestowe kom;
    TKalkulator k(kom);
    k.Otworz(QStringLiteral("1E200"));
    EXPECT_FALSE(k.Funkcja(TKalkulator::TFunkcja::Kwadrat));
    EXPECT_EQ(k.Wyswietlacz, QStringLiteral("1E200"));
    EXPECT_EQ(k.Akumulator, 1e200);
    EXPECT_TRUE(k.Dzialanie(QLatin1Char('*')));
    EXPECT_FALSE(k.Rowna()); // 1E200 * 1E200
    EXPECT_EQ(k.Oczekujace, QLatin1Char('*'));
    ASSERT_EQ(kom.Info.size(), 2);
    EXPECT_TRUE(kom.Info[1].startsWith(QStringLiteral("BŁĄD WARTOŚCI NUMERYCZNEJ:\r")));
}

TEST(TKalkulator, PopUpTakesTheFieldAndOkWritesTheResult) {
    TKomunikatyTestowe kom;
    TKalkulator k(kom);
    Nacisnij(k, "9+");
    // Opening forgets what was pending and starts from the field's value.
    EXPECT_EQ(k.Otworz(QStringLiteral("12,5")), QStringLiteral("12,5"));
    EXPECT_EQ(k.Wyswietlacz, QStringLiteral("12,5"));
    EXPECT_EQ(k.Akumulator, 12.5);
    EXPECT_EQ(k.Oczekujace, QLatin1Char('#'));
    Nacisnij(k, "*2");
    EXPECT_EQ(k.Zatwierdz(), QStringLiteral("25"));

    // A field that is not a number is set to "0".
    EXPECT_EQ(k.Otworz(QStringLiteral("abc")), QStringLiteral("0"));
    EXPECT_EQ(k.Wyswietlacz, QStringLiteral("0"));
    EXPECT_EQ(k.Akumulator, 0);
    EXPECT_EQ(k.Otworz(QString()), QStringLiteral("0"));

    // The field's value is the first operand even when "-/+" comes first.
    k.Otworz(QStringLiteral("8"));
    Nacisnij(k, "n-2");
    EXPECT_EQ(k.Zatwierdz(), QStringLiteral("-10"));
    EXPECT_TRUE(kom.Cisza());
}

TEST(TKalkulator, KeyboardKeys) {
    TKomunikatyTestowe kom;
    TKalkulator k(kom);
    for (const QChar z : QStringLiteral("1.5*2")) {
        EXPECT_TRUE(k.Klawisz(z));
    }
    EXPECT_TRUE(k.Klawisz(QLatin1Char('\r')));
    EXPECT_EQ(k.Wyswietlacz, QStringLiteral("3"));
    EXPECT_TRUE(k.Klawisz(QLatin1Char('-'))); // the minus key subtracts; "-/+" is a button only
    EXPECT_EQ(k.Oczekujace, QLatin1Char('-'));
    EXPECT_FALSE(k.Klawisz(QLatin1Char('a')));
    EXPECT_FALSE(k.Klawisz(QLatin1Char('%')));
    EXPECT_EQ(k.Wyswietlacz, QStringLiteral("3"));
}

TEST(PolozenieKalkulatora, BelowTheButtonUnlessItDoesNotFit) {
    const QSize okno(200, 250);
    const QSize przycisk(20, 20);
    const QRect ekran(0, 0, 1024, 768);
    struct {
        QPoint przycisk;
        QRect ekran;
        QPoint polozenie;
    } const przypadki[] = {
        {{100, 100}, ekran, {100, 120}},
        {{824, 100}, ekran, {824, 120}}, // right edge exactly at the screen's: still fits
        {{825, 100}, ekran, {645, 120}}, // 825 - (200 - 20): right edges line up
        {{100, 498}, ekran, {100, 518}}, // bottom exactly at the screen's: below
        {{100, 499}, ekran, {100, 249}}, // 499 - 250: above the button
        {{900, 700}, ekran, {720, 450}},
        // A second screen to the right of the first one.
        {{2200, 100}, QRect(1024, 0, 1280, 1024), {2020, 120}},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(PolozenieKalkulatora(p.przycisk, przycisk, okno, p.ekran), p.polozenie)
            << p.przycisk.x() << "," << p.przycisk.y();
    }
}

} // namespace
} // namespace merkat
