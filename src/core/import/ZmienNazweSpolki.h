#pragma once

#include <QString>
#include <QStringList>

namespace merkat {

class IKomunikaty;

// Renames a company when both its old and its new .kur file are in dane/kursy/: the old file's
// records are appended to the new file, the old file is deleted, and every portfolio of
// `plikiPortfeli` (file names in dane/portfele/) gets the new name in the operations that carry
// the old one exactly. wgpw.dat and wgpw_all.dat keep the old name. Returns whether the rename
// took place. Names that cannot be file names are refused with a message; input/output errors
// throw TBladWeWy.
bool ZmienNazweSpolki(const QString& staraNazwa, const QString& nowaNazwa, const QString& katalogProgramu,
                      const QStringList& plikiPortfeli, IKomunikaty& komunikaty);

} // namespace merkat
