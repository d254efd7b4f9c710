#pragma once

#include <QString>
#include <QStringList>

// Number texts with the program's fixed settings: decimal comma, a space between groups of
// thousands, no currency sign. Nothing here reads the process locale.
namespace merkat {

// An amount with two decimals and grouped thousands: 1234.5 gives "1 234,50", -0.4 gives "-0,40".
// Rounds half away from zero at the second decimal (at most 16 significant digits).
QString FormatKwoty(double wartosc);

// The text without its space characters (code 32); other white space stays.
QString UsunSpacje(const QString& tekst);

// General number format: at most `precyzja` significant digits, trailing zeros removed, a comma
// only when needed; scientific form ("1,5E20", "1E-6") when the value has more whole digits than
// `precyzja` or is below 0,00001.
QString LiczbaOgolna(double wartosc, int precyzja = 15);
// The shortest general-format text that reads back to exactly the same real (-0 is written "0").
QString LiczbaNajkrotsza(double wartosc);
// The same text with a decimal point: numbers for other programs to read (C notation and JSON),
// which take the exponent's "E" but not the comma.
QString LiczbaNajkrotszaZKropka(double wartosc);

// Reads a number written with the decimal comma (optional sign, optional exponent, blanks around
// it allowed). A point or a grouping space is not part of a number. Returns false on anything else.
bool CzytajLiczbe(const QString& tekst, double& wartosc);
// A money text as shown in the lists: read back after UsunSpacje.
bool CzytajKwote(const QString& tekst, double& wartosc);

// Kind index of an instrument kind letter: "O" 1, "F" 2, "W" 3, anything else 0.
int IndeksTypu(const QString& litera);

} // namespace merkat
