#pragma once

#include <QString>

#include <optional>

// The mail an update import may leave for the user in tmp/poczta.txt: shown once after the import
// and then deleted.
namespace merkat {

// tmp/poczta.txt below the program root.
QString SciezkaPoczty(const QString& katalogProgramu);

// After a completed import: the text of tmp/poczta.txt (Windows-1250, line ends as in the file),
// and the file is deleted so that it is shown only once; nothing when there is no such file.
// Throws TBladWeWy when the file cannot be read or deleted; it then stays where it is, so no mail
// is lost and the next import offers it again.
std::optional<QString> OdbierzPoczte(const QString& katalogProgramu);

// The mail as the "Poczta" window and the command line show it: every line end (CR LF, a lone CR,
// LF) becomes "\n". Nothing when the text holds only blanks: there is nothing to read, so no
// window opens for it (the file is deleted all the same).
std::optional<QString> TekstPoczty(const QString& tekst);

} // namespace merkat
