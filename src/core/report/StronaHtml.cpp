#include "core/report/StronaHtml.h"

#include "core/common/Cp1250.h"

namespace merkat {

QString TekstHtml(const QString& tekst) {
    QString w;
    w.reserve(tekst.size());
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const QChar z = tekst[i];
        switch (z.unicode()) {
        case u'&':
            w += QStringLiteral("&amp;");
            continue;
        case u'<':
            w += QStringLiteral("&lt;");
            continue;
        case u'>':
            w += QStringLiteral("&gt;");
            continue;
        case u'"':
            w += QStringLiteral("&quot;");
            continue;
        default:
            break;
        }
        if (z.unicode() < 0x80) {
            w += z;
            continue;
        }
        // A surrogate pair is one character of the page.
        const bool para = z.isHighSurrogate() && i + 1 < tekst.size() && tekst[i + 1].isLowSurrogate();
        const QString znak = tekst.mid(i, para ? 2 : 1);
        if (!para && DoCp1250(znak) != "?") {
            w += z;
        } else {
            w += QStringLiteral("&#%1;").arg(znak.toUcs4().value(0));
        }
        if (para) {
            ++i;
        }
    }
    return w;
}

QStringList LinieStronyHtml(const QString& tytul, const QStringList& naglowki,
                            const std::vector<QStringList>& wiersze) {
    QStringList l{QStringLiteral("<HTML>"),
                  QStringLiteral("<HEAD>"),
                  QStringLiteral("<TITLE>") + TekstHtml(tytul) + QStringLiteral("</TITLE>"),
                  QStringLiteral("</HEAD>"),
                  QStringLiteral("<BODY>"),
                  QStringLiteral("<TABLE BORDER=\"1\" BORDERCOLOR=\"#000000\" cellspacing=\"0\" "
                                 "cellpadding=\"3\">")};
    l << QStringLiteral("<TR>");
    for (const QString& n : naglowki) {
        l << QStringLiteral("<TD BGCOLOR=\"#eeeeee\"><B>") + TekstHtml(n) + QStringLiteral("</B></TD>");
    }
    l << QStringLiteral("</TR>");
    for (const QStringList& w : wiersze) {
        l << QStringLiteral("<TR>");
        for (qsizetype i = 0; i < w.size(); ++i) {
            l << (i > 0 && w[i].isEmpty()
                      ? QStringLiteral("<TD>&nbsp;</TD>")
                      : QStringLiteral("<TD>") + TekstHtml(w[i]) + QStringLiteral("</TD>"));
        }
        l << QStringLiteral("</TR>");
    }
    l << QStringLiteral("</TABLE>") << QStringLiteral("</BODY>");
    return l;
}

QByteArray StronaHtml(const QStringList& linie) {
    QByteArray b;
    for (const QString& l : linie) {
        b += DoCp1250(l);
        b += "\r\n";
    }
    return b;
}

} // namespace merkat
