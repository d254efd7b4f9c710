#include "core/market/ListKursowPliki.h"
#include "demo/GeneratorPakietow.h"
#include "support/KomunikatyTestowe.h"

#include "core/common/Daty.h"
#include "core/common/NumeryBledow.h"
#include "core/common/Pliki.h"
#include "core/common/WpisyPaczki.h"
#include "core/import/ImportAktualizacji.h"
#include "core/market/ListKursow.h"
#include "core/organizer/OrganizerImportu.h"
#include "core/shell/Kodowanie.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace merkat::test {
namespace {

// Packages and day files as the data service writes them.
using namespace demo;

QString N(const char* s) {
    return QString::fromUtf8(s);
}

QDate D(const char* s) {
    return QDate::fromString(QString::fromLatin1(s), Qt::ISODate);
}

TWpisPaczki W(const char* nazwa, const QByteArray& dane) {
    return {N(nazwa), dane};
}

// The organizer's side of the import, written into the same log as the windows' side, so a test
// sees every step in its order.
class TOrganizerTestowy final : public IOrganizerImportu {
public:
    explicit TOrganizerTestowy(QStringList& log) : log_(log) {}
    void NoweWiadomosciDnia(const QDate& dzien) override {
        log_ << N("wiadomości ") + dzien.toString(Qt::ISODate);
    }
    void ZapiszZnaczniki() override { log_ << N("znaczniki"); }

private:
    QStringList& log_;
};

class ImportAktualizacji : public ::testing::Test {
protected:
    QTemporaryDir root;
    QTemporaryDir pk;
    QStringList log;
    TKomunikatyTestowe komunikaty;
    TOrganizerTestowy organizer{log};
    TImportAktualizacji import{root.path(), komunikaty, organizer, Okna()};

