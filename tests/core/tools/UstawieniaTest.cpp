#include "core/tools/Ustawienia.h"
#include "core/tools/Wersja.h"

#include "support/KomunikatyTestowe.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <vector>

namespace merkat {
namespace {

using test::TKomunikatyTestowe;

QByteArray Czytaj(const QString& sciezka) {
    QFile f(sciezka);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Each test starts from an empty "Ustawienia" group and no autostart entry, in the test-mode
// folders that the test main selects.
class Ustawienia : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QStandardPaths::isTestModeEnabled());
        ASSERT_TRUE(PlikAutostartu().contains(QStringLiteral("/.qttest/")));
        Wyczysc();
    }
    void TearDown() override { Wyczysc(); }
    static void Wyczysc() {
        QSettings s(QStringLiteral("Valdor"), QStringLiteral("MK"));
        s.remove(QStringLiteral("Ustawienia"));
        s.sync();
        QFile::remove(PlikAutostartu());
    }
    static void Ustaw(const char* klucz, const QVariant& wartosc) {
        QSettings s(QStringLiteral("Valdor"), QStringLiteral("MK"));
        s.setValue(QStringLiteral("Ustawienia/") + QString::fromUtf8(klucz), wartosc);
        s.sync();
    }

    QTemporaryDir katalog;
    // The monitor starts the recorder is asked for.
    struct TStart {
        QString program;
        QString katalogRoboczy;
    };
    std::vector<TStart> starty;
    TUruchomProgram Rejestrator() {
        return [this](const QString& p, const QString& k) {
            starty.push_back({p, k});
        };
    }
};

TEST_F(Ustawienia, AnEmptyStoreAppliesCaptionsOffWhileTheWindowShowsThemOn) {
    const TUstawienia stosowane = CzytajUstawienia(TDomyslneUstawien::Stosowanie);
    EXPECT_EQ(stosowane, (TUstawienia{true, 3, true, false, 3}));
    const TStanPoUstawieniach start = ZastosujUstawienia(stosowane, katalog.path(), Rejestrator());
    EXPECT_FALSE(start.TekstNaPrzyciskach);
    EXPECT_TRUE(start.KopieWlaczone);
    EXPECT_EQ(start.OkresKopiiMs, 180000);

    const TUstawienia okno = CzytajUstawienia(TDomyslneUstawien::Wypelnianie);
    EXPECT_EQ(okno, (TUstawienia{true, 3, true, true, 3}));
    // Confirming the window as it was pre-filled switches captions on from then on.
    ASSERT_TRUE(ZapiszUstawienia(okno));
    EXPECT_TRUE(CzytajUstawienia(TDomyslneUstawien::Stosowanie).TekstNaPrzyciskach);
    EXPECT_TRUE(
        ZastosujUstawienia(CzytajUstawienia(TDomyslneUstawien::Stosowanie), katalog.path(), Rejestrator())
            .TekstNaPrzyciskach);
}

TEST_F(Ustawienia, StoredValuesReadBackInANewRun) {
    const TUstawienia u{false, 7, false, true, 1};
    ASSERT_TRUE(ZapiszUstawienia(u));
    // A fresh object reads the file's texts, not the typed values of this run.
    QSettings s(QStringLiteral("Valdor"), QStringLiteral("MK"));
    EXPECT_EQ(s.value(QStringLiteral("Ustawienia/AKZ co minut")).toString(), QStringLiteral("7"));
    EXPECT_EQ(s.value(QStringLiteral("Ustawienia/Monitor")).toString(), QStringLiteral("1"));
    for (const TDomyslneUstawien d : {TDomyslneUstawien::Wypelnianie, TDomyslneUstawien::Stosowanie}) {
        EXPECT_EQ(CzytajUstawienia(s, d, {}), u);
    }
}

TEST_F(Ustawienia, AbsentOrMistypedValuesTakeTheDefaults) {
    struct {
        const char* klucz;
        QVariant wartosc;
        TUstawienia wynik; // read with the apply defaults
    } const przypadki[] = {
        {"Automatyczne kopie zapasowe", QStringLiteral("tak"), {true, 3, true, false, 3}},
        {"Automatyczne kopie zapasowe", 0, {true, 3, true, false, 3}}, // a number is not a boolean
        {"Automatyczne kopie zapasowe", QStringLiteral("false"), {false, 3, true, false, 3}},
        {"Podpowiedzi", false, {true, 3, false, false, 3}},
        {"Tekst na przyciskach", QStringLiteral("true"), {true, 3, true, true, 3}},
        {"Tekst na przyciskach", QStringLiteral("TRUE"), {true, 3, true, false, 3}},
        {"AKZ co minut", QStringLiteral("abc"), {true, 3, true, false, 3}},
        {"AKZ co minut", QStringLiteral("2,5"), {true, 3, true, false, 3}},
        {"AKZ co minut", 2, {true, 2, true, false, 3}},
        {"AKZ co minut", 15, {true, 15, true, false, 3}},
        {"AKZ co minut", 0, {true, 2, true, false, 3}}, // the spin field's range: 2 to 15
        {"AKZ co minut", 99, {true, 15, true, false, 3}},
        {"Monitor", 1, {true, 3, true, false, 1}},
        {"Monitor", 2, {true, 3, true, false, 2}},
        {"Monitor", 4, {true, 3, true, false, 3}},
        {"Monitor", QStringLiteral("x"), {true, 3, true, false, 3}},
    };
    for (const auto& p : przypadki) {
        Wyczysc();
        Ustaw(p.klucz, p.wartosc);
        QSettings s(QStringLiteral("Valdor"), QStringLiteral("MK"));
        EXPECT_EQ(CzytajUstawienia(s, TDomyslneUstawien::Stosowanie, {}), p.wynik)
            << p.klucz << " = " << p.wartosc.toString().toStdString();
    }
}

