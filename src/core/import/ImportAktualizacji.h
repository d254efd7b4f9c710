#pragma once

#include "core/common/Postep.h"
#include "core/import/ImportListaDni.h"
#include "core/import/ImportPakiety.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// The engine of the update window "Aktualizacja bazy danych ...": the day list, the listing of a
// folder's packages and the import of the chosen ones into the quote database, the portfolios,
// the pictures, the banner and the news. The window shows this state and forwards its buttons.
namespace merkat {

class IKomunikaty;
class IOrganizerImportu;

// What the import tells the windows around it; an empty function is skipped.
struct TOknaImportu {
    // LabelInf: "Dekompresuję dane ..." while unpacking, "Dekoduję dane ..." while merging days.
    std::function<void(const QString& napis)> Napis;
    // BitBtnSTOP enabled (while unpacking) or disabled.
    std::function<void(bool wlaczony)> PrzyciskStop;
    // mk.dat has just been packed and unpacked anew: the main window takes the banner list
    // unpacked into dane/pobrane.bnr and reloads its advertising pane from dane/banner.swf.
    std::function<void(const QStringList& banery)> PrzeladujBaner;
    // New messages may lie in dane/pic/other/: the advertising window reloads its list.
    std::function<void()> OdswiezReklamy;
};

inline constexpr const char* NapisDekompresji = "Dekompresuję dane ...";
inline constexpr const char* NapisDekodowania = "Dekoduję dane ...";

// QSettings("Valdor", "MK"), group "Ustawienia", value "UaktDir": the last folder listed; the
// user's home folder when absent. Folders here have no drive letter, so "UaktDrv" is not kept.
QString WczytajFolderImportu();
void ZapiszFolderImportu(const QString& folder);

class TImportAktualizacji {
public:
    TImportAktualizacji(const QString& katalogProgramu, IKomunikaty& komunikaty, IOrganizerImportu& organizer,
                        TOknaImportu okna = {});

    // Creation at start-up, after the day list was unscrambled into tmp/dats.ini: loads ListaDni.
    // Without tmp/dats.ini the list starts empty and the failed read is reported as an error
    // nobody caught (MK001), as is a file that cannot be read.
    void Utworz();
    // The window's creation at the program's start-up: Utworz(), except on a root that has never
    // had a day list (neither dane/pobr.dat nor tmp/dats.ini: the first run, before any import).
    // That list starts empty with nothing reported, as a missing dane/pobr.dat is normal then.
    void UtworzPrzyStarcie();
    const TListaDni& ListaDni() const { return listaDni_; }

    // Each showing of the window: no import has completed yet.
    void Pokaz() {
        zakonczonoImport_ = false;
        zmienionoBaze_ = false;
    }

    // The chosen folder changed: lists its packages whose day has not been imported yet. A stop
    // request (Przerwij, or the progress callback's false) ends the listing after the current file;
    // a request left over from an interrupted import is cleared first.
    void Listuj(const QString& folder, const TPostep& postep = DalejBezPostepu);
    const std::vector<TPakiet>& Pakiety() const { return pakiety_; }

    // "Import danych ...": imports the packages of Pakiety() at the indexes `wybrane` (taken in
    // list order; others ignored). In order: tmp/bz/ emptied; each package unpacked into it
    // (progress per package; a stop request ends this loop and skips every step up to the
    // emptying); company renames; texts, banner, repack of mk.dat, news and animations installed;
    // each new day merged into the quote database and added to ListaDni (progress per merged
    // day; this phase cannot be stopped); tmp/bz/ emptied. True when the import ran to its end,
    // also after a stop: the window then closes with OK. An error ends the import where it
    // happened, is reported as MK001 and gives false; tmp/bz/ is emptied by the next import.
    bool Importuj(const std::vector<int>& wybrane, const TPostep& postep = DalejBezPostepu);
    // "Przerwij ...": the stop request.
    void Przerwij() { przerwij_ = true; }

    // True after an import ran to its end; the main window then reloads the quote database.
    bool ZakonczonoImport() const { return zakonczonoImport_; }
    // The database files changed (a day merged, a company renamed) since the window was shown,
    // even when an error ended the import after that: the quote database must be reloaded.
    bool WymagaPrzeladowania() const { return zakonczonoImport_ || zmienionoBaze_; }
    // Days merged by the last import.
    int DopisaneDni() const { return dopisaneDni_; }

    // Destruction at exit: empty lines leave ListaDni, which is saved to tmp/dats.ini and scrambled
    // into dane/pobr.dat (before the main window packs that file). Throws TBladWeWy.
    void Zapisz();
    // The window's destruction at exit: Zapisz(), unless the root started without a day list and
    // still has no day in it, when there is no list to keep and no file is made. True when the
    // list was written. Throws TBladWeWy.
    bool ZapiszPrzyWyjsciu();

    // `RozpakujPakiet` into tmp/bz/.
    QStringList RozpakujPakiet(const QString& sciezka) const;

    QString KatalogBz() const;

private:
    bool Zatrzymano(const TPostep& postep, qint64 zrobione, qint64 wszystkie);
    void OproznijBz() const;
    QStringList PlikiBz(const QString& maska) const;
    void Dekompresuj(const std::vector<int>& wybrane, const TPostep& postep);
    void ZmienNazwy();
    void ZainstalujTeksty() const;
    void ZainstalujBaner() const;
    void Przepakuj() const;
    void ZainstalujWiadomosciDni() const;
    void ZainstalujAnimacje() const;
    void DopiszDni(const TPostep& postep);
    void UstawNapis(const char* napis) const;
    void UstawStop(bool wlaczony) const;
    QString Sciezka(const char* wzgledna) const;

    QString katalog_;
    IKomunikaty& komunikaty_;
    IOrganizerImportu& organizer_;
    TOknaImportu okna_;
    TListaDni listaDni_;
    std::vector<TPakiet> pakiety_;
    bool bezListyDni_ = false;
    bool przerwij_ = false;
    bool zakonczonoImport_ = false;
    bool zmienionoBaze_ = false;
    int dopisaneDni_ = 0;
};

} // namespace merkat
