// Loading and saving a large portfolio, and the money texts every list row is made of.

#include "core/common/Komunikaty.h"
#include "core/common/Liczby.h"
#include "core/portfolio/PlikPortfela.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace merkat {
namespace {

// A portfolio of `n` securities operations and `n` cash operations.
QByteArray DuzyPortfel(int n) {
    TKomunikatyCiche kom;
    TPlikPortfela p(kom);
    p.Nazwa = QStringLiteral("Duży");
    for (TNapis256* t : {&p.TabProwA, &p.TabProwO, &p.TabProwF, &p.TabProwW}) {
        *t = QStringLiteral("#N");
    }
    for (int i = 0; i < n; ++i) {
        TOpPap r;
        r.Nazwa = QStringLiteral("SPOLKA%1").arg(i % 300);
        r.Ilosc = i + 1;
        r.Kurs = 10 + i % 97;
        r.Data = 38000 + i;
        p.PosPapiery.Dodaj(r);
        TOpFin f;
        f.Data = 38000 + i;
        f.Uznanie = i;
        p.OperacjeFin.Dodaj(f);
    }
    return p.DoBajtow();
}

void BM_WczytajPortfel(benchmark::State& state) {
    const QByteArray obraz = DuzyPortfel(static_cast<int>(state.range(0)));
    TKomunikatyCiche kom;
    for (auto _ : state) {
        TPlikPortfela p(kom);
        benchmark::DoNotOptimize(p.WczytajZBajtow(obraz, false));
    }
    state.SetBytesProcessed(state.iterations() * obraz.size());
}
BENCHMARK(BM_WczytajPortfel)->Arg(1000)->Arg(20000);

void BM_ZapiszPortfel(benchmark::State& state) {
    const QByteArray obraz = DuzyPortfel(static_cast<int>(state.range(0)));
    TKomunikatyCiche kom;
    TPlikPortfela p(kom);
    p.WczytajZBajtow(obraz, false);
    QTemporaryDir dir;
    const QString sciezka = dir.filePath(QStringLiteral("p.prt"));
    for (auto _ : state) {
        benchmark::DoNotOptimize(p.Zapisz(sciezka));
    }
    state.SetBytesProcessed(state.iterations() * obraz.size());
}
BENCHMARK(BM_ZapiszPortfel)->Arg(20000);

void BM_FormatKwoty(benchmark::State& state) {
    double v = 1234.5678;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatKwoty(v));
        v += 1.01;
    }
}
BENCHMARK(BM_FormatKwoty);

} // namespace
} // namespace merkat
