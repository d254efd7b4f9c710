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

// One option of a fixed set of values: its index, or -1 when the option is absent.
int Wybor(QStringList& a, const QString& opcja, const QStringList& wartosci) {
    if (!a.contains(opcja)) {
        return -1;
    }
    const QString w = WezOpcje(a, opcja);
    const qsizetype i = wartosci.indexOf(w);
    if (i < 0) {
        throw TBladUzycia{
            QStringLiteral("%1 musi być jednym z: %2").arg(opcja, wartosci.join(QStringLiteral(", ")))};
    }
    return static_cast<int>(i);
}

// What the options set; every other setting stays as `u` holds it (the window's defaults, or a
// loaded set). `doZestawu`: for a set to be saved, which keeps neither the extension nor the
// replace choice, so those options are refused rather than silently dropped.
void ZastosujOpcje(QStringList& a, TUstawieniaKonwersji& u, bool doZestawu) {
    if (doZestawu) {
        for (const QString& opcja : {QStringLiteral("--ext"), QStringLiteral("--replace")}) {
            if (a.contains(opcja)) {
                throw TBladUzycia{QStringLiteral("%1 nie należy do zapisywanych ustawień").arg(opcja)};
            }
        }
    }
    if (a.contains(QStringLiteral("--fields"))) {
        u.Wybrane.clear();
        for (const QChar litera : WezOpcje(a, QStringLiteral("--fields"))) {
            const qsizetype i = QStringLiteral("NDOHLCV").indexOf(litera);
            if (i < 0) {
                throw TBladUzycia{QStringLiteral("--fields: nieznane pole %1 (znane: NDOHLCV)").arg(litera)};
            }
            u.Wybrane << DostepnePola()[i];
        }
    }
    if (a.contains(QStringLiteral("--sep"))) {
        u.Separator = WezOpcje(a, QStringLiteral("--sep"));
    }
    if (a.contains(QStringLiteral("--date-format"))) {
        u.FormatDaty = WezOpcje(a, QStringLiteral("--date-format"));
    }
    const int dziesietny = Wybor(a, QStringLiteral("--decimal"), {QStringLiteral(","), QStringLiteral(".")});
    if (dziesietny >= 0) {
        u.PrzecinekDziesietny = dziesietny == 0;
    }
    static constexpr int Tysiace[] = {SepTysiecyBrak, SepTysiecySpacja, SepTysiecyApostrof};
    const int tysiace =
        Wybor(a, QStringLiteral("--thousands"),
              {QStringLiteral("none"), QStringLiteral("space"), QStringLiteral("apostrophe")});
    if (tysiace >= 0) {
        u.SeparatorTysiecy = Tysiace[tysiace];
    }
    if (a.contains(QStringLiteral("--from"))) {
        const QString od = WezOpcje(a, QStringLiteral("--from"));
        if (!CzytajDate(od, u.Data)) {
            throw TBladUzycia{QStringLiteral("--from: to nie jest data rrrr-mm-dd: %1").arg(od)};
        }
        u.OdDaty = true;
    }
    if (a.contains(QStringLiteral("--header"))) {
        u.Naglowek = WezOpcje(a, QStringLiteral("--header"));
        u.UzyjNaglowka = true;
    }
    const int sortuj = Wybor(a, QStringLiteral("--sort"), {QStringLiteral("name"), QStringLiteral("date")});
    if (sortuj >= 0) {
        u.SortujWgNazwy = sortuj == 0;
    }
    const int wiele = Wybor(a, QStringLiteral("--many"), {QStringLiteral("name"), QStringLiteral("date")});
    if (wiele >= 0) {
        u.JedenPlik = false;
        u.NazwyPlikowZ = wiele;
    }
    if (a.contains(QStringLiteral("--ext"))) {
        const QString rozszerzenie = WezOpcje(a, QStringLiteral("--ext"));
        // The window's field takes a dot and up to 7 letters or digits.
        static const QRegularExpression Wzor(QStringLiteral("^\\.[\\p{L}\\p{N}]{0,7} *$"));
        if (!Wzor.match(rozszerzenie).hasMatch()) {
            throw TBladUzycia{QStringLiteral("--ext: kropka i najwyżej 7 liter lub cyfr, np. .txt")};
        }
        u.Rozszerzenie = rozszerzenie;
    }
    if (WezFlage(a, QStringLiteral("--replace"))) {
        u.Zastap = true;
    }
    if (a.contains(QStringLiteral("--to"))) {
        u.Cel = WezOpcje(a, QStringLiteral("--to"));
    }
    if (WezFlage(a, QStringLiteral("--from-wig"))) {
        if (u.JedenPlik) {
            throw TBladUzycia{QStringLiteral("--from-wig działa tylko z --many")};
        }
        // As the window does when the folder is chosen: an earlier export of the index in the
        // folder sets the starting date; otherwise the date shown stays (--from, or today).
        DataOdZKatalogu(u.Cel, u.Data);
        u.OdDaty = true;
    }
}

