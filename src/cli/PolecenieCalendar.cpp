#include "cli/Cli.h"
#include "core/common/Daty.h"
#include "core/organizer/Kalendarz.h"
#include "core/organizer/Organizer.h"

#include <QRegularExpression>

namespace merkat::cli {
namespace {

int Calendar(TKontekst& k, const QStringList& a) {
    if (a.size() != 1) {
        throw TBladUzycia{QStringLiteral("oczekiwano miesiąca rrrr-mm")};
    }
    static const QRegularExpression Miesiac(QStringLiteral("^(\\d{4})-(\\d{2})$"));
    const QRegularExpressionMatch m = Miesiac.match(a[0]);
    const int rok = m.hasMatch() ? m.captured(1).toInt() : 0;
    const int miesiac = m.hasMatch() ? m.captured(2).toInt() : 0;
    if (!QDate(rok, miesiac, 1).isValid()) {
        throw TBladUzycia{QStringLiteral("to nie jest miesiąc rrrr-mm: %1").arg(a[0])};
    }
    TOrganizer o(k.KatalogProgramu, k.Komunikaty);
    o.Wczytaj();
    TKalendarz kalendarz(&o);
    kalendarz.Zbuduj(rok, miesiac, true);
    for (const TKomorka& c : kalendarz.Komorki()) {
        k.Wyjscie << c.Numer << '\t' << TekstDaty(c.Data) << '\t' << c.StatusWiadomosci << '\t'
                  << c.StatusWpisow << '\n';
    }
    return k.Komunikaty.LiczbaBledow() == 0 ? WyjscieOk : WyjscieBlad;
}

const bool zarejestrowane = RejestrujPolecenia({
    {"calendar", "calendar yyyy-mm",
     "The month grid of the pop-up calendar, Monday first: for each of the 42 cells\n"
     "cell<TAB>date<TAB>news-status<TAB>entries-status, a status being 0 (none), 1 (unread) or 2 (read).",
     Calendar},
});

} // namespace
} // namespace merkat::cli
