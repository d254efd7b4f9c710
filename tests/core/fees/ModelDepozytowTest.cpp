#include "core/fees/ModelDepozytow.h"

#include "core/common/Daty.h"
#include "core/common/Komunikaty.h"
#include "core/common/Pliki.h"
#include "core/fees/DepozytKontraktu.h"
#include "support/KomunikatyTestowe.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace merkat {
namespace {

using test::TKomunikatyTestowe;

double Dzien(int r, int m, int d) {
    return DniZDaty(QDate(r, m, d));
}

TDepozytKontraktu Rekord(const QString& nazwa, double dzien, double procent, double mnoznik) {
    TDepozytKontraktu r;
    r.Kontrakt = nazwa;
    r.DzienWygasniecia = static_cast<std::int32_t>(dzien);
    r.ProcentDepozytu = procent;
    r.Mnoznik = mnoznik;
    return r;
}

// Each row as the list shows it: "NAZWA|DATA WYG.|DEPOZYT [%]|MNOŻNIK".
QStringList Wiersze(const TModelDepozytow& m) {
    QStringList w;
    for (int i = 0; i < m.LiczbaWierszy(); ++i) {
        QStringList komorki;
        for (const TKolumnaListy& k : KolumnyDepozytow()) {
            komorki << m.Tekst(i, static_cast<int>(&k - KolumnyDepozytow().data()));
        }
        w << komorki.join(QLatin1Char('|'));
    }
    return w;
}

TPolaDepozytu Pola(const char* kontrakt, double dzien, const char* procent, const char* mnoznik) {
    return {QString::fromUtf8(kontrakt), dzien, QString::fromUtf8(procent), QString::fromUtf8(mnoznik)};
}

class ModelDepozytow : public ::testing::Test {
protected:
    void SetUp() override {
        m_.Dzis = [] {
            return Dzien(2005, 2, 14);
        };
        m_.WypelnijListe({QStringLiteral("FW20M05"), QStringLiteral("FW20H05"), QStringLiteral("FQQQH05")});
    }
    QString Plik(const char* nazwa) const {
        return QDir(KatalogDepozytow(dir_.path())).filePath(QString::fromUtf8(nazwa));
    }
    void Zapisz(const char* nazwa, const std::vector<TDepozytKontraktu>& rekordy) {
        QDir().mkpath(KatalogDepozytow(dir_.path()));
        ZapiszAtomowo(Plik(nazwa), KodujDepozyty(rekordy));
    }
    // The table of portfolio "Moj": two contracts, then the window shown for it.
    void Pokaz(const QString& kontrakt = QString()) {
        Zapisz("Moj.dpz", {Rekord(QStringLiteral("FW20M05"), Dzien(2005, 6, 17), 12.5, 10),
                           Rekord(QStringLiteral("FW20H05"), Dzien(2005, 3, 18), 10, 10)});
        m_.WczytajDepozyty(QStringLiteral("Moj"));
        m_.PrzygotujPokaz(kontrakt);
    }

