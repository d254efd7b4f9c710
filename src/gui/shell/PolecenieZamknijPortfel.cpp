// "Zamknij...": closes the active child window when it is a portfolio window (a quote window
// stays).

#include "gui/shell/Rejestracje.h"

#include <QMdiSubWindow>

namespace merkat::gui {
namespace {

const bool zarejestrowane = RejestrujPolecenie({
    .WMenu = TMiejsceMenu{QStringLiteral("&Portfel"), 3, QStringLiteral("Zamknij...")},
    .Podpowiedz = QStringLiteral("Zamknij portfel|Zamyka aktywne okno portfela"),
    .Ikona = QStyle::SP_DialogCloseButton,
    .Wykonaj =
        [](ISrodowiskoOkien& s) {
            if (s.AktywnyPortfel()) {
                s.AktywneOkno()->close();
            }
        },
    .WymagaOknaPortfela = true,
});

} // namespace
} // namespace merkat::gui
