#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace merkat {

class IKomunikaty;

// What the portfolio chooser does with dane/portfele/: the portfolios it lists and their order,
// deleting one after the question, and copying one in from elsewhere. The window only shows the
// names and passes the clicks on.
class TWyborPortfela {
public:
    TWyborPortfela(const QString& katalogProgramu, IKomunikaty& komunikaty);

    QString KatalogPortfeli() const;

    // Reads the folder again: the base names of its .prt files (the extension in any letter
    // case), sorted as the window's sorted list sorts, in the Polish collation with letter case
    // ignored.
    void Wypelnij();
    const QStringList& Nazwy() const { return nazwy_; }
    int Liczba() const { return static_cast<int>(nazwy_.size()); }
    // The row of `nazwa` (exact spelling), -1 when it is not listed.
    int Wiersz(const QString& nazwa) const { return static_cast<int>(nazwy_.indexOf(nazwa)); }
    // The file behind a row; empty for a row that is not there.
    QString Sciezka(int wiersz) const;

    // "Usuń portfel": asks "Czy usunac portfel: NAME?" and on yes deletes the file and its row.
    // True when deleted. Throws TBladWeWy when the file cannot be deleted (the row stays).
    bool Usun(int wiersz);

    // "Wybierz portfel": copies `zrodlo` in under its own file name. A name that is already in
    // the folder in any letter case is refused with "Taki portfel już znajduje się w bazie
    // programu!"; a name that is no plain .prt file name gets a message of its own. The copy is a
    // new file with the usual permissions (a read-only original gives a writable copy), written
    // whole or not at all. Returns the row of the copy after the list is read again, -1 when
    // nothing was copied. Throws TBladWeWy when the source cannot be read or the copy written;
    // the folder is then as it was.
    int Dodaj(const QString& zrodlo);

private:
    IKomunikaty& komunikaty_;
    QString katalogProgramu_;
    QStringList nazwy_;
    std::vector<QString> pliki_; // the file of each row
};

} // namespace merkat
