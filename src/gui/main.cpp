// merkat: the program's windows.

#include "core/common/Pliki.h"
#include "core/shell/KatalogProgramu.h"
#include "core/shell/OpcjeProgramu.h"
#include "core/shell/WczesneLadowanie.h"
#include "gui/common/KomunikatyOkien.h"
#include "gui/organizer/FormOrganizer.h"
#include "gui/shell/Aplikacja.h"
#include "gui/shell/JedenEgzemplarz.h"
#include "gui/shell/MainForm.h"
#include "gui/shell/Program.h"

#include <cstdio>
#include <memory>
#include <optional>

using namespace merkat;
using namespace merkat::gui;

#ifndef MERKAT_BUDOWA_WYKONYWALNE
#define MERKAT_BUDOWA_WYKONYWALNE ""
#define MERKAT_BUDOWA_UDOSTEPNIONE ""
#endif

int main(int argc, char* argv[]) {
    QStringList argumenty;
    for (int i = 1; i < argc; ++i) {
        argumenty << QString::fromLocal8Bit(argv[i]);
    }
    const TOpcjeProgramu opcje = CzytajOpcjeProgramu(argumenty, QStringLiteral(MERKAT_WERSJA));
    if (opcje.Koniec) {
        std::fputs(opcje.Tekst.toLocal8Bit().constData(), opcje.KodWyjscia == 0 ? stdout : stderr);
        return opcje.KodWyjscia;
    }
    const TBudowa budowa{QString::fromUtf8(MERKAT_BUDOWA_WYKONYWALNE),
                         QString::fromUtf8(MERKAT_BUDOWA_UDOSTEPNIONE)};
    // The root, known before the application object where the system names the executable
    // (Qt's applicationDirPath() reads the same) so that the quote database, the longest step of
    // the start, loads from here on when the root is made already. A first start loads once it
    // has made it; a second copy refused below only waits for this load before it ends. Nothing
    // before the load's take-over writes the files it reads.
    std::optional<TKatalogStartu> katalog;
    if (const QString wykonywalne = KatalogWykonywalnegoProcesu(); !wykonywalne.isEmpty()) {
        katalog = UstalKatalogStartu(OtoczenieProcesu(wykonywalne, opcje.Demo, budowa));
    }
    std::shared_ptr<TWczesneLadowanie> ladowanie;
    if (katalog && MaKatalogProgramu(katalog->Katalog)) {
        ladowanie = std::make_shared<TWczesneLadowanie>(katalog->Katalog);
    }
    TAplikacja aplikacja(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Valdor"));
    QCoreApplication::setApplicationName(QStringLiteral("MK"));
    // The desktop entry's name, for the task bar and the window frames (the icon comes with the
    // first window a user works in: UstawIkoneProgramu).
    QGuiApplication::setDesktopFileName(QStringLiteral("merkat"));
    // Closing the main window ends the run; the dialogs made once stay hidden until then.
    QApplication::setQuitOnLastWindowClosed(false);

    // --organizer (the monitor's "Otwórz organizer"): the organizer shown after the login, or by
    // the program already running.
    TJedenEgzemplarz straz;
    if (!straz.Zajmij(opcje.Organizer ? ProsbaOrganizera : QString())) {
        if (opcje.Organizer) {
            return 0;
        }
        // Started from a terminal, the refusal says there too why no window opens.
        std::fprintf(stderr, "%s\n", OdmowaDrugiegoEgzemplarza.toUtf8().constData());
        std::fflush(stderr);
        UstawIkoneProgramu();
        PokazOdmoweDrugiegoEgzemplarza();
        return 1;
    }

    if (!katalog) {
        katalog =
            UstalKatalogStartu(OtoczenieProcesu(QCoreApplication::applicationDirPath(), opcje.Demo, budowa));
    }
    // The first start of a user (or of --demo) makes the root from the installed files.
    try {
        UtworzKatalogStartu(*katalog);
    } catch (const TBladWeWy& b) {
        std::fprintf(stderr, "merkat: %s\n", b.what());
        UstawIkoneProgramu();
        TKomunikatyOkien().PokazBlad(b.Tekst(), QString());
        return 1;
    }
    TOpcjeGlownegoOkna opcjeOkna;
    opcjeOkna.Ladowanie = std::move(ladowanie);
    TProgram program(katalog->Katalog, nullptr, std::move(opcjeOkna));
    QObject::connect(&straz, &TJedenEgzemplarz::Przywolano, [&program](const QString& prosba) {
        if (TMainForm* m = program.MainForm()) {
            m->Przywolaj();
        }
        if (prosba == ProsbaOrganizera) {
            program.PoZalogowaniu(PokazOrganizer);
        }
    });
    if (opcje.Organizer) {
        program.PoZalogowaniu(PokazOrganizer);
    }
    if (!program.Uruchom()) {
        return 0;
    }
    ZakonczBiegPoZamknieciu(*program.MainForm());
    return TAplikacja::exec();
}
