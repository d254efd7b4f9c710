// "&Otwórz..." / "Otwórz portfel": the portfolio chooser, then the chosen portfolio in its window.

#include "gui/shell/Rejestracje.h"
#include "gui/shell/WybPortfForm.h"

namespace merkat::gui {
namespace {

const bool zarejestrowane = RejestrujPolecenie({
    .WMenu = TMiejsceMenu{QStringLiteral("&Portfel"), 1, QStringLiteral("&Otwórz...")},
    .NaPasku = TMiejscePaska{TPasek::Glowny, 1, QStringLiteral("Otwórz portfel")},
    .Podpowiedz = QStringLiteral("Otwórz portfel...|Pozwala na otwarcie istniejącego portfela"),
    .Ikona = QStyle::SP_DialogOpenButton,
    .Wykonaj =
        [](ISrodowiskoOkien& s) {
            TWybPortfForm* wybor = s.Okno<TWybPortfForm>();
            if (wybor && wybor->exec() == QDialog::Accepted) {
                s.OtworzOkno(wybor->SciezkaWybranego());
            }
        },
    .WymagaOknaPortfela = true,
});

} // namespace
} // namespace merkat::gui