int QuotesExport(TKontekst& k, const QStringList& argumenty) {
    QStringList a = argumenty;
    TUstawieniaKonwersji u;
    if (a.contains(QStringLiteral("--settings"))) {
        // "Odczytaj" without its question: nothing shown in a window is overwritten here.
        const QString nazwa = WezOpcje(a, QStringLiteral("--settings"));
        TZestawyKonwersji zestawy;
        if (!zestawy.WczytajBezPytania(u, nazwa, k.Komunikaty)) {
            return WyjscieBlad;
        }
    }
    ZastosujOpcje(a, u, false);
    BezNadmiaru(a);
    const TWynikKonwersji w =
        Konwertuj(u, QDir(KatalogKursow(k)).filePath(QStringLiteral("wgpw_all.dat")), k.Komunikaty);
    return w == TWynikKonwersji::Zakonczona ? WyjscieOk : WyjscieBlad;
}

QString JedenArgument(const QStringList& a) {
    if (a.size() != 1) {
        throw TBladUzycia{QStringLiteral("oczekiwano nazwy ustawień")};
    }
    return a[0];
}

// A set as it is stored: each value's name in the store and the value, in the window's order.
void PiszZestaw(TKontekst& k, const TUstawieniaKonwersji& u) {
    const auto flaga = [](bool b) {
        return b ? QStringLiteral("1") : QStringLiteral("0");
    };
    const std::pair<const char*, QString> wartosci[] = {
        {"Zapisuj dane do jednego pliku", flaga(u.JedenPlik)},
        {"Sortuj wg. nazwy", flaga(u.SortujWgNazwy)},
        {"Użyj nagłówka", flaga(u.UzyjNaglowka)},
        {"Seperator dziesiętny", flaga(u.PrzecinekDziesietny)},
        {"Seperator tysięcy", QString::number(u.SeparatorTysiecy)},
        {"Nazwy plików z", QString::number(u.NazwyPlikowZ)},
        {"Seperator", u.SeparatorUzywany()},
        {"Format daty", u.FormatDaty},
        {"Nagłówek", u.Naglowek},
        {"Konwertuj do", u.Cel},
        {"Wartości", u.Wartosci()},
        {"Data", TekstDaty(u.Data)},
        {"Ustaw od daty", flaga(u.OdDaty)},
    };
    for (const auto& [nazwa, wartosc] : wartosci) {
        k.Wyjscie << QString::fromUtf8(nazwa) << '\t' << wartosc << '\n';
    }
}

int SettingsList(TKontekst& k, const QStringList& a) {
    BezNadmiaru(a);
    for (const QString& nazwa : TZestawyKonwersji().Nazwy()) {
        k.Wyjscie << nazwa << '\n';
    }
    return WyjscieOk;
}

int SettingsShow(TKontekst& k, const QStringList& a) {
    const QString nazwa = JedenArgument(a);
    TUstawieniaKonwersji u;
    if (!TZestawyKonwersji().WczytajBezPytania(u, nazwa, k.Komunikaty)) {
        return WyjscieBlad;
    }
    PiszZestaw(k, u);
    return WyjscieOk;
}

