#include "core/market/ListKursowPliki.h"
#include "support/KomunikatyTestowe.h"

#include "core/common/Pliki.h"
#include "core/market/DopiszDzien.h"
#include "core/market/ListKursow.h"

#include <gtest/gtest.h>

namespace merkat::test {
namespace {

QString N(const char* s) {
    return QString::fromUtf8(s);
}

struct TDzien {
    TKatalogBazy k;
    QString plikDnia = k.Plik("../20040302.dat");
    QByteArray bajtyDnia;

    explicit TDzien(const std::vector<TKursDzienny>& rekordy) {
        bajtyDnia = Bajty(rekordy);
        ZapiszPlik(plikDnia, bajtyDnia);
    }
};

TEST(DopiszDzien, WithoutFullHistoryStartsANewDatabaseFromTheDay) {
    TDzien d({Dzienny(N("PKOBP"), 25.5, 1000), Dzienny(N("DS1109"), 101.5, 20, 'O')});
    // Garbage after the name's text in the day file's field is not carried over.
    d.bajtyDnia[10] = 'Z';
    ZapiszPlik(d.plikDnia, d.bajtyDnia);
    // An old wgpw.dat without wgpw_all.dat is replaced, not appended to.
    d.k.Baza({Notowanie(N("STARY"), "2004-03-01", 1)});

    const double dzien = DzienZTekstu("2004-03-02");
    EXPECT_EQ(DopiszDzien(d.k.Kursy() + QLatin1Char('/'), d.plikDnia, dzien), 2);

    const auto bazy = Rekordy<TKursBazy>(CzytajPlik(d.k.Wgpw()));
    ASSERT_EQ(bazy.size(), 2u);
    EXPECT_EQ(bazy[0].Nazwa.Tekst(), N("PKOBP"));
    EXPECT_EQ(bazy[0].Data, dzien);
    EXPECT_EQ(bazy[0].Kurs, 25.5);
    EXPECT_EQ(bazy[1].Typ, 'O');
    // Written whole: the name's field holds zeros after the text, the unused bytes too.
    const QByteArray surowe = CzytajPlik(d.k.Wgpw());
    EXPECT_EQ(surowe.mid(6, 10), QByteArray(10, '\0'));
    EXPECT_EQ(surowe.mid(33, 7), QByteArray(7, '\0'));

    const auto pelne = Rekordy<TKursPelny>(CzytajPlik(d.k.Plik("wgpw_all.dat")));
    ASSERT_EQ(pelne.size(), 2u);
    const TKursPelny& p = pelne[1];
    EXPECT_EQ(p.Nazwa.Tekst(), N("DS1109"));
    EXPECT_EQ(p.Data, dzien);
    EXPECT_EQ(p.Wolumen, 20);
    EXPECT_EQ(p.Otwarcie, 100.5);
    EXPECT_EQ(p.Maksimum, 103.5);
    EXPECT_EQ(p.Minimum, 99.5);
    EXPECT_EQ(p.Zamkniecie, 101.5);
    EXPECT_EQ(p.KopiaZamkniecia, 101.5);
    EXPECT_EQ(p.KopiaWolumenu, 20);
    EXPECT_EQ(p.Zero, 0);
    EXPECT_EQ(p.Typ, 'O');
    EXPECT_EQ(p.KopiaTypu, 'O');
    // The day file itself is left as it was.
    EXPECT_EQ(CzytajPlik(d.plikDnia), d.bajtyDnia);
}

TEST(DopiszDzien, AppendsToBothFilesAndTheSameDayTwiceIsStoredTwice) {
    TDzien d({Dzienny(N("PKOBP"), 26, 1000)});
    const double dzien1 = DzienZTekstu("2004-03-01");
    const double dzien2 = DzienZTekstu("2004-03-02");
    ASSERT_EQ(DopiszDzien(d.k.Kursy(), d.plikDnia, dzien1), 1);
    const QByteArray bazaPrzed = CzytajPlik(d.k.Wgpw());
    const QByteArray allPrzed = CzytajPlik(d.k.Plik("wgpw_all.dat"));
    ASSERT_EQ(DopiszDzien(d.k.Kursy(), d.plikDnia, dzien2), 1);
    ASSERT_EQ(DopiszDzien(d.k.Kursy(), d.plikDnia, dzien2), 1);

    const QByteArray baza = CzytajPlik(d.k.Wgpw());
    const QByteArray all = CzytajPlik(d.k.Plik("wgpw_all.dat"));
    EXPECT_EQ(baza.size(), 3 * 40);
    EXPECT_EQ(all.size(), 3 * 96);
    EXPECT_TRUE(baza.startsWith(bazaPrzed));
    EXPECT_TRUE(all.startsWith(allPrzed));
    EXPECT_EQ(Rekordy<TKursBazy>(baza)[2].Data, dzien2);

    // The merged days are what the load then sees.
    d.k.Nominaly();
    TListKursow l;
    TKomunikatyTestowe kom;
    l.Inicjuj();
    l.Laduj(d.k.Wgpw(), kom);
    ASSERT_EQ(l.LiczbaPapierow(), 1);
    EXPECT_EQ(l.Papiery()[0].Liczba(), 3);
    double kurs = 0;
    EXPECT_EQ(l.OstatniKurs(N("PKOBP"), kurs, dzien2 + 1), dzien2);
    EXPECT_EQ(kurs, 26);
}

TEST(DopiszDzien, RefusalsLeaveTheDatabaseAsItWas) {
    struct TPrzypadek {
        const char* opis;
        bool bezWgpw;    // wgpw_all.dat without wgpw.dat
        int uciecieDnia; // bytes cut off the day file
        int uciecieBazy; // bytes cut off wgpw.dat
        bool brakPlikuDnia;
    } const przypadki[] = {
        {"wgpw.dat missing", true, 0, 0, false},
        {"day file cut inside a record", false, 5, 0, false},
        {"wgpw.dat cut inside a record", false, 0, 3, false},
        {"no day file", false, 0, 0, true},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        TDzien d({Dzienny(N("PKOBP"), 26, 1000), Dzienny(N("KGHM"), 80, 50)});
        ASSERT_EQ(DopiszDzien(d.k.Kursy(), d.plikDnia, DzienZTekstu("2004-03-01")), 2);
        if (p.bezWgpw) {
            QFile::remove(d.k.Wgpw());
        }
        if (p.uciecieDnia > 0) {
            ZapiszPlik(d.plikDnia, d.bajtyDnia.chopped(p.uciecieDnia));
        }
        if (p.uciecieBazy > 0) {
            ZapiszPlik(d.k.Wgpw(), CzytajPlik(d.k.Wgpw()).chopped(p.uciecieBazy));
        }
        if (p.brakPlikuDnia) {
            QFile::remove(d.plikDnia);
        }
        const QByteArray baza = CzytajPlik(d.k.Wgpw());
        const QByteArray all = CzytajPlik(d.k.Plik("wgpw_all.dat"));
        EXPECT_THROW(DopiszDzien(d.k.Kursy(), d.plikDnia, DzienZTekstu("2004-03-02")), TBladWeWy);
        EXPECT_EQ(CzytajPlik(d.k.Wgpw()), baza);
        EXPECT_EQ(CzytajPlik(d.k.Plik("wgpw_all.dat")), all);
        EXPECT_EQ(QFileInfo::exists(d.k.Wgpw()), !p.bezWgpw);
    }
}

} // namespace
} // namespace merkat::test
