#include "core/market/Konwersja.h"

#include "core/market/KonwersjaFormaty.h"

#include "core/common/Cp1250.h"
#include "core/common/Daty.h"
#include "core/common/Pliki.h"
#include "core/market/RekordyKursow.h"
#include "support/KomunikatyTestowe.h"
#include "support/TrzymanePliki.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace merkat {
namespace {

using test::TKomunikatyTestowe;
using test::TrzymaneBezNazwy;

double Dzien(const char* tekst) {
    double d = 0;
    EXPECT_TRUE(CzytajDate(QString::fromLatin1(tekst), d)) << tekst;
    return d;
}

TKursPelny Kurs(const char* nazwa, const char* dzien, double zamkniecie, double wolumen = 0,
                double otwarcie = 0, double maksimum = 0, double minimum = 0) {
    TKursPelny r;
    r.Nazwa = QString::fromUtf8(nazwa);
    r.Data = Dzien(dzien);
    r.Zamkniecie = r.KopiaZamkniecia = zamkniecie;
    r.Wolumen = r.KopiaWolumenu = wolumen;
    r.Otwarcie = otwarcie;
    r.Maksimum = maksimum;
    r.Minimum = minimum;
    return r;
}

QByteArray Zakoduj(const std::vector<TKursPelny>& rekordy) {
    QByteArray b(static_cast<qsizetype>(rekordy.size() * TKursPelny::Rozmiar), '\0');
    for (std::size_t i = 0; i < rekordy.size(); ++i) {
        rekordy[i].Pisz(reinterpret_cast<std::uint8_t*>(b.data()) + i * TKursPelny::Rozmiar);
    }
    return b;
}

void Zapisz(const QString& sciezka, const QByteArray& dane) {
    QFile f(sciezka);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << sciezka.toStdString();
    f.write(dane);
}

QByteArray Czytaj(const QString& sciezka) {
    QFile f(sciezka);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<brak pliku>");
}

// The lines as the file holds them, decoded from Windows-1250.
QString Tresc(const QString& sciezka) {
    return ZCp1250(Czytaj(sciezka));
}

// Three sessions, grouped by day as wgpw_all.dat always is; within a day not in name order.
std::vector<TKursPelny> Historia() {
    return {
        Kurs("KGHM", "2004-03-12", 123.4, 12345, 120, 125.5, 119.05),
        Kurs("PKOBP", "2004-03-12", 1234.5, 1000000, 1230, 1240, 1229.99),
        Kurs("BOŚ", "2004-03-12", 10, 7, 10, 10, 10),
        Kurs("KGHM", "2004-03-15", 124),
        Kurs("PKOBP", "2004-03-15", 1240),
        Kurs("AB", "2004-03-15", 5),
        Kurs("KGHM", "2004-03-16", 125),
        Kurs("ABC", "2004-03-16", 6),
    };
}

class KonwersjaEksport : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString zrodlo;
    QString cel;
    TKomunikatyTestowe kom;

    void SetUp() override {
        zrodlo = dir.filePath(QStringLiteral("wgpw_all.dat"));
        cel = dir.filePath(QStringLiteral("kursy.txt"));
        Zapisz(zrodlo, Zakoduj(Historia()));
    }
    TUstawieniaKonwersji Ustawienia(const char* pola) const {
        TUstawieniaKonwersji u;
        for (const char* p = pola; *p; ++p) {
            u.Wybrane << QString(QLatin1Char(*p));
        }
        u.Cel = cel;
        return u;
    }
    TWynikKonwersji Eksport(const TUstawieniaKonwersji& u, const TPostep& postep = DalejBezPostepu) {
        return Konwertuj(u, zrodlo, kom, postep);
    }
};

