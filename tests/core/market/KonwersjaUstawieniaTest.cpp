#include "core/market/KonwersjaUstawienia.h"

#include "core/common/Daty.h"
#include "core/market/Konwersja.h"
#include "core/market/RekordyKursow.h"
#include "support/KomunikatyTestowe.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace merkat {
namespace {

using test::TKomunikatyTestowe;

double Dzien(const char* tekst) {
    double d = 0;
    EXPECT_TRUE(CzytajDate(QString::fromLatin1(tekst), d)) << tekst;
    return d;
}

QStringList Lista(const char* litery) {
    QStringList w;
    for (const char* p = litery; *p; ++p) {
        w << QString(QLatin1Char(*p));
    }
    return w;
}

TEST(KonwersjaPola, ListButtonsInsertRemoveAndMove) {
    // Insertion goes after the first selected chosen row, at the end without a selection.
    QStringList w = Lista("ABC");
    WstawPola(w, {2, 0}, {QStringLiteral("X"), QStringLiteral("Y")});
    EXPECT_EQ(w, Lista("AXYBC"));
    WstawPola(w, {}, {QStringLiteral("X")});
    EXPECT_EQ(w, Lista("AXYBCX")); // the same field twice is allowed
    UsunPola(w, {5, 1, 1});
    EXPECT_EQ(w, Lista("AYBC"));

    struct {
        const char* lista;
        QList<int> zaznaczone;
        bool wGore;
        bool przesuniete;
        const char* wynik;
        QList<int> zaznaczonePo;
    } const przypadki[] = {
        {"ABCD", {1, 3}, true, true, "BADC", {0, 2}},
        {"ABCD", {0, 2}, true, false, "ABCD", {0, 2}}, // the first row selected: a beep, nothing moves
        {"ABCD", {2, 1}, false, true, "ADBC", {2, 3}},
        {"ABCD", {1, 3}, false, false, "ABCD", {1, 3}}, // the last row selected
        {"ABCD", {}, true, true, "ABCD", {}},
    };
    for (const auto& p : przypadki) {
        QStringList l = Lista(p.lista);
        QList<int> z = p.zaznaczone;
        EXPECT_EQ(p.wGore ? PrzesunPolaWGore(l, z) : PrzesunPolaWDol(l, z), p.przesuniete) << p.lista;
        EXPECT_EQ(l, Lista(p.wynik));
        EXPECT_EQ(z, p.zaznaczonePo);
    }
}

TEST(KonwersjaPola, HeaderAndLettersOfTheChosenFields) {
    TUstawieniaKonwersji u;
    u.Wybrane = QStringList{QStringLiteral("NAZWA"), QStringLiteral("DATE"), QStringLiteral("CLOSE"),
                            QStringLiteral("VOLUME")};
    u.Separator = QStringLiteral(" ;\t");
    EXPECT_EQ(u.Wartosci(), QStringLiteral("NDCV"));
    EXPECT_EQ(u.SeparatorUzywany(), QStringLiteral(";"));
    EXPECT_EQ(u.NaglowekPol(), QStringLiteral("name;date;close;volume"));
}

TEST(KonwersjaDataOd, LastLineOfWigTxt) {
    struct {
        const char* tresc; // nullptr: no WIG.txt
        const char* data;  // nullptr: the date stays
    } const przypadki[] = {
        {"WIG,20040312,1,2\r\nWIG,20040315,3,4\r\n", "2004-03-15"},
        {"WIG,20040312,1\nWIG,20040316,3", "2004-03-16"}, // no line end after the last line
        {"WIG,20040316", nullptr},                        // no second comma
        {"WIG,2004031,1", nullptr},                       // fewer than 8 characters
        {"WIG,20040230,1", nullptr},                      // no such day
        {"WIG,20040315,1\r\n\r\n", nullptr},              // the last line is empty
        {"WIG,20040315x,1", "2004-03-15"},                // only 8 characters count
        {"", nullptr},
        {nullptr, nullptr},
    };
    for (const auto& p : przypadki) {
        QTemporaryDir dir;
        if (p.tresc != nullptr) {
            QFile f(dir.filePath(QStringLiteral("WIG.txt")));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(p.tresc);
        }
        double data = 12345;
        EXPECT_EQ(DataOdZKatalogu(dir.path(), data), p.data != nullptr) << (p.tresc ? p.tresc : "(brak)");
        EXPECT_EQ(data, p.data ? Dzien(p.data) : 12345) << (p.tresc ? p.tresc : "(brak)");
    }
}

TUstawieniaKonwersji Przykladowe() {
    TUstawieniaKonwersji u;
    u.Wybrane = QStringList{QStringLiteral("NAME"), QStringLiteral("DATE"), QStringLiteral("CLOSE")};
    u.JedenPlik = false;
    u.NazwyPlikowZ = 1;
    u.Separator = QStringLiteral(" | ");
    u.FormatDaty = QStringLiteral("dd.mm.rrrr");
    u.Cel = QStringLiteral("/tmp/eksport/");
    u.UzyjNaglowka = true;
    u.Naglowek = QStringLiteral("Nagłówek ąę");
    u.SortujWgNazwy = false;
    u.PrzecinekDziesietny = false;
    u.SeparatorTysiecy = SepTysiecySpacja;
    u.OdDaty = true;
    u.Data = Dzien("2004-03-15");
    return u;
}

class KonwersjaZestawy : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::unique_ptr<QSettings> ini;
    TKomunikatyTestowe kom;
    void SetUp() override {
        ini = std::make_unique<QSettings>(dir.filePath(QStringLiteral("mk.ini")), QSettings::IniFormat);
    }
};

