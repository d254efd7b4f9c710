// The settings page of the portfolio window through merkat-cli: shown, changed with the save
// question, renamed with the deposit table following, and the refusals.

#include "core/fees/TabelaProwizji.h"
#include "core/portfolio/SrodowiskoPortfela.h"
#include "support/UruchomCli.h"

#include <QDir>

#include <gtest/gtest.h>

namespace merkat::test {
namespace {

using namespace Qt::StringLiterals;

// A root with the portfolio Emerytura (its deposit table beside it), another portfolio Demo and
// two commission tables.
class TRootUstawien {
public:
    TRootUstawien() {
        e.Kursy({Notowanie("PKO", "2005-06-10", 12)});
        TPlikPortfela& p = e.portfel;
        p.Nazwa = u"Emerytura"_s;
        p.StanPoczatkowy = 5000.25;
        p.ProwLinA = 0.39;
        p.ProwLinF = 9;
        p.TabProwO = u"Bossa"_s;
        e.budowniczy.opis("Długoterminowy.\r\nBez \"dźwigni\".");
        p.PosPapiery.Dodaj(
            Operacja("PKO", "2004-01-02", TypAkcje, OpWniesienie, "Wniesienie papieru", 10, 9));
        p.PosPapiery.Dodaj(Operacja("PKO", "2005-02-01", TypAkcje, OpUznanie, "Zakup papierów", 100, 10, 5));
        QDir().mkpath(Plik("dane/portfele"));
        QDir().mkpath(Plik("dane/tab_prow"));
        ZapiszTabele(Plik("dane/tab_prow/Bossa.prw"), TPlikTabeli{});
        ZapiszTabele(Plik("dane/tab_prow/biuro.prw"), TPlikTabeli{});
        EXPECT_TRUE(p.Zapisz(Portfel("Emerytura")));
        p.Nazwa = u"Demo"_s;
        EXPECT_TRUE(p.Zapisz(Portfel("Demo")));
        emerytura = CzytajPlik(Portfel("Emerytura"));
        demo = CzytajPlik(Portfel("Demo"));
        dpz = KodujDepozyty({WpisDepozytu("FW20M05", "2005-06-17", 12.5, 20)});
        ZapiszPlik(Plik("dane/tab_dep/Emerytura.dpz"), dpz);
    }

    QString Plik(const char* sciezka) const {
        return QDir(e.baza.Root()).filePath(QString::fromUtf8(sciezka));
    }
    QString Portfel(const char* nazwa) const {
        return Plik("dane/portfele/") + QString::fromUtf8(nazwa) + u".prt"_s;
    }
    QStringList Pliki(const char* katalog) const { return QDir(Plik(katalog)).entryList(QDir::Files); }
    TWynikCli Cli(const QStringList& opcje, bool tak = true) {
        QStringList a{u"--root"_s, e.baza.Root()};
        if (tak) {
            a << u"--yes"_s;
        }
        return UruchomCli(
            a +
            QStringList{u"portfolio"_s, u"settings"_s, Portfel("Emerytura"), u"--today"_s, u"2005-06-15"_s} +
            opcje);
    }
    TPlikPortfela Wczytany(const char* nazwa) {
        TPlikPortfela p(e.komunikaty);
        p.KatalogProgramu = e.baza.Root();
        EXPECT_TRUE(p.Wczytaj(Portfel(nazwa), false));
        return p;
    }

