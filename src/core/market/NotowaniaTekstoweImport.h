#pragma once

#include "core/common/Postep.h"
#include "core/market/NotowaniaTekstowe.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace merkat {

class IKomunikaty;

struct TPlikDoImportu {
    QString Sciezka;
    TOpcjeNotowan Opcje; // the user's name and kind for this file, when given
};

// One instrument of one file, as the import took it.
struct TWynikPapieru {
    QString Plik; // the path as given
    QString Nazwa;
    std::uint8_t Typ = 'A';
    bool TypZgadniety = true;
    qint64 Dopisane = 0;
    qint64 Pominiete = 0;
};

struct TWynikImportuNotowan {
    std::vector<TWynikPapieru> Papiery; // by file, then in the order of the instruments' first lines
    QStringList Odrzucone;              // files refused as a whole (each was reported)
    bool Przerwany = false;             // stopped through the progress callback: nothing was written
};

// Reads the quote files and merges every file that reads whole into the database in
// `katalogKursow` (dane/kursy/) in one rewrite (ScalHistorie). A file that cannot be read, or
// has any field that does not parse, is reported with PokazInfo (the file and line named) and
// none of its quotes is merged; the other files go on. A name cut to 15 characters is reported
// too. Progress runs over the bytes of the files read and then of the database files; a stop
// writes nothing. Database input/output errors propagate as TBladWeWy, nothing written.
TWynikImportuNotowan ImportujNotowaniaTekstowe(const QString& katalogKursow,
                                               const std::vector<TPlikDoImportu>& pliki,
                                               IKomunikaty& komunikaty,
                                               const TPostep& postep = DalejBezPostepu);

} // namespace merkat
