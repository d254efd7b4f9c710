#include "core/portfolio/NowyPortfel.h"

#include "core/common/Daty.h"
#include "core/common/Pliki.h"
#include "core/fees/EdytorTabeli.h"
#include "core/portfolio/PlikPortfela.h"
#include "core/portfolio/SrodowiskoPortfela.h"
#include "support/KomunikatyTestowe.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstring>
#include <deque>

#include <gtest/gtest.h>

namespace merkat {
namespace {

using namespace Qt::StringLiterals;

using test::TKomunikatyTestowe;

double Dzien(const char* tekst) {
    double d = 0;
    EXPECT_TRUE(CzytajDate(QString::fromLatin1(tekst), d));
    return d;
}

TPapierPoczatkowy Papier(const char* nazwa, const char* ilosc, const char* kurs, const char* data,
                         const char* prowizja = "0", const char* typ = "AKCJE", const char* uwagi = "") {
    return {QString::fromUtf8(nazwa), QString::fromUtf8(ilosc),    QString::fromUtf8(kurs),
            QString::fromUtf8(data),  QString::fromUtf8(prowizja), QString::fromUtf8(typ),
            QString::fromUtf8(uwagi)};
}

class NowyPortfel : public ::testing::Test {
protected:
    void SetUp() override {
        m_.Dzis = [] {
            return Dzien("2004-05-10");
        };
        m_.PrzygotujPokaz();
    }
    QString Portfele() const { return TModelNowegoPortfela::KatalogPortfeli(dir_.path()); }
    bool ScratchZostal() const {
        return QFile::exists(QDir(dir_.path()).filePath(QStringLiteral("tmp/tmp.dat")));
    }
    QStringList PlikiPortfeli() const { return QDir(Portfele()).entryList(QDir::Files); }

