#pragma once

#include "core/common/KrotkiNapis.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace merkat {

// A quote name as two machine words: the length byte (clamped to 15) and the Windows-1250
// characters, zeros after the text. Two names are equal exactly when their keys are: the
// comparison is by bytes, so letter case counts and bytes after the text's end do not.
struct TKluczNazwy {
    std::uint64_t a = 0;
    std::uint64_t b = 0;
    bool operator==(const TKluczNazwy&) const = default;
};

TKluczNazwy KluczNazwy(const TNapis16& nazwa);
// The key of a name field as stored in a record (16 bytes: the length byte and the characters).
TKluczNazwy KluczNazwyPola(const std::uint8_t* pole);
// The name field a key stands for: the length byte, the characters, zeros after them.
TNapis16 NapisKlucza(const TKluczNazwy& klucz);
// False when the text cannot be the name of a quote record (too long, or with a character
// Windows-1250 does not have).
bool KluczNazwy(const QString& nazwa, TKluczNazwy& klucz);

// Name to security index, in the order the securities were added. Open addressing over
// the keys; a table at most half full keeps a lookup to one or two probes.
class TIndeksNazw {
public:
    void Wyczysc();
    // The index of the name, or -1.
    int Znajdz(const TKluczNazwy& klucz) const;
    // Adds a name that is not in the index yet; it gets the index Liczba().
    int Dodaj(const TKluczNazwy& klucz);
    int Liczba() const { return static_cast<int>(klucze_.size()); }
    const TKluczNazwy& Klucz(int indeks) const { return klucze_[static_cast<std::size_t>(indeks)]; }

private:
    static std::size_t Skrot(const TKluczNazwy& k);
    void Powieksz();

    std::vector<TKluczNazwy> klucze_;
    std::vector<std::int32_t> sloty_; // -1 = empty, otherwise an index into klucze_
};

} // namespace merkat
