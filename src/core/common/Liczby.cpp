#include "core/common/Liczby.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

namespace merkat {
namespace {

// A finite non-negative real as decimal digits d1 d2 ... with value 0.d1d2... x 10^wykladnik.
struct TCyfry {
    std::string cyfry;
    int wykladnik = 0;
};

// 18 significant digits, correctly rounded: the working precision from which the program's
// number texts are rounded once more.
TCyfry CyfryRozwiniecia(double modul) {
    char bufor[40];
    std::snprintf(bufor, sizeof bufor, "%.17e", modul);
    const std::string s(bufor);
    TCyfry w;
    w.cyfry = s.substr(0, 1) + s.substr(2, 17);
    w.wykladnik = std::stoi(s.substr(s.find('e') + 1)) + 1;
    return w;
}

// Rounds half away from zero to `ile` digits; the result may gain a leading digit.
TCyfry Zaokraglij(TCyfry c, int ile) {
    if (ile < 0) {
        c.cyfry.clear();
        return c;
    }
    if (ile >= static_cast<int>(c.cyfry.size())) {
        return c;
    }
    const bool wGore = c.cyfry[static_cast<std::size_t>(ile)] >= '5';
    c.cyfry.resize(static_cast<std::size_t>(ile));
    if (wGore) {
        int i = ile - 1;
        while (i >= 0 && c.cyfry[static_cast<std::size_t>(i)] == '9') {
            c.cyfry[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++c.cyfry[static_cast<std::size_t>(i)];
        } else {
            c.cyfry.insert(c.cyfry.begin(), '1');
            c.cyfry.pop_back();
            ++c.wykladnik;
            if (ile == 0) {
                c.cyfry.assign(1, '1');
            }
        }
    }
    return c;
}

bool SameZera(const std::string& s) {
    return s.find_first_not_of('0') == std::string::npos;
}

QString Pogrupuj(const std::string& calkowite) {
    QString w;
    const int n = static_cast<int>(calkowite.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) {
            w += QLatin1Char(' ');
        }
        w += QLatin1Char(calkowite[static_cast<std::size_t>(i)]);
    }
    return w;
}

// Lays significant digits out in the general format.
QString UlozOgolnie(bool ujemna, std::string cyfry, int wykladnik, int precyzja, char przecinek = ',') {
    while (cyfry.size() > 1 && cyfry.back() == '0') {
        cyfry.pop_back();
    }
    if (cyfry.empty() || SameZera(cyfry)) {
        return QStringLiteral("0");
    }
    std::string w = ujemna ? "-" : "";
    const int n = static_cast<int>(cyfry.size());
    if (wykladnik > precyzja || wykladnik < -4) {
        w += cyfry[0];
        if (n > 1) {
            w += przecinek + cyfry.substr(1);
        }
        w += 'E' + std::to_string(wykladnik - 1);
    } else if (wykladnik <= 0) {
        w += std::string{'0', przecinek} + std::string(static_cast<std::size_t>(-wykladnik), '0') + cyfry;
    } else if (wykladnik >= n) {
        w += cyfry + std::string(static_cast<std::size_t>(wykladnik - n), '0');
    } else {
        w += cyfry.substr(0, static_cast<std::size_t>(wykladnik)) + przecinek +
             cyfry.substr(static_cast<std::size_t>(wykladnik));
    }
    return QString::fromLatin1(w.c_str());
}

bool ZnakiLiczby(std::string_view s) {
    // [+-]? digits* (, digits*)? ([eE] [+-]? digits+)?  with at least one mantissa digit
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        ++i;
    }
    std::size_t cyfrMantysy = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
        ++i;
        ++cyfrMantysy;
    }
    if (i < s.size() && s[i] == ',') {
        ++i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
            ++i;
            ++cyfrMantysy;
        }
    }
    if (cyfrMantysy == 0) {
        return false;
    }
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            ++i;
        }
        std::size_t cyfrWykladnika = 0;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
            ++i;
            ++cyfrWykladnika;
        }
        if (cyfrWykladnika == 0) {
            return false;
        }
    }
    return i == s.size();
}

} // namespace

