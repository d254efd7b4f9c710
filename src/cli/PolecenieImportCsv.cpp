#include "cli/Cli.h"
#include "core/market/NotowaniaTekstoweImport.h"

#include <QDir>
#include <QFileInfo>

namespace merkat::cli {
namespace {

int QuotesImportCsv(TKontekst& k, const QStringList& argumenty) {
    QStringList a = argumenty;
    const QString rodzaj = WezOpcje(a, QStringLiteral("--kind"));
    const QString nazwa = WezOpcje(a, QStringLiteral("--name"));
    static const QStringList Rodzaje = {QStringLiteral("A"), QStringLiteral("O"), QStringLiteral("F"),
                                        QStringLiteral("W")};
    if (!rodzaj.isEmpty() && !Rodzaje.contains(rodzaj)) {
        throw TBladUzycia{QStringLiteral("--kind musi być A, O, F albo W")};
    }
    if (a.isEmpty()) {
        throw TBladUzycia{QStringLiteral("brak plików")};
    }
    for (const QString& plik : a) {
        if (plik.startsWith(QStringLiteral("--"))) {
            throw TBladUzycia{QStringLiteral("nieznana opcja %1").arg(plik)};
        }
    }
    TOpcjeNotowan opcje;
    opcje.Nazwa = nazwa;
    opcje.Typ = rodzaj.isEmpty() ? 0 : static_cast<std::uint8_t>(rodzaj.front().toLatin1());
    std::vector<TPlikDoImportu> pliki;
    for (const QString& plik : a) {
        pliki.push_back({plik, opcje});
    }
    // Database errors reach the program-wide handler, as they do from the update import.
    const TWynikImportuNotowan wynik = ImportujNotowaniaTekstowe(
        QDir(k.KatalogProgramu).filePath(QStringLiteral("dane/kursy")), pliki, k.Komunikaty);
    for (const TWynikPapieru& p : wynik.Papiery) {
        k.Wyjscie << QFileInfo(p.Plik).fileName() << '\t' << p.Nazwa << '\t'
                  << QLatin1Char(static_cast<char>(p.Typ)) << '\t' << p.Dopisane << '\t' << p.Pominiete
                  << '\n';
    }
    return wynik.Odrzucone.isEmpty() ? WyjscieOk : WyjscieBlad;
}

const bool zarejestrowane = RejestrujPolecenia({
    {"quotes import-csv", "quotes import-csv [--kind A|O|F|W] [--name NAME] FILE...",
     "Merges quote files downloaded from stooq.pl (CSV: Data,Otwarcie,Najwyzszy,Najnizszy,Zamkniecie,Wolumen "
     "or "
     "Date,Open,High,Low,Close,Volume; named by the file, wig20_d.csv is WIG20) or bossa.pl/stooq.pl "
     "Metastock "
     "ASCII (<TICKER>,<DTYYYYMMDD>,... or <TICKER>,<PER>,<DATE>,<TIME>,...) into dane/kursy/wgpw_all.dat, "
     "wgpw.dat and the companies' .kur files, in day order. A name and day the database already has keeps "
     "the "
     "database's quote. --name gives the instrument's name, --kind its kind (default: guessed from the "
     "name). "
     "Prints FILE<TAB>NAME<TAB>KIND<TAB>merged<TAB>skipped per instrument; a file with a field that does not "
     "parse is reported with its line and not merged (exit 1).",
     QuotesImportCsv},
});

} // namespace
} // namespace merkat::cli
