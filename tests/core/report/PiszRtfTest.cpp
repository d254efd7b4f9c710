#include "core/report/PiszRtf.h"

#include <gtest/gtest.h>

namespace merkat {
namespace {

TEST(PiszRtf, TextColoursTabsAndEscapes) {
    TDokument d;
    d.Tabulatory = {100, 250};
    d.Dodaj(QStringLiteral("Zysk:\t"), Kolory::Zielony);
    TStylTekstu s;
    s.Pogrubiony = true;
    s.Podkreslony = true;
    s.Kolor = Kolory::Czerwony;
    d.Dodaj(QStringLiteral("1 234,50 zł\r\n"), s);
    d.Dodaj(QStringLiteral("{a\\b} \u4e2d"));
    const QByteArray rtf = PiszRtf(d);

    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1250"));
    EXPECT_TRUE(rtf.endsWith("}\r\n"));
    // Colour table: black, then green and red as first used; \cf numbers count from 1.
    EXPECT_TRUE(
        rtf.contains("{\\colortbl ;\\red0\\green0\\blue0;\\red0\\green128\\blue0;\\red255\\green0\\blue0;}"));
    EXPECT_TRUE(rtf.contains("\\tx2000\\tx5000"));
    EXPECT_TRUE(rtf.contains("\\cf2 Zysk:\\tab }"));
    EXPECT_TRUE(rtf.contains("\\cf3\\b\\ul 1 234,50 z\\'b3\\par\r\n}"));
    EXPECT_TRUE(rtf.contains("\\{a\\\\b\\} \\u20013?"));
    // Every brace the writer opens it closes.
    int glebokosc = 0;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        if (rtf[i] == '\\') {
            ++i;
        } else if (rtf[i] == '{') {
            ++glebokosc;
        } else if (rtf[i] == '}') {
            --glebokosc;
            ASSERT_GE(glebokosc, 0);
        }
    }
    EXPECT_EQ(glebokosc, 0);
    // Only 7-bit bytes: the code page lives in the escapes.
    for (const char z : rtf) {
        EXPECT_GE(static_cast<signed char>(z), 0);
    }
}

TEST(TDokument, RunsOfOneLookMergeAndPlainTextHasLineFeeds) {
    TDokument d;
    d.Dodaj(QStringLiteral("a"), Kolory::Zielony);
    d.Dodaj(QStringLiteral("b\r\n"), Kolory::Zielony);
    d.Dodaj(QString(), Kolory::Czarny);
    d.Dodaj(QStringLiteral("c"), Kolory::Czarny);
    ASSERT_EQ(d.Fragmenty().size(), 2u);
    EXPECT_EQ(d.TekstZwykly(), QStringLiteral("ab\nc"));
}

} // namespace
} // namespace merkat
