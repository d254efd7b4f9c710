// The HTML page writer: cell texts never change the page, the file is Windows-1250 with CR LF.

#include "core/report/StronaHtml.h"

#include <gtest/gtest.h>

namespace merkat::test {
namespace {

using namespace Qt::StringLiterals;

TEST(TekstHtml, MarkupCharactersAndCharactersOutsideTheCodePageBecomeReferences) {
    const struct {
        QString tekst;
        QString html;
    } przypadki[] = {
        {u"Wpłata własna"_s, u"Wpłata własna"_s},
        {u"<b>"_s, u"&lt;b&gt;"_s},
        {u"A & B"_s, u"A &amp; B"_s},
        {u"&nbsp;"_s, u"&amp;nbsp;"_s},
        {u"\"x\"</TD></TR>"_s, u"&quot;x&quot;&lt;/TD&gt;&lt;/TR&gt;"_s},
        {u"→"_s, u"&#8594;"_s},                  // not in Windows-1250
        {u"😀"_s, u"&#128512;"_s},                // a surrogate pair is one reference
        {QString(QChar(0xD800)), u"&#65533;"_s}, // a lone surrogate: the replacement character
        {u"€ ä"_s, u"€ ä"_s},                    // both in Windows-1250
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(TekstHtml(p.tekst), p.html) << p.tekst.toStdString();
    }
}

TEST(StronaHtml, PageLinesHeaderRowsAndEmptyCells) {
    const QStringList linie =
        LinieStronyHtml(u"Wykaz"_s, {u"DATA"_s, u"OPIS"_s, u"KWOTA"_s},
                        {{u"2005-01-04"_s, u"<b>"_s, u""_s}, {u""_s, u"&"_s, u"1,00"_s}});
    const QStringList oczekiwane = {
        u"<HTML>"_s,
        u"<HEAD>"_s,
        u"<TITLE>Wykaz</TITLE>"_s,
        u"</HEAD>"_s,
        u"<BODY>"_s,
        u"<TABLE BORDER=\"1\" BORDERCOLOR=\"#000000\" cellspacing=\"0\" cellpadding=\"3\">"_s,
        u"<TR>"_s,
        u"<TD BGCOLOR=\"#eeeeee\"><B>DATA</B></TD>"_s,
        u"<TD BGCOLOR=\"#eeeeee\"><B>OPIS</B></TD>"_s,
        u"<TD BGCOLOR=\"#eeeeee\"><B>KWOTA</B></TD>"_s,
        u"</TR>"_s,
        u"<TR>"_s,
        u"<TD>2005-01-04</TD>"_s,
        u"<TD>&lt;b&gt;</TD>"_s,
        u"<TD>&nbsp;</TD>"_s,
        u"</TR>"_s,
        u"<TR>"_s,
        u"<TD></TD>"_s, // the date cell is written as it is
        u"<TD>&amp;</TD>"_s,
        u"<TD>1,00</TD>"_s,
        u"</TR>"_s,
        u"</TABLE>"_s,
        u"</BODY>"_s,
    };
    EXPECT_EQ(linie, oczekiwane);
}

TEST(StronaHtml, FileIsWindows1250WithCrLf) {
    EXPECT_EQ(StronaHtml({u"<TD>Wpłata ąś</TD>"_s, u"</BODY>"_s}),
              QByteArray("<TD>Wp\xb3"
                         "ata \xb9\x9c</TD>\r\n</BODY>\r\n"));
    EXPECT_EQ(StronaHtml({}), QByteArray());
}

} // namespace
} // namespace merkat::test
