#include "core/common/Daty.h"
#include "core/common/Pliki.h"
#include "core/fees/DepozytKontraktu.h"
#include "core/fees/Depozyty.h"
#include "core/market/ListKursowPliki.h"
#include "support/UruchomCli.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace merkat::test {
namespace {

TDepozytKontraktu Rekord(const char* nazwa, const char* dzien, double procent, double mnoznik) {
    TDepozytKontraktu r;
    r.Kontrakt = QString::fromUtf8(nazwa);
    double d = 0;
    CzytajDate(QString::fromUtf8(dzien), d);
    r.DzienWygasniecia = static_cast<std::int32_t>(d);
    r.ProcentDepozytu = procent;
    r.Mnoznik = mnoznik;
    return r;
}

class CliDeposits : public ::testing::Test {
protected:
    QTemporaryDir root;
    void SetUp() override { QDir(root.path()).mkpath(QStringLiteral("dane/tab_dep")); }
    void Tabela(const QString& plik, const QByteArray& dane) {
        ZapiszAtomowo(root.filePath(QStringLiteral("dane/tab_dep/") + plik), dane);
    }
    TWynikCli Cli(const QString& portfel) {
        return UruchomCli({QStringLiteral("--root"), root.path(), QStringLiteral("deposits"),
                           QStringLiteral("show"), portfel});
    }
};

TEST_F(CliDeposits, ShowListsTheRowsInNameOrder) {
    // Stored out of order, with a name found without regard to the file name's case.
    Tabela(
        QStringLiteral("EMERYTURA.dpz"),
        KodujDepozyty({Rekord("FW20M05", "2005-06-17", 12.5, 10), Rekord("FQQQH05", "2005-03-18", 7.25, 100),
                       Rekord("FŁÓDŹH06", "2006-03-17", 0.1 + 0.2, 1.0 / 3)}));
    const TWynikCli w = Cli(QStringLiteral("Emerytura"));
    EXPECT_EQ(w.kod, 0) << w.bledy.toStdString();
    EXPECT_EQ(w.wyjscie, ZlotyPlik(QStringLiteral("deposits-show.txt"), w.wyjscie));
    EXPECT_TRUE(w.bledy.isEmpty()) << w.bledy.toStdString();
}

TEST_F(CliDeposits, MissingDamagedAndUnsafeTables) {
    const TWynikCli brak = Cli(QStringLiteral("Nowy"));
    EXPECT_EQ(brak.kod, 0) << brak.bledy.toStdString();
    EXPECT_TRUE(brak.wyjscie.isEmpty());

    Tabela(QStringLiteral("Uciety.dpz"),
           KodujDepozyty({Rekord("FW20H05", "2005-03-18", 10, 10)}) + QByteArray(5, 'x'));
    const TWynikCli uciety = Cli(QStringLiteral("Uciety"));
    EXPECT_EQ(uciety.kod, 0);
    EXPECT_EQ(uciety.wyjscie, QStringLiteral("FW20H05\t2005-03-18\t10\t10\n"));
    EXPECT_TRUE(uciety.bledy.contains(QStringLiteral("niepełny rekord"))) << uciety.bledy.toStdString();

    const TWynikCli zly = Cli(QStringLiteral("../portfele/x"));
    EXPECT_EQ(zly.kod, 1);
    EXPECT_TRUE(zly.bledy.contains(QStringLiteral("nie może być nazwą pliku"))) << zly.bledy.toStdString();
    EXPECT_TRUE(zly.wyjscie.isEmpty());
}

// The window's edits over a root with a quote database: three futures and a share.
class CliDepositsEdit : public ::testing::Test {
protected:
    void SetUp() override {
        k.Nominaly();
        k.Baza({Notowanie(N("FW20M05"), "2005-02-01", 1500, 'F'),
                Notowanie(N("FW20H05"), "2005-02-01", 1490, 'F'),
                Notowanie(N("FQQQH05"), "2005-02-01", 35, 'F'), Notowanie(N("PKOBP"), "2005-02-01", 25.5)});
        QDir(k.Root()).mkpath(N("dane/tab_dep"));
    }
    static QString N(const char* s) { return QString::fromUtf8(s); }
    QString Plik(const char* portfel) const {
        return QDir(k.Root()).filePath(N("dane/tab_dep/") + N(portfel) + N(".dpz"));
    }
    TWynikCli Cli(const QStringList& a, bool tak = false) {
        return UruchomCli(QStringList{N("--root"), k.Root()} +
                          (tak ? QStringList{N("--yes")} : QStringList()) + QStringList{N("deposits")} + a);
    }

