#pragma once

#include "core/portfolio/OrganizujTabPos.h"

#include <vector>

namespace merkat::test {

// The rebuild walked literally: every closing and every holding walks the whole
// transaction list, every holdings row is rewritten as texts at each booking and its numbers are
// read back from those texts, the split factor is asked of the split file at every booking, and
// the ledger is sorted before the current futures result is added and again after. Slow on
// purpose; the tests compare the fast rebuild with it.
TWynikPrzeliczenia OrganizujTabPosWzorzec(std::vector<TWierszTransakcji>& transakcje,
                                          const TZrodlaPrzeliczenia& z);

} // namespace merkat::test
