#include "gui/shell/SygnalZakonczenia.h"

#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace merkat::gui {
namespace {

int lacze[2] = {-1, -1};

void Obsluz(int) {
    const char bajt = 1;
    // Only async-signal-safe calls here; a full pipe already has a request waiting.
    [[maybe_unused]] const ssize_t n = ::write(lacze[1], &bajt, 1);
}

void Ustaw(void (*obsluga)(int)) {
    struct sigaction a {};
    a.sa_handler = obsluga;
    sigemptyset(&a.sa_mask);
    a.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &a, nullptr);
    sigaction(SIGINT, &a, nullptr);
}

} // namespace

TSygnalZakonczenia::TSygnalZakonczenia(QObject* rodzic) : QObject(rodzic) {
    if (::pipe2(lacze, O_CLOEXEC | O_NONBLOCK) != 0) {
        lacze[0] = lacze[1] = -1;
        return;
    }
    notifier_ = new QSocketNotifier(lacze[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
        char bufor[16];
        while (::read(lacze[0], bufor, sizeof bufor) > 0) {
        }
        Q_EMIT Odebrano();
    });
    Ustaw(Obsluz);
}

TSygnalZakonczenia::~TSygnalZakonczenia() {
    if (!notifier_) {
        return;
    }
    Ustaw(SIG_DFL);
    delete notifier_;
    ::close(lacze[0]);
    ::close(lacze[1]);
    lacze[0] = lacze[1] = -1;
}

} // namespace merkat::gui