TEST_F(Ustawienia, AStoreThatCannotBeOpenedKeepsTheControlsAndIsNotWritten) {
    // A folder where the settings file should be cannot be read.
    const QString sciezka = katalog.filePath(QStringLiteral("MK.conf"));
    ASSERT_TRUE(QDir().mkpath(sciezka));
    QSettings s(sciezka, QSettings::IniFormat);
    const TUstawienia kontrolki{false, 9, false, true, 1};
    EXPECT_EQ(CzytajUstawienia(s, TDomyslneUstawien::Wypelnianie, kontrolki), kontrolki);
    EXPECT_FALSE(ZapiszUstawienia(s, kontrolki));
    // The window's own state when nothing could be read: the monitor starts with the system.
    EXPECT_EQ(CzytajUstawienia(s, TDomyslneUstawien::Stosowanie, {}), (TUstawienia{true, 3, true, false, 2}));
}

TEST_F(Ustawienia, BackupPeriodAndSwitch) {
    struct {
        bool kopie;
        int minuty;
        int okres;
    } const przypadki[] = {{true, 2, 120000}, {true, 3, 180000}, {true, 15, 900000}, {false, 5, 300000}};
    for (const auto& p : przypadki) {
        const TStanPoUstawieniach st =
            ZastosujUstawienia({p.kopie, p.minuty, true, false, 1}, katalog.path(), Rejestrator());
        EXPECT_EQ(st.OkresKopiiMs, p.okres);
        EXPECT_EQ(st.KopieWlaczone, p.kopie);
    }
}

TEST_F(Ustawienia, MonitorChoiceAndTheAutostartEntry) {
    const QString plik = PlikAutostartu();
    const QString monitor = katalog.filePath(QStringLiteral("monitor"));
    TUstawienia u;

    // 2: started now and registered to start with the system.
    u.Monitor = 2;
    EXPECT_TRUE(ZastosujUstawienia(u, katalog.path(), Rejestrator()).BladAutostartu.isEmpty());
    ASSERT_EQ(starty.size(), 1u);
    EXPECT_EQ(starty[0].program, monitor);
    EXPECT_EQ(starty[0].katalogRoboczy, katalog.path());
    ASSERT_TRUE(QFileInfo::exists(plik));
    EXPECT_EQ(QString::fromUtf8(Czytaj(plik)), TrescAutostartu(katalog.path()));

    // 3: started, and the entry is left as it is (here: in place).
    u.Monitor = 3;
    ZastosujUstawienia(u, katalog.path(), Rejestrator());
    EXPECT_EQ(starty.size(), 2u);
    EXPECT_TRUE(QFileInfo::exists(plik));

    // 1: not started, the entry removed; removing it again is no error.
    u.Monitor = 1;
    EXPECT_TRUE(ZastosujUstawienia(u, katalog.path(), Rejestrator()).BladAutostartu.isEmpty());
    EXPECT_EQ(starty.size(), 2u);
    EXPECT_FALSE(QFileInfo::exists(plik));
    EXPECT_TRUE(ZastosujUstawienia(u, katalog.path(), Rejestrator()).BladAutostartu.isEmpty());

    // 3 with no entry does not create one.
    u.Monitor = 3;
    ZastosujUstawienia(u, katalog.path(), Rejestrator());
    EXPECT_FALSE(QFileInfo::exists(plik));
}

TEST_F(Ustawienia, AutostartEntryQuotesThePath) {
    // Exec quotes the program and escapes ", `, $ and \ inside the quotes, doubles % (a field
    // code otherwise); then every backslash of the value is doubled once more.
    const QString tresc = TrescAutostartu(QStringLiteral("/opt/M K$1%\"x\\"));
    EXPECT_TRUE(tresc.startsWith(QStringLiteral("[Desktop Entry]\nType=Application\n")));
    EXPECT_TRUE(tresc.contains(QStringLiteral("\nExec=\"/opt/M K\\\\$1%%\\\\\"x\\\\\\\\/monitor\"\n")))
        << tresc.toStdString();
    EXPECT_TRUE(tresc.contains(QStringLiteral("\nPath=/opt/M K$1%\"x\\\\\n"))) << tresc.toStdString();
}

