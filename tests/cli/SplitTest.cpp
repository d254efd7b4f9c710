#include "core/market/Split.h"
#include "core/common/Daty.h"
#include "core/common/Pliki.h"
#include "support/UruchomCli.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace merkat::test {
namespace {

TSplit Split(const char* nazwa, const char* dzien, std::int32_t wspolczynnik) {
    TSplit s;
    s.Nazwa = QString::fromUtf8(nazwa);
    CzytajDate(QString::fromUtf8(dzien), s.Data);
    s.Wspolczynnik = wspolczynnik;
    return s;
}

class CliSplit : public ::testing::Test {
protected:
    QTemporaryDir root;
    TWynikCli Cli(const QStringList& a) {
        return UruchomCli(QStringList{QStringLiteral("--root"), root.path(), QStringLiteral("split"),
                                      QStringLiteral("factor")} +
                          a);
    }
};

TEST_F(CliSplit, FactorFromTheRootsSplitFile) {
    // Without dane/Split.dat every factor is 1.
    const TWynikCli bez = Cli({QStringLiteral("OPTIMUS"), QStringLiteral("2000-01-03")});
    EXPECT_EQ(bez.kod, 0) << bez.bledy.toStdString();
    EXPECT_EQ(bez.wyjscie, QStringLiteral("1\n"));

    QDir(root.path()).mkpath(QStringLiteral("dane"));
    ZapiszAtomowo(SciezkaSplitow(root.path()),
                  KodujSplity({Split("Optimus", "2004-03-01", 2), Split("OPTIMUS", "2006-07-03", 5),
                               Split("Świecie", "2006-07-03", 3)}));
    struct {
        const char* nazwa;
        const char* dzien;
        const char* wynik;
    } const przypadki[] = {
        {"OPTIMUS", "2004-03-01", "10\n"}, {"optimus", "2004-03-02", "5\n"},
        {"OPTIMUS", "2006-07-04", "1\n"},  {"Świecie", "2001-01-01", "3\n"},
        {"świecie", "2001-01-01", "1\n"},  {"OPTIMUS ", "2001-01-01", "1\n"},
    };
    for (const auto& p : przypadki) {
        const TWynikCli w = Cli({QString::fromUtf8(p.nazwa), QString::fromUtf8(p.dzien)});
        EXPECT_EQ(w.kod, 0) << w.bledy.toStdString();
        EXPECT_EQ(w.wyjscie, QString::fromUtf8(p.wynik)) << p.nazwa << " " << p.dzien;
    }
}

TEST_F(CliSplit, UsageErrors) {
    EXPECT_EQ(Cli({QStringLiteral("OPTIMUS")}).kod, 2);
    EXPECT_EQ(Cli({QStringLiteral("OPTIMUS"), QStringLiteral("2004-02-30")}).kod, 2);
    EXPECT_EQ(Cli({QStringLiteral("OPTIMUS"), QStringLiteral("01.03.2004")}).kod, 2);
}

// The list commands: the window's list loaded from the root, edited and saved as "OK" saves it.
class CliSplitLista : public ::testing::Test {
protected:
    QTemporaryDir root;
    void SetUp() override { ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("dane"))); }
    TWynikCli Cli(const QStringList& a) {
        return UruchomCli(QStringList{QStringLiteral("--root"), root.path(), QStringLiteral("split")} + a);
    }
    QByteArray Plik() const {
        QFile f(SciezkaSplitow(root.path()));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<brak>");
    }
};

