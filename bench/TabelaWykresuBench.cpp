// "NARYSUJ WYKRES": the chart table of one security over the longest history, a share with a
// split (Split.dat read once, the factor of every quote from it) and a bond (the window's rules
// for every quote). The window adds the drawing of the line on top.

#include "core/market/Split.h"
#include "core/market/TabelaWykresu.h"
#include "demo/GenerowanaBaza.h"

#include <benchmark/benchmark.h>

namespace merkat {
namespace {

constexpr demo::TUstawieniaBazy Ustawienia{7827, 1990, "BenchWykres", false}; // 30 years of weekdays

demo::TGenerowanaBaza& Baza() {
    static demo::TGenerowanaBaza b(Ustawienia);
    return b;
}

void Wykres(benchmark::State& stan, int papier) {
    demo::TGenerowanaBaza& b = Baza();
    const QString nazwa = demo::TGenerowanaBaza::NazwaPapieru(papier);
    const QString splity = SciezkaSplitow(b.Root());
    TTabelaWykresu tabela;
    for (auto _ : stan) {
        if (!tabela.Zaladuj(b.Kursy, nazwa, splity, b.Komunikaty) || tabela.N() != Ustawienia.LiczbaDni) {
            stan.SkipWithError("the chart table lost quotes");
            break;
        }
        benchmark::DoNotOptimize(tabela.TekstZm());
    }
    stan.SetItemsProcessed(stan.iterations() * Ustawienia.LiczbaDni);
}

void BM_WykresAkcjiZeSplitem(benchmark::State& stan) {
    Wykres(stan, 0); // share 0 has a split in the middle of the history
}
void BM_WykresObligacji(benchmark::State& stan) {
    Wykres(stan, 120);
}
BENCHMARK(BM_WykresAkcjiZeSplitem)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WykresObligacji)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace merkat
