// The chart pictures of merkat-cli: index --png (the index chart with the ticked market series, or
// the value chart) and composition --png (today's pie, a chosen day's), drawn offscreen, with the
// size and the format the options give, and the refusals.

#include "core/portfolio/SrodowiskoPortfela.h"
#include "support/PikseleObrazu.h"
#include "support/UruchomCli.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace merkat::test {
namespace {

using namespace Qt::StringLiterals;

bool Czerwony(QColor c) {
    return c.red() > 220 && c.green() < 40 && c.blue() < 40;
}
bool Fuksja(QColor c) {
    return c.red() > 220 && c.green() < 40 && c.blue() > 220;
}
bool Zielony(QColor c) { // "Wartość portfela", RGB 0,157,0
    return c.red() < 30 && c.green() > 140 && c.green() < 175 && c.blue() < 30;
}

QByteArray Poczatek(const QString& plik) {
    QFile f(plik);
    return f.open(QIODevice::ReadOnly) ? f.read(4) : QByteArray();
}

class CliWykresy : public ::testing::Test {
protected:
    void SetUp() override {
        e.Kursy({Notowanie("PKO", "2005-01-03", 10), Notowanie("PKO", "2005-02-01", 11),
                 Notowanie("PKO", "2005-03-01", 9), Notowanie("PKO", "2005-06-10", 12),
                 Notowanie("KGHM", "2005-01-03", 20), Notowanie("KGHM", "2005-06-10", 25)});
        TPlikPortfela& p = e.portfel;
        p.Nazwa = u"Test"_s;
        p.StanPoczatkowy = 10000;
        p.DataZalozenia = DniZDaty(QDate(2005, 1, 3));
        p.PosPapiery.Dodaj(Operacja("PKO", "2005-01-03", TypAkcje, OpUznanie, "Zakup papierów", 100, 10, 5));
        p.PosPapiery.Dodaj(Operacja("KGHM", "2005-01-03", TypAkcje, OpUznanie, "Zakup papierów", 40, 20, 4));
        prt = QDir(e.baza.Root()).filePath(u"dane/portfele/Test.prt"_s);
        QDir().mkpath(QFileInfo(prt).absolutePath());
        ASSERT_TRUE(p.Zapisz(prt));
    }

    TWynikCli Cli(const char* polecenie, QStringList dalej) {
        return UruchomCli(QStringList{u"--root"_s, e.baza.Root(), QString::fromLatin1(polecenie), prt,
                                      u"--today"_s, u"2005-06-15"_s} +
                          dalej);
    }
    QString Plik(const char* nazwa) const { return dir.filePath(QString::fromLatin1(nazwa)); }