TEST_F(KonwersjaZestawy, SavedSetLoadsBackAndExportsTheSame) {
    TZestawyKonwersji z(*ini);
    const TUstawieniaKonwersji zapisane = Przykladowe();
    kom.Odpowiedzi = {mrYes};
    EXPECT_TRUE(z.Zapisz(zapisane, QStringLiteral("Mój zestaw"), kom));
    EXPECT_EQ(kom.Pytania, QStringList{QStringLiteral("Zapisać ustawienia?")});
    z.ZapiszBezPytania(TUstawieniaKonwersji{}, QStringLiteral("Domyślny"));
    EXPECT_EQ(z.Nazwy(), (QStringList{QStringLiteral("Domyślny"), QStringLiteral("Mój zestaw")}));

    // The values under their own names, as other copies of the program read them.
    ini->beginGroup(QStringLiteral("Konwerter/Mój zestaw"));
    EXPECT_EQ(ini->allKeys().size(), 13);
    EXPECT_EQ(ini->value(QStringLiteral("Wartości")).toString(), QStringLiteral("NDC"));
    EXPECT_EQ(ini->value(QStringLiteral("Seperator")).toString(), QStringLiteral("|"));
    EXPECT_EQ(ini->value(QStringLiteral("Seperator tysięcy")).toInt(), 2);
    EXPECT_EQ(ini->value(QStringLiteral("Seperator dziesiętny")).toInt(), 0);
    EXPECT_EQ(ini->value(QStringLiteral("Zapisuj dane do jednego pliku")).toInt(), 0);
    EXPECT_EQ(ini->value(QStringLiteral("Nazwy plików z")).toInt(), 1);
    EXPECT_EQ(ini->value(QStringLiteral("Użyj nagłówka")).toInt(), 1);
    EXPECT_EQ(ini->value(QStringLiteral("Data")).toDouble(), Dzien("2004-03-15"));
    ini->endGroup();

    TUstawieniaKonwersji wczytane;
    kom = {};
    kom.Odpowiedzi = {mrYes};
    ASSERT_TRUE(z.Wczytaj(wczytane, QStringLiteral("Mój zestaw"), kom));
    EXPECT_EQ(kom.Pytania, QStringList{QStringLiteral("Odczytać ustawienia?")});
    EXPECT_TRUE(kom.Bledy.empty());
    EXPECT_EQ(wczytane.Wybrane,
              (QStringList{QStringLiteral("NAZWA"), QStringLiteral("DATA"), QStringLiteral("CLOSE")}));
    EXPECT_EQ(wczytane.Separator, QStringLiteral("|"));
    EXPECT_EQ(wczytane.JedenPlik, zapisane.JedenPlik);
    EXPECT_EQ(wczytane.NazwyPlikowZ, zapisane.NazwyPlikowZ);
    EXPECT_EQ(wczytane.FormatDaty, zapisane.FormatDaty);
    EXPECT_EQ(wczytane.Cel, zapisane.Cel);
    EXPECT_EQ(wczytane.UzyjNaglowka, zapisane.UzyjNaglowka);
    EXPECT_EQ(wczytane.Naglowek, zapisane.Naglowek);
    EXPECT_EQ(wczytane.SortujWgNazwy, zapisane.SortujWgNazwy);
    EXPECT_EQ(wczytane.PrzecinekDziesietny, zapisane.PrzecinekDziesietny);
    EXPECT_EQ(wczytane.SeparatorTysiecy, zapisane.SeparatorTysiecy);
    EXPECT_EQ(wczytane.OdDaty, zapisane.OdDaty);
    EXPECT_EQ(wczytane.Data, zapisane.Data);

    // NAZWA, DATA, CLOSE write what NAME, DATE, CLOSE wrote.
    TKursPelny r;
    r.Nazwa = QStringLiteral("KGHM");
    r.Data = Dzien("2004-03-15");
    r.Zamkniecie = 1234.5;
    QByteArray b(TKursPelny::Rozmiar, '\0');
    r.Pisz(reinterpret_cast<std::uint8_t*>(b.data()));
    const QString zrodlo = dir.filePath(QStringLiteral("wgpw_all.dat"));
    QFile f(zrodlo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
    f.close();
    QByteArray wyniki[2];
    int i = 0;
    for (TUstawieniaKonwersji u : {zapisane, wczytane}) {
        u.JedenPlik = true;
        u.Zastap = true;
        u.Cel = dir.filePath(QStringLiteral("wynik.txt"));
        ASSERT_EQ(Konwertuj(u, zrodlo, kom), TWynikKonwersji::Zakonczona);
        QFile w(u.Cel);
        ASSERT_TRUE(w.open(QIODevice::ReadOnly));
        wyniki[i++] = w.readAll();
    }
    EXPECT_EQ(wyniki[0], QByteArray("Nag\xb3\xf3wek \xb9\xea\r\nKGHM|15.03.2004|1 234.50\r\n"));
    EXPECT_EQ(wyniki[1], wyniki[0]);
}

TEST_F(KonwersjaZestawy, MissingValueIsError346AndKeepsWhatWasRead) {
    TZestawyKonwersji z(*ini);
    z.ZapiszBezPytania(Przykladowe(), QStringLiteral("Urwany"));
    ini->remove(QStringLiteral("Konwerter/Urwany/Konwertuj do"));
    TUstawieniaKonwersji u;
    u.Cel = QStringLiteral("przed");
    u.Wybrane = QStringList{QStringLiteral("VOLUME")};
    ASSERT_FALSE(z.WczytajBezPytania(u, QStringLiteral("Urwany"), kom));
    ASSERT_EQ(kom.NumeryBledow(), QStringList{QStringLiteral("346")});
    EXPECT_EQ(kom.Bledy[0].tekst, QStringLiteral("Błędne dane ustawień konwersji!"));
    EXPECT_FALSE(u.JedenPlik);                                   // read before the gap
    EXPECT_EQ(u.Naglowek, QStringLiteral("Nagłówek ąę"));        // read before the gap
    EXPECT_EQ(u.Cel, QStringLiteral("przed"));                   // the missing value
    EXPECT_EQ(u.Wybrane, QStringList{QStringLiteral("VOLUME")}); // after it: not read
    EXPECT_FALSE(u.OdDaty);

    // A value of the wrong kind counts as missing; so does a whole set.
    ini->setValue(QStringLiteral("Konwerter/Zly/Zapisuj dane do jednego pliku"), QStringLiteral("tak"));
    for (const char* nazwa : {"Zly", "Nie ma takiego"}) {
        kom = {};
        TUstawieniaKonwersji d;
        EXPECT_FALSE(z.WczytajBezPytania(d, QString::fromUtf8(nazwa), kom));
        EXPECT_EQ(kom.NumeryBledow(), QStringList{QStringLiteral("346")});
        EXPECT_TRUE(d.JedenPlik);
    }
}

TEST_F(KonwersjaZestawy, AnswerNoTouchesNothing) {
    TZestawyKonwersji z(*ini);
    EXPECT_FALSE(z.Zapisz(Przykladowe(), QStringLiteral("A"), kom));
    EXPECT_TRUE(z.Nazwy().isEmpty());
    z.ZapiszBezPytania(Przykladowe(), QStringLiteral("A"));
    TUstawieniaKonwersji u;
    EXPECT_FALSE(z.Wczytaj(u, QStringLiteral("A"), kom));
    EXPECT_TRUE(u.JedenPlik);
    EXPECT_EQ(kom.Pytania,
              (QStringList{QStringLiteral("Zapisać ustawienia?"), QStringLiteral("Odczytać ustawienia?")}));
    EXPECT_TRUE(kom.Bledy.empty());
}

TEST_F(KonwersjaZestawy, NamesThatAreNoSingleKeyAreRefused) {
    TZestawyKonwersji z(*ini);
    // An empty name would write into Konwerter itself, one with a separator below another key:
    // sets the list never shows.
    struct {
        const char* nazwa;
        bool poprawna;
    } const przypadki[] = {
        {"", false},  {"   ", false},    {"a/b", false},         {"a\\b", false},
        {"/", false}, {"Dzienny", true}, {" z odstępem ", true}, {"Mój zestaw 2", true},
    };
    for (const auto& p : przypadki) {
        const QString nazwa = QString::fromUtf8(p.nazwa);
        EXPECT_EQ(TZestawyKonwersji::PoprawnaNazwa(nazwa), p.poprawna) << p.nazwa;
        kom = {};
        kom.Odpowiedzi = {mrYes};
        EXPECT_EQ(z.Zapisz(Przykladowe(), nazwa, kom), p.poprawna) << p.nazwa;
        // Refused before the question, with the message.
        EXPECT_EQ(kom.Pytania.size(), p.poprawna ? 1 : 0) << p.nazwa;
        EXPECT_EQ(kom.Info, p.poprawna ? QStringList{} : QStringList{TZestawyKonwersji::TekstBlednejNazwy()})
            << p.nazwa;
        EXPECT_EQ(z.ZapiszBezPytania(Przykladowe(), nazwa), p.poprawna) << p.nazwa;
    }
    EXPECT_EQ(z.Nazwy(), (QStringList{QStringLiteral(" z odstępem "), QStringLiteral("Dzienny"),
                                      QStringLiteral("Mój zestaw 2")}));
    ini->sync();
    // Nothing landed in the group itself or below another key.
    ini->beginGroup(QStringLiteral("Konwerter"));
    EXPECT_TRUE(ini->childKeys().isEmpty()) << ini->childKeys().join(u',').toStdString();
    ini->endGroup();
    kom = {};
    TUstawieniaKonwersji u;
    EXPECT_FALSE(z.WczytajBezPytania(u, QString(), kom));
    EXPECT_EQ(kom.NumeryBledow(), QStringList{QStringLiteral("346")});
}

TEST_F(KonwersjaZestawy, DeleteRemovesOnlyThatSet) {
    TZestawyKonwersji z(*ini);
    z.ZapiszBezPytania(Przykladowe(), QStringLiteral("A"));
    z.ZapiszBezPytania(Przykladowe(), QStringLiteral("AB"));
    EXPECT_FALSE(z.Usun(QStringLiteral("B")));
    EXPECT_FALSE(z.Usun(QString())); // not the whole group
    EXPECT_FALSE(z.Usun(QStringLiteral("a")));
    EXPECT_EQ(z.Nazwy(), (QStringList{QStringLiteral("A"), QStringLiteral("AB")}));
    EXPECT_TRUE(z.Usun(QStringLiteral("A")));
    EXPECT_FALSE(z.Istnieje(QStringLiteral("A")));
    EXPECT_EQ(z.Nazwy(), QStringList{QStringLiteral("AB")});
    TUstawieniaKonwersji u;
    EXPECT_FALSE(z.WczytajBezPytania(u, QStringLiteral("A"), kom));
    EXPECT_EQ(kom.NumeryBledow(), QStringList{QStringLiteral("346")});
    EXPECT_TRUE(z.WczytajBezPytania(u, QStringLiteral("AB"), kom));
    EXPECT_EQ(u.FormatDaty, QStringLiteral("dd.mm.rrrr"));
}

// The program's own store: QSettings("Valdor", "MK"), which the test main keeps apart from the
// user's settings. The group is emptied before and after.
class KonwersjaZestawyProgramu : public ::testing::Test {
protected:
    void SetUp() override { Wyczysc(); }
    void TearDown() override { Wyczysc(); }
    static void Wyczysc() {
        QSettings s(QStringLiteral("Valdor"), QStringLiteral("MK"));
        s.remove(QStringLiteral("Konwerter"));
        s.sync();
    }
};

TEST_F(KonwersjaZestawyProgramu, SetsLiveInTheKonwerterGroup) {
    {
        TZestawyKonwersji z;
        z.ZapiszBezPytania(Przykladowe(), QStringLiteral("Tygodniowy"));
    }
    QSettings s(QStringLiteral("Valdor"), QStringLiteral("MK"));
    EXPECT_EQ(s.value(QStringLiteral("Konwerter/Tygodniowy/Format daty")).toString(),
              QStringLiteral("dd.mm.rrrr"));
    TZestawyKonwersji z;
    EXPECT_EQ(z.Nazwy(), QStringList{QStringLiteral("Tygodniowy")});
    TKomunikatyTestowe kom;
    TUstawieniaKonwersji u;
    EXPECT_TRUE(z.WczytajBezPytania(u, QStringLiteral("Tygodniowy"), kom));
    EXPECT_EQ(u.FormatDaty, QStringLiteral("dd.mm.rrrr"));
}

} // namespace
} // namespace merkat