    TKatalogBazy k;
};

TEST_F(CliDepositsEdit, AddChangeDeleteAndSaveFollowTheWindowAndWriteTheTable) {
    // One transcript: each command line, then what it printed (the rows as saved).
    const QStringList polecenia[] = {
        {N("add"), N("Moj"), N("FW20M05"), N("2005-06-17"), N("12.5"), N("10")}, // '.' becomes ','
        {N("add"), N("Moj"), N("FW20H05"), N("2005-03-18"), N("10"), N("10")},
        {N("add"), N("Moj"), N("FQQQH05"), N("2005-03-18"), N("7,25"), N("100")},
        {N("add"), N("Moj"), N(""), N("2005-01-03"), N("+5"),
         N("1")}, // no entry chosen: an empty name, first
        {N("change"), N("Moj"), N("3"), N("FW20M05"), N("2005-09-16"), N("11"),
         N("5")}, // FW20H05 moves by name
        {N("delete"), N("Moj"), N("1")},
        // By name: a new row, a row changed in one field, a row removed.
        {N("set"), N("Moj"), N("FW20H05"), N("--percent"), N("9"), N("--multiplier"), N("10"), N("--expiry"),
         N("2005-03-18")},
        {N("set"), N("Moj"), N("FW20M05"), N("--percent"), N("13")},
        {N("remove"), N("Moj"), N("FQQQH05")},
        {N("show"), N("Moj")},
        {N("tables")},
    };
    QString zapis;
    for (const QStringList& a : polecenia) {
        const TWynikCli w = Cli(a);
        EXPECT_EQ(w.kod, 0) << a.join(u' ').toStdString() << '\n' << w.bledy.toStdString();
        EXPECT_TRUE(w.bledy.isEmpty()) << w.bledy.toStdString();
        zapis += N("$ deposits ") + a.join(u' ') + u'\n' + w.wyjscie;
    }
    EXPECT_EQ(zapis, ZlotyPlik(N("deposits-edit.txt"), zapis));

    // The file holds the rows in name order, the typed texts read as numbers.
    const std::vector<TDepozytKontraktu> r = DekodujDepozyty(CzytajPlik(Plik("Moj")));
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].Kontrakt.Tekst(), N("FW20H05"));
    EXPECT_EQ(r[0].ProcentDepozytu, 9);
    EXPECT_EQ(r[1].ProcentDepozytu, 11);
    EXPECT_EQ(r[1].Mnoznik, 5);
    // `set` of a name the table holds twice changed its first row, which went after the other.
    EXPECT_EQ(r[2].ProcentDepozytu, 13);
    EXPECT_EQ(r[2].Mnoznik, 10);

    // "OK" alone writes a table stored out of order back in name order.
    ZapiszPlik(Plik("Stary"), KodujDepozyty({Rekord("FW20M05", "2005-06-17", 12.5, 10),
                                             Rekord("FQQQH05", "2005-03-18", 7.25, 100)}));
    const TWynikCli s = Cli({N("save"), N("Stary")});
    EXPECT_EQ(s.kod, 0) << s.bledy.toStdString();
    EXPECT_EQ(s.wyjscie, N("FQQQH05\t2005-03-18\t7,25\t100\nFW20M05\t2005-06-17\t12,5\t10\n"));
    EXPECT_EQ(CzytajPlik(Plik("Stary")), KodujDepozyty({Rekord("FQQQH05", "2005-03-18", 7.25, 100),
                                                        Rekord("FW20M05", "2005-06-17", 12.5, 10)}));
}

