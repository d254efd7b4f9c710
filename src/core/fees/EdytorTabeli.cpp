#include "core/fees/EdytorTabeli.h"

#include "core/common/Komunikaty.h"
#include "core/common/Liczby.h"
#include "core/common/Pliki.h"

#include <QDir>
#include <QFile>

namespace merkat {
namespace {

const QString Rozszerzenie = QStringLiteral(".prw");

QString PlikTymczasowy(const QString& katalogProgramu) {
    return QDir(katalogProgramu).filePath(QStringLiteral("tmp/tmp.dat"));
}

// The general format the window uses for numbers it formats itself: 1000.01 as "1000,01".
QString Ogolna(double x) {
    return LiczbaOgolna(x);
}

// A stored text as a number; the texts of rows were checked when they were added or changed.
double Liczba(const QString& tekst, const char* pole) {
    double x = 0;
    if (!CzytajLiczbe(tekst, x)) {
        throw TBladWeWy(QStringLiteral("Zła wartość pozycji \"%1\": %2").arg(QLatin1String(pole), tekst));
    }
    return x;
}

// Removes the scratch file however the save ends.
struct TSprzatanie {
    QString sciezka;
    ~TSprzatanie() { QFile::remove(sciezka); }
};

} // namespace

QString TekstWartosciTabeli(int typ, bool pierwszy, bool dodany, const QString& w, const QString& min,
                            const QString& od) {
    if (typ == TypF) {
        return w;
    }
    if (pierwszy) {
        return w + QStringLiteral("% (nie mniej niż ") + min + QStringLiteral(" zł)");
    }
    return min + QStringLiteral(" + ") + w +
           (dodany ? QStringLiteral("% nadwyżki powyżej ") : QStringLiteral("% powyżej ")) + od;
}

TEdytorTabeli::TEdytorTabeli(const QString& katalogProgramu, IKomunikaty& komunikaty)
    : katalogProgramu_(katalogProgramu), komunikaty_(komunikaty) {}

QString TEdytorTabeli::KatalogTabel(const QString& katalogProgramu) {
    return QDir(katalogProgramu).filePath(QStringLiteral("dane/tab_prow"));
}

QString TEdytorTabeli::TekstZakresu(int typ, const QString& od, const QString& doo, bool ostatni) const {
    const bool f = typ == TypF;
    QString koniec;
    if (ostatni) {
        koniec = f ? QStringLiteral(" i więcej szt.") : QStringLiteral(" i więcej zł");
    } else {
        koniec = f ? QStringLiteral(" szt.") : QStringLiteral(" zł");
    }
    return QStringLiteral("Od ") + od + QStringLiteral(" do ") + doo + koniec;
}

void TEdytorTabeli::OdswiezZakresOstatniego(int typ) {
    auto& w = strony_.at(typ).Wiersze;
    if (!w.empty()) {
        w.back().Zakres = TekstZakresu(typ, w.back().Od, w.back().Do, true);
    }
}

QString TEdytorTabeli::PoczatekNastepnego(int typ) const {
    const auto& w = strony_.at(typ).Wiersze;
    double doo = 0;
    if (w.empty() || !CzytajLiczbe(w.back().Do, doo)) {
        return QStringLiteral("0");
    }
    return Ogolna(doo + (typ == TypF ? 1.0 : 0.01));
}

bool TEdytorTabeli::Dodaj(int typ, TPoleTabeli* fokus) {
    TStrona& s = strony_.at(typ);
    if (s.Zaznaczony >= 0) {
        return false; // the add button is off while a row is selected
    }
    const bool f = typ == TypF;
    TPoleTabeli gdzie = TPoleTabeli::Brak;
    double od = 0, doo = 0, w = 0, min = 0;
    const auto sprawdz = [&](const QString& tekst, double& x, const QString& komunikat, TPoleTabeli pole) {
        if (!CzytajLiczbe(tekst, x)) {
            komunikaty_.PokazInfo(komunikat);
            gdzie = pole;
            return false;
        }
        return true;
    };
    bool dobre = sprawdz(s.Pola.Od, od, QStringLiteral("Zła wartość pozycji \"Od\"!"), TPoleTabeli::Od);
    dobre &= sprawdz(s.Pola.Do, doo, QStringLiteral("Zła wartość pozycji \"do\"!"), TPoleTabeli::Do);
    dobre &= sprawdz(s.Pola.W, w, QStringLiteral("Zła wartość pozycji \"wartosc\"!"), TPoleTabeli::W);
    if (!f) {
        dobre &= sprawdz(s.Pola.Min, min, QStringLiteral("Zła wartość pozycji \"wartosc\"!"), TPoleTabeli::W);
    }
    if (dobre && doo < od) {
        komunikaty_.PokazInfo(QStringLiteral("Wartość pozycji \"Od\" większa od pozycji \"do\"!"));
        gdzie = TPoleTabeli::Do;
        dobre = false;
    }
    if (!dobre) {
        if (fokus) {
            *fokus = gdzie;
        }
        return false;
    }
    if (!s.Wiersze.empty()) {
        s.Wiersze.back().Zakres = TekstZakresu(typ, s.Wiersze.back().Od, s.Wiersze.back().Do, false);
    }
    TWierszTabeli r;
    r.Od = s.Pola.Od;
    r.Do = s.Pola.Do;
    r.W = s.Pola.W;
    r.Min = f ? QStringLiteral("0") : s.Pola.Min;
    r.Zakres = TekstZakresu(typ, r.Od, r.Do, true);
    r.Wartosc = TekstWartosciTabeli(typ, s.Wiersze.empty(), true, r.W, r.Min, r.Od);
    s.Wiersze.push_back(r);
    s.Pola = TPolaWierszaTabeli{};
    s.Pola.Od = Ogolna(doo + (f ? 1.0 : 0.01));
    if (fokus) {
        *fokus = TPoleTabeli::Do;
    }
    return true;
}

void TEdytorTabeli::Zaznacz(int typ, int wiersz) {
    TStrona& s = strony_.at(typ);
    if (wiersz < 0 || wiersz >= static_cast<int>(s.Wiersze.size())) {
        s.Zaznaczony = -1;
        s.Pola.Od = PoczatekNastepnego(typ);
        return;
    }
    s.Zaznaczony = wiersz;
    const TWierszTabeli& r = s.Wiersze[static_cast<std::size_t>(wiersz)];
    s.Pola.Od = r.Od;
    s.Pola.Do = r.Do;
    s.Pola.W = r.W;
    s.Pola.Min = r.Min;
}

bool TEdytorTabeli::Zmien(int typ, TPoleTabeli* fokus) {
    TStrona& s = strony_.at(typ);
    if (s.Zaznaczony < 0) {
        return false;
    }
    const bool f = typ == TypF;
    // The bounds of a row stay as they are, so the rows stay contiguous; only the amounts change.
    // They are checked as when a row is added, so the file never gets a text that is no number.
    double w = 0, min = 0;
    bool dobre = true;
    if (!CzytajLiczbe(s.Pola.W, w)) {
        komunikaty_.PokazInfo(QStringLiteral("Zła wartość pozycji \"wartosc\"!"));
        dobre = false;
    }
    if (!f && !CzytajLiczbe(s.Pola.Min, min)) {
        komunikaty_.PokazInfo(QStringLiteral("Zła wartość pozycji \"wartosc\"!"));
        dobre = false;
    }
    if (!dobre) {
        if (fokus) {
            *fokus = TPoleTabeli::W;
        }
        return false;
    }
    const std::size_t i = static_cast<std::size_t>(s.Zaznaczony);
    TWierszTabeli& r = s.Wiersze[i];
    r.W = s.Pola.W;
    r.Min = f ? QStringLiteral("0") : s.Pola.Min;
    const bool ostatni = i + 1 == s.Wiersze.size();
    if (f) {
        r.Zakres = TekstZakresu(typ, r.Od, r.Do, ostatni);
        r.Wartosc = r.W;
    } else {
        const QString od = Ogolna(Liczba(r.Od, "Od"));
        r.Zakres = TekstZakresu(typ, od, Ogolna(Liczba(r.Do, "do")), ostatni);
        r.Wartosc = TekstWartosciTabeli(typ, i == 0, false, Ogolna(w), r.Min, od);
    }
    return true;
}

bool TEdytorTabeli::Usun(int typ) {
    TStrona& s = strony_.at(typ);
    if (s.Wiersze.empty()) {
        return false;
    }
    s.Wiersze.pop_back();
    OdswiezZakresOstatniego(typ);
    s.Zaznaczony = -1;
    s.Pola.Od = PoczatekNastepnego(typ);
    return true;
}

void TEdytorTabeli::Wczytaj(const QString& nazwa) {
    const QString katalog = KatalogTabel(katalogProgramu_);
    QString sciezka = ZwyklaNazwaPliku(nazwa + Rozszerzenie)
                          ? ZnajdzBezWielkosciLiter(katalog, nazwa + Rozszerzenie)
                          : QString();
    if (sciezka.isEmpty()) {
        throw TBladWeWy(QStringLiteral("Nie można otworzyć pliku %1").arg(nazwa + Rozszerzenie));
    }
    const TPlikTabeli t = WczytajTabele(sciezka);
    Nazwa = nazwa;
    Edycja = true;
    sciezkaEdytowanej_ = sciezka;
    DepozytDomyslny = t.DepozytDomyslny;
    for (int typ = 0; typ < LiczbaTypow; ++typ) {
        TStrona& s = strony_.at(typ);
        s = TStrona{};
        const auto& progi = t.Progi.at(static_cast<std::size_t>(typ));
        for (std::size_t i = 0; i < progi.size(); ++i) {
            const TProgProwizji& p = progi[i];
            TWierszTabeli r;
            r.Od = Ogolna(p.Od);
            r.Do = Ogolna(p.Do);
            r.W = Ogolna(p.W);
            r.Min = Ogolna(typ == TypF ? 0.0 : p.Min);
            r.Zakres = TekstZakresu(typ, r.Od, r.Do, i + 1 == progi.size());
            r.Wartosc = TekstWartosciTabeli(typ, i == 0, false, r.W, r.Min, r.Od);
            s.Wiersze.push_back(r);
        }
        s.Pola.Od = PoczatekNastepnego(typ);
    }
}

TPlikTabeli TEdytorTabeli::Tabela() const {
    TPlikTabeli t;
    t.DepozytDomyslny = DepozytDomyslny;
    for (int typ = 0; typ < LiczbaTypow; ++typ) {
        auto& progi = t.Progi.at(static_cast<std::size_t>(typ));
        for (const TWierszTabeli& r : strony_.at(typ).Wiersze) {
            progi.push_back({Liczba(r.Od, "Od"), Liczba(r.Do, "do"), Liczba(r.W, "wartosc"),
                             typ == TypF ? 0.0 : Liczba(r.Min, "wartosc")});
        }
    }
    return t;
}

std::optional<QString> TEdytorTabeli::Zapisz() {
    const QByteArray bajty = KodujTabele(Tabela());
    const QString katalog = KatalogTabel(katalogProgramu_);
    QString cel;
    if (Edycja && !sciezkaEdytowanej_.isEmpty()) {
        cel = sciezkaEdytowanej_;
    } else {
        QString nazwa = OczyscNazweTabeli(Nazwa);
        if (nazwa.isEmpty()) {
            komunikaty_.PokazInfo(QStringLiteral("Podaj nazwę tabeli!"));
            return std::nullopt;
        }
        const auto dozwolona = [this](const QString& n) {
            if (ZwyklaNazwaPliku(n + Rozszerzenie)) {
                return true;
            }
            komunikaty_.PokazInfo(QStringLiteral("Niedozwolona nazwa tabeli: \"%1\"!").arg(n));
            return false;
        };
        if (!dozwolona(nazwa)) {
            return std::nullopt;
        }
        // A taken name (in any letter case, as tables are looked up) is asked again.
        while (!ZnajdzBezWielkosciLiter(katalog, nazwa + Rozszerzenie).isEmpty()) {
            const std::optional<QString> odpowiedz = PytanieONazwe ? PytanieONazwe(nazwa) : std::nullopt;
            if (!odpowiedz) {
                return std::nullopt;
            }
            if (!odpowiedz->trimmed().isEmpty() && dozwolona(*odpowiedz)) {
                nazwa = *odpowiedz;
            }
        }
        Nazwa = nazwa;
        cel = QDir(katalog).filePath(nazwa + Rozszerzenie);
    }
    if (!QDir().mkpath(katalog) || !QDir().mkpath(QDir(katalogProgramu_).filePath(QStringLiteral("tmp")))) {
        throw TBladWeWy(QStringLiteral("Nie można utworzyć folderu %1").arg(katalog));
    }
    const TSprzatanie sprzatanie{PlikTymczasowy(katalogProgramu_)};
    ZapiszAtomowo(sprzatanie.sciezka, bajty);
    if (Edycja && !sciezkaEdytowanej_.isEmpty()) {
        ZapiszAtomowo(cel, CzytajCalyPlik(sprzatanie.sciezka));
    } else if (!QFile::copy(sprzatanie.sciezka, cel)) {
        // QFile::copy never replaces a file, so a table made meanwhile under this name is kept.
        throw TBladWeWy(QStringLiteral("Nie można zapisać pliku %1").arg(cel));
    }
    return cel;
}

bool UsunTabeleProwizji(const QString& katalogProgramu, const QString& nazwa, IKomunikaty& komunikaty) {
    const QString plik = nazwa + Rozszerzenie;
    const QString sciezka = ZwyklaNazwaPliku(plik)
                                ? ZnajdzBezWielkosciLiter(TEdytorTabeli::KatalogTabel(katalogProgramu), plik)
                                : QString();
    if (sciezka.isEmpty()) {
        komunikaty.PokazBlad(QStringLiteral("Nie znaleziono pliku!"), QStringLiteral("601"));
        return false;
    }
    if (komunikaty.PytajTakNie(QStringLiteral("Czy napewno usunąć tabelę \"%1\"?").arg(nazwa)) != mrYes) {
        return false;
    }
    if (!QFile::remove(sciezka)) {
        throw TBladWeWy(QStringLiteral("Nie można usunąć pliku %1").arg(sciezka));
    }
    return true;
}

} // namespace merkat
