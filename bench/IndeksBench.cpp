// The portfolio index (WyznaczIndeks with the market series of LoadInd) over 20 years of days,
// and the rates of return (PrzeliczStopy), on the generated 10,000-operation portfolio of the
// rebuild benchmark (200 securities, one operation in ten a cash operation) spread over the same
// 20 years, against a generated quote database of those securities and the five market indices.
// The goals: at most 50 ms for the index, 20 ms for the rates.

#include "core/common/Daty.h"
#include "core/common/Komunikaty.h"
#include "core/common/Pliki.h"
#include "core/fees/DepozytKontraktu.h"
#include "core/fees/Depozyty.h"
#include "core/market/ListKursow.h"
#include "core/market/RekordyKursow.h"
#include "core/market/Split.h"
#include "core/portfolio/Indeks.h"
#include "core/portfolio/OrganizujTabPos.h"
#include "core/portfolio/PlikPortfela.h"
#include "core/portfolio/Stopy.h"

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

constexpr bench::TUstawieniaBazy Ustawienia{5218, 1990, "BenchIndeks", true}; // 20 years of weekdays
constexpr int LiczbaDni = Ustawienia.liczbaDni;
using TBaza = bench::TBaza<Ustawienia>;
using TPortfel = bench::TPortfel<Ustawienia>;
double DzienNr(int n) {
    return bench::DzienNr<Ustawienia>(n);
}

// The portfolio after its rebuild, as the charts and reports view finds it.
struct TPrzeliczony {
    TPortfel portfel{10'000};
    TWynikPrzeliczenia wynik;

    TPrzeliczony() {
        TBaza& b = TBaza::Wspolna();
        const TZrodlaPrzeliczenia z{
            portfel.plik, b.kursy, portfel.depozyty, SciezkaSplitow(b.dir.path()), DzienNr(LiczbaDni),
            false,        {},      b.komunikaty};
        wynik = OrganizujTabPos(portfel.transakcje, z);
    }
    static TPrzeliczony& Wspolny() {
        static TPrzeliczony p;
        return p;
    }
};

void BM_WyznaczIndeks(benchmark::State& state) {
    TBaza& b = TBaza::Wspolna();
    TPrzeliczony& p = TPrzeliczony::Wspolny();
    const TDaneIndeksu dane{
        p.wynik.Kasa,
        p.portfel.transakcje,
        p.portfel.plik.DataZalozenia,
        p.portfel.plik.StanPoczatkowy,
        b.kursy,
        [&p](const QString& n) {
            return p.portfel.depozyty.DaneDepozytu(n, p.portfel.plik.Prowizje[TypKontraktow]).Mnoznik;
        },
        DzienNr(0),
        DzienNr(0) + 20 * 365 + 4};
    std::size_t dni = 0;
    for (auto _ : state) {
        const TWynikIndeksu w = LoadInd(dane);
        dni = w.Dni.size();
        benchmark::DoNotOptimize(w.Dni.back().Indeks);
    }
    state.counters["days"] = static_cast<double>(dni);
    state.counters["ops"] = static_cast<double>(p.portfel.transakcje.size() + p.wynik.Kasa.size());
}
BENCHMARK(BM_WyznaczIndeks)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PrzeliczStopy(benchmark::State& state) {
    TBaza& b = TBaza::Wspolna();
    TPrzeliczony& p = TPrzeliczony::Wspolny();
    const TDaneStop dane{
        p.portfel.transakcje, p.wynik.ListaPapierow, p.wynik.ZamknieteKontrakty, true, b.kursy,
        DzienNr(LiczbaDni)};
    for (auto _ : state) {
        const TWynikStop w = PrzeliczStopy(dane);
        benchmark::DoNotOptimize(w.StopaPortfela);
    }
}
BENCHMARK(BM_PrzeliczStopy)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace merkat
