#pragma once

#include <QByteArray>
#include <QString>

// Windows-1250 text: the code page of every text stored in the program's files.
// Conversion never depends on the process locale. The five bytes that Windows-1250 leaves
// undefined (0x81, 0x83, 0x88, 0x90, 0x98) map to the C1 control characters of the same number,
// so any byte sequence decodes and encodes back to itself.
namespace merkat {

QString ZCp1250(const QByteArray& bajty);
QString ZCp1250(const char* dane, qsizetype dlugosc);
// Characters that Windows-1250 cannot hold become '?'.
QByteArray DoCp1250(const QString& tekst);
// True when every character of the text has a Windows-1250 byte.
bool MiesciSieWCp1250(const QString& tekst);

} // namespace merkat
