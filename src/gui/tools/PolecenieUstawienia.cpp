// "Ustawienia programu...": the settings window over the store. It needs the data files for
// itself, so open child windows are closed first, after asking; on OK the settings are stored
// and applied.

#include "core/tools/Ustawienia.h"
#include "gui/shell/Rejestracje.h"
#include "gui/tools/FormUstawienia.h"

namespace merkat::gui {
namespace {

const bool zarejestrowane = RejestrujPolecenie({
    .WMenu = TMiejsceMenu{QStringLiteral("&Narzędzia"), 1, QStringLiteral("Ustawienia programu...")},
    .Podpowiedz = QStringLiteral("Ustawienia programu...|Pozwala na zmianę ustawień programu"),
    .Ikona = QStyle::SP_FileDialogInfoView,
    .Wykonaj =
        [](ISrodowiskoOkien& s) {
            TFormUstawienia* okno = s.Okno<TFormUstawienia>();
            if (!okno || !MoznaEdytowacUstawienia(!s.OknaPotomne().isEmpty(), s.Komunikaty()) ||
                !s.ZamknijWszystkieOkna()) {
                return;
            }
            okno->UstawKontrolki(CzytajUstawienia(TDomyslneUstawien::Wypelnianie, okno->Kontrolki()));
            if (okno->exec() == QDialog::Accepted) {
                ZapiszUstawienia(okno->Kontrolki());
                s.ZastosujUstawienia();
            }
        },
});

} // namespace
} // namespace merkat::gui
