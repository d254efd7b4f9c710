#include "core/portfolio/ZakresIndeksu.h"

#include <algorithm>
#include <cmath>

namespace merkat {

double DzienZakresu(double dzien, double dzis) {
    // The day of a stored date is its whole part, as in all date arithmetic (truncated, not
    // floored: a date before 1899-12-30 carries its time of day as a negative fraction).
    return std::min(std::trunc(dzien), std::trunc(dzis));
}

TZakresIndeksu ZakresIndeksu(double dataZalozenia, double dzis, std::optional<double> od,
                             std::optional<double> doDnia) {
    return {DzienZakresu(od.value_or(dataZalozenia), dzis), DzienZakresu(doDnia.value_or(dzis), dzis)};
}

} // namespace merkat
