#include "core/market/ListKursowPliki.h"
#include "support/KomunikatyTestowe.h"

#include "core/common/Pliki.h"
#include "core/market/ListKursow.h"
#include "core/market/NotowaniaTekstoweScalanie.h"

#include <gtest/gtest.h>

#include <functional>

namespace merkat::test {
namespace {

QString N(const char* s) {
    return QString::fromUtf8(s);
}

TKursPelny Pelny(const char* nazwa, const char* dzien, double kurs, char typ = 'A') {
    TKursPelny r;
    r.Nazwa = N(nazwa);
    r.Data = DzienZTekstu(dzien);
    r.Zamkniecie = kurs;
    r.KopiaZamkniecia = kurs;
    r.Typ = static_cast<std::uint8_t>(typ);
    r.KopiaTypu = r.Typ;
    return r;
}

struct TSesja {
    const char* dzien;
    double kurs;
};

THistoriaTekstowa Historia(const char* nazwa, std::initializer_list<TSesja> sesje, char typ = 'A') {
    THistoriaTekstowa h;
    h.NazwaWPliku = N(nazwa);
    h.Nazwa = h.NazwaWPliku;
    h.Typ = static_cast<std::uint8_t>(typ);
    for (const TSesja& s : sesje) {
        // Open, high, low and volume apart from the close, to see each field land in its place.
        h.Sesje.push_back({DzienZTekstu(s.dzien), s.kurs - 1, s.kurs + 2, s.kurs - 2, s.kurs, s.kurs * 100});
    }
    return h;
}

// "NAME day" of each record, in file order.
template <typename TRekord> QStringList Kolejnosc(const QString& sciezka) {
    QStringList w;
    for (const TRekord& r : Rekordy<TRekord>(CzytajPlik(sciezka))) {
        w << r.Nazwa.Tekst() + QLatin1Char(' ') + TekstDaty(r.Data).mid(5);
    }
    return w;
}

class ScalHistorieTest : public ::testing::Test {
protected:
    // A database of three days of X, the same in both files.
    void SetUp() override {
        k.Nominaly();
        k.Baza({Notowanie(N("X"), "2004-03-02", 10), Notowanie(N("X"), "2004-03-03", 11),
                Notowanie(N("X"), "2004-03-04", 12)});
        Pelne({Pelny("X", "2004-03-02", 10), Pelny("X", "2004-03-03", 11), Pelny("X", "2004-03-04", 12)});
    }
    void Pelne(const std::vector<TKursPelny>& r) const { ZapiszPlik(All(), Bajty(r)); }
    QString All() const { return k.Plik("wgpw_all.dat"); }
    TListKursow Zaladuj() const {
        TListKursow l;
        TKomunikatyTestowe kom;
        l.Inicjuj();
        l.Laduj(k.Wgpw(), kom);
        EXPECT_TRUE(kom.Cisza());
        return l;
    }
    double Kurs(const TListKursow& l, const char* nazwa, const char* dzien) const {
        int typ = -1;
        bool znaleziony = false;
        return l.KursNaDzien(N(nazwa), typ, znaleziony, DzienZTekstu(dzien));
    }

