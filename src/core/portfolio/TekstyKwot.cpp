#include "core/portfolio/TekstyKwot.h"

#include "core/common/Liczby.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace merkat {
namespace {

// A finite positive real as `n` decimal digits 0.d1d2... x 10^wykladnik.
struct TRozwiniecie {
    char cyfry[24];
    int n = 0;
    int wykladnik = 0;
};

// From to_chars' scientific text "d.ddd...e+XX" or "de+XX".
TRozwiniecie Rozwin(const char* poczatek, const char* koniec) {
    TRozwiniecie r;
    const char* e =
        static_cast<const char*>(std::memchr(poczatek, 'e', static_cast<std::size_t>(koniec - poczatek)));
    r.cyfry[r.n++] = poczatek[0];
    for (const char* p = poczatek + 2; p < e; ++p) {
        r.cyfry[r.n++] = *p;
    }
    int wykladnik = 0;
    const char* p = e + 1;
    const bool ujemny = *p == '-';
    if (*p == '-' || *p == '+') {
        ++p;
    }
    std::from_chars(p, koniec, wykladnik);
    r.wykladnik = (ujemny ? -wykladnik : wykladnik) + 1;
    return r;
}

// Rounds half up to `ile` digits (the digit after them decides), as FormatKwoty does.
void Zaokraglij(TRozwiniecie& r, int ile) {
    if (ile < 0) {
        r.n = 0;
        return;
    }
    if (ile >= r.n) {
        return;
    }
    const bool wGore = r.cyfry[ile] >= '5';
    r.n = ile;
    if (!wGore) {
        return;
    }
    int i = ile - 1;
    while (i >= 0 && r.cyfry[i] == '9') {
        r.cyfry[i] = '0';
        --i;
    }
    if (i >= 0) {
        ++r.cyfry[i];
        return;
    }
    // 99..9 became 100..0: one digit more in front, the same count kept.
    if (ile > 0) {
        std::memmove(r.cyfry + 1, r.cyfry, static_cast<std::size_t>(ile - 1));
    }
    r.cyfry[0] = '1';
    r.n = ile == 0 ? 1 : ile;
    ++r.wykladnik;
}

} // namespace

QString TekstKwoty(double wartosc, QStringView dopisek) {
    if (!std::isfinite(wartosc)) {
        return dopisek.toString();
    }
    static const QString Zero = QStringLiteral("0,00");
    if (wartosc == 0 && dopisek.isEmpty()) {
        return Zero;
    }
    char bufor[40];
    const auto wynik =
        std::to_chars(bufor, bufor + sizeof bufor, std::fabs(wartosc), std::chars_format::scientific, 17);
    TRozwiniecie r = Rozwin(bufor, wynik.ptr);
    Zaokraglij(r, std::min(16, r.wykladnik + 2));
    auto cyfra = [&r](int i) {
        return i >= 0 && i < r.n ? r.cyfry[i] : '0';
    };
    // Whole digits (at least one), grouped by three, then the two decimals.
    char calkowite[400];
    int ileCalkowitych = 0;
    for (int i = 0; i < r.wykladnik; ++i) {
        calkowite[ileCalkowitych++] = cyfra(i);
    }
    if (ileCalkowitych == 0) {
        calkowite[ileCalkowitych++] = '0';
    }
    const char d1 = cyfra(r.wykladnik);
    const char d2 = cyfra(r.wykladnik + 1);
    bool zero = d1 == '0' && d2 == '0';
    for (int i = 0; i < ileCalkowitych && zero; ++i) {
        zero = calkowite[i] == '0';
    }
    char16_t tekst[600];
    int n = 0;
    if (wartosc < 0 && !zero) {
        tekst[n++] = '-';
    }
    for (int i = 0; i < ileCalkowitych; ++i) {
        if (i > 0 && (ileCalkowitych - i) % 3 == 0) {
            tekst[n++] = ' ';
        }
        tekst[n++] = static_cast<char16_t>(calkowite[i]);
    }
    tekst[n++] = ',';
    tekst[n++] = static_cast<char16_t>(d1);
    tekst[n++] = static_cast<char16_t>(d2);
    for (qsizetype i = 0; i < dopisek.size() && n < 600; ++i) {
        tekst[n++] = dopisek[i].unicode();
    }
    return QString(reinterpret_cast<const QChar*>(tekst), n);
}

QString TekstLiczbyNajkrotszy(double wartosc) {
    if (!std::isfinite(wartosc) || wartosc == 0) {
        return LiczbaOgolna(wartosc);
    }
    char bufor[40];
    const auto wynik =
        std::to_chars(bufor, bufor + sizeof bufor, std::fabs(wartosc), std::chars_format::scientific);
    TRozwiniecie r = Rozwin(bufor, wynik.ptr);
    while (r.n > 1 && r.cyfry[r.n - 1] == '0') {
        --r.n;
    }
    char tekst[64];
    int n = 0;
    if (wartosc < 0) {
        tekst[n++] = '-';
    }
    const int w = r.wykladnik;
    if (w > 17 || w < -4) {
        tekst[n++] = r.cyfry[0];
        if (r.n > 1) {
            tekst[n++] = ',';
            for (int i = 1; i < r.n; ++i) {
                tekst[n++] = r.cyfry[i];
            }
        }
        tekst[n++] = 'E';
        n = static_cast<int>(std::to_chars(tekst + n, tekst + sizeof tekst, w - 1).ptr - tekst);
    } else if (w <= 0) {
        tekst[n++] = '0';
        tekst[n++] = ',';
        for (int i = 0; i < -w; ++i) {
            tekst[n++] = '0';
        }
        for (int i = 0; i < r.n; ++i) {
            tekst[n++] = r.cyfry[i];
        }
    } else {
        for (int i = 0; i < r.n || i < w; ++i) {
            if (i == w) {
                tekst[n++] = ',';
            }
            tekst[n++] = i < r.n ? r.cyfry[i] : '0';
        }
    }
    return QString::fromLatin1(tekst, n);
}

} // namespace merkat