    TSrodowiskoPortfela e;
    QByteArray emerytura, demo, dpz;
};

QString PytanieO(const QString& nazwa) {
    return u"question: Dokonano zmian w portfelu: \""_s + nazwa + u"\"\n Zapisać ? -> tak\n"_s;
}
const QString Pytanie = PytanieO(u"Emerytura"_s);

TEST(CliPortfolioUstawienia, WithoutOptionsThePageAsShown) {
    TRootUstawien t;
    const TWynikCli w = t.Cli({}, false);
    EXPECT_EQ(w.kod, 0) << w.bledy.toStdString();
    EXPECT_EQ(w.bledy, QString());
    EXPECT_EQ(w.wyjscie, ZlotyPlik(u"portfolio-settings.txt"_s, w.wyjscie));
    EXPECT_EQ(CzytajPlik(t.Portfel("Emerytura")), t.emerytura);
}

TEST(CliPortfolioUstawienia, EveryFieldChangedIsWrittenAfterTheQuestion) {
    TRootUstawien t;
    const TWynikCli w =
        t.Cli({u"--owner"_s, u"Anna Nowak"_s, u"--description"_s, u"Krótko.\nJasno."_s, u"--founded"_s,
               u"2004-12-31"_s, u"--initial-cash"_s, u"1234.5"_s, u"--commission"_s, u"A=table:biuro"_s,
               u"--commission"_s, u"o=linear:0,25"_s, u"--commission"_s, u"F=linear:12.5"_s});
    EXPECT_EQ(w.kod, 0) << w.bledy.toStdString();
    EXPECT_EQ(w.bledy, Pytanie);
    EXPECT_EQ(w.wyjscie, ZlotyPlik(u"portfolio-settings-changed.txt"_s, w.wyjscie));
    const TPlikPortfela p = t.Wczytany("Emerytura");
    EXPECT_EQ(p.Wlasciciel.Tekst(), u"Anna Nowak"_s);
    EXPECT_EQ(p.OpisTekst(), u"Krótko.\r\nJasno."_s);
    EXPECT_EQ(TekstDaty(p.DataZalozenia), u"2004-12-31"_s);
    EXPECT_EQ(p.StanPoczatkowy, 1234.5);
    EXPECT_EQ(p.TabProwA.Tekst(), u"BIURO"_s);
    EXPECT_EQ(p.ProwLinA, 0.39);
    EXPECT_EQ(p.TabProwO.Tekst(), u"#N"_s);
    EXPECT_EQ(p.ProwLinO, 0.25);
    EXPECT_EQ(p.ProwLinF, 12.5);
    EXPECT_EQ(p.PosPapiery.Liczba(), 2);
}

TEST(CliPortfolioUstawienia, WithoutYesNothingIsWritten) {
    TRootUstawien t;
    const TWynikCli w = t.Cli({u"--description"_s, u"Inny"_s}, false);
    EXPECT_EQ(w.kod, 0) << w.bledy.toStdString();
    EXPECT_EQ(w.bledy, u"question: Dokonano zmian w portfelu: \"Emerytura\"\n Zapisać ? -> nie\n"_s);
    EXPECT_EQ(w.wyjscie, QString());
    EXPECT_EQ(CzytajPlik(t.Portfel("Emerytura")), t.emerytura);
}

// A rename onto another portfolio is refused unless --as gives a free name; the deposit table
// follows the name the portfolio ends with.
TEST(CliPortfolioUstawienia, RenameWithTheDepositTable) {
    const QString pyt = u"question: Nazwa już istnieje, podaj nową: DEMO -> "_s;
    struct {
        const char* opis;
        QStringList opcje;
        int kod;
        QString bledy;
        QStringList portfele;
        const char* depozyt; // the deposit table afterwards
    } const przypadki[] = {
        {"onto another portfolio",
         {u"--name"_s, u"DEMO"_s},
         1,
         PytanieO(u"DEMO"_s) + pyt + u"(brak odpowiedzi, podaj wolną nazwę: --as NAZWA)\n"_s,
         {u"Demo.prt"_s, u"Emerytura.prt"_s},
         "Emerytura.dpz"},
        {"--as taken too",
         {u"--name"_s, u"DEMO"_s, u"--as"_s, u"demo"_s},
         1,
         PytanieO(u"DEMO"_s) + pyt + u"demo\n"_s + u"question: Nazwa już istnieje, podaj nową: demo -> "_s +
             u"(brak odpowiedzi, podaj wolną nazwę: --as NAZWA)\n"_s,
         {u"Demo.prt"_s, u"Emerytura.prt"_s},
         "Emerytura.dpz"},
        {"--as a free name",
         {u"--name"_s, u"DEMO"_s, u"--as"_s, u"Wolny"_s},
         0,
         PytanieO(u"DEMO"_s) + pyt + u"Wolny\n"_s,
         {u"Demo.prt"_s, u"Wolny.prt"_s},
         "Wolny.dpz"},
        {"a free name",
         {u"--name"_s, u"Nowy"_s},
         0,
         PytanieO(u"Nowy"_s),
         {u"Demo.prt"_s, u"Nowy.prt"_s},
         "Nowy.dpz"},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        TRootUstawien t;
        const TWynikCli w = t.Cli(c.opcje);
        EXPECT_EQ(w.kod, c.kod);
        EXPECT_EQ(w.bledy, c.bledy);
        EXPECT_EQ(t.Pliki("dane/portfele"), c.portfele);
        EXPECT_EQ(t.Pliki("dane/tab_dep"), QStringList{QString::fromUtf8(c.depozyt)});
        EXPECT_EQ(CzytajPlik(t.Plik("dane/tab_dep/") + QString::fromUtf8(c.depozyt)), t.dpz);
        EXPECT_EQ(CzytajPlik(t.Portfel("Demo")), t.demo);
        if (c.kod == 0) {
            const QString nazwa = c.portfele[1].chopped(4);
            EXPECT_TRUE(w.wyjscie.startsWith(u"Nazwa: "_s + nazwa + u"\n"_s)) << w.wyjscie.toStdString();
            EXPECT_EQ(t.Wczytany(nazwa.toUtf8().constData()).Nazwa.Tekst(), nazwa);
        } else {
            EXPECT_EQ(CzytajPlik(t.Portfel("Emerytura")), t.emerytura);
        }
    }
}

TEST(CliPortfolioUstawienia, Refusals) {
    TRootUstawien t;
    struct {
        const char* opis;
        QStringList opcje;
        int kod;
        QString bledy; // how stderr begins
    } const przypadki[] = {
        {"founded after the earliest purchase",
         {u"--founded"_s, u"2005-02-02"_s},
         1,
         u"info: Data założenia nie może być późniejsza niż 2005-02-01!"_s},
        {"no such table",
         {u"--commission"_s, u"W=table:Brak"_s},
         1,
         u"info: Nie ma tabeli prowizji Brak w dane/tab_prow!"_s},
        {"initial cash that is no number",
         {u"--initial-cash"_s, u"12,3,4"_s},
         1,
         Pytanie + u"info: Błąd konwersji danych: \"12,3,4\" w polu saldo początkowe nie jest liczbą!\n"_s},
        {"unknown kind",
         {u"--commission"_s, u"X=linear:1"_s},
         2,
         u"merkat-cli portfolio settings: --commission oczekuje RODZAJ=linear:STAWKA albo "
         u"RODZAJ=table:NAZWA, "
         u"RODZAJ to A, O, F lub W: X=linear:1"_s},
        {"founded no date",
         {u"--founded"_s, u"jutro"_s},
         2,
         u"merkat-cli portfolio settings: to nie jest data rrrr-mm-dd: jutro"_s},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        const TWynikCli w = t.Cli(c.opcje);
        EXPECT_EQ(w.kod, c.kod);
        EXPECT_TRUE(w.bledy.startsWith(c.bledy)) << w.bledy.toStdString();
        EXPECT_EQ(w.wyjscie, QString());
        EXPECT_EQ(CzytajPlik(t.Portfel("Emerytura")), t.emerytura);
    }
    // Without any table the table option is refused as the page refuses it.
    for (const QString& f : t.Pliki("dane/tab_prow")) {
        QFile::remove(t.Plik("dane/tab_prow/") + f);
    }
    const TWynikCli w = t.Cli({u"--commission"_s, u"A=table:BOSSA"_s});
    EXPECT_EQ(w.kod, 1);
    EXPECT_EQ(w.bledy, u"info: Brak pliku tabeli: [Bossa]!\nTabela nieaktywna!\n"
                       u"info: Nie ma zdefinowanych tabeli prowizji!\n"_s);
}

} // namespace
} // namespace merkat::test
