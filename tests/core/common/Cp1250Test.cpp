#include "core/common/Cp1250.h"
#include "core/common/KrotkiNapis.h"

#include <gtest/gtest.h>

#include <iconv.h>

namespace merkat {
namespace {

// The system's iconv decodes one Windows-1250 byte to UTF-8; empty when it has no mapping.
QString ZnakIconv(unsigned char bajt) {
    iconv_t cd = iconv_open("UTF-8", "WINDOWS-1250");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        return QStringLiteral("<no iconv>");
    }
    char wejscie[1] = {static_cast<char>(bajt)};
    char wyjscie[8] = {};
    char* we = wejscie;
    char* wy = wyjscie;
    std::size_t ileWe = 1, ileWy = sizeof wyjscie;
    const std::size_t r = iconv(cd, &we, &ileWe, &wy, &ileWy);
    iconv_close(cd);
    return r == static_cast<std::size_t>(-1) ? QString() : QString::fromUtf8(wyjscie, wy - wyjscie);
}

TEST(Cp1250, AgreesWithIconvOnEveryMappedByte) {
    int sprawdzone = 0;
    for (int b = 0x80; b <= 0xFF; ++b) {
        const QString oczekiwany = ZnakIconv(static_cast<unsigned char>(b));
        ASSERT_NE(oczekiwany, QStringLiteral("<no iconv>"));
        if (oczekiwany.isEmpty()) {
            continue; // iconv leaves the code page's five holes unmapped
        }
        ++sprawdzone;
        const QByteArray bajt(1, static_cast<char>(b));
        EXPECT_EQ(ZCp1250(bajt), oczekiwany) << "byte " << b;
        EXPECT_EQ(DoCp1250(oczekiwany), bajt) << "byte " << b;
    }
    EXPECT_GE(sprawdzone, 123);
}

TEST(Cp1250, EveryByteSequenceRoundTrips) {
    QByteArray wszystkie;
    for (int b = 0; b < 256; ++b) {
        wszystkie.append(static_cast<char>(b));
    }
    EXPECT_EQ(DoCp1250(ZCp1250(wszystkie)), wszystkie);
    EXPECT_EQ(DoCp1250(QStringLiteral("Zażółć gęślą jaźń")),
              QByteArray("Za\xbf\xf3\xb3\xe6 g\xea\x9cl\xb9 ja\x9f\xf1"));
    EXPECT_EQ(DoCp1250(QStringLiteral("x\u4e2dy")), QByteArray("x?y")); // no byte for it
    EXPECT_FALSE(MiesciSieWCp1250(QStringLiteral("\u4e2d")));
}

TEST(KrotkiNapis, LengthByteIsClampedAndTailBytesSurvive) {
    TBajty<16> surowe{};
    surowe[0] = 200; // larger than a 16-byte field can hold
    for (int i = 1; i < 16; ++i) {
        surowe[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>('a' + i - 1);
    }
    const TNapis16 n = TNapis16::Czytaj(surowe.data());
    EXPECT_EQ(n.Dlugosc(), 15);
    EXPECT_EQ(n.Tekst(), QStringLiteral("abcdefghijklmno"));

    // A shorter text overwrites only its own bytes: the old tail stays for a byte-exact save.
    TNapis16 m = n;
    m.Ustaw(QStringLiteral("ŁÓD"));
    TBajty<16> zapisane{};
    m.Pisz(zapisane.data());
    EXPECT_EQ(zapisane[0], 3);
    EXPECT_EQ(zapisane[1], 0xA3); // Ł
    EXPECT_EQ(zapisane[4], 'd');
    EXPECT_EQ(m.Tekst(), QStringLiteral("ŁÓD"));
    // Texts longer than the field are cut.
    m.Ustaw(QStringLiteral("12345678901234567890"));
    EXPECT_EQ(m.Tekst(), QStringLiteral("123456789012345"));
}

} // namespace
} // namespace merkat
