#pragma once

// Generated portfolios for the benchmarks, over a generated root: n operations spread evenly over
// its history, one in ten a cash operation, futures opened and closed on either side.

#include "core/fees/Depozyty.h"
#include "core/portfolio/PlikPortfela.h"
#include "core/portfolio/WierszePortfela.h"
#include "demo/GenerowanaBaza.h"

#include <vector>

namespace merkat::demo {

// A portfolio of `n` operations in the order they were entered, as the window holds it, at the
// prices of `baza`; seeded by `n`, so the same `n` gives the same portfolio. The deposit table is
// that of `baza`'s portfolio; `baza` must outlive the portfolio.
struct TGenerowanyPortfel {
    TGenerowanyPortfel(TGenerowanaBaza& baza, int n);

    TPlikPortfela Plik;
    TTabelaDepozytow Depozyty;
    std::vector<TWierszTransakcji> Transakcje;
};

} // namespace merkat::demo
