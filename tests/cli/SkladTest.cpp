// The composition command on a small root made here: shares, a sold-out paper and a short futures
// position, today and on chosen days.

#include "core/portfolio/SrodowiskoPortfela.h"
#include "support/UruchomCli.h"

#include <QDir>

#include <gtest/gtest.h>

namespace merkat::test {
namespace {

using namespace Qt::StringLiterals;

class CliSklad : public ::testing::Test {
protected:
    void SetUp() override {
        e.Kursy({Notowanie("PKO", "2005-01-03", 10), Notowanie("PKO", "2005-06-10", 12),
                 Notowanie("KGHM", "2005-01-03", 20), Notowanie("KGHM", "2005-06-10", 25),
                 Notowanie("FW20M05", "2005-03-01", 1550, 'F'),
                 Notowanie("FW20M05", "2005-06-10", 1600, 'F')});
        e.Depozyty({WpisDepozytu("FW20M05", "2005-06-17", 10, 10)});
        TPlikPortfela& p = e.portfel;
        p.Nazwa = u"Test"_s;
        p.StanPoczatkowy = 10000;
        p.PosPapiery.Dodaj(Operacja("PKO", "2005-01-03", TypAkcje, OpUznanie, "Zakup papierów", 100, 10, 5));
        p.PosPapiery.Dodaj(Operacja("KGHM", "2005-01-03", TypAkcje, OpUznanie, "Zakup papierów", 40, 20, 4));
        p.PosPapiery.Dodaj(
            Operacja("KGHM", "2005-02-01", TypAkcje, OpObciazenie, "Sprzedaż papierów", 40, 22, 4));
        p.PosPapiery.Dodaj(
            Kontrakt("FW20M05", "2005-03-01", "Otwarcie krótkiej pozycji", 2, 1550, 5, 10, 10));
        prt = QDir(e.baza.Root()).filePath(u"dane/portfele/Test.prt"_s);
        QDir().mkpath(QFileInfo(prt).absolutePath());
        ASSERT_TRUE(p.Zapisz(prt));
    }

    TWynikCli Cli(QStringList dalej = {}) {
        return UruchomCli(
            QStringList{u"--root"_s, e.baza.Root(), u"composition"_s, prt, u"--today"_s, u"2005-06-15"_s} +
            dalej);
    }

    TSrodowiskoPortfela e;
    QString prt;
};

TEST_F(CliSklad, TodayAndAChosenDayAreTheGoldenTexts) {
    const struct {
        const char* dzien;
        const char* plik;
    } przypadki[] = {{nullptr, "composition-today.txt"},
                     {"2005-06-15", "composition-today.txt"}, // "OK" on today rebuilds today's
                     {"2005-06-10", "composition-day.txt"}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.plik);
        const TWynikCli w =
            Cli(p.dzien ? QStringList{u"--day"_s, QString::fromLatin1(p.dzien)} : QStringList{});
        EXPECT_EQ(w.kod, 0) << w.bledy.toStdString();
        EXPECT_EQ(w.bledy, QString());
        EXPECT_EQ(w.wyjscie, ZlotyPlik(QString::fromLatin1(p.plik), w.wyjscie));
    }
}

TEST_F(CliSklad, DayBeforeTheFirstOperationIsTheCashAlone) {
    const TWynikCli w = Cli({u"--day"_s, u"2004-12-31"_s});
    EXPECT_EQ(w.kod, 0) << w.bledy.toStdString();
    // No rows; K.Z., two hidden labels, the value; one slice in the first colour.
    EXPECT_EQ(w.wyjscie,
              u" K.Z.: 10 000,00 zł \n\n\n Wart. port.: 10 000,00 zł \nGOTÓWKA\t10 000,00\t#285a78\n"_s);
}

TEST_F(CliSklad, BadDayIsAUsageError) {
    const TWynikCli w = Cli({u"--day"_s, u"2005-13-01"_s});
    EXPECT_EQ(w.kod, 2);
}

} // namespace
} // namespace merkat::test