TEST_F(CliSplitLista, AddRemoveAndListThroughTheFile) {
    // Nothing recorded yet: an empty list, and no file is made by looking.
    const TWynikCli pusta = Cli({QStringLiteral("list")});
    EXPECT_EQ(pusta.kod, 0) << pusta.bledy.toStdString();
    EXPECT_EQ(pusta.wyjscie, QString());
    EXPECT_EQ(Plik(), QByteArray("<brak>"));

    QString transkrypt;
    const QStringList kroki[] = {
        {QStringLiteral("add"), QStringLiteral("OPTIMUS"), QStringLiteral("2006-07-03"), QStringLiteral("5")},
        {QStringLiteral("add"), QStringLiteral("Świecie"), QStringLiteral("2006-07-03"),
         QStringLiteral(" 3 ")},
        {QStringLiteral("add"), QStringLiteral("Optimus"), QStringLiteral("2004-03-01"), QStringLiteral("2")},
        // A duplicate is taken, and a name with a trailing blank is kept as typed.
        {QStringLiteral("add"), QStringLiteral("OPTIMUS"), QStringLiteral("2006-07-03"), QStringLiteral("5")},
        {QStringLiteral("add"), QStringLiteral("AGORA "), QStringLiteral("2001-01-02"), QStringLiteral("10")},
        // One of the two equal rows goes.
        {QStringLiteral("remove"), QStringLiteral("OPTIMUS"), QStringLiteral("2006-07-03")},
        {QStringLiteral("remove"), QStringLiteral("AGORA "), QStringLiteral("2001-01-02")},
        {QStringLiteral("list")},
    };
    for (const QStringList& krok : kroki) {
        const TWynikCli w = Cli(krok);
        EXPECT_EQ(w.kod, 0) << krok.join(u' ').toStdString() << "\n" << w.bledy.toStdString();
        EXPECT_EQ(w.bledy, QString());
        transkrypt += QStringLiteral("$ split ") + krok.join(u' ') + QLatin1Char('\n') + w.wyjscie;
    }
    EXPECT_EQ(transkrypt, ZlotyPlik(QStringLiteral("split-list.txt"), transkrypt));

    // The saved file is what the price computations read: 2 * 5 before the first split.
    const std::vector<TSplit> splity = DekodujSplity(Plik());
    ASSERT_EQ(splity.size(), 3u);
    EXPECT_EQ(splity[0].Nazwa.Tekst(), QStringLiteral("OPTIMUS"));
    EXPECT_EQ(splity[0].Wspolczynnik, 5);
    EXPECT_EQ(splity[2].Nazwa.Tekst(), QStringLiteral("Świecie"));
    EXPECT_EQ(splity[2].Wspolczynnik, 3);
    const TWynikCli f =
        UruchomCli({QStringLiteral("--root"), root.path(), QStringLiteral("split"), QStringLiteral("factor"),
                    QStringLiteral("OPTIMUS"), QStringLiteral("2004-03-01")});
    EXPECT_EQ(f.wyjscie, QStringLiteral("10\n"));
}

TEST_F(CliSplitLista, RefusalsLeaveTheFileAsItWas) {
    ASSERT_EQ(Cli({QStringLiteral("add"), QStringLiteral("KGHM"), QStringLiteral("2005-05-05"),
                   QStringLiteral("4")})
                  .kod,
              0);
    const QByteArray przed = Plik();
    ASSERT_EQ(przed.size(), 272);
    const QString zlyWspolczynnik =
        QStringLiteral("info: Współczynnik splitu musi być liczbą całkowitą większą od zera!\n");
    struct {
        QStringList argumenty;
        int kod;
        QString bledy; // the start of stderr
    } const przypadki[] = {
        {{QStringLiteral("add"), QStringLiteral("  "), QStringLiteral("2005-05-05"), QStringLiteral("2")},
         1,
         QStringLiteral("info: Nie podano nazwy papieru: nic nie dodano.\n")},
        {{QStringLiteral("add"), QStringLiteral("KGHM"), QStringLiteral("2005-05-05"), QStringLiteral("0")},
         1,
         zlyWspolczynnik},
        {{QStringLiteral("add"), QStringLiteral("KGHM"), QStringLiteral("2005-05-05"), QStringLiteral("-2")},
         1,
         zlyWspolczynnik},
        {{QStringLiteral("add"), QStringLiteral("KGHM"), QStringLiteral("2005-05-05"), QStringLiteral("2,5")},
         1,
         zlyWspolczynnik},
        {{QStringLiteral("add"), QStringLiteral("KGHM"), QStringLiteral("2005-05-05"), QString()},
         1,
         zlyWspolczynnik},
        {{QStringLiteral("add"), QStringLiteral("KGHM"), QStringLiteral("2005-02-30"), QStringLiteral("2")},
         2,
         QStringLiteral("merkat-cli split add: to nie jest data")},
        {{QStringLiteral("add"), QStringLiteral("KGHM"), QStringLiteral("2005-05-05")},
         2,
         QStringLiteral("merkat-cli split add: oczekiwano")},
        // Removal finds the row by its name as shown and its day.
        {{QStringLiteral("remove"), QStringLiteral("kghm"), QStringLiteral("2005-05-05")},
         1,
         QStringLiteral("info: Nie ma splitu papieru kghm z dnia 2005-05-05!\n")},
        {{QStringLiteral("remove"), QStringLiteral("KGHM"), QStringLiteral("2005-05-06")},
         1,
         QStringLiteral("info: Nie ma splitu papieru KGHM z dnia 2005-05-06!\n")},
        {{QStringLiteral("remove"), QStringLiteral("KGHM")}, 2, QStringLiteral("merkat-cli split remove:")},
        {{QStringLiteral("list"), QStringLiteral("KGHM")}, 2, QStringLiteral("merkat-cli split list:")},
    };
    for (const auto& p : przypadki) {
        const TWynikCli w = Cli(p.argumenty);
        EXPECT_EQ(w.kod, p.kod) << p.argumenty.join(u' ').toStdString();
        EXPECT_TRUE(w.bledy.startsWith(p.bledy)) << p.argumenty.join(u' ').toStdString() << "\n"
                                                 << w.bledy.toStdString();
        EXPECT_EQ(w.wyjscie, QString()) << p.argumenty.join(u' ').toStdString();
        EXPECT_EQ(Plik(), przed) << p.argumenty.join(u' ').toStdString();
    }
}

} // namespace
} // namespace merkat::test
