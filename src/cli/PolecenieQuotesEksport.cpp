#include "cli/Cli.h"
#include "core/common/Daty.h"
#include "core/market/Konwersja.h"
#include "core/market/KonwersjaUstawienia.h"
#include "core/market/ZakresDanych.h"

#include <QDir>
#include <QRegularExpression>

namespace merkat::cli {
namespace {

QString KatalogKursow(const TKontekst& k) {
    return QDir(k.KatalogProgramu).filePath(QStringLiteral("dane/kursy"));
}

void BezNadmiaru(const QStringList& a) {
    if (!a.isEmpty()) {
        throw TBladUzycia{QStringLiteral("nieznany argument %1").arg(a.first())};
    }
}

// One option of a fixed set of values; `domyslna` when absent.
int Wybor(QStringList& a, const QString& opcja, const QStringList& wartosci, int domyslna) {
    const QString w = WezOpcje(a, opcja);
    if (w.isEmpty()) {
        return domyslna;
    }
    const qsizetype i = wartosci.indexOf(w);
    if (i < 0) {
        throw TBladUzycia{
            QStringLiteral("%1 musi być jednym z: %2").arg(opcja, wartosci.join(QStringLiteral(", ")))};
    }
    return static_cast<int>(i);
}

TUstawieniaKonwersji UstawieniaZOpcji(QStringList& a) {
    TUstawieniaKonwersji u;
    const QString pola = WezOpcje(a, QStringLiteral("--fields"));
    for (const QChar litera : pola) {
        const qsizetype i = QStringLiteral("NDOHLCV").indexOf(litera);
        if (i < 0) {
            throw TBladUzycia{QStringLiteral("--fields: nieznane pole %1 (znane: NDOHLCV)").arg(litera)};
        }
        u.Wybrane << DostepnePola()[i];
    }
    if (a.contains(QStringLiteral("--sep"))) {
        u.Separator = WezOpcje(a, QStringLiteral("--sep"));
    }
    if (a.contains(QStringLiteral("--date-format"))) {
        u.FormatDaty = WezOpcje(a, QStringLiteral("--date-format"));
    }
    u.PrzecinekDziesietny =
        Wybor(a, QStringLiteral("--decimal"), {QStringLiteral(","), QStringLiteral(".")}, 0) == 0;
    static constexpr int Tysiace[] = {SepTysiecyBrak, SepTysiecySpacja, SepTysiecyApostrof};
    u.SeparatorTysiecy =
        Tysiace[Wybor(a, QStringLiteral("--thousands"),
                      {QStringLiteral("none"), QStringLiteral("space"), QStringLiteral("apostrophe")}, 0)];
    const QString od = WezOpcje(a, QStringLiteral("--from"));
    if (!od.isEmpty()) {
        if (!CzytajDate(od, u.Data)) {
            throw TBladUzycia{QStringLiteral("--from: to nie jest data rrrr-mm-dd: %1").arg(od)};
        }
        u.OdDaty = true;
    }
    if (a.contains(QStringLiteral("--header"))) {
        u.Naglowek = WezOpcje(a, QStringLiteral("--header"));
        u.UzyjNaglowka = true;
    }
    u.SortujWgNazwy =
        Wybor(a, QStringLiteral("--sort"), {QStringLiteral("name"), QStringLiteral("date")}, 0) == 0;
    const int wiele =
        Wybor(a, QStringLiteral("--many"), {QStringLiteral("name"), QStringLiteral("date")}, -1);
    const QString rozszerzenie = WezOpcje(a, QStringLiteral("--ext"));
    if (wiele >= 0) {
        u.JedenPlik = false;
        u.NazwyPlikowZ = wiele;
    }
    if (!rozszerzenie.isEmpty()) {
        // The window's field takes a dot and up to 7 letters or digits.
        static const QRegularExpression Wzor(QStringLiteral("^\\.[\\p{L}\\p{N}]{0,7} *$"));
        if (!Wzor.match(rozszerzenie).hasMatch()) {
            throw TBladUzycia{QStringLiteral("--ext: kropka i najwyżej 7 liter lub cyfr, np. .txt")};
        }
        u.Rozszerzenie = rozszerzenie;
    }
    u.Zastap = WezFlage(a, QStringLiteral("--replace"));
    u.Cel = WezOpcje(a, QStringLiteral("--to"));
    if (WezFlage(a, QStringLiteral("--from-wig"))) {
        if (u.JedenPlik) {
            throw TBladUzycia{QStringLiteral("--from-wig działa tylko z --many")};
        }
        // As the window does when the folder is chosen: an earlier export of the index in the
        // folder sets the starting date; otherwise the date shown stays (--from, or today).
        DataOdZKatalogu(u.Cel, u.Data);
        u.OdDaty = true;
    }
    return u;
}

int QuotesExport(TKontekst& k, const QStringList& argumenty) {
    QStringList a = argumenty;
    const TUstawieniaKonwersji u = UstawieniaZOpcji(a);
    BezNadmiaru(a);
    const TWynikKonwersji w =
        Konwertuj(u, QDir(KatalogKursow(k)).filePath(QStringLiteral("wgpw_all.dat")), k.Komunikaty);
    return w == TWynikKonwersji::Zakonczona ? WyjscieOk : WyjscieBlad;
}

int QuotesMonths(TKontekst& k, const QStringList& a) {
    BezNadmiaru(a);
    const TListaMiesiecy lista = ZaladujMiesiace(KatalogKursow(k), k.Komunikaty);
    if (lista.Wynik != TWynikZakresu::Zakonczony) {
        return WyjscieBlad;
    }
    for (const TMiesiac& m : lista.Miesiace) {
        k.Wyjscie << m.Klucz << '\t' << (m.Zaznaczony ? '1' : '0') << '\n';
    }
    return WyjscieOk;
}

int QuotesLimit(TKontekst& k, const QStringList& a) {
    static const QRegularExpression Wzor(QStringLiteral("^(\\d{4})-(\\d{2})$"));
    QStringList klucze;
    for (const QString& m : a) {
        const QRegularExpressionMatch z = Wzor.match(m);
        const int miesiac = z.hasMatch() ? z.captured(2).toInt() : 0;
        if (miesiac < 1 || miesiac > 12) {
            throw TBladUzycia{QStringLiteral("miesiąc musi być rrrr-mm: %1").arg(m)};
        }
        klucze << KluczMiesiaca(z.captured(1).toInt(), miesiac);
    }
    // The window ticks months of the list it has just loaded; so does this command.
    TListaMiesiecy lista = ZaladujMiesiace(KatalogKursow(k), k.Komunikaty);
    if (lista.Wynik != TWynikZakresu::Zakonczony) {
        return WyjscieBlad;
    }
    for (TMiesiac& m : lista.Miesiace) {
        m.Zaznaczony = klucze.removeAll(m.Klucz) > 0;
    }
    if (!klucze.isEmpty()) {
        k.Komunikaty.PokazInfo(QStringLiteral("Brak notowań z miesiąca %1!").arg(klucze.first()));
        return WyjscieBlad;
    }
    return DefiniujBaze(KatalogKursow(k), lista.Miesiace, k.Komunikaty) == TWynikZakresu::Zakonczony
               ? WyjscieOk
               : WyjscieBlad;
}

const bool zarejestrowane = RejestrujPolecenia({
    {"quotes export",
     "quotes export --to PATH [--fields NDOHLCV] [--sep TEXT] [--date-format rrrr-mm-dd] [--decimal , | .] "
     "[--thousands none|space|apostrophe] [--from yyyy-mm-dd] [--header TEXT] [--sort name|date] "
     "[--many name|date [--ext .txt] [--from-wig]] [--replace]",
     "Exports dane/kursy/wgpw_all.dat as delimited text, as the conversion window writes it: one file\n"
     "(--to FILE) or one file per security or per day (--many, --to FOLDER). Fields by letter: N name,\n"
     "D date, O open, H high, L low, C close, V volume. Files are appended to unless --replace.\n"
     "--from-wig takes the starting date from WIG.txt in the folder.",
     QuotesExport},
    {"quotes months", "quotes months",
     "Every month of wgpw_all.dat: key<TAB>1 when wgpw.dat holds quotes of it, else key<TAB>0.",
     QuotesMonths},
    {"quotes limit", "quotes limit yyyy-mm ...",
     "Rebuilds wgpw.dat from wgpw_all.dat with the quotes of exactly the given months.", QuotesLimit},
});

} // namespace
} // namespace merkat::cli
