#pragma once

#include "core/portfolio/RekordyPortfela.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

// The rows of the portfolio window's lists as the core keeps them: the numbers, names and marks
// the program works with, and the texts the lists show (hidden columns included), which are made
// from them (TekstyWierszy.h) and serve display only. Where a figure is taken from what a list
// shows (an amount rounded to the grosz), the row holds that figure as read back from its text.
namespace merkat {

// Column titles, the caption's title first. Hidden columns have an empty title.
extern const std::array<const char*, 11> TytulyTransakcji;
extern const std::array<const char*, 13> TytulyKasy;
extern const std::array<const char*, 10> TytulyPosiadanych;
extern const std::array<const char*, 12> TytulyZamknietychKontraktow;

// One securities operation of the transaction list. The record copy holds what the row is (name,
// operation, code, kind, quantity, price); the texts are always made from it (WierszTransakcji).
struct TWierszTransakcji {
    // The columns in list order, after the caption (DATA); the last two are hidden.
    enum TKolumna : int {
        KolPapier,
        KolTransakcja,
        KolIlosc,
        KolKurs,
        KolBrutto,
        KolProwizja,
        KolNetto,
        KolUwagi,
        KolTypPapieru,
        KolRodzajOp,
        LiczbaKolumn
    };

    TOpPap Rekord; // the row's own copy of the record
    // KURS, BRUTTO, PROWIZJA and NETTO as the list shows them, read back (rounded to the grosz;
    // 0 for an empty text). The report totals and the rates of return take these, not the record.
    double KursPokazany = 0;
    double BruttoPokazane = 0;
    double ProwizjaPokazana = 0;
    double NettoPokazane = 0;
    QString Caption;
    QStringList Kolumny; // for display only
    int Ikona = -1;      // the operation code 0, 1 or 2; -1 for a code the program never writes
};

// The row of a record: its texts from the record, the copy equal to it.
TWierszTransakcji WierszTransakcji(const TOpPap& r);
// The row of a record as a portfolio is opened: an initial-state (code 2) copy gets zero gross and
// net, since such securities carry no cash; the texts still show the stored amounts.
TWierszTransakcji WierszTransakcjiZPliku(const TOpPap& r);

// A futures record's margin deposit at its own price: the nominal value times its deposit percent.
inline double DepozytOperacji(const TOpPap& r) {
    return r.WartoscBrutto * r.Depozyt / 100;
}

struct TKwotyWiersza {
    double Winien = 0;
    double Ma = 0;
    double Przeplyw = 0; // flow counted only for the portfolio's value
};

// What a ledger row stands for.
enum class TRodzajWierszaKasy : std::uint8_t {
    SaldoPoczatkowe,   // "Saldo początkowe"
    OperacjaPapieru,   // a purchase or sale of securities
    OperacjaFinansowa, // a stored cash operation
    Rozliczenie,       // "Rozliczenie kontraktu": the settlement of a futures closing
    BiezacyWynik,      // "Bieżący wynik na kontraktach": the open positions' result, dated today
};

// The ledger's hidden marker: "STP" the initial balance, "PAP" a securities operation, "USR" every
// other row (the settlements and the current result too, though no stored operation is behind them).
enum class TZnacznikKasy : std::uint8_t { Stp, Pap, Usr };

TZnacznikKasy ZnacznikKasy(TRodzajWierszaKasy rodzaj);

// One row of the cash ledger.
struct TWierszKasy {
    // The columns in list order, after the caption (DATA); from KolZnacznik on they are hidden.
    enum TKolumna : int {
        KolTyp,          // TYP OPERACJI
        KolOpis,         // OPIS OPERACJI
        KolWinien,       // KASA WINIEN
        KolMa,           // KASA MA
        KolSaldo,        // SALDO GOTÓWKOWE
        KolZnacznik,     // "STP" / "PAP" / "USR"
        KolKwota,        // credit less debit
        KolKod,          // -1, the RodzajOp of a securities row, 3
        KolLiczbaWinien, // the debit as a number
        KolLiczbaMa,     // the credit as a number
        KolTytul,        // the title the report's choice lists
        KolFlaga,        // "T" / "F"
        LiczbaKolumn
    };

    // The codes besides a securities row's RodzajOp.
    static constexpr int KodSalda = -1;      // the initial balance
    static constexpr int KodUzytkownika = 3; // a cash operation, a settlement, the current result

