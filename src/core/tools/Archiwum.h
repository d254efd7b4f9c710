#pragma once

#include "core/common/Postep.h"

#include <QString>

// The archive of portfolios, commission tables and tax tables (*.par), little-endian, three
// sections in this order with no header: every *.prt of dane/portfele, every *.prw of
// dane/tab_prow, every *.pod of dane/tab_pod. A section is a signed 32-bit count N and N entries in
// alphabetical order of the names; an entry is the file name as a short string of 256 bytes, a
// signed 32-bit size S and the file's S bytes unchanged.
namespace merkat {

class IKomunikaty;

struct TSekcjaArchiwum {
    const char* katalog; // below the program root
    const char* maska;
};
inline constexpr TSekcjaArchiwum SekcjeArchiwum[] = {
    {"dane/portfele", "*.prt"},
    {"dane/tab_prow", "*.prw"},
    {"dane/tab_pod", "*.pod"},
};
inline constexpr int DlugoscNazwyWArchiwum = 256;

// The name the save dialog gives a file typed without an extension: ".par" is added.
QString NazwaPlikuArchiwum(const QString& wpisana);

// The archive needs every document window closed: with any open, the question; true when the
// window may open (none open, or the answer yes), after which the caller closes them all.
bool MoznaArchiwizowac(bool saOknaPotomne, IKomunikaty& komunikaty);
QString TekstZamknieciaDoArchiwizacji();

// The engine of the archive window. Progress runs from 0 to N within each section.
class TArchiwum {
public:
    TArchiwum(const QString& katalogProgramu, IKomunikaty& komunikaty)
        : katalog_(katalogProgramu), komunikaty_(komunikaty) {}

    // Writes the archive (an existing file is replaced) and reports success; true closes the window
    // with OK. Any failure reports 802 and leaves the previous file as it was: the archive is
    // written atomically, so no incomplete archive is left looking like a backup.
    bool Eksportuj(const QString& plik, const TPostep& postep = DalejBezPostepu);

    // The question before a restore; true on yes.
    bool PotwierdzImport(const QString& plik);
    // Restores every entry into its section's folder, replacing a file of the same name; other
    // files stay. Each restored file is written atomically. A failure (a truncated archive, a name
    // that is not a plain file name, a missing folder, a file that cannot be written) reports 803;
    // what was restored before it stays.
    bool Importuj(const QString& plik, const TPostep& postep = DalejBezPostepu);

    // What made the last export or import fail (the dialog shows only the numbered message).
    const QString& PowodBledu() const { return powod_; }

    // The names of a section's files, in archive order.
    QStringList PlikiSekcji(const TSekcjaArchiwum& sekcja) const;

private:
    void Eksport(const QString& plik, const TPostep& postep) const;
    void Import(const QString& plik, const TPostep& postep) const;

    QString katalog_;
    IKomunikaty& komunikaty_;
    QString powod_;
};

} // namespace merkat