    QTemporaryDir dir_;
    TKomunikatyTestowe kom_;
    TModelDepozytow m_{dir_.path(), kom_};
};

TEST_F(ModelDepozytow, ShowingReloadsTheTableSetsTodayAndTheContractAndListsTheTables) {
    Zapisz("Inny.dpz", {});
    Pokaz(QStringLiteral("fw20h05"));
    // The choice is sorted; a contract asked for in another letter case shows as the entry.
    EXPECT_EQ(m_.Kontrakty(),
              (QStringList{QStringLiteral("FQQQH05"), QStringLiteral("FW20H05"), QStringLiteral("FW20M05")}));
    EXPECT_EQ(m_.Pola(), Pola("FW20H05", Dzien(2005, 2, 14), "10", "10"));
    EXPECT_EQ(m_.IndeksWybranegoKontraktu(), 1);
    EXPECT_EQ(m_.TabeleDepozytow(), (QStringList{QStringLiteral("Inny"), QStringLiteral("Moj")}));
    // Loaded numbers are in general format; the list is in name order.
    EXPECT_EQ(Wiersze(m_), (QStringList{QStringLiteral("FW20H05|2005-03-18|10|10"),
                                        QStringLiteral("FW20M05|2005-06-17|12,5|10")}));
    EXPECT_EQ(m_.Zaznaczony(), -1);

    // Edits not confirmed with OK last until the next showing; the two number fields keep what
    // the user left in them, and a contract the choice lacks shows no entry.
    m_.Zaznacz(0);
    m_.UstawPola(Pola("FW20M05", Dzien(2006, 1, 2), "7,5", "20"));
    ASSERT_GE(m_.Dodaj(), 0);
    ASSERT_TRUE(m_.Usun());
    m_.PrzygotujPokaz(QStringLiteral("FW20"));
    EXPECT_EQ(m_.LiczbaWierszy(), 2);
    EXPECT_EQ(m_.Zaznaczony(), -1);
    EXPECT_EQ(m_.Pola(), Pola("", Dzien(2005, 2, 14), "7,5", "20"));
    EXPECT_EQ(m_.IndeksWybranegoKontraktu(), -1);
    EXPECT_TRUE(kom_.Cisza());
}

TEST_F(ModelDepozytow, SelectionFollowsItsRowThroughAddChangeAndDelete) {
    Pokaz();
    struct {
        const char* opis;
        std::function<int(TModelDepozytow&)> dzialanie;
        int wynik;
        int zaznaczony;
        QStringList wiersze;
    } const przypadki[] = {
        // Selecting FW20M05 (row 1) and adding FQQQH05 before it: it is row 2 now.
        {"add before the selected row",
         [](TModelDepozytow& m) {
             m.Zaznacz(1);
             m.UstawPola(Pola("FQQQH05", Dzien(2005, 3, 18), "7,25", "100"));
             return m.Dodaj();
         },
         0, 2,
         QStringList{QStringLiteral("FQQQH05|2005-03-18|7,25|100"),
                     QStringLiteral("FW20H05|2005-03-18|10|10"),
                     QStringLiteral("FW20M05|2005-06-17|12,5|10")}},
        // A namesake of the selected row goes after it, so the selection does not move.
        {"add a namesake of the selected row",
         [](TModelDepozytow& m) {
             m.Zaznacz(0);
             m.UstawPola(Pola("FW20H05", Dzien(2005, 3, 19), "+8", "10"));
             return m.Dodaj();
         },
         1, 0,
         QStringList{QStringLiteral("FW20H05|2005-03-18|10|10"), QStringLiteral("FW20H05|2005-03-19|+8|10"),
                     QStringLiteral("FW20M05|2005-06-17|12,5|10")}},
        // An empty choice is an empty name, which sorts first and is accepted.
        {"add with no contract chosen",
         [](TModelDepozytow& m) {
             m.UstawPola(Pola("", Dzien(2005, 1, 3), "5", "1"));
             return m.Dodaj();
         },
         0, -1,
         QStringList{QStringLiteral("|2005-01-03|5|1"), QStringLiteral("FW20H05|2005-03-18|10|10"),
                     QStringLiteral("FW20M05|2005-06-17|12,5|10")}},
        // FW20H05 renamed FW20M05 goes after its namesake and stays selected.
        {"change moves the row to its place by name",
         [](TModelDepozytow& m) {
             m.Zaznacz(0);
             m.UstawPola(Pola("FW20M05", Dzien(2005, 9, 16), "11", "5"));
             return m.Popraw();
         },
         1, 1,
         QStringList{QStringLiteral("FW20M05|2005-06-17|12,5|10"),
                     QStringLiteral("FW20M05|2005-09-16|11|5")}},
        {"change refused: the row and the selection stay",
         [](TModelDepozytow& m) {
             m.Zaznacz(1);
             m.UstawPola(Pola("FW20H05", Dzien(2005, 9, 16), "0", "5"));
             return m.Popraw();
         },
         -1, 1,
         QStringList{QStringLiteral("FW20H05|2005-03-18|10|10"),
                     QStringLiteral("FW20M05|2005-06-17|12,5|10")}},
        {"change with nothing selected",
         [](TModelDepozytow& m) {
             m.Zaznacz(7);
             m.UstawPola(Pola("FW20H05", Dzien(2005, 9, 16), "11", "5"));
             return m.Popraw();
         },
         -1, -1,
         QStringList{QStringLiteral("FW20H05|2005-03-18|10|10"),
                     QStringLiteral("FW20M05|2005-06-17|12,5|10")}},
        {"delete the selected row",
         [](TModelDepozytow& m) {
             m.Zaznacz(0);
             return m.Usun() ? 1 : 0;
         },
         1, -1, QStringList{QStringLiteral("FW20M05|2005-06-17|12,5|10")}},
        {"delete with nothing selected",
         [](TModelDepozytow& m) {
             m.Zaznacz(-1);
             return m.Usun() ? 1 : 0;
         },
         0, -1,
         QStringList{QStringLiteral("FW20H05|2005-03-18|10|10"),
                     QStringLiteral("FW20M05|2005-06-17|12,5|10")}},
    };
    for (const auto& p : przypadki) {
        m_.PrzygotujPokaz();
        EXPECT_EQ(p.dzialanie(m_), p.wynik) << p.opis;
        EXPECT_EQ(m_.Zaznaczony(), p.zaznaczony) << p.opis;
        EXPECT_EQ(Wiersze(m_), p.wiersze) << p.opis;
    }
    // Only the refused change spoke.
    EXPECT_EQ(kom_.Info, QStringList{TekstZerowegoDepozytu()});
}

TEST_F(ModelDepozytow, SelectingARowFillsTheFieldsWithTheChoicesEntry) {
    Zapisz("Moj.dpz", {Rekord(QStringLiteral("fw20h05"), Dzien(2005, 3, 18), 10, 20),
                       Rekord(QStringLiteral("FSPOZA"), Dzien(2005, 12, 16), 0.1 + 0.2, 10)});
    m_.WczytajDepozyty(QStringLiteral("Moj"));
    m_.PrzygotujPokaz();
    m_.Zaznacz(1); // "fw20h05": the entry FW20H05
    EXPECT_EQ(m_.Pola(), Pola("FW20H05", Dzien(2005, 3, 18), "10", "20"));
    m_.Zaznacz(0); // a contract the quote database no longer has: no entry
    EXPECT_EQ(m_.Pola(), Pola("", Dzien(2005, 12, 16), "0,3", "10"));
    EXPECT_EQ(m_.Zaznaczony(), 0);
    // No row: the fields stay.
    m_.Zaznacz(-1);
    EXPECT_EQ(m_.Pola(), Pola("", Dzien(2005, 12, 16), "0,3", "10"));
    EXPECT_EQ(m_.Zaznaczony(), -1);
}

TEST_F(ModelDepozytow, OkWritesTheListAndLoadFromReplacesIt) {
    Pokaz();
    Zapisz("Inny.dpz", {Rekord(QStringLiteral("FW20Z05"), Dzien(2005, 12, 16), 15, 10)});
    m_.UstawPola(Pola("FQQQH05", Dzien(2005, 3, 18), "7,25", "100"));
    ASSERT_EQ(m_.Dodaj(), 0);
    m_.Zatwierdz();
    const std::vector<TDepozytKontraktu> r = DekodujDepozyty(CzytajCalyPlik(Plik("Moj.dpz")));
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].Kontrakt.Tekst(), QStringLiteral("FQQQH05"));
    EXPECT_EQ(r[0].DzienWygasniecia, static_cast<std::int32_t>(Dzien(2005, 3, 18)));
    EXPECT_EQ(r[0].ProcentDepozytu, 7.25);
    EXPECT_EQ(r[0].Mnoznik, 100);
    EXPECT_EQ(r[2].ProcentDepozytu, 12.5);

    // "Załaduj z ...": no is nothing; yes copies the other table and shows it, nothing selected.
    m_.Zaznacz(1);
    kom_.Odpowiedzi = {mrNo, mrYes};
    EXPECT_FALSE(m_.ZaladujZ(QStringLiteral("Inny")));
    EXPECT_EQ(m_.Zaznaczony(), 1);
    EXPECT_TRUE(m_.ZaladujZ(QStringLiteral("Inny")));
    EXPECT_EQ(Wiersze(m_), QStringList{QStringLiteral("FW20Z05|2005-12-16|15|10")});
    EXPECT_EQ(m_.Zaznaczony(), -1);
    EXPECT_EQ(CzytajCalyPlik(Plik("Moj.dpz")), CzytajCalyPlik(Plik("Inny.dpz")));
    EXPECT_EQ(kom_.Pytania.size(), 2);

    // A table that cannot be written (a folder in its place) throws and keeps the list.
    QDir().mkpath(Plik("Folder.dpz"));
    m_.WczytajDepozyty(QStringLiteral("Folder"));
    m_.UstawPola(Pola("FW20H05", Dzien(2005, 3, 18), "10", "10"));
    m_.Dodaj();
    EXPECT_THROW(m_.Zatwierdz(), TBladWeWy);
    EXPECT_EQ(m_.LiczbaWierszy(), 1);
}

