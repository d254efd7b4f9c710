#include "gui/portfolio/WidokDokumentu.h"

#include "core/report/Dokument.h"

#include <QFont>
#include <QList>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextOption>

namespace merkat::gui {
namespace {

QTextCharFormat Format(const TDokument& d, const TStylTekstu& s, qreal pikseliNaPunkt) {
    QTextCharFormat f;
    QFont czcionka(s.Czcionka.isEmpty() ? d.Czcionka : s.Czcionka);
    // Points as the screen shows them: a page of tab stops in points lines up with the text.
    czcionka.setPixelSize(qRound((s.Rozmiar > 0 ? s.Rozmiar : d.Rozmiar) * pikseliNaPunkt));
    czcionka.setBold(s.Pogrubiony);
    czcionka.setItalic(s.Kursywa);
    czcionka.setUnderline(s.Podkreslony);
    f.setFont(czcionka);
    f.setForeground(QColor(s.Kolor.r, s.Kolor.g, s.Kolor.b));
    return f;
}

} // namespace

void PokazDokument(QTextEdit& pole, const TDokument& dokument) {
    const qreal pikseliNaPunkt = pole.logicalDpiX() / 72.0;
    pole.setReadOnly(true);
    pole.setLineWrapMode(QTextEdit::NoWrap);
    pole.clear();
    QTextOption opcje = pole.document()->defaultTextOption();
    QList<QTextOption::Tab> tabulatory;
    for (int t : dokument.Tabulatory) {
        tabulatory << QTextOption::Tab(t * pikseliNaPunkt, QTextOption::LeftTab);
    }
    opcje.setTabs(tabulatory);
    opcje.setWrapMode(QTextOption::NoWrap);
    pole.document()->setDefaultTextOption(opcje);

    QTextCursor kursor(pole.document());
    for (const TFragment& f : dokument.Fragmenty()) {
        QString tekst = f.Tekst;
        tekst.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        kursor.insertText(tekst, Format(dokument, f.Styl, pikseliNaPunkt));
    }
    pole.moveCursor(QTextCursor::Start);
}

} // namespace merkat::gui
