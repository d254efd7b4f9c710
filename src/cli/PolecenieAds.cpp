#include "cli/Cli.h"
#include "core/tools/Reklamy.h"

namespace merkat::cli {
namespace {

void PiszWiersz(TKontekst& k, const TReklama& r) {
    k.Wyjscie << r.Identyfikator << '\t' << r.Naglowek << '\t' << r.Odliczanie << '\t'
              << (r.Nieprzeczytana() ? 1 : 0) << '\n';
}

int Ads(TKontekst& k, const QStringList& argumenty) {
    if (!argumenty.isEmpty()) {
        throw TBladUzycia{QStringLiteral("polecenie nie ma argumentów")};
    }
    TReklamy reklamy;
    reklamy.Przeladuj(KatalogReklam(k.KatalogProgramu));
    for (const TReklama& r : reklamy.Wiersze()) {
        PiszWiersz(k, r);
    }
    return WyjscieOk;
}

// A day of the window's one-second timer is the most one command runs.
constexpr int MaksTikow = 86400;

int AdsTick(TKontekst& k, const QStringList& argumenty) {
    QStringList a = argumenty;
    int tiki = 1;
    if (a.contains(QStringLiteral("--ticks"))) {
        bool liczba = false;
        const QString tekst = WezOpcje(a, QStringLiteral("--ticks"));
        tiki = tekst.toInt(&liczba);
        if (!liczba || tiki < 1 || tiki > MaksTikow) {
            throw TBladUzycia{QStringLiteral("--ticks to liczba od 1 do %1: %2").arg(MaksTikow).arg(tekst)};
        }
    }
    if (a.size() != 1) {
        throw TBladUzycia{QStringLiteral("oczekiwano identyfikatora wiadomości")};
    }
    TReklamy reklamy;
    reklamy.Przeladuj(KatalogReklam(k.KatalogProgramu));
    // The row the user selects, known by its identifier (the "ID" column).
    int wiersz = -1;
    for (std::size_t i = 0; i < reklamy.Wiersze().size(); ++i) {
        if (reklamy.Wiersze()[i].Identyfikator == a[0]) {
            if (wiersz >= 0) {
                k.Komunikaty.PokazInfo(QStringLiteral("Identyfikator %1 ma kilka wiadomości!").arg(a[0]));
                return WyjscieBlad;
            }
            wiersz = static_cast<int>(i);
        }
    }
    if (wiersz < 0) {
        k.Komunikaty.PokazInfo(QStringLiteral("Nie ma wiadomości o identyfikatorze %1!").arg(a[0]));
        return WyjscieBlad;
    }
    const TReklama& r = reklamy.Wiersze()[static_cast<std::size_t>(wiersz)];
    for (int i = 0; i < tiki; ++i) {
        const int przed = r.Odliczanie;
        if (reklamy.Tik(wiersz) == TReklamy::TWynikTiku::Nic) {
            if (przed >= 0) {
                // The countdown stayed: the text file could not be marked read.
                k.Komunikaty.PokazInfo(
                    QStringLiteral("Nie udało się oznaczyć wiadomości %1 jako przeczytanej!").arg(a[0]));
                return WyjscieBlad;
            }
            break; // read long ago: further ticks change nothing
        }
    }
    PiszWiersz(k, r);
    return WyjscieOk;
}

const bool zarejestrowane = RejestrujPolecenia({
    {"ads", "ads",
     "The advertising messages of dane/pic/other/ in list order: "
     "identifier<TAB>headline<TAB>countdown<TAB>unread (0|1).",
     Ads},
    {"ads tick", "ads tick ID [--ticks N]",
     "One second of the messages window's timer (N seconds, up to a day) with the message ID selected,\n"
     "counting from the list as it loads: when the countdown reaches 0 the text file gets its \"READED\"\n"
     "line. Prints the row as ads does.",
     AdsTick},
});

} // namespace
} // namespace merkat::cli
