// The quote export over a full market history: 1,500 securities x 4,000 sessions (6,000,000
// records, 576 MB of wgpw_all.dat), generated once in a temporary folder.

#include "core/common/Daty.h"
#include "core/common/Komunikaty.h"
#include "core/market/Konwersja.h"
#include "core/market/RekordyKursow.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <random>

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

BENCHMARK(BM_OdczytHistorii)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);
BENCHMARK(BM_EksportJedenPlikNDOHLCVWgNazwy)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);
BENCHMARK(BM_EksportJedenPlikNDCWgDaty)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

} // namespace
} // namespace merkat
