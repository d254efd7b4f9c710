// The portfolio index (WyznaczIndeks with the market series of LoadInd) over 20 years of days,
// and the rates of return (PrzeliczStopy), on the generated 10,000-operation portfolio of the
// rebuild benchmark (200 securities, one operation in ten a cash operation) spread over the same
// 20 years, against a generated quote database of those securities and the five market indices.
// The goals: at most 50 ms for the index, 20 ms for the rates.

#include "core/market/Split.h"
#include "core/portfolio/Indeks.h"
#include "core/portfolio/OrganizujTabPos.h"
#include "core/portfolio/Stopy.h"
#include "demo/GenerowanyPortfel.h"

#include <benchmark/benchmark.h>

namespace merkat {
namespace {

constexpr demo::TUstawieniaBazy Ustawienia{5218, 1990, "BenchIndeks", true}; // 20 years of weekdays
constexpr int LiczbaDni = Ustawienia.LiczbaDni;

// One root per process, made on first use.
demo::TGenerowanaBaza& Baza() {
    static demo::TGenerowanaBaza b(Ustawienia);
    return b;
}

// The portfolio after its rebuild, as the charts and reports view finds it.
struct TPrzeliczony {
    demo::TGenerowanyPortfel portfel{Baza(), 10'000};
    TWynikPrzeliczenia wynik;

    TPrzeliczony() {
        demo::TGenerowanaBaza& b = Baza();
        const TZrodlaPrzeliczenia z{
            portfel.Plik, b.Kursy, portfel.Depozyty, SciezkaSplitow(b.Root()), b.Dzien(LiczbaDni),
            false,        {},      b.Komunikaty};
        wynik = OrganizujTabPos(portfel.Transakcje, z);
    }
    static TPrzeliczony& Wspolny() {
        static TPrzeliczony p;
        return p;
    }
};

void BM_WyznaczIndeks(benchmark::State& state) {
    demo::TGenerowanaBaza& b = Baza();
    TPrzeliczony& p = TPrzeliczony::Wspolny();
    const TDaneIndeksu dane{
        p.wynik.Kasa,
        p.portfel.Transakcje,
        p.portfel.Plik.DataZalozenia,
        p.portfel.Plik.StanPoczatkowy,
        b.Kursy,
        [&p](const QString& n) {
            return p.portfel.Depozyty.DaneDepozytu(n, p.portfel.Plik.Prowizje[TypKontraktow]).Mnoznik;
        },
        b.Dzien(0),
        b.Dzien(0) + 20 * 365 + 4};
    std::size_t dni = 0;
    for (auto _ : state) {
        const TWynikIndeksu w = LoadInd(dane);
        dni = w.Dni.size();
        benchmark::DoNotOptimize(w.Dni.back().Indeks);
    }
    state.counters["days"] = static_cast<double>(dni);
    state.counters["ops"] = static_cast<double>(p.portfel.Transakcje.size() + p.wynik.Kasa.size());
}
BENCHMARK(BM_WyznaczIndeks)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PrzeliczStopy(benchmark::State& state) {
    demo::TGenerowanaBaza& b = Baza();
    TPrzeliczony& p = TPrzeliczony::Wspolny();
    const TDaneStop dane{
        p.portfel.Transakcje, p.wynik.ListaPapierow, p.wynik.ZamknieteKontrakty, true, b.Kursy,
        b.Dzien(LiczbaDni)};
    for (auto _ : state) {
        const TWynikStop w = PrzeliczStopy(dane);
        benchmark::DoNotOptimize(w.StopaPortfela);
    }
}
BENCHMARK(BM_PrzeliczStopy)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace merkat
