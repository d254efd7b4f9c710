// "WWW" on the window tool bar: the maker's web page in the browser window.

#include "gui/shell/Rejestracje.h"
#include "gui/tools/FormInformacjaWWW.h"

namespace merkat::gui {
namespace {

const bool zarejestrowane = RejestrujPolecenie({
    .NaPasku = TMiejscePaska{TPasek::Okien, 1, QStringLiteral("WWW")},
    .Podpowiedz = QStringLiteral("WWW|Pokazuje stronę internetową producenta programu"),
    .Ikona = QStyle::SP_DriveNetIcon,
    .Wykonaj = [](ISrodowiskoOkien& s) { PokazStroneProducenta(s); },
});

} // namespace
} // namespace merkat::gui
