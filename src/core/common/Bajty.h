#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

// Little-endian fields of fixed-size records, encoded one by one at their offsets.
namespace merkat {

static_assert(std::endian::native == std::endian::little || std::endian::native == std::endian::big);

template <typename T> T CzytajLE(const std::uint8_t* zrodlo) {
    static_assert(std::is_arithmetic_v<T>);
    std::array<std::uint8_t, sizeof(T)> b;
    std::memcpy(b.data(), zrodlo, sizeof(T));
    if constexpr (std::endian::native == std::endian::big) {
        for (std::size_t i = 0; i < sizeof(T) / 2; ++i) {
            std::swap(b[i], b[sizeof(T) - 1 - i]);
        }
    }
    T wynik;
    std::memcpy(&wynik, b.data(), sizeof(T));
    return wynik;
}

template <typename T> void PiszLE(std::uint8_t* cel, T wartosc) {
    static_assert(std::is_arithmetic_v<T>);
    std::array<std::uint8_t, sizeof(T)> b;
    std::memcpy(b.data(), &wartosc, sizeof(T));
    if constexpr (std::endian::native == std::endian::big) {
        for (std::size_t i = 0; i < sizeof(T) / 2; ++i) {
            std::swap(b[i], b[sizeof(T) - 1 - i]);
        }
    }
    std::memcpy(cel, b.data(), sizeof(T));
}

// Bytes kept as they were read: alignment gaps and other bytes without meaning.
template <std::size_t N> using TBajty = std::array<std::uint8_t, N>;

template <std::size_t N> TBajty<N> CzytajBajty(const std::uint8_t* zrodlo) {
    TBajty<N> b;
    std::memcpy(b.data(), zrodlo, N);
    return b;
}

template <std::size_t N> void PiszBajty(std::uint8_t* cel, const TBajty<N>& b) {
    std::memcpy(cel, b.data(), N);
}

} // namespace merkat
