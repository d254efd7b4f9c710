#include "core/shell/Powloka.h"

#include "core/common/NumeryBledow.h"
#include "core/common/Pliki.h"
#include "core/common/WpisyPaczki.h"
#include "core/market/ListKursow.h"
#include "core/market/ListKursowPliki.h"
#include "core/shell/PlikPakowany.h"
#include "support/KomunikatyTestowe.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace merkat {
namespace {

using test::CzytajPlik;
using test::Notowanie;
using test::TKatalogBazy;
using test::TKomunikatyTestowe;
using test::ZapiszPlik;

class PowlokaTest : public ::testing::Test {
protected:
    TKatalogBazy root;
    TKomunikatyTestowe kom;

    QString Sciezka(const QString& s) const { return QDir(root.Root()).filePath(s); }
    QString Dane(const char* nazwa) const {
        return Sciezka(QStringLiteral("dane/") + QString::fromUtf8(nazwa));
    }
    void Paczka(std::initializer_list<std::pair<const char*, const char*>> wpisy) const {
        QByteArray b;
        for (const auto& [nazwa, tresc] : wpisy) {
            b += PiszWpisPaczki(QString::fromUtf8(nazwa), tresc);
        }
        ZapiszPlik(SciezkaPlikuPakowanego(root.Root()), b);
    }
    QStringList NazwyWPaczce() const {
        QStringList n;
        for (const TWpisPaczki& w : CzytajWpisyPaczkiZPliku(SciezkaPlikuPakowanego(root.Root()))) {
            n << w.Nazwa + QLatin1Char('=') + QString::fromUtf8(w.Dane);
        }
        return n;
    }
};

TEST_F(PowlokaTest, AfterAKilledRunItsLooseFilesWinAndTheRestComeFromThePack) {
    // The last run changed Split.dat and was killed: its new Split.dat lies loose beside the pack,
    // and the pack still holds the old one and the user file.
    Paczka({{"Split.dat", "stary podział"}, {"usr.dat", "użytkownik"}});
    ZapiszPlik(Dane("Split.dat"), "nowy podział");

    const QStringList rozpakowane = PrzygotujPlikPakowanyBezStrat(root.Root());

    EXPECT_EQ(rozpakowane, (QStringList{QStringLiteral("Split.dat"), QStringLiteral("usr.dat")}));
    EXPECT_EQ(CzytajPlik(Dane("Split.dat")), "nowy podział");
    EXPECT_EQ(CzytajPlik(Dane("usr.dat")), "użytkownik");
    // The pack already holds the newest state, should the run be killed again.
    EXPECT_EQ(NazwyWPaczce(),
              (QStringList{QStringLiteral("Split.dat=nowy podział"), QStringLiteral("usr.dat=użytkownik")}));
}

TEST_F(PowlokaTest, WithoutLooseFilesThePackIsUnpackedOverNothing) {
    Paczka({{"usr.dat", "użytkownik"}, {"pobr.dat", "dni"}});
    const QByteArray przed = CzytajPlik(SciezkaPlikuPakowanego(root.Root()));

    EXPECT_EQ(PrzygotujPlikPakowanyBezStrat(root.Root()),
              (QStringList{QStringLiteral("usr.dat"), QStringLiteral("pobr.dat")}));
    EXPECT_EQ(CzytajPlik(Dane("pobr.dat")), "dni");
    EXPECT_EQ(CzytajPlik(SciezkaPlikuPakowanego(root.Root())), przed);
}

TEST_F(PowlokaTest, ADamagedPackBesideLooseFilesKeepsBothAndIsReported) {
    QByteArray b = PiszWpisPaczki(QStringLiteral("usr.dat"), "użytkownik");
    b += PiszWpisPaczki(QStringLiteral("NDK.dat"), "indeksy").left(50); // cut inside the second entry
    ZapiszPlik(SciezkaPlikuPakowanego(root.Root()), b);
    ZapiszPlik(Dane("Split.dat"), "podział");

    EXPECT_THROW(PrzygotujPlikPakowanyBezStrat(root.Root()), TBladWeWy);
    EXPECT_EQ(CzytajPlik(Dane("usr.dat")), "użytkownik");
    EXPECT_EQ(CzytajPlik(Dane("Split.dat")), "podział");
    EXPECT_EQ(NazwyWPaczce(),
              (QStringList{QStringLiteral("Split.dat=podział"), QStringLiteral("usr.dat=użytkownik")}));
}

TEST_F(PowlokaTest, CreationRunsTheDataStepsWithARisingGaugeAndLoadsTheDatabase) {
    root.Nominaly();
    root.Baza({Notowanie(QStringLiteral("PKOBP"), "2024-01-02", 40.5),
               Notowanie(QStringLiteral("KGHM"), "2024-01-02", 120.0)});
    ZapiszPlik(Dane("Split.dat"), "podział");
    std::vector<int> wskazania;
    TListKursow baza;

    const TDaneStartu d = UtworzDanePowloki(root.Root(), baza, kom, [&](int p) { wskazania.push_back(p); });

    EXPECT_TRUE(kom.Cisza());
    EXPECT_TRUE(d.PierwszeUruchomienie);
    EXPECT_TRUE(QFileInfo::exists(SciezkaPlikuPakowanego(root.Root())));
    EXPECT_EQ(baza.LiczbaPapierow(), 2);
    ASSERT_GE(wskazania.size(), 7u);
    EXPECT_TRUE(std::is_sorted(wskazania.begin(), wskazania.end()));
    EXPECT_EQ(std::vector<int>(wskazania.begin(), wskazania.begin() + 4), (std::vector<int>{5, 10, 20, 25}));
    EXPECT_EQ(wskazania[4], 30);
    EXPECT_EQ(wskazania[wskazania.size() - 2], 75);
    EXPECT_EQ(wskazania.back(), 80);
}

TEST_F(PowlokaTest, ADatabaseThatCannotLoadIsA203AtStartAndD203OnAReload) {
    // No obligacje.nom: the database cannot be loaded.
    root.Baza({Notowanie(QStringLiteral("PKOBP"), "2024-01-02", 40.5)});
    std::vector<int> wskazania;
    TListKursow baza;
    UtworzDanePowloki(root.Root(), baza, kom, [&](int p) { wskazania.push_back(p); });
    EXPECT_EQ(kom.NumeryBledow(), QStringList{QStringLiteral("A203")});
    ASSERT_EQ(kom.Bledy.size(), 1u);
    EXPECT_EQ(kom.Bledy[0].tekst, QStringLiteral("Błędne załadowanie bazy - skontaktuj się z sprzedawcą!"));
    EXPECT_EQ(wskazania.back(), 80);

    root.Nominaly();
    EXPECT_TRUE(PrzeladujBaze(baza, root.Root(), kom));
    EXPECT_EQ(baza.LiczbaPapierow(), 1);

    QFile::remove(root.Plik("obligacje.nom"));
    EXPECT_FALSE(PrzeladujBaze(baza, root.Root(), kom));
    EXPECT_EQ(kom.NumeryBledow(), (QStringList{QStringLiteral("A203"), QStringLiteral("D203")}));
    // The reload empties the database first.
    EXPECT_EQ(baza.LiczbaPapierow(), 0);
}

TEST_F(PowlokaTest, AFreshRootGetsItsFoldersAndAnInstalledOneIsLeftAlone) {
    QTemporaryDir pusty;
    PrzygotujKatalogProgramu(pusty.path());
    for (const char* k : {"dane/portfele", "dane/kursy", "dane/kopie", "dane/tab_prow", "dane/tab_pod",
                          "dane/tab_dep", "tmp/bz"}) {
        EXPECT_TRUE(QFileInfo(QDir(pusty.path()).filePath(QString::fromLatin1(k))).isDir()) << k;
    }
    PrzygotujKatalogProgramu(root.Root());
    EXPECT_FALSE(QFileInfo::exists(Sciezka(QStringLiteral("dane/kopie"))));
}

TEST_F(PowlokaTest, StatusBarDateNamesTheWeekdayAndTheMonthInTheGenitive) {
    EXPECT_EQ(TekstDatyPaska(QDate(2001, 3, 5)), QStringLiteral("  Data: poniedziałek 5 marca 2001r"));
    EXPECT_EQ(TekstDatyPaska(QDate(2024, 12, 22)), QStringLiteral("  Data: niedziela 22 grudnia 2024r"));
}

} // namespace
} // namespace merkat
