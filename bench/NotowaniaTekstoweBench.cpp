// The import of quote text files: 50 stooq CSV histories of 5,000 days merged into a database
// of 6,000,000 quotes (1,500 securities x 4,000 days: wgpw.dat 240 MB, wgpw_all.dat 576 MB),
// against one plain sequential read and atomic rewrite of the same two files, the floor of any
// merge that keeps them in day order.
//
// Everything is generated into a temporary folder on first use. The pristine database files
// are kept apart and hard-linked into the database folder before each run: the import replaces
// the files by renaming, so the pristine copies stay as they were.

#include "core/common/Daty.h"
#include "core/common/Komunikaty.h"
#include "core/market/NotowaniaTekstowe.h"
#include "core/market/NotowaniaTekstoweImport.h"
#include "core/market/RekordyKursow.h"
#include "demo/GenerowanaBaza.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <memory>

namespace merkat {
namespace {

constexpr int LiczbaPapierow = 1500;
constexpr int DniBazy = 4000;
constexpr int LiczbaHistorii = 50;
constexpr int DniHistorii = 5000;
// The histories start 1,000 trading days before the database and end with it.
constexpr int PierwszyDzienBazy = DniHistorii - DniBazy;

// Trading days: Monday to Friday from 1996-01-01.
double DzienNr(int n) {
    return demo::DzienRoboczy(QDate(1996, 1, 1), n);
}

void Zapisz(QFile& plik, const QByteArray& dane) {
    if (plik.write(dane) != dane.size()) {
        std::abort();
    }
}

void GenerujBaze(const QString& katalog) {
    QDir().mkpath(katalog);
    QFile baza(QDir(katalog).filePath(QStringLiteral("wgpw.dat")));
    QFile all(QDir(katalog).filePath(QStringLiteral("wgpw_all.dat")));
    if (!baza.open(QIODevice::WriteOnly) || !all.open(QIODevice::WriteOnly)) {
        std::abort();
    }
    demo::TBladzenieCen bladzenie(2000);
    std::vector<double> ceny(LiczbaPapierow);
    std::vector<TKursBazy> b(LiczbaPapierow);
    std::vector<TKursPelny> p(LiczbaPapierow);
    for (int i = 0; i < LiczbaPapierow; ++i) {
        ceny[i] = 10 + i % 90;
        b[i].Nazwa = QStringLiteral("SPOLKA%1").arg(i, 4, 10, QLatin1Char('0'));
        p[i].Nazwa = b[i].Nazwa;
    }
    QByteArray dzienBazy(LiczbaPapierow * static_cast<qsizetype>(TKursBazy::Rozmiar), '\0');
    QByteArray dzienAll(LiczbaPapierow * static_cast<qsizetype>(TKursPelny::Rozmiar), '\0');
    for (int d = 0; d < DniBazy; ++d) {
        for (int i = 0; i < LiczbaPapierow; ++i) {
            ceny[i] = bladzenie.Krok(ceny[i]);
            b[i].Data = DzienNr(PierwszyDzienBazy + d);
            b[i].Kurs = ceny[i];
            b[i].Pisz(reinterpret_cast<std::uint8_t*>(dzienBazy.data()) + i * TKursBazy::Rozmiar);
            p[i].Data = b[i].Data;
            p[i].Otwarcie = p[i].Maksimum = p[i].Minimum = ceny[i];
            p[i].Zamkniecie = p[i].KopiaZamkniecia = ceny[i];
            p[i].Wolumen = p[i].KopiaWolumenu = 1000;
            p[i].Pisz(reinterpret_cast<std::uint8_t*>(dzienAll.data()) + i * TKursPelny::Rozmiar);
        }
        Zapisz(baza, dzienBazy);
        Zapisz(all, dzienAll);
    }
}

QStringList GenerujHistorie(const QString& katalog) {
    QDir().mkpath(katalog);
    QStringList pliki;
    demo::TBladzenieCen bladzenie(50);
    for (int h = 0; h < LiczbaHistorii; ++h) {
        const QString sciezka =
            QDir(katalog).filePath(QStringLiteral("hist%1_d.csv").arg(h, 2, 10, QLatin1Char('0')));
        QFile plik(sciezka);
        if (!plik.open(QIODevice::WriteOnly)) {
            std::abort();
        }
        QByteArray tekst = "Data,Otwarcie,Najwyzszy,Najnizszy,Zamkniecie,Wolumen\r\n";
        double cena = 20 + h;
        for (int d = 0; d < DniHistorii; ++d) {
            cena = bladzenie.Krok(cena);
            tekst += TekstDaty(DzienNr(d)).toLatin1() + ',' + QByteArray::number(cena, 'f', 2) + ',' +
                     QByteArray::number(cena * 1.01, 'f', 2) + ',' + QByteArray::number(cena * 0.99, 'f', 2) +
                     ',' + QByteArray::number(cena, 'f', 2) + ',' + QByteArray::number(1000 + d) + "\r\n";
        }
        Zapisz(plik, tekst);
        pliki << sciezka;
    }
    return pliki;
}

struct TDane {
    QTemporaryDir dir;
    QString wzor;  // the pristine database files
    QString kursy; // the database folder the runs work on
    QStringList pliki;

