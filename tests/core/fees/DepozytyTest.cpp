#include "core/fees/Depozyty.h"

#include "core/common/Bajty.h"
#include "core/common/Daty.h"
#include "core/common/Komunikaty.h"
#include "core/common/Pliki.h"
#include "core/fees/DepozytKontraktu.h"
#include "core/fees/Prowizja.h"
#include "core/fees/TabelaProwizji.h"
#include "support/KomunikatyTestowe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>

namespace merkat {
namespace {

using test::TKomunikatyTestowe;

std::int32_t Dzien(int r, int m, int d) {
    return static_cast<std::int32_t>(DniZDaty(QDate(r, m, d)));
}

TDepozytKontraktu Rekord(const QString& nazwa, std::int32_t dzien, double procent, double mnoznik) {
    TDepozytKontraktu r;
    r.Kontrakt = nazwa;
    r.DzienWygasniecia = dzien;
    r.ProcentDepozytu = procent;
    r.Mnoznik = mnoznik;
    return r;
}

QStringList Nazwy(const TTabelaDepozytow& t) {
    QStringList n;
    for (const TWierszDepozytu& w : t.Wiersze()) {
        n << w.Kontrakt;
    }
    return n;
}

TProwizja ProwizjaF(double depozytDomyslny) {
    TProwizja p;
    p.UstawLiniowa(9);
    p.DepozytDomyslny = depozytDomyslny;
    return p;
}

class TabelaDepozytow : public ::testing::Test {
protected:
    QString Plik(const QString& nazwa) const { return QDir(KatalogDepozytow(dir_.path())).filePath(nazwa); }
    void Zapisz(const QString& nazwa, const QByteArray& dane) {
        QDir().mkpath(KatalogDepozytow(dir_.path()));
        ZapiszAtomowo(Plik(nazwa), dane);
    }
    QTemporaryDir dir_;
    TKomunikatyTestowe kom_;
};

TEST(DepozytKontraktu, LayoutOfA40ByteRecordAndByteExactRoundTrip) {
    // "FW20H05" in a 16-byte short string, expiry 2005-03-18 as int32 at 16, four pad bytes,
    // 12.5 % at 24, multiplier 10 at 32. Bytes without meaning survive the round trip.
    std::uint8_t b[TDepozytKontraktu::Rozmiar];
    std::memset(b, 0xCD, sizeof b);
    b[0] = 7;
    std::memcpy(b + 1, "FW20H05", 7);
    PiszLE<std::int32_t>(b + 16, Dzien(2005, 3, 18));
    PiszLE(b + 24, 12.5);
    PiszLE(b + 32, 10.0);
    const TDepozytKontraktu r = TDepozytKontraktu::Czytaj(b);
    EXPECT_EQ(r.Kontrakt.Tekst(), QStringLiteral("FW20H05"));
    EXPECT_EQ(r.DzienWygasniecia, Dzien(2005, 3, 18));
    EXPECT_EQ(r.ProcentDepozytu, 12.5);
    EXPECT_EQ(r.Mnoznik, 10.0);
    const QByteArray bajty(reinterpret_cast<const char*>(b), sizeof b);
    EXPECT_EQ(KodujDepozyty(DekodujDepozyty(bajty + bajty)), bajty + bajty);
    qsizetype reszta = 0;
    EXPECT_EQ(DekodujDepozyty(bajty + bajty.left(39), &reszta).size(), 1u);
    EXPECT_EQ(reszta, 39);
}

TEST_F(TabelaDepozytow, WithoutAFileEveryLookupFallsBack) {
    TTabelaDepozytow t(dir_.path(), kom_);
    t.WczytajDepozyty(QStringLiteral("Portfel"));
    EXPECT_TRUE(t.Wiersze().empty());
    EXPECT_EQ(t.Sciezka(), Plik(QStringLiteral("Portfel.dpz")));
    const TDaneDepozytu d = t.DaneDepozytu(QStringLiteral("FW20H05"), ProwizjaF(10));
    EXPECT_EQ(d.Procent, 10);
    EXPECT_EQ(d.Mnoznik, 10);
    EXPECT_FALSE(d.Znaleziony);
    // A commission object that still holds 0 gives 10, never a percentage of 0.
    EXPECT_EQ(t.DaneDepozytu(QStringLiteral("FW20H05"), ProwizjaF(0)).Procent, 10);
    const double przed = DzisDni();
    const double wygasniecie = t.DataWygasniecia(QStringLiteral("FW20H05"));
    EXPECT_GE(wygasniecie, przed);
    EXPECT_LE(wygasniecie, DzisDni());
    EXPECT_TRUE(kom_.Cisza());
}

TEST_F(TabelaDepozytow, DefaultPercentComesFromTheFuturesCommissionTable) {
    // A table file whose first field is 25: contracts without a row get 25 %.
    const QString tabela = dir_.filePath(QStringLiteral("F25.prw"));
    TPlikTabeli plik;
    plik.DepozytDomyslny = 25;
    plik.Progi[TypF] = {{0, 100, 9, 0}};
    ZapiszTabele(tabela, plik);
    TProwizja f;
    f.PlikTabeli = tabela;
    f.WczytajPlik(TypF, true, kom_);
    ASSERT_TRUE(f.Aktywna);

    TTabelaDepozytow t(dir_.path(), kom_);
    t.WczytajDepozyty(QStringLiteral("P"));
    t.Dodaj(QStringLiteral("FW20M05"), Dzien(2005, 6, 17), QStringLiteral("8"), QStringLiteral("20"));
    const TDaneDepozytu brak = t.DaneDepozytu(QStringLiteral("FW20U05"), f);
    EXPECT_EQ(brak.Procent, 25);
    EXPECT_EQ(brak.Mnoznik, 10);
    EXPECT_FALSE(brak.Znaleziony);
    const TDaneDepozytu jest = t.DaneDepozytu(QStringLiteral("FW20M05"), f);
    EXPECT_EQ(jest.Procent, 8);
    EXPECT_EQ(jest.Mnoznik, 20);
    EXPECT_TRUE(jest.Znaleziony);
}

TEST_F(TabelaDepozytow, SaveAndReloadKeepNameOrderAndCutNamesTo15) {
    TTabelaDepozytow t(dir_.path(), kom_);
    t.WczytajDepozyty(QStringLiteral("Mój portfel"));
    const QString dluga = QStringLiteral("FW20H05DLUGANAZ"); // 15 characters
    const QString nazwa18 = dluga + QStringLiteral("WA1");
    EXPECT_EQ(
        t.Dodaj(QStringLiteral("FW20M05"), Dzien(2005, 6, 17), QStringLiteral("12,5"), QStringLiteral("10")),
        0);
    EXPECT_EQ(t.Dodaj(nazwa18, Dzien(2005, 3, 18) + 0.6, QStringLiteral("10"), QStringLiteral("10")), 0);
    EXPECT_EQ(
        t.Dodaj(QStringLiteral("FQQQH05"), Dzien(2005, 3, 18), QStringLiteral("7,25"), QStringLiteral("100")),
        0);
    // Before saving, the lookups read the list in memory, the whole name included.
    EXPECT_TRUE(t.DaneDepozytu(nazwa18, ProwizjaF(10)).Znaleziony);
    t.ZapiszDepozyty(); // creates dane/tab_dep

    const QByteArray dane = CzytajCalyPlik(Plik(QStringLiteral("Mój portfel.dpz")));
    ASSERT_EQ(dane.size(), 120);
    const std::vector<TDepozytKontraktu> r = DekodujDepozyty(dane);
    EXPECT_EQ(r[0].Kontrakt.Tekst(), QStringLiteral("FQQQH05"));
    EXPECT_EQ(r[1].Kontrakt.Tekst(), dluga);
    EXPECT_EQ(r[1].DzienWygasniecia, Dzien(2005, 3, 18));
    EXPECT_EQ(r[2].ProcentDepozytu, 12.5);
    EXPECT_EQ(r[0].Mnoznik, 100);

    TTabelaDepozytow z(dir_.path(), kom_);
    z.WczytajDepozyty(QStringLiteral("Mój portfel"));
    EXPECT_EQ(Nazwy(z), (QStringList{QStringLiteral("FQQQH05"), dluga, QStringLiteral("FW20M05")}));
    EXPECT_EQ(z.Wiersze()[0].TekstProcentu, QStringLiteral("7,25"));
    EXPECT_EQ(z.Wiersze()[1].TekstWygasniecia(), QStringLiteral("2005-03-18"));
    EXPECT_FALSE(z.DaneDepozytu(nazwa18, ProwizjaF(10)).Znaleziony);
    EXPECT_TRUE(z.DaneDepozytu(dluga, ProwizjaF(10)).Znaleziony);
    EXPECT_TRUE(kom_.Cisza());

    // A loaded table saved again is the same file: the numbers are the file's, not their texts.
    Zapisz(QStringLiteral("Dokladny.dpz"),
           KodujDepozyty({Rekord(QStringLiteral("A"), 1, 0.1 + 0.2, 1.0 / 3)}));
    TTabelaDepozytow d(dir_.path(), kom_);
    d.WczytajDepozyty(QStringLiteral("Dokladny"));
    const QByteArray przed = CzytajCalyPlik(d.Sciezka());
    d.ZapiszDepozyty();
    EXPECT_EQ(CzytajCalyPlik(d.Sciezka()), przed);
}

TEST_F(TabelaDepozytow, LookupsIgnoreCaseMatchWholeNamesAndTakeTheFirstInNameOrder) {
    TTabelaDepozytow t(dir_.path(), kom_);
    t.Dodaj(QStringLiteral("FW20H05"), Dzien(2005, 3, 18), QStringLiteral("10"), QStringLiteral("10"));
    t.Dodaj(QStringLiteral("fw20h05"), Dzien(2005, 3, 19), QStringLiteral("20"), QStringLiteral("20"));
    t.Dodaj(QStringLiteral("FW20H05"), Dzien(2005, 3, 20), QStringLiteral("30"), QStringLiteral("30"));
    t.Dodaj(QStringLiteral("FŁÓDŹ"), Dzien(2006, 1, 2), QStringLiteral("5"), QStringLiteral("2"));
    t.Dodaj(QString(), Dzien(2006, 1, 3), QStringLiteral("6"),
            QStringLiteral("1")); // an empty name is accepted
    ASSERT_EQ(t.Wiersze().size(), 5u);
    struct {
        const char* nazwa;
        bool znaleziony;
        double procent;
        std::int32_t wygasniecie;
    } const przypadki[] = {
        {"FW20H05", true, 10, Dzien(2005, 3, 18)}, // two FW20H05 rows: the first added comes first
        {"Fw20H05", true, 10, Dzien(2005, 3, 18)},
        {"fw20h05", true, 10, Dzien(2005, 3, 18)}, // "FW.." sorts before "fw..": the upper-case row
        {"fłódź", true, 5, Dzien(2006, 1, 2)},     // Polish letters ignore case too
        {"FW20", false, 10, 0},                    // only the beginning of a name
        {"FW20H05 ", false, 10, 0},
        {"", true, 6, Dzien(2006, 1, 3)},
    };
    for (const auto& p : przypadki) {
        const QString nazwa = QString::fromUtf8(p.nazwa);
        const TDaneDepozytu d = t.DaneDepozytu(nazwa, ProwizjaF(10));
        EXPECT_EQ(d.Znaleziony, p.znaleziony) << p.nazwa;
        EXPECT_EQ(d.Procent, p.procent) << p.nazwa;
        if (p.znaleziony) {
            EXPECT_EQ(t.DataWygasniecia(nazwa), p.wygasniecie) << p.nazwa;
        }
    }
}

TEST_F(TabelaDepozytow, AddAndChangeRefuseBadNumbersAndAZeroPercentBeforeTouchingTheRow) {
    TTabelaDepozytow t(dir_.path(), kom_);
    t.Dodaj(QStringLiteral("FW20H05"), Dzien(2005, 3, 18), QStringLiteral("10"), QStringLiteral("10"));
    struct {
        const char* procent;
        const char* mnoznik;
        QString komunikat;
    } const przypadki[] = {
        {"abc", "10", TekstBlednejLiczby(QStringLiteral("DEPOZYT [%]"), QStringLiteral("abc"))},
        {"12.5", "10", TekstBlednejLiczby(QStringLiteral("DEPOZYT [%]"), QStringLiteral("12.5"))}, // a point
        {"", "10", TekstBlednejLiczby(QStringLiteral("DEPOZYT [%]"), QString())},
        {"10", "1 000", TekstBlednejLiczby(QStringLiteral("MNOŻNIK"), QStringLiteral("1 000"))},
        {"10", "-", TekstBlednejLiczby(QStringLiteral("MNOŻNIK"), QStringLiteral("-"))},
        {"0", "10", TekstZerowegoDepozytu()},
        {"-0,0", "10", TekstZerowegoDepozytu()},
    };
    for (const auto& p : przypadki) {
        kom_.Info.clear();
        EXPECT_EQ(t.Dodaj(QStringLiteral("FW20M05"), Dzien(2005, 6, 17), QString::fromUtf8(p.procent),
                          QString::fromUtf8(p.mnoznik)),
                  -1)
            << p.procent << " " << p.mnoznik;
        EXPECT_EQ(kom_.Info, QStringList{p.komunikat});
        kom_.Info.clear();
        EXPECT_EQ(t.Popraw(0, QStringLiteral("FW20M05"), Dzien(2005, 6, 17), QString::fromUtf8(p.procent),
                           QString::fromUtf8(p.mnoznik)),
                  -1);
        EXPECT_EQ(kom_.Info, QStringList{p.komunikat});
    }
    ASSERT_EQ(t.Wiersze().size(), 1u);
    EXPECT_EQ(t.Wiersze()[0].Kontrakt, QStringLiteral("FW20H05"));
    EXPECT_EQ(t.Wiersze()[0].Procent, 10);

    // A valid change replaces every field and keeps the list in name order.
    kom_.Info.clear();
    t.Dodaj(QStringLiteral("FW20U05"), Dzien(2005, 9, 16), QStringLiteral("10"), QStringLiteral("10"));
    EXPECT_EQ(
        t.Popraw(0, QStringLiteral("FZZZ"), Dzien(2006, 1, 2), QStringLiteral("+7,5"), QStringLiteral("2")),
        1);
    EXPECT_EQ(Nazwy(t), (QStringList{QStringLiteral("FW20U05"), QStringLiteral("FZZZ")}));
    const TWierszDepozytu& w = t.Wiersze()[1];
    EXPECT_EQ(w.TekstProcentu, QStringLiteral("+7,5")); // as typed
    EXPECT_EQ(w.Procent, 7.5);
    EXPECT_EQ(w.Mnoznik, 2);
    EXPECT_EQ(w.TekstWygasniecia(), QStringLiteral("2006-01-02"));
    EXPECT_EQ(t.Popraw(5, QStringLiteral("X"), 0, QStringLiteral("1"), QStringLiteral("1")), -1);
    t.Usun(0);
    EXPECT_EQ(Nazwy(t), QStringList{QStringLiteral("FZZZ")});
    EXPECT_TRUE(kom_.Info.isEmpty());
}

TEST_F(TabelaDepozytow, FilesAreFoundWithoutCaseAndUnsafeOrDamagedInputIsRefused) {
    Zapisz(QStringLiteral("PORTFEL.DPZ"), KodujDepozyty({Rekord(QStringLiteral("FW20H05"), 38429, 10, 10)}) +
                                              QByteArray(12, '\x7f')); // a cut-off second record
    TTabelaDepozytow t(dir_.path(), kom_);
    t.WczytajDepozyty(QStringLiteral("Portfel"));
    EXPECT_EQ(t.Sciezka(), Plik(QStringLiteral("PORTFEL.DPZ"))); // written back where it was found
    EXPECT_EQ(Nazwy(t), QStringList{QStringLiteral("FW20H05")});
    ASSERT_EQ(kom_.Info.size(), 1);
    EXPECT_TRUE(kom_.Info[0].contains(QStringLiteral("niepełny rekord")));

    // A portfolio name from a file never leads outside dane/tab_dep.
    for (const char* zla : {"../../x", "a/b", "..\\x"}) {
        EXPECT_THROW(t.WczytajDepozyty(QString::fromUtf8(zla)), TBladWeWy) << zla;
        EXPECT_TRUE(t.Wiersze().empty());
        EXPECT_THROW(t.ZapiszDepozyty(), TBladWeWy); // nothing remembered to write over
    }

    // An expiry no date text can show refuses the whole save; the file stays as it was.
    const QByteArray zly = KodujDepozyty(
        {Rekord(QStringLiteral("A"), 1, 10, 10), Rekord(QStringLiteral("B"), 2147483647, 10, 10)});
    Zapisz(QStringLiteral("Zly.dpz"), zly);
    t.WczytajDepozyty(QStringLiteral("Zly"));
    EXPECT_EQ(t.Wiersze().size(), 2u);
    EXPECT_THROW(t.ZapiszDepozyty(), TBladWeWy);
    EXPECT_EQ(CzytajCalyPlik(Plik(QStringLiteral("Zly.dpz"))), zly);

    // A folder in place of the table file is no table, and writing over it fails loudly.
    QDir().mkpath(Plik(QStringLiteral("Folder.dpz")));
    t.WczytajDepozyty(QStringLiteral("Folder"));
    EXPECT_TRUE(t.Wiersze().empty());
    t.Dodaj(QStringLiteral("A"), 1, QStringLiteral("10"), QStringLiteral("10"));
    EXPECT_THROW(t.ZapiszDepozyty(), TBladWeWy);
    EXPECT_TRUE(QFileInfo(Plik(QStringLiteral("Folder.dpz"))).isDir());
}

TEST_F(TabelaDepozytow, LoadFromAnotherPortfolioAsksThenCopiesTheFile) {
    const QByteArray inna = KodujDepozyty({Rekord(QStringLiteral("FW20Z05"), 38700, 15, 10)});
    Zapisz(QStringLiteral("Inny.dpz"), inna);
    Zapisz(QStringLiteral("zero.dpz"), QByteArray());
    TTabelaDepozytow t(dir_.path(), kom_);
    t.WczytajDepozyty(QStringLiteral("Moj"));
    t.Dodaj(QStringLiteral("FW20H05"), 38429, QStringLiteral("10"), QStringLiteral("10"));
    EXPECT_EQ(NazwyTabelDepozytow(dir_.path()),
              (QStringList{QStringLiteral("Inny"), QStringLiteral("zero")}));

    EXPECT_FALSE(t.ZaladujZ(QStringLiteral("   "))); // nothing chosen: no question
    EXPECT_TRUE(kom_.Pytania.isEmpty());

    kom_.Odpowiedzi = {mrNo};
    EXPECT_FALSE(t.ZaladujZ(QStringLiteral(" Inny ")));
    EXPECT_EQ(kom_.Pytania,
              QStringList{QStringLiteral("Czy załadować dane z tabeli depozytów dla portfela: Inny?")});
    EXPECT_EQ(Nazwy(t), QStringList{QStringLiteral("FW20H05")});
    EXPECT_FALSE(QFile::exists(t.Sciezka()));

    kom_.Odpowiedzi = {mrYes};
    EXPECT_FALSE(t.ZaladujZ(QStringLiteral("Brak"))); // no such table: nothing happens
    EXPECT_EQ(Nazwy(t), QStringList{QStringLiteral("FW20H05")});

    kom_.Odpowiedzi = {mrYes};
    EXPECT_TRUE(t.ZaladujZ(QStringLiteral("INNY"))); // found without regard to case
    EXPECT_EQ(CzytajCalyPlik(Plik(QStringLiteral("Moj.dpz"))), inna);
    EXPECT_EQ(Nazwy(t), QStringList{QStringLiteral("FW20Z05")}); // the unsaved row is gone with the reload

    kom_.Pytania.clear();
    EXPECT_FALSE(t.ZaladujZ(QStringLiteral("../Inny")));
    EXPECT_TRUE(kom_.Pytania.isEmpty());
    EXPECT_EQ(kom_.Info.size(), 1);
}

TEST(ListaKontraktow, SortedChoiceAndTheEntryOfASelectedRow) {
    const QStringList k =
        ListaKontraktow({QStringLiteral("FW20M05"), QStringLiteral("fqqq"), QStringLiteral("FW20H05")});
    EXPECT_EQ(k, (QStringList{QStringLiteral("fqqq"), QStringLiteral("FW20H05"), QStringLiteral("FW20M05")}));
    EXPECT_EQ(IndeksKontraktu(k, QStringLiteral("fw20h05")), 1);
    EXPECT_EQ(IndeksKontraktu(k, QStringLiteral("FW20")), -1);
}

} // namespace
} // namespace merkat
