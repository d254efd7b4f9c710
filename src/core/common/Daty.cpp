#include "core/common/Daty.h"

#include <cmath>

namespace merkat {
namespace {

// Whole days outside this range are no calendar day QDate can hold for us (years 1..9999).
constexpr double NajwczesniejszyDzien = -693593.0; // 0001-01-01
constexpr double NajpozniejszyDzien = 2958465.0;   // 9999-12-31

// The day of a stored date: its whole part, as the program's date arithmetic takes it.
double Dzien(double dni) {
    return std::trunc(dni);
}

} // namespace

QDate DataZDni(double dni) {
    if (!std::isfinite(dni)) {
        return {};
    }
    const double d = Dzien(dni);
    if (d < NajwczesniejszyDzien || d > NajpozniejszyDzien) {
        return {};
    }
    return QDate::fromJulianDay(JulianskiDzienZerowy + static_cast<qint64>(d));
}

double DniZDaty(const QDate& data) {
    return data.isValid() ? static_cast<double>(data.toJulianDay() - JulianskiDzienZerowy) : 0.0;
}

double DzisDni() {
    return DniZDaty(QDate::currentDate());
}

int PorownajDaty(double pierwsza, double druga) {
    const double a = Dzien(pierwsza);
    const double b = Dzien(druga);
    if (a > b) {
        return 1;
    }
    if (a < b) {
        return -1;
    }
    return 0;
}

QString TekstDaty(const QDate& data) {
    if (!data.isValid()) {
        return QString();
    }
    int rok = 0;
    int miesiac = 0;
    int dzien = 0;
    data.getDate(&rok, &miesiac, &dzien);
    if (rok < 1 || rok > 9999) {
        return data.toString(QStringLiteral("yyyy-MM-dd"));
    }
    // Written directly: the lists show thousands of dates, and a format string is parsed each time.
    const char16_t tekst[10] = {char16_t(u'0' + rok / 1000),
                                char16_t(u'0' + rok / 100 % 10),
                                char16_t(u'0' + rok / 10 % 10),
                                char16_t(u'0' + rok % 10),
                                u'-',
                                char16_t(u'0' + miesiac / 10),
                                char16_t(u'0' + miesiac % 10),
                                u'-',
                                char16_t(u'0' + dzien / 10),
                                char16_t(u'0' + dzien % 10)};
    return QString(reinterpret_cast<const QChar*>(tekst), 10);
}

QString TekstDaty(double dni) {
    return TekstDaty(DataZDni(dni));
}

bool CzytajDate(const QString& tekst, double& dni) {
    const QDate d = QDate::fromString(tekst.trimmed(), QStringLiteral("yyyy-MM-dd"));
    if (!d.isValid()) {
        return false;
    }
    dni = DniZDaty(d);
    return true;
}

} // namespace merkat
