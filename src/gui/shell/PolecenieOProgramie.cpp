// "&O programie...": the About window, modally.

#include "gui/shell/InfoForm.h"
#include "gui/shell/Rejestracje.h"

namespace merkat::gui {
namespace {

const bool zarejestrowane = RejestrujPolecenie({
    .WMenu = TMiejsceMenu{QStringLiteral("Po&moc"), 2, QStringLiteral("&O programie...")},
    .Podpowiedz = QStringLiteral("O programie...|Informacje o programie"),
    .Ikona = QStyle::SP_MessageBoxInformation,
    .Wykonaj =
        [](ISrodowiskoOkien& s) {
            if (TInfoForm* okno = s.Okno<TInfoForm>()) {
                okno->exec();
            }
        },
});

} // namespace
} // namespace merkat::gui
