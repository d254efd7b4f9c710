// The holdings rebuild (OrganizujTabPos) after a change, on generated portfolios of 500, 10,000
// and 20,000 operations over 200 securities (shares, bonds, warrants, futures long and short, one
// operation in ten a cash operation), against a generated quote database of the same securities
// over five years, with a deposit table and a few splits. The goals: at most 2 ms for 500
// operations, 20 ms for 10,000, and at most 2.2 times as long for twice the operations.

#include "core/market/Split.h"
#include "core/portfolio/OrganizujTabPos.h"
#include "demo/GenerowanyPortfel.h"

#include <benchmark/benchmark.h>

namespace merkat {
namespace {

constexpr demo::TUstawieniaBazy Ustawienia{1250, 2001, "Bench", false};
constexpr int LiczbaDni = Ustawienia.LiczbaDni;

// One root per process, made on first use.
demo::TGenerowanaBaza& Baza() {
    static demo::TGenerowanaBaza b(Ustawienia);
    return b;
}

void BM_OrganizujTabPos(benchmark::State& state) {
    demo::TGenerowanaBaza& b = Baza();
    demo::TGenerowanyPortfel portfel(b, static_cast<int>(state.range(0)));
    const TZrodlaPrzeliczenia z{
        portfel.Plik, b.Kursy, portfel.Depozyty, SciezkaSplitow(b.Root()), b.Dzien(LiczbaDni),
        false,        {},      b.Komunikaty};
    // The list is in order after the first rebuild, as it is for every later change.
    OrganizujTabPos(portfel.Transakcje, z);
    std::size_t wiersze = 0;
    for (auto _ : state) {
        const TWynikPrzeliczenia w = OrganizujTabPos(portfel.Transakcje, z);
        wiersze = w.Kasa.size() + w.Posiadane.size();
        benchmark::DoNotOptimize(w.WartoscPortfela);
    }
    state.counters["rows"] = static_cast<double>(wiersze);
}
BENCHMARK(BM_OrganizujTabPos)
    ->Arg(500)
    ->Arg(10'000)
    ->Arg(20'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
} // namespace merkat
