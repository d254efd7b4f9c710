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
    return data.isValid() ? data.toString(QStringLiteral("yyyy-MM-dd")) : QString();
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
