#pragma once

#include "core/market/KonwersjaUstawienia.h"

#include <QByteArray>
#include <QString>

#include <vector>

// The texts of one exported quote line: dates by the user's pattern and numbers with the chosen
// separators, both as Windows-1250 bytes ready for the file.
namespace merkat {

// A date pattern as the export window takes it: the user's text with every "r" read as "y".
// "d"/"dd" day, "m"/"mm" month, "y"/"yy" two-digit year, "yyy" and longer four digits, "mmm"/"mmmm"
// short/full month name, "ddd"/"dddd" short/full weekday name, "ddddd" yyyy-mm-dd, longer runs of
// "d" the long date; every other accepted character stands for itself. An empty pattern writes
// yyyy-mm-dd.
class TWzorDaty {
public:
    explicit TWzorDaty(const QString& formatDaty);

    // False when the pattern holds a character the window's field would not take (the field
    // accepts only "r", "m", "d", space, ",", "-", "." and "/").
    bool Poprawny() const { return poprawny_; }
    // The date written by the pattern; empty when the stored value is no calendar day.
    QByteArray Tekst(double dni) const;

private:
    enum class TRodzaj {
        Znaki,
        Dzien,
        DzienDwa,
        DzienKrotki,
        DzienPelny,
        DataKrotka,
        DataDluga,
        Miesiac,
        MiesiacDwa,
        MiesiacKrotki,
        MiesiacPelny,
        RokDwa,
        RokCztery
    };
    struct TElement {
        TRodzaj rodzaj;
        QByteArray znaki;
    };
    std::vector<TElement> elementy_;
    bool poprawny_ = true;
    // A month name next to a day number is in the genitive ("15 marca 2004"), alone in the
    // nominative ("marzec 2004"), as Polish writes it.
    bool dopelniacz_ = false;
};

// A number with exactly two decimals: without grouping as fixed point (1234,50), with grouping in
// the money style (1 234,50 or 1'234,50), a leading minus for negative values. The digits are
// those of FormatKwoty, the program's own money text.
class TFormatLiczby {
public:
    TFormatLiczby(bool przecinekDziesietny, int separatorTysiecy);

    void Dopisz(QByteArray& cel, double wartosc) const;
    // The same text written at `cel`, which has room for MaksSzybki bytes; returns the end, or
    // nullptr for the rare values Dopisz spells out the long way (large, near a tie, non-finite).
    static constexpr int MaksSzybki = 32;
    char* PiszSzybko(char* cel, double wartosc) const;
    QByteArray Tekst(double wartosc) const {
        QByteArray b;
        Dopisz(b, wartosc);
        return b;
    }

private:
    void DopiszZFormatuKwoty(QByteArray& cel, double wartosc) const;

    char dziesietny_;
    char tysiecy_; // 0: none
};

} // namespace merkat