    QTemporaryDir dir_;
    TKomunikatyTestowe k_;
    TModelNowegoPortfela m_{dir_.path(), QStringLiteral("Jan Kowalski"), k_};
};

TEST_F(NowyPortfel, PagesAndButtons) {
    struct TKrok {
        bool dalej; // else Cofnij
        int strona;
        bool cofnij, dalejOn, zakoncz;
    };
    EXPECT_EQ(m_.Strona(), 0);
    EXPECT_FALSE(m_.CofnijDostepne());
    EXPECT_FALSE(m_.ZakonczDostepne());
    const TKrok kroki[] = {
        {true, 1, true, true, false},
        {true, 2, true, false, true},
        {false, 1, true, true, true},
        {false, 0, false, true, true}, // finishing stays on once the last page was reached
    };
    for (const TKrok& k : kroki) {
        k.dalej ? m_.Dalej() : m_.Cofnij();
        EXPECT_EQ(m_.Strona(), k.strona);
        EXPECT_EQ(m_.CofnijDostepne(), k.cofnij);
        EXPECT_EQ(m_.DalejDostepne(), k.dalejOn);
        EXPECT_EQ(m_.ZakonczDostepne(), k.zakoncz);
    }
}

TEST_F(NowyPortfel, FoundationDateFollowsTheEarliestSecurity) {
    EXPECT_EQ(m_.DataZalozenia(), Dzien("2004-05-10"));
    m_.DodajPapier(Papier("PKO", "10", "20", "2004-03-01"));
    EXPECT_EQ(m_.DataZalozenia(), Dzien("2004-03-01"));
    EXPECT_EQ(m_.NajpozniejszaData(), Dzien("2004-03-01"));
    m_.DodajPapier(Papier("KGHM", "10", "20", "2004-04-01"));
    EXPECT_EQ(m_.DataZalozenia(), Dzien("2004-03-01"));
    m_.UstawDateZalozenia(Dzien("2004-04-20")); // later than allowed: held at the latest day
    EXPECT_EQ(m_.DataZalozenia(), Dzien("2004-03-01"));
    m_.UsunPapier(-1); // no row: only the latest allowed day is today again
    EXPECT_EQ(m_.Papiery().size(), 2u);
    EXPECT_EQ(m_.NajpozniejszaData(), Dzien("2004-05-10"));
    m_.UsunPapier(0);
    EXPECT_EQ(m_.Papiery().front().Nazwa, u"KGHM"_s);
}

TEST_F(NowyPortfel, ValueLine) {
    struct TPrzypadek {
        const char* gotowka;
        const char *ilosc, *kurs;
        const char* linia;
    };
    const TPrzypadek przypadki[] = {
        {"1000", "10", "12,5", "Wartość portfela: 1 125,00 zł"}, // 1000 + 10 × 12.5
        {"1000x", "10", "12,5", "Wartość portfela: 0,00 zł"},
        {"1000", "10", "", "Wartość portfela: 0,00 zł"},
        {"0", "3", "0,1", "Wartość portfela: 0,30 zł"},
    };
    for (const TPrzypadek& p : przypadki) {
        TModelNowegoPortfela m(dir_.path(), QString(), k_);
        m.Gotowka = QString::fromUtf8(p.gotowka);
        m.DodajPapier(Papier("PKO", p.ilosc, p.kurs, "2004-01-01"));
        EXPECT_EQ(m.LiniaWartosci(), QString::fromUtf8(p.linia)) << p.gotowka << " " << p.kurs;
    }
}

TEST_F(NowyPortfel, TableChoiceNeedsATable) {
    EXPECT_TRUE(m_.UstawLiniowa(TypO, false));
    EXPECT_EQ(k_.Info, QStringList{QStringLiteral("Nie ma zdefinowanych tabeli prowizji!")});
    EXPECT_TRUE(m_.Prowizje[TypO].Liniowa);

    QDir().mkpath(TEdytorTabeli::KatalogTabel(dir_.path()));
    ZapiszTabele(QDir(TEdytorTabeli::KatalogTabel(dir_.path())).filePath(QStringLiteral("bossa.prw")), {});
    m_.PrzygotujPokaz();
    EXPECT_EQ(m_.TabeleProwizji(), QStringList{QStringLiteral("BOSSA")});
    EXPECT_FALSE(m_.UstawLiniowa(TypO, false));
    EXPECT_FALSE(m_.Prowizje[TypO].Liniowa);
}

// The add-security dialog's commission: shares at a linear 0.39 % and futures from a table.
TEST_F(NowyPortfel, AddDialogComputesTheCommissionOfTheChosenKind) {
    TPlikTabeli t;
    t.Progi[TypF] = {{0, 10, 9, 0}};
    QDir().mkpath(TEdytorTabeli::KatalogTabel(dir_.path()));
    ZapiszTabele(QDir(TEdytorTabeli::KatalogTabel(dir_.path())).filePath(QStringLiteral("Fut.prw")), t);
    m_.PrzygotujPokaz();
    m_.Prowizje[TypA].Wartosc = QStringLiteral("0,39");
    m_.Prowizje[TypF] = {false, QStringLiteral("0"), QStringLiteral("FUT")};

    TModelDodajPapier d(k_);
    m_.UstawProwizje(d.Prowizje);
    d.Typ = QStringLiteral("AKCJE");
    d.Ilosc = QStringLiteral("100");
    d.Kurs = QStringLiteral("25");
    d.KwotaZmieniona();
    EXPECT_EQ(d.Prowizja, u"9,75"_s);
    d.Typ = QStringLiteral("FUTURES"); // charged per contract from the table
    d.Ilosc = QStringLiteral("3");
    d.KwotaZmieniona();
    EXPECT_EQ(d.Prowizja, u"27,00"_s);
    d.Typ.clear(); // no type leaves the commission alone
    d.Kurs.clear();
    d.KwotaZmieniona();
    EXPECT_EQ(d.Kurs, u"0"_s);
    EXPECT_EQ(d.Prowizja, u"27,00"_s);
    EXPECT_TRUE(k_.Cisza());

    // OK needs a name and a quantity above 0.
    for (const auto& [nazwa, ilosc, dobre] :
         {std::tuple{"PKO", "0", false}, std::tuple{" ", "5", false}, std::tuple{"PKO", "abc", false},
          std::tuple{"PKO", "5", true}}) {
        k_.Info.clear();
        d.Nazwa = QString::fromUtf8(nazwa);
        d.Ilosc = QString::fromUtf8(ilosc);
        EXPECT_EQ(d.Zatwierdz(), dobre) << nazwa << ilosc;
        EXPECT_EQ(k_.Info.isEmpty(), dobre);
    }

    // A table chosen without picking one is the missing table "[]".
    m_.Prowizje[TypO] = {false, QStringLiteral("0"), QString()};
    m_.UstawProwizje(d.Prowizje);
    EXPECT_EQ(k_.Info.back(), QStringLiteral("Brak pliku tabeli: []!\rTabela nieaktywna!"));
}

// The file written, decoded by hand at the fixed offsets, without the program's record codecs.
TEST_F(NowyPortfel, WrittenFileFieldByField) {
    m_.Nazwa = QStringLiteral("Nowy");
    m_.Opis = QStringLiteral("a\nb");
    m_.Prowizje[TypA].Wartosc = QStringLiteral("0,39");
    m_.Prowizje[TypF].Wartosc = QStringLiteral("12");
    m_.Prowizje[TypW] = {false, QStringLiteral("7"), QStringLiteral("BOSSA")};
    m_.Gotowka = QStringLiteral("1000,5");
    m_.DodajPapier(Papier("PKO", "100", "25", "2004-03-01", "9,75", "AKCJE", "na start"));
    m_.DodajPapier(Papier("FW20", "2", "1500", "2004-04-01", "18", "FUTURES"));
    const std::optional<QString> sciezka = m_.Zakoncz();
    ASSERT_TRUE(sciezka);
    EXPECT_EQ(*sciezka, QDir(Portfele()).filePath(QStringLiteral("Nowy.prt")));
    EXPECT_FALSE(ScratchZostal());
    const QByteArray f = CzytajCalyPlik(*sciezka);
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
    ASSERT_EQ(f.size(), 1 + 2664 + 4 + 2 * 832);
    EXPECT_EQ(f[0], 1);
    const qsizetype h = 1;
    EXPECT_EQ(d(h + 0), Dzien("2004-03-01")); // moved back to the earliest security
    EXPECT_EQ(txt(h + 8), QByteArray("Jan Kowalski"));
    EXPECT_EQ(txt(h + 264), QByteArray("Nowy"));
    EXPECT_EQ(i32(h + 520), 4);
    EXPECT_EQ(txt(h + 524), QByteArray("#N"));
    EXPECT_EQ(txt(h + 524 + 3 * 256), QByteArray("BOSSA"));
    EXPECT_EQ(d(h + 1552), 0.39);
    EXPECT_EQ(d(h + 1568), 12);
    EXPECT_EQ(d(h + 1576), 0); // a table kind keeps no linear value
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(txt(h + 1584 + i * 256), QByteArray("#N"));
        EXPECT_EQ(d(h + 2608 + i * 8), 0);
    }
    EXPECT_EQ(f[h + 2640], 1);
    EXPECT_EQ(i32(h + 2644), 2);
    EXPECT_EQ(d(h + 2648), 1000.5);
    EXPECT_EQ(i32(h + 2656), 0);
    EXPECT_EQ(f.mid(2665, 4), QByteArray("a\r\nb"));

