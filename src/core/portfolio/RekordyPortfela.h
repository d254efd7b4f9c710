#pragma once

#include "core/common/Bajty.h"
#include "core/common/KrotkiNapis.h"

#include <cstdint>

// The records of a portfolio file (.prt), each encoded field by field at its fixed offsets.
// Alignment gaps are kept as read, so a file loads and saves back byte for byte.
namespace merkat {

// Instrument kind in portfolio records (TypPapieru): 1..4; 0 = none of these.
enum TTypPapieru : std::uint8_t {
    TypBrak = 0,
    TypAkcje = 1,
    TypObligacje = 2,
    TypKontrakty = 3,
    TypWarranty = 4
};

// Operation codes (RodzajOp).
enum TRodzajOp : std::uint8_t { OpUznanie = 0, OpObciazenie = 1, OpWniesienie = 2 };

inline constexpr std::uint8_t WersjaPlikuPortfela = 1;

struct TNaglowekPortfela {
    static constexpr std::size_t Rozmiar = 2664;

    double DataZalozenia = 0;
    TNapis256 Wlasciciel;
    TNapis256 Nazwa;
    std::int32_t DlugoscOpisu = 0;
    TNapis256 TabProwA, TabProwO, TabProwF, TabProwW;
    TBajty<4> Pad1{};
    double ProwLinA = 0, ProwLinO = 0, ProwLinF = 0, ProwLinW = 0;
    TNapis256 PodatekA, PodatekO, PodatekF, PodatekW;
    double StawkaPodA = 0, StawkaPodO = 0, StawkaPodF = 0, StawkaPodW = 0;
    std::uint8_t MetodaFIFO = 1;
    TBajty<3> Pad2{};
    std::int32_t LiczbaOpPap = 0;
    double StanPoczatkowy = 0;
    std::int32_t LiczbaOpFin = 0;
    TBajty<4> Pad3{};

    void CzytajNaglowek(const std::uint8_t* zrodlo);
    void PiszNaglowekDo(std::uint8_t* cel) const;
};

struct TOpPap {
    static constexpr std::size_t Rozmiar = 832;

    TNapis256 Nazwa;
    std::int32_t Ilosc = 0;
    TBajty<4> Pad1{};
    double Kurs = 0;
    double WartoscBrutto = 0;
    double Prowizja = 0;
    double WartoscNetto = 0;
    double Depozyt = 0;
    double Data = 0;
    std::uint8_t TypPapieru = 0;
    std::uint8_t RodzajOp = 0;
    TNapis256 NazwaOp;
    TNapis256 Uwagi;
    TBajty<6> Pad2{};

    static TOpPap Czytaj(const std::uint8_t* zrodlo);
    void Pisz(std::uint8_t* cel) const;
    bool operator==(const TOpPap&) const = default; // every byte; Znajdz uses RowneOperacje
};

struct TOpFin {
    static constexpr std::size_t Rozmiar = 544;

    double Data = 0;
    TNapis256 NazwaOp;
    TNapis256 Uwagi;
    double Obciazenie = 0;
    double Uznanie = 0;
    std::uint8_t WplywNaIndeks = 0;
    TBajty<7> Pad1{};

    static TOpFin Czytaj(const std::uint8_t* zrodlo);
    void Pisz(std::uint8_t* cel) const;
    bool operator==(const TOpFin&) const = default;
};

// The equality by which a list finds a record. TOpPap: name, quantity, price, gross, commission
// and net exactly, the date by calendar day, kind, code and remarks (not the operation name nor
// the deposit). TOpFin: debit and credit exactly, the date by calendar day, name and remarks.
bool RowneOperacje(const TOpPap& a, const TOpPap& b);
bool RowneOperacje(const TOpFin& a, const TOpFin& b);

} // namespace merkat
