#pragma once

#include <QWidget>

class QProgressBar;

namespace merkat::gui {

// The start-up window: borderless, centred on the screen, with the hourglass cursor, shown from
// the start until the login.
class TLogo final : public QWidget {
    Q_OBJECT
public:
    explicit TLogo(QWidget* rodzic = nullptr);

    QProgressBar* Gauge() const { return gauge_; }
    // Sets the gauge (0 to 100) and lets the window paint: start-up runs on this thread.
    void UstawWskaznik(int procent);

private:
    QProgressBar* gauge_ = nullptr;
};

} // namespace merkat::gui
