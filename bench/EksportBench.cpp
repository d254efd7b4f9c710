// The quote export over a full market history: 1,500 securities x 4,000 sessions (6,000,000
// records, 576 MB of wgpw_all.dat), generated once in a temporary folder.

#include "core/common/Daty.h"
#include "core/common/Komunikaty.h"
#include "core/common/Pliki.h"
#include "core/market/Konwersja.h"
#include "core/market/RekordyKursow.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace merkat {
namespace {

constexpr int Papierow = 1500;
constexpr int Sesji = 4000;

struct THistoria {
    QTemporaryDir dir;
    QString plik;

    THistoria() : plik(dir.filePath(QStringLiteral("wgpw_all.dat"))) {
        QFile f(plik);
        if (!f.open(QIODevice::WriteOnly)) {
            throw std::runtime_error("cannot create wgpw_all.dat");
        }
        std::mt19937 los(2004);
        std::uniform_real_distribution<double> zmiana(-0.03, 0.03);
        std::vector<double> ceny(Papierow);
        std::vector<QString> nazwy(Papierow);
        for (int p = 0; p < Papierow; ++p) {
            ceny[p] = 5 + p % 300;
            nazwy[p] = QStringLiteral("SPOLKA%1").arg(p * 7919 % 10007); // not in name order
        }
        // Sessions on working days, grouped by day as the database always is.
        QDate dzien(1994, 1, 3);
        QByteArray blok(Papierow * static_cast<qsizetype>(TKursPelny::Rozmiar), '\0');
        for (int s = 0; s < Sesji; ++s) {
            while (dzien.dayOfWeek() > 5) {
                dzien = dzien.addDays(1);
            }
            for (int p = 0; p < Papierow; ++p) {
                ceny[p] = std::max(0.01, std::round(ceny[p] * (1 + zmiana(los)) * 100) / 100);
                TKursPelny r;
                r.Nazwa = nazwy[p];
                r.Data = DniZDaty(dzien);
                r.Otwarcie = ceny[p];
                r.Maksimum = ceny[p] * 1.01;
                r.Minimum = ceny[p] * 0.99;
                r.Zamkniecie = r.KopiaZamkniecia = ceny[p];
                r.Wolumen = r.KopiaWolumenu = static_cast<double>(los() % 1'000'000);
                r.Pisz(reinterpret_cast<std::uint8_t*>(blok.data()) + p * TKursPelny::Rozmiar);
            }
            f.write(blok);
            dzien = dzien.addDays(1);
        }
    }
};

THistoria& Historia() {
    static THistoria h;
    return h;
}

void Eksport(benchmark::State& stan, const char* pola, bool wgNazwy) {
    THistoria& h = Historia();
    TUstawieniaKonwersji u;
    for (const char* p = pola; *p; ++p) {
        u.Wybrane << QString(QLatin1Char(*p));
    }
    u.SortujWgNazwy = wgNazwy;
    u.Zastap = true;
    u.Cel = h.dir.filePath(QStringLiteral("eksport.txt"));
    TKomunikatyCiche kom;
    for (auto _ : stan) {
        if (Konwertuj(u, h.plik, kom) != TWynikKonwersji::Zakonczona) {
            stan.SkipWithError("export failed");
            return;
        }
    }
    stan.counters["records"] = static_cast<double>(Papierow) * Sesji;
    stan.counters["MB out"] = static_cast<double>(QFile(u.Cel).size()) / 1e6;
    QFile::remove(u.Cel);
}

void BM_EksportJedenPlikNDOHLCVWgNazwy(benchmark::State& stan) {
    Eksport(stan, "NDOHLCV", true);
}
void BM_EksportJedenPlikNDCWgDaty(benchmark::State& stan) {
    Eksport(stan, "NDC", false);
}

// The plain cost of the source: reading the whole file into memory once.
void BM_OdczytHistorii(benchmark::State& stan) {
    THistoria& h = Historia();
    for (auto _ : stan) {
        QFile f(h.plik);
        f.open(QIODevice::ReadOnly);
        QByteArray b = f.readAll();
        benchmark::DoNotOptimize(b.data());
    }
}

double Mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double Ms(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// The streaming floor of the source: fread in blocks of 2.6 MB into one reused buffer, the close
// of every record summed.
bool CzytajStrumieniowo(const QString& sciezka, double& suma) {
    std::FILE* f = std::fopen(QFile::encodeName(sciezka).constData(), "rb");
    if (f == nullptr) {
        return false;
    }
    static std::vector<std::uint8_t> bufor(27648 * TKursPelny::Rozmiar);
    suma = 0;
    std::size_t n = 0;
    while ((n = std::fread(bufor.data(), 1, bufor.size(), f)) > 0) {
        for (std::size_t od = 0; od + TKursPelny::Rozmiar <= n; od += TKursPelny::Rozmiar) {
            double z;
            std::memcpy(&z, bufor.data() + od + 56, sizeof z);
            suma += z;
        }
    }
    std::fclose(f);
    return true;
}

// The streaming floor of the target: `bajtow` bytes written in blocks of 1 MB from one reused
// buffer into a fresh file, then (separately timed) made durable with fsync, as every atomic
// write must before it replaces the old file.
bool ZapiszStrumieniowo(const QString& sciezka, qint64 bajtow, double& zapisMs, double& fsyncMs) {
    using Zegar = std::chrono::steady_clock;
    static std::vector<char> bufor(1 << 20, 'x');
    const auto t0 = Zegar::now();
    const int fd = ::open(QFile::encodeName(sciezka).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) {
        return false;
    }
    for (qint64 zostalo = bajtow; zostalo > 0;) {
        const auto ile = static_cast<std::size_t>(std::min<qint64>(zostalo, qint64(bufor.size())));
        if (::write(fd, bufor.data(), ile) != static_cast<ssize_t>(ile)) {
            ::close(fd);
            return false;
        }
        zostalo -= static_cast<qint64>(ile);
    }
    const auto t1 = Zegar::now();
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    const auto t2 = Zegar::now();
    zapisMs = Ms(t1 - t0);
    fsyncMs = Ms(t2 - t1);
    return ok;
}

// The export of all seven fields to one file beside its floor in the same run: every iteration
// reads the source streaming and writes as many bytes as the export's output streaming (with the
// fsync timed apart), then exports. The counters give the medians and the ratios: against the
// read and write alone, and against them plus the fsync the export's atomic replace also pays.
// For figures, run with --benchmark_min_time=5 or so.
void BM_EksportWzgledemPodlogi(benchmark::State& stan) {
    THistoria& h = Historia();
    TUstawieniaKonwersji u;
    for (const char* p = "NDOHLCV"; *p; ++p) {
        u.Wybrane << QString(QLatin1Char(*p));
    }
    u.SortujWgNazwy = true;
    u.Zastap = true;
    u.Cel = h.dir.filePath(QStringLiteral("eksport.txt"));
    const QString podloga = h.dir.filePath(QStringLiteral("podloga.txt"));
    TKomunikatyCiche kom;
    if (Konwertuj(u, h.plik, kom) != TWynikKonwersji::Zakonczona) { // the output's size
        stan.SkipWithError("export failed");
        return;
    }
    const qint64 bajtow = QFile(u.Cel).size();
    std::vector<double> odczyty, zapisy, fsynci, eksporty;
    for (auto _ : stan) {
        using Zegar = std::chrono::steady_clock;
        const auto t0 = Zegar::now();
        double suma = 0;
        if (!CzytajStrumieniowo(h.plik, suma)) {
            stan.SkipWithError("cannot read wgpw_all.dat");
            return;
        }
        benchmark::DoNotOptimize(suma);
        const auto t1 = Zegar::now();
        double zapisMs = 0, fsyncMs = 0;
        if (!ZapiszStrumieniowo(podloga, bajtow, zapisMs, fsyncMs)) {
            stan.SkipWithError("cannot write the floor file");
            return;
        }
        QFile::remove(podloga);
        const auto t2 = Zegar::now();
        if (Konwertuj(u, h.plik, kom) != TWynikKonwersji::Zakonczona) {
            stan.SkipWithError("export failed");
            return;
        }
        const auto t3 = Zegar::now();
        // The replaced output's space is given back after the export; it is not left to slow
        // down the next iteration's floor.
        CzekajNaZastapione();
        odczyty.push_back(Ms(t1 - t0));
        zapisy.push_back(zapisMs);
        fsynci.push_back(fsyncMs);
        eksporty.push_back(Ms(t3 - t2));
        stan.SetIterationTime(eksporty.back() / 1000);
    }
    const double odczyt = Mediana(odczyty), zapis = Mediana(zapisy), fsync = Mediana(fsynci);
    const double eksport = Mediana(eksporty);
    stan.counters["odczyt_ms"] = odczyt;
    stan.counters["zapis_ms"] = zapis;
    stan.counters["fsync_ms"] = fsync;
    stan.counters["eksport_ms"] = eksport;
    stan.counters["stosunek"] = eksport / (odczyt + zapis);
    stan.counters["stosunek_z_fsync"] = eksport / (odczyt + zapis + fsync);
    stan.counters["MB out"] = static_cast<double>(bajtow) / 1e6;
    QFile::remove(u.Cel);
}
BENCHMARK(BM_EksportWzgledemPodlogi)->Unit(benchmark::kMillisecond)->UseManualTime();

BENCHMARK(BM_OdczytHistorii)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);
BENCHMARK(BM_EksportJedenPlikNDOHLCVWgNazwy)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);
BENCHMARK(BM_EksportJedenPlikNDCWgDaty)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

} // namespace
} // namespace merkat
