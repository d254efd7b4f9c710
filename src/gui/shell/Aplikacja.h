#pragma once

#include <QApplication>
#include <QString>

#include <exception>

namespace merkat {
class IKomunikaty;
}

namespace merkat::gui {

// The application with the program-wide handler of errors that no operation caught: each is shown
// as "Wystąpił błąd wewnętrzny: " + its text under the number MK001 with the request line, and
// the program goes on.
class TAplikacja final : public QApplication {
    Q_OBJECT
public:
    TAplikacja(int& argc, char** argv);

    bool notify(QObject* odbiorca, QEvent* zdarzenie) override;
    // Where the handler shows errors; none: a dialog of its own.
    void UstawKomunikaty(IKomunikaty* komunikaty) { komunikaty_ = komunikaty; }
    IKomunikaty* Komunikaty() const { return komunikaty_; }

private:
    IKomunikaty* komunikaty_ = nullptr;
};

// The program's icon for every window: the installed icon of the desktop entry from the icon
// theme, or the picture installed beside the executable. Called as the first window a user works
// in is shown (the login or the main window); the theme lookup takes milliseconds that the splash
// need not wait for. Once only; later calls do nothing.
void UstawIkoneProgramu();

// The handler's message.
void PokazBladWewnetrzny(IKomunikaty& komunikaty, const QString& tekstBledu);

// Runs `dzialanie` and shows what it throws as the handler would. Window code calls it where an
// error is expected (a file, the network), so the error never has to unwind through the toolkit.
// True when nothing was thrown.
template <typename F> bool ObsluzBledy(IKomunikaty& komunikaty, F&& dzialanie) {
    try {
        dzialanie();
        return true;
    } catch (const std::exception& e) {
        PokazBladWewnetrzny(komunikaty, QString::fromUtf8(e.what()));
        return false;
    }
}

} // namespace merkat::gui
