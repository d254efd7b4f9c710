#include "core/common/Pliki.h"
#include "support/UruchomCli.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace merkat::test {
namespace {

// Files of the bundled root that the generator does not write: the demo user (its password hash
// is salted, so no two runs give the same bytes) and the markers that keep empty folders in git.
bool PozaGeneratorem(const QString& sciezkaWzgledna) {
    return sciezkaWzgledna == QLatin1String("dane/usr.dat") ||
           sciezkaWzgledna.endsWith(QLatin1String(".gitkeep"));
}

QStringList Pliki(const QString& katalog) {
    QStringList wynik;
    QDirIterator it(katalog, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        wynik << QDir(katalog).relativeFilePath(it.next());
    }
    wynik.sort();
    return wynik;
}

TWynikCli Cli(const QString& root, const QStringList& a) {
    return UruchomCli(QStringList{QStringLiteral("--root"), root} + a);
}

// The value of a column of the holdings row of `papier` (tab-separated, decimal comma).
QString Kolumna(const QString& wyjscie, const QString& papier, int kolumna) {
    for (const QString& wiersz : wyjscie.split(QLatin1Char('\n'))) {
        const QStringList pola = wiersz.split(QLatin1Char('\t'));
        if (pola.value(0) == papier) {
            return pola.value(kolumna);
        }
    }
    return QStringLiteral("(brak wiersza %1)").arg(papier);
}

// One generated root shared by the tests: the generator is deterministic, so they may read it.
class CliDemo : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        katalog_ = new QTemporaryDir;
        wynik_ = new TWynikCli(
            Cli(katalog_->path(), {QStringLiteral("demo"), QStringLiteral("generate"), Root()}));
    }
    static void TearDownTestSuite() {
        delete wynik_;
        delete katalog_;
    }
    static QString Root() { return katalog_->path() + QStringLiteral("/root"); }
    void SetUp() override { ASSERT_EQ(wynik_->kod, 0) << wynik_->bledy.toStdString(); }

    static QTemporaryDir* katalog_;
    static TWynikCli* wynik_;
};

QTemporaryDir* CliDemo::katalog_ = nullptr;
TWynikCli* CliDemo::wynik_ = nullptr;

TEST_F(CliDemo, RegeneratesTheBundledRootByteForByte) {
    const QString demo = QStringLiteral(MERKAT_DEMO);
    const QStringList generowane = Pliki(Root());
    QStringList wDemo = Pliki(demo);
    wDemo.removeIf(PozaGeneratorem);
    // Both ways: demo/ holds no stale file that the generator no longer writes.
    EXPECT_EQ(generowane, wDemo);
    for (const QString& plik : generowane) {
        EXPECT_TRUE(CzytajCalyPlik(QDir(Root()).filePath(plik)) == CzytajCalyPlik(QDir(demo).filePath(plik)))
            << plik.toStdString()
            << " differs from demo/: run merkat-cli demo generate into an empty folder and "
               "copy the result to demo/";
    }
    EXPECT_TRUE(QFile::exists(QDir(demo).filePath(QStringLiteral("dane/usr.dat"))));
}

TEST_F(CliDemo, RefusesARootThatAlreadyHasADatabase) {
    const QString wgpw = QDir(Root()).filePath(QStringLiteral("dane/kursy/wgpw.dat"));
    const QByteArray przed = CzytajCalyPlik(wgpw);
    const TWynikCli w = Cli(Root(), {QStringLiteral("demo"), QStringLiteral("generate"), Root()});
    EXPECT_EQ(w.kod, 1);
    EXPECT_TRUE(CzytajCalyPlik(wgpw) == przed);
}

