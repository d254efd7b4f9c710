// "&Zamknij program...": the shutdown, as closing the main window.

#include "gui/shell/Rejestracje.h"

namespace merkat::gui {
namespace {

const bool zarejestrowane = RejestrujPolecenie({
    .WMenu = TMiejsceMenu{QStringLiteral("&Portfel"), 5, QStringLiteral("&Zamknij program..."), true},
    .Podpowiedz = QStringLiteral("Zamknij program|Kończy pracę z programem"),
    .Ikona = QStyle::SP_DialogCloseButton,
    .Wykonaj = [](ISrodowiskoOkien& s) { s.ZamknijProgram(); },
});

} // namespace
} // namespace merkat::gui
