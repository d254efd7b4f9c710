#include "core/market/ListKursowPliki.h"
#include "support/KomunikatyTestowe.h"

#include "core/market/NotowaniaTekstoweImport.h"

#include <gtest/gtest.h>

namespace merkat::test {
namespace {

QString N(const char* s) {
    return QString::fromUtf8(s);
}

class ImportNotowanTest : public ::testing::Test {
protected:
    QString Plik(const char* nazwa, const QByteArray& tekst) const {
        const QString sciezka = k.Root() + N("/pobrane/") + N(nazwa);
        ZapiszPlik(sciezka, tekst);
        return sciezka;
    }
    QStringList Nazwy() const {
        QStringList w;
        for (const TKursBazy& r : Rekordy<TKursBazy>(CzytajPlik(k.Wgpw()))) {
            w << r.Nazwa.Tekst() + QLatin1Char(' ') + TekstDaty(r.Data);
        }
        return w;
    }

    TKatalogBazy k;
    TKomunikatyTestowe kom;
};

TEST_F(ImportNotowanTest, ABadFileIsReportedAndSkippedWhileTheOthersAreMerged) {
    const QString dobry = Plik("wig20_d.csv", "Data,Otwarcie,Najwyzszy,Najnizszy,Zamkniecie,Wolumen\n"
                                              "2020-01-02,1,1,1,2200.5,1\n2020-01-03,1,1,1,2210,1\n");
    const QString zly = Plik("KGHM.mst", "<TICKER>,<DTYYYYMMDD>,<OPEN>,<HIGH>,<LOW>,<CLOSE>,<VOL>\n"
                                         "KGHM,20200102,100,101,99,100.5,1000\n"
                                         "KGHM,20200103,100,101,99,100,5,1000\n");
    const QString dlugi = Plik("dlugi.mst", "<TICKER>,<DTYYYYMMDD>,<OPEN>,<HIGH>,<LOW>,<CLOSE>,<VOL>\n"
                                            "CERTYFIKATRCB2025,20200103,1,1,1,3,1\n");
    const QString brak = k.Root() + N("/pobrane/nie_ma.csv");

    const TWynikImportuNotowan w = ImportujNotowaniaTekstowe(
        k.Kursy(), {{dobry, {}}, {zly, {}}, {dlugi, {QString(), 'W'}}, {brak, {}}}, kom);
    EXPECT_FALSE(w.Przerwany);
    EXPECT_EQ(w.Odrzucone, (QStringList{zly, brak}));
    ASSERT_EQ(w.Papiery.size(), 2u);
    EXPECT_EQ(w.Papiery[0].Plik, dobry);
    EXPECT_EQ(w.Papiery[0].Nazwa, N("WIG20"));
    EXPECT_EQ(w.Papiery[0].Typ, 'A');
    EXPECT_TRUE(w.Papiery[0].TypZgadniety);
    EXPECT_EQ(w.Papiery[0].Dopisane, 2);
    EXPECT_EQ(w.Papiery[1].Nazwa, N("CERTYFIKATRCB20"));
    EXPECT_EQ(w.Papiery[1].Typ, 'W');
    EXPECT_FALSE(w.Papiery[1].TypZgadniety);

    ASSERT_EQ(kom.Info.size(), 3) << kom.Info.join(N("\n")).toStdString();
    EXPECT_EQ(kom.Info[0],
              N("Błąd w pliku ") + zly + N(", wiersz 3: za dużo pól (8, a nagłówek ma 7) - plik pominięty!"));
    EXPECT_EQ(kom.Info[1],
              N("Nazwa \"CERTYFIKATRCB2025\" (plik ") + dlugi +
                  N(") ma więcej niż 15 znaków - notowania zapisane pod nazwą \"CERTYFIKATRCB20\"!"));
    EXPECT_TRUE(kom.Info[2].contains(N("nie_ma.csv"))) << kom.Info[2].toStdString();
    EXPECT_TRUE(kom.Bledy.empty());

    // Nothing of the bad file, not even its good first line.
    EXPECT_EQ(Nazwy(),
              (QStringList{N("WIG20 2020-01-02"), N("WIG20 2020-01-03"), N("CERTYFIKATRCB20 2020-01-03")}));
    EXPECT_FALSE(QFileInfo::exists(k.Plik("KGHM.kur")));
}

TEST_F(ImportNotowanTest, ProgressRunsOverFilesAndDatabaseAndAStopWritesNothing) {
    const QString plik = Plik("pko_d.csv", "Data,Otwarcie,Najwyzszy,Najnizszy,Zamkniecie,Wolumen\n"
                                           "2020-01-02,1,1,1,30,1\n");
    k.Baza({Notowanie(N("X"), "2020-01-02", 10)});
    std::vector<std::pair<qint64, qint64>> kroki;
    const TWynikImportuNotowan w =
        ImportujNotowaniaTekstowe(k.Kursy(), {{plik, {}}}, kom, [&](qint64 z, qint64 c) {
            kroki.emplace_back(z, c);
            return true;
        });
    ASSERT_EQ(w.Papiery.size(), 1u);
    ASSERT_GE(kroki.size(), 2u);
    // Out of the file's bytes and wgpw.dat's 40, never back, and to the end.
    const qint64 wszystkie = QFileInfo(plik).size() + 40;
    for (std::size_t i = 0; i < kroki.size(); ++i) {
        EXPECT_EQ(kroki[i].second, wszystkie);
        EXPECT_LE(kroki[i].first, wszystkie);
        if (i > 0) {
            EXPECT_GE(kroki[i].first, kroki[i - 1].first);
        }
    }
    EXPECT_EQ(kroki.back().first, wszystkie);

    // Stopped after the files were read: the database stays as it is.
    const QByteArray baza = CzytajPlik(k.Wgpw());
    const QString drugi = Plik("pkn_d.csv", "Data,Otwarcie,Najwyzszy,Najnizszy,Zamkniecie,Wolumen\n"
                                            "2020-01-03,1,1,1,60,1\n");
    int wywolan = 0;
    const TWynikImportuNotowan stop = ImportujNotowaniaTekstowe(
        k.Kursy(), {{drugi, {}}}, kom, [&](qint64, qint64) { return ++wywolan < 2; });
    EXPECT_TRUE(stop.Przerwany);
    EXPECT_TRUE(stop.Papiery.empty());
    EXPECT_EQ(CzytajPlik(k.Wgpw()), baza);
    EXPECT_FALSE(QFileInfo::exists(k.Plik("PKN.kur")));
}

} // namespace
} // namespace merkat::test