TEST_F(KonwersjaEksport, OneFileLinesBySettings) {
    struct {
        const char* opis;
        const char* pola;
        std::function<void(TUstawieniaKonwersji&)> ustaw;
        const char* linie; // UTF-8, lines joined by \n
    } const przypadki[] = {
        {"name, day as eight digits, close", "NDC",
         [](TUstawieniaKonwersji& u) { u.FormatDaty = QStringLiteral("rrrrmmdd"); },
         "AB;20040315;5,00\nABC;20040316;6,00\nBOŚ;20040312;10,00\nKGHM;20040312;123,40\nKGHM;20040315;124,"
         "00\n"
         "KGHM;20040316;125,00\nPKOBP;20040312;1234,50\nPKOBP;20040315;1240,00\n"},
        {"thousands separated by a space", "NC",
         [](TUstawieniaKonwersji& u) { u.SeparatorTysiecy = SepTysiecySpacja; },
         "AB;5,00\nABC;6,00\nBOŚ;10,00\nKGHM;123,40\nKGHM;124,00\nKGHM;125,00\nPKOBP;1 234,50\nPKOBP;1 "
         "240,00\n"},
        {"sorted by date, then name; point and apostrophe", "DNV",
         [](TUstawieniaKonwersji& u) {
             u.SortujWgNazwy = false;
             u.PrzecinekDziesietny = false;
             u.SeparatorTysiecy = SepTysiecyApostrof;
             u.FormatDaty = QStringLiteral("dd.mm.rr");
         },
         "12.03.04;BOŚ;7.00\n12.03.04;KGHM;12'345.00\n12.03.04;PKOBP;1'000'000.00\n15.03.04;AB;0.00\n"
         "15.03.04;KGHM;0.00\n15.03.04;PKOBP;0.00\n16.03.04;ABC;0.00\n16.03.04;KGHM;0.00\n"},
        {"a lone tab is no separator", "NC",
         [](TUstawieniaKonwersji& u) { u.Separator = QStringLiteral("\t"); },
         "AB5,00\nABC6,00\nBOŚ10,00\nKGHM123,40\nKGHM124,00\nKGHM125,00\nPKOBP1234,50\nPKOBP1240,00\n"},
        {"blanks around the separator are dropped", "CC",
         [](TUstawieniaKonwersji& u) { u.Separator = QStringLiteral(" |\r\n"); },
         "5,00|5,00\n6,00|6,00\n10,00|10,00\n123,40|123,40\n124,00|124,00\n125,00|125,00\n1234,50|1234,50\n"
         "1240,00|1240,00\n"},
        {"no field: empty lines", "", [](TUstawieniaKonwersji&) {}, "\n\n\n\n\n\n\n\n"},
        {"from a day on", "ND",
         [](TUstawieniaKonwersji& u) {
             u.OdDaty = true;
             u.Data = Dzien("2004-03-15") + 0.75; // the time of day does not count
         },
         "AB;2004-03-15\nABC;2004-03-16\nKGHM;2004-03-15\nKGHM;2004-03-16\nPKOBP;2004-03-15\n"},
        {"every field with a header", "NDOHLCV",
         [](TUstawieniaKonwersji& u) {
             u.OdDaty = true;
             u.Data = Dzien("2004-03-16");
             u.UzyjNaglowka = true;
             u.Naglowek = QStringLiteral("Nazwa;Dzień");
         },
         "Nazwa;Dzień\nABC;2004-03-16;0,00;0,00;0,00;6,00;0,00\nKGHM;2004-03-16;0,00;0,00;0,00;125,00;0,"
         "00\n"},
    };
    for (const auto& p : przypadki) {
        TUstawieniaKonwersji u = Ustawienia(p.pola);
        u.Zastap = true;
        p.ustaw(u);
        kom = {};
        EXPECT_EQ(Eksport(u), TWynikKonwersji::Zakonczona) << p.opis;
        EXPECT_EQ(kom.Info, QStringList{QStringLiteral("Konwersja zakończyła się pomyślnie!")}) << p.opis;
        EXPECT_EQ(Tresc(cel), QString::fromUtf8(p.linie).replace(QLatin1Char('\n'), QStringLiteral("\r\n")))
            << p.opis;
    }
}

