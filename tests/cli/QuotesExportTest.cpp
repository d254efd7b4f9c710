#include "core/common/Cp1250.h"
#include "core/common/Daty.h"
#include "core/market/RekordyKursow.h"
#include "support/UruchomCli.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace merkat::test {
namespace {

TKursPelny Kurs(const char* nazwa, const char* dzien, double zamkniecie, double wolumen, double otwarcie,
                double maksimum, double minimum) {
    TKursPelny r;
    r.Nazwa = QString::fromUtf8(nazwa);
    CzytajDate(QString::fromLatin1(dzien), r.Data);
    r.Zamkniecie = r.KopiaZamkniecia = zamkniecie;
    r.Wolumen = r.KopiaWolumenu = wolumen;
    r.Otwarcie = otwarcie;
    r.Maksimum = maksimum;
    r.Minimum = minimum;
    return r;
}

void Zapisz(const QString& sciezka, const QByteArray& dane) {
    QFile f(sciezka);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << sciezka.toStdString();
    f.write(dane);
}

// A file as the golden texts show it: Windows-1250 decoded, CR LF as a line end. A line end
// that is not CR LF shows as "<LF>" and fails the comparison.
QString JakoTekst(const QString& sciezka) {
    QFile f(sciezka);
    if (!f.open(QIODevice::ReadOnly)) {
        return QStringLiteral("<brak pliku %1>\n").arg(sciezka);
    }
    QString t = ZCp1250(f.readAll());
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\x01"));
    t.replace(QLatin1Char('\n'), QStringLiteral("<LF>"));
    t.replace(QLatin1Char('\x01'), QLatin1Char('\n'));
    return t;
}

// Every file of a folder, by name, each under a line with its name.
QString Katalog(const QString& katalog) {
    QString t;
    for (const QString& p : QDir(katalog).entryList(QDir::Files, QDir::Name)) {
        t += QStringLiteral("== %1 ==\n").arg(p) + JakoTekst(QDir(katalog).filePath(p));
    }
    return t;
}

class CliQuotesExport : public ::testing::Test {
protected:
    QTemporaryDir root;
    void SetUp() override {
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("dane/kursy")));
        const std::vector<TKursPelny> h = {
            Kurs("KGHM", "2004-03-12", 123.4, 12345, 120, 125.5, 119.05),
            Kurs("PKOBP", "2004-03-12", 1234.5, 1000000, 1230, 1240, 1229.99),
            Kurs("WIG", "2004-03-12", 23456.78, 0, 23400, 23500.1, 23390),
            Kurs("BOŚ", "2004-03-12", 10, 7, 10, 10, 10),
            Kurs("KGHM", "2004-03-15", 124, 5000, 123.4, 124, 123),
            Kurs("WIG", "2004-03-15", 23500, 0, 23456.78, 23600, 23450),
            Kurs("PKOBP", "2004-03-15", 1240, 800000.5, 1234.5, 1245, 1233),
            Kurs("KGHM", "2004-03-16", 125, 4000, 124, 125.25, 123.5),
            Kurs("WIG", "2004-03-16", 23999.999, 0, 23500, 24000, 23500),
        };
        QByteArray b(static_cast<qsizetype>(h.size() * TKursPelny::Rozmiar), '\0');
        for (std::size_t i = 0; i < h.size(); ++i) {
            h[i].Pisz(reinterpret_cast<std::uint8_t*>(b.data()) + i * TKursPelny::Rozmiar);
        }
        Zapisz(root.filePath(QStringLiteral("dane/kursy/wgpw_all.dat")), b);
    }
    TWynikCli Eksport(QStringList a) {
        return UruchomCli(QStringList{QStringLiteral("--root"), root.path(), QStringLiteral("quotes"),
                                      QStringLiteral("export")} +
                          a);
    }
};

