// The quote database: the load of a full market history against a plain read of the same file,
// and the two price queries every valuation asks for.
//
// The database (1,500 securities x 4,000 days, 6,000,000 records, 240 MB) is generated into a
// temporary folder on first use. With MERKAT_BENCH_ROOT set it goes there instead and is kept,
// as a program root (dane/kursy/) for measuring merkat-cli on it.

#include "core/common/Bajty.h"
#include "core/common/Daty.h"
#include "core/common/Komunikaty.h"
#include "core/market/ListKursow.h"
#include "demo/GenerowanaBaza.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

namespace merkat {
namespace {

constexpr int LiczbaPapierow = 1500;
constexpr int LiczbaDni = 4000;

QString NazwaPapieru(int i) {
    // Bonds start with DS (a line of obligacje.nom); the rest are shares, futures and warrants.
    if (i % 10 == 0) {
        return QStringLiteral("DS%1").arg(i, 4, 10, QLatin1Char('0'));
    }
    return QStringLiteral("SPOLKA%1").arg(i, 4, 10, QLatin1Char('0'));
}

std::uint8_t LiteraPapieru(int i) {
    if (i % 10 == 0) {
        return 'O';
    }
    return i % 20 == 1 ? 'F' : (i % 20 == 3 ? 'W' : 'A');
}

double PierwszyDzien() {
    return DniZDaty(QDate(2000, 1, 3));
}

// Trading days: Monday to Friday from 2000-01-03.
double DzienNr(int n) {
    return demo::DzienRoboczy(QDate(2000, 1, 3), n);
}

void Generuj(const QString& kursy) {
    QDir().mkpath(kursy);
    QFile nom(QDir(kursy).filePath(QStringLiteral("obligacje.nom")));
    if (!nom.open(QIODevice::WriteOnly) || nom.write("DS=1000\r\n") < 0) {
        std::abort();
    }
    QFile plik(QDir(kursy).filePath(QStringLiteral("wgpw.dat")));
    if (!plik.open(QIODevice::WriteOnly)) {
        std::abort();
    }
    std::vector<TKursBazy> wzor(LiczbaPapierow);
    std::vector<double> ceny(LiczbaPapierow);
    for (int i = 0; i < LiczbaPapierow; ++i) {
        wzor[i].Nazwa = NazwaPapieru(i);
        wzor[i].Typ = LiteraPapieru(i);
        ceny[i] = 10 + i % 90;
    }
    demo::TBladzenieCen bladzenie(2000);
    QByteArray dzien(LiczbaPapierow * static_cast<qsizetype>(TKursBazy::Rozmiar), '\0');
    for (int d = 0; d < LiczbaDni; ++d) {
        for (int i = 0; i < LiczbaPapierow; ++i) {
            ceny[i] = bladzenie.Krok(ceny[i]);
            wzor[i].Data = DzienNr(d);
            wzor[i].Kurs = ceny[i];
            wzor[i].Pisz(reinterpret_cast<std::uint8_t*>(dzien.data()) + i * TKursBazy::Rozmiar);
        }
        if (plik.write(dzien) != dzien.size()) {
            std::abort();
        }
    }
}

// The generated root, made once per run.
const QString& Kursy() {
    static std::unique_ptr<QTemporaryDir> tymczasowy;
    static const QString kursy = [] {
        QString root = qEnvironmentVariable("MERKAT_BENCH_ROOT");
        if (root.isEmpty()) {
            tymczasowy = std::make_unique<QTemporaryDir>();
            root = tymczasowy->path();
        }
        const QString k = QDir(root).filePath(QStringLiteral("dane/kursy"));
        const qint64 rozmiar = qint64(LiczbaPapierow) * LiczbaDni * qint64(TKursBazy::Rozmiar);
        if (QFileInfo(QDir(k).filePath(QStringLiteral("wgpw.dat"))).size() != rozmiar) {
            Generuj(k);
        }
        return k;
    }();
    return kursy;
}

QString Wgpw() {
    return QDir(Kursy()).filePath(QStringLiteral("wgpw.dat"));
}

// The floor: read the whole file into memory and sum the closing prices. The first touch of a
// fresh buffer the size of the file is part of what this measures, so it is no floor for a load
// that keeps much less than the file: BM_OdczytStrumieniowy is.
void BM_ZwyklyOdczyt(benchmark::State& state) {
    const QString sciezka = Wgpw();
    for (auto _ : state) {
        QFile f(sciezka);
        if (!f.open(QIODevice::ReadOnly)) {
            state.SkipWithError("no wgpw.dat");
            return;
        }
        const QByteArray dane = f.readAll();
        const auto* p = reinterpret_cast<const std::uint8_t*>(dane.constData());
        double suma = 0;
        for (qsizetype od = 0; od + 40 <= dane.size(); od += 40) {
            suma += CzytajLE<double>(p + od + 24);
        }
        benchmark::DoNotOptimize(suma);
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(sciezka).size());
}
BENCHMARK(BM_ZwyklyOdczyt)->Unit(benchmark::kMillisecond)->UseRealTime();

// The streaming floor: the file read with fread in blocks of 2.6 MB into one reused buffer, the
// closing price of every record summed. False when the file cannot be read.
bool CzytajStrumieniowo(const QString& sciezka, double& suma) {
    std::FILE* f = std::fopen(QFile::encodeName(sciezka).constData(), "rb");
    if (f == nullptr) {
        return false;
    }
    static std::vector<std::uint8_t> bufor(65536 * 40);
    suma = 0;
    std::size_t n = 0;
    while ((n = std::fread(bufor.data(), 1, bufor.size(), f)) > 0) {
        for (std::size_t od = 0; od + 40 <= n; od += 40) {
            suma += CzytajLE<double>(bufor.data() + od + 24);
        }
    }
    std::fclose(f);
    return true;
}

void BM_OdczytStrumieniowy(benchmark::State& state) {
    const QString sciezka = Wgpw();
    for (auto _ : state) {
        double suma = 0;
        if (!CzytajStrumieniowo(sciezka, suma)) {
            state.SkipWithError("no wgpw.dat");
            return;
        }
        benchmark::DoNotOptimize(suma);
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(sciezka).size());
}
BENCHMARK(BM_OdczytStrumieniowy)->Unit(benchmark::kMillisecond)->UseRealTime();

double Mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The load beside its floor in the same run: every iteration reads the file streaming, then loads
// it, and the counters give the medians of both and their ratio (the iteration's time is the
// load's). The argument is the number of threads, 0 for one per processor. For figures, run
// with --benchmark_min_time=2 or so: each median should rest on a few dozen iterations.
void BM_LadujWzgledemOdczytu(benchmark::State& state) {
    const QString sciezka = Wgpw();
    TKomunikatyCiche kom;
    std::vector<double> odczyty;
    std::vector<double> ladowania;
    for (auto _ : state) {
        using Zegar = std::chrono::steady_clock;
        const auto t0 = Zegar::now();
        double suma = 0;
        if (!CzytajStrumieniowo(sciezka, suma)) {
            state.SkipWithError("no wgpw.dat");
            return;
        }
        benchmark::DoNotOptimize(suma);
        const auto t1 = Zegar::now();
        {
            TListKursow lista;
            lista.UstawPodzial({.Watki = static_cast<int>(state.range(0))});
            lista.Inicjuj();
            lista.Laduj(sciezka, kom);
            benchmark::DoNotOptimize(lista.LiczbaPapierow());
        }
        const auto t2 = Zegar::now();
        odczyty.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        ladowania.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
        state.SetIterationTime(ladowania.back() / 1000);
    }
    state.counters["odczyt_ms"] = Mediana(odczyty);
    state.counters["laduj_ms"] = Mediana(ladowania);
    state.counters["stosunek"] = Mediana(ladowania) / Mediana(odczyty);
}
BENCHMARK(BM_LadujWzgledemOdczytu)->Arg(0)->Arg(2)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime();

// One database for the query benchmarks, and random names and days over its whole range.
struct TZapytania {
    TListKursow lista;
    std::vector<QString> nazwy;
    std::vector<QString> obligacje; // bonds only: the price conversion on top of the search
    std::vector<double> dni;

