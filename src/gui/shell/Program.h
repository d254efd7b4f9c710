#pragma once

#include "gui/shell/MainForm.h"

#include <QString>

#include <memory>

namespace merkat {
class IKomunikaty;
}

namespace merkat::gui {

class TLogo;
class TSygnalZakonczenia;

// One run of the program after the single-instance guard: the start-up in its order, and at the
// end the windows destroyed in reverse order with the data files packed last.
class TProgram {
public:
    // `komunikaty` null: messages go to the shared dialogs. `opcje` go to the main window.
    explicit TProgram(const QString& katalogProgramu, IKomunikaty* komunikaty = nullptr,
                      TOpcjeGlownegoOkna opcje = {});
    ~TProgram();

    // The start-up window, the main window's creation with the data steps, the windows made once,
    // then the login and the main window shown. False when the login was cancelled: the program
    // ends.
    bool Uruchom();

    TMainForm* MainForm() const { return mainForm_.get(); }
    TLogo* Logo() const { return logo_.get(); }

private:
    void PokazMainForm();

    QString katalog_;
    IKomunikaty* komunikaty_;
    TOpcjeGlownegoOkna opcje_;
    std::unique_ptr<TSygnalZakonczenia> sygnal_;
    bool zadanoKonca_ = false; // SIGTERM or SIGINT came
    std::unique_ptr<TLogo> logo_;
    std::unique_ptr<TMainForm> mainForm_;
};

} // namespace merkat::gui
