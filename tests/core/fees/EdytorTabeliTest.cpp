#include "core/fees/EdytorTabeli.h"

#include "core/common/Pliki.h"
#include "core/fees/Prowizja.h"
#include "support/KomunikatyTestowe.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace merkat {
namespace {

using namespace Qt::StringLiterals;

using test::TKomunikatyTestowe;

class EdytorTabeli : public ::testing::Test {
protected:
    QString Katalog() const { return TEdytorTabeli::KatalogTabel(dir_.path()); }
    QString Plik(const QString& nazwa) const { return QDir(Katalog()).filePath(nazwa); }
    void Zapisz(const QString& nazwa, const TPlikTabeli& t) {
        QDir().mkpath(Katalog());
        ZapiszTabele(Plik(nazwa), t);
    }
    bool Dodaj(int typ, const char* doo, const char* w, const char* min = "0") {
        e_.Pola(typ).Do = QString::fromUtf8(doo);
        e_.Pola(typ).W = QString::fromUtf8(w);
        e_.Pola(typ).Min = QString::fromUtf8(min);
        return e_.Dodaj(typ);
    }
    QStringList Teksty(int typ) const {
        QStringList t;
        for (const TWierszTabeli& r : e_.Wiersze(typ)) {
            t << r.Zakres + QStringLiteral(" | ") + r.Wartosc;
        }
        return t;
    }
    bool ScratchZostal() const {
        return QFile::exists(QDir(dir_.path()).filePath(QStringLiteral("tmp/tmp.dat")));
    }

    QTemporaryDir dir_;
    TKomunikatyTestowe k_;
    TEdytorTabeli e_{dir_.path(), k_};
};

TEST_F(EdytorTabeli, AddingRowsBuildsRangeAndValueTextsAndTheNextStart) {
    EXPECT_EQ(e_.Pola(TypA).Od, u"0"_s);
    ASSERT_TRUE(Dodaj(TypA, "1000", "0,39", "5"));
    EXPECT_EQ(e_.Pola(TypA).Od, u"1000,01"_s); // Do + 0.01, general format
    EXPECT_EQ(e_.Pola(TypA).Do, u"0"_s);
    ASSERT_TRUE(Dodaj(TypA, "50000", "0,3", "39"));
    EXPECT_EQ(Teksty(TypA),
              (QStringList{QStringLiteral("Od 0 do 1000 zł | 0,39% (nie mniej niż 5 zł)"),
                           QStringLiteral("Od 1000,01 do 50000 i więcej zł | 39 + 0,3% nadwyżki "
                                          "powyżej 1000,01")}));
    // Deleting the second row gives the first its last-row text and the start back.
    ASSERT_TRUE(e_.Usun(TypA));
    EXPECT_EQ(Teksty(TypA),
              QStringList{QStringLiteral("Od 0 do 1000 i więcej zł | 0,39% (nie mniej niż 5 zł)")});
    EXPECT_EQ(e_.Pola(TypA).Od, u"1000,01"_s);
    ASSERT_TRUE(e_.Usun(TypA));
    EXPECT_EQ(e_.Pola(TypA).Od, u"0"_s);
    EXPECT_FALSE(e_.Usun(TypA));

    // Futures count contracts: the next row starts one contract on; the value is W alone.
    ASSERT_TRUE(Dodaj(TypF, "10", "9"));
    ASSERT_TRUE(Dodaj(TypF, "20", "7,5"));
    EXPECT_EQ(Teksty(TypF), (QStringList{QStringLiteral("Od 0 do 10 szt. | 9"),
                                         QStringLiteral("Od 11 do 20 i więcej szt. | 7,5")}));
    EXPECT_EQ(e_.Pola(TypF).Od, u"21"_s);
    EXPECT_TRUE(k_.Cisza());
}

TEST_F(EdytorTabeli, AddRefusesTextsThatAreNoNumbersAndRangesBackwards) {
    struct TPrzypadek {
        const char *doo, *w, *min;
        QStringList komunikaty;
        TPoleTabeli fokus;
    };
    const QString zleDo = QStringLiteral("Zła wartość pozycji \"do\"!");
    const QString zlaWart = QStringLiteral("Zła wartość pozycji \"wartosc\"!");
    const TPrzypadek przypadki[] = {
        {"x", "1", "1", {zleDo}, TPoleTabeli::Do},
        {"10", "", "1", {zlaWart}, TPoleTabeli::W},
        {"10", "1", "abc", {zlaWart}, TPoleTabeli::W},             // Min's message sends the focus to W
        {"", "?", "?", {zleDo, zlaWart, zlaWart}, TPoleTabeli::W}, // all four are checked
        {"-5",
         "1",
         "1",
         {QStringLiteral("Wartość pozycji \"Od\" większa od pozycji \"do\"!")},
         TPoleTabeli::Do},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.doo);
        k_.Info.clear();
        TPoleTabeli fokus = TPoleTabeli::Brak;
        e_.Pola(TypO).Do = QString::fromUtf8(p.doo);
        e_.Pola(TypO).W = QString::fromUtf8(p.w);
        e_.Pola(TypO).Min = QString::fromUtf8(p.min);
        EXPECT_FALSE(e_.Dodaj(TypO, &fokus));
        EXPECT_EQ(k_.Info, p.komunikaty);
        EXPECT_EQ(fokus, p.fokus);
        EXPECT_TRUE(e_.Wiersze(TypO).empty());
    }
    // Do equal to Od is accepted.
    EXPECT_TRUE(Dodaj(TypO, "0", "1", "1"));
}

