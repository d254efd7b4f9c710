#pragma once

#include <QObject>

class QSocketNotifier;

namespace merkat::gui {

// SIGTERM and SIGINT (a logout without a session manager, `kill`, Ctrl+C in a terminal) reach the
// program as a request to close its windows, as the user would close them, instead of ending it
// where it stands with the data files of dane/ unpacked and the plain copies left in tmp/. The
// handler only writes a byte to a pipe; the notifier on the other end emits Odebrano on the GUI
// thread, inside whatever event loop runs (a modal dialog's too). One object at a time; its end
// gives the signals their default action back.
class TSygnalZakonczenia final : public QObject {
    Q_OBJECT
public:
    explicit TSygnalZakonczenia(QObject* rodzic = nullptr);
    ~TSygnalZakonczenia() override;

Q_SIGNALS:
    void Odebrano();

private:
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace merkat::gui
