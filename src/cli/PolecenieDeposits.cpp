#include "cli/Cli.h"
#include "cli/OtwarciePortfela.h"
#include "core/common/Daty.h"
#include "core/common/NumeryBledow.h"
#include "core/common/Pliki.h"
#include "core/fees/Depozyty.h"
#include "core/fees/ModelDepozytow.h"
#include "core/market/ListKursow.h"

#include <QDir>

// The futures margin-deposit table of a portfolio, shown, and changed as its window changes it:
// each edit is one session of the window (the table read, one button, then OK), driven through
// the window's own model.
namespace merkat::cli {
namespace {

void Argumentow(const QStringList& a, int ile, const char* czego) {
    if (a.size() != ile) {
        throw TBladUzycia{QString::fromUtf8(czego)};
    }
}

void PiszWiersze(TKontekst& k, const TModelDepozytow& m) {
    for (int i = 0; i < m.LiczbaWierszy(); ++i) {
        for (int kolumna = KolumnaNazwy; kolumna <= KolumnaMnoznika; ++kolumna) {
            k.Wyjscie << (kolumna == KolumnaNazwy ? "" : "\t") << m.Tekst(i, kolumna);
        }
        k.Wyjscie << '\n';
    }
}

int DepositsShow(TKontekst& k, const QStringList& a) {
    Argumentow(a, 1, "oczekiwano nazwy portfela");
    TModelDepozytow m(k.KatalogProgramu, k.Komunikaty);
    m.WczytajDepozyty(a[0]);
    PiszWiersze(k, m);
    return WyjscieOk;
}

int DepositsTables(TKontekst& k, const QStringList& a) {
    Argumentow(a, 0, "polecenie nie ma argumentów");
    for (const QString& n : NazwyTabelDepozytow(k.KatalogProgramu)) {
        k.Wyjscie << n << '\n';
    }
    return WyjscieOk;
}

// The window's session: the "NAZWA:" choice from the quote database (only its futures can be
// picked), the table of the portfolio read as for a showing. False when the database could not
// be loaded (reported as A203).
bool Otworz(TKontekst& k, TModelDepozytow& m, const QString& portfel) {
    TListKursow baza;
    try {
        baza.Laduj(QDir(k.KatalogProgramu).filePath(QStringLiteral("dane/kursy/wgpw.dat")), k.Komunikaty);
    } catch (const TBladWeWy& b) {
        k.Komunikaty.PokazInfo(b.Tekst());
        k.Komunikaty.PokazBlad(Blad::LadowanieBazy.Tekst(), Blad::LadowanieBazy.Numer());
        return false;
    }
    m.WypelnijListe(baza.WypelnijListe(TypKontraktow));
    m.WczytajDepozyty(portfel);
    m.PrzygotujPokaz();
    return true;
}

// The four fields as typed: the contract one of the choice (or empty, no entry), a '.' in a
// number becomes ',' as the money fields turn it.
TPolaDepozytu Pola(const TModelDepozytow& m, const QStringList& a, int od) {
    const QString& kontrakt = a[od];
    if (!kontrakt.isEmpty() && !m.Kontrakty().contains(kontrakt)) {
        throw TBladUzycia{
            QStringLiteral("%1 nie jest kontraktem terminowym bazy notowań (wielkość liter się liczy)")
                .arg(kontrakt)};
    }
    double dzien = 0;
    if (!CzytajDate(a[od + 1], dzien)) {
        throw TBladUzycia{QStringLiteral("to nie jest data rrrr-mm-dd: %1").arg(a[od + 1])};
    }
    const auto liczba = [](QString t) {
        return t.replace(QLatin1Char('.'), QLatin1Char(','));
    };
    return {kontrakt, dzien, liczba(a[od + 2]), liczba(a[od + 3])};
}

// ROW, counted from 1 in the order `deposits show` prints.
int Wiersz(const TModelDepozytow& m, const QString& tekst) {
    bool ok = false;
    const int w = tekst.toInt(&ok);
    if (!ok || w < 1 || w > m.LiczbaWierszy()) {
        throw TBladUzycia{
            QStringLiteral("tabela nie ma wiersza %1 (ma %2)").arg(tekst).arg(m.LiczbaWierszy())};
    }
    return w - 1;
}

// "OK", and the list as it was saved.
int Zatwierdz(TKontekst& k, const TModelDepozytow& m) {
    m.Zatwierdz();
    PiszWiersze(k, m);
    return WyjscieOk;
}

int DepositsAdd(TKontekst& k, const QStringList& a) {
    Argumentow(a, 5, "oczekiwano: PORTFEL KONTRAKT DATA PROCENT MNOŻNIK");
    TModelDepozytow m(k.KatalogProgramu, k.Komunikaty);
    if (!Otworz(k, m, a[0])) {
        return WyjscieBlad;
    }
    m.UstawPola(Pola(m, a, 1));
    if (m.Dodaj() < 0) {
        return WyjscieBlad; // refused with the window's message; nothing written
    }
    return Zatwierdz(k, m);
}

int DepositsChange(TKontekst& k, const QStringList& a) {
    Argumentow(a, 6, "oczekiwano: PORTFEL WIERSZ KONTRAKT DATA PROCENT MNOŻNIK");
    TModelDepozytow m(k.KatalogProgramu, k.Komunikaty);
    if (!Otworz(k, m, a[0])) {
        return WyjscieBlad;
    }
    m.Zaznacz(Wiersz(m, a[1]));
    m.UstawPola(Pola(m, a, 2));
    if (m.Popraw() < 0) {
        return WyjscieBlad;
    }
    return Zatwierdz(k, m);
}

int DepositsDelete(TKontekst& k, const QStringList& a) {
    Argumentow(a, 2, "oczekiwano: PORTFEL WIERSZ");
    TModelDepozytow m(k.KatalogProgramu, k.Komunikaty);
    if (!Otworz(k, m, a[0])) {
        return WyjscieBlad;
    }
    m.Zaznacz(Wiersz(m, a[1]));
    m.Usun();
    return Zatwierdz(k, m);
}

int DepositsLoadFrom(TKontekst& k, const QStringList& a) {
    Argumentow(a, 2, "oczekiwano: PORTFEL INNY-PORTFEL");
    TModelDepozytow m(k.KatalogProgramu, k.Komunikaty);
    m.WczytajDepozyty(a[0]);
    m.PrzygotujPokaz();
    if (!m.ZaladujZ(a[1])) {
        k.Komunikaty.PokazInfo(QStringLiteral("Nie załadowano tabeli depozytów \"%1\".").arg(a[1].trimmed()));
        return WyjscieBlad;
    }
    // The copy is the table file already; the window's OK would write the same rows again.
    PiszWiersze(k, m);
    return WyjscieOk;
}

int DepositsSave(TKontekst& k, const QStringList& a) {
    Argumentow(a, 1, "oczekiwano nazwy portfela");
    TModelDepozytow m(k.KatalogProgramu, k.Komunikaty);
    m.WczytajDepozyty(a[0]);
    return Zatwierdz(k, m);
}

// The row of a contract, -1 when the table has none.
int WierszKontraktu(const TModelDepozytow& m, const QString& kontrakt) {
    for (int i = 0; i < m.LiczbaWierszy(); ++i) {
        if (m.Tekst(i, KolumnaNazwy) == kontrakt) {
            return i;
        }
    }
    return -1;
}

// By the contract's name: POPRAW of its row when the table has one, otherwise DODAJ; the fields
// not given keep the row's values (a new row: today's expiry, as the window fills it).
int DepositsSet(TKontekst& k, const QStringList& argumenty) {
    QStringList a = argumenty;
    const QString procent = WezOpcje(a, QStringLiteral("--percent"));
    const QString mnoznik = WezOpcje(a, QStringLiteral("--multiplier"));
    const std::optional<double> wygasniecie = WezDate(a, QStringLiteral("--expiry"));
    Argumentow(a, 2, "oczekiwano: PORTFEL KONTRAKT --percent P --multiplier M [--expiry yyyy-mm-dd]");
    TModelDepozytow m(k.KatalogProgramu, k.Komunikaty);
    if (!Otworz(k, m, a[0])) {
        return WyjscieBlad;
    }
    const int wiersz = WierszKontraktu(m, a[1]);
    if (wiersz >= 0) {
        m.Zaznacz(wiersz);
    } else if (procent.isEmpty() || mnoznik.isEmpty()) {
        throw TBladUzycia{QStringLiteral("nowy wiersz %1 potrzebuje --percent i --multiplier").arg(a[1])};
    }
    TPolaDepozytu pola = m.Pola();
    QStringList pozycyjne{a[1], TekstDaty(wygasniecie ? *wygasniecie : pola.DzienWygasniecia),
                          procent.isEmpty() ? pola.TekstProcentu : procent,
                          mnoznik.isEmpty() ? pola.TekstMnoznika : mnoznik};
    m.UstawPola(Pola(m, pozycyjne, 0));
    if ((wiersz >= 0 ? m.Popraw() : m.Dodaj()) < 0) {
        return WyjscieBlad; // refused with the window's message; nothing written
    }
    return Zatwierdz(k, m);
}

int DepositsRemove(TKontekst& k, const QStringList& a) {
    Argumentow(a, 2, "oczekiwano: PORTFEL KONTRAKT");
    TModelDepozytow m(k.KatalogProgramu, k.Komunikaty);
    if (!Otworz(k, m, a[0])) {
        return WyjscieBlad;
    }
    const int wiersz = WierszKontraktu(m, a[1]);
    if (wiersz < 0) {
        k.Komunikaty.PokazInfo(
            QStringLiteral("Tabela depozytów portfela %1 nie ma kontraktu %2!").arg(a[0], a[1]));
        return WyjscieBlad;
    }
    m.Zaznacz(wiersz);
    m.Usun();
    return Zatwierdz(k, m);
}

const bool zarejestrowane = RejestrujPolecenia({
    {"deposits show", "deposits show PORTFOLIO-NAME",
     "The rows of the portfolio's futures margin-deposit table dane/tab_dep/PORTFOLIO-NAME.dpz, in the "
     "deposit window's order: name<TAB>expiry<TAB>percent<TAB>multiplier (numbers as the window shows a "
     "loaded table). A portfolio without a table prints nothing.",
     DepositsShow},
    {"deposits tables", "deposits tables",
     "The deposit tables of dane/tab_dep (the window's \"Załaduj z ...\" choice), one name a line.",
     DepositsTables},
    {"deposits add", "deposits add PORTFOLIO-NAME CONTRACT yyyy-mm-dd PERCENT MULTIPLIER",
     "\"DODAJ\" then \"OK\" in the deposit window: a row from the four fields, put in its place by name, and "
     "the table written; prints the rows as saved. CONTRACT must be a futures contract of the root's quote "
     "database, spelled as it has it (the window's drop-down list), or \"\" for none. PERCENT and "
     "MULTIPLIER are kept as typed ('.' becomes ','); one that is no number, or a percent of 0, is refused "
     "with the window's message and nothing is written (exit 1).",
     DepositsAdd},
    {"deposits change", "deposits change PORTFOLIO-NAME ROW CONTRACT yyyy-mm-dd PERCENT MULTIPLIER",
     "\"POPRAW\" then \"OK\": row ROW (from 1, in the order of `deposits show`) takes the four fields, as "
     "`deposits add` reads them, and the table is written.",
     DepositsChange},
    {"deposits delete", "deposits delete PORTFOLIO-NAME ROW",
     "\"USUŃ\" then \"OK\": row ROW (from 1, in the order of `deposits show`) is removed and the table "
     "written.",
     DepositsDelete},
    {"deposits set",
     "deposits set PORTFOLIO-NAME CONTRACT [--percent P] [--multiplier M] [--expiry yyyy-mm-dd]",
     "By the contract's name: \"POPRAW\" then \"OK\" on its (first) row when the table has one (the options "
     "not "
     "given keep the row's values), otherwise \"DODAJ\" then \"OK\" (--percent and --multiplier needed; "
     "the expiry is today unless given). CONTRACT as for `deposits add`.",
     DepositsSet},
    {"deposits remove", "deposits remove PORTFOLIO-NAME CONTRACT",
     "By the contract's name: \"USUŃ\" of its (first) row then \"OK\". A contract the table lacks is refused "
     "(exit 1).",
     DepositsRemove},
    {"deposits load-from", "deposits load-from PORTFOLIO-NAME OTHER-PORTFOLIO",
     "\"Załaduj z ...\": asks \"Czy załadować dane z tabeli depozytów dla portfela: OTHER?\" (answered "
     "yes only with --yes); on yes the other portfolio's table file is copied over this portfolio's one, "
     "and the rows are printed. Declined, a missing table or a name that is no table of dane/tab_dep load "
     "nothing (exit 1).",
     DepositsLoadFrom},
    {"deposits save", "deposits save PORTFOLIO-NAME",
     "\"OK\" alone: the table read and written again, in name order, names cut to 15 characters; prints "
     "the rows.",
     DepositsSave},
});

} // namespace
} // namespace merkat::cli
