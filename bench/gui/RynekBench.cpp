// The market windows on a full market history: 1,500 securities x 4,000 sessions (6,000,000
// records; wgpw.dat 240 MB, wgpw_all.dat 576 MB), generated once into a temporary folder (with
// MERKAT_BENCH_ROOT set, into that root, and kept for the next run).
//
// - BM_NarysujWykres: "NARYSUJ WYKRES" on a security of the longest history until the window is
//   painted: the table loaded with its split, the date boxes filled, the chart drawn; the line
//   alone, the candles, both averages, everything.
// - BM_EksportOkna: the export window writing the full export through the runner, while a timer
//   of 1 ms ticks on the GUI thread; the counter "stall_ms" is the longest gap between two ticks,
//   the time the window could not have answered a click.

#include "core/common/Daty.h"
#include "core/market/KonwersjaUstawienia.h"
#include "core/market/RekordyKursow.h"
#include "core/market/Split.h"
#include "demo/GenerowanaBaza.h"
#include "gui/SrodowiskoTestowe.h" // tests/gui
#include "gui/market/FormKonwersja.h"
#include "gui/market/FormKursy.h"
#include "support/KomunikatyTestowe.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace merkat {
namespace {

constexpr int LiczbaPapierow = 1500;
constexpr int LiczbaDni = 4000;

QString NazwaPapieru(int i) {
    return QStringLiteral("SPOLKA%1").arg(i, 4, 10, QLatin1Char('0'));
}

// The security whose chart is drawn: shares all, with a split of 10 in the middle of the history
// and its company file for the candles.
const QString& Wykresowy() {
    static const QString n = NazwaPapieru(0);
    return n;
}

void Zapisz(QFile& plik, const QByteArray& dane) {
    if (plik.write(dane) != dane.size()) {
        std::abort();
    }
}

void Generuj(const QString& root) {
    const QString kursy = QDir(root).filePath(QStringLiteral("dane/kursy"));
    QDir().mkpath(kursy);
    QFile baza(QDir(kursy).filePath(QStringLiteral("wgpw.dat")));
    QFile pelne(QDir(kursy).filePath(QStringLiteral("wgpw_all.dat")));
    QFile kur(QDir(kursy).filePath(Wykresowy() + QStringLiteral(".kur")));
    QFile nom(QDir(kursy).filePath(QStringLiteral("obligacje.nom")));
    if (!nom.open(QIODevice::WriteOnly)) {
        std::abort();
    }
    Zapisz(nom, "DS=1000\r\n");
    if (!baza.open(QIODevice::WriteOnly) || !pelne.open(QIODevice::WriteOnly) ||
        !kur.open(QIODevice::WriteOnly)) {
        std::abort();
    }
    std::vector<double> ceny(LiczbaPapierow);
    std::vector<TNapis16> nazwy(LiczbaPapierow);
    for (int i = 0; i < LiczbaPapierow; ++i) {
        ceny[i] = 10 + i % 90;
        nazwy[i] = TNapis16(NazwaPapieru(i));
    }
    demo::TBladzenieCen bladzenie(2000);
    QByteArray dzienBazy(LiczbaPapierow * static_cast<qsizetype>(TKursBazy::Rozmiar), '\0');
    QByteArray dzienPelny(LiczbaPapierow * static_cast<qsizetype>(TKursPelny::Rozmiar), '\0');
    QByteArray sesjeWykresowego;
    for (int d = 0; d < LiczbaDni; ++d) {
        const double dzien = demo::DzienRoboczy(QDate(2000, 1, 3), d);
        for (int i = 0; i < LiczbaPapierow; ++i) {
            const double otwarcie = ceny[i];
            ceny[i] = bladzenie.Krok(ceny[i]);
            const double c = ceny[i];
            KursBazyDnia(nazwy[i], dzien, c, 'A')
                .Pisz(reinterpret_cast<std::uint8_t*>(dzienBazy.data()) + i * TKursBazy::Rozmiar);
            const TKursPelny k = KursPelnyDnia(nazwy[i], dzien, otwarcie, std::max(otwarcie, c) * 1.01,
                                               std::min(otwarcie, c) * 0.99, c, 1000 + d, 'A');
            k.Pisz(reinterpret_cast<std::uint8_t*>(dzienPelny.data()) + i * TKursPelny::Rozmiar);
            if (i == 0) {
                sesjeWykresowego.append(dzienPelny.constData(), TKursPelny::Rozmiar);
            }
        }
        Zapisz(baza, dzienBazy);
        Zapisz(pelne, dzienPelny);
    }
    Zapisz(kur, sesjeWykresowego);
    TSplit s;
    s.Nazwa = Wykresowy();
    s.Data = demo::DzienRoboczy(QDate(2000, 1, 3), LiczbaDni / 2);
    s.Wspolczynnik = 10;
    QFile split(SciezkaSplitow(root));
    if (!split.open(QIODevice::WriteOnly)) {
        std::abort();
    }
    Zapisz(split, KodujSplity({s}));
}

// The generated root with its database loaded into a window environment, made once per run.
struct TRynek {
    std::unique_ptr<QTemporaryDir> tymczasowy;
    QString root;
    test::TKomunikatyTestowe komunikaty;
    std::unique_ptr<test::TSrodowiskoTestowe> srodowisko;