    TSrodowiskoPortfela e;
    QString prt;
    QTemporaryDir dir;
};

// The index chart shows "Indeks portfela" in red; a market series only when --show ticks it; the
// value chart its green line. Each picture has the size asked for, PNG or a bitmap by extension.
TEST_F(CliWykresy, IndexPicturesShowTheSeriesAsked) {
    const struct {
        QStringList opcje;
        const char* plik;
        QSize rozmiar;
        QByteArray naglowek;
        bool indeks, wig20, wartosc;
    } przypadki[] = {
        {{}, "a.png", {800, 500}, "\x89PNG", true, false, false},
        {{u"--show"_s, u"WIG20"_s}, "b.png", {800, 500}, "\x89PNG", true, true, false},
        {{u"--show"_s, u"WIG,WIG20"_s, u"--size"_s, u"640x360"_s},
         "c.PNG",
         {640, 360},
         "\x89PNG",
         true,
         true,
         false},
        {{u"--chart"_s, u"value"_s, u"--size"_s, u"500x300"_s},
         "d.bmp",
         {500, 300},
         "BM",
         false,
         false,
         true},
        {{u"--chart"_s, u"index"_s}, "e.dib", {800, 500}, "BM", true, false, false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.plik);
        const TWynikCli w = Cli("index", QStringList{u"--png"_s, Plik(p.plik)} + p.opcje);
        ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
        // The export lines are printed as without --png.
        EXPECT_TRUE(w.wyjscie.startsWith(u"2005-01-03;"_s)) << w.wyjscie.left(80).toStdString();
        EXPECT_EQ(Poczatek(Plik(p.plik)).left(p.naglowek.size()), p.naglowek);
        const QImage obraz(Plik(p.plik), p.naglowek == "BM" ? "BMP" : "PNG");
        ASSERT_FALSE(obraz.isNull());
        EXPECT_EQ(obraz.size(), p.rozmiar);
        EXPECT_EQ(Piksele(obraz, Czerwony) > 50, p.indeks);
        EXPECT_EQ(Piksele(obraz, Fuksja) > 50, p.wig20);
        EXPECT_EQ(Piksele(obraz, Zielony) > 50, p.wartosc);
    }
}

// Today's pie and a chosen day's are drawn in the slices' colours: today two papers and the cash,
// on a day before the purchases the cash alone in the first colour.
TEST_F(CliWykresy, CompositionPicturesHaveTheSlicesColours) {
    const auto kolor = [](int r, int g, int b) {
        return [=](QColor c) {
            return c == QColor(r, g, b);
        };
    };
    {
        const TWynikCli w = Cli("composition", {u"--png"_s, Plik("dzis.png")});
        ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
        const QImage obraz(Plik("dzis.png"));
        EXPECT_EQ(obraz.size(), QSize(800, 500));
        // n = 2, step 50 / 3: RGB(40,90,120), RGB(57,113,147), GOTÓWKA RGB(73,137,173).
        EXPECT_GT(Piksele(obraz, kolor(40, 90, 120)), 500);
        EXPECT_GT(Piksele(obraz, kolor(57, 113, 147)), 500);
        EXPECT_GT(Piksele(obraz, kolor(73, 137, 173)), 100);
    }
    {
        const TWynikCli w = Cli("composition", {u"--day"_s, u"2004-12-31"_s, u"--png"_s, Plik("dzien.bmp"),
                                                u"--size"_s, u"300x200"_s});
        ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
        EXPECT_EQ(Poczatek(Plik("dzien.bmp")).left(2), QByteArray("BM"));
        const QImage obraz(Plik("dzien.bmp"), "BMP");
        EXPECT_EQ(obraz.size(), QSize(300, 200));
        EXPECT_GT(Piksele(obraz, kolor(40, 90, 120)), 500);
        EXPECT_EQ(Piksele(obraz, kolor(57, 113, 147)), 0);
    }
}

TEST_F(CliWykresy, BadOptionsAreUsageErrorsAndAnUnwritableFileAnError) {
    const struct {
        const char* polecenie;
        QStringList opcje;
        int kod;
    } przypadki[] = {
        {"index", {u"--size"_s, u"10x10"_s}, 2},     {"index", {u"--size"_s, u"800"_s}, 2},
        {"index", {u"--size"_s, u"20000x300"_s}, 2}, {"index", {u"--show"_s, u"WIG30"_s}, 2},
        {"index", {u"--chart"_s, u"pie"_s}, 2},      {"composition", {u"--size"_s, u"axb"_s}, 2},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opcje.join(u' ').toStdString());
        const TWynikCli w = Cli(p.polecenie, QStringList{u"--png"_s, Plik("x.png")} + p.opcje);
        EXPECT_EQ(w.kod, p.kod);
        EXPECT_FALSE(QFile::exists(Plik("x.png")));
    }
    for (const char* polecenie : {"index", "composition"}) {
        SCOPED_TRACE(polecenie);
        const TWynikCli w = Cli(polecenie, {u"--png"_s, Plik("brak/x.png")});
        EXPECT_EQ(w.kod, 1);
        EXPECT_TRUE(w.bledy.contains(u"brak/x.png"_s)) << w.bledy.toStdString();
    }
}

} // namespace
} // namespace merkat::test