    const qsizetype r = 2665 + 4;
    EXPECT_EQ(txt(r + 0), QByteArray("PKO"));
    EXPECT_EQ(i32(r + 256), 100);
    EXPECT_EQ(d(r + 264), 25);
    EXPECT_EQ(d(r + 272), 2500);
    EXPECT_EQ(d(r + 280), 9.75);
    EXPECT_EQ(d(r + 288), 2509.75);
    EXPECT_EQ(d(r + 296), 0);
    EXPECT_EQ(d(r + 304), Dzien("2004-03-01"));
    EXPECT_EQ(f[r + 312], 1);
    EXPECT_EQ(f[r + 313], 2);
    EXPECT_EQ(txt(r + 314), QByteArray("Wniesienie papieru"));
    EXPECT_EQ(txt(r + 570), QByteArray("na start"));
    EXPECT_EQ(f[r + 832 + 312], 3); // FUTURES

    // The program's own reader takes it.
    TPlikPortfela p(k_);
    p.KatalogProgramu = dir_.path();
    ASSERT_TRUE(p.Wczytaj(*sciezka, false));
    EXPECT_EQ(p.PosPapiery.Liczba(), 2);
}

TEST_F(NowyPortfel, NoSecuritiesWritesHeaderAndDescriptionOnly) {
    m_.Nazwa = QStringLiteral("Pusty");
    m_.Opis = QStringLiteral("opis");
    const std::optional<QString> sciezka = m_.Zakoncz();
    ASSERT_TRUE(sciezka);
    EXPECT_EQ(QFileInfo(*sciezka).size(), 1 + 2664 + 4);
}

TEST_F(NowyPortfel, RefusalsWriteNothing) {
    struct TPrzypadek {
        const char* opis;
        std::function<void(TModelNowegoPortfela&)> ustaw;
        const char* komunikat;
    };
    const TPrzypadek przypadki[] = {
        {"blank name", [](auto& m) { m.Nazwa = QStringLiteral("  "); }, "Podaj nazwę portfela!"},
        {"cash", [](auto& m) { m.Gotowka = QStringLiteral("10zł"); }, "Zła wartość pozycji \"Gotówka\"!"},
        {"linear", [](auto& m) { m.Prowizje[TypO].Wartosc = QString(); },
         "Zła wartość pozycji \"Prowizja Obligacje\"!"},
        {"price", [](auto& m) { m.DodajPapier(Papier("PKO", "1", "1.5", "2004-01-01")); },
         "Zła wartość pozycji \"Kurs (PKO)\"!"},
        {"quantity", [](auto& m) { m.DodajPapier(Papier("PKO", "1,5", "1", "2004-01-01")); },
         "Zła wartość pozycji \"Ilość (PKO)\"!"},
        {"path", [](auto& m) { m.Nazwa = QStringLiteral("../x"); }, "Niedozwolona nazwa portfela: \"../x\"!"},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        TKomunikatyTestowe k;
        TModelNowegoPortfela m(dir_.path(), QString(), k);
        m.Nazwa = QStringLiteral("Nowy");
        p.ustaw(m);
        m.PytanieONazwe = [](const QString&) {
            return std::nullopt;
        };
        EXPECT_FALSE(m.Zakoncz());
        EXPECT_EQ(k.Info, QStringList{QString::fromUtf8(p.komunikat)});
        EXPECT_TRUE(PlikiPortfeli().isEmpty());
        EXPECT_FALSE(ScratchZostal());
    }
}

TEST_F(NowyPortfel, ATakenNameIsAskedAgainAndNeverReplaced) {
    QDir().mkpath(Portfele());
    const QString stary = QDir(Portfele()).filePath(QStringLiteral("Demo.prt"));
    ZapiszAtomowo(stary, QByteArray("stary"));
    m_.Nazwa = QStringLiteral("demo"); // another letter case is the same portfolio
    QStringList pytania;
    std::deque<QString> odpowiedzi{QStringLiteral("Demo"), QStringLiteral(" "), QStringLiteral("../x"),
                                   QStringLiteral("Drugi")};
    m_.PytanieONazwe = [&](const QString& n) -> std::optional<QString> {
        pytania << n;
        const QString a = odpowiedzi.front();
        odpowiedzi.pop_front();
        return a;
    };
    const std::optional<QString> sciezka = m_.Zakoncz();
    ASSERT_TRUE(sciezka);
    EXPECT_EQ(pytania, (QStringList{u"demo"_s, u"Demo"_s, u"Demo"_s, u"Demo"_s}));
    EXPECT_EQ(k_.Info, QStringList{u"Niedozwolona nazwa portfela: \"../x\"!"_s}); // an unsafe answer
    EXPECT_EQ(QFileInfo(*sciezka).fileName(), u"Drugi.prt"_s);
    EXPECT_EQ(CzytajCalyPlik(stary), QByteArray("stary"));
    const QByteArray f = CzytajCalyPlik(*sciezka);
    EXPECT_EQ(f.mid(1 + 264 + 1, 5), QByteArray("Drugi")); // the header carries the new name

    // Giving up leaves only the old portfolio and no scratch file.
    TModelNowegoPortfela m(dir_.path(), QString(), k_);
    m.Nazwa = QStringLiteral("Demo");
    m.PytanieONazwe = [](const QString&) {
        return std::nullopt;
    };
    EXPECT_FALSE(m.Zakoncz());
    EXPECT_EQ(PlikiPortfeli(), (QStringList{u"Demo.prt"_s, u"Drugi.prt"_s}));
    EXPECT_FALSE(ScratchZostal());
}

} // namespace
} // namespace merkat

