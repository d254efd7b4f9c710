#pragma once

#include "core/common/Bajty.h"
#include "core/common/KrotkiNapis.h"

#include <cstdint>

// Records of the quote database files in dane/kursy/. Each is encoded field by field at its
// offsets; bytes the program does not use are kept as read.
namespace merkat {

// wgpw.dat: one closing price of one security on one day.
struct TKursBazy {
    static constexpr std::size_t Rozmiar = 40;

    TNapis16 Nazwa;
    double Data = 0;
    double Kurs = 0;
    std::uint8_t Typ = 'A'; // kind letter 'A', 'O', 'F', 'W'
    TBajty<7> NieUzywane{};

    static TKursBazy Czytaj(const std::uint8_t* zrodlo);
    void Pisz(std::uint8_t* cel) const;
};

// The field offsets of TKursBazy, for the load, which reads the fields straight from the block.
namespace BazyOff {
inline constexpr std::size_t Nazwa = 0, Data = 16, Kurs = 24, Typ = 32, NieUzywane = 33;
static_assert(Data == Nazwa + 16 && Kurs == Data + 8 && Typ == Kurs + 8 && NieUzywane == Typ + 1);
static_assert(NieUzywane + 7 == TKursBazy::Rozmiar);
} // namespace BazyOff

// wgpw_all.dat and the companies' .kur files: the full quote of one day.
struct TKursPelny {
    static constexpr std::size_t Rozmiar = 96;

    TNapis16 Nazwa;
    double Data = 0;
    double Wolumen = 0;
    double Otwarcie = 0;
    double Maksimum = 0;
    double Minimum = 0;
    double Zamkniecie = 0;
    double KopiaZamkniecia = 0;
    TBajty<8> NieUzywane1{};
    double KopiaWolumenu = 0;
    std::int32_t Zero = 0;
    std::uint8_t Typ = 'A';
    std::uint8_t KopiaTypu = 'A'; // the copy the range limiting reads
    TBajty<2> NieUzywane2{};

    static TKursPelny Czytaj(const std::uint8_t* zrodlo);
    void Pisz(std::uint8_t* cel) const;
};

// The field offsets of TKursPelny.
namespace PelnyOff {
inline constexpr std::size_t Nazwa = 0, Data = 16, Wolumen = 24, Otwarcie = 32, Maksimum = 40, Minimum = 48,
                             Zamkniecie = 56, KopiaZamkniecia = 64, NieUzywane1 = 72, KopiaWolumenu = 80,
                             Zero = 88, Typ = 92, KopiaTypu = 93, NieUzywane2 = 94;
static_assert(Data == Nazwa + 16 && Wolumen == Data + 8 && Otwarcie == Wolumen + 8 &&
              Maksimum == Otwarcie + 8 && Minimum == Maksimum + 8 && Zamkniecie == Minimum + 8 &&
              KopiaZamkniecia == Zamkniecie + 8 && NieUzywane1 == KopiaZamkniecia + 8 &&
              KopiaWolumenu == NieUzywane1 + 8 && Zero == KopiaWolumenu + 8 && Typ == Zero + 4 &&
              KopiaTypu == Typ + 1 && NieUzywane2 == KopiaTypu + 1);
static_assert(NieUzywane2 + 2 == TKursPelny::Rozmiar);
} // namespace PelnyOff

// The records a day's quote becomes in the database, filled as every merge fills them: the
// copies of close, volume and kind beside the originals, the always-zero field at 0.
TKursPelny KursPelnyDnia(const TNapis16& nazwa, double dzien, double otwarcie, double maksimum,
                         double minimum, double zamkniecie, double wolumen, std::uint8_t typ);
TKursBazy KursBazyDnia(const TNapis16& nazwa, double dzien, double zamkniecie, std::uint8_t typ);

// A day file yyyymmdd.dat of an update package: one security's quote of that day.
struct TKursDzienny {
    static constexpr std::size_t Rozmiar = 88;

    TNapis16 Nazwa;
    double Otwarcie = 0;
    double Maksimum = 0;
    double Minimum = 0;
    double Zamkniecie = 0;
    double Wolumen = 0;
    TBajty<24> Dodatkowe{}; // three further reals the program does not use
    std::uint8_t Typ = 'A';
    TBajty<7> NieUzywane{};

    static TKursDzienny Czytaj(const std::uint8_t* zrodlo);
    void Pisz(std::uint8_t* cel) const;
};

// odsetki.obl: accrued interest of one bond on one day.
struct TOdsetkiObl {
    static constexpr std::size_t Rozmiar = 40;

    TNapis16 Nazwa;
    double Wartosc = 0;
    std::uint16_t Nominal = 0;
    TBajty<6> NieUzywane1{};
    std::int32_t Dzien = 0;
    TBajty<4> NieUzywane2{};

    static TOdsetkiObl Czytaj(const std::uint8_t* zrodlo);
    void Pisz(std::uint8_t* cel) const;
};

} // namespace merkat
