#pragma once

#include "core/common/Bajty.h"
#include "core/common/KrotkiNapis.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

// The split list dane/Split.dat: every recorded stock split (security, day, factor).
namespace merkat {

// One record of Split.dat: from `Data` on, one old share of `Nazwa` counts as `Wspolczynnik` new ones.
struct TSplit {
    static constexpr std::size_t Rozmiar = 272;

    TNapis256 Nazwa;
    double Data = 0;
    std::int32_t Wspolczynnik = 1;
    TBajty<4> NieUzywane{};

    static TSplit Czytaj(const std::uint8_t* zrodlo);
    void Pisz(std::uint8_t* cel) const;
};

// The largest Split.dat the program reads (about a quarter of a million splits).
inline constexpr qint64 MaksRozmiarSplitow = qint64(64) << 20;

// The records of the bytes, whole records only: a trailing piece shorter than a record is no
// split, as a file of fixed-size records counts only whole ones.
std::vector<TSplit> DekodujSplity(const QByteArray& dane);
QByteArray KodujSplity(const std::vector<TSplit>& splity);

// dane/Split.dat below the program root.
QString SciezkaSplitow(const QString& katalogProgramu);

// The cumulative split factor of `nazwa` for a price or quantity of `dzien`: the product of the
// factors of every record whose name equals `nazwa` with only a..z compared without case, and
// whose Data >= dzien. 1 when the file does not exist. The file is read on every call, so a saved
// change takes effect at once. Throws TBladWeWy when the file exists but cannot be read.
int WspolczynnikSplitu(const QString& nazwa, const QString& sciezkaSplitow, double dzien);

// The splits of one name (compared as above), read once, for a caller that needs the factor of
// many days: WspolczynnikSplitu of each day is WspolczynnikZeSplitow of these records.
std::vector<TSplit> SplityPapieru(const QString& nazwa, const QString& sciezkaSplitow);
int WspolczynnikZeSplitow(const std::vector<TSplit>& splity, double dzien);

} // namespace merkat
