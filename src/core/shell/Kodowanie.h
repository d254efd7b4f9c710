#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The keyed XOR scrambling of the small data files (the user file and the list of imported days).
//
// A scrambled file is a 3-byte check header followed by the content, each byte XORed with a key
// character. Header byte i (1..3) is key character i XOR (10 * i + 1); a key shorter than three
// characters uses its first character for all three. The content runs on through the key from
// position 4, wrapping to 1 after the last character, so a key of three characters or fewer starts
// the content at position 1.
namespace merkat {

// The scrambled form of `tresc`. `klucz` holds the key's Windows-1250 bytes and is never empty
// (std::invalid_argument otherwise).
QByteArray KodujBajty(const QByteArray& tresc, const QByteArray& klucz);
// The plain content, or nothing when the check header does not match the key (or is cut short).
std::optional<QByteArray> DekodujBajty(const QByteArray& zakodowane, const QByteArray& klucz);

// Writes the scrambled form of the file `zrodlo` to `cel` (created or replaced, atomically).
// Throws TBladWeWy when the source cannot be read or the target written.
void KodujPlik(const QString& zrodlo, const QString& cel, const QString& klucz);
// False when `zrodlo` does not exist (nothing is written) or its header does not match the key
// (the target is then left empty); true when the target holds the plain content. Throws TBladWeWy
// on other input/output errors.
bool DekodujPlik(const QString& zrodlo, const QString& cel, const QString& klucz);

// The two keys, kept as settings: QSettings("Valdor", "MK"), group "Ustawienia",
//   "KluczPlikuUzytkownika"  dane/usr.dat <-> tmp/usr.dat     default "Q7wRt.xLm2"
//   "KluczListyDni"          dane/pobr.dat <-> tmp/dats.ini   default "QX"
// An absent or empty value gives the default: a key is never empty.
struct TKluczeKodowania {
    QString Uzytkownika = QStringLiteral("Q7wRt.xLm2");
    QString ListyDni = QStringLiteral("QX");
};
inline constexpr const char* NazwaKluczaUzytkownika = "KluczPlikuUzytkownika";
inline constexpr const char* NazwaKluczaListyDni = "KluczListyDni";
TKluczeKodowania WczytajKlucze();

// The list of imported days: dane/pobr.dat unscrambled into tmp/dats.ini at start-up (the result
// of DekodujPlik; false when there is no list yet), and scrambled back at exit.
bool DekodujListeDni(const QString& katalogProgramu);
void KodujListeDni(const QString& katalogProgramu);

} // namespace merkat
