#include "core/market/ListKursowPliki.h"
#include "support/UruchomCli.h"

#include <gtest/gtest.h>

namespace merkat::test {
namespace {

QString N(const char* s) {
    return QString::fromUtf8(s);
}

// A database of two days of PKOBP in both files, and a download folder beside it.
class CliImportCsv : public ::testing::Test {
protected:
    void SetUp() override {
        k.Nominaly("DS=1000\r\n");
        k.Baza({Notowanie(N("PKOBP"), "2020-01-02", 30), Notowanie(N("PKOBP"), "2020-01-03", 31)});
        TKursPelny p;
        p.Nazwa = N("PKOBP");
        std::vector<TKursPelny> pelne;
        for (const auto& [dzien, kurs] : {std::pair{"2020-01-02", 30.0}, std::pair{"2020-01-03", 31.0}}) {
            p.Data = DzienZTekstu(dzien);
            p.Zamkniecie = kurs;
            pelne.push_back(p);
        }
        ZapiszPlik(k.Plik("wgpw_all.dat"), Bajty(pelne));
    }
    QString Plik(const char* nazwa, const char* tekst) const {
        const QString sciezka = k.Root() + N("/pobrane/") + N(nazwa);
        ZapiszPlik(sciezka, QByteArray(tekst));
        return sciezka;
    }
    TWynikCli Cli(const QStringList& a) {
        return UruchomCli(QStringList{N("--root"), k.Root(), N("quotes")} + a);
    }

    TKatalogBazy k;
};

TEST_F(CliImportCsv, EachFilesInstrumentsWithWhatWasMergedAndSkipped) {
    const QString wig20 = Plik("wig20_d.csv", "Data,Otwarcie,Najwyzszy,Najnizszy,Zamkniecie,Wolumen\r\n"
                                              "2020-01-02,2150,2160,2140,2155.5,1000\r\n"
                                              "2020-01-03,2155,2170,2150,2165.25,1100\r\n"
                                              "2020-01-06,2165,2166,2120,2130,900\r\n");
    // A dump of three instruments; PKOBP's 01-03 is in the database at 31 and stays so.
    const QString zrzut =
        Plik("mstall.txt", "<TICKER>,<DTYYYYMMDD>,<OPEN>,<HIGH>,<LOW>,<CLOSE>,<VOL>,<OPENINT>\n"
                           "PKOBP,20200103,31,31,31,99,1,0\n"
                           "PKOBP,20200106,31,32,30,32,1,0\n"
                           "FW20H20,20200103,2150,2170,2150,2160,50,1000\n"
                           "DS1023,20200106,101,101,99,99.5,10\n");
    const QString zly = Plik("KGHM.mst", "<TICKER>,<DTYYYYMMDD>,<OPEN>,<HIGH>,<LOW>,<CLOSE>,<VOL>\n"
                                         "KGHM,20200102,100,101,99,100,1000\n"
                                         "KGHM,2020-01-03,100,101,99,100,1000\n");

    const TWynikCli w = Cli({N("import-csv"), wig20, zrzut, zly});
    EXPECT_EQ(w.kod, 1) << w.bledy.toStdString();
    EXPECT_EQ(w.wyjscie, ZlotyPlik(N("import-csv-wyniki.txt"), w.wyjscie));
    EXPECT_TRUE(w.bledy.contains(N("info: Błąd w pliku ") + zly +
                                 N(", wiersz 3: niepoprawna data \"2020-01-03\" - plik pominięty!")))
        << w.bledy.toStdString();

    // The database answers with the files' closes; the bond in money per bond.
    const struct {
        const char* nazwa;
        const char* dzien;
        const char* wyjscie;
    } zapytania[] = {
        {"WIG20", "2020-01-03", "2165.25\t0\t1\n"}, {"PKOBP", "2020-01-03", "31\t0\t1\n"},
        {"PKOBP", "2020-01-06", "32\t0\t1\n"},      {"FW20H20", "2020-01-06", "2160\t2\t1\n"},
        {"DS1023", "2020-01-07", "995\t1\t1\n"},    {"KGHM", "2020-01-03", "0\t0\t0\n"},
    };
    for (const auto& z : zapytania) {
        EXPECT_EQ(Cli({N("on"), N(z.nazwa), N(z.dzien)}).wyjscie, N(z.wyjscie)) << z.nazwa;
    }
    EXPECT_EQ(Cli({N("stats")}).wyjscie,
              N("securities\t4\nquotes\t8\nfirst\t2020-01-02\nlast\t2020-01-06\n"));

    // The same files again: everything is skipped, and the good ones still succeed.
    const TWynikCli znowu = Cli({N("import-csv"), wig20, zrzut});
    EXPECT_EQ(znowu.kod, 0) << znowu.bledy.toStdString();
    EXPECT_EQ(znowu.wyjscie, ZlotyPlik(N("import-csv-znowu.txt"), znowu.wyjscie));
}

TEST_F(CliImportCsv, TheUsersNameAndKindOverrideTheFile) {
    const QString plik =
        Plik("notowania.csv", "Date,Open,High,Low,Close,Volume\n2020-01-06,100,101,99,99.5,10\n");
    const TWynikCli w = Cli({N("import-csv"), N("--kind"), N("O"), N("--name"), N("DS0725"), plik});
    EXPECT_EQ(w.kod, 0) << w.bledy.toStdString();
    EXPECT_EQ(w.wyjscie, N("notowania.csv\tDS0725\tO\t1\t0\n"));
    EXPECT_EQ(Cli({N("on"), N("DS0725"), N("2020-01-07")}).wyjscie, N("995\t1\t1\n"));

    // A name longer than the record holds is cut, and the user is told.
    const TWynikCli dlugi = Cli({N("import-csv"), N("--name"), N("NOTOWANIA_TESTOWE"), plik});
    EXPECT_EQ(dlugi.wyjscie, N("notowania.csv\tNOTOWANIA_TESTO\tA\t1\t0\n"));
    EXPECT_TRUE(dlugi.bledy.contains(N("ma więcej niż 15 znaków"))) << dlugi.bledy.toStdString();
}

TEST_F(CliImportCsv, UsageErrors) {
    const QString plik =
        Plik("x_d.csv", "Data,Otwarcie,Najwyzszy,Najnizszy,Zamkniecie\n2020-01-06,1,1,1,1\n");
    for (const QStringList& a :
         {QStringList{N("import-csv")}, QStringList{N("import-csv"), N("--kind"), N("X"), plik},
          QStringList{N("import-csv"), plik, N("--kind")},
          QStringList{N("import-csv"), N("--typ"), N("A"), plik}}) {
        EXPECT_EQ(Cli(a).kod, 2) << a.join(QLatin1Char(' ')).toStdString();
    }
    EXPECT_EQ(CzytajPlik(k.Wgpw()).size(), 2 * 40);
}

} // namespace
} // namespace merkat::test
