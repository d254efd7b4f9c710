#include "cli/Cli.h"
#include "core/shell/DaneProgramu.h"
#include "core/shell/PlikPakowany.h"

namespace merkat::cli {
namespace {

void Wypisz(TKontekst& k, const QStringList& nazwy) {
    for (const QString& n : nazwy) {
        k.Wyjscie << n << '\n';
    }
}

int Pack(TKontekst& k, const QStringList& argumenty) {
    if (!argumenty.isEmpty()) {
        throw TBladUzycia{QStringLiteral("pack nie ma argumentów")};
    }
    // The banner list of a run is the one start-up loaded from dane/pobrane.bnr.
    const QStringList banery = WczytajListeBanerow(k.KatalogProgramu);
    const int bledyPrzed = k.Komunikaty.LiczbaBledow();
    Wypisz(k, ZapiszDaneProgramu(k.KatalogProgramu, banery, k.Komunikaty));
    return k.Komunikaty.LiczbaBledow() == bledyPrzed ? WyjscieOk : WyjscieBlad;
}

int Unpack(TKontekst& k, const QStringList& argumenty) {
    if (!argumenty.isEmpty()) {
        throw TBladUzycia{QStringLiteral("unpack nie ma argumentów")};
    }
    Wypisz(k, PrzygotujPlikPakowany(k.KatalogProgramu));
    return WyjscieOk;
}

const bool zarejestrowane = RejestrujPolecenia({
    {"pack", "pack",
     "Packs the small data files of dane/ into mk.dat as shutdown does: the BANNER.SWF entry of the old "
     "mk.dat back into dane/, dane/pobrane.bnr saved, the listed files packed anew and deleted from dane/. "
     "Prints the names packed.",
     Pack},
    {"unpack", "unpack",
     "Unpacks mk.dat into dane/ as start-up does (with no mk.dat, the loose files are packed first). Prints "
     "the names unpacked.",
     Unpack},
});

} // namespace
} // namespace merkat::cli
