#pragma once

#include "core/common/PorownajPozycje.h"
#include "core/portfolio/RekordyPortfela.h"

#include <QString>
#include <QStringList>

#include <array>

// The rows of the portfolio window's lists as the core keeps them: exactly the texts the lists
// show (hidden columns included), plus the numbers the texts were made from.
namespace merkat {

// Column titles, the caption's title first. Hidden columns have an empty title.
extern const std::array<const char*, 11> TytulyTransakcji;
extern const std::array<const char*, 13> TytulyKasy;
extern const std::array<const char*, 10> TytulyPosiadanych;
extern const std::array<const char*, 12> TytulyZamknietychKontraktow;

// One securities operation of the transaction list. Columns: 0 PAPIER, 1 TRANSAKCJA, 2 ILOŚĆ,
// 3 KURS, 4 BRUTTO, 5 PROWIZJA, 6 NETTO, 7 UWAGI, 8 TypPapieru, 9 RodzajOp (8 and 9 hidden). The
// texts are always made from the record (WierszTransakcji).
struct TWierszTransakcji {
    TOpPap Rekord; // the row's own copy of the record
    QString Caption;
    QStringList Kolumny;
    int Ikona = -1; // the operation code 0, 1 or 2; -1 for a code the program never writes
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

// One row of the cash ledger. Columns: 0 TYP OPERACJI, 1 OPIS OPERACJI, 2 KASA WINIEN, 3 KASA MA,
// 4 SALDO GOTÓWKOWE, then hidden: 5 marker "STP"/"PAP"/"USR", 6 signed amount, 7 code, 8 debit,
// 9 credit, 10 title, 11 index flag "T"/"F".
struct TWierszKasy {
    static constexpr int LiczbaKolumn = 12;

    double Data = 0;
    QString Caption;
    std::array<QString, LiczbaKolumn> Kolumny; // kept in the row: a long ledger is many rows
    TKwotyWiersza Kwoty;
    double Kwota = 0; // the signed amount of column 6
    int Ikona = -1;

    QStringList Lista() const { return QStringList(Kolumny.begin(), Kolumny.end()); }
};

// One row of the holdings list. Columns: 0 ILOŚĆ, 1 WARTOŚĆ, 2 KURS, 3 Z DNIA, 4 the value as a
// number (never shown), 5 ŚREDNIA CENA ZAKUPU, 6 MIN. CENA ZAKUPU, 7 MAX. CENA ZAKUPU,
// 8 ZYSK/STRATA. Rows of the composition-on-a-day list stop after column 4.
struct TWierszPosiadania {
    QString Caption;
    QStringList Kolumny;
    qint64 Ilosc = 0;   // signed: below 0 an open short futures position
    double Wartosc = 0; // column 4
    double Kurs = 0;    // the price behind column 2
    double DataKursu = 0;
    double SredniaCena = 0; // before the split scaling of column 5
    double MinCena = -1;
    double MaxCena = -1;
    double Wynik = 0;
    int Z = 1; // the product of every split of the security, which scales column 5
    bool IkonaSplitu = false;

    TPozycjaListy Pozycja() const { return {Caption, Kolumny}; }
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
