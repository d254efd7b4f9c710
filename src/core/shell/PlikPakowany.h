#pragma once

#include <QString>
#include <QStringList>

// The pack file mk.dat in the program root: the small data files of dane/ while the program is not
// running (entry format in WpisyPaczki.h). During a run they lie loose in dane/.
namespace merkat {

// The files packed, in this order, each only when it exists in dane/.
const QStringList& PlikiPakowane();

QString SciezkaPlikuPakowanego(const QString& katalogProgramu); // mk.dat

// Packs the listed files of dane/ into a new mk.dat, written atomically, and only then deletes them
// from dane/: a failure on the way leaves the old mk.dat and every loose file. Returns the names
// packed. Throws TBladWeWy.
QStringList Spakuj(const QString& katalogProgramu);

// Writes every entry of mk.dat to dane/ + name, replacing what is there. Names are checked first:
// one that is not a plain file name refuses the whole file. A damaged file restores the whole
// entries before the damage and then throws TBladWeWy. Returns the names written.
QStringList Rozpakuj(const QString& katalogProgramu);

// Of mk.dat only the entries whose name, trimmed and upper-cased, is "BANNER.SWF" (shutdown).
QStringList RozpakujBaner(const QString& katalogProgramu);

// Start-up: unpacks mk.dat, or on the first run (no mk.dat) packs the loose files and then unpacks
// them. Also what the update import does to put new files into the pack at once.
QStringList PrzygotujPlikPakowany(const QString& katalogProgramu);
QStringList Przepakuj(const QString& katalogProgramu); // Spakuj, then Rozpakuj

} // namespace merkat