TEST_F(KonwersjaEksport, NameOrderIsByteOrderAndNamesAreWrittenAsStored) {
    // Capitals before small letters, Windows-1250 letters after ASCII, a prefix first, blanks kept;
    // bytes after the stored length are not part of the name.
    std::vector<TKursPelny> h = {Kurs("abc", "2004-03-15", 1), Kurs("ŚWIT", "2004-03-15", 2),
                                 Kurs("AB ", "2004-03-15", 3), Kurs("AB", "2004-03-15", 4),
                                 Kurs("Z", "2004-03-15", 5)};
    std::uint8_t pole[16];
    h[4].Nazwa.Pisz(pole);
    pole[2] = 'Q'; // after the length: never read
    h[4].Nazwa = TNapis16::Czytaj(pole);
    Zapisz(zrodlo, Zakoduj(h));
    TUstawieniaKonwersji u = Ustawienia("NC");
    ASSERT_EQ(Eksport(u), TWynikKonwersji::Zakonczona);
    EXPECT_EQ(Tresc(cel), QStringLiteral("AB;4,00\r\nAB ;3,00\r\nZ;5,00\r\nabc;1,00\r\nŚWIT;2,00\r\n"));
    EXPECT_EQ(Czytaj(cel).right(11), QByteArray("\x8cWIT;2,00\r\n")); // Windows-1250 in the file
}

TEST_F(KonwersjaEksport, AppendKeepsOldLinesAndRepeatsTheHeader) {
    Zapisz(cel, "stara linia"); // no line end at the end of the file
    TUstawieniaKonwersji u = Ustawienia("NC");
    u.OdDaty = true;
    u.Data = Dzien("2004-03-16");
    u.UzyjNaglowka = true;
    u.Naglowek = QStringLiteral("name;close");
    ASSERT_EQ(Eksport(u), TWynikKonwersji::Zakonczona);
    ASSERT_EQ(Eksport(u), TWynikKonwersji::Zakonczona);
    EXPECT_EQ(Tresc(cel), QStringLiteral("stara linia\r\nname;close\r\nABC;6,00\r\nKGHM;125,00\r\n"
                                         "name;close\r\nABC;6,00\r\nKGHM;125,00\r\n"));
    u.Zastap = true;
    ASSERT_EQ(Eksport(u), TWynikKonwersji::Zakonczona);
    EXPECT_EQ(Tresc(cel), QStringLiteral("name;close\r\nABC;6,00\r\nKGHM;125,00\r\n"));
}

TEST_F(KonwersjaEksport, ManyFilesPerDayHoldTheDaysQuotesByName) {
    const QString katalog = dir.filePath(QStringLiteral("dni"));
    ASSERT_TRUE(QDir().mkpath(katalog));
    TUstawieniaKonwersji u = Ustawienia("NC");
    u.JedenPlik = false;
    u.NazwyPlikowZ = 1;
    u.Cel = katalog;
    u.SortujWgNazwy = false; // many files named by day sort by date whatever the sort choice
    u.UzyjNaglowka = true;   // no header in many-files mode
    u.Rozszerzenie = QStringLiteral(".txt  ");
    ASSERT_EQ(Eksport(u), TWynikKonwersji::Zakonczona);
    EXPECT_EQ(QDir(katalog).entryList(QDir::Files),
              (QStringList{QStringLiteral("2004-03-12.txt"), QStringLiteral("2004-03-15.txt"),
                           QStringLiteral("2004-03-16.txt")}));
    EXPECT_EQ(Tresc(katalog + QStringLiteral("/2004-03-12.txt")),
              QStringLiteral("BOŚ;10,00\r\nKGHM;123,40\r\nPKOBP;1234,50\r\n"));
    EXPECT_EQ(Tresc(katalog + QStringLiteral("/2004-03-15.txt")),
              QStringLiteral("AB;5,00\r\nKGHM;124,00\r\nPKOBP;1240,00\r\n"));

    // A pattern without the day puts a month into one file, by date then name.
    u.FormatDaty = QStringLiteral("rrrr-mm");
    u.Wybrane = QStringList{QStringLiteral("D"), QStringLiteral("C")};
    u.Zastap = true;
    ASSERT_EQ(Eksport(u), TWynikKonwersji::Zakonczona);
    EXPECT_EQ(Tresc(katalog + QStringLiteral("/2004-03.txt")),
              QStringLiteral(
                  "2004-03;10,00\r\n2004-03;123,40\r\n2004-03;1234,50\r\n2004-03;5,00\r\n2004-03;124,00\r\n"
                  "2004-03;1240,00\r\n2004-03;6,00\r\n2004-03;125,00\r\n"));
}

