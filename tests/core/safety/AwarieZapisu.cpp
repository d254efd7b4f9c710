#include "core/safety/AwarieZapisu.h"

#include "core/common/Pliki.h"

#include <QFile>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <dlfcn.h>
#include <exception>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace merkat::test {
namespace {

struct TStanDysku {
    std::atomic<bool> wlaczony{false};
    std::string katalog; // ends in '/'
    qint64 wolne = 0;
    int odmowy = 0;
};

TStanDysku& Dysk() {
    static TStanDysku stan;
    return stan;
}

bool PlikWKatalogu(int fd, const std::string& katalog) {
    char sciezka[4096];
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t n = readlink(link.c_str(), sciezka, sizeof sciezka - 1);
    if (n <= 0) {
        return false;
    }
    return std::string(sciezka, static_cast<std::size_t>(n)).rfind(katalog, 0) == 0;
}

} // namespace

TWynikDziecka WDzieckuZLimitem(rlim_t limitBajtow, const std::function<bool()>& praca) {
    const pid_t pid = fork();
    if (pid == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{limitBajtow, limitBajtow};
        setrlimit(RLIMIT_FSIZE, &limit);
        int wynik = InnyWyjatek;
        try {
            wynik = praca() ? Udane : Nieudane;
        } catch (const TBladWeWy&) {
            wynik = WyjatekWeWy;
        } catch (const std::exception&) {
            wynik = InnyWyjatek;
        }
        _exit(wynik);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? static_cast<TWynikDziecka>(WEXITSTATUS(status)) : Zabity;
}

TPelnyDysk::TPelnyDysk(const QString& katalog, qint64 wolne) {
    TStanDysku& d = Dysk();
    d.katalog = QFile::encodeName(katalog).toStdString() + "/";
    d.wolne = wolne;
    d.odmowy = 0;
    d.wlaczony = true;
}

TPelnyDysk::~TPelnyDysk() {
    Dysk().wlaczony = false;
}

int TPelnyDysk::Odmowy() const {
    return Dysk().odmowy;
}

QByteArray CzytajBajty(const QString& sciezka) {
    QFile f(sciezka);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace merkat::test

// The test program's own write(2): it passes everything to the C library's, except while a
// TPelnyDysk is in force for the file's folder.
extern "C" ssize_t write(int fd, const void* bufor, size_t ile) {
    using TWrite = ssize_t (*)(int, const void*, size_t);
    static const auto prawdziwy = reinterpret_cast<TWrite>(dlsym(RTLD_NEXT, "write"));
    merkat::test::TStanDysku& d = merkat::test::Dysk();
    if (!d.wlaczony || ile == 0 || !merkat::test::PlikWKatalogu(fd, d.katalog)) {
        return prawdziwy(fd, bufor, ile);
    }
    if (d.wolne <= 0) {
        ++d.odmowy;
        errno = ENOSPC;
        return -1;
    }
    const std::size_t teraz = std::min<std::size_t>(ile, static_cast<std::size_t>(d.wolne));
    const ssize_t n = prawdziwy(fd, bufor, teraz);
    if (n > 0) {
        d.wolne -= n;
    }
    return n;
}