int SettingsSave(TKontekst& k, const QStringList& argumenty) {
    if (argumenty.isEmpty() || argumenty.first().startsWith(QStringLiteral("--"))) {
        throw TBladUzycia{QStringLiteral("oczekiwano nazwy ustawień")};
    }
    const QString nazwa = argumenty.first();
    QStringList a = argumenty.mid(1);
    TUstawieniaKonwersji u;
    ZastosujOpcje(a, u, true);
    BezNadmiaru(a);
    TZestawyKonwersji zestawy;
    if (!zestawy.Zapisz(u, nazwa, k.Komunikaty)) {
        return WyjscieBlad; // refused, or answered no
    }
    TUstawieniaKonwersji zapisane;
    if (!zestawy.WczytajBezPytania(zapisane, nazwa, k.Komunikaty)) {
        return WyjscieBlad;
    }
    PiszZestaw(k, zapisane);
    return WyjscieOk;
}

int SettingsDelete(TKontekst& k, const QStringList& a) {
    const QString nazwa = JedenArgument(a);
    if (!TZestawyKonwersji().Usun(nazwa)) {
        k.Komunikaty.PokazInfo(QStringLiteral("Nie ma ustawień konwersji o nazwie %1!").arg(nazwa));
        return WyjscieBlad;
    }
    return WyjscieOk;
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
    return DefiniujBaze(KatalogKursow(k), lista.Miesiace, k.Komunikaty, DalejBezPostepu,
                        lista.Indeks.get()) == TWynikZakresu::Zakonczony
               ? WyjscieOk
               : WyjscieBlad;
}

const bool zarejestrowane = RejestrujPolecenia({
    {"quotes export",
     "quotes export [--settings NAME] [--to PATH] [--fields NDOHLCV] [--sep TEXT] [--date-format rrrr-mm-dd] "
     "[--decimal , | .] "
     "[--thousands none|space|apostrophe] [--from yyyy-mm-dd] [--header TEXT] [--sort name|date] "
     "[--many name|date [--ext .txt] [--from-wig]] [--replace]",
     "Exports dane/kursy/wgpw_all.dat as delimited text, as the conversion window writes it: one file\n"
     "(--to FILE) or one file per security or per day (--many, --to FOLDER). Fields by letter: N name,\n"
     "D date, O open, H high, L low, C close, V volume. Files are appended to unless --replace.\n"
     "--from-wig takes the starting date from WIG.txt in the folder. --settings NAME starts from the\n"
     "named settings set (as \"Odczytaj\" loads it, without its question); the options given change\n"
     "it for this export only.",
     QuotesExport},
    {"quotes settings list", "quotes settings list",
     "The named settings sets of the conversion window (group Konwerter of the user's settings), one\n"
     "name a line.",
     SettingsList},
    {"quotes settings show", "quotes settings show NAME",
     "The values of the set NAME by their stored names, one name<TAB>value a line, read as \"Odczytaj\"\n"
     "reads them (a missing value: error 346).",
     SettingsShow},
    {"quotes settings save",
     "quotes settings save NAME [--to PATH] [--fields NDOHLCV] [--sep TEXT] [--date-format rrrr-mm-dd] "
     "[--decimal , | .] [--thousands none|space|apostrophe] [--from yyyy-mm-dd] [--header TEXT] "
     "[--sort name|date] [--many name|date [--from-wig]]",
     "\"Zapisz\" of the conversion window: asks \"Zapisać ustawienia?\" (yes only with --yes) and writes\n"
     "the window's settings, its defaults changed by the options as quotes export takes them, into the\n"
     "set NAME (replacing a set of that name); then shows it. Without --from the starting date is\n"
     "today and off. The extension and the replace choice are not part of a set.",
     SettingsSave},
    {"quotes settings delete", "quotes settings delete NAME", "Removes the set NAME with all its values.",
     SettingsDelete},
    {"quotes months", "quotes months",
     "Every month of wgpw_all.dat: key<TAB>1 when wgpw.dat holds quotes of it, else key<TAB>0.",
     QuotesMonths},
    {"quotes limit", "quotes limit yyyy-mm ...",
     "Rebuilds wgpw.dat from wgpw_all.dat with the quotes of exactly the given months.", QuotesLimit},
});

} // namespace
} // namespace merkat::cli
