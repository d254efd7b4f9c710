// The windows of the shell, the shared dialogs and the settings: made once at start-up.

#include "gui/common/Dialogi.h"
#include "gui/common/FormCzekaj.h"
#include "gui/common/FormNazwa.h"
#include "gui/shell/InfoForm.h"
#include "gui/shell/LoginForm.h"
#include "gui/shell/MainForm.h"
#include "gui/shell/PoleceniaGlowne.h"
#include "gui/shell/WybPortfForm.h"
#include "gui/tools/FormInformacjaWWW.h"
#include "gui/tools/FormUstawienia.h"

namespace merkat::gui {
namespace {

template <typename T> TUtworzOkno Zwykle() {
    return [](TMainForm& m) -> std::unique_ptr<QWidget> {
        return std::make_unique<T>(&m);
    };
}

const bool utworzone = [] {
    RejestrujOknoProgramu("TLoginForm", Zwykle<TLoginForm>());
    RejestrujOknoProgramu("TInfoForm", Zwykle<TInfoForm>());
    RejestrujOknoProgramu("TWybPortfForm", [](TMainForm& m) -> std::unique_ptr<QWidget> {
        return std::make_unique<TWybPortfForm>(&m, m.Komunikaty(), m.KatalogProgramu());
    });
    RejestrujOknoProgramu("TFormNazwa", Zwykle<TFormNazwa>());
    RejestrujOknoProgramu("TFormBaza", Zwykle<TFormBaza>());
    RejestrujOknoProgramu("TYesNoBottomDlg", Zwykle<TYesNoBottomDlg>());
    RejestrujOknoProgramu("TYesNoCancelBottomDlg", Zwykle<TYesNoCancelBottomDlg>());
    RejestrujOknoProgramu("TPasswordDlgWer", Zwykle<TPasswordDlgWer>());
    RejestrujOknoProgramu("TFormInformacjaWWW", Zwykle<TFormInformacjaWWW>());
    RejestrujOknoProgramu("TFormCzekaj", Zwykle<TFormCzekaj>());
    RejestrujOknoProgramu("TFormUstawienia", [](TMainForm& m) -> std::unique_ptr<QWidget> {
        auto okno = std::make_unique<TFormUstawienia>(&m, m.Komunikaty());
        okno->UstawProxy(m.Proxy());
        okno->PokazStroneProducenta = [&m] {
            m.ToolButtonWWWClick();
        };
        return okno;
    });
    RejestrujOknoProgramu("TOkDlg", Zwykle<TOkDlg>());
    RejestrujOknoProgramu("TErrorDlg", Zwykle<TErrorDlg>());
    return true;
}();

} // namespace
} // namespace merkat::gui
