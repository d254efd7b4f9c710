// The range rebuild beside its floors, in the same run: a streaming read of as many bytes of
// wgpw_all.dat as the rebuild keeps, or of the whole file, plus a streaming write (and sync) of
// as many bytes as the rebuild writes. The rebuild is given the index of a listing made before,
// as the window and `quotes limit` give it.
//
// The history (1,500 securities x 1,000 days, 1,500,000 records, 144 MB) is generated into a
// temporary folder on first use; the rebuild keeps the last 12 of its 48 months.

#include "core/common/Daty.h"
#include "core/common/Komunikaty.h"
#include "core/common/Pliki.h"
#include "core/market/RekordyKursow.h"
#include "core/market/ZakresDanych.h"
#include "demo/GenerowanaBaza.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <vector>

#include <unistd.h>

namespace merkat {
namespace {

constexpr int LiczbaPapierow = 1500;
constexpr int LiczbaDni = 1000;

struct THistoria {
    QTemporaryDir katalog;
    std::vector<TMiesiac> miesiace;

    THistoria() {
        QFile plik(katalog.filePath(QStringLiteral("wgpw_all.dat")));
        if (!plik.open(QIODevice::WriteOnly)) {
            std::abort();
        }
        QByteArray dzien(LiczbaPapierow * static_cast<qsizetype>(TKursPelny::Rozmiar), '\0');
        std::vector<QString> klucze;
        for (int d = 0; d < LiczbaDni; ++d) {
            const double data = demo::DzienRoboczy(QDate(2000, 1, 3), d);
            if (klucze.empty() || klucze.back() != KluczMiesiaca(data)) {
                klucze.push_back(KluczMiesiaca(data));
            }
            for (int i = 0; i < LiczbaPapierow; ++i) {
                const double c = 10 + (i + d) % 90;
                KursPelnyDnia(QStringLiteral("SPOLKA%1").arg(i), data, c, c + 1, c - 1, c, 1000, 'A')
                    .Pisz(reinterpret_cast<std::uint8_t*>(dzien.data()) + i * TKursPelny::Rozmiar);
            }
            if (plik.write(dzien) != dzien.size()) {
                std::abort();
            }
        }
        for (std::size_t m = 0; m < klucze.size(); ++m) {
            miesiace.push_back({klucze[m], m + 12 >= klucze.size()});
        }
    }
    QString Sciezka(const char* nazwa) const { return katalog.filePath(QString::fromLatin1(nazwa)); }
    static THistoria& Wspolna() {
        static THistoria h;
        return h;
    }
};

double Mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Reads the first `odczyt` bytes of a file (all of it when negative) with fread in blocks of
// 2.6 MB, then writes `zapis` bytes in such blocks to another one and syncs it.
bool Podloga(const QString& zrodlo, qint64 odczyt, const QString& cel, qint64 zapis) {
    static std::vector<char> bufor(2'600'000);
    std::FILE* f = std::fopen(QFile::encodeName(zrodlo).constData(), "rb");
    if (f == nullptr) {
        return false;
    }
    std::size_t suma = 0;
    for (qint64 zostalo = odczyt < 0 ? std::numeric_limits<qint64>::max() : odczyt; zostalo > 0;) {
        const auto ile =
            static_cast<std::size_t>(std::min<qint64>(zostalo, static_cast<qint64>(bufor.size())));
        const std::size_t n = std::fread(bufor.data(), 1, ile, f);
        if (n == 0) {
            break;
        }
        suma += static_cast<unsigned char>(bufor[n / 2]);
        zostalo -= static_cast<qint64>(n);
    }
    std::fclose(f);
    benchmark::DoNotOptimize(suma);
    std::FILE* g = std::fopen(QFile::encodeName(cel).constData(), "wb");
    if (g == nullptr) {
        return false;
    }
    for (qint64 zostalo = zapis; zostalo > 0;) {
        const auto n = static_cast<std::size_t>(std::min<qint64>(zostalo, static_cast<qint64>(bufor.size())));
        if (std::fwrite(bufor.data(), 1, n, g) != n) {
            std::fclose(g);
            return false;
        }
        zostalo -= static_cast<qint64>(n);
    }
    const bool dobrze = std::fflush(g) == 0 && ::fsync(fileno(g)) == 0;
    return std::fclose(g) == 0 && dobrze;
}

void BM_DefiniujBazeWzgledemOdczytu(benchmark::State& state) {
    THistoria& h = THistoria::Wspolna();
    TKomunikatyCiche kom;
    const TListaMiesiecy lista = ZaladujMiesiace(h.katalog.path(), kom);
    if (lista.Wynik != TWynikZakresu::Zakonczony || !lista.Indeks) {
        state.SkipWithError("listing failed");
        return;
    }
    std::vector<double> podlogi, podlogiCalosci, przebudowy;
    qint64 zapis = 0;
    for (auto _ : state) {
        using Zegar = std::chrono::steady_clock;
        const qint64 odczyt = zapis / static_cast<qint64>(TKursBazy::Rozmiar) * TKursPelny::Rozmiar;
        const auto t0 = Zegar::now();
        if (zapis > 0 && !Podloga(h.Sciezka("wgpw_all.dat"), odczyt, h.Sciezka("podloga.dat"), zapis)) {
            state.SkipWithError("floor failed");
            return;
        }
        const auto t1 = Zegar::now();
        if (zapis > 0 && !Podloga(h.Sciezka("wgpw_all.dat"), -1, h.Sciezka("podloga.dat"), zapis)) {
            state.SkipWithError("floor failed");
            return;
        }
        const auto t2 = Zegar::now();
        if (DefiniujBaze(h.katalog.path(), h.miesiace, kom, DalejBezPostepu, lista.Indeks.get()) !=
            TWynikZakresu::Zakonczony) {
            state.SkipWithError("rebuild failed");
            return;
        }
        const auto t3 = Zegar::now();
        CzekajNaZastapione(); // the old database's space, freed after the rebuild, not in the floor
        if (zapis > 0) {
            podlogi.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
            podlogiCalosci.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
        }
        przebudowy.push_back(std::chrono::duration<double, std::milli>(t3 - t2).count());
        zapis = QFileInfo(h.Sciezka("wgpw.dat")).size();
        state.SetIterationTime(przebudowy.back() / 1000);
    }
    state.counters["podloga_ms"] = Mediana(podlogi);
    state.counters["podloga_calosci_ms"] = Mediana(podlogiCalosci);
    state.counters["definiuj_ms"] = Mediana(przebudowy);
    state.counters["stosunek"] = podlogi.empty() ? 0 : Mediana(przebudowy) / Mediana(podlogi);
    state.counters["zachowane_MB"] = static_cast<double>(zapis) / 1e6;
}
BENCHMARK(BM_DefiniujBazeWzgledemOdczytu)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace
} // namespace merkat