TEST_F(CliQuotesExport, OneFile) {
    const QString cel = root.filePath(QStringLiteral("kursy.txt"));
    const TWynikCli w =
        Eksport({QStringLiteral("--to"), cel, QStringLiteral("--fields"), QStringLiteral("NDC"),
                 QStringLiteral("--date-format"), QStringLiteral("rrrrmmdd")});
    EXPECT_EQ(w.kod, 0) << w.bledy.toStdString();
    EXPECT_EQ(w.bledy, QStringLiteral("info: Konwersja zakończyła się pomyślnie!\n"));
    EXPECT_EQ(JakoTekst(cel), ZlotyPlik(QStringLiteral("export-ndc.txt"), JakoTekst(cel)));

    // Every field and option, appended to the first export.
    const TWynikCli w2 =
        Eksport({QStringLiteral("--to"), cel, QStringLiteral("--fields"), QStringLiteral("DNOHLCV"),
                 QStringLiteral("--sep"), QStringLiteral(" , "), QStringLiteral("--date-format"),
                 QStringLiteral("dddd d mmmm rr"), QStringLiteral("--decimal"), QStringLiteral("."),
                 QStringLiteral("--thousands"), QStringLiteral("apostrophe"), QStringLiteral("--from"),
                 QStringLiteral("2004-03-15"), QStringLiteral("--header"),
                 QStringLiteral("Notowania od 15 marca"), QStringLiteral("--sort"), QStringLiteral("date")});
    EXPECT_EQ(w2.kod, 0) << w2.bledy.toStdString();
    EXPECT_EQ(JakoTekst(cel), ZlotyPlik(QStringLiteral("export-dopisane.txt"), JakoTekst(cel)));

    const TWynikCli w3 =
        Eksport({QStringLiteral("--to"), cel, QStringLiteral("--fields"), QStringLiteral("NC"),
                 QStringLiteral("--thousands"), QStringLiteral("space"), QStringLiteral("--replace")});
    EXPECT_EQ(w3.kod, 0) << w3.bledy.toStdString();
    EXPECT_EQ(JakoTekst(cel),
              QStringLiteral("BOŚ;10,00\nKGHM;123,40\nKGHM;124,00\nKGHM;125,00\nPKOBP;1 234,50\n"
                             "PKOBP;1 240,00\nWIG;23 456,78\nWIG;23 500,00\nWIG;24 000,00\n"));
}

TEST_F(CliQuotesExport, ManyFiles) {
    const QString dni = root.filePath(QStringLiteral("dni"));
    ASSERT_TRUE(QDir().mkpath(dni));
    const TWynikCli w =
        Eksport({QStringLiteral("--to"), dni, QStringLiteral("--many"), QStringLiteral("date"),
                 QStringLiteral("--ext"), QStringLiteral(".csv"), QStringLiteral("--fields"),
                 QStringLiteral("NCV"), QStringLiteral("--header"), QStringLiteral("not written")});
    EXPECT_EQ(w.kod, 0) << w.bledy.toStdString();
    EXPECT_EQ(Katalog(dni), ZlotyPlik(QStringLiteral("export-wiele-dni.txt"), Katalog(dni)));

    // Named by security, starting at the last day of the index exported there before.
    const QString papiery = root.filePath(QStringLiteral("papiery"));
    ASSERT_TRUE(QDir().mkpath(papiery));
    Zapisz(papiery + QStringLiteral("/WIG.txt"), "WIG,20040312,23456.78\r\nWIG,20040315,23500.00\r\n");
    const TWynikCli w2 =
        Eksport({QStringLiteral("--to"), papiery, QStringLiteral("--many"), QStringLiteral("name"),
                 QStringLiteral("--fields"), QStringLiteral("NDC"), QStringLiteral("--sep"),
                 QStringLiteral(","), QStringLiteral("--decimal"), QStringLiteral("."),
                 QStringLiteral("--date-format"), QStringLiteral("rrrrmmdd"), QStringLiteral("--from-wig")});
    EXPECT_EQ(w2.kod, 0) << w2.bledy.toStdString();
    EXPECT_EQ(Katalog(papiery), ZlotyPlik(QStringLiteral("export-wiele-nazw.txt"), Katalog(papiery)));
}

