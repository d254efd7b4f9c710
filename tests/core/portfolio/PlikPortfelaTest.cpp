#include "core/portfolio/PlikPortfela.h"

#include "core/common/Bajty.h"
#include "core/common/Pliki.h"
#include "core/fees/TabelaProwizji.h"
#include "core/report/Dokument.h"
#include "support/BudowniczyPortfela.h"
#include "support/KomunikatyTestowe.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

namespace merkat {
namespace {

using test::Dzien;
using test::TBudowniczyPortfela;
using test::TKomunikatyTestowe;

QByteArray Czytaj(const QString& sciezka) {
    QFile f(sciezka);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void PiszInt(QByteArray& b, qsizetype poz, std::int32_t v) {
    PiszLE(reinterpret_cast<std::uint8_t*>(b.data()) + poz, v);
}

// A file image of random bytes: every pad byte and every byte after a text's end is noise, and the
// texts' length bytes are arbitrary (some larger than their field).
QByteArray LosowyPlik(int liczbaPap, int liczbaFin, int dlugoscOpisu, unsigned ziarno) {
    std::mt19937 los(ziarno);
    QByteArray b(1 + 2664 + dlugoscOpisu + 832 * liczbaPap + 544 * liczbaFin, '\0');
    for (char& z : b) {
        z = static_cast<char>(los());
    }
    b[0] = 1;
    PiszInt(b, 1 + 520, dlugoscOpisu);
    PiszInt(b, 1 + 2644, liczbaPap);
    PiszInt(b, 1 + 2656, liczbaFin);
    return b;
}

class PlikPortfelaTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    TKomunikatyTestowe kom;
    TPlikPortfela p{kom};
    QString Sciezka(const char* nazwa) const { return dir.filePath(QString::fromUtf8(nazwa)); }
    void SetUp() override { p.KatalogProgramu = dir.path(); }
};

TEST_F(PlikPortfelaTest, LoadsAndSavesBackByteForByte) {
    for (unsigned ziarno : {1u, 2u, 3u}) {
        const QByteArray obraz = LosowyPlik(3, 2, 10 + static_cast<int>(ziarno), ziarno);
        ASSERT_TRUE(p.WczytajZBajtow(obraz, false));
        EXPECT_EQ(p.PosPapiery.Liczba(), 3);
        EXPECT_EQ(p.OperacjeFin.Liczba(), 2);
        EXPECT_EQ(p.DoBajtow(), obraz) << "seed " << ziarno;
        ASSERT_TRUE(p.Zapisz(Sciezka("kopia.prt")));
        EXPECT_EQ(Czytaj(Sciezka("kopia.prt")), obraz);
    }
}

// What Zapisz writes, decoded by hand at the fixed offsets, without the program's record codecs.
TEST_F(PlikPortfelaTest, SavedFileMatchesAnIndependentReaderFieldByField) {
    TBudowniczyPortfela(p)
        .opis("a\r\nb")
        .zakup("PKO", "2004-03-01", 100, 25.5, 19.9)
        .wplata("2004-02-01", 5000, "start");
    p.ProwLinA = 0.39;
    p.ProwLinF = 12;
    p.StanPoczatkowy = 1234.5;
    p.PodatekW = QStringLiteral("#W");
    p.StawkaPodW = 19;
    p.MetodaFIFO = 0;
    ASSERT_TRUE(p.Zapisz(Sciezka("p.prt")));
    const QByteArray f = Czytaj(Sciezka("p.prt"));
    auto d = [&](qsizetype off) {
        double v;
        std::memcpy(&v, f.constData() + off, 8);
        return v;
    };
    auto i32 = [&](qsizetype off) {
        std::int32_t v;
        std::memcpy(&v, f.constData() + off, 4);
        return v;
    };
    auto txt = [&](qsizetype off) {
        return f.mid(off + 1, static_cast<unsigned char>(f[off]));
    };

    ASSERT_EQ(f.size(), 1 + 2664 + 4 + 832 + 544);
    EXPECT_EQ(f[0], 1);
    const qsizetype h = 1; // header offsets are one byte into the file
    EXPECT_EQ(d(h + 0), Dzien("2004-01-02"));
    EXPECT_EQ(txt(h + 8), QByteArray("Jan Kowalski"));
    EXPECT_EQ(txt(h + 264), QByteArray("Test"));
    EXPECT_EQ(i32(h + 520), 4);
    EXPECT_EQ(txt(h + 524), QByteArray("#N"));
    EXPECT_EQ(d(h + 1552), 0.39);
    EXPECT_EQ(d(h + 1568), 12);
    EXPECT_EQ(txt(h + 2352), QByteArray("#W"));
    EXPECT_EQ(d(h + 2632), 19);
    EXPECT_EQ(f[h + 2640], 0);
    EXPECT_EQ(i32(h + 2644), 1);
    EXPECT_EQ(d(h + 2648), 1234.5);
    EXPECT_EQ(i32(h + 2656), 1);
    EXPECT_EQ(f.mid(2665, 4), QByteArray("a\r\nb"));

    const qsizetype r = 2665 + 4; // the TOpPap record
    EXPECT_EQ(txt(r + 0), QByteArray("PKO"));
    EXPECT_EQ(i32(r + 256), 100);
    EXPECT_EQ(d(r + 264), 25.5);
    EXPECT_EQ(d(r + 272), 2550);
    EXPECT_EQ(d(r + 280), 19.9);
    EXPECT_EQ(d(r + 288), 2550 + 19.9);
    EXPECT_EQ(d(r + 304), Dzien("2004-03-01"));
    EXPECT_EQ(f[r + 312], 1);
    EXPECT_EQ(f[r + 313], 0);
    EXPECT_EQ(txt(r + 314), QByteArray("Zakup papier\xf3w"));

    const qsizetype o = r + 832; // the TOpFin record
    EXPECT_EQ(d(o + 0), Dzien("2004-02-01"));
    EXPECT_EQ(txt(o + 8), QByteArray("Wp\xb3\x61ta w\xb3\x61sna"));
    EXPECT_EQ(txt(o + 264), QByteArray("start"));
    EXPECT_EQ(d(o + 520), 0);
    EXPECT_EQ(d(o + 528), 5000);
}

TEST_F(PlikPortfelaTest, DescriptionAndItsReportCopy) {
    TBudowniczyPortfela(p).opis("a\r\nb");
    ASSERT_TRUE(p.Zapisz(Sciezka("a.prt")));
    TPlikPortfela q(kom);
    ASSERT_TRUE(q.Wczytaj(Sciezka("a.prt"), false));
    EXPECT_EQ(q.Opis, QByteArray("a\r\nb"));
    EXPECT_EQ(q.OpisDoRaportu, QByteArray("a\r\n b"));

    // An empty description stores 0 and the records follow the header at offset 2665.
    TPlikPortfela pusty(kom);
    TBudowniczyPortfela(pusty).zakup("KGHM", "2005-01-03", 1, 10);
    ASSERT_TRUE(pusty.Zapisz(Sciezka("b.prt")));
    const QByteArray f = Czytaj(Sciezka("b.prt"));
    EXPECT_EQ(f.size(), 2665 + 832);
    EXPECT_EQ(f.mid(2665 + 1, 4), QByteArray("KGHM"));
}

TEST_F(PlikPortfelaTest, OtherVersionIsRefusedAndTheObjectKept) {
    TBudowniczyPortfela(p).zakup("PKO", "2004-03-01", 100, 25);
    QByteArray obraz = LosowyPlik(0, 0, 0, 9);
    obraz[0] = 2;
    EXPECT_FALSE(p.WczytajZBajtow(obraz, false));
    EXPECT_EQ(kom.Info, QStringList{QStringLiteral(
                            "Nie można otworzyć pliku!\rWersja programu starsza od wersji pliku!")});
    EXPECT_EQ(p.Nazwa.Tekst(), QStringLiteral("Test"));
    EXPECT_EQ(p.PosPapiery.Liczba(), 1);
}

TEST_F(PlikPortfelaTest, DamagedFilesLoadWhatTheyHold) {
    TBudowniczyPortfela(p)
        .zakup("A", "2004-03-01", 1, 1)
        .zakup("B", "2004-03-02", 2, 2)
        .zakup("C", "2004-03-03", 3, 3);
    const QByteArray pelny = p.DoBajtow();

    // Ends in the middle of the second record: the part present is kept, the rest is zeros,
    // the third record does not exist in the file and is not created. No message.
    TPlikPortfela q(kom);
    ASSERT_TRUE(q.WczytajZBajtow(pelny.left(2665 + 832 + 100), false));
    ASSERT_EQ(q.PosPapiery.Liczba(), 2);
    EXPECT_EQ(q.PosPapiery[0].Nazwa.Tekst(), QStringLiteral("A"));
    EXPECT_EQ(q.PosPapiery[1].Nazwa.Tekst(), QStringLiteral("B"));
    EXPECT_EQ(q.PosPapiery[1].Data, 0);
    EXPECT_TRUE(kom.Cisza());

    // A count of two billion records in a small file allocates nothing beyond the file.
    QByteArray ogromny = pelny;
    PiszInt(ogromny, 1 + 2644, 2000000000);
    PiszInt(ogromny, 1 + 2656, 2000000000);
    ASSERT_TRUE(q.WczytajZBajtow(ogromny, false));
    EXPECT_EQ(q.PosPapiery.Liczba(), 3);
    EXPECT_EQ(q.OperacjeFin.Liczba(), 0);

    // A short header is error 101; a description the file does not hold is 102, once.
    TKomunikatyTestowe k2;
    TPlikPortfela r(k2);
    ASSERT_TRUE(r.WczytajZBajtow(pelny.left(1000), false));
    EXPECT_EQ(k2.NumeryBledow(), QStringList{QStringLiteral("101")});
    QByteArray dlugiOpis = pelny.left(2665);
    PiszInt(dlugiOpis, 1 + 520, 1000000);
    TKomunikatyTestowe k3;
    TPlikPortfela s(k3);
    ASSERT_TRUE(s.WczytajZBajtow(dlugiOpis + "abc", false));
    EXPECT_EQ(k3.NumeryBledow(), QStringList{QStringLiteral("102")});
    EXPECT_EQ(s.Opis, QByteArray("abc"));
    EXPECT_EQ(s.PosPapiery.Liczba(), 0);

    EXPECT_THROW(q.Wczytaj(Sciezka("brak.prt"), false), TBladWeWy);
}

TEST(ListyOperacji, UsunMovesTheLastRecordIntoTheGap) {
    auto r = [](const char* n) {
        return TBudowniczyPortfela::Papier(n, "2004-03-01", 1, 1, 0, OpUznanie, "Zakup papierów");
    };
    TPosPapiery l;
    l.Usun(0); // an empty list stays as it is
    EXPECT_EQ(l.Liczba(), 0);
    for (const char* n : {"r0", "r1", "r2"}) {
        l.Dodaj(r(n));
    }
    l.Usun(0);
    ASSERT_EQ(l.Liczba(), 2);
    EXPECT_EQ(l[0].Nazwa.Tekst(), QStringLiteral("r2"));
    EXPECT_EQ(l[1].Nazwa.Tekst(), QStringLiteral("r1"));
    l.Usun(1);
    ASSERT_EQ(l.Liczba(), 1);
    EXPECT_EQ(l[0].Nazwa.Tekst(), QStringLiteral("r2"));
    EXPECT_TRUE(l.UsunRekord(r("r2")));
    EXPECT_FALSE(l.UsunRekord(r("r2")));
}

TEST(ListyOperacji, ZnajdzComparesTheDesignatedFields) {
    const TOpPap wzor =
        TBudowniczyPortfela::Papier("PKO", "2004-03-01", 10, 25, 1, OpUznanie, "Zakup papierów");
    TPosPapiery l;
    l.Dodaj(wzor);
    struct {
        const char* opis;
        void (*zmiana)(TOpPap&);
        int indeks;
    } const przypadki[] = {
        {"time of day", [](TOpPap& r) { r.Data += 0.75; }, 0},
        {"operation name", [](TOpPap& r) { r.NazwaOp = QStringLiteral("Inna"); }, 0},
        {"deposit", [](TOpPap& r) { r.Depozyt = 15; }, 0},
        {"remarks", [](TOpPap& r) { r.Uwagi = QStringLiteral("x"); }, -1},
        {"next day", [](TOpPap& r) { r.Data += 1; }, -1},
        {"price", [](TOpPap& r) { r.Kurs = 25.0000001; }, -1},
        {"name case", [](TOpPap& r) { r.Nazwa = QStringLiteral("pko"); }, -1},
        {"code", [](TOpPap& r) { r.RodzajOp = OpObciazenie; }, -1},
    };
    for (const auto& c : przypadki) {
        TOpPap r = wzor;
        c.zmiana(r);
        EXPECT_EQ(l.Znajdz(r), c.indeks) << c.opis;
    }

    TOpFin f;
    f.Data = Dzien("2004-02-01");
    f.NazwaOp = QStringLiteral("Wpłata własna");
    f.Uznanie = 100;
    TOperacjeFin lf;
    lf.Dodaj(f);
    TOpFin g = f;
    g.WplywNaIndeks = 1;
    g.Data += 0.5;
    EXPECT_EQ(lf.Znajdz(g), 0);
    g.Uwagi = QStringLiteral("x");
    EXPECT_EQ(lf.Znajdz(g), -1);
}

TEST_F(PlikPortfelaTest, CalculatorsAreSetUpFromTheHeader) {
    TBudowniczyPortfela budowniczy(p);
    p.ProwLinA = 0.39;
    p.ProwLinF = 5;
    p.PodatekW = QStringLiteral("#W");
    p.StawkaPodW = 19;
    ASSERT_TRUE(p.WczytajZBajtow(p.DoBajtow(), true));
    for (const TProwizja& pr : p.Prowizje) {
        EXPECT_TRUE(pr.Liniowa && pr.Aktywna);
    }
    EXPECT_EQ(p.Prowizje[TypF].DepozytDomyslny, 10);
    EXPECT_DOUBLE_EQ(p.ObliczProwizje(TypA, 10000), 39);
    EXPECT_DOUBLE_EQ(p.ObliczProwizje(TypF, 3), 15);
    EXPECT_EQ(p.ObliczProwizje(4, 10000), 0);
    EXPECT_EQ(p.ObliczProwizje(-1, 10000), 0);
    EXPECT_TRUE(p.Podatki[TypW].Aktywna && p.Podatki[TypW].Liniowa);
    EXPECT_EQ(p.Podatki[TypW].Stawka, 19);
    EXPECT_FALSE(p.Podatki[TypA].Aktywna);
    EXPECT_TRUE(kom.Cisza());
}

TEST_F(PlikPortfelaTest, TableCommissionsComeFromTheRootsTableFolder) {
    QDir(dir.path()).mkpath(QStringLiteral("dane/tab_prow"));
    TPlikTabeli t;
    t.DepozytDomyslny = 0; // a table storing 0 still gives futures a default deposit of 10
    t.Progi[TypA] = {{0, 10000, 0.39, 5}};
    t.Progi[TypF] = {{0, 10, 9, 0}};
    ZapiszTabele(dir.filePath(QStringLiteral("dane/tab_prow/Biuro.prw")), t);
    TBudowniczyPortfela budowniczy(p);
    p.TabProwA = QStringLiteral("BIURO"); // names are matched without letter case
    p.TabProwF = QStringLiteral("Biuro");
    p.TabProwO = QStringLiteral("Brak");
    ASSERT_TRUE(p.WczytajZBajtow(p.DoBajtow(), true));
    EXPECT_DOUBLE_EQ(p.ObliczProwizje(TypA, 1000), 5);
    EXPECT_DOUBLE_EQ(p.ObliczProwizje(TypF, 3), 27);
    EXPECT_EQ(p.Prowizje[TypF].DepozytDomyslny, 10);
    EXPECT_FALSE(p.Prowizje[TypO].Aktywna);
    EXPECT_EQ(kom.Info, QStringList{QStringLiteral("Brak pliku tabeli: [Brak]!\rTabela nieaktywna!")});
}

TEST_F(PlikPortfelaTest, HeaderReport) {
    TBudowniczyPortfela(p).opis("linia 1\r\nlinia 2");
    p.ProwLinA = 0.39;
    p.ProwLinF = 12.5;
    p.TabProwO = QStringLiteral("OBL");
    TDokument d;
    p.PiszNaglowek(d);
    const QString sep = QString(186, QLatin1Char('-'));
    EXPECT_EQ(d.TekstZwykly(), QStringLiteral("Nazwa: Test\nWłaściciel: Jan Kowalski\n") + sep +
                                   QStringLiteral("\n\nOpis: \n linia 1\n linia 2\n") + sep +
                                   QStringLiteral("\n\nProwizja od akcji liniowa. Wartość: 0,39%\n"
                                                  "Prowizja od obligacji z tabeli: OBL\n"
                                                  "Prowizja od kontraktów liniowa. Wartość: 12,5 zl/szt.\n"
                                                  "Prowizja od warrantów liniowa. Wartość: 0%\n") +
                                   sep + QStringLiteral("\n\n"));
    // Labels green, values black, the first two separators teal and the last one green.
    const auto& f = d.Fragmenty();
    ASSERT_GE(f.size(), 3u);
    EXPECT_EQ(f[0].Tekst, QStringLiteral("Nazwa: "));
    EXPECT_EQ(f[0].Styl.Kolor, Kolory::Zielony);
    EXPECT_EQ(f[1].Styl.Kolor, Kolory::Czarny);
    int morskie = 0;
    for (const TFragment& x : f) {
        morskie += x.Styl.Kolor == Kolory::Morski ? 1 : 0;
        EXPECT_FALSE(x.Styl.Pogrubiony);
    }
    EXPECT_EQ(morskie, 2);
    EXPECT_TRUE(f.back().Tekst.startsWith(sep));
    EXPECT_EQ(f.back().Styl.Kolor, Kolory::Zielony);
}

} // namespace
} // namespace merkat