    TKatalogBazy k;
};

TEST_F(ScalHistorieTest, ANewCompanyGoesIntoTheDaysAlreadyThere) {
    const TScalenie s = ScalHistorie(
        k.Kursy(), {Historia("Y", {{"2004-03-01", 5}, {"2004-03-03", 6}, {"2004-03-05", 7}}, 'F')});
    ASSERT_EQ(s.Historie.size(), 1u);
    EXPECT_EQ(s.Historie[0].Dopisane, 3);
    EXPECT_EQ(s.Historie[0].Pominiete, 0);
    EXPECT_FALSE(s.Przerwane);

    // Grouped by day in day order; within a day after the records already there.
    const QStringList oczekiwana = {N("Y 03-01"), N("X 03-02"), N("X 03-03"),
                                    N("Y 03-03"), N("X 03-04"), N("Y 03-05")};
    EXPECT_EQ(Kolejnosc<TKursBazy>(k.Wgpw()), oczekiwana);
    EXPECT_EQ(Kolejnosc<TKursPelny>(All()), oczekiwana);
    EXPECT_EQ(Kolejnosc<TKursPelny>(k.Plik("Y.kur")),
              (QStringList{N("Y 03-01"), N("Y 03-03"), N("Y 03-05")}));

    // Every field as the day merge fills it, the unused bytes zero.
    const TKursPelny p = Rekordy<TKursPelny>(CzytajPlik(All()))[3];
    EXPECT_EQ(p.Data, DzienZTekstu("2004-03-03"));
    EXPECT_EQ(p.Otwarcie, 5);
    EXPECT_EQ(p.Maksimum, 8);
    EXPECT_EQ(p.Minimum, 4);
    EXPECT_EQ(p.Zamkniecie, 6);
    EXPECT_EQ(p.KopiaZamkniecia, 6);
    EXPECT_EQ(p.Wolumen, 600);
    EXPECT_EQ(p.KopiaWolumenu, 600);
    EXPECT_EQ(p.Zero, 0);
    EXPECT_EQ(p.Typ, 'F');
    EXPECT_EQ(p.KopiaTypu, 'F');
    const QByteArray surowe = CzytajPlik(All()).mid(3 * 96, 96);
    EXPECT_EQ(surowe.mid(2, 14), QByteArray(14, '\0'));
    EXPECT_EQ(surowe.mid(72, 8), QByteArray(8, '\0'));
    EXPECT_EQ(surowe.mid(94, 2), QByteArray(2, '\0'));
    const TKursBazy b = Rekordy<TKursBazy>(CzytajPlik(k.Wgpw()))[3];
    EXPECT_EQ(b.Kurs, 6);
    EXPECT_EQ(b.Typ, 'F');
    EXPECT_EQ(CzytajPlik(k.Wgpw()).mid(3 * 40 + 33, 7), QByteArray(7, '\0'));

    // The load takes the result: Y is a future with its closes.
    const TListKursow l = Zaladuj();
    int typ = -1;
    bool znaleziony = false;
    EXPECT_EQ(l.KursNaDzien(N("Y"), typ, znaleziony, DzienZTekstu("2004-03-04")), 6);
    EXPECT_EQ(typ, TypKontraktow);
    double kurs = 0;
    EXPECT_EQ(l.OstatniKurs(N("Y"), kurs, DzienZTekstu("2004-03-10")), DzienZTekstu("2004-03-05"));
    EXPECT_EQ(kurs, 7);
}

TEST_F(ScalHistorieTest, TheDatabaseWinsAndARepeatKeepsTheFirst) {
    // X on 03-03 is in the database at 11: the file's 99 is skipped. Z twice on 03-05 (two files):
    // the first stays.
    const TScalenie s = ScalHistorie(k.Kursy(), {Historia("X", {{"2004-03-03", 99}, {"2004-03-05", 13}}),
                                                 Historia("Z", {{"2004-03-05", 1}}),
                                                 Historia("Z", {{"2004-03-05", 2}, {"2004-03-08", 3}})});
    EXPECT_EQ(s.Historie[0].Dopisane, 1);
    EXPECT_EQ(s.Historie[0].Pominiete, 1);
    EXPECT_EQ(s.Historie[1].Dopisane, 1);
    EXPECT_EQ(s.Historie[2].Dopisane, 1);
    EXPECT_EQ(s.Historie[2].Pominiete, 1);

    const QStringList oczekiwana = {N("X 03-02"), N("X 03-03"), N("X 03-04"),
                                    N("X 03-05"), N("Z 03-05"), N("Z 03-08")};
    EXPECT_EQ(Kolejnosc<TKursBazy>(k.Wgpw()), oczekiwana);
    EXPECT_EQ(Kolejnosc<TKursPelny>(All()), oczekiwana);
    const TListKursow l = Zaladuj();
    EXPECT_EQ(Kurs(l, "X", "2004-03-03"), 11);
    EXPECT_EQ(Kurs(l, "X", "2004-03-05"), 13);
    EXPECT_EQ(Kurs(l, "Z", "2004-03-05"), 1);

    // The same import again stores nothing and leaves the files as they are.
    const QByteArray baza = CzytajPlik(k.Wgpw());
    const QByteArray all = CzytajPlik(All());
    const QByteArray kur = CzytajPlik(k.Plik("Z.kur"));
    const TScalenie znowu = ScalHistorie(k.Kursy(), {Historia("X", {{"2004-03-05", 14}}),
                                                     Historia("Z", {{"2004-03-05", 1}, {"2004-03-08", 3}})});
    EXPECT_EQ(znowu.Historie[0].Pominiete, 1);
    EXPECT_EQ(znowu.Historie[1].Pominiete, 2);
    EXPECT_EQ(CzytajPlik(k.Wgpw()), baza);
    EXPECT_EQ(CzytajPlik(All()), all);
    EXPECT_EQ(CzytajPlik(k.Plik("Z.kur")), kur);
}

TEST_F(ScalHistorieTest, ARangeLimitedDatabaseGetsOnlyWhatTheFullHistoryTook) {
    // wgpw.dat limited to 03-04: the full history still decides that X of 03-02 is there.
    k.Baza({Notowanie(N("X"), "2004-03-04", 12)});
    const TScalenie s = ScalHistorie(k.Kursy(), {Historia("X", {{"2004-03-02", 50}, {"2004-03-05", 13}})});
    EXPECT_EQ(s.Historie[0].Dopisane, 1);
    EXPECT_EQ(s.Historie[0].Pominiete, 1);
    EXPECT_EQ(Kolejnosc<TKursBazy>(k.Wgpw()), (QStringList{N("X 03-04"), N("X 03-05")}));
    EXPECT_EQ(Kolejnosc<TKursPelny>(All()).size(), 4);
}

TEST_F(ScalHistorieTest, WithoutAFullHistoryWgpwDecidesAndKeepsItsQuotes) {
    QFile::remove(All());
    const TScalenie s = ScalHistorie(k.Kursy(), {Historia("X", {{"2004-03-03", 99}, {"2004-03-05", 13}})});
    EXPECT_EQ(s.Historie[0].Dopisane, 1);
    EXPECT_EQ(s.Historie[0].Pominiete, 1);
    EXPECT_EQ(Kolejnosc<TKursBazy>(k.Wgpw()),
              (QStringList{N("X 03-02"), N("X 03-03"), N("X 03-04"), N("X 03-05")}));
    EXPECT_EQ(Kolejnosc<TKursPelny>(All()), QStringList{N("X 03-05")});

    // An empty folder starts a database (and the folder).
    TKatalogBazy pusty;
    const QString kursy = pusty.Root() + N("/nowy/kursy");
    ScalHistorie(kursy, {Historia("A", {{"2004-03-02", 1}})});
    EXPECT_EQ(Kolejnosc<TKursBazy>(kursy + N("/wgpw.dat")), QStringList{N("A 03-02")});
    EXPECT_EQ(Kolejnosc<TKursPelny>(kursy + N("/wgpw_all.dat")), QStringList{N("A 03-02")});
}

TEST_F(ScalHistorieTest, ADatabaseOutOfDayOrderStillStoresNoQuoteTwice) {
    // X of 03-02 stands after 03-04 in both files: a one-pass merge would have written the file's
    // 03-02 before it came to that record.
    k.Baza({Notowanie(N("X"), "2004-03-04", 12), Notowanie(N("X"), "2004-03-02", 10)});
    Pelne({Pelny("X", "2004-03-04", 12), Pelny("X", "2004-03-02", 10)});
    const TScalenie s = ScalHistorie(k.Kursy(), {Historia("X", {{"2004-03-02", 77}, {"2004-03-03", 11}})});
    EXPECT_EQ(s.Historie[0].Dopisane, 1);
    EXPECT_EQ(s.Historie[0].Pominiete, 1);
    const QStringList oczekiwana = {N("X 03-03"), N("X 03-04"), N("X 03-02")};
    EXPECT_EQ(Kolejnosc<TKursBazy>(k.Wgpw()), oczekiwana);
    EXPECT_EQ(Kolejnosc<TKursPelny>(All()), oczekiwana);
    EXPECT_EQ(Kurs(Zaladuj(), "X", "2004-03-02"), 10);
}

TEST_F(ScalHistorieTest, TheCompanyFileKeepsItsRecordsAndGetsTheNewDays) {
    // X.kur (spelt in small letters) holds a day the database lacks and a record of another name.
    ZapiszPlik(k.Plik("x.kur"),
               Bajty(std::vector<TKursPelny>{Pelny("X", "2004-03-01", 9), Pelny("X", "2004-03-03", 11),
                                             Pelny("XX", "2004-03-05", 1)}));
    ScalHistorie(k.Kursy(), {Historia("X", {{"2004-03-01", 9.5}, {"2004-03-05", 13}, {"2004-03-06", 14}})});
    EXPECT_EQ(Kolejnosc<TKursPelny>(k.Plik("x.kur")),
              (QStringList{N("X 03-01"), N("X 03-03"), N("XX 03-05"), N("X 03-05"), N("X 03-06")}));
    EXPECT_EQ(Rekordy<TKursPelny>(CzytajPlik(k.Plik("x.kur")))[0].Zamkniecie, 9);
    EXPECT_FALSE(QFileInfo::exists(k.Plik("X.kur")));
}

TEST_F(ScalHistorieTest, AStopOrADamagedDatabaseLeavesEveryFileAsItWas) {
    const QByteArray baza = CzytajPlik(k.Wgpw());
    const QByteArray all = CzytajPlik(All());
    const QStringList przed = QDir(k.Kursy()).entryList(QDir::Files);
    const std::vector<THistoriaTekstowa> historie = {Historia("Y", {{"2004-03-01", 5}})};

    int wywolan = 0;
    const TScalenie s = ScalHistorie(k.Kursy(), historie, [&](qint64 z, qint64 w) {
        EXPECT_LE(z, w);
        return ++wywolan < 2;
    });
    EXPECT_TRUE(s.Przerwane);
    EXPECT_EQ(CzytajPlik(k.Wgpw()), baza);
    EXPECT_EQ(CzytajPlik(All()), all);
    EXPECT_EQ(QDir(k.Kursy()).entryList(QDir::Files), przed); // no Y.kur, no temporary left

    struct TUszkodzenie {
        const char* opis;
        std::function<void()> psuj;
        const char* wKomunikacie;
    } const uszkodzenia[] = {
        {"full history cut", [&] { ZapiszPlik(All(), all.chopped(1)); }, "wgpw_all.dat jest uszkodzony"},
        {"wgpw.dat cut", [&] { ZapiszPlik(k.Wgpw(), baza + "x"); }, "wgpw.dat jest uszkodzony"},
        {"wgpw.dat missing", [&] { QFile::remove(k.Wgpw()); }, "Brak pliku"},
        {"company file cut", [&] { ZapiszPlik(k.Plik("Y.kur"), QByteArray(95, 'k')); },
         "Y.kur jest uszkodzony"},
    };
    for (const TUszkodzenie& u : uszkodzenia) {
        SCOPED_TRACE(u.opis);
        u.psuj();
        const QByteArray bazaPrzed = CzytajPlik(k.Wgpw());
        const QByteArray allPrzed = CzytajPlik(All());
        try {
            ScalHistorie(k.Kursy(), historie);
            ADD_FAILURE() << "merged";
        } catch (const TBladWeWy& b) {
            EXPECT_TRUE(b.Tekst().contains(N(u.wKomunikacie))) << b.Tekst().toStdString();
        }
        EXPECT_EQ(CzytajPlik(k.Wgpw()), bazaPrzed);
        EXPECT_EQ(CzytajPlik(All()), allPrzed);
        k.Baza({Notowanie(N("X"), "2004-03-02", 10)});
        ZapiszPlik(All(), Bajty(std::vector<TKursPelny>{Pelny("X", "2004-03-02", 10)}));
        QFile::remove(k.Plik("Y.kur"));
    }
    // A name that is no plain file name never reaches a path.
    THistoriaTekstowa zla = Historia("Y", {{"2004-03-01", 5}});
    zla.Nazwa = N("../Y");
    EXPECT_THROW(ScalHistorie(k.Kursy(), {zla}), TBladWeWy);
    EXPECT_FALSE(QFileInfo::exists(k.Root() + N("/dane/Y.kur")));
}

} // namespace
} // namespace merkat::test
