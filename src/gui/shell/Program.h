#pragma once

#include "gui/shell/MainForm.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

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

    // Does `zadanie` once the main window shows after the login: at once when it already shows,
    // never when the login is cancelled. What the start or a second start asked for (the
    // organizer) waits here for the login.
    void PoZalogowaniu(std::function<void(ISrodowiskoOkien&)> zadanie);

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
    bool zalogowano_ = false;
    std::vector<std::function<void(ISrodowiskoOkien&)>> zadania_;
};

// Closing `mainForm` ends the run: once the close is done the application's loop is left at once.
// QCoreApplication::quit() would first ask every other top-level window to close, and one that
// refuses (the messages window while a message is unread) would keep the program running without
// its main window, its data files never packed.
void ZakonczBiegPoZamknieciu(TMainForm& mainForm);

} // namespace merkat::gui
