#pragma once

#include "core/common/Bajty.h"
#include "core/common/Cp1250.h"

#include <QByteArray>
#include <QString>

namespace merkat {

// A short string in a field of N bytes: one length byte, then the characters in Windows-1250.
// The field is kept byte for byte as read, so bytes after the text's end survive a round trip.
// A length byte larger than the field can hold is clamped to the field, never trusted.
template <std::size_t N> class TKrotkiNapis {
    static_assert(N >= 2 && N <= 256);

public:
    static constexpr std::size_t Rozmiar = N;
    static constexpr int MaksDlugosc = static_cast<int>(N - 1);

    TKrotkiNapis() { pole_.fill(0); }
    TKrotkiNapis(const QString& tekst) { // NOLINT: a record field takes a text like a plain string
        pole_.fill(0);
        Ustaw(tekst);
    }

    static TKrotkiNapis Czytaj(const std::uint8_t* zrodlo) {
        TKrotkiNapis n;
        n.pole_ = CzytajBajty<N>(zrodlo);
        return n;
    }
    void Pisz(std::uint8_t* cel) const { PiszBajty<N>(cel, pole_); }

    int Dlugosc() const { return pole_[0] > MaksDlugosc ? MaksDlugosc : pole_[0]; }
    // The stored characters (the first Dlugosc() bytes after the length byte).
    QByteArray Bajty() const {
        return QByteArray(reinterpret_cast<const char*>(pole_.data() + 1), Dlugosc());
    }
    QString Tekst() const { return ZCp1250(reinterpret_cast<const char*>(pole_.data() + 1), Dlugosc()); }
    operator QString() const { return Tekst(); } // NOLINT: reads like the record's plain text field

    // Sets the text; characters beyond the field are cut. Bytes after the new end keep
    // whatever the field held, as an in-place assignment to a short string does.
    void Ustaw(const QString& tekst) { UstawBajty(DoCp1250(tekst)); }
    void UstawBajty(const QByteArray& b) {
        const int n = b.size() > MaksDlugosc ? MaksDlugosc : static_cast<int>(b.size());
        pole_[0] = static_cast<std::uint8_t>(n);
        std::memcpy(pole_.data() + 1, b.constData(), static_cast<std::size_t>(n));
    }
    TKrotkiNapis& operator=(const QString& tekst) {
        Ustaw(tekst);
        return *this;
    }

    // Equality of the text as the program compares short strings: length and characters.
    bool RownyTekst(const TKrotkiNapis& inny) const { return Bajty() == inny.Bajty(); }
    // Whole-field equality (tests of byte-exact round trips).
    bool operator==(const TKrotkiNapis& inny) const { return pole_ == inny.pole_; }

private:
    TBajty<N> pole_;
};

using TNapis256 = TKrotkiNapis<256>;
using TNapis16 = TKrotkiNapis<16>;

} // namespace merkat
