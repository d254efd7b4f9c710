// "Depozytów zabezpieczających ...": the deposit table of the active portfolio window. Each
// portfolio window owns its table window, so the command only asks the window to show it.

#include "gui/shell/OknoPortfela.h"
#include "gui/shell/Rejestracje.h"

namespace merkat::gui {
namespace {

const bool zarejestrowane = RejestrujPolecenie({
    .WMenu = TMiejsceMenu{QStringLiteral("&Tabele"), 3, QStringLiteral("Depozytów zabezpieczających ...")},
    .Podpowiedz = QStringLiteral("Depozyty zabezpieczające|Tabela depozytów zabezpieczających kontraktów "
                                 "terminowych aktywnego portfela"),
    .Ikona = QStyle::SP_FileDialogContentsView,
    .Wykonaj =
        [](ISrodowiskoOkien& s) {
            // Another child window active (a quote window) or none: nothing to show.
            if (TOknoPortfela* okno = s.AktywnyPortfel()) {
                okno->PokazDepozyty();
            }
        },
    .WymagaOknaPortfela = true,
});

} // namespace
} // namespace merkat::gui