TEST_F(CliQuotesExport, RefusalsAndErrors) {
    const QString cel = root.filePath(QStringLiteral("x.txt"));
    struct {
        QStringList argumenty;
        int kod;
        const char* bledy; // the start of stderr
    } const przypadki[] = {
        {{QStringLiteral("--fields"), QStringLiteral("NC")},
         1,
         "info: Nie wybrałeś katalogu (lub pliku) docelowego!\n"},
        {{QStringLiteral("--to"), cel, QStringLiteral("--date-format"), QStringLiteral("rrrr hh")},
         1,
         "error 920: Błąd konwersji danych!\n"},
        {{QStringLiteral("--to"), cel, QStringLiteral("--fields"), QStringLiteral("NX")},
         2,
         "merkat-cli quotes export: --fields"},
        {{QStringLiteral("--to"), cel, QStringLiteral("--thousands"), QStringLiteral("comma")},
         2,
         "merkat-cli quotes export: --thousands"},
        {{QStringLiteral("--to"), cel, QStringLiteral("--from-wig")},
         2,
         "merkat-cli quotes export: --from-wig"},
        {{QStringLiteral("--to"), cel, QStringLiteral("--many"), QStringLiteral("name"),
          QStringLiteral("--ext"), QStringLiteral("/../x")},
         2,
         "merkat-cli quotes export: --ext"},
        {{QStringLiteral("--to"), cel, QStringLiteral("--from"), QStringLiteral("15.03.2004")},
         2,
         "merkat-cli quotes export: --from"},
        {{QStringLiteral("--to"), cel, QStringLiteral("extra")},
         2,
         "merkat-cli quotes export: nieznany argument extra"},
    };
    for (const auto& p : przypadki) {
        const TWynikCli w = Eksport(p.argumenty);
        EXPECT_EQ(w.kod, p.kod) << p.argumenty.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(w.bledy.startsWith(QString::fromUtf8(p.bledy))) << w.bledy.toStdString();
        EXPECT_FALSE(QFile::exists(cel));
    }
    ASSERT_TRUE(QFile::remove(root.filePath(QStringLiteral("dane/kursy/wgpw_all.dat"))));
    const TWynikCli brak = Eksport({QStringLiteral("--to"), cel});
    EXPECT_EQ(brak.kod, 1);
    EXPECT_EQ(brak.bledy, QStringLiteral("info: Brak notowań!\n"));
}

// The named sets of the conversion window, in the user's settings file that merkat-cli opens:
// QSettings("Valdor", "MK") below the test's own home, emptied for each test.
class CliQuotesSettings : public CliQuotesExport {
protected:
    const QString plikUstawien = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Valdor/MK.conf");
    void SetUp() override {
        CliQuotesExport::SetUp();
        ASSERT_FALSE(qEnvironmentVariable("XDG_CONFIG_HOME").isEmpty());
        QFile::remove(plikUstawien);
    }
    TWynikCli Ustawienia(const QStringList& a, bool tak = false) {
        QStringList argumenty{QStringLiteral("--root"), root.path()};
        if (tak) {
            argumenty << QStringLiteral("--yes");
        }
        return UruchomCli(argumenty + QStringList{QStringLiteral("quotes"), QStringLiteral("settings")} + a);
    }
};

