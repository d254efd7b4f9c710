#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Small text files of the program's data folder: Windows-1250 lines ending in CR LF, read whole
// and written whole.
namespace merkat {

// The lines of a text: they end in CR LF, CR or LF, and a break after the last line opens no
// further one. Character 11 is no line break.
QStringList PodzielNaLinie(const QString& tekst);
// Every line followed by CR LF, in Windows-1250.
QByteArray ZlozLinie(const QStringList& linie);

// The lines of a file; an empty list when the file does not exist. Throws TBladWeWy when it cannot
// be read or is larger than `maksBajtow`.
QStringList CzytajLinie(const QString& sciezka, qint64 maksBajtow);
// Writes the lines atomically, creating the file's folder when missing. Throws TBladWeWy.
void ZapiszLinie(const QString& sciezka, const QStringList& linie);

} // namespace merkat
