// "Uruchom monitor organizera...": the installation's reminder monitor, in the program root.

#include "core/tools/Ustawienia.h"
#include "gui/shell/Rejestracje.h"

namespace merkat::gui {
namespace {

const bool zarejestrowane = RejestrujPolecenie({
    .WMenu =
        TMiejsceMenu{QStringLiteral("&Narzędzia"), 6, QStringLiteral("Uruchom monitor organizera..."), true},
    .Podpowiedz =
        QStringLiteral("Monitor organizera|Uruchamia monitor przypominający o terminach z organizera"),
    .Ikona = QStyle::SP_MediaPlay,
    .Wykonaj =
        [](ISrodowiskoOkien& s) {
            s.UruchomProgram(SciezkaMonitora(s.KatalogProgramu()), s.KatalogProgramu());
        },
});

} // namespace
} // namespace merkat::gui
