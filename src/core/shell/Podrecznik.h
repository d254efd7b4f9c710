#pragma once

#include <QString>
#include <QStringList>

// Where "Pomoc..." looks for the program's manual, and what it says when there is none.
namespace merkat {

// The manual's first page inside its folder.
inline constexpr auto PlikStronyPodrecznika = "index.html";

// The manual's folders in the order they are tried: the source tree's doc/pomoc of the build that
// made the program (`katalogZrodel`, empty when unknown), the install tree beside the executable
// (`katalogWykonywalnego`/../share/doc/merkat), and the program root's doc/pomoc. Empty
// arguments give no place; each place is listed once.
QStringList MiejscaPodrecznika(const QString& katalogZrodel, const QString& katalogWykonywalnego,
                               const QString& katalogProgramu);

// The manual's first page in the first of `miejsca` that has it as a file; empty when none has.
QString ZnajdzPodrecznik(const QStringList& miejsca);

// The message shown when no place has the manual: each folder tried, one a line.
QString TekstBrakuPodrecznika(const QStringList& miejsca);

} // namespace merkat
