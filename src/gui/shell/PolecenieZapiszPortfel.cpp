// "Zapisz ...": saves the active portfolio window without asking.

#include "gui/shell/OknoPortfela.h"
#include "gui/shell/Rejestracje.h"

namespace merkat::gui {
namespace {

const bool zarejestrowane = RejestrujPolecenie({
    .WMenu = TMiejsceMenu{QStringLiteral("&Portfel"), 4, QStringLiteral("Zapisz ...")},
    .Podpowiedz = QStringLiteral("Zapisz portfel|Zapisuje aktywny portfel"),
    .Ikona = QStyle::SP_DialogSaveButton,
    .Wykonaj =
        [](ISrodowiskoOkien& s) {
            if (TOknoPortfela* okno = s.AktywnyPortfel()) {
                okno->ZapiszBezPytania();
            }
        },
    .WymagaOknaPortfela = true,
});

} // namespace
} // namespace merkat::gui
