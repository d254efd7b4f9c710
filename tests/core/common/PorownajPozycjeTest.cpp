#include "core/common/PorownajPozycje.h"
#include "core/common/Komunikaty.h"
#include "core/common/NumeryBledow.h"

#include <gtest/gtest.h>

namespace merkat {
namespace {

TPozycjaListy Wiersz(const char* caption, QStringList sub = {}) {
    return {QString::fromUtf8(caption), sub};
}

TEST(PorownajPozycje, RulesByCode) {
    const auto a = Wiersz("2001-03-05", {QStringLiteral("1 234,50"), QStringLiteral("x"), QStringLiteral("x"),
                                         QStringLiteral("x"), QStringLiteral("9")});
    const auto b = Wiersz("2001-03-06", {QStringLiteral("234,50"), QStringLiteral("x"), QStringLiteral("x"),
                                         QStringLiteral("x"), QStringLiteral("10")});
    const auto krotki = Wiersz("zzz");
    struct {
        const TPozycjaListy* p1;
        const TPozycjaListy* p2;
        int kod, wynik;
    } const przypadki[] = {
        {&a, &b, 1, -1},     {&a, &b, -1, 1},
        {&a, &a, 1, 0},      {&a, &b, 2, 1},  // 1 234,50 > 234,50 as numbers, though not as texts
        {&a, &b, -2, -1},    {&a, &b, 3, -1}, // 9 < 10
        {&a, &b, 101, -1},   {&b, &a, 101, 1},
        {&a, &b, 7, 0},      {&a, &krotki, 2, 0}, // no sub-columns
        {&a, nullptr, 1, 0},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(PorownajPozycje(p.p1, p.p2, p.kod), p.wynik) << "code " << p.kod;
    }
    // Captions compare as Windows-1250 bytes: "ą" (0xB9) before "ó" (0xF3), unlike Unicode order.
    const auto ą = Wiersz("ą"), ó = Wiersz("ó");
    EXPECT_EQ(PorownajPozycje(&ą, &ó, 1), -1);
    const auto duze = Wiersz("B"), male = Wiersz("a");
    EXPECT_EQ(PorownajPozycje(&duze, &male, 1), -1); // case-sensitive byte order
}

TEST(Komunikaty, ErrorTextCarriesTheNumberOnItsOwnLine) {
    EXPECT_EQ(TekstBledu(QStringLiteral("X"), QStringLiteral("001")), QStringLiteral("X\rNumer błędu: 001"));
    EXPECT_EQ(TekstBledu(QStringLiteral("X"), QString()), QStringLiteral("X\rNumer błędu: "));
    EXPECT_EQ(Blad::ZapisNaglowka.Numer(), QStringLiteral("001"));
    EXPECT_EQ(NumerBleduWewnetrznego().left(6), QStringLiteral("MK001\r"));
    // Numbers are unique texts, except the pair of database-load numbers sharing one message.
    QStringList numery;
    for (const TBlad& b : TabelaBledow()) {
        EXPECT_FALSE(numery.contains(b.Numer())) << b.numer;
        numery << b.Numer();
    }
}

} // namespace
} // namespace merkat