TEST_F(KonwersjaEksport, ManyFilesPerNameIgnoreLetterCase) {
    Zapisz(zrodlo, Zakoduj({Kurs("kghm", "2004-03-12", 1), Kurs("KGHM", "2004-03-12", 2),
                            Kurs("PKOBP", "2004-03-12", 3), Kurs("KGHM", "2004-03-15", 4),
                            Kurs("BOŚ", "2004-03-15", 5)}));
    const QString katalog = dir.filePath(QStringLiteral("papiery"));
    ASSERT_TRUE(QDir().mkpath(katalog));
    Zapisz(katalog + QStringLiteral("/pkobp.TXT"), "stare\r\n"); // the same file to a case-blind system
    TUstawieniaKonwersji u = Ustawienia("NDC");
    u.JedenPlik = false;
    u.NazwyPlikowZ = 0;
    u.Cel = katalog + QLatin1Char('/');
    u.SortujWgNazwy = false; // named by security: sorted by name whatever the choice
    ASSERT_EQ(Eksport(u), TWynikKonwersji::Zakonczona);
    EXPECT_EQ(
        QDir(katalog).entryList(QDir::Files),
        (QStringList{QStringLiteral("BOŚ.txt"), QStringLiteral("KGHM.txt"), QStringLiteral("pkobp.TXT")}));
    EXPECT_EQ(Tresc(katalog + QStringLiteral("/KGHM.txt")),
              QStringLiteral("KGHM;2004-03-12;2,00\r\nKGHM;2004-03-15;4,00\r\nkghm;2004-03-12;1,00\r\n"));
    EXPECT_EQ(Tresc(katalog + QStringLiteral("/pkobp.TXT")),
              QStringLiteral("stare\r\nPKOBP;2004-03-12;3,00\r\n"));
}

TEST_F(KonwersjaEksport, NamesThatAreNoPlainFileNameWriteNothing) {
    for (const char* zla : {"../ZLY", "..", "A\\B", "", "."}) {
        Zapisz(zrodlo, Zakoduj({Kurs("AAA", "2004-03-12", 1), Kurs(zla, "2004-03-12", 2)}));
        const QString katalog = dir.filePath(QStringLiteral("wyjscie"));
        ASSERT_TRUE(QDir().mkpath(katalog));
        TUstawieniaKonwersji u = Ustawienia("NC");
        u.JedenPlik = false;
        u.Cel = katalog;
        kom = {};
        EXPECT_EQ(Eksport(u), TWynikKonwersji::Odmowa) << zla;
        ASSERT_EQ(kom.Info.size(), 1) << zla;
        EXPECT_TRUE(kom.Info[0].contains(QStringLiteral("\"%1\"").arg(QString::fromLatin1(zla))))
            << kom.Info[0].toStdString();
        EXPECT_TRUE(QDir(katalog).isEmpty()) << zla;
        EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("ZLY.txt"))));
    }
    // The day as a file name: a pattern with "/" would make folders of it.
    TUstawieniaKonwersji u = Ustawienia("NC");
    u.JedenPlik = false;
    u.NazwyPlikowZ = 1;
    u.FormatDaty = QStringLiteral("rrrr/mm/dd");
    u.Cel = dir.path();
    EXPECT_EQ(Eksport(u), TWynikKonwersji::Odmowa);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("wgpw_all.dat"), QStringLiteral("wyjscie")}));
}

TEST_F(KonwersjaEksport, ChecksBeforeReadingRefuseWithTheirMessages) {
    struct {
        std::function<void(TUstawieniaKonwersji&, QString&)> ustaw;
        const char* komunikat;
    } const przypadki[] = {
        {[](TUstawieniaKonwersji& u, QString&) { u.Cel = QStringLiteral("  "); },
         "Nie wybrałeś katalogu (lub pliku) docelowego!"},
        {[](TUstawieniaKonwersji& u, QString&) { u.NazwyPlikowZ = -1; },
         "Nie wybrałeś z jakiego pola tworzyć nazwę plików!"},
        {[](TUstawieniaKonwersji&, QString& z) { z += QStringLiteral(".brak"); }, "Brak notowań!"},
    };
    for (const auto& p : przypadki) {
        TUstawieniaKonwersji u = Ustawienia("NC");
        QString z = zrodlo;
        p.ustaw(u, z);
        kom = {};
        EXPECT_EQ(Konwertuj(u, z, kom), TWynikKonwersji::Odmowa);
        EXPECT_EQ(kom.Info, QStringList{QString::fromUtf8(p.komunikat)});
        EXPECT_TRUE(kom.Bledy.empty());
        EXPECT_FALSE(QFile::exists(cel));
    }
}

