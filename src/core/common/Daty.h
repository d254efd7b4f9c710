#pragma once

#include <QDate>
#include <QString>

// Dates are stored as 8-byte reals counting days since 1899-12-30; the fraction is the time of day.
namespace merkat {

// Day number of 1899-12-30 on the Julian day scale of QDate.
inline constexpr qint64 JulianskiDzienZerowy = 2415019;

// The calendar day of a stored date (the whole part, the time of day dropped).
// A value that is not a finite number of a representable day gives an invalid QDate.
QDate DataZDni(double dni);
double DniZDaty(const QDate& data);
double DzisDni();

// 1 when `pierwsza` falls on a later calendar day than `druga`, -1 when earlier, 0 on the same day.
int PorownajDaty(double pierwsza, double druga);

// yyyy-mm-dd; an empty text for a value that is no valid day.
QString TekstDaty(double dni);
QString TekstDaty(const QDate& data);
// Reads yyyy-mm-dd; false when the text is no such date.
bool CzytajDate(const QString& tekst, double& dni);

} // namespace merkat