TEST_F(EdytorTabeli, SelectingAndChangingARowKeepsItsBounds) {
    ASSERT_TRUE(Dodaj(TypW, "1000", "0,39", "5"));
    ASSERT_TRUE(Dodaj(TypW, "2000", "0,3", "7"));
    e_.Zaznacz(TypW, 0);
    EXPECT_FALSE(e_.DoDostepne(TypW));
    EXPECT_EQ(e_.Pola(TypW), (TPolaWierszaTabeli{u"0"_s, u"1000"_s, u"0,39"_s, u"5"_s}));
    e_.Pola(TypW).Do = QStringLiteral("999999"); // disabled in the window; never taken
    e_.Pola(TypW).W = QStringLiteral("0,5");
    e_.Pola(TypW).Min = QStringLiteral("6");
    EXPECT_FALSE(e_.Dodaj(TypW)); // the add button is off with a row selected
    ASSERT_TRUE(e_.Zmien(TypW));
    e_.Zaznacz(TypW, 1);
    e_.Pola(TypW).W = QStringLiteral("0,25");
    ASSERT_TRUE(e_.Zmien(TypW));
    EXPECT_EQ(Teksty(TypW),
              (QStringList{QStringLiteral("Od 0 do 1000 zł | 0,5% (nie mniej niż 6 zł)"),
                           QStringLiteral("Od 1000,01 do 2000 i więcej zł | 7 + 0,25% powyżej 1000,01")}));
    // A change that is no number is refused like an addition, and the row stays.
    e_.Pola(TypW).W = QStringLiteral("dużo");
    TPoleTabeli fokus{};
    EXPECT_FALSE(e_.Zmien(TypW, &fokus));
    EXPECT_EQ(fokus, TPoleTabeli::W);
    EXPECT_EQ(e_.Wiersze(TypW)[1].W, u"0,25"_s);
    // Selecting nothing opens "do:" again with the next start.
    e_.Zaznacz(TypW, -1);
    EXPECT_TRUE(e_.DoDostepne(TypW));
    EXPECT_EQ(e_.Pola(TypW).Od, u"2000,01"_s);
    EXPECT_FALSE(e_.Zmien(TypW));
}

TEST_F(EdytorTabeli, LoadShowsFormattedTextsAndSavesBackByteForByte) {
    TPlikTabeli t;
    t.DepozytDomyslny = 12.5;
    t.Progi[TypA] = {{0, 1000, 0.39, 5}};
    t.Progi[TypO] = {{0, 10000, 0.2, 3}, {10000.01, 20000, 0.15, 20}};
    t.Progi[TypF] = {{0, 10, 9, 0}, {11, 100, 8, 0}};
    Zapisz(QStringLiteral("Mbank.prw"), t);
    const QByteArray przed = CzytajCalyPlik(Plik(QStringLiteral("Mbank.prw")));

    e_.Wczytaj(QStringLiteral("MBANK")); // names are listed upper-cased
    EXPECT_TRUE(e_.Edycja);
    EXPECT_EQ(Teksty(TypA),
              QStringList{QStringLiteral("Od 0 do 1000 i więcej zł | 0,39% (nie mniej niż 5 zł)")});
    EXPECT_EQ(Teksty(TypO).at(1),
              QStringLiteral("Od 10000,01 do 20000 i więcej zł | 20 + 0,15% powyżej 10000,01"));
    EXPECT_EQ(Teksty(TypF).at(1), QStringLiteral("Od 11 do 100 i więcej szt. | 8"));
    EXPECT_EQ(e_.Pola(TypA).Od, u"1000,01"_s);
    EXPECT_EQ(e_.Pola(TypW).Od, u"0"_s);

    const std::optional<QString> cel = e_.Zapisz();
    ASSERT_TRUE(cel);
    EXPECT_EQ(*cel, Plik(QStringLiteral("Mbank.prw"))); // written back in place, its case kept
    EXPECT_EQ(CzytajCalyPlik(*cel), przed);
    EXPECT_FALSE(ScratchZostal());
    EXPECT_EQ(NazwyTabel(Katalog(), QStringLiteral(".prw")), QStringList{QStringLiteral("MBANK")});
}

