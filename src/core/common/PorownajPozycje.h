#pragma once

#include <QStringList>

namespace merkat {

// A list-view row as the sort comparison sees it: the caption, then the sub-columns.
struct TPozycjaListy {
    QString Caption;
    QStringList SubItems;
};

// Sort comparison of two list rows by the rule |kod|: 1 captions as texts (byte order, case
// respected), 2 the first sub-column as numbers, 3 the fifth sub-column as numbers, 101 captions
// as dates; any other rule 0. A negative `kod` reverses the result. A missing row, or a row
// without the sub-column a rule needs, gives 0.
int PorownajPozycje(const TPozycjaListy* pozycja1, const TPozycjaListy* pozycja2, int kod);

} // namespace merkat
