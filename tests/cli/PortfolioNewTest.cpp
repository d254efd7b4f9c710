// "portfolio new" makes what the wizard makes; the new portfolio then opens and trades through the
// other portfolio commands.

#include "core/common/Pliki.h"
#include "core/portfolio/SrodowiskoPortfela.h"
#include "support/UruchomCli.h"

#include <QDir>

#include <gtest/gtest.h>

namespace merkat::test {
namespace {

using namespace Qt::StringLiterals;

class CliPortfolioNew : public ::testing::Test {
protected:
    void SetUp() override {
        e.Kursy({Notowanie("PKO", "2005-01-03", 10), Notowanie("PKO", "2005-06-10", 12.5),
                 Notowanie("KGHM", "2005-06-10", 30)});
    }
    TWynikCli Cli(QStringList a) { return UruchomCli(QStringList{u"--root"_s, e.baza.Root()} + a); }
    QString Prt(const QString& n) const {
        return QDir(e.baza.Root()).filePath(u"dane/portfele/"_s + n + u".prt"_s);
    }

    TSrodowiskoPortfela e;
};

TEST_F(CliPortfolioNew, MakesThePortfolioAndItsHoldings) {
    TWynikCli w =
        Cli({u"tables"_s, u"set"_s, u"Bossa"_s, u"--kind"_s, u"A"_s, u"--rows"_s, u"0:10000:0.39:5"_s});
    ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
    w = Cli({u"portfolio"_s, u"new"_s, u"Nowy"_s, u"--owner"_s, u"Jan"_s, u"--description"_s, u"na start"_s,
             u"--today"_s, u"2005-06-15"_s, u"--initial-cash"_s, u"1000.5"_s, u"--commission"_s,
             u"A=table:BOSSA"_s, u"--commission"_s, u"O=linear:0.2"_s, u"--holding"_s,
             u"PKO;100;10;2005-01-03;;AKCJE;z domu"_s, u"--holding"_s, u"KGHM;10;25;2005-02-01;7;A"_s});
    ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
    EXPECT_EQ(w.wyjscie, u"dane/portfele/Nowy.prt\n"_s);
    EXPECT_TRUE(w.bledy.isEmpty()) << w.bledy.toStdString();

    // The header as the program reads it, and the holdings (PKO's commission 5 from the table's
    // minimum, 1000 × 0.39 % being 3.90; KGHM's typed 7).
    w = Cli({u"portfolio"_s, u"dump"_s, Prt(u"Nowy"_s)});
    ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
    EXPECT_EQ(w.wyjscie, ZlotyPlik(u"portfolio-new-dump.txt"_s, w.wyjscie));
    w = Cli({u"portfolio"_s, u"holdings"_s, Prt(u"Nowy"_s), u"--today"_s, u"2005-06-15"_s});
    ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
    EXPECT_EQ(w.wyjscie, ZlotyPlik(u"portfolio-new-holdings.txt"_s, w.wyjscie));
    EXPECT_FALSE(QFile::exists(QDir(e.baza.Root()).filePath(u"tmp/tmp.dat"_s)));

    // The new portfolio trades: half of PKO sold, its commission from the table (5, the minimum).
    w = Cli({u"--yes"_s, u"portfolio"_s, u"add"_s, Prt(u"Nowy"_s), u"--security"_s, u"PKO"_s,
             u"--operation"_s, QString::fromUtf8("Sprzedaż papierów"), u"--quantity"_s, u"50"_s,
             u"--unit-price"_s, u"12,5"_s, u"--date"_s, u"2005-06-15"_s, u"--today"_s, u"2005-06-15"_s});
    ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
    w = Cli({u"portfolio"_s, u"transactions"_s, Prt(u"Nowy"_s), u"--today"_s, u"2005-06-15"_s});
    EXPECT_TRUE(w.wyjscie.contains(u"\tPKO\t"_s + QString::fromUtf8("Sprzedaż papierów") +
                                   u"\t50\t12,50\t625,00\t5,00\t"_s))
        << w.wyjscie.toStdString();
    w = Cli({u"portfolio"_s, u"holdings"_s, Prt(u"Nowy"_s), u"--today"_s, u"2005-06-15"_s});
    EXPECT_TRUE(w.wyjscie.contains(u"\nPKO\t50\t"_s)) << w.wyjscie.toStdString();
}

TEST_F(CliPortfolioNew, RefusesAnExistingNameAndBadTexts) {
    ASSERT_EQ(Cli({u"portfolio"_s, u"new"_s, u"Nowy"_s}).kod, 0);
    const QByteArray przed = CzytajCalyPlik(Prt(u"Nowy"_s));
    TWynikCli w = Cli({u"portfolio"_s, u"new"_s, u"NOWY"_s, u"--initial-cash"_s, u"5"_s});
    EXPECT_EQ(w.kod, 1);
    EXPECT_EQ(w.bledy, u"info: Portfel \"NOWY\" już istnieje!\n"_s);
    EXPECT_EQ(CzytajCalyPlik(Prt(u"Nowy"_s)), przed);

    struct TPrzypadek {
        QStringList argumenty;
        QString bledy;
    };
    const TPrzypadek przypadki[] = {
        {{u"Drugi"_s, u"--holding"_s, u"PKO;0;10;2005-01-03"_s},
         u"info: Musisz wprowadzić poprawne dane!\n"_s},
        {{u"Drugi"_s, u"--commission"_s, u"F=table:X"_s}, u"info: Nie ma zdefinowanych tabeli prowizji!\n"_s},
        {{u"../Drugi"_s}, u"info: Niedozwolona nazwa portfela: \"../Drugi\"!\n"_s},
        {{u" "_s}, u"info: Podaj nazwę portfela!\n"_s},
    };
    for (const TPrzypadek& p : przypadki) {
        w = Cli(QStringList{u"portfolio"_s, u"new"_s} + p.argumenty);
        EXPECT_EQ(w.kod, 1) << p.argumenty.join(u' ').toStdString();
        EXPECT_EQ(w.bledy, p.bledy);
    }
    EXPECT_EQ(QDir(QFileInfo(Prt(u"x"_s)).absolutePath()).entryList(QDir::Files), QStringList{u"Nowy.prt"_s});
    EXPECT_FALSE(QFile::exists(QDir(e.baza.Root()).filePath(u"tmp/tmp.dat"_s)));
}

} // namespace
} // namespace merkat::test