    TRynek() {
        root = qEnvironmentVariable("MERKAT_BENCH_ROOT");
        if (root.isEmpty()) {
            tymczasowy = std::make_unique<QTemporaryDir>();
            root = tymczasowy->path();
        }
        const qint64 rozmiar = qint64(LiczbaPapierow) * LiczbaDni * qint64(TKursPelny::Rozmiar);
        if (QFileInfo(QDir(root).filePath(QStringLiteral("dane/kursy/wgpw_all.dat"))).size() != rozmiar) {
            Generuj(root);
        }
        srodowisko = std::make_unique<test::TSrodowiskoTestowe>(root, komunikaty);
        srodowisko->Baza().Laduj(QDir(root).filePath(QStringLiteral("dane/kursy/wgpw.dat")), komunikaty);
    }
};

std::unique_ptr<TRynek> rynek;

TRynek& Rynek() {
    if (!rynek) {
        rynek = std::make_unique<TRynek>();
        // Its window environment goes before the application object, which its widgets need.
        qAddPostRoutine([] { rynek.reset(); });
    }
    return *rynek;
}

void BM_NarysujWykres(benchmark::State& state) {
    TRynek& r = Rynek();
    const auto opcje = state.range(0);
    r.srodowisko->MagazynUstawien().remove(QStringLiteral("Wykres"));
    gui::TFormKursy okno(*r.srodowisko);
    okno.resize(1400, 800);
    okno.show();
    okno.Zaladuj();
    int bit = 1;
    for (const char* c : {"CheckBoxSwiece", "CheckBoxProsta", "CheckBoxWykladnicza"}) {
        okno.findChild<QCheckBox*>(QString::fromLatin1(c))->setChecked((opcje & bit) != 0);
        bit *= 2;
    }
    auto* pap = okno.findChild<QComboBox*>(QStringLiteral("ComboBoxPap"));
    auto* ok = okno.findChild<QAbstractButton*>(QStringLiteral("ToolButtonOK"));
    for (auto _ : state) {
        pap->setEditText(Wykresowy());
        ok->click();
        // What the chart put off to posted events (its layout) is part of the drawing.
        QCoreApplication::sendPostedEvents();
        benchmark::DoNotOptimize(okno.grab());
    }
    if (okno.Tabela().N() != LiczbaDni || !r.komunikaty.Cisza()) {
        state.SkipWithError("the chart lost quotes");
    }
    state.counters["points"] = okno.Tabela().N();
}
// The options as bits: 1 the candles, 2 the simple average, 4 the exponential one.
BENCHMARK(BM_NarysujWykres)
    ->Arg(0)
    ->Arg(1)
    ->Arg(6)
    ->Arg(7)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(3);

void BM_EksportOkna(benchmark::State& state) {
    TRynek& r = Rynek();
    gui::TFormKonwersja okno(*r.srodowisko);
    okno.show();
    QTemporaryDir cel;
    TUstawieniaKonwersji u;
    u.Wybrane = {QStringLiteral("NAME"),  QStringLiteral("DATE"), QStringLiteral("OPEN"),
                 QStringLiteral("HIGH"),  QStringLiteral("LOW"),  QStringLiteral("CLOSE"),
                 QStringLiteral("VOLUME")};
    u.Cel = cel.filePath(QStringLiteral("wszystko.txt"));
    u.Zastap = true;
    okno.UstawKontrolki(u);
    auto* konwertuj = okno.findChild<QAbstractButton*>(QStringLiteral("BitBtn1"));
    double najdluzsza = 0;
    qint64 ticks = 0;
    for (auto _ : state) {
        QEventLoop petla;
        QObject::connect(&r.srodowisko->Wykonawca(), &gui::TWykonawca::Zakonczono, &petla, &QEventLoop::quit);
        QElapsedTimer zegar;
        QTimer tyk;
        tyk.setTimerType(Qt::PreciseTimer);
        tyk.setInterval(1);
        double przerwa = 0;
        qint64 ostatni = 0;
        QObject::connect(&tyk, &QTimer::timeout, [&] {
            const qint64 teraz = zegar.nsecsElapsed();
            przerwa = std::max(przerwa, static_cast<double>(teraz - ostatni) / 1e6);
            ostatni = teraz;
            ++ticks;
        });
        zegar.start();
        tyk.start();
        // The click itself is part of the GUI thread's time.
        konwertuj->click();
        petla.exec();
        tyk.stop();
        przerwa = std::max(przerwa, static_cast<double>(zegar.nsecsElapsed() - ostatni) / 1e6);
        najdluzsza = std::max(najdluzsza, przerwa);
    }
    if (QFileInfo(u.Cel).size() == 0 || !r.komunikaty.Bledy.empty()) {
        state.SkipWithError("the export wrote nothing");
    }
    state.counters["stall_ms"] = najdluzsza;
    state.counters["ticks"] = static_cast<double>(ticks);
    state.counters["MB"] = static_cast<double>(QFileInfo(u.Cel).size()) / 1e6;
}
BENCHMARK(BM_EksportOkna)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(2);

} // namespace
} // namespace merkat
