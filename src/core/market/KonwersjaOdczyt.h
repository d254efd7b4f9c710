#pragma once

// The quote export's first half: wgpw_all.dat read into memory over threads and its rows put in
// the order they are written. Used by Konwersja.cpp only.

#include "core/common/Postep.h"
#include "core/market/KonwersjaUstawienia.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace merkat::konwersja {

// A name as a sort key: its bytes padded with zeros, the length in the last byte. Comparing keys
// compares the names byte by byte with a name that is the beginning of another first.
struct TKluczNazwy {
    std::uint64_t starsze = 0;
    std::uint64_t mlodsze = 0;
    bool operator==(const TKluczNazwy&) const = default;
    bool operator<(const TKluczNazwy& b) const {
        return starsze != b.starsze ? starsze < b.starsze : mlodsze < b.mlodsze;
    }
};

enum TWartosc { Wolumen, Otwarcie, Maksimum, Minimum, Zamkniecie };

// One record the export writes: its name and date as ids of THistoria, its five numbers.
struct TWiersz {
    std::uint32_t nazwa;
    std::uint32_t data;
    double wartosci[5];
};

// Thrown when the progress callback asked to stop.
struct TPrzerwano {};

// The rows: an array whose pages are first touched by the threads that fill it.
class TWiersze {
public:
    void Przydziel(std::size_t n) {
        dane_.reset(new TWiersz[n]); // left uninitialised: every row used is written first
        rozmiar_ = 0;
    }
    std::size_t size() const { return rozmiar_; }
    void UstawRozmiar(std::size_t n) { rozmiar_ = n; }
    TWiersz* data() { return dane_.get(); }
    const TWiersz& operator[](std::size_t i) const { return dane_[i]; }

private:
    std::unique_ptr<TWiersz[]> dane_;
    std::size_t rozmiar_ = 0;
};

// The history in memory: the fields the export writes, each name and each date once (ids in the
// order of their first appearance among the rows kept), the rows in file order.
struct THistoria {
    std::vector<QByteArray> nazwy; // stored bytes
    std::vector<TKluczNazwy> kluczeNazw;
    std::vector<double> daty;
    std::vector<char> datyWlaczone; // on or after the starting date, when one is set
    TWiersze wiersze;               // of included dates only
    qint64 rekordow = 0;            // whole records of the file
};

// Reads the whole records of `sciezka` with `watki` threads, each taking a run of at least
// `rekordowNaWatek` records (one thread for a smaller file). Progress advances over the records
// read; a stop throws TPrzerwano, a read error TBladWeWy.
THistoria WczytajHistorie(const QString& sciezka, const TUstawieniaKonwersji& u, TRzadkiPostep& raport,
                          int watki, qint64 rekordowNaWatek);

// The rows by name, then date, or by date, then name; rows of the same name and day keep the file
// order.
std::vector<std::uint32_t> Sortuj(const THistoria& h, bool wgNazwy, int watki);

} // namespace merkat::konwersja