    TDane() {
        wzor = dir.filePath(QStringLiteral("wzor"));
        kursy = dir.filePath(QStringLiteral("dane/kursy"));
        GenerujBaze(wzor);
        pliki = GenerujHistorie(dir.filePath(QStringLiteral("pobrane")));
        QDir().mkpath(kursy);
        ::sync();
    }
    static TDane& Wspolne() {
        static TDane d;
        return d;
    }

    // Puts the pristine database back: hard links of its two files, no company files.
    void Odnow() const {
        QDir k(kursy);
        for (const QString& f : k.entryList(QDir::Files)) {
            k.remove(f);
        }
        for (const char* nazwa : {"wgpw.dat", "wgpw_all.dat"}) {
            const QByteArray z = QFile::encodeName(QDir(wzor).filePath(QString::fromLatin1(nazwa)));
            const QByteArray c = QFile::encodeName(k.filePath(QString::fromLatin1(nazwa)));
            if (::link(z.constData(), c.constData()) != 0) {
                std::abort();
            }
        }
        // The previous run's files reach the disk outside the measured time.
        ::sync();
    }
};

void BM_ImportHistorii(benchmark::State& state) {
    const TDane& d = TDane::Wspolne();
    std::vector<TPlikDoImportu> pliki;
    for (const QString& p : d.pliki) {
        pliki.push_back({p, {}});
    }
    TKomunikatyCiche kom;
    for (auto _ : state) {
        state.PauseTiming();
        d.Odnow();
        state.ResumeTiming();
        const TWynikImportuNotowan w = ImportujNotowaniaTekstowe(d.kursy, pliki, kom);
        if (w.Papiery.size() != LiczbaHistorii || w.Papiery.back().Dopisane != DniHistorii) {
            state.SkipWithError("the import did not merge every history");
            return;
        }
    }
}
BENCHMARK(BM_ImportHistorii)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(5);

// The floor: both files read in large blocks and written whole to a new file put in place.
void BM_OdczytIZapisBazy(benchmark::State& state) {
    const TDane& d = TDane::Wspolne();
    QByteArray blok(qsizetype(4) << 20, '\0');
    for (auto _ : state) {
        state.PauseTiming();
        d.Odnow();
        state.ResumeTiming();
        for (const char* nazwa : {"wgpw_all.dat", "wgpw.dat"}) {
            const QString sciezka = QDir(d.kursy).filePath(QString::fromLatin1(nazwa));
            QFile we(sciezka);
            QSaveFile wy(sciezka);
            if (!we.open(QIODevice::ReadOnly | QIODevice::Unbuffered) ||
                !wy.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
                state.SkipWithError("cannot open the database");
                return;
            }
            for (qint64 n; (n = we.read(blok.data(), blok.size())) > 0;) {
                if (wy.write(blok.constData(), n) != n) {
                    state.SkipWithError("write failed");
                    return;
                }
            }
            if (!wy.commit()) {
                state.SkipWithError("commit failed");
                return;
            }
        }
    }
}
BENCHMARK(BM_OdczytIZapisBazy)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(5);

// Reading the 50 files alone (250,000 lines).
void BM_CzytajHistorie(benchmark::State& state) {
    const TDane& d = TDane::Wspolne();
    std::vector<QByteArray> teksty;
    for (const QString& p : d.pliki) {
        QFile f(p);
        if (!f.open(QIODevice::ReadOnly)) {
            state.SkipWithError("no history file");
            return;
        }
        teksty.push_back(f.readAll());
    }
    for (auto _ : state) {
        qint64 sesji = 0;
        for (std::size_t i = 0; i < teksty.size(); ++i) {
            sesji +=
                static_cast<qint64>(CzytajNotowaniaTekstowe(d.pliki[static_cast<qsizetype>(i)], teksty[i])
                                        .Historie[0]
                                        .Sesje.size());
        }
        benchmark::DoNotOptimize(sesji);
    }
}
BENCHMARK(BM_CzytajHistorie)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace merkat
