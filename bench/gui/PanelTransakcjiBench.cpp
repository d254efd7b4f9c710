// The transactions page of the portfolio window on a generated portfolio of 10,000 operations
// (the rebuild's bench portfolio): the refill of the three lists and one paint of the page after a
// rebuild, and the whole round of one entry: the operation added, the rebuild, the refill and the
// paint. The refill itself copies no row, so its cost does not grow with the rows: what is left is
// the rows on screen being painted. And the whole opening of the window on that portfolio.

#include "core/portfolio/StanPortfela.h"
#include "demo/GenerowanyPortfel.h"
#include "gui/SrodowiskoTestowe.h" // tests/gui
#include "gui/portfolio/PanelTransakcji.h"
#include "gui/portfolio/PortfelForm.h"
#include "support/IzolacjaTestu.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>

#include <benchmark/benchmark.h>

#include <memory>

namespace merkat {
namespace {

constexpr demo::TUstawieniaBazy Ustawienia{1250, 2001, "Bench", false};
constexpr int LiczbaOperacji = 10'000;

// One root, portfolio and page per process, made on first use: the portfolio saved in the root
// and opened as the window opens it.
struct TStrona {
    TStrona()
        : baza(Ustawienia), srodowisko(baza.Root(), baza.Komunikaty),
          stan(baza.Root(), baza.Kursy, baza.Komunikaty) {
        demo::TGenerowanyPortfel portfel(baza, LiczbaOperacji);
        portfel.Plik.Nazwa = QString::fromLatin1(Ustawienia.Portfel);
        plik = QDir(baza.Root()).filePath(QStringLiteral("dane/portfele/Bench.prt"));
        QDir().mkpath(QFileInfo(plik).absolutePath());
        portfel.Plik.Zapisz(plik);
        stan.Dzis = baza.Dzien(Ustawienia.LiczbaDni);
        stan.OtworzPlik(plik);
        stan.Zaladuj();
        panel = std::make_unique<gui::TPanelTransakcji>(srodowisko);
        panel->resize(1400, 700);
        panel->show();
        panel->Pokaz(stan);
    }

    demo::TGenerowanaBaza baza;
    QString plik;
    test::TSrodowiskoTestowe srodowisko;
    TStanPortfela stan;
    std::unique_ptr<gui::TPanelTransakcji> panel;
};

// Released before the application object, which its widgets need.
std::unique_ptr<TStrona> strona;

TStrona& Strona() {
    if (!strona) {
        strona = std::make_unique<TStrona>();
    }
    return *strona;
}

void BM_PanelPokaz(benchmark::State& state) {
    TStrona& s = Strona();
    s.panel->Zakladki().setCurrentIndex(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        s.panel->Pokaz(s.stan);
        benchmark::DoNotOptimize(s.panel->grab());
    }
    state.counters["rows"] = static_cast<double>(s.stan.Transakcje.size() + s.stan.Kasa().size());
}
// The tab shown: 0 the transactions, 1 the ledger, 2 the holdings.
BENCHMARK(BM_PanelPokaz)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5);

// The refill alone, without painting: the three models reset over the rows where they are.
void BM_PanelPokazBezMalowania(benchmark::State& state) {
    TStrona& s = Strona();
    for (auto _ : state) {
        s.panel->Pokaz(s.stan);
    }
}
BENCHMARK(BM_PanelPokazBezMalowania)->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(5);

// A purchase at the end of the history, as the entry panel books it; each round adds one more, a
// few dozen on 10,000.
void BM_WpisIPokaz(benchmark::State& state) {
    TStrona& s = Strona();
    s.panel->Zakladki().setCurrentIndex(0);
    TOpPap r;
    r.Nazwa = demo::TGenerowanaBaza::NazwaPapieru(0);
    r.NazwaOp = QStringLiteral("Zakup papierów");
    r.Data = s.baza.Dzien(Ustawienia.LiczbaDni - 1);
    r.TypPapieru = TypAkcje;
    r.RodzajOp = OpUznanie;
    r.Ilosc = 1;
    r.Kurs = 10;
    r.WartoscBrutto = 10;
    r.Prowizja = 5;
    r.WartoscNetto = 15;
    for (auto _ : state) {
        s.stan.Portfel().PosPapiery.Dodaj(r);
        s.stan.Transakcje.push_back(WierszTransakcji(r));
        s.stan.OrganizujTabPos();
        s.panel->Pokaz(s.stan);
        benchmark::DoNotOptimize(s.panel->grab());
    }
    state.counters["rows"] = static_cast<double>(s.stan.Transakcje.size() + s.stan.Kasa().size());
}
BENCHMARK(BM_WpisIPokaz)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);

// Opening the portfolio in its window, as OtworzOkno does: the window made, shown, given the
// database, the file read, the rebuild, the lists filled, and the window painted once.
void BM_OtworzOkno(benchmark::State& state) {
    TStrona& s = Strona();
    for (auto _ : state) {
        auto okno = std::make_unique<gui::TPortfelForm>(s.srodowisko);
        okno->resize(1400, 800);
        okno->show();
        okno->UstawBaze(s.baza.Kursy);
        okno->OtworzPlik(s.plik);
        okno->Model().Stan().Dzis = s.stan.Dzis;
        okno->Zaladuj();
        benchmark::DoNotOptimize(okno->grab());
        state.PauseTiming();
        okno.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OtworzOkno)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);

} // namespace
} // namespace merkat

int main(int argc, char** argv) {
    merkat::test::TIzolacjaTestu izolacja;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication aplikacja(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Valdor"));
    QCoreApplication::setApplicationName(QStringLiteral("MK"));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    merkat::strona.reset();
    return 0;
}
