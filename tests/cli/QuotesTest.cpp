#include "core/market/ListKursowPliki.h"
#include "support/UruchomCli.h"

#include <gtest/gtest.h>

namespace merkat::test {
namespace {

QString N(const char* s) {
    return QString::fromUtf8(s);
}

// A small database: a share, a bond with interest, a future, a warrant and a name that differs
// from the share's only in case.
class CliQuotes : public ::testing::Test {
protected:
    void SetUp() override {
        k.Nominaly("DS=1000\r\n");
        k.Baza({Notowanie(N("PKOBP"), "2004-03-01", 25.5), Notowanie(N("DS1109"), "2004-03-01", 101.5, 'O'),
                Notowanie(N("FW20H04"), "2004-03-01", 1500, 'F'), Notowanie(N("PKOBP"), "2004-03-02", 0),
                Notowanie(N("ŻYWIEC"), "2004-03-02", 410), Notowanie(N("pkobp"), "2004-03-02", 3, 'W'),
                Notowanie(N("DS1109"), "2004-03-05", 102, 'O'), Notowanie(N("PKOBP"), "2004-03-05", 26.25)});
        k.OdsetkiObl({Odsetki(N("DS1109"), "2004-03-05", 2.5, 100)});
    }
    TWynikCli Cli(const QStringList& a) {
        return UruchomCli(QStringList{N("--root"), k.Root(), N("quotes")} + a);
    }

    TKatalogBazy k;
};

TEST_F(CliQuotes, StatsAndListsOfEachKind) {
    const TWynikCli s = Cli({N("stats")});
    EXPECT_EQ(s.kod, 0) << s.bledy.toStdString();
    EXPECT_EQ(s.wyjscie, ZlotyPlik(N("quotes-stats.txt")));

    QString listy;
    for (const char* rodzaj : {"A", "O", "F", "W"}) {
        const TWynikCli l = Cli({N("list"), N("--kind"), N(rodzaj)});
        EXPECT_EQ(l.kod, 0) << l.bledy.toStdString();
        listy += N("--kind ") + N(rodzaj) + QLatin1Char('\n') + l.wyjscie;
    }
    EXPECT_EQ(listy, ZlotyPlik(N("quotes-list.txt")));
}

TEST_F(CliQuotes, LastAndOnADay) {
    struct TPrzypadek {
        QStringList argumenty;
        const char* wyjscie;
    } const przypadki[] = {
        // The newest quote; the bond at 102 % of nominal 100 plus the interest of its day.
        {{N("last"), N("PKOBP")}, "2004-03-05\t26.25\n"},
        {{N("last"), N("DS1109")}, "2004-03-05\t104.5\n"},
        {{N("last"), N("ŻYWIEC")}, "2004-03-02\t410\n"},
        // Tuesday's 0 is skipped; Saturday is Friday; the oldest day itself is not found.
        {{N("on"), N("PKOBP"), N("2004-03-02")}, "25.5\t0\t1\n"},
        {{N("on"), N("PKOBP"), N("2004-03-06")}, "26.25\t0\t1\n"},
        {{N("on"), N("PKOBP"), N("2004-03-01")}, "25.5\t0\t0\n"},
        {{N("on"), N("pkobp"), N("2004-03-09")}, "3\t3\t1\n"},
        {{N("on"), N("FW20H04"), N("2004-03-09")}, "1500\t2\t1\n"},
        // DS1109 on 03-03: 101.5 % with no entry for that day nor the quote's, the first entry:
        // 101.5 / 100 x 100 + 2.5, which in reals is a hair under 104.
        {{N("on"), N("DS1109"), N("2004-03-03")}, "103.99999999999999\t1\t1\n"},
        {{N("on"), N("NIEMA"), N("2004-03-03")}, "0\t0\t0\n"},
    };
    for (const TPrzypadek& p : przypadki) {
        const TWynikCli w = Cli(p.argumenty);
        EXPECT_EQ(w.kod, 0) << w.bledy.toStdString();
        EXPECT_EQ(w.wyjscie, N(p.wyjscie)) << p.argumenty.join(QLatin1Char(' ')).toStdString();
    }
    // An unknown name: today and -1.
    const TWynikCli brak = Cli({N("last"), N("NIEMA")});
    EXPECT_EQ(brak.wyjscie, TekstDaty(DzisDni()) + N("\t-1\n"));
}

TEST_F(CliQuotes, MergeDayThenTheDatabaseHoldsIt) {
    const QString plik = k.Root() + N("/20040308.dat");
    ZapiszPlik(plik,
               Bajty(std::vector<TKursDzienny>{Dzienny(N("PKOBP"), 27, 100), Dzienny(N("NOWA"), 5, 10)}));
    // Without wgpw_all.dat the merge starts a new database from this day.
    const TWynikCli m = Cli({N("merge-day"), plik, N("2004-03-08")});
    EXPECT_EQ(m.kod, 0) << m.bledy.toStdString();
    EXPECT_EQ(m.wyjscie, N("2\n"));
    ASSERT_EQ(Cli({N("merge-day"), plik, N("2004-03-09")}).kod, 0);
    EXPECT_EQ(Cli({N("stats")}).wyjscie,
              N("securities\t2\nquotes\t4\nfirst\t2004-03-08\nlast\t2004-03-09\n"));
    EXPECT_EQ(Cli({N("last"), N("NOWA")}).wyjscie, N("2004-03-09\t5\n"));

    // A day file cut inside a record is refused and the database stays.
    ZapiszPlik(plik, CzytajPlik(plik).chopped(1));
    const QByteArray baza = CzytajPlik(k.Wgpw());
    const TWynikCli zly = Cli({N("merge-day"), plik, N("2004-03-10")});
    EXPECT_EQ(zly.kod, 1);
    EXPECT_TRUE(zly.bledy.contains(N("20040308.dat"))) << zly.bledy.toStdString();
    EXPECT_EQ(CzytajPlik(k.Wgpw()), baza);
}

TEST_F(CliQuotes, FailedLoadsAndUsageErrors) {
    // Without obligacje.nom the load fails before reading anything: A203.
    QFile::remove(k.Plik("obligacje.nom"));
    const TWynikCli bez = Cli({N("stats")});
    EXPECT_EQ(bez.kod, 1);
    EXPECT_TRUE(bez.bledy.contains(N("error A203: Błędne załadowanie bazy - skontaktuj się z sprzedawcą!")))
        << bez.bledy.toStdString();
    EXPECT_TRUE(bez.wyjscie.isEmpty());

    // A damaged wgpw.dat is loaded as far as it is whole, with 202, and the command fails.
    k.Nominaly();
    ZapiszPlik(k.Wgpw(), CzytajPlik(k.Wgpw()) + QByteArray(3, 'x'));
    const TWynikCli zle = Cli({N("list"), N("--kind"), N("O")});
    EXPECT_EQ(zle.kod, 1);
    EXPECT_EQ(zle.wyjscie, N("DS1109\n"));
    EXPECT_TRUE(zle.bledy.contains(N("error 202: Błąd odczytu danych programu!"))) << zle.bledy.toStdString();

    for (const QStringList& a :
         {QStringList{N("list")}, QStringList{N("list"), N("--kind"), N("X")}, QStringList{N("last")},
          QStringList{N("on"), N("PKOBP")}, QStringList{N("on"), N("PKOBP"), N("2004-02-30")},
          QStringList{N("merge-day"), N("x.dat"), N("03/08/2004")}}) {
        EXPECT_EQ(Cli(a).kod, 2) << a.join(QLatin1Char(' ')).toStdString();
    }
}

} // namespace
} // namespace merkat::test