    double Data = 0;
    TRodzajWierszaKasy Rodzaj = TRodzajWierszaKasy::SaldoPoczatkowe;
    QString TypOperacji; // the operation's name or the row's fixed title
    QString Opis;        // the description
    // The title: the security's name, the cash operation's name, "1" for a settlement and for the
    // current result.
    QString Tytul;
    int Kod = KodSalda;         // KodSalda, the RodzajOp of a securities row, or KodUzytkownika
    bool WplywNaIndeks = false; // a cash operation whose flow counts as income of the portfolio index
    TKwotyWiersza Kwoty;
    double Kwota = 0; // credit less debit, as the hidden number column gives it
    double Saldo = 0; // the running balance after the row
    // KASA WINIEN and KASA MA as shown, read back (rounded to the grosz; 0 for an empty column):
    // the cash report totals these.
    double WinienPokazany = 0;
    double MaPokazany = 0;
    QString Caption;
    // For display only; an array in the row, not a list of its own: a long ledger is many rows.
    std::array<QString, LiczbaKolumn> Kolumny;
    int Ikona = -1;

    TZnacznikKasy Znacznik() const { return ZnacznikKasy(Rodzaj); }
    QStringList Lista() const { return QStringList(Kolumny.begin(), Kolumny.end()); }
};

// One row of the holdings list, or of the composition-on-a-day list, whose rows stop after
// KolWartoscLiczba.
struct TWierszPosiadania {
    // The columns in list order, after the caption (PAPIER, the security's name).
    enum TKolumna : int {
        KolIlosc,         // ILOŚĆ
        KolWartosc,       // WARTOŚĆ
        KolKurs,          // KURS
        KolZDnia,         // Z DNIA
        KolWartoscLiczba, // the value as a number, never shown
        KolSredniaCena,   // ŚREDNIA CENA ZAKUPU
        KolMinCena,       // MIN. CENA ZAKUPU
        KolMaxCena,       // MAX. CENA ZAKUPU
        KolWynik,         // ZYSK/STRATA
        LiczbaKolumn
    };
    static constexpr int LiczbaKolumnSkladu = KolWartoscLiczba + 1;

    QString Caption;
    QStringList Kolumny;     // for display only
    qint64 Ilosc = 0;        // signed: below 0 an open short futures position
    double Wartosc = 0;      // the value as its number column reads back
    double Kurs = 0;         // the price behind KURS
    double KursPokazany = 0; // KURS as shown, read back: the result is reckoned from it
    double DataKursu = 0;
    double SredniaCena = 0; // before the split scaling of its column
    double MinCena = -1;
    double MaxCena = -1;
    double Wynik = 0;
    int Z = 1; // the product of every split of the security, which scales the average's column
    bool IkonaSplitu = false;
};

// One closed futures position (the hidden list the rates of return read): caption "Data", then
// "Nazwa" and the ten numbers as full-precision number texts.
struct TWierszZamknietegoKontraktu {
    double Data = 0;
    QString Nazwa;
    double VC = 0;       // realised result R
    double RP = 0;       // deposit difference U
    double Depozyt = 0;  // the closing's deposit percent
    double ZaInw = 0;    // opening value W
    double Prowizja = 0; // the closing's commission
    double ZamkVcRp = 0; // returned: the closing's deposit less its commission, plus R and U
    double Incom = 0;    // invested: W x M x deposit percent / 100 plus the commission
    QString Caption;
    QStringList Kolumny;
};

// The number texts of the lists: the shortest text that reads back to the same real.
QString TekstLiczby(double wartosc);
// What reading a number text of `wartosc` back gives: the value itself, except that -0 reads as 0
// and a value that is no finite number (whose text is no number) reads as 0.
double OdczytLiczby(double wartosc);
// A money text as shown, read back after its grouping spaces are removed; 0 when it is no number.
double KwotaZTekstu(const QString& tekst);

// The four status strips, the same on every page of the window.
struct TPaskiStanu {
    QString WartoscPortfela;
    QString KontoZwykle;
    QString Depozyt;                  // empty, and then hidden, without a margin deposit
    QString ZyskKontraktow;           // always shown
    bool StrataNaKontraktach = false; // shown in red

    bool DepozytWidoczny() const { return !Depozyt.isEmpty(); }
};

TPaskiStanu PaskiStanu(double wartoscPortfela, double kontoZwykle, double depozyt, double zyskZFutures);

} // namespace merkat
