#pragma once

#include "core/portfolio/WierszePortfela.h"
#include "core/report/Dokument.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace merkat {

class TListKursow;
class TStanPortfela;

// A purchase lot (code 0) or an initial-state entry (code 2) of one security, as far as earlier
// sales have not used it up yet.
struct TPartia {
    double Data = 0;
    qint64 Ilosc = 0;
    double Netto = 0;
};

// One sale (code 1) of a security.
struct TSprzedaz {
    double Data = 0;
    qint64 Ilosc = 0;
    double Netto = 0;
};

// The working lists of one security, each sorted by day. The sort is stable: operations of one day
// keep the order of the transaction list, so the earlier-entered lot of a day is taken first under
// FIFO and last under LIFO.
struct TListyPapieru {
    std::vector<TPartia> Partie;
    std::vector<TSprzedaz> Sprzedaze;
};

// KosztPap: the cost basis of a sale, taken from the lots first-in-first-out or last-in-first-out;
// the lots it takes are used up.
double KosztPap(const TSprzedaz& sprzedaz, bool fifo, std::vector<TPartia>& partie);
// StopaRoczna: the sale's share of the security's annual rate (a fraction), each portion taken
// from a lot weighted by its cost against `kosztCalkowity`; `dni` gets the days of the last
// portion. Uses the lots up as KosztPap does.
double StopaRoczna(const TSprzedaz& sprzedaz, bool fifo, double kosztCalkowity, std::vector<TPartia>& partie,
                   int& dni);

struct TStopaPapieru {
    QString Nazwa;
    double Koszt = 0;
    double Przychod = 0;
    double StopaOkresu = 0; // percent
    double StopaRoczna = 0; // percent
    int Dni = 0;
    bool Kontrakt = false; // the quote database lists it as a futures contract: no line
};

struct TStopaKontraktow {
    QString Nazwa;
    double Zainwestowano = 0; // the group's "Incom"
    double Zwrocono = 0;      // the group's "ZAMK+VC+RP"
    double StopaOkresu = 0;
    double StopaRoczna = 0;
};

struct TZamknietaPozycja {
    double Data = 0;
    QString Nazwa;
    double Koszt = 0;
    double Przychod = 0;
    double Wynik = 0;
    double Stopa = 0; // percent; 0 when the cost is 0
    bool Kontrakt = false;
};

struct TWynikStop {
    std::vector<TStopaPapieru> Papiery;       // in the order of the security list
    std::vector<TStopaKontraktow> Kontrakty;  // in order of first closing
    std::vector<TZamknietaPozycja> Zamkniete; // shares, bonds, warrants, then futures
    double Przychody = 0;
    double Koszty = 0;
    double StopaPortfela = 0;
    double StopaRocznaPortfela = 0;
    bool Reinwestycja = false;
    TDokument RaportStopy;     // "Stopy zwrotu z inwestycji"
    TDokument RaportZamkniete; // "Zamknięte pozycje"
};

// What the rates read: the transaction list after the rebuild (record amounts in Rekord, shown
// amounts in the texts), the rebuild's security list and closed futures rows, the header's method,
// and the quote database for each security's kind on `Dzis`.
struct TDaneStop {
    const std::vector<TWierszTransakcji>& Transakcje;
    const QStringList& ListaPapierow;
    const std::vector<TWierszZamknietegoKontraktu>& ZamknieteKontrakty;
    bool Fifo = true;
    const TListKursow& Kursy;
    double Dzis = 0;
};

// PrzeliczStopy: both reports, rebuilt from scratch.
TWynikStop PrzeliczStopy(const TDaneStop& dane);
// The same over an open portfolio after its rebuild.
TWynikStop PrzeliczStopy(const TStanPortfela& stan, const TListKursow& kursy);

} // namespace merkat
