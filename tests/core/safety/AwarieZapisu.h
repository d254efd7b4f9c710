#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <sys/resource.h>

// Failures injected into saves, to see what a crash or a full disk leaves on disk.
namespace merkat::test {

// How a piece of work ended in a child process.
enum TWynikDziecka : int {
    Udane = 10,       // returned true
    Nieudane = 11,    // returned false (a failure the operation reported itself)
    WyjatekWeWy = 12, // threw TBladWeWy
    InnyWyjatek = 13,
    Zabity = 14, // ended by a signal
};

// Runs `praca` in a forked child whose files may not grow beyond `limitBajtow` (the kernel then
// refuses the write with EFBIG, as a full disk refuses it with ENOSPC).
TWynikDziecka WDzieckuZLimitem(rlim_t limitBajtow, const std::function<bool()>& praca);

// A full disk inside one folder: while a TPelnyDysk lives, write(2) of this process to files below
// `katalog` has `wolne` bytes in all and then fails with ENOSPC, a short write first, as on a disk
// that fills up. Other files are written as usual.
class TPelnyDysk {
public:
    TPelnyDysk(const QString& katalog, qint64 wolne);
    ~TPelnyDysk();
    TPelnyDysk(const TPelnyDysk&) = delete;
    TPelnyDysk& operator=(const TPelnyDysk&) = delete;
    // How many writes were refused.
    int Odmowy() const;
};

QByteArray CzytajBajty(const QString& sciezka); // empty when there is no such file

} // namespace merkat::test
