// "&Opodatkowania..." / "Podatki": the tax tables are loaded with a portfolio, but nothing
// computes with them, which the command says. Its tool button is there, hidden.

#include "core/common/Komunikaty.h"
#include "gui/shell/Rejestracje.h"

namespace merkat::gui {
namespace {

const bool zarejestrowane = RejestrujPolecenie({
    .WMenu = TMiejsceMenu{QStringLiteral("&Tabele"), 2, QStringLiteral("&Opodatkowania...")},
    .NaPasku = TMiejscePaska{TPasek::Glowny, 6, QStringLiteral("Podatki")},
    .Podpowiedz = QStringLiteral("Podatki...|Tabele opodatkowania dochodów kapitałowych"),
    .Ikona = QStyle::SP_FileDialogDetailedView,
    .Wykonaj =
        [](ISrodowiskoOkien& s) {
            s.Komunikaty().PokazInfo(
                QStringLiteral("Funkcja naliczania podatku od dochodów kapitalowych jest nieaktywna!"));
        },
    .PrzyciskUkryty = true,
});

} // namespace
} // namespace merkat::gui