TEST_F(KonwersjaEksport, FailuresAreError920) {
    const QString katalog = dir.filePath(QStringLiteral("katalog"));
    ASSERT_TRUE(QDir().mkpath(katalog));
    struct {
        const char* opis;
        std::function<void(TUstawieniaKonwersji&)> ustaw;
    } const przypadki[] = {
        {"a date pattern the field would not take",
         [](TUstawieniaKonwersji& u) {
             u.FormatDaty = QStringLiteral("rrrr hh");
         }},
        {"the target file is a folder",
         [&](TUstawieniaKonwersji& u) {
             u.Cel = katalog;
         }},
        {"the target folder does not exist",
         [&](TUstawieniaKonwersji& u) {
             u.JedenPlik = false;
             u.Cel = katalog + QStringLiteral("/brak");
         }},
    };
    for (const auto& p : przypadki) {
        TUstawieniaKonwersji u = Ustawienia("NDC");
        p.ustaw(u);
        kom = {};
        EXPECT_EQ(Eksport(u), TWynikKonwersji::Blad) << p.opis;
        EXPECT_EQ(kom.NumeryBledow(), QStringList{QStringLiteral("920")}) << p.opis;
        EXPECT_EQ(kom.Bledy.at(0).tekst, QStringLiteral("Błąd konwersji danych!"));
        EXPECT_TRUE(kom.Info.isEmpty()) << p.opis;
    }
    // A stored date that is no calendar day cannot be written.
    std::vector<TKursPelny> h = Historia();
    h[3].Data = std::nan("");
    Zapisz(zrodlo, Zakoduj(h));
    kom = {};
    EXPECT_EQ(Eksport(Ustawienia("NDC")), TWynikKonwersji::Blad);
    EXPECT_EQ(kom.NumeryBledow(), QStringList{QStringLiteral("920")});
    EXPECT_FALSE(QFile::exists(cel));
    // ... but a field list without the date does not need it.
    EXPECT_EQ(Eksport(Ustawienia("NC")), TWynikKonwersji::Zakonczona);
}

TEST_F(KonwersjaEksport, StopLeavesTheTargetAsItWas) {
    std::vector<TKursPelny> h;
    for (int i = 0; i < 5000; ++i) {
        h.push_back(Kurs(i % 2 ? "KGHM" : "PKOBP", "2004-03-15", i));
    }
    Zapisz(zrodlo, Zakoduj(h));
    Zapisz(cel, "poprzedni eksport\r\n");
    for (const bool wZapisie : {false, true}) {
        std::vector<qint64> wywolania;
        const TPostep postep = [&](qint64 zrobione, qint64 wszystkie) {
            EXPECT_EQ(wszystkie, 10000); // reading, then writing, each over the records
            wywolania.push_back(zrobione);
            return wZapisie ? zrobione < 7000 : false;
        };
        kom = {};
        EXPECT_EQ(Eksport(Ustawienia("NC"), postep), TWynikKonwersji::Przerwana);
        EXPECT_TRUE(kom.Cisza());
        EXPECT_EQ(Czytaj(cel), QByteArray("poprzedni eksport\r\n"));
        ASSERT_FALSE(wywolania.empty());
        EXPECT_TRUE(std::is_sorted(wywolania.begin(), wywolania.end()));
        EXPECT_LE(wywolania.size(), 300u);
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
              (QStringList{QStringLiteral("kursy.txt"), QStringLiteral("wgpw_all.dat")}));
}

