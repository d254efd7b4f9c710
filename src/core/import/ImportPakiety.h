#pragma once

#include "core/common/Postep.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// Update packages: one file per trading day, with the extension .dat and a name that begins with
// the day as yyyymmdd, laid out as
//   0   1  "~" (0x7E): the mark of a package
//   1   1  not used
//   2   4  year, four ASCII digits
//   6   2  month, two ASCII digits
//   8   2  day, two ASCII digits
//   10  6  not used
//   16  …  entries up to the end of the file, in the pack-file format (shell/WpisyPaczki.h)
namespace merkat {

class TListaDni;

inline constexpr char ZnacznikPakietu = '~';
// The mark and the header that the listing reads.
inline constexpr qint64 DlugoscNaglowkaPakietu = 12;
inline constexpr qint64 PoczatekWpisowPakietu = 16;

// One item of the package list.
struct TPakiet {
    QString Podpis;  // the caption the list shows and sorts by
    QString Sciezka; // the file's full path
};

// The caption from a package's first 12 bytes: the header's digits as "yyyy-mm-dd", followed by
// " (" + the long weekday name + ")" when they form a valid date.
QString PodpisPakietu(const QByteArray& naglowek);
// The caption of the file, or nothing when it is no package (its first byte is not "~", its header
// is cut short) or cannot be read.
std::optional<QString> CzytajPodpisPakietu(const QString& sciezka);

// The packages of `folder` that the update window lists: every *.dat (letter case ignored, hidden
// and read-only files too) that is a package and whose day, the file name's first 8 characters as
// yyyy-mm-dd, is not in `listaDni`, sorted by caption (letter case ignored; equal captions in file
// name order). Files that cannot be read are left out. Progress counts the files looked at; false
// ends the listing after the current file.
std::vector<TPakiet> ListujPakiety(const QString& folder, const TListaDni& listaDni,
                                   const TPostep& postep = DalejBezPostepu);

// `RozpakujPakiet`: writes every entry of the package to `katalogBz` + its name (replacing a file
// there; of two entries with one name the later wins), creating the folder when missing. Nothing is
// written unless every entry is whole and every name a plain file name: a damaged package or one
// with a name such as "../x" or "a/b" throws TBladWeWy naming the file. The mark is not tested
// here; only listed packages are unpacked. Returns the names written.
QStringList RozpakujPakiet(const QString& sciezka, const QString& katalogBz);

} // namespace merkat
