#include "core/market/KonwersjaFormaty.h"

#include "core/common/Cp1250.h"
#include "core/common/Daty.h"
#include "core/common/Liczby.h"

#include <QDate>
#include <QLocale>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace merkat {
namespace {

bool ZnakWzoru(QChar z) {
    static const QString Dozwolone = QStringLiteral("rmd ,-./");
    return Dozwolone.contains(z);
}

void DopiszLiczbe(QByteArray& cel, int wartosc, int cyfr) {
    char bufor[16];
    int n = 0;
    unsigned v = static_cast<unsigned>(wartosc < 0 ? -wartosc : wartosc);
    do {
        bufor[n++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v != 0);
    while (n < cyfr) {
        bufor[n++] = '0';
    }
    while (n > 0) {
        cel += bufor[--n];
    }
}

} // namespace

TWzorDaty::TWzorDaty(const QString& formatDaty) {
    QString wzor = formatDaty;
    if (wzor.isEmpty()) {
        wzor = QStringLiteral("rrrr-mm-dd");
    }
    for (const QChar z : wzor) {
        if (!ZnakWzoru(z)) {
            poprawny_ = false;
            return;
        }
    }
    wzor.replace(QLatin1Char('r'), QLatin1Char('y'));
    for (qsizetype i = 0; i < wzor.size();) {
        const QChar z = wzor[i];
        qsizetype j = i;
        while (j < wzor.size() && wzor[j] == z) {
            ++j;
        }
        const qsizetype ile = j - i;
        i = j;
        TRodzaj r = TRodzaj::Znaki;
        if (z == QLatin1Char('d')) {
            static constexpr TRodzaj Dni[] = {TRodzaj::Dzien, TRodzaj::DzienDwa, TRodzaj::DzienKrotki,
                                              TRodzaj::DzienPelny, TRodzaj::DataKrotka};
            r = ile <= 5 ? Dni[ile - 1] : TRodzaj::DataDluga;
            dopelniacz_ = dopelniacz_ || ile <= 2 || ile > 5;
        } else if (z == QLatin1Char('m')) {
            static constexpr TRodzaj Miesiace[] = {TRodzaj::Miesiac, TRodzaj::MiesiacDwa,
                                                   TRodzaj::MiesiacKrotki};
            r = ile <= 3 ? Miesiace[ile - 1] : TRodzaj::MiesiacPelny;
        } else if (z == QLatin1Char('y')) {
            r = ile <= 2 ? TRodzaj::RokDwa : TRodzaj::RokCztery;
        }
        if (r == TRodzaj::Znaki) {
            const QByteArray znaki = DoCp1250(QString(ile, z));
            if (!elementy_.empty() && elementy_.back().rodzaj == TRodzaj::Znaki) {
                elementy_.back().znaki += znaki;
            } else {
                elementy_.push_back({r, znaki});
            }
        } else {
            elementy_.push_back({r, {}});
        }
    }
}

QByteArray TWzorDaty::Tekst(double dni) const {
    const QDate d = DataZDni(dni);
    if (!d.isValid() || !poprawny_) {
        return {};
    }
    const QLocale polski(QLocale::Polish);
    auto nazwaMiesiaca = [&](QLocale::FormatType f) {
        return DoCp1250(dopelniacz_ ? polski.monthName(d.month(), f)
                                    : polski.standaloneMonthName(d.month(), f));
    };
    QByteArray w;
    for (const TElement& e : elementy_) {
        switch (e.rodzaj) {
        case TRodzaj::Znaki:
            w += e.znaki;
            break;
        case TRodzaj::Dzien:
            DopiszLiczbe(w, d.day(), 1);
            break;
        case TRodzaj::DzienDwa:
            DopiszLiczbe(w, d.day(), 2);
            break;
        case TRodzaj::DzienKrotki:
            w += DoCp1250(polski.dayName(d.dayOfWeek(), QLocale::ShortFormat));
            break;
        case TRodzaj::DzienPelny:
            w += DoCp1250(polski.dayName(d.dayOfWeek(), QLocale::LongFormat));
            break;
        case TRodzaj::DataKrotka:
            w += DoCp1250(TekstDaty(d));
            break;
        case TRodzaj::DataDluga:
            DopiszLiczbe(w, d.day(), 1);
            w += ' ';
            w += DoCp1250(polski.monthName(d.month(), QLocale::LongFormat));
            w += ' ';
            DopiszLiczbe(w, d.year(), 4);
            break;
        case TRodzaj::Miesiac:
            DopiszLiczbe(w, d.month(), 1);
            break;
        case TRodzaj::MiesiacDwa:
            DopiszLiczbe(w, d.month(), 2);
            break;
        case TRodzaj::MiesiacKrotki:
            w += nazwaMiesiaca(QLocale::ShortFormat);
            break;
        case TRodzaj::MiesiacPelny:
            w += nazwaMiesiaca(QLocale::LongFormat);
            break;
        case TRodzaj::RokDwa:
            DopiszLiczbe(w, d.year() % 100, 2);
            break;
        case TRodzaj::RokCztery:
            DopiszLiczbe(w, d.year(), 4);
            break;
        }
    }
    return w;
}

TFormatLiczby::TFormatLiczby(bool przecinekDziesietny, int separatorTysiecy)
    : dziesietny_(przecinekDziesietny ? ',' : '.'), tysiecy_(separatorTysiecy == SepTysiecyApostrof ? '\''
                                                             : separatorTysiecy == SepTysiecySpacja ? ' '
                                                                                                    : 0) {}

char* TFormatLiczby::PiszSzybko(char* cel, double wartosc) const {
    // The value in hundredths is exact enough below 10^12 (an error under 0,01 of a hundredth),
    // so away from a tie it rounds as FormatKwoty does; values near a tie, large ones and the
    // non-finite take FormatKwoty's own digits.
    const double modul = std::fabs(wartosc);
    if (!(modul < 1e12)) {
        return nullptr;
    }
    const double setne = modul * 100.0;
    const double calosc = std::floor(setne);
    const double ulamek = setne - calosc;
    if (std::fabs(ulamek - 0.5) < 0.01) {
        return nullptr;
    }
    const std::uint64_t r = static_cast<std::uint64_t>(calosc) + (ulamek > 0.5 ? 1 : 0);
    if (wartosc < 0 && r != 0) {
        *cel++ = '-';
    }
    char cyfry[24];
    const char* koniec = std::to_chars(cyfry, cyfry + sizeof cyfry, r / 100).ptr;
    const int n = static_cast<int>(koniec - cyfry);
    if (tysiecy_ == 0) {
        std::memcpy(cel, cyfry, static_cast<std::size_t>(n));
        cel += n;
    } else {
        for (int i = 0; i < n; ++i) {
            *cel++ = cyfry[i];
            const int zostalo = n - 1 - i;
            if (zostalo > 0 && zostalo % 3 == 0) {
                *cel++ = tysiecy_;
            }
        }
    }
    *cel++ = dziesietny_;
    *cel++ = static_cast<char>('0' + (r / 10) % 10);
    *cel++ = static_cast<char>('0' + r % 10);
    return cel;
}

void TFormatLiczby::Dopisz(QByteArray& cel, double wartosc) const {
    char bufor[MaksSzybki];
    if (const char* koniec = PiszSzybko(bufor, wartosc)) {
        cel.append(bufor, koniec - bufor);
    } else {
        DopiszZFormatuKwoty(cel, wartosc);
    }
}

void TFormatLiczby::DopiszZFormatuKwoty(QByteArray& cel, double wartosc) const {
    if (std::isnan(wartosc)) {
        cel += "NAN";
        return;
    }
    if (std::isinf(wartosc)) {
        cel += wartosc < 0 ? "-INF" : "INF";
        return;
    }
    // FormatKwoty writes a space between groups and a comma before the decimals.
    for (const QChar z : FormatKwoty(wartosc)) {
        if (z == QLatin1Char(' ')) {
            if (tysiecy_ != 0) {
                cel += tysiecy_;
            }
        } else if (z == QLatin1Char(',')) {
            cel += dziesietny_;
        } else {
            cel += static_cast<char>(z.unicode());
        }
    }
}

} // namespace merkat