QString FormatKwoty(double wartosc) {
    if (!std::isfinite(wartosc)) {
        return {};
    }
    TCyfry c = CyfryRozwiniecia(std::fabs(wartosc));
    if (wartosc == 0.0) {
        c.cyfry.assign(1, '0');
        c.wykladnik = 1;
    }
    const int ile = std::min(16, c.wykladnik + 2);
    c = Zaokraglij(c, ile);
    // Whole digits and two decimals, padded with zeros where the rounding stopped early.
    std::string calkowite;
    std::string ulamek;
    const int n = static_cast<int>(c.cyfry.size());
    auto cyfra = [&](int i) {
        return (i >= 0 && i < n) ? c.cyfry[static_cast<std::size_t>(i)] : '0';
    };
    for (int i = 0; i < c.wykladnik; ++i) {
        calkowite += cyfra(i);
    }
    if (calkowite.empty()) {
        calkowite.push_back('0');
    }
    for (int i = c.wykladnik; i < c.wykladnik + 2; ++i) {
        ulamek += cyfra(i);
    }
    const bool zero = SameZera(calkowite) && SameZera(ulamek);
    QString w = (wartosc < 0 && !zero) ? QStringLiteral("-") : QString();
    w += Pogrupuj(calkowite);
    w += QLatin1Char(',');
    w += QString::fromLatin1(ulamek.c_str());
    return w;
}

QString UsunSpacje(const QString& tekst) {
    QString w = tekst;
    w.remove(QLatin1Char(' '));
    return w;
}

QString LiczbaOgolna(double wartosc, int precyzja) {
    if (std::isnan(wartosc)) {
        return QStringLiteral("NAN");
    }
    if (std::isinf(wartosc)) {
        return wartosc < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    }
    if (wartosc == 0.0) {
        return QStringLiteral("0");
    }
    const TCyfry c = Zaokraglij(CyfryRozwiniecia(std::fabs(wartosc)), precyzja);
    return UlozOgolnie(wartosc < 0, c.cyfry, c.wykladnik, precyzja);
}

namespace {

QString Najkrotsza(double wartosc, char przecinek) {
    if (!std::isfinite(wartosc) || wartosc == 0.0) {
        return LiczbaOgolna(wartosc);
    }
    char bufor[64];
    const auto wynik =
        std::to_chars(bufor, bufor + sizeof bufor, std::fabs(wartosc), std::chars_format::scientific);
    const std::string s(bufor, wynik.ptr);
    const std::size_t e = s.find('e');
    std::string cyfry = s.substr(0, 1) + (e > 2 ? s.substr(2, e - 2) : std::string());
    const int wykladnik = std::stoi(s.substr(e + 1)) + 1;
    return UlozOgolnie(wartosc < 0, cyfry, wykladnik, 17, przecinek);
}

} // namespace

QString LiczbaNajkrotsza(double wartosc) {
    return Najkrotsza(wartosc, ',');
}

QString LiczbaNajkrotszaZKropka(double wartosc) {
    return Najkrotsza(wartosc, '.');
}

namespace {

// A number text as CzytajLiczbe takes it, read without a copy on the heap: trimmed, at most 400
// characters, the syntax checked, the decimal comma read as a point.
bool CzytajZnaki(QStringView tekst, double& wartosc) {
    const QStringView t = tekst.trimmed();
    if (t.isEmpty() || t.size() > 400) {
        return false;
    }
    char s[400];
    const auto n = static_cast<std::size_t>(t.size());
    for (std::size_t i = 0; i < n; ++i) {
        const char16_t z = t[static_cast<qsizetype>(i)].unicode();
        if (z > 0x7F) {
            return false; // no number has such a character
        }
        s[i] = static_cast<char>(z);
    }
    if (!ZnakiLiczby(std::string_view(s, n))) {
        return false;
    }
    std::replace(s, s + n, ',', '.');
    const char* poczatek = *s == '+' ? s + 1 : s;
    double w = 0;
    const auto wynik = std::from_chars(poczatek, s + n, w);
    if (wynik.ec != std::errc() || wynik.ptr != s + n) {
        return false;
    }
    wartosc = w;
    return true;
}

} // namespace

bool CzytajLiczbe(const QString& tekst, double& wartosc) {
    return CzytajZnaki(tekst, wartosc);
}

bool CzytajKwote(const QString& tekst, double& wartosc) {
    // The grouping spaces out first, into a buffer on the stack for a text of any sensible length.
    constexpr qsizetype Bufor = 1024;
    if (tekst.size() > Bufor) {
        return CzytajZnaki(UsunSpacje(tekst), wartosc);
    }
    char16_t bez[Bufor]; // left unset: QChar's would be zeroed on every call
    qsizetype n = 0;
    for (const QChar z : tekst) {
        if (z != QLatin1Char(' ')) {
            bez[n++] = z.unicode();
        }
    }
    return CzytajZnaki(QStringView(bez, n), wartosc);
}

int IndeksTypu(const QString& litera) {
    if (litera == QLatin1String("O")) {
        return 1;
    }
    if (litera == QLatin1String("F")) {
        return 2;
    }
    if (litera == QLatin1String("W")) {
        return 3;
    }
    return 0;
}

} // namespace merkat