TEST_F(CliDemo, DatabaseHoldsTheMarketWithItsSplitAndFutures) {
    const TWynikCli stats = Cli(Root(), {QStringLiteral("quotes"), QStringLiteral("stats")});
    EXPECT_EQ(stats.kod, 0) << stats.bledy.toStdString();
    EXPECT_TRUE(stats.wyjscie.contains(QStringLiteral("first\t2023-01-02\n"))) << stats.wyjscie.toStdString();
    EXPECT_TRUE(stats.wyjscie.contains(QStringLiteral("last\t2024-12-31\n"))) << stats.wyjscie.toStdString();

    const TWynikCli kontrakty = Cli(Root(), {QStringLiteral("quotes"), QStringLiteral("list"),
                                             QStringLiteral("--kind"), QStringLiteral("F")});
    for (const char* k : {"FW20Z24", "FW20H25", "FW20M25"}) {
        EXPECT_TRUE(kontrakty.wyjscie.contains(QString::fromLatin1(k) + QLatin1Char('\n'))) << k;
    }
    const TWynikCli obligacje = Cli(Root(), {QStringLiteral("quotes"), QStringLiteral("list"),
                                             QStringLiteral("--kind"), QStringLiteral("O")});
    QStringList nazwyObligacji = obligacje.wyjscie.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    nazwyObligacji.sort();
    EXPECT_EQ(nazwyObligacji, (QStringList{QStringLiteral("DS0727"), QStringLiteral("OK0725")}));

    // The split's day is the last one of the old prices: holdings bought then or before count ten
    // times as many shares afterwards, and the quotes after it are a tenth.
    const TWynikCli przed = Cli(Root(), {QStringLiteral("split"), QStringLiteral("factor"),
                                         QStringLiteral("MEDIKOM"), QStringLiteral("2024-04-12")});
    const TWynikCli po = Cli(Root(), {QStringLiteral("split"), QStringLiteral("factor"),
                                      QStringLiteral("MEDIKOM"), QStringLiteral("2024-04-15")});
    EXPECT_EQ(przed.wyjscie, QStringLiteral("10\n"));
    EXPECT_EQ(po.wyjscie, QStringLiteral("1\n"));
    const auto zamkniecie = [](const TWynikCli& w) {
        return w.wyjscie.split(QLatin1Char('\t')).value(0).toDouble();
    };
    const double stara = zamkniecie(Cli(Root(), {QStringLiteral("quotes"), QStringLiteral("on"),
                                                 QStringLiteral("MEDIKOM"), QStringLiteral("2024-04-12")}));
    const double nowa = zamkniecie(Cli(Root(), {QStringLiteral("quotes"), QStringLiteral("on"),
                                                QStringLiteral("MEDIKOM"), QStringLiteral("2024-04-15")}));
    ASSERT_GT(nowa, 0);
    EXPECT_GT(stara / nowa, 8);
    EXPECT_LT(stara / nowa, 12);
}

TEST_F(CliDemo, PortfoliosOpenWithoutQuestionsOrWarnings) {
    for (const char* nazwa : {"Demo", "Emerytura"}) {
        const QString prt =
            QDir(Root()).filePath(QStringLiteral("dane/portfele/%1.prt").arg(QLatin1String(nazwa)));
        for (const char* polecenie : {"holdings", "summary", "ledger"}) {
            const TWynikCli w =
                Cli(Root(), {QStringLiteral("portfolio"), QString::fromLatin1(polecenie), prt});
            EXPECT_EQ(w.kod, 0) << nazwa << " " << polecenie;
            EXPECT_EQ(w.bledy, QString()) << nazwa << " " << polecenie;
        }
    }
}

