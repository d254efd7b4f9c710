#include "cli/Cli.h"
#include "core/shell/Logowanie.h"

namespace merkat::cli {
namespace {

int Login(TKontekst& k, const QStringList& argumenty) {
    QStringList a = argumenty;
    const bool zapamietaj = WezFlage(a, QStringLiteral("--remember"));
    const qsizetype jestHaslo = a.indexOf(QStringLiteral("--password"));
    const QString uzytkownik = WezOpcje(a, QStringLiteral("--user"));
    const QString haslo = WezOpcje(a, QStringLiteral("--password"));
    if (uzytkownik.isEmpty() || jestHaslo < 0 || !a.isEmpty()) {
        throw TBladUzycia{QStringLiteral("podaj --user NAME --password PASS")};
    }
    // The options stand for one showing of each window; a second showing counts as cancelled.
    bool logowaniePokazane = false;
    TOknaLogowania okna;
    okna.Logowanie = [&](QString& u, QString& h, bool& niePytaj) {
        if (logowaniePokazane) {
            return false;
        }
        logowaniePokazane = true;
        u = uzytkownik;
        h = haslo;
        niePytaj = zapamietaj;
        return true;
    };
    okna.Weryfikacja = [&](QString&, QString& hasloB) {
        hasloB = haslo;
        return true;
    };
    TLogowanie logowanie(k.KatalogProgramu, k.Komunikaty);
    if (!Zaloguj(logowanie, okna)) {
        return WyjscieBlad;
    }
    k.Wyjscie << logowanie.Uzytkownik() << '\n';
    return WyjscieOk;
}

const bool zarejestrowane = RejestrujPolecenia({
    {"login", "login --user NAME --password PASS [--remember]",
     "Runs the start-up login with these answers: on the first start (no dane/usr.dat) the user file is "
     "created; --remember stores \"NIE_PYTAJ\", so later logins ask nothing. Prints the logged-in user's "
     "name; exit 1 with \"Niewłaściwe hasło!\" when the name or password is wrong.",
     Login},
});

} // namespace
} // namespace merkat::cli