TEST_F(CliQuotesSettings, SavedSetsListShowExportAndDelete) {
    const QString cel = root.filePath(QStringLiteral("kursy.txt"));
    struct {
        QStringList argumenty;
        bool tak;
    } const kroki[] = {
        {{QStringLiteral("save"), QStringLiteral("Tygodniowy"), QStringLiteral("--to"), cel,
          QStringLiteral("--fields"), QStringLiteral("NDC"), QStringLiteral("--date-format"),
          QStringLiteral("rrrrmmdd"), QStringLiteral("--from"), QStringLiteral("2004-03-15"),
          QStringLiteral("--header"), QStringLiteral("name;date;close")},
         true},
        {{QStringLiteral("save"), QStringLiteral("Wszystko dzienne"), QStringLiteral("--fields"),
          QStringLiteral("DNOHLCV"), QStringLiteral("--sep"), QStringLiteral(" , "),
          QStringLiteral("--decimal"), QStringLiteral("."), QStringLiteral("--thousands"),
          QStringLiteral("apostrophe"), QStringLiteral("--sort"), QStringLiteral("date"),
          QStringLiteral("--many"), QStringLiteral("date"), QStringLiteral("--from"),
          QStringLiteral("2004-03-16")},
         true},
        {{QStringLiteral("list")}, false},
        {{QStringLiteral("show"), QStringLiteral("Tygodniowy")}, false},
    };
    QString transkrypt;
    for (const auto& k : kroki) {
        const TWynikCli w = Ustawienia(k.argumenty, k.tak);
        EXPECT_EQ(w.kod, 0) << k.argumenty.join(u' ').toStdString() << "\n" << w.bledy.toStdString();
        transkrypt += QStringLiteral("$ quotes settings ") + k.argumenty.join(u' ') + QLatin1Char('\n') +
                      w.bledy + w.wyjscie;
    }
    transkrypt.replace(root.path(), QStringLiteral("ROOT"));
    EXPECT_EQ(transkrypt, ZlotyPlik(QStringLiteral("quotes-settings.txt"), transkrypt));

    // Stored where the window keeps them, under the value names it has always used.
    QSettings s(plikUstawien, QSettings::IniFormat);
    EXPECT_EQ(s.childGroups(), QStringList{QStringLiteral("Konwerter")});
    EXPECT_EQ(s.value(QStringLiteral("Konwerter/Tygodniowy/Wartości")).toString(), QStringLiteral("NDC"));
    EXPECT_EQ(s.value(QStringLiteral("Konwerter/Tygodniowy/Konwertuj do")).toString(), cel);
    EXPECT_EQ(s.value(QStringLiteral("Konwerter/Wszystko dzienne/Seperator")).toString(),
              QStringLiteral(","));
    EXPECT_EQ(s.value(QStringLiteral("Konwerter/Wszystko dzienne/Seperator tysięcy")).toInt(), 1);

    // The export takes the set: target, fields, date format, header and the starting date.
    const TWynikCli e = Eksport({QStringLiteral("--settings"), QStringLiteral("Tygodniowy")});
    EXPECT_EQ(e.kod, 0) << e.bledy.toStdString();
    EXPECT_EQ(JakoTekst(cel), QStringLiteral("name;date;close\nKGHM;20040315;124,00\nKGHM;20040316;125,00\n"
                                             "PKOBP;20040315;1240,00\nWIG;20040315;23500,00\n"
                                             "WIG;20040316;24000,00\n"));
    // Options given change it for that export only.
    const TWynikCli z = Eksport({QStringLiteral("--settings"), QStringLiteral("Tygodniowy"),
                                 QStringLiteral("--fields"), QStringLiteral("NC"), QStringLiteral("--from"),
                                 QStringLiteral("2004-03-16"), QStringLiteral("--replace")});
    EXPECT_EQ(z.kod, 0) << z.bledy.toStdString();
    EXPECT_EQ(JakoTekst(cel), QStringLiteral("name;date;close\nKGHM;125,00\nWIG;24000,00\n"));
    EXPECT_EQ(Ustawienia({QStringLiteral("show"), QStringLiteral("Tygodniowy")}).wyjscie,
              ZlotyPlik(QStringLiteral("quotes-settings.txt"))
                  .section(QStringLiteral("$ quotes settings show Tygodniowy\n"), 1)
                  .replace(QStringLiteral("ROOT"), root.path()));

    const TWynikCli d = Ustawienia({QStringLiteral("delete"), QStringLiteral("Wszystko dzienne")});
    EXPECT_EQ(d.kod, 0) << d.bledy.toStdString();
    EXPECT_EQ(Ustawienia({QStringLiteral("list")}).wyjscie, QStringLiteral("Tygodniowy\n"));
}