TEST_F(ModelDepozytow, ANameThatCannotNameATableFailsAgainAtEveryShowing) {
    EXPECT_THROW(m_.WczytajDepozyty(QStringLiteral("../Moj")), TBladWeWy);
    EXPECT_EQ(m_.NazwaPortfela(), QStringLiteral("../Moj"));
    EXPECT_THROW(m_.PrzygotujPokaz(), TBladWeWy);
    EXPECT_EQ(m_.LiczbaWierszy(), 0);
    EXPECT_THROW(m_.Zatwierdz(), TBladWeWy);
}

TEST_F(ModelDepozytow, RefusedNumbersLeaveTheRowsTheSelectionAndTheFieldsForCorrection) {
    struct {
        const char* opis;
        bool popraw; // POPRAW of row 1, else DODAJ
        TPolaDepozytu pola;
        QString komunikat;
    } const przypadki[] = {
        {"add, percent with a point", false, Pola("FQQQH05", Dzien(2005, 3, 18), "7.25", "100"),
         TekstBlednejLiczby(QStringLiteral("DEPOZYT [%]"), QStringLiteral("7.25"))},
        {"add, empty multiplier", false, Pola("FQQQH05", Dzien(2005, 3, 18), "7", ""),
         TekstBlednejLiczby(QStringLiteral("MNOŻNIK"), QString())},
        {"add, percent 0", false, Pola("FQQQH05", Dzien(2005, 3, 18), "0,0", "100"), TekstZerowegoDepozytu()},
        {"change, two commas", true, Pola("FW20M05", Dzien(2005, 9, 16), "1,2,5", "10"),
         TekstBlednejLiczby(QStringLiteral("DEPOZYT [%]"), QStringLiteral("1,2,5"))},
        {"change, multiplier out of range", true, Pola("FW20M05", Dzien(2005, 9, 16), "10", "1e999"),
         TekstBlednejLiczby(QStringLiteral("MNOŻNIK"), QStringLiteral("1e999"))},
    };
    for (const auto& p : przypadki) {
        Pokaz();
        m_.Zaznacz(1);
        m_.UstawPola(p.pola);
        kom_.Info.clear();
        EXPECT_EQ(p.popraw ? m_.Popraw() : m_.Dodaj(), -1) << p.opis;
        EXPECT_EQ(kom_.Info, QStringList{p.komunikat}) << p.opis;
        EXPECT_EQ(Wiersze(m_), (QStringList{QStringLiteral("FW20H05|2005-03-18|10|10"),
                                            QStringLiteral("FW20M05|2005-06-17|12,5|10")}))
            << p.opis;
        EXPECT_EQ(m_.Zaznaczony(), 1) << p.opis;
        EXPECT_EQ(m_.Pola(), p.pola) << p.opis;
    }
}