TEST_F(CliDepositsEdit, RefusedEditsWriteNothing) {
    const QByteArray przed = KodujDepozyty({Rekord("FW20H05", "2005-03-18", 10, 10)});
    struct {
        QStringList argumenty;
        int kod;
        QString bledy; // a part of stderr
    } const przypadki[] = {
        // The window's own refusals, with its messages.
        {{N("add"), N("Moj"), N("FW20M05"), N("2005-06-17"), N("1,2,5"), N("10")},
         1,
         TekstBlednejLiczby(N("DEPOZYT [%]"), N("1,2,5"))},
        {{N("add"), N("Moj"), N("FW20M05"), N("2005-06-17"), N("10"), N("")},
         1,
         TekstBlednejLiczby(N("MNOŻNIK"), N(""))},
        {{N("change"), N("Moj"), N("1"), N("FW20H05"), N("2005-03-18"), N("0"), N("10")},
         1,
         TekstZerowegoDepozytu()},
        // What the window's controls cannot hold: a share, another spelling, no date, no such row.
        {{N("add"), N("Moj"), N("PKOBP"), N("2005-06-17"), N("10"), N("10")},
         2,
         N("PKOBP nie jest kontraktem")},
        {{N("add"), N("Moj"), N("fw20m05"), N("2005-06-17"), N("10"), N("10")},
         2,
         N("fw20m05 nie jest kontraktem")},
        {{N("add"), N("Moj"), N("FW20M05"), N("2005-02-30"), N("10"), N("10")}, 2, N("to nie jest data")},
        {{N("change"), N("Moj"), N("2"), N("FW20H05"), N("2005-03-18"), N("10"), N("10")},
         2,
         N("nie ma wiersza 2")},
        {{N("delete"), N("Moj"), N("0")}, 2, N("nie ma wiersza 0")},
        {{N("set"), N("Moj"), N("FW20M05"), N("--percent"), N("10")},
         2,
         N("potrzebuje --percent i --multiplier")},
        {{N("set"), N("Moj"), N("FW20H05"), N("--percent"), N("0")}, 1, TekstZerowegoDepozytu()},
        {{N("remove"), N("Moj"), N("FW20M05")}, 1, N("nie ma kontraktu FW20M05")},
        // A portfolio name never leads out of dane/tab_dep.
        {{N("delete"), N("../tab_dep/Moj"), N("1")}, 1, N("nie może być nazwą pliku")},
    };
    for (const auto& p : przypadki) {
        ZapiszPlik(Plik("Moj"), przed);
        const TWynikCli w = Cli(p.argumenty);
        const std::string opis = p.argumenty.join(u' ').toStdString();
        EXPECT_EQ(w.kod, p.kod) << opis << '\n' << w.bledy.toStdString();
        EXPECT_TRUE(w.bledy.contains(p.bledy)) << opis << '\n' << w.bledy.toStdString();
        EXPECT_TRUE(w.wyjscie.isEmpty()) << opis;
        EXPECT_EQ(CzytajPlik(Plik("Moj")), przed) << opis;
    }

    // Without a quote database there is no choice to pick from: A203, nothing written.
    QFile::remove(k.Wgpw());
    QFile::remove(k.Plik("obligacje.nom"));
    const TWynikCli bezBazy = Cli({N("add"), N("Moj"), N("FW20M05"), N("2005-06-17"), N("10"), N("10")});
    EXPECT_EQ(bezBazy.kod, 1);
    EXPECT_TRUE(bezBazy.bledy.contains(N("203"))) << bezBazy.bledy.toStdString();
    EXPECT_EQ(CzytajPlik(Plik("Moj")), przed);
}

TEST_F(CliDepositsEdit, LoadFromAsksAndCopiesOnlyOnYes) {
    const QByteArray moj = KodujDepozyty({Rekord("FW20H05", "2005-03-18", 10, 10)});
    const QByteArray inny = KodujDepozyty({Rekord("FW20Z05", "2005-12-16", 15, 10)});
    ZapiszPlik(Plik("Moj"), moj);
    ZapiszPlik(Plik("Inny"), inny);
    ZapiszPlik(QDir(k.Root()).filePath(N("dane/Obcy.dpz")), inny);
    const QString pytanie = N("question: Czy załadować dane z tabeli depozytów dla portfela: Inny?");
    struct {
        QStringList argumenty;
        bool tak; // --yes
        int kod;
        QString wyjscie;
        QStringList bledy;  // parts of stderr, in order
        QString bezPytania; // empty: the question is asked
        QByteArray plik;
    } const przypadki[] = {
        {{N("load-from"), N("Moj"), N("Inny")},
         false,
         1,
         {},
         {pytanie + N(" -> nie"), N("Nie załadowano")},
         {},
         moj},
        {{N("load-from"), N("Moj"), N("../Obcy")},
         true,
         1,
         {},
         {N("nie jest nazwą tabeli"), N("Nie załadowano")},
         N("question"),
         moj},
        {{N("load-from"), N("Moj"), N("Brak")}, true, 1, {}, {N("Brak?"), N("Nie załadowano")}, {}, moj},
        {{N("load-from"), N("Moj"), N(" Inny ")},
         true,
         0,
         N("FW20Z05\t2005-12-16\t15\t10\n"),
         {pytanie + N(" -> tak")},
         {},
         inny},
    };
    for (const auto& p : przypadki) {
        const TWynikCli w = Cli(p.argumenty, p.tak);
        const std::string opis = p.argumenty.join(u' ').toStdString();
        EXPECT_EQ(w.kod, p.kod) << opis << '\n' << w.bledy.toStdString();
        EXPECT_EQ(w.wyjscie, p.wyjscie) << opis;
        qsizetype od = 0;
        for (const QString& b : p.bledy) {
            od = w.bledy.indexOf(b, od);
            EXPECT_GE(od, 0) << opis << ": " << b.toStdString() << '\n' << w.bledy.toStdString();
        }
        if (!p.bezPytania.isEmpty()) {
            EXPECT_FALSE(w.bledy.contains(p.bezPytania)) << opis;
        }
        EXPECT_EQ(CzytajPlik(Plik("Moj")), p.plik) << opis;
    }
    const TWynikCli tabele = Cli({N("tables")});
    EXPECT_EQ(tabele.wyjscie, N("Inny\nMoj\n"));
}

} // namespace
} // namespace merkat::test
