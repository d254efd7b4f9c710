#include "cli/Cli.h"
#include "core/common/Daty.h"
#include "core/common/Liczby.h"
#include "core/common/NumeryBledow.h"
#include "core/common/Pliki.h"
#include "core/market/DopiszDzien.h"
#include "core/market/ListKursow.h"

#include <QDir>

namespace merkat::cli {
namespace {

QString Kursy(const TKontekst& k) {
    return QDir(k.KatalogProgramu).filePath(QStringLiteral("dane/kursy/"));
}

// The start-up load: a failed load is reported as A203. A load that reported damaged blocks
// (202) still answers, but the command then ends with failure.
bool Zaladuj(TKontekst& k, TListKursow& lista) {
    lista.Inicjuj();
    try {
        lista.Laduj(Kursy(k) + QStringLiteral("wgpw.dat"), k.Komunikaty);
    } catch (const TBladWeWy& b) {
        k.Komunikaty.PokazInfo(b.Tekst());
        k.Komunikaty.PokazBlad(Blad::LadowanieBazy.Tekst(), Blad::LadowanieBazy.Numer());
        return false;
    }
    return true;
}

int Wynik(const TKontekst& k) {
    return k.Komunikaty.LiczbaBledow() == 0 ? WyjscieOk : WyjscieBlad;
}

void Argumentow(const QStringList& a, int ile) {
    if (a.size() != ile) {
        throw TBladUzycia{QStringLiteral("oczekiwano %1 argumentów").arg(ile)};
    }
}

double Data(const QString& tekst) {
    double dzien = 0;
    if (!CzytajDate(tekst, dzien)) {
        throw TBladUzycia{QStringLiteral("to nie jest data rrrr-mm-dd: %1").arg(tekst)};
    }
    return dzien;
}

int QuotesStats(TKontekst& k, const QStringList& a) {
    Argumentow(a, 0);
    TListKursow lista;
    if (!Zaladuj(k, lista)) {
        return WyjscieBlad;
    }
    qint64 kursow = 0;
    double pierwszy = 0;
    double ostatni = 0;
    for (const TKursyPapieru& p : lista.Papiery()) {
        if (p.Kursy.empty()) {
            continue;
        }
        if (kursow == 0 || p.Kursy.front().Data < pierwszy) {
            pierwszy = p.Kursy.front().Data;
        }
        if (kursow == 0 || p.Kursy.back().Data > ostatni) {
            ostatni = p.Kursy.back().Data;
        }
        kursow += p.Liczba();
    }
    k.Wyjscie << "securities\t" << lista.LiczbaPapierow() << '\n' << "quotes\t" << kursow << '\n';
    k.Wyjscie << "first\t" << (kursow > 0 ? TekstDaty(pierwszy) : QString()) << '\n';
    k.Wyjscie << "last\t" << (kursow > 0 ? TekstDaty(ostatni) : QString()) << '\n';
    return Wynik(k);
}

int QuotesList(TKontekst& k, const QStringList& argumenty) {
    QStringList a = argumenty;
    const QString rodzaj = WezOpcje(a, QStringLiteral("--kind"));
    static const QStringList Rodzaje = {QStringLiteral("A"), QStringLiteral("O"), QStringLiteral("F"),
                                        QStringLiteral("W")};
    if (!Rodzaje.contains(rodzaj)) {
        throw TBladUzycia{QStringLiteral("--kind musi być A, O, F albo W")};
    }
    Argumentow(a, 0);
    TListKursow lista;
    if (!Zaladuj(k, lista)) {
        return WyjscieBlad;
    }
    for (const QString& nazwa : lista.WypelnijListe(IndeksTypu(rodzaj))) {
        k.Wyjscie << nazwa << '\n';
    }
    return Wynik(k);
}

int QuotesLast(TKontekst& k, const QStringList& a) {
    Argumentow(a, 1);
    TListKursow lista;
    if (!Zaladuj(k, lista)) {
        return WyjscieBlad;
    }
    double kurs = 0;
    const double data = lista.OstatniKurs(a[0], kurs, DzisDni());
    k.Wyjscie << TekstDaty(data) << '\t' << LiczbaNajkrotszaZKropka(kurs) << '\n';
    return Wynik(k);
}

int QuotesOn(TKontekst& k, const QStringList& a) {
    Argumentow(a, 2);
    const double dzien = Data(a[1]);
    TListKursow lista;
    if (!Zaladuj(k, lista)) {
        return WyjscieBlad;
    }
    int typ = TypAkcji; // an unknown name keeps it, as the entry panels show it
    bool znaleziony = false;
    const double kurs = lista.KursNaDzien(a[0], typ, znaleziony, dzien);
    k.Wyjscie << LiczbaNajkrotszaZKropka(kurs) << '\t' << typ << '\t' << (znaleziony ? 1 : 0) << '\n';
    return Wynik(k);
}

int QuotesMergeDay(TKontekst& k, const QStringList& a) {
    Argumentow(a, 2);
    const double dzien = Data(a[1]);
    // Errors reach the program-wide handler, as they do from the update import.
    const int ile = DopiszDzien(Kursy(k), a[0], dzien);
    k.Wyjscie << ile << '\n';
    return WyjscieOk;
}

const bool zarejestrowane = RejestrujPolecenia({
    {"quotes stats", "quotes stats",
     "Loads the quote database of the root (dane/kursy/wgpw.dat) and prints the number of securities and of "
     "quotes and the first and the last day, one TAB-separated line each.",
     QuotesStats},
    {"quotes list", "quotes list --kind A|O|F|W",
     "The names of the securities of a kind in database order (order of first appearance), one per line.",
     QuotesList},
    {"quotes last", "quotes last NAME",
     "yyyy-mm-dd<TAB>price of the newest quote of NAME (bonds converted to money per bond); a name without "
     "quotes gives today and -1.",
     QuotesLast},
    {"quotes on", "quotes on NAME yyyy-mm-dd",
     "price<TAB>kind-index<TAB>found(0|1): the last positive price on or before the day (Saturday and Sunday "
     "count as the Friday before), bonds converted; found is 1 only after the security's oldest quote.",
     QuotesOn},
    {"quotes merge-day", "quotes merge-day DAYFILE yyyy-mm-dd",
     "Appends the day file (88-byte day records) under the given day to dane/kursy/wgpw_all.dat and wgpw.dat "
     "(both started anew without wgpw_all.dat) and prints the number of quotes appended.",
     QuotesMergeDay},
});

} // namespace
} // namespace merkat::cli
