#include "core/market/ListKursowIndeks.h"

#include "core/common/Cp1250.h"

#include <array>
#include <cstring>

namespace merkat {
namespace {

TKluczNazwy ZBajtow(const TBajty<16>& b) {
    return {CzytajLE<std::uint64_t>(b.data()), CzytajLE<std::uint64_t>(b.data() + 8)};
}

// The low `bajtow` bytes of a word read little-endian (0 to 8 of them).
std::uint64_t Dolne(std::uint64_t slowo, int bajtow) {
    if (bajtow <= 0) {
        return 0;
    }
    return bajtow >= 8 ? slowo : slowo & ((std::uint64_t(1) << (8 * bajtow)) - 1);
}

} // namespace

// Runs once per quote record while loading: the bytes after the text are masked off in the
// two words instead of being cleared one by one.
TKluczNazwy KluczNazwyPola(const std::uint8_t* pole) {
    const int dlugosc = pole[0] > TNapis16::MaksDlugosc ? TNapis16::MaksDlugosc : pole[0];
    TKluczNazwy k{CzytajLE<std::uint64_t>(pole), CzytajLE<std::uint64_t>(pole + 8)};
    k.a = Dolne(k.a & ~std::uint64_t(0xFF), 1 + dlugosc) | static_cast<std::uint64_t>(dlugosc);
    k.b = Dolne(k.b, dlugosc - 7);
    return k;
}

TKluczNazwy KluczNazwy(const TNapis16& nazwa) {
    TBajty<16> b;
    nazwa.Pisz(b.data());
    return KluczNazwyPola(b.data());
}

TNapis16 NapisKlucza(const TKluczNazwy& klucz) {
    TBajty<16> b;
    PiszLE(b.data(), klucz.a);
    PiszLE(b.data() + 8, klucz.b);
    return TNapis16::Czytaj(b.data());
}

bool KluczNazwy(const QString& nazwa, TKluczNazwy& klucz) {
    if (nazwa.size() > TNapis16::MaksDlugosc) {
        return false;
    }
    TBajty<16> b{};
    b[0] = static_cast<std::uint8_t>(nazwa.size());
    for (qsizetype i = 0; i < nazwa.size(); ++i) {
        const char16_t z = nazwa[i].unicode();
        if (z >= 0x80) {
            // Beyond ASCII the code page's table decides (every price query passes here, and
            // most names are plain ASCII).
            if (!MiesciSieWCp1250(nazwa)) {
                return false;
            }
            const QByteArray bajty = DoCp1250(nazwa);
            std::memcpy(b.data() + 1, bajty.constData(), static_cast<std::size_t>(bajty.size()));
            break;
        }
        b[static_cast<std::size_t>(1 + i)] = static_cast<std::uint8_t>(z);
    }
    klucz = ZBajtow(b);
    return true;
}

void TIndeksNazw::Wyczysc() {
    klucze_.clear();
    sloty_.clear();
}

std::size_t TIndeksNazw::Skrot(const TKluczNazwy& k) {
    std::uint64_t h = k.a * 0x9E3779B97F4A7C15ull ^ (k.b + 0x632BE59BD9B4E019ull) * 0xC2B2AE3D27D4EB4Full;
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 32;
    return static_cast<std::size_t>(h);
}

int TIndeksNazw::Znajdz(const TKluczNazwy& klucz) const {
    if (sloty_.empty()) {
        return -1;
    }
    const std::size_t maska = sloty_.size() - 1;
    for (std::size_t s = Skrot(klucz) & maska;; s = (s + 1) & maska) {
        const std::int32_t i = sloty_[s];
        if (i < 0) {
            return -1;
        }
        if (klucze_[static_cast<std::size_t>(i)] == klucz) {
            return i;
        }
    }
}

int TIndeksNazw::Dodaj(const TKluczNazwy& klucz) {
    const int indeks = Liczba();
    klucze_.push_back(klucz);
    if (klucze_.size() * 2 > sloty_.size()) {
        Powieksz();
        return indeks;
    }
    const std::size_t maska = sloty_.size() - 1;
    std::size_t s = Skrot(klucz) & maska;
    while (sloty_[s] >= 0) {
        s = (s + 1) & maska;
    }
    sloty_[s] = indeks;
    return indeks;
}

void TIndeksNazw::Powieksz() {
    std::size_t rozmiar = sloty_.empty() ? 64 : sloty_.size();
    while (klucze_.size() * 2 > rozmiar) {
        rozmiar *= 2;
    }
    sloty_.assign(rozmiar, -1);
    const std::size_t maska = rozmiar - 1;
    for (std::size_t i = 0; i < klucze_.size(); ++i) {
        std::size_t s = Skrot(klucze_[i]) & maska;
        while (sloty_[s] >= 0) {
            s = (s + 1) & maska;
        }
        sloty_[s] = static_cast<std::int32_t>(i);
    }
}

} // namespace merkat
