#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

// A page holding one table, as the program exports its lists: Windows-1250 text, CR LF after
// every line.
namespace merkat {

// A text as HTML shows it: &, <, > and " written as entities, and characters Windows-1250 cannot
// hold as numeric references, so that no text of a cell changes the page around it.
QString TekstHtml(const QString& tekst);

// The page's lines: the head with the title, a header row of bold captions on grey, then one row
// per entry. The first cell of a row is written as it is; a further empty cell becomes &nbsp;
// so the table draws its border.
QStringList LinieStronyHtml(const QString& tytul, const QStringList& naglowki,
                            const std::vector<QStringList>& wiersze);
// The lines as the file holds them.
QByteArray StronaHtml(const QStringList& linie);

} // namespace merkat
