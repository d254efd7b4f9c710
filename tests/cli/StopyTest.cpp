// The rates of return and closed positions reports through merkat-cli, on a small root made
// here: the FIFO example of two lots and one sale, an initial-state security sold, a security
// never sold and a futures position opened and closed.

#include "core/common/Pliki.h"
#include "core/portfolio/SrodowiskoPortfela.h"
#include "support/UruchomCli.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace merkat::test {
namespace {

using namespace Qt::StringLiterals;

class CliStopy : public ::testing::Test {
protected:
    void SetUp() override {
        e.Kursy({Notowanie("PKO", "2000-01-03", 10), Notowanie("KGH", "2000-01-03", 20),
                 Notowanie("BRE", "2000-01-03", 30), Notowanie("FW20M00", "2000-01-03", 1500, 'F')});
        e.Depozyty({WpisDepozytu("FW20M00", "2000-06-16", 10, 10)});
        TPlikPortfela& p = e.portfel;
        p.StanPoczatkowy = 100000;
        p.DataZalozenia = Dzien("2000-01-03");
        for (const TOpPap& r : {
                 Operacja("PKO", "2000-01-03", TypAkcje, OpUznanie, "Zakup papierów", 100, 10),
                 Operacja("PKO", "2000-03-01", TypAkcje, OpUznanie, "Zakup papierów", 100, 12),
                 Operacja("PKO", "2000-04-01", TypAkcje, OpObciazenie, "Sprzedaż papierów", 150, 12),
                 Operacja("KGH", "2000-01-03", TypAkcje, OpWniesienie, "Wniesienie papieru", 10, 20),
                 Operacja("KGH", "2000-02-01", TypAkcje, OpObciazenie, "Sprzedaż papierów", 10, 25, 5),
                 Operacja("BRE", "2000-02-01", TypAkcje, OpUznanie, "Zakup papierów", 5, 30, 1),
                 Kontrakt("FW20M00", "2000-01-05", "Otwarcie długiej pozycji", 1, 1500, 10, 10, 10),
                 Kontrakt("FW20M00", "2000-01-25", "Zamknięcie długiej pozycji", 1, 1600, 10, 10, 10),
             }) {
            p.PosPapiery.Dodaj(r);
        }
        prt = QDir(e.baza.Root()).filePath(u"dane/portfele/Test.prt"_s);
        QDir().mkpath(QFileInfo(prt).absolutePath());
        ASSERT_TRUE(p.Zapisz(prt));
    }

    TWynikCli Cli(const QString& raport, QStringList dalej = {}) {
        return UruchomCli(
            QStringList{u"--root"_s, e.baza.Root(), u"report"_s, raport, prt, u"--today"_s, u"2000-06-15"_s} +
            dalej);
    }

    TSrodowiskoPortfela e;
    QString prt;
};

TEST_F(CliStopy, ReportsAreTheGoldenTexts) {
    for (const char* raport : {"rates", "closed"}) {
        SCOPED_TRACE(raport);
        const TWynikCli w = Cli(QString::fromLatin1(raport));
        EXPECT_EQ(w.kod, 0) << w.bledy.toStdString();
        EXPECT_EQ(w.bledy, QString());
        const QString golden = QString::fromLatin1(raport) + u"-portfel.txt"_s;
        EXPECT_EQ(w.wyjscie, ZlotyPlik(golden, w.wyjscie));
    }
    // The worked example's figures are in them.
    EXPECT_TRUE(Cli(u"rates"_s).wyjscie.contains(u"\nPKO\t12,50 %\t51,26 %\t31 dni\n"_s));
    EXPECT_TRUE(
        Cli(u"closed"_s).wyjscie.contains(u"\n2000-04-01\tPKO\t1 600,00\t1 800,00\t200,00\t12,50%\n"_s));
}

TEST_F(CliStopy, RtfFile) {
    QTemporaryDir tmp;
    const QString rtf = tmp.filePath(u"stopy.rtf"_s);
    const TWynikCli w = Cli(u"rates"_s, {u"--rtf"_s, rtf});
    EXPECT_EQ(w.kod, 0) << w.bledy.toStdString();
    EXPECT_TRUE(w.wyjscie.isEmpty());
    const QByteArray bajty = CzytajCalyPlik(rtf);
    EXPECT_TRUE(bajty.startsWith("{\\rtf1"));
    EXPECT_TRUE(bajty.contains("MS Sans Serif"));
    EXPECT_TRUE(bajty.contains("RAZEM NA PORTFELU:"));
    // Writing into a folder that does not exist fails with a message.
    const TWynikCli zle = Cli(u"closed"_s, {u"--rtf"_s, tmp.filePath(u"brak/x.rtf"_s)});
    EXPECT_EQ(zle.kod, 1);
    EXPECT_FALSE(zle.bledy.isEmpty());
}

TEST_F(CliStopy, Usage) {
    for (const QStringList& zle : {QStringList{u"--today"_s, u"15.06.2000"_s}, QStringList{u"inny.prt"_s},
                                   QStringList{u"--price"_s, u"X"_s}}) {
        const TWynikCli u =
            UruchomCli(QStringList{u"--root"_s, e.baza.Root(), u"report"_s, u"rates"_s, prt} + zle);
        EXPECT_EQ(u.kod, 2) << zle.join(u' ').toStdString();
    }
}

} // namespace
} // namespace merkat::test