TEST_F(CliQuotesSettings, Refusals) {
    const QString cel = root.filePath(QStringLiteral("x.txt"));
    ASSERT_EQ(
        Ustawienia({QStringLiteral("save"), QStringLiteral("Jest"), QStringLiteral("--to"), cel}, true).kod,
        0);
    struct {
        QStringList argumenty;
        bool tak;
        int kod;
        QString bledy; // the start of stderr
    } const przypadki[] = {
        // The window's question, answered no without --yes.
        {{QStringLiteral("save"), QStringLiteral("Nowy")},
         false,
         1,
         QStringLiteral("question: Zapisać ustawienia? -> nie\n")},
        {{QStringLiteral("save"), QStringLiteral("a/b")},
         true,
         1,
         QStringLiteral("info: Podaj nazwę ustawień: niepustą, bez znaków \"/\" i \"\\\"!\n")},
        {{QStringLiteral("save"), QStringLiteral(" ")},
         true,
         1,
         QStringLiteral("info: Podaj nazwę ustawień")},
        {{QStringLiteral("save"), QStringLiteral("Nowy"), QStringLiteral("--ext"), QStringLiteral(".csv")},
         true,
         2,
         QStringLiteral("merkat-cli quotes settings save: --ext nie należy")},
        {{QStringLiteral("save"), QStringLiteral("Nowy"), QStringLiteral("--replace")},
         true,
         2,
         QStringLiteral("merkat-cli quotes settings save: --replace nie należy")},
        {{QStringLiteral("save"), QStringLiteral("--to"), cel},
         true,
         2,
         QStringLiteral("merkat-cli quotes settings save: oczekiwano nazwy")},
        {{QStringLiteral("save"), QStringLiteral("Nowy"), QStringLiteral("--fields"), QStringLiteral("NQ")},
         true,
         2,
         QStringLiteral("merkat-cli quotes settings save: --fields")},
        {{QStringLiteral("show"), QStringLiteral("Nowy")},
         false,
         1,
         QStringLiteral("error 346: Błędne dane ustawień konwersji!\n")},
        {{QStringLiteral("show"), QStringLiteral("")}, false, 1, QStringLiteral("error 346:")},
        {{QStringLiteral("show")}, false, 2, QStringLiteral("merkat-cli quotes settings show: oczekiwano")},
        {{QStringLiteral("delete"), QStringLiteral("Nowy")},
         false,
         1,
         QStringLiteral("info: Nie ma ustawień konwersji o nazwie Nowy!\n")},
        {{QStringLiteral("delete"), QStringLiteral("jest")},
         false,
         1,
         QStringLiteral("info: Nie ma ustawień")},
        {{QStringLiteral("list"), QStringLiteral("Jest")},
         false,
         2,
         QStringLiteral("merkat-cli quotes settings list: nieznany argument")},
    };
    for (const auto& p : przypadki) {
        const TWynikCli w = Ustawienia(p.argumenty, p.tak);
        EXPECT_EQ(w.kod, p.kod) << p.argumenty.join(u' ').toStdString();
        EXPECT_TRUE(w.bledy.startsWith(p.bledy)) << p.argumenty.join(u' ').toStdString() << "\n"
                                                 << w.bledy.toStdString();
        EXPECT_EQ(w.wyjscie, QString()) << p.argumenty.join(u' ').toStdString();
    }
    EXPECT_EQ(Ustawienia({QStringLiteral("list")}).wyjscie, QStringLiteral("Jest\n"));
    // An export from a set that is not there writes nothing.
    const TWynikCli e =
        Eksport({QStringLiteral("--settings"), QStringLiteral("Nowy"), QStringLiteral("--to"), cel});
    EXPECT_EQ(e.kod, 1);
    EXPECT_EQ(e.bledy, QStringLiteral("error 346: Błędne dane ustawień konwersji!\n"));
    EXPECT_FALSE(QFile::exists(cel));
}

} // namespace
} // namespace merkat::test