    TZapytania() {
        TKomunikatyCiche kom;
        lista.Inicjuj();
        lista.Laduj(Wgpw(), kom);
        std::mt19937 los(7);
        const double ostatni = DzienNr(LiczbaDni - 1);
        for (int i = 0; i < 4096; ++i) {
            nazwy.push_back(NazwaPapieru(static_cast<int>(los() % LiczbaPapierow)));
            obligacje.push_back(NazwaPapieru(static_cast<int>(los() % (LiczbaPapierow / 10)) * 10));
            dni.push_back(PierwszyDzien() - 10 +
                          static_cast<double>(los() % static_cast<unsigned>(ostatni - PierwszyDzien() + 20)));
        }
    }
    static TZapytania& Wspolne() {
        static TZapytania z;
        return z;
    }
};

void BM_KursNaDzien(benchmark::State& state) {
    TZapytania& z = TZapytania::Wspolne();
    std::size_t i = 0;
    for (auto _ : state) {
        int typ = 0;
        bool znaleziony = false;
        benchmark::DoNotOptimize(z.lista.KursNaDzien(z.nazwy[i], typ, znaleziony, z.dni[i]));
        i = (i + 1) & 4095;
    }
}
BENCHMARK(BM_KursNaDzien);

void BM_KursNaDzienObligacji(benchmark::State& state) {
    TZapytania& z = TZapytania::Wspolne();
    std::size_t i = 0;
    for (auto _ : state) {
        int typ = 0;
        bool znaleziony = false;
        benchmark::DoNotOptimize(z.lista.KursNaDzien(z.obligacje[i], typ, znaleziony, z.dni[i]));
        i = (i + 1) & 4095;
    }
}
BENCHMARK(BM_KursNaDzienObligacji);

void BM_OstatniKurs(benchmark::State& state) {
    TZapytania& z = TZapytania::Wspolne();
    std::size_t i = 0;
    for (auto _ : state) {
        double kurs = 0;
        benchmark::DoNotOptimize(z.lista.OstatniKurs(z.nazwy[i], kurs, z.dni[i]));
        benchmark::DoNotOptimize(kurs);
        i = (i + 1) & 4095;
    }
}
BENCHMARK(BM_OstatniKurs);

} // namespace
} // namespace merkat