TEST_F(CliDemo, DemoPortfolioHoldsWhatItsOperationsLeave) {
    const QString prt = QDir(Root()).filePath(QStringLiteral("dane/portfele/Demo.prt"));
    const TWynikCli w = Cli(Root(), {QStringLiteral("portfolio"), QStringLiteral("holdings"), prt});
    ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
    struct {
        const char* papier;
        const char* ilosc;
    } const przypadki[] = {
        {"AGROPOL", "100"}, // 300 + 200 bought, 400 sold
        {"BANKPOL", "200"}, // brought in at the start
        {"MEDIKOM", "200"}, // 20 bought before the 1:10 split
        {"FW20H25", "1"},   // long
        {"FW20M25", "-1"},  // short
        {"DS0727", "10"},   {"OK0725", "15"},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(Kolumna(w.wyjscie, QString::fromLatin1(p.papier), 1), QString::fromLatin1(p.ilosc))
            << p.papier;
    }
    // The closed position leaves no row.
    EXPECT_FALSE(w.wyjscie.contains(QStringLiteral("FW20Z24")));
    // FIFO: the 100 left are February's, so their purchase price is that day's close.
    const TWynikCli luty = Cli(Root(), {QStringLiteral("quotes"), QStringLiteral("on"),
                                        QStringLiteral("AGROPOL"), QStringLiteral("2023-02-15")});
    const double kurs = luty.wyjscie.split(QLatin1Char('\t')).value(0).toDouble();
    EXPECT_GT(kurs, 0);
    EXPECT_EQ(Kolumna(w.wyjscie, QStringLiteral("AGROPOL"), 6),
              QString::number(kurs, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')));
}

// The PIT-38 summaries of the demo portfolio: 2023 has the FIFO sale of AGROPOL, 2024 the long
// FW20Z24 round trip, whose result is the two closes' difference x 2 contracts x the multiplier 20.
TEST_F(CliDemo, Pit38OfTheDemoPortfolio) {
    const QString prt = QDir(Root()).filePath(QStringLiteral("dane/portfele/Demo.prt"));
    const auto kurs = [this](const char* dzien) {
        const TWynikCli w = Cli(Root(), {QStringLiteral("quotes"), QStringLiteral("on"),
                                         QStringLiteral("FW20Z24"), QString::fromLatin1(dzien)});
        return w.wyjscie.split(QLatin1Char('\t')).value(0).toDouble();
    };
    const double wynik = (kurs("2024-09-02") - kurs("2024-06-03")) * 2 * 20;
    ASSERT_NE(wynik, 0);
    for (const char* rok : {"2023", "2024"}) {
        SCOPED_TRACE(rok);
        const TWynikCli w = Cli(Root(), {QStringLiteral("report"), QStringLiteral("pit38"), prt,
                                         QStringLiteral("--year"), QString::fromLatin1(rok)});
        ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
        EXPECT_EQ(w.bledy, QString());
        EXPECT_EQ(w.wyjscie,
                  ZlotyPlik(QStringLiteral("pit38-demo-%1.txt").arg(QLatin1String(rok)), w.wyjscie));
    }
    const TWynikCli w =
        Cli(Root(), {QStringLiteral("report"), QStringLiteral("pit38"), prt, QStringLiteral("--year"),
                     QStringLiteral("2024"), QStringLiteral("--csv")});
    const QStringList linie = w.wyjscie.split(QLatin1Char('\n'));
    const QStringList zamkniecie = linie.value(1).split(QLatin1Char(';'));
    const QStringList otwarcie = linie.value(2).split(QLatin1Char(';'));
    const auto tekst = [](double kwota) {
        return QString::number(kwota, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
    };
    EXPECT_EQ(zamkniecie.value(1), QStringLiteral("FW20Z24"));
    EXPECT_EQ(otwarcie.value(10), QStringLiteral("2024-06-03"));
    EXPECT_EQ(otwarcie.value(14), tekst(wynik)) << w.wyjscie.toStdString();
    EXPECT_EQ(zamkniecie.value(5), tekst(std::max(wynik, 0.0)));
}

TEST_F(CliDemo, UpdatePackagesImportTheTwoLaterDays) {
    QTemporaryDir kopia;
    for (const QString& plik : Pliki(Root())) {
        const QString cel = QDir(kopia.path()).filePath(plik);
        QDir().mkpath(QFileInfo(cel).path());
        ASSERT_TRUE(QFile::copy(QDir(Root()).filePath(plik), cel)) << plik.toStdString();
    }
    const QStringList import{QStringLiteral("import"),
                             QDir(kopia.path()).filePath(QStringLiteral("pakiety"))};
    // The shipped day list lets the import start without a complaint, and records the two days,
    // so that a second import finds nothing new.
    for (const char* oczekiwane : {"2\n", "0\n"}) {
        const TWynikCli w = Cli(kopia.path(), import);
        EXPECT_EQ(w.kod, 0);
        EXPECT_EQ(w.bledy, QString());
        EXPECT_EQ(w.wyjscie, QString::fromLatin1(oczekiwane));
    }
    const TWynikCli stats = Cli(kopia.path(), {QStringLiteral("quotes"), QStringLiteral("stats")});
    EXPECT_TRUE(stats.wyjscie.contains(QStringLiteral("last\t2025-01-03\n"))) << stats.wyjscie.toStdString();
}

} // namespace
} // namespace merkat::test
