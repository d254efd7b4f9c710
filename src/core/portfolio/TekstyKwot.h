#pragma once

#include <QString>

// The money and number texts of the rebuild's rows, made in one character buffer. A rebuild of a
// long history writes tens of thousands of them (every ledger row gets its balance), and the
// general helpers spend most of that time in printf and in growing strings character by
// character. The texts are exactly those of FormatKwoty and LiczbaNajkrotsza (the tests compare
// them on millions of values): the digits come from the same correctly rounded expansion, which
// std::to_chars gives as printf does.
namespace merkat {

// FormatKwoty: two decimals, grouped thousands, rounded half away from zero at the second decimal
// (at most 16 significant digits); an empty text for a value that is no finite number.
// `dopisek` (such as " zł") is appended in the same text.
QString TekstKwoty(double wartosc, QStringView dopisek = {});
// LiczbaNajkrotsza: the shortest general-format text that reads back to the same real.
QString TekstLiczbyNajkrotszy(double wartosc);

} // namespace merkat
