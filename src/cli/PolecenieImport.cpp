#include "cli/Cli.h"
#include "core/common/NumeryBledow.h"
#include "core/common/Pliki.h"
#include "core/common/WpisyPaczki.h"
#include "core/import/ImportAktualizacji.h"
#include "core/import/PocztaImportu.h"
#include "core/organizer/Organizer.h"
#include "core/shell/Kodowanie.h"
#include "core/shell/PlikPakowany.h"

#include <QDir>
#include <QFileInfo>

#include <exception>

namespace merkat::cli {
namespace {

// Start-up unscrambles the day list into tmp/dats.ini before the update window reads it; a failure
// is reported as start-up reports it and the list then starts empty.
void PrzygotujListeDni(TKontekst& k) {
    try {
        DekodujListeDni(k.KatalogProgramu);
    } catch (const std::exception& e) {
        k.Komunikaty.PokazBlad(TekstBleduWewnetrznego(QString::fromUtf8(e.what())), NumerBleduWewnetrznego());
    }
}

QString Folder(TKontekst& k, const QString& folder) {
    // The folder tree only offers folders that exist.
    if (!QFileInfo(folder).isDir()) {
        k.Komunikaty.PokazInfo(QStringLiteral("Nie ma katalogu %1").arg(folder));
        return {};
    }
    return folder;
}

// The import packs mk.dat anew from the loose files of dane/, as a running program holds them. On a
// packed root that would drop every file that lies only in mk.dat, the day list among them.
bool RozpakowanyKatalog(TKontekst& k) {
    const QString mk = SciezkaPlikuPakowanego(k.KatalogProgramu);
    if (!QFileInfo(mk).isFile()) {
        return true;
    }
    QString blad;
    const QDir dane(QDir(k.KatalogProgramu).filePath(QStringLiteral("dane")));
    for (const TWpisPaczki& w : CzytajWpisyPaczkiZPliku(mk, 0, &blad)) {
        if (ZwyklaNazwaPliku(w.Nazwa) && !QFileInfo(dane.filePath(w.Nazwa)).isFile()) {
            k.Komunikaty.PokazInfo(
                QStringLiteral("Plik %1 jest tylko w mk.dat: najpierw rozpakuj dane (merkat-cli unpack)")
                    .arg(w.Nazwa));
            return false;
        }
    }
    return true;
}

int Packages(TKontekst& k, const QStringList& a) {
    if (a.size() != 1) {
        throw TBladUzycia{QStringLiteral("oczekiwano jednego katalogu")};
    }
    const QString folder = Folder(k, a[0]);
    if (folder.isEmpty() || !RozpakowanyKatalog(k)) {
        return WyjscieBlad;
    }
    PrzygotujListeDni(k);
    TOrganizer organizer(k.KatalogProgramu, k.Komunikaty);
    TImportAktualizacji import(k.KatalogProgramu, k.Komunikaty, organizer);
    import.Utworz();
    import.Listuj(folder);
    for (const TPakiet& p : import.Pakiety()) {
        k.Wyjscie << p.Podpis << '\t' << p.Sciezka << '\n';
    }
    return WyjscieOk;
}

// The list items of the named package files: a name is taken as given, or else inside the folder.
// False (with a message) when one of them is not on the list.
bool Wybierz(TKontekst& k, const TImportAktualizacji& import, const QString& folder, const QStringList& nazwy,
             std::vector<int>& wybrane) {
    const std::vector<TPakiet>& pakiety = import.Pakiety();
    if (nazwy.isEmpty()) {
        for (std::size_t i = 0; i < pakiety.size(); ++i) {
            wybrane.push_back(static_cast<int>(i));
        }
        return true;
    }
    for (const QString& nazwa : nazwy) {
        QFileInfo plik(nazwa);
        if (!plik.exists()) {
            plik = QFileInfo(QDir(folder).filePath(nazwa));
        }
        const QString sciezka = plik.canonicalFilePath();
        int znaleziony = -1;
        for (std::size_t i = 0; i < pakiety.size() && !sciezka.isEmpty(); ++i) {
            if (QFileInfo(pakiety[i].Sciezka).canonicalFilePath() == sciezka) {
                znaleziony = static_cast<int>(i);
            }
        }
        if (znaleziony < 0) {
            k.Komunikaty.PokazInfo(
                QStringLiteral("Pakietu %1 nie ma na liście pakietów katalogu %2").arg(nazwa, folder));
            return false;
        }
        wybrane.push_back(znaleziony);
    }
    return true;
}

int Import(TKontekst& k, const QStringList& a) {
    if (a.isEmpty()) {
        throw TBladUzycia{QStringLiteral("oczekiwano katalogu pakietów")};
    }
    const QString folder = Folder(k, a[0]);
    if (folder.isEmpty() || !RozpakowanyKatalog(k)) {
        return WyjscieBlad;
    }
    PrzygotujListeDni(k);
    TOrganizer organizer(k.KatalogProgramu, k.Komunikaty);
    organizer.Wczytaj();
    TImportAktualizacji import(k.KatalogProgramu, k.Komunikaty, organizer);
    import.Utworz();
    import.Pokaz();
    import.Listuj(folder);
    std::vector<int> wybrane;
    if (!Wybierz(k, import, folder, a.mid(1), wybrane)) {
        return WyjscieBlad;
    }
    const bool zakonczono = import.Importuj(wybrane);
    k.Wyjscie << import.DopisaneDni() << '\n';
    // As the main window does once the import window closed with OK: the mail the import left is
    // shown, here after the count, and deleted.
    bool pocztaOk = true;
    if (zakonczono) {
        try {
            const std::optional<QString> poczta = OdbierzPoczte(k.KatalogProgramu);
            if (const std::optional<QString> tekst = poczta ? TekstPoczty(*poczta) : std::nullopt) {
                k.Wyjscie << *tekst;
                if (!tekst->endsWith(QLatin1Char('\n'))) {
                    k.Wyjscie << '\n';
                }
            }
        } catch (const TBladWeWy& e) {
            k.Komunikaty.PokazBlad(TekstBleduWewnetrznego(e.Tekst()), NumerBleduWewnetrznego());
            pocztaOk = false;
        }
    }
    // As the window's destruction at exit: the day list back into dane/pobr.dat.
    import.Zapisz();
    return zakonczono && pocztaOk ? WyjscieOk : WyjscieBlad;
}

const bool zarejestrowane = RejestrujPolecenia({
    {"packages", "packages FOLDER",
     "The update packages of FOLDER that the update window lists: every *.dat starting with \"~\" whose day "
     "(the first 8 characters of its name) is not in the day list, as caption<TAB>path in list order (by "
     "caption). The day list is unscrambled from dane/pobr.dat as start-up does (on a packed root, unpack "
     "first).",
     Packages},
    {"import", "import FOLDER [PACKAGE-FILE...]",
     "Imports the listed packages of FOLDER as \"Import danych ...\" does with those items selected (all "
     "listed packages when none is named): renames, texts, banner, repack of mk.dat, news, animations and "
     "the new days merged into dane/kursy/. Prints the number of days merged, then the text of the mail "
     "the import left in tmp/poczta.txt (which is then deleted; a mail of blanks only prints nothing); the "
     "day list is then written "
     "back scrambled into dane/pobr.dat as at exit. The root is taken as during a run, with the packed "
     "files loose in dane/: on a packed root (a file of mk.dat missing from dane/) nothing is done until "
     "unpack has run. Exit 1 when the import ended with an error.",
     Import},
});

} // namespace
} // namespace merkat::cli
