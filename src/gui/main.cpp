// merkat: the program's windows.

#include "core/shell/KatalogProgramu.h"
#include "gui/organizer/FormOrganizer.h"
#include "gui/shell/Aplikacja.h"
#include "gui/shell/JedenEgzemplarz.h"
#include "gui/shell/MainForm.h"
#include "gui/shell/Program.h"

#include <cstdio>

using namespace merkat;
using namespace merkat::gui;

int main(int argc, char* argv[]) {
    TAplikacja aplikacja(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Valdor"));
    QCoreApplication::setApplicationName(QStringLiteral("MK"));
    // Closing the main window ends the run; the dialogs made once stay hidden until then.
    QApplication::setQuitOnLastWindowClosed(false);

    // --organizer (the monitor's "Otwórz organizer"): the organizer shown after the login, or by
    // the program already running.
    const bool organizer = TAplikacja::arguments().contains(QStringLiteral("--organizer"));
    TJedenEgzemplarz straz;
    if (!straz.Zajmij(organizer ? ProsbaOrganizera : QString())) {
        if (organizer) {
            return 0;
        }
        // Started from a terminal, the refusal says there too why no window opens.
        std::fprintf(stderr, "%s\n", OdmowaDrugiegoEgzemplarza.toUtf8().constData());
        std::fflush(stderr);
        PokazOdmoweDrugiegoEgzemplarza();
        return 1;
    }

    TProgram program(UstalKatalogProgramu(QCoreApplication::applicationDirPath()));
    QObject::connect(&straz, &TJedenEgzemplarz::Przywolano, [&program](const QString& prosba) {
        if (TMainForm* m = program.MainForm()) {
            m->Przywolaj();
        }
        if (prosba == ProsbaOrganizera) {
            program.PoZalogowaniu(PokazOrganizer);
        }
    });
    if (organizer) {
        program.PoZalogowaniu(PokazOrganizer);
    }
    if (!program.Uruchom()) {
        return 0;
    }
    ZakonczBiegPoZamknieciu(*program.MainForm());
    return TAplikacja::exec();
}