// The replaced export's space is given back after the export; each run replaces the last one's
// file whole and leaves nothing else in the folder, and nothing held once the release is done.
TEST_F(KonwersjaEksport, ReplacingTheTargetLeavesOnlyTheNewFileAndGivesTheOldOnesSpaceBack) {
    Zapisz(cel, QByteArray("stary eksport, dłuższy niż nowy\r\n").repeated(2000));
    TUstawieniaKonwersji u = Ustawienia("NC");
    u.Zastap = true;
    for (const char* pola : {"NC", "NDC"}) {
        SCOPED_TRACE(pola);
        u.Wybrane.clear();
        for (const char* p = pola; *p; ++p) {
            u.Wybrane << QString(QLatin1Char(*p));
        }
        ASSERT_EQ(Eksport(u), TWynikKonwersji::Zakonczona);
        CzekajNaZastapione();
        EXPECT_EQ(TrzymaneBezNazwy(dir.path()), QStringList());
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                  (QStringList{QStringLiteral("kursy.txt"), QStringLiteral("wgpw_all.dat")}));
    }
    EXPECT_EQ(Tresc(cel),
              QStringLiteral("AB;2004-03-15;5,00\r\nABC;2004-03-16;6,00\r\nBOŚ;2004-03-12;10,00\r\n"
                             "KGHM;2004-03-12;123,40\r\nKGHM;2004-03-15;124,00\r\n"
                             "KGHM;2004-03-16;125,00\r\nPKOBP;2004-03-12;1234,50\r\n"
                             "PKOBP;2004-03-15;1240,00\r\n"));
}

TEST_F(KonwersjaEksport, APartialRecordAtTheEndIsNoRecord) {
    Zapisz(zrodlo,
           Zakoduj({Kurs("KGHM", "2004-03-15", 1)}) + Zakoduj({Kurs("PKOBP", "2004-03-15", 2)}).left(95));
    ASSERT_EQ(Eksport(Ustawienia("NC")), TWynikKonwersji::Zakonczona);
    EXPECT_EQ(Tresc(cel), QStringLiteral("KGHM;1,00\r\n"));
}

// A history large enough to be formatted in parallel pieces: 250 securities x 170 sessions with
// the values every number path meets (near a tie, large, negative, zero, non-finite) and names
// whose length byte overstates the field.
std::vector<TKursPelny> DuzaHistoria() {
    std::vector<TKursPelny> h;
    const double pierwszy = Dzien("2004-01-05");
    const double specjalne[] = {0.125, 1e13, -1234.567, 0, std::nan(""), 2.675, 999999.995, -0.001};
    for (int d = 0; d < 170; ++d) {
        for (int p = 0; p < 250; ++p) {
            const int n = (p * 37) % 250; // not in name order
            TKursPelny r =
                Kurs("X", "2004-01-05", 10 + n + d / 100.0, (n * 7919 + d) % 100000, n * 0.5 + 0.005,
                     1234567.891 + d, d % 9 == 0 ? specjalne[(n + d) % 8] : n + 0.01 * d);
            r.Data = pierwszy + d + (d / 5) * 2;
            r.Nazwa = QStringLiteral("P%1").arg(n, 3, 10, QLatin1Char('0'));
            h.push_back(r);
        }
    }
    // A length byte of 200: the name is read as the field's 15 characters.
    std::uint8_t pole[TNapis16::Rozmiar];
    TNapis16(QStringLiteral("DLUGANAZWASPOLKI")).Pisz(pole);
    pole[0] = 200;
    h[123].Nazwa = TNapis16::Czytaj(pole);
    return h;
}

// The export's lines written the plain way: every record sorted (file order kept among equal
// name and day), each field by the format classes.
QByteArray LinieWzorcowe(std::vector<TKursPelny> h, const char* pola, bool wgNazwy, const TWzorDaty& wzor,
                         const TFormatLiczby& liczby) {
    std::stable_sort(h.begin(), h.end(), [&](const TKursPelny& a, const TKursPelny& b) {
        const QByteArray na = a.Nazwa.Bajty(), nb = b.Nazwa.Bajty();
        if (wgNazwy && na != nb) {
            return na < nb;
        }
        if (a.Data != b.Data) {
            return a.Data < b.Data;
        }
        return !wgNazwy && na < nb;
    });
    QByteArray w;
    for (const TKursPelny& r : h) {
        for (const char* p = pola; *p; ++p) {
            if (p != pola) {
                w += ';';
            }
            switch (*p) {
            case 'N':
                w += r.Nazwa.Bajty();
                break;
            case 'D':
                w += wzor.Tekst(r.Data);
                break;
            case 'O':
                w += liczby.Tekst(r.Otwarcie);
                break;
            case 'H':
                w += liczby.Tekst(r.Maksimum);
                break;
            case 'L':
                w += liczby.Tekst(r.Minimum);
                break;
            case 'C':
                w += liczby.Tekst(r.Zamkniecie);
                break;
            case 'V':
                w += liczby.Tekst(r.Wolumen);
                break;
            }
        }
        w += "\r\n";
    }
    return w;
}

