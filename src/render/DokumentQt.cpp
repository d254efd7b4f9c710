#include "render/DokumentQt.h"

#include "core/common/Pliki.h"
#include "core/report/Dokument.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFont>
#include <QGuiApplication>
#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QScreen>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>

namespace merkat::render {
namespace {

QTextCharFormat Format(const TDokument& d, const TStylTekstu& s) {
    QTextCharFormat f;
    QFont czcionka(RodzinaCzcionki(s.Czcionka.isEmpty() ? d.Czcionka : s.Czcionka));
    czcionka.setPointSize(s.Rozmiar > 0 ? s.Rozmiar : d.Rozmiar);
    czcionka.setBold(s.Pogrubiony);
    czcionka.setItalic(s.Kursywa);
    czcionka.setUnderline(s.Podkreslony);
    f.setFont(czcionka);
    f.setForeground(QColor(s.Kolor.r, s.Kolor.g, s.Kolor.b));
    return f;
}

} // namespace

QString RodzinaCzcionki(const QString& nazwa) {
    if (nazwa.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0) {
        return QStringLiteral("DejaVu Sans");
    }
    return nazwa;
}

double PozycjaTabulatora(int punkty) {
    // The text layout scales tab positions by the device's resolution over the default one, which
    // is the primary screen's.
    double dpi = 96;
    if (const QScreen* ekran = QGuiApplication::primaryScreen()) {
        dpi = ekran->logicalDotsPerInchX();
    }
    return punkty * dpi / 72.0;
}

void WypelnijDokument(QTextDocument& cel, const TDokument& zrodlo, TUkladDokumentu uklad) {
    cel.clear();
    QList<QTextOption::Tab> tabulatory;
    for (int t : zrodlo.Tabulatory) {
        tabulatory << QTextOption::Tab(PozycjaTabulatora(t), QTextOption::LeftTab);
    }
    QTextOption opcje = cel.defaultTextOption();
    opcje.setTabs(tabulatory);
    opcje.setWrapMode(uklad == TUkladDokumentu::Ekran ? QTextOption::NoWrap
                                                      : QTextOption::WrapAtWordBoundaryOrAnywhere);
    cel.setDefaultTextOption(opcje);
    QFont podstawowa(RodzinaCzcionki(zrodlo.Czcionka));
    podstawowa.setPointSize(zrodlo.Rozmiar);
    cel.setDefaultFont(podstawowa);

    QTextCursor kursor(&cel);
    // Each paragraph carries the stops itself, so that a copy of the document (the print's) keeps them.
    QTextBlockFormat akapit;
    akapit.setTabPositions(tabulatory);
    kursor.setBlockFormat(akapit);
    for (const TFragment& f : zrodlo.Fragmenty()) {
        QString tekst = f.Tekst;
        tekst.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        kursor.insertText(tekst, Format(zrodlo, f.Styl));
    }
}

bool DrukujDokument(QPagedPaintDevice& urzadzenie, const TDokument& dokument) {
    QPainter p;
    if (!p.begin(&urzadzenie)) {
        return false;
    }
    QTextDocument tekst;
    WypelnijDokument(tekst, dokument, TUkladDokumentu::Papier);
    // Laid out on the device itself: points become its pixels, and the page height breaks the
    // text between lines.
    tekst.documentLayout()->setPaintDevice(&urzadzenie);
    const QSizeF strona(urzadzenie.width(), urzadzenie.height());
    tekst.setPageSize(strona);
    const int stron = std::max(1, tekst.pageCount());
    for (int i = 0; i < stron; ++i) {
        if (i > 0 && !urzadzenie.newPage()) {
            return false;
        }
        const QRectF widok(0, i * strona.height(), strona.width(), strona.height());
        p.save();
        p.translate(0, -widok.top());
        tekst.drawContents(&p, widok);
        p.restore();
    }
    return p.end();
}

void ZapiszPdf(const TDokument& dokument, const QString& sciezka) {
    QBuffer bufor;
    bufor.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&bufor);
        pdf.setTitle(QString::fromLatin1(NazwaZadaniaDruku));
        pdf.setCreator(QString::fromLatin1(NazwaZadaniaDruku));
        // The reports run wider than a portrait page (tab stops up to 600 points).
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                      QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
        pdf.setResolution(300);
        if (!DrukujDokument(pdf, dokument)) {
            throw TBladWeWy(QStringLiteral("Nie można utworzyć pliku PDF: %1").arg(sciezka));
        }
    }
    ZapiszAtomowo(sciezka, bufor.data());
}

} // namespace merkat::render