TEST_F(Ustawienia, StartingTheMonitorRunsItInTheProgramFolderAndAMissingOneIsSilent) {
    // No monitor in the folder: nothing to report.
    TUstawienia u;
    u.Monitor = 3;
    EXPECT_TRUE(ZastosujUstawienia(u, katalog.path()).BladAutostartu.isEmpty());

    QFile skrypt(katalog.filePath(QStringLiteral("monitor")));
    ASSERT_TRUE(skrypt.open(QIODevice::WriteOnly));
    // Where its standard input, output and error lead, then the mark that it ran.
    skrypt.write("#!/bin/sh\nw=$(readlink /proc/$$/fd/0 /proc/$$/fd/1 /proc/$$/fd/2)\n"
                 "echo \"$w\" > wejscia\necho started > uruchomiony\n");
    skrypt.close();
    skrypt.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ZastosujUstawienia(u, katalog.path());
    // The monitor runs on its own; wait for the file it writes in its working folder.
    const QString znak = katalog.filePath(QStringLiteral("uruchomiony"));
    QDeadlineTimer termin(20000);
    while (Czytaj(znak) != "started\n" && !termin.hasExpired()) {
        QThread::msleep(20);
    }
    EXPECT_EQ(Czytaj(znak), QByteArray("started\n"));
    // It holds none of this process's terminal or pipes, which it would keep open after the
    // program ends.
    EXPECT_EQ(Czytaj(katalog.filePath(QStringLiteral("wejscia"))),
              QByteArray("/dev/null\n/dev/null\n/dev/null\n"));
}

TEST(MoznaEdytowacUstawienia, AsksOnlyWithChildWindowsOpen) {
    TKomunikatyTestowe kom;
    EXPECT_TRUE(MoznaEdytowacUstawienia(false, kom));
    EXPECT_TRUE(kom.Cisza());
    kom.Odpowiedzi = {mrYes, mrNo};
    EXPECT_TRUE(MoznaEdytowacUstawienia(true, kom));
    EXPECT_FALSE(MoznaEdytowacUstawienia(true, kom));
    ASSERT_EQ(kom.Pytania.size(), 2);
    EXPECT_EQ(kom.Pytania[0],
              QStringLiteral(
                  "Program musi zamknąć wszystkie otwarte okna portfeli i kursów!\rCzy zrobić to teraz?"));
}

TEST(NowszaWersja, OrdinalComparisonOfTrimmedTexts) {
    struct {
        const char* odpowiedz;
        bool nowsza;
    } const przypadki[] = {
        {"MK 1.0.3.4", true},  {"MK 1.0.4.0", true},
        {"MK 1.0.3.3", false}, {" MK 1.0.3.3\r\n", false}, // equal once trimmed
        {"MK 1.0.3.2", false}, {"MK 1.0.10.0", false},     // '1' sorts before '3': texts, not numbers
        {"MK 1.0.3.3a", true}, {"mk 1.0.3.3", true},       // lower case sorts after upper case
        {"", false},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(NowszaWersja(QString::fromUtf8(p.odpowiedz), WersjaProgramu), p.nowsza) << p.odpowiedz;
    }
    EXPECT_FALSE(NowszaWersja(QStringLiteral("MK 1.0.3.3"), QStringLiteral("  MK 1.0.3.3  ")));
}

TEST(OglosWersje, QuestionForANewerVersionInformationOtherwise) {
    TKomunikatyTestowe kom;
    kom.Odpowiedzi = {mrYes, mrNo};
    EXPECT_TRUE(OglosWersje(QStringLiteral(" MK 1.0.4.0\n"), WersjaProgramu, kom));
    EXPECT_FALSE(OglosWersje(QStringLiteral("MK 1.0.4.0"), WersjaProgramu, kom));
    ASSERT_EQ(kom.Pytania.size(), 2);
    EXPECT_EQ(
        kom.Pytania[0],
        QStringLiteral("Jest dostępna nowsza wersja programu: MK 1.0.4.0!\rCzy chcesz pobrać aktualizację?"));
    EXPECT_TRUE(kom.Info.isEmpty());

    TKomunikatyTestowe info;
    EXPECT_FALSE(OglosWersje(QStringLiteral("MK 1.0.3.3"), WersjaProgramu, info));
    EXPECT_FALSE(OglosWersje(QStringLiteral("MK 1.0.2.9"), WersjaProgramu, info));
    const QString tekst =
        QStringLiteral("Twoja wersja programu to: MK 1.0.3.3\rProgram nie wymaga aktualizacji!");
    EXPECT_EQ(info.Info, (QStringList{tekst, tekst}));
    EXPECT_TRUE(info.Pytania.isEmpty());
}

} // namespace
} // namespace merkat
