// The holdings rebuild (OrganizujTabPos) after a change, on generated portfolios of 500, 10,000
// and 20,000 operations over 200 securities (shares, bonds, warrants, futures long and short, one
// operation in ten a cash operation), against a generated quote database of the same securities
// over five years, with a deposit table and a few splits. The goals: at most 2 ms for 500
// operations, 20 ms for 10,000, and at most 2.2 times as long for twice the operations.

#include "core/common/Daty.h"
#include "core/common/Komunikaty.h"
#include "core/common/Pliki.h"
#include "core/fees/DepozytKontraktu.h"
#include "core/fees/Depozyty.h"
#include "core/market/ListKursow.h"
#include "core/market/RekordyKursow.h"
#include "core/market/Split.h"
#include "core/portfolio/OrganizujTabPos.h"
#include "core/portfolio/PlikPortfela.h"

#include <QDate>
#include <QDir>
#include <QTemporaryDir>

#include "GenerowanyPortfel.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <random>

namespace merkat {
namespace {

constexpr bench::TUstawieniaBazy Ustawienia{1250, 2001, "Bench", false};
constexpr int LiczbaDni = Ustawienia.liczbaDni;
using TBaza = bench::TBaza<Ustawienia>;
using TPortfel = bench::TPortfel<Ustawienia>;
double DzienNr(int n) {
    return bench::DzienNr<Ustawienia>(n);
}

void BM_OrganizujTabPos(benchmark::State& state) {
    TBaza& b = TBaza::Wspolna();
    TPortfel portfel(static_cast<int>(state.range(0)));
    const TZrodlaPrzeliczenia z{
        portfel.plik, b.kursy, portfel.depozyty, SciezkaSplitow(b.dir.path()), DzienNr(LiczbaDni),
        false,        {},      b.komunikaty};
    // The list is in order after the first rebuild, as it is for every later change.
    OrganizujTabPos(portfel.transakcje, z);
    std::size_t wiersze = 0;
    for (auto _ : state) {
        const TWynikPrzeliczenia w = OrganizujTabPos(portfel.transakcje, z);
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