TEST_F(KonwersjaEksport, LargeHistoryMatchesThePlainLineByLineExport) {
    const std::vector<TKursPelny> h = DuzaHistoria();
    Zapisz(zrodlo, Zakoduj(h));
    const TWzorDaty wzor(QStringLiteral("rrrr-mm-dd"));
    for (const bool wgNazwy : {true, false}) {
        for (const int tysiecy : {SepTysiecyBrak, SepTysiecySpacja}) {
            SCOPED_TRACE(testing::Message() << "by name " << wgNazwy << ", thousands " << tysiecy);
            TUstawieniaKonwersji u = Ustawienia("NDOHLCV");
            u.SortujWgNazwy = wgNazwy;
            u.SeparatorTysiecy = tysiecy;
            u.Zastap = true;
            ASSERT_EQ(Eksport(u), TWynikKonwersji::Zakonczona);
            const QByteArray oczekiwane =
                LinieWzorcowe(h, "NDOHLCV", wgNazwy, wzor, TFormatLiczby(true, tysiecy));
            const QByteArray wynik = Czytaj(cel);
            ASSERT_EQ(wynik.size(), oczekiwane.size());
            EXPECT_TRUE(wynik == oczekiwane);
        }
    }
}

// Many files from a large history: each file holds its security's lines; stopped while writing,
// the files finished stay complete, the rest keep their old content, and no temporary is left.
TEST_F(KonwersjaEksport, ManyFilesAreEachOldOrNewAfterAStop) {
    const std::vector<TKursPelny> h = DuzaHistoria();
    Zapisz(zrodlo, Zakoduj(h));
    const QString katalog = dir.filePath(QStringLiteral("papiery"));
    ASSERT_TRUE(QDir().mkpath(katalog));
    std::map<QByteArray, std::vector<TKursPelny>> wgPapieru;
    for (const TKursPelny& r : h) {
        wgPapieru[r.Nazwa.Bajty()].push_back(r);
    }
    const TWzorDaty wzor(QStringLiteral("rrrr-mm-dd"));
    const TFormatLiczby liczby(true, SepTysiecyBrak);
    for (const auto& [nazwa, rekordy] : wgPapieru) {
        Zapisz(katalog + QLatin1Char('/') + ZCp1250(nazwa) + QStringLiteral(".txt"), "stare\r\n");
    }
    TUstawieniaKonwersji u = Ustawienia("NDC");
    u.JedenPlik = false;
    u.NazwyPlikowZ = 0;
    u.Cel = katalog;
    u.Zastap = true;
    const qint64 polowa = static_cast<qint64>(h.size()) * 3 / 2;
    const TPostep postep = [&](qint64 zrobione, qint64) {
        return zrobione < polowa;
    };
    ASSERT_EQ(Eksport(u, postep), TWynikKonwersji::Przerwana);
    int nowych = 0, starych = 0;
    for (const auto& [nazwa, rekordy] : wgPapieru) {
        const QByteArray tresc = Czytaj(katalog + QLatin1Char('/') + ZCp1250(nazwa) + QStringLiteral(".txt"));
        if (tresc == "stare\r\n") {
            ++starych;
        } else {
            EXPECT_EQ(tresc, LinieWzorcowe(rekordy, "NDC", true, wzor, liczby)) << nazwa.constData();
            ++nowych;
        }
    }
    EXPECT_GT(nowych, 0);
    EXPECT_GT(starych, 0);
    EXPECT_EQ(QDir(katalog).entryList(QDir::Files).size(), static_cast<qsizetype>(wgPapieru.size()));

    ASSERT_EQ(Eksport(u), TWynikKonwersji::Zakonczona);
    for (const auto& [nazwa, rekordy] : wgPapieru) {
        EXPECT_EQ(Czytaj(katalog + QLatin1Char('/') + ZCp1250(nazwa) + QStringLiteral(".txt")),
                  LinieWzorcowe(rekordy, "NDC", true, wzor, liczby))
            << nazwa.constData();
    }
    EXPECT_EQ(QDir(katalog).entryList(QDir::Files).size(), static_cast<qsizetype>(wgPapieru.size()));
}

} // namespace
} // namespace merkat