    TOknaImportu Okna() {
        TOknaImportu o;
        o.Napis = [this](const QString& n) {
            log << N("napis ") + n;
        };
        o.PrzyciskStop = [this](bool w) {
            log << (w ? N("stop wł.") : N("stop wył."));
        };
        o.PrzeladujBaner = [this](const QStringList& b) {
            log << N("baner ") + b.join(QLatin1Char(','));
        };
        o.OdswiezReklamy = [this] {
            log << N("reklamy");
        };
        return o;
    }
    TPostep Postep() {
        return [this](qint64 z, qint64 w) {
            log << N("postęp %1/%2").arg(z).arg(w);
            return true;
        };
    }
    QString R(const char* n) const { return root.filePath(N(n)); }
    QString Pk(const char* n) const { return pk.filePath(N(n)); }
    void Dni(const QByteArray& linie) {
        ZapiszPlik(R("tmp/dats.ini"), linie);
        import.Utworz();
    }
    std::vector<int> Wszystkie() const {
        std::vector<int> w;
        for (std::size_t i = 0; i < import.Pakiety().size(); ++i) {
            w.push_back(static_cast<int>(i));
        }
        return w;
    }
    bool ImportujWszystkie(const TPostep& postep = DalejBezPostepu) {
        import.Listuj(pk.path());
        return import.Importuj(Wszystkie(), postep);
    }
    QStringList Bz() const { return QDir(R("tmp/bz")).entryList(QDir::Files | QDir::Hidden); }
    // Every file below the root with its content, leaving out the scratch folder.
    QMap<QString, QByteArray> PlikiPozaBz() const {
        QMap<QString, QByteArray> w;
        QDirIterator it(root.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString p = QDir(root.path()).relativeFilePath(it.next());
            if (!p.startsWith(N("tmp/bz/"))) {
                w.insert(p, CzytajPlik(R(p.toUtf8().constData())));
            }
        }
        return w;
    }
    // The securities of the reloaded database as "NAME kind: day price; ...".
    QStringList Przeladuj() {
        ZapiszPlik(R("dane/kursy/obligacje.nom"), "DS=1000\r\n");
        TKomunikatyTestowe k;
        TListKursow lista;
        lista.Inicjuj();
        lista.Laduj(R("dane/kursy/wgpw.dat"), k);
        EXPECT_TRUE(k.Cisza());
        QStringList w;
        for (const TKursyPapieru& p : lista.Papiery()) {
            QStringList kursy;
            for (const TKursDnia& d : p.Kursy) {
                kursy << TekstDaty(d.Data) + QLatin1Char(' ') + QString::number(d.Kurs);
            }
            w << p.Nazwa + QLatin1Char(' ') + QString::number(p.Typ) + N(": ") + kursy.join(N("; "));
        }
        return w;
    }
    bool ZglosilBlad(const QString& fragment) const {
        return komunikaty.Bledy.size() == 1 && komunikaty.Bledy[0].numer.startsWith(N("MK001")) &&
               komunikaty.Bledy[0].tekst.contains(fragment);
    }
};

TEST_F(ImportAktualizacji, ImportsGeneratedPackagesIntoAnEmptyRootStepByStep) {
    // Without tmp/dats.ini the list starts empty, the failed read reported as nobody caught it.
    import.Utworz();
    ASSERT_EQ(komunikaty.NumeryBledow().size(), 1);
    EXPECT_TRUE(komunikaty.Bledy[0].tekst.contains(N("dats.ini")));
    komunikaty.Bledy.clear();

    ZapiszPakiet(pk.path(), D("2001-03-05"), {Dzienny(N("PKOBP"), 25.5, 1000), Dzienny(N("ŻYWIEC"), 300, 5)},
                 {W("info1.txt", "ID1\r\nNagłówek\r\n5\r\n"), W("info1.swf", "tresc"), W("main.swf", "baner"),
                  W("20010305.kal", "Tytuł\r\nTreść\r\n"), W("asymilacje.txt", "STARA\r\nNOWA\r\n")});
    ZapiszPakiet(pk.path(), D("2001-03-06"),
                 {Dzienny(N("PKOBP"), 26, 1200), Dzienny(N("DS1109"), 101.5, 20, 'O')});
    import.Pokaz();
    import.Listuj(pk.path());
    ASSERT_EQ(import.Pakiety().size(), 2u);
    EXPECT_EQ(import.Pakiety()[0].Podpis, N("2001-03-05 (poniedziałek)"));

    ASSERT_TRUE(import.Importuj({1, 0}, Postep())) << komunikaty.NumeryBledow().join(N(",")).toStdString();
    EXPECT_TRUE(import.ZakonczonoImport());
    EXPECT_TRUE(import.WymagaPrzeladowania());
    EXPECT_EQ(import.DopisaneDni(), 2);
    EXPECT_EQ(log,
              QStringList({N("stop wł."), N("napis Dekompresuję dane ..."), N("postęp 0/2"), N("postęp 1/2"),
                           N("postęp 2/2"), N("stop wył."), N("baner "), N("wiadomości 2001-03-05"),
                           N("znaczniki"), N("reklamy"), N("napis Dekoduję dane ..."), N("postęp 0/2"),
                           N("postęp 1/2"), N("postęp 2/2")}));
    EXPECT_TRUE(komunikaty.Bledy.empty());

    // What the package installed, and where.
    EXPECT_EQ(QDir(R("dane/pic/other")).entryList(QDir::Files, QDir::Name),
              QStringList({N("info1.swf"), N("info1.txt"), N("main.swf")}));
    EXPECT_EQ(CzytajPlik(R("dane/banner.swf")), QByteArray("baner"));
    EXPECT_EQ(CzytajPlik(R("dane/asymilacje.txt")), QByteArray("STARA\r\nNOWA\r\n"));
    EXPECT_EQ(CzytajPlik(R("dane/news/20010305.dat")), N("Tytuł\r\nTreść\r\n").toUtf8());
    EXPECT_TRUE(Bz().isEmpty());
    // The new small files went into mk.dat at once, and lie loose again.
    QStringList spakowane;
    for (const TWpisPaczki& w : CzytajWpisyPaczkiZPliku(R("mk.dat"))) {
        spakowane << w.Nazwa;
    }
    EXPECT_EQ(spakowane, QStringList({N("asymilacje.txt"), N("banner.swf")}));
    EXPECT_TRUE(QFile::exists(R("dane/banner.swf")));

    // The days are recorded: the packages are listed no more, and exit writes the scrambled list.
    EXPECT_EQ(import.ListaDni().Dni(), QStringList({N("2001-03-05"), N("2001-03-06")}));
    import.Listuj(pk.path());
    EXPECT_TRUE(import.Pakiety().empty());
    import.Zapisz();
    EXPECT_EQ(CzytajPlik(R("tmp/dats.ini")), QByteArray("2001-03-05\r\n2001-03-06\r\n"));
    EXPECT_EQ(DekodujBajty(CzytajPlik(R("dane/pobr.dat")), "QX"),
              std::optional<QByteArray>("2001-03-05\r\n2001-03-06\r\n"));

    EXPECT_EQ(Przeladuj(), QStringList({N("PKOBP 0: 2001-03-05 25.5; 2001-03-06 26"),
                                        N("ŻYWIEC 0: 2001-03-05 300"), N("DS1109 1: 2001-03-06 101.5")}));
}

TEST_F(ImportAktualizacji, ADayCarriedTwiceOrImportedBeforeIsMergedOnce) {
    Dni("2001-03-04\r\n");
    // Two packages carry the day 2001-03-05; in list order (equal captions, then file names) the
    // later one's day file is the one unpacked last.
    ZapiszPakiet(pk.path(), D("2001-03-05"), {Dzienny(N("PKOBP"), 25, 1)});
    ZapiszPlik(Pk("20010305_poprawka.dat"),
               Pakiet(D("2001-03-05"), {WpisDnia(D("2001-03-05"), {Dzienny(N("PKOBP"), 25.5, 1)})}));
    // A package of a new day that also carries a day imported before.
    ZapiszPakiet(pk.path(), D("2001-03-06"), {Dzienny(N("PKOBP"), 26, 1)},
                 {WpisDnia(D("2001-03-04"), {Dzienny(N("PKOBP"), 24, 1)})});
    import.Listuj(pk.path());
    ASSERT_EQ(import.Pakiety().size(), 3u);
    ASSERT_TRUE(import.Importuj(Wszystkie()));
    EXPECT_EQ(import.DopisaneDni(), 2);
    EXPECT_EQ(import.ListaDni().Dni(), QStringList({N("2001-03-04"), N("2001-03-05"), N("2001-03-06")}));
    EXPECT_EQ(Przeladuj(), QStringList({N("PKOBP 0: 2001-03-05 25.5; 2001-03-06 26")}));
    EXPECT_TRUE(Bz().isEmpty());
}

TEST_F(ImportAktualizacji, AStopWhileUnpackingSkipsTheLaterStepsAndStillCompletes) {
    Dni("");
    ZapiszPakiet(pk.path(), D("2001-03-05"), {Dzienny(N("PKOBP"), 25, 1)},
                 {W("info.txt", "x"), W("20010305.kal", "t")});
    ZapiszPakiet(pk.path(), D("2001-03-06"), {Dzienny(N("PKOBP"), 26, 1)});
    // The stop comes as the window's button (Przerwij, pressed while messages are processed) or as
    // the progress callback's answer.
    for (const bool przyciskiem : {true, false}) {
        log.clear();
        import.Pokaz();
        const bool wynik = ImportujWszystkie([&](qint64 z, qint64) {
            if (z == 1 && przyciskiem) {
                import.Przerwij();
            }
            return przyciskiem || z < 1;
        });
        EXPECT_TRUE(wynik);
        EXPECT_TRUE(import.ZakonczonoImport());
        EXPECT_TRUE(import.WymagaPrzeladowania());
        EXPECT_EQ(import.DopisaneDni(), 0);
        EXPECT_EQ(log, QStringList({N("stop wł."), N("napis Dekompresuję dane ..."), N("stop wył.")}));
        EXPECT_TRUE(import.ListaDni().Dni().isEmpty());
        EXPECT_TRUE(QDir(R("tmp/bz")).exists());
        EXPECT_TRUE(Bz().isEmpty());
        EXPECT_FALSE(QFile::exists(R("dane")));
        EXPECT_FALSE(QFile::exists(R("mk.dat")));
    }
    // The request is no longer pending: a new listing sees every package.
    import.Listuj(pk.path());
    EXPECT_EQ(import.Pakiety().size(), 2u);
    EXPECT_TRUE(komunikaty.Cisza());
}

TEST_F(ImportAktualizacji, APackageWithABadNameOrACutEntryEndsTheImportWritingNothing) {
    Dni("");
    ZapiszPakiet(pk.path(), D("2001-03-05"), {Dzienny(N("PKOBP"), 25, 1)});
    const QByteArray dobry = PiszWpisPaczki(N("20010306.dat"), PlikDnia({Dzienny(N("PKOBP"), 26, 1)}));
    QByteArray ucinany = PiszWpisPaczki(N("info.txt"), "abcdef");
    ucinany.chop(1);
    const struct {
        const char* opis;
        QByteArray wpisy;
        const char* komunikat;
    } przypadki[] = {
        {"../x", dobry + PiszWpisPaczki(N("../x"), "x"), "niedozwolonej nazwie \"../x\""},
        {"a/b", PiszWpisPaczki(N("a/b"), "x") + dobry, "niedozwolonej nazwie \"a/b\""},
        {"cut", dobry + ucinany, "długość danych wykracza poza koniec pliku"},
    };
    for (const auto& p : przypadki) {
        const QString zly = Pk("20010306.dat");
        ZapiszPlik(zly, NaglowekPakietu(D("2001-03-06")) + p.wpisy);
        komunikaty.Bledy.clear();
        const auto przed = PlikiPozaBz();
        EXPECT_FALSE(ImportujWszystkie()) << p.opis;
        EXPECT_TRUE(ZglosilBlad(N(p.komunikat)) && komunikaty.Bledy[0].tekst.contains(zly))
            << p.opis << ": " << (komunikaty.Bledy.empty() ? "" : komunikaty.Bledy[0].tekst.toStdString());
        EXPECT_FALSE(import.ZakonczonoImport());
        EXPECT_FALSE(import.WymagaPrzeladowania());
        EXPECT_EQ(PlikiPozaBz(), przed) << p.opis;
        // Only the good package that came first reached the scratch folder.
        EXPECT_EQ(Bz(), QStringList({N("20010305.dat")})) << p.opis;
        EXPECT_TRUE(import.ListaDni().Dni().isEmpty());
    }
    // The next import starts from an empty scratch folder.
    import.Listuj(pk.path());
    ASSERT_EQ(import.Pakiety().size(), 2u);
    komunikaty.Bledy.clear();
    ASSERT_TRUE(import.Importuj({0}));
    EXPECT_EQ(Przeladuj(), QStringList({N("PKOBP 0: 2001-03-05 25")}));
}

TEST_F(ImportAktualizacji, RenamePairsApplyToCompanyFilesAndCannotLeaveTheQuoteFolder) {
    Dni("");
    TKursPelny r;
    r.Nazwa = N("X");
    ZapiszPlik(R("dane/kursy/STARA.kur"), Bajty<TKursPelny>({r}));
    ZapiszPlik(R("dane/kursy/NOWA.kur"), Bajty<TKursPelny>({r}));
    ZapiszPlik(R("dane/kursy/Y.kur"), Bajty<TKursPelny>({r}));
    // What "../x" would name from dane/kursy/.
    ZapiszPlik(R("dane/x.kur"), Bajty<TKursPelny>({r}));
    ZapiszPlik(R("dane/asymilacje.txt"), "POPRZEDNIA\r\nLISTA\r\n");
    // Pairs: a rename, one whose old name leaves the folder, one without an old file, and a last
    // line without its pair.
    const QByteArray asymilacje = "STARA\r\nNOWA\r\n../x\r\nY\r\nBRAK\r\nNOWA\r\nSAMOTNA\r\n";
    ZapiszPakiet(pk.path(), D("2001-03-05"), {}, {W("asymilacje.txt", asymilacje)});
    ASSERT_TRUE(ImportujWszystkie());

    EXPECT_FALSE(QFile::exists(R("dane/kursy/STARA.kur")));
    EXPECT_EQ(CzytajPlik(R("dane/kursy/NOWA.kur")).size(), 2 * qsizetype(TKursPelny::Rozmiar));
    EXPECT_EQ(CzytajPlik(R("dane/kursy/Y.kur")).size(), qsizetype(TKursPelny::Rozmiar));
    EXPECT_EQ(CzytajPlik(R("dane/x.kur")).size(), qsizetype(TKursPelny::Rozmiar));
    EXPECT_EQ(CzytajPlik(R("dane/asymilacje.txt")), asymilacje);
    EXPECT_FALSE(QFile::exists(R("dane/pic/other/asymilacje.txt")));
    EXPECT_EQ(komunikaty.Info,
              QStringList({N("Dokonałem zmiany nazwy sółki \"STARA\" na \"NOWA\"!"),
                           N("Nazwa \"../x\" nie może być nazwą pliku - zmiana nazwy spółki pominięta!")}));
    EXPECT_TRUE(komunikaty.Bledy.empty());
}

TEST_F(ImportAktualizacji, NewsNamesMustBeginWithADay) {
    Dni("");
    ZapiszPakiet(
        pk.path(), D("2001-03-05"), {},
        {W("20010305.kal", "a"), W("20010306_wieczor.kal", "b"), W("..010305.kal", "c"), W("abc.kal", "d")});
    ASSERT_TRUE(ImportujWszystkie());
    EXPECT_EQ(QDir(R("dane/news")).entryList(QDir::Files, QDir::Name),
              QStringList({N("20010305.dat"), N("20010306.dat")}));
    EXPECT_EQ(CzytajPlik(R("dane/news/20010306.dat")), QByteArray("b"));
    EXPECT_EQ(log.filter(N("wiadomości")) + log.filter(N("znaczniki")),
              QStringList({N("wiadomości 2001-03-05"), N("wiadomości 2001-03-06"), N("znaczniki")}));
    ASSERT_EQ(komunikaty.Info.size(), 2);
    EXPECT_TRUE(komunikaty.Info[0].contains(N("\"..010305.kal\"")));
    EXPECT_TRUE(komunikaty.Info[1].contains(N("\"abc.kal\"")));
    EXPECT_TRUE(Bz().isEmpty());
}

TEST_F(ImportAktualizacji, TextsReplaceTheirNamesakesAnimationsDoNot) {
    Dni("");
    ZapiszPlik(R("dane/pic/other/INFO.TXT"), "stary tekst");
    ZapiszPlik(R("dane/pic/other/info.swf"), "stara animacja");
    ZapiszPakiet(pk.path(), D("2001-03-05"), {},
                 {W("info.txt", "nowy tekst"), W("info.swf", "nowa animacja"), W("main.swf", "baner")});
    ASSERT_TRUE(ImportujWszystkie());
    // Names are matched without letter case: the text replaces the file it names, which keeps its
    // spelling.
    EXPECT_EQ(QDir(R("dane/pic/other")).entryList(QDir::Files, QDir::Name),
              QStringList({N("INFO.TXT"), N("info.swf"), N("main.swf")}));
    EXPECT_EQ(CzytajPlik(R("dane/pic/other/INFO.TXT")), QByteArray("nowy tekst"));
    EXPECT_EQ(CzytajPlik(R("dane/pic/other/info.swf")), QByteArray("stara animacja"));
    EXPECT_EQ(CzytajPlik(R("dane/banner.swf")), QByteArray("baner"));
    EXPECT_TRUE(Bz().isEmpty());
}

TEST_F(ImportAktualizacji, ADayThatFailsToMergeEndsTheImportAndStaysImportable) {
    Dni("");
    QByteArray ucieta = PlikDnia({Dzienny(N("PKOBP"), 26, 1)});
    ucieta.chop(1);
    const struct {
        const char* opis;
        TWpisPaczki wpis;
        const char* komunikat;
    } przypadki[] = {
        {"cut inside a record", W("20010306.dat", ucieta), "wielokrotnością rekordu"},
        {"no date", W("2001xx06.dat", PlikDnia({Dzienny(N("PKOBP"), 26, 1)})), "nie tworzy daty"},
    };
    for (const auto& p : przypadki) {
        QDir(R("dane/kursy")).removeRecursively();
        ZapiszPakiet(pk.path(), D("2001-03-05"), {Dzienny(N("PKOBP"), 25, 1)}, {p.wpis});
        komunikaty.Bledy.clear();
        EXPECT_FALSE(ImportujWszystkie()) << p.opis;
        EXPECT_TRUE(ZglosilBlad(N(p.komunikat))) << p.opis;
        EXPECT_FALSE(import.ZakonczonoImport());
        // The day merged before the failure is in the database and in the list, so the database
        // must be reloaded; the failed day is in neither.
        EXPECT_TRUE(import.WymagaPrzeladowania());
        EXPECT_EQ(import.ListaDni().Dni(), QStringList({N("2001-03-05")})) << p.opis;
        EXPECT_EQ(Przeladuj(), QStringList({N("PKOBP 0: 2001-03-05 25")})) << p.opis;
        Dni("");
    }
}

// The window's creation at start-up and its destruction at exit: a root that never had a day list
// is no failed read and gets no list file until a day is imported.
TEST(ImportAktualizacjiListaDni, ARootWithoutADayListStartsEmptyAndKeepsOnlyImportedDays) {
    const struct {
        const char* opis;
        bool pobr;        // dane/pobr.dat there at start-up
        const char* dats; // tmp/dats.ini as start-up unscrambled it; null: none
        bool importuj;    // a package of 2001-03-05 imported during the run
        bool blad;        // MK001 about tmp/dats.ini reported at creation
        QStringList lista;
        bool zapisano;
    } przypadki[] = {
        {"first run, nothing imported", false, nullptr, false, false, {}, false},
        {"first run, a day imported", false, nullptr, true, false, {N("2001-03-05")}, true},
        {"a list unscrambled", true, "2001-03-04\r\n", false, false, {N("2001-03-04")}, true},
        {"an empty list of an earlier run", true, "", false, false, {}, true},
        {"a plain copy left without its file",
         false,
         "2001-03-04\r\n",
         true,
         false,
         {N("2001-03-04"), N("2001-03-05")},
         true},
        // dane/pobr.dat is there but could not be unscrambled: the designed failed read.
        {"the list could not be unscrambled", true, nullptr, false, true, {}, true},
    };
    for (const auto& p : przypadki) {
        QTemporaryDir root;
        QTemporaryDir pk;
        if (p.pobr) {
            ZapiszPlik(root.filePath(N("dane/pobr.dat")), "zepsuty");
        }
        if (p.dats) {
            ZapiszPlik(root.filePath(N("tmp/dats.ini")), p.dats);
        }
        TKomunikatyTestowe komunikaty;
        QStringList log;
        TOrganizerTestowy organizer{log};
        TImportAktualizacji import{root.path(), komunikaty, organizer};
        import.UtworzPrzyStarcie();
        ASSERT_EQ(komunikaty.Bledy.size(), p.blad ? 1u : 0u) << p.opis;
        if (p.blad) {
            EXPECT_TRUE(komunikaty.Bledy[0].numer.startsWith(N("MK001"))) << p.opis;
            EXPECT_TRUE(komunikaty.Bledy[0].tekst.contains(N("dats.ini"))) << p.opis;
        }
        if (p.importuj) {
            ZapiszPakiet(pk.path(), D("2001-03-05"), {Dzienny(N("PKOBP"), 25, 1)});
            import.Pokaz();
            import.Listuj(pk.path());
            ASSERT_EQ(import.Pakiety().size(), 1u) << p.opis;
            ASSERT_TRUE(import.Importuj({0})) << p.opis;
        }
        // At exit tmp/ has been emptied before the window goes.
        QFile::remove(root.filePath(N("tmp/dats.ini")));
        EXPECT_EQ(import.ZapiszPrzyWyjsciu(), p.zapisano) << p.opis;
        EXPECT_EQ(import.ListaDni().Dni(), p.lista) << p.opis;
        if (p.zapisano) {
            QByteArray linie;
            for (const QString& d : p.lista) {
                linie += d.toLatin1() + "\r\n";
            }
            EXPECT_EQ(DekodujBajty(CzytajPlik(root.filePath(N("dane/pobr.dat"))), "QX"),
                      std::optional<QByteArray>(linie))
                << p.opis;
        } else {
            EXPECT_FALSE(QFile::exists(root.filePath(N("dane/pobr.dat")))) << p.opis;
            EXPECT_FALSE(QFile::exists(root.filePath(N("tmp/dats.ini")))) << p.opis;
        }
    }
}

} // namespace
} // namespace merkat::test
