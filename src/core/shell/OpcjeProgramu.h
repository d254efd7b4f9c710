#pragma once

#include <QString>
#include <QStringList>

// The command line of `merkat`.
namespace merkat {

struct TOpcjeProgramu {
    bool Demo = false;      // --demo: start on the user's own copy of the demo
    bool Organizer = false; // --organizer: show the organizer after the login, or ask the running program
    // --help, --version or a wrong argument: print Tekst (to stdout when KodWyjscia is 0, else to
    // stderr) and end with KodWyjscia instead of starting.
    bool Koniec = false;
    int KodWyjscia = 0;
    QString Tekst;
};

// `argumenty` without the program's name.
TOpcjeProgramu CzytajOpcjeProgramu(const QStringList& argumenty, const QString& wersja);

// The text of `merkat --help` (also the source of its manual page).
QString PomocProgramu();

} // namespace merkat