TEST_F(ModelDepozytow, LoadFromNeverReadsOrAsksOutsideTheTablesFolder) {
    Pokaz();
    // A table beside the folder, which a name leading out of it would reach.
    ZapiszAtomowo(QDir(dir_.path()).filePath(QStringLiteral("dane/Obcy.dpz")),
                  KodujDepozyty({Rekord(QStringLiteral("FW20Z05"), Dzien(2005, 12, 16), 15, 10)}));
    const QByteArray przed = CzytajCalyPlik(Plik("Moj.dpz"));
    kom_.Odpowiedzi = {mrYes, mrYes, mrYes, mrYes, mrYes};
    for (const char* nazwa : {"../Obcy", "..\\Obcy", "tab_dep/../../Obcy", ":Obcy", "/tmp/Obcy"}) {
        kom_.Info.clear();
        EXPECT_FALSE(m_.ZaladujZ(QString::fromUtf8(nazwa))) << nazwa;
        EXPECT_EQ(kom_.Info.size(), 1) << nazwa;
        EXPECT_EQ(CzytajCalyPlik(Plik("Moj.dpz")), przed) << nazwa;
        EXPECT_EQ(m_.LiczbaWierszy(), 2) << nazwa;
    }
    EXPECT_TRUE(kom_.Pytania.isEmpty());
}

TEST_F(ModelDepozytow, ShownBeforeAnyTableWasLoadedItHasNothingToSave) {
    // No portfolio name yet: not even the file ".dpz" is read or written.
    Zapisz(".dpz", {Rekord(QStringLiteral("FW20H05"), Dzien(2005, 3, 18), 10, 10)});
    m_.PrzygotujPokaz();
    EXPECT_EQ(m_.LiczbaWierszy(), 0);
    m_.UstawPola(Pola("FW20H05", Dzien(2005, 3, 18), "10", "10"));
    ASSERT_EQ(m_.Dodaj(), 0);
    EXPECT_THROW(m_.Zatwierdz(), TBladWeWy);
    EXPECT_EQ(DekodujDepozyty(CzytajCalyPlik(Plik(".dpz"))).size(), 1u);
}

} // namespace
} // namespace merkat