namespace merkat::test {
namespace {

using namespace Qt::StringLiterals;

// The add-security dialog over a quote database: a name brings its price on the chosen day (at
// most 2 decimals) and its type; a futures name clears the type; a type refills the name list.
TEST(DodajPapier, NameLooksUpPriceAndTypeOnTheChosenDay) {
    TSrodowiskoPortfela e;
    e.Kursy({Notowanie("PKO", "2005-01-03", 10.456), Notowanie("PKO", "2005-03-01", 12),
             Notowanie("DS0509", "2005-01-03", 101.5, 'O'), Notowanie("FW20M05", "2005-01-03", 1500, 'F'),
             Notowanie("KGHM", "2005-01-03", 30)});
    TModelDodajPapier d(e.komunikaty);
    d.Baza = &e.kursy;
    d.Przygotuj();
    EXPECT_EQ(d.Nazwy, QStringList{u"DS0509"_s}); // bonds first, as the wizard starts

    struct TPrzypadek {
        const char* nazwa;
        const char* dzien;
        QString kurs, typ;
    };
    const TPrzypadek przypadki[] = {
        {"PKO", "2005-02-01", u"10,46"_s, u"AKCJE"_s},
        {"PKO", "2005-06-01", u"12"_s, u"AKCJE"_s},
        {"DS0509", "2005-02-01", QString(), u"OBLIGACJE"_s}, // bonds in money: the type only
        {"FW20M05", "2005-02-01", u"1500"_s, QString()},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        d.Nazwa = QString::fromUtf8(p.nazwa);
        d.Data = Dzien(p.dzien);
        d.NazwaZmieniona();
        if (!p.kurs.isEmpty()) {
            EXPECT_EQ(d.Kurs, p.kurs);
        }
        EXPECT_EQ(d.Typ, p.typ);
    }
    // A name without quotes leaves the fields as they are.
    d.Kurs = u"7"_s;
    d.Nazwa = u"NIEMA"_s;
    d.NazwaZmieniona();
    EXPECT_EQ(d.Kurs, u"7"_s);

    d.Typ = u"AKCJE"_s;
    d.TypZmieniony();
    EXPECT_EQ(d.Nazwy, (QStringList{u"PKO"_s, u"KGHM"_s})); // in database order
}

} // namespace
} // namespace merkat::test
