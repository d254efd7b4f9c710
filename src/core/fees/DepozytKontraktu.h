#pragma once

#include "core/common/Bajty.h"
#include "core/common/KrotkiNapis.h"

#include <QByteArray>

#include <cstdint>
#include <vector>

// Futures margin-deposit table files dane/tab_dep/<portfolio>.dpz: a plain sequence of 40-byte
// records, no header, no count.
namespace merkat {

struct TDepozytKontraktu {
    static constexpr std::size_t Rozmiar = 40;

    TNapis16 Kontrakt;
    std::int32_t DzienWygasniecia = 0; // whole days since 1899-12-30
    TBajty<4> NieUzywane{};
    double ProcentDepozytu = 0; // margin deposit in percent of the nominal value
    double Mnoznik = 0;         // zł per point of the contract's price

    static TDepozytKontraktu Czytaj(const std::uint8_t* zrodlo);
    void Pisz(std::uint8_t* cel) const;
};

// The largest table file the program reads; a real one holds a few dozen contracts.
inline constexpr qint64 MaksRozmiarDepozytow = qint64(16) << 20;

// Whole records only; `reszta`, when given, gets the number of bytes after the last whole record.
std::vector<TDepozytKontraktu> DekodujDepozyty(const QByteArray& dane, qsizetype* reszta = nullptr);
QByteArray KodujDepozyty(const std::vector<TDepozytKontraktu>& rekordy);

} // namespace merkat
