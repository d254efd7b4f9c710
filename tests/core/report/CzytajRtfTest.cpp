#include "core/report/CzytajRtf.h"
#include "core/report/PiszRtf.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace merkat {
namespace {

std::string Opis(const TDokument& d) {
    // Built as a QString: GCC 12 at -O3 warns falsely about the inlined copies of long
    // std::string concatenations (-Wrestrict, -Warray-bounds).
    QString w = d.Czcionka + QStringLiteral(" %1pt tabs").arg(d.Rozmiar);
    for (int t : d.Tabulatory) {
        w += QStringLiteral(" %1").arg(t);
    }
    for (const TFragment& f : d.Fragmenty()) {
        const TStylTekstu& s = f.Styl;
        w += QStringLiteral("\n  [%1] rgb(%2,%3,%4)")
                 .arg(f.Tekst)
                 .arg(s.Kolor.r)
                 .arg(s.Kolor.g)
                 .arg(s.Kolor.b);
        w += QString::fromLatin1(s.Pogrubiony ? " b" : "") + QString::fromLatin1(s.Kursywa ? " i" : "") +
             QString::fromLatin1(s.Podkreslony ? " ul" : "");
        w += QStringLiteral(" font '%1' %2").arg(s.Czcionka).arg(s.Rozmiar);
    }
    return w.toStdString();
}

::testing::AssertionResult Rowne(const TDokument& a, const TDokument& b) {
    if (a.Czcionka == b.Czcionka && a.Rozmiar == b.Rozmiar && a.Tabulatory == b.Tabulatory &&
        a.Fragmenty() == b.Fragmenty()) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "\n" << Opis(a) << "\n-- differs from --\n" << Opis(b);
}

TStylTekstu Styl(TKolor kolor, bool b = false, bool i = false, bool ul = false, const char* czcionka = "",
                 int rozmiar = 0) {
    TStylTekstu s;
    s.Kolor = kolor;
    s.Pogrubiony = b;
    s.Kursywa = i;
    s.Podkreslony = ul;
    s.Czcionka = QString::fromUtf8(czcionka);
    s.Rozmiar = rozmiar;
    return s;
}

TEST(CzytajRtf, WhatPiszRtfWritesReadsBackEqual) {
    std::vector<TDokument> dokumenty(4);
    {
        TDokument& d = dokumenty[0];
        d.Tabulatory = {100, 250, 400};
        d.Dodaj(QStringLiteral("Zysk:\t"), Kolory::Zielony);
        d.Dodaj(QStringLiteral("1 234,50 zł\r\n"), Styl(Kolory::Czerwony, true, false, true));
        d.Dodaj(QStringLiteral("{a\\b} \u4e2d \U0001F600 ĄĘŚŻŹĆŃÓŁ ąęśżźćńół €„”"));
        d.Dodaj(QStringLiteral("\r\n\r\nkursywa"), Styl(Kolory::Granatowy, false, true));
        d.Dodaj(QStringLiteral(" Arial 14"), Styl(Kolory::Morski, true, true, true, "Arial", 14));
        d.Dodaj(QStringLiteral(" Times"), Styl(Kolory::Czarny, false, false, false, "Times New Roman"));
        d.Dodaj(QStringLiteral(" Arial 8;"), Styl(Kolory::Niebieski, false, false, false, "Arial", 8));
    }
    {
        TDokument& d = dokumenty[1];
        d.Czcionka = QStringLiteral("MS Sans Serif");
        d.Rozmiar = 8;
        d.Dodaj(QStringLiteral("Temat"), Styl(Kolory::Niebieski, false, false, true));
        d.Dodaj(QStringLiteral("\r\nTreść\r\nw dwóch liniach\r\n\r\n"));
    }
    dokumenty[2].Rozmiar = 12; // an empty document keeps its font, size and tab stops
    dokumenty[2].Tabulatory = {36};
    {
        TDokument& d = dokumenty[3];
        d.Czcionka = QStringLiteral("Zażółć");
        d.Dodaj(QStringLiteral("same znaki \\{}"), Styl({12, 34, 56}));
        d.Dodaj(QStringLiteral("\t\t"), Styl({12, 34, 57}));
    }
    for (const TDokument& d : dokumenty) {
        EXPECT_TRUE(Rowne(CzytajRtf(PiszRtf(d)), d));
    }
}

TEST(CzytajRtf, TextOfTheSubset) {
    struct {
        const char* rtf;
        const char* tekst; // TekstZwykly: line ends as "\n"
    } const przypadki[] = {
        {R"({\rtf1 a\par b\tab c\line d})", "a\nb\tc\nd"},
        {"{\\rtf1 a\r\nb\\\r\nc}", "ab\nc"}, // source line ends are nothing, "\" + line end is \par
        {R"({\rtf1 \{\}\\})", "{}\\"},
        {R"({\rtf1 \'b3\'B9\'9c})", "łąś"}, // Windows-1250, either case of hex
        {R"({\rtf1 \'4g\'0})", "g"},        // one hex digit is a byte too; control bytes show nothing
        {R"({\rtf1 \u322?\u-10179?\u-8704?})", "ł\U0001F600"},
        {R"({\rtf1\uc2\u322 abc})", "łc"}, // \uc2: two fallback characters
        {R"({\rtf1\uc0\u322 abc})", "łabc"},
        {R"({\rtf1 \u322\'b3 x})", "ł x"},     // the fallback may be an escape
        {R"({\rtf1 {\uc3\u322 a}bc})", "łbc"}, // a group's end ends the fallback
        {R"({\rtf1 \unknown12 x\foo y\bar-3 z})", "xyz"},
        {R"({\rtf1{\fonttbl{\f0\fswiss Arial;}{\f1 Times;}}{\colortbl;\red255\green0\blue0;})"
         R"({\stylesheet{\s0 Normal;}}{\info{\title Tytuł}{\author A}}{\*\generator Msftedit 5.41;})"
         R"({\*\unknowndest tekst}{\pict\wmetafile8 0123abcdef}Widać})",
         "Widać"},
        {R"({\rtf1 {\field{\*\fldinst HYPERLINK "http://x"}{\fldrslt link}}})", "link"},
        {R"({\rtf1 a\bin4 {}\\b})", "ab"}, // binary data is no syntax
        {R"({\rtf1 \emdash\endash\bullet\lquote\rquote\ldblquote\rdblquote\~})", "—–•‘’“”\u00a0"},
        {R"({\rtf1 a}ignored after the end)", "a"},
        {R"(   {\rtf1 lead})", "lead"},
        {R"({\rtf1 a\cell b\cell\row c})", "a\tb\t\nc"},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(CzytajRtf(QString::fromUtf8(p.rtf)).TekstZwykly(), QString::fromUtf8(p.tekst)) << p.rtf;
    }
}

TEST(CzytajRtf, LookOfTheRuns) {
    const QString rtf = QString::fromUtf8(
        R"({\rtf1\ansi\ansicpg1250\deff1{\fonttbl{\f0\fmodern Courier New;}{\f1\fswiss Arial;}})"
        R"({\colortbl ;\red255\green0\blue0;\red0\green0\blue255;}\pard\tx1440\tx720\tx725\fs20 )"
        R"(a\b b\b0 c{\i d{\ul e\ulnone f}}\cf1 g\cf2\fs28 h\cf0\fs20 i\cf9 j\f0 k\plain l})");
    const TDokument d = CzytajRtf(rtf);
    EXPECT_EQ(d.Czcionka, QStringLiteral("Arial")); // \deff1
    EXPECT_EQ(d.Rozmiar, 10);
    EXPECT_EQ(d.Tabulatory, (std::vector<int>{36, 72})); // points, ascending, each once
    TDokument oczekiwany;
    oczekiwany.Czcionka = QStringLiteral("Arial");
    oczekiwany.Rozmiar = 10;
    oczekiwany.Tabulatory = {36, 72};
    oczekiwany.Dodaj(QStringLiteral("a"));
    oczekiwany.Dodaj(QStringLiteral("b"), Styl(Kolory::Czarny, true));
    oczekiwany.Dodaj(QStringLiteral("c"));
    oczekiwany.Dodaj(QStringLiteral("d"), Styl(Kolory::Czarny, false, true));
    oczekiwany.Dodaj(QStringLiteral("e"), Styl(Kolory::Czarny, false, true, true));
    oczekiwany.Dodaj(QStringLiteral("f"), Styl(Kolory::Czarny, false, true));
    oczekiwany.Dodaj(QStringLiteral("g"), Styl(Kolory::Czerwony));
    oczekiwany.Dodaj(QStringLiteral("h"), Styl(Kolory::Niebieski, false, false, false, "", 14));
    oczekiwany.Dodaj(QStringLiteral("ij")); // \cf0 and a colour beyond the table: automatic
    oczekiwany.Dodaj(QStringLiteral("k"), Styl(Kolory::Czarny, false, false, false, "Courier New"));
    oczekiwany.Dodaj(QStringLiteral("l"), Styl(Kolory::Czarny, false, false, false, "", 12)); // \plain: 12 pt
    EXPECT_TRUE(Rowne(d, oczekiwany));
}

TEST(CzytajRtf, DefaultsWithoutTablesOrSizes) {
    const TDokument d = CzytajRtf(QStringLiteral("{\\rtf1 tekst}"));
    EXPECT_EQ(d.Rozmiar, 12); // RTF's own default, 24 half-points
    EXPECT_EQ(d.Czcionka, TDokument().Czcionka);
    ASSERT_EQ(d.Fragmenty().size(), 1u);
    EXPECT_EQ(d.Fragmenty()[0].Styl, TStylTekstu());
}

TEST(CzytajRtf, ABodyThatIsNotRtfIsPlainText) {
    for (const char* tekst : {"Zwykły tekst\r\nz {klamrą} i \\par", "rtf1 bez klamry", "{\\rt", ""}) {
        const QString t = QString::fromUtf8(tekst);
        EXPECT_FALSE(JestRtf(t)) << tekst;
        const TDokument d = CzytajRtf(t);
        TDokument oczekiwany;
        oczekiwany.Dodaj(t);
        EXPECT_TRUE(Rowne(d, oczekiwany)) << tekst;
    }
    // Bytes are Windows-1250 either way.
    EXPECT_EQ(CzytajRtf(QByteArray("Kr\xf3tko")).TekstZwykly(), QStringLiteral("Krótko"));
    EXPECT_EQ(CzytajRtf(QByteArray("{\\rtf1 \xb3\\'b3}")).TekstZwykly(), QStringLiteral("łł"));
}

TEST(CzytajRtf, DamagedInputEndsQuietly) {
    // A control word of 100,000 letters after 100 letters of text (appended piecewise: GCC 12 at -O3
    // warns falsely about the copies of a long std::string concatenation).
    std::string dlugaNazwa("{\\rtf1 ");
    dlugaNazwa.append(100, 'x').append("\\").append(100000, 'a').append(" b}");
    struct {
        std::string rtf;
        const char* tekst;
    } const przypadki[] = {
        {"{\\rtf1 abc", "abc"}, // never closed
        {"{\\rtf1 a}}}}b", "a"},
        {"{\\rtf1 a\\", "a"},
        {"{\\rtf1 a\\'", "a"},
        {"{\\rtf1 a\\'zz", "azz"},
        {"{\\rtf1 a\\u", "a"},
        {"{\\rtf1 a\\u-", "a-"},
        {"{\\rtf1 a\\bin", "a"},
        {"{\\rtf1 a\\bin99999999999 bc}", "a"}, // binary beyond the end: the rest is skipped
        {"{\\rtf1 a\\bin-5 bc}", "abc"},
        {"{\\rtf1 \\fs-5 a\\fs0 b\\fs99999999999999999999 c}", "abc"},
        {"{\\rtf1 \\cf-1 a\\cf99999999 b\\f-3 c}", "abc"},
        {"{\\rtf1 \\uc999999999 \\u65 abc}d", "A"}, // the fallback swallows the group's rest
        {"{\\rtf1 \\u99999999?x}", "\uE0FFx"},      // the unit is the number's low 16 bits
        {"{\\rtf1{\\fonttbl{\\f0 A", ""},
        {"{\\rtf1{\\colortbl;\\red999;}\\cf1 a}", "a"},
        {"{\\rtf1 \\tx-5\\tx99999999999 a}", "a"},
        {dlugaNazwa, ""},
        {std::string("{\\rtf1 a\0b\x01 c}", 14), "ab c"},
    };
    for (const auto& p : przypadki) {
        const QString rtf = QString::fromLatin1(p.rtf.data(), static_cast<qsizetype>(p.rtf.size()));
        const QString tekst = CzytajRtf(rtf).TekstZwykly();
        if (p.rtf.size() > 1000) {
            EXPECT_EQ(tekst, QString(100, QLatin1Char('x')) + QStringLiteral("b"));
        } else {
            EXPECT_EQ(tekst, QString::fromUtf8(p.tekst)) << p.rtf;
        }
    }
    const TDokument d = CzytajRtf(QStringLiteral("{\\rtf1{\\colortbl;\\red999\\green-4\\blue7;}\\cf1 a}"));
    ASSERT_EQ(d.Fragmenty().size(), 1u);
    EXPECT_EQ(d.Fragmenty()[0].Styl.Kolor, (TKolor{255, 0, 7}));
}

TEST(CzytajRtf, DeepNestingIsBounded) {
    // Far deeper than any writer nests: no recursion, no state per group beyond the limit.
    const int n = 200000;
    const QString rtf = QStringLiteral("{\\rtf1 ") + QString(n, QLatin1Char('{')) + QStringLiteral("\\b x") +
                        QString(n, QLatin1Char('}')) + QStringLiteral("y}");
    const TDokument d = CzytajRtf(rtf);
    EXPECT_EQ(d.TekstZwykly(), QStringLiteral("xy"));
    ASSERT_EQ(d.Fragmenty().size(), 2u);
    EXPECT_TRUE(d.Fragmenty()[0].Styl.Pogrubiony);
    EXPECT_FALSE(d.Fragmenty()[1].Styl.Pogrubiony); // the outer groups still restore their state
}

TEST(CzytajRtf, RandomInputNeverYieldsMoreTextThanItHolds) {
    // Random text over the syntax's own characters. Every input character yields at most one
    // character of text ("\par" four of them give two), so anything more is a reader fault.
    const std::string alfabet = "{}\\\\\\'*;- 0123456789abfiuxlnpcrtsdAF\r\n\xb3";
    std::mt19937 los(20261224);
    std::uniform_int_distribution<std::size_t> znak(0, alfabet.size() - 1);
    std::uniform_int_distribution<int> dlugosc(0, 300);
    for (int i = 0; i < 3000; ++i) {
        std::string s = "{\\rtf1 ";
        for (int j = dlugosc(los); j > 0; --j) {
            s += alfabet[znak(los)];
        }
        const QString rtf = QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
        const TDokument d = CzytajRtf(rtf);
        ASSERT_LE(d.TekstZwykly().size(), rtf.size()) << s;
    }
}

} // namespace
} // namespace merkat
