#pragma once

#include <optional>

// The range of the portfolio index as its two pickers ("Od:" DateTimePickerIndOd, "do"
// DateTimePickerIndDo) give it, for the charts page and the command line alike.
namespace merkat {

struct TZakresIndeksu {
    double Od = 0; // whole days
    double Do = 0;
};

// A day as the range takes it: the whole day, and no later than today.
double DzienZakresu(double dzien, double dzis);

// The pickers open on the foundation day and today; a picked end replaces its opening day. Both
// ends are then taken as DzienZakresu does. An end before the start stays as it is: the index over
// such a range is empty.
TZakresIndeksu ZakresIndeksu(double dataZalozenia, double dzis, std::optional<double> od = {},
                             std::optional<double> doDnia = {});

} // namespace merkat