TEST_F(EdytorTabeli, NewTableStripsHashesAndNeverReplacesAFile) {
    ASSERT_TRUE(Dodaj(TypA, "1000", "0,39", "5"));
    e_.Nazwa = QStringLiteral("  ##ABC ");
    std::optional<QString> cel = e_.Zapisz();
    ASSERT_TRUE(cel);
    EXPECT_EQ(QFileInfo(*cel).fileName(), u"ABC.prw"_s);
    const TPlikTabeli zapisana = WczytajTabele(*cel);
    EXPECT_EQ(zapisana.DepozytDomyslny, 10); // the hidden default deposit of a new table
    EXPECT_EQ(zapisana.Progi[TypA], (std::vector<TProgProwizji>{{0, 1000, 0.39, 5}}));
    // The commission of a new entry follows the table: 10000 zł is over the last row's start.
    TProwizja p;
    p.UstawTabele(QStringLiteral("ABC"), Katalog(), QStringLiteral(".prw"), TypA, true, k_);
    EXPECT_DOUBLE_EQ(p.Oblicz(TypA, 10000), 5 + 10000 * 0.0039);

    // The same name (in another case) again: asked until a free one; blank answers ask again.
    const QByteArray przed = CzytajCalyPlik(*cel);
    TEdytorTabeli drugi(dir_.path(), k_);
    drugi.Nazwa = QStringLiteral("abc");
    QStringList pytania;
    std::deque<QString> odpowiedzi{QStringLiteral("ABC"), QStringLiteral("   "), QStringLiteral("#Drugi")};
    drugi.PytanieONazwe = [&](const QString& n) -> std::optional<QString> {
        pytania << n;
        QString a = odpowiedzi.front();
        odpowiedzi.pop_front();
        return a;
    };
    cel = drugi.Zapisz();
    ASSERT_TRUE(cel);
    EXPECT_EQ(pytania, (QStringList{u"abc"_s, u"ABC"_s, u"ABC"_s}));
    EXPECT_EQ(QFileInfo(*cel).fileName(), u"#Drugi.prw"_s); // an answer keeps its '#'
    EXPECT_EQ(CzytajCalyPlik(Plik(QStringLiteral("ABC.prw"))), przed);
    EXPECT_FALSE(ScratchZostal());

    // Giving up the prompt writes nothing.
    TEdytorTabeli trzeci(dir_.path(), k_);
    trzeci.Nazwa = QStringLiteral("ABC");
    trzeci.PytanieONazwe = [](const QString&) {
        return std::nullopt;
    };
    EXPECT_FALSE(trzeci.Zapisz());
    EXPECT_EQ(QDir(Katalog()).entryList(QDir::Files).size(), 2);
    EXPECT_FALSE(ScratchZostal());
}

TEST_F(EdytorTabeli, NamesThatCannotNameAFileAreRefused) {
    for (const char* nazwa : {"", "  ", "###", "../ABC", "a/b"}) {
        SCOPED_TRACE(nazwa);
        k_.Info.clear();
        e_.Nazwa = QString::fromUtf8(nazwa);
        e_.PytanieONazwe = [](const QString&) {
            return std::nullopt;
        };
        EXPECT_FALSE(e_.Zapisz());
        EXPECT_EQ(k_.Info.size(), 1);
    }
    EXPECT_FALSE(QDir(Katalog()).exists() && !QDir(Katalog()).entryList(QDir::Files).isEmpty());
    EXPECT_FALSE(ScratchZostal());
}

TEST_F(EdytorTabeli, DeletingATableAsksAndAMissingFileIsError601) {
    Zapisz(QStringLiteral("Abc.prw"), TPlikTabeli{});
    k_.Odpowiedzi = {mrNo, mrYes};
    EXPECT_FALSE(UsunTabeleProwizji(dir_.path(), QStringLiteral("ABC"), k_));
    EXPECT_TRUE(QFile::exists(Plik(QStringLiteral("Abc.prw"))));
    EXPECT_TRUE(UsunTabeleProwizji(dir_.path(), QStringLiteral("ABC"), k_));
    EXPECT_FALSE(QFile::exists(Plik(QStringLiteral("Abc.prw"))));
    EXPECT_EQ(k_.Pytania, (QStringList(2, QStringLiteral("Czy napewno usunąć tabelę \"ABC\"?"))));
    EXPECT_FALSE(UsunTabeleProwizji(dir_.path(), QStringLiteral("ABC"), k_));
    EXPECT_EQ(k_.NumeryBledow(), QStringList{QStringLiteral("601")});
}

} // namespace
} // namespace merkat
