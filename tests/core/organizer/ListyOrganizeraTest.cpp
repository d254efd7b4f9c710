#include "core/organizer/ListyOrganizera.h"

#include "core/common/Pliki.h"
#include "core/organizer/WpisyOrganizera.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace merkat {
namespace {

TEST(ListyOrganizera, LinesEndInCrLfCrOrLfAndCharacter11IsNoBreak) {
    struct Przypadek {
        const char* tekst;
        QStringList linie;
    };
    const Przypadek przypadki[] = {
        {"", {}},
        {"a\r\nb\r\n", {QStringLiteral("a"), QStringLiteral("b")}},
        {"a\r\nb", {QStringLiteral("a"), QStringLiteral("b")}},
        {"a\nb\rc", {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}},
        // An empty line between two others stays; only the break after the last opens nothing.
        {"a\r\n\r\nb\r\n", {QStringLiteral("a"), QString(), QStringLiteral("b")}},
        {"\r\n", {QString()}},
        {"x\vy\r\n", {QStringLiteral("x\vy")}},
    };
    for (const Przypadek& p : przypadki) {
        EXPECT_EQ(PodzielNaLinie(QString::fromLatin1(p.tekst)), p.linie) << p.tekst;
    }
}

TEST(ListyOrganizera, FilesAreWindows1250WithCrLfAndRoundTripByteForByte) {
    QTemporaryDir dir;
    // "Łódź" in Windows-1250 is A3 F3 64 9F; the folder of the file is made when missing.
    const QString sciezka = dir.filePath(QStringLiteral("dane/news/x.dat"));
    ZapiszLinie(sciezka, {QStringLiteral("Łódź"), QString(), QStringLiteral("a=b\vc")});
    const QByteArray oczekiwane("\xA3\xF3\x64\x9F\r\n\r\na=b\vc\r\n");
    EXPECT_EQ(CzytajCalyPlik(sciezka), oczekiwane);
    EXPECT_EQ(CzytajLinie(sciezka, MaksRozmiarPlikuOrganizera),
              (QStringList{QStringLiteral("Łódź"), QString(), QStringLiteral("a=b\vc")}));
    EXPECT_TRUE(CzytajLinie(dir.filePath(QStringLiteral("brak.dat")), MaksRozmiarPlikuOrganizera).isEmpty());
}

TEST(ListyOrganizera, AnOversizedFileIsRefusedNotRead) {
    QTemporaryDir dir;
    const QString sciezka = dir.filePath(QStringLiteral("notreaded.dat"));
    QFile f(sciezka);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.resize(MaksRozmiarPlikuOrganizera + 1)); // sparse: costs no disk
    f.close();
    EXPECT_THROW(CzytajLinie(sciezka, MaksRozmiarPlikuOrganizera), TBladWeWy);
    TListaKluczy lista;
    lista.Dodaj(QStringLiteral("20261208_K"));
    EXPECT_THROW(lista.WczytajPlik(sciezka), TBladWeWy);
    EXPECT_EQ(lista.Klucze(), QStringList{QStringLiteral("20261208_K")});
}

TEST(ListaKluczy, HoldsEachKeyOnceSoOneRemovalClearsAMark) {
    TListaKluczy lista;
    // A file written by an older version may repeat a key and hold empty lines.
    lista.Ustaw({QStringLiteral("20261208_K"), QString(), QStringLiteral("20261208_5"),
                 QStringLiteral("20261208_K")});
    EXPECT_EQ(lista.Klucze(), (QStringList{QStringLiteral("20261208_K"), QStringLiteral("20261208_5")}));
    EXPECT_FALSE(lista.Dodaj(QStringLiteral("20261208_5")));
    EXPECT_TRUE(lista.Usun(QStringLiteral("20261208_5")));
    EXPECT_FALSE(lista.Zawiera(QStringLiteral("20261208_5")));
    EXPECT_FALSE(lista.Usun(QStringLiteral("20261208_5")));
    // Keys compare exactly.
    EXPECT_FALSE(lista.Zawiera(QStringLiteral("20261208_k")));

    EXPECT_TRUE(lista.Przelacz(QStringLiteral("20261209_K")));
    EXPECT_FALSE(lista.Przelacz(QStringLiteral("20261209_K")));
    EXPECT_EQ(lista.Klucze(), QStringList{QStringLiteral("20261208_K")});

    EXPECT_FALSE(lista.ZawieraPoczatek(QStringLiteral("20261208"), QStringLiteral("20261208_K")));
    lista.Dodaj(QStringLiteral("20261208_35"));
    EXPECT_TRUE(lista.ZawieraPoczatek(QStringLiteral("20261208"), QStringLiteral("20261208_K")));
}

TEST(ListaKluczy, AMissingFileKeepsTheListAndAPresentOneReplacesIt) {
    QTemporaryDir dir;
    const QString sciezka = dir.filePath(QStringLiteral("rdkal.dat"));
    TListaKluczy lista;
    lista.Dodaj(QStringLiteral("2026-12-08Tytuł"));
    lista.WczytajPlik(sciezka);
    EXPECT_EQ(lista.Klucze(), QStringList{QStringLiteral("2026-12-08Tytuł")});
    ZapiszAtomowo(sciezka, "2026-12-09A\r\n2026-12-09A\r\n2026-12-09B");
    lista.WczytajPlik(sciezka);
    EXPECT_EQ(lista.Klucze(), (QStringList{QStringLiteral("2026-12-09A"), QStringLiteral("2026-12-09B")}));
}

TEST(ListaKalendarza, NamesIgnoreCaseAndTheValueIsAllAfterTheFirstEquals) {
    TListaKalendarza lista;
    lista.Ustaw({QStringLiteral("obcy wiersz bez nazwy"), QStringLiteral("[20261208_5n]=a=b"),
                 QStringLiteral("[20261208_5N]=drugi"), QStringLiteral("[20261208_5W]="),
                 QStringLiteral("=[20261208_5T]")});
    QString w;
    ASSERT_TRUE(lista.Wartosc(QStringLiteral("[20261208_5N]"), w));
    EXPECT_EQ(w, QStringLiteral("a=b")); // the first line of the name wins
    ASSERT_TRUE(lista.Wartosc(QStringLiteral("[20261208_5w]"), w));
    EXPECT_EQ(w, QString());
    // A line's name stands before its "="; neither a line without one nor "=x" names anything.
    EXPECT_FALSE(lista.Wartosc(QStringLiteral("[20261208_5T]"), w));
    EXPECT_FALSE(lista.Wartosc(QStringLiteral("obcy wiersz bez nazwy"), w));

    EXPECT_EQ(lista.UsunNazwy({QStringLiteral("[20261208_5N]"), QStringLiteral("[20261208_5W]")}), 3);
    EXPECT_EQ(lista.Linie(),
              (QStringList{QStringLiteral("obcy wiersz bez nazwy"), QStringLiteral("=[20261208_5T]")}));
}

TEST(WpisyOrganizera, SlotCaptionsAndTheirBackgrounds) {
    struct Przypadek {
        int slot;
        const char* opis;
        bool pozaSesja; // hour before 8 or from 20 on
    };
    const Przypadek przypadki[] = {
        {0, "06:00 - 06:30", true},  {3, "07:30 - 08:00", true},   {4, "08:00 - 08:30", false},
        {5, "08:30 - 09:00", false}, {27, "19:30 - 20:00", false}, {28, "20:00 - 20:30", true},
        {35, "23:30 - 00:00", true},
    };
    for (const Przypadek& p : przypadki) {
        EXPECT_EQ(OpisSlotu(p.slot), QString::fromLatin1(p.opis));
        EXPECT_EQ(SlotPozaGodzinamiSesji(p.slot), p.pozaSesja) << p.slot;
        EXPECT_EQ(SlotGodziny(QString::fromLatin1(p.opis).left(5)), p.slot);
    }
    EXPECT_EQ(OpisSlotu(-1), QString());
    EXPECT_EQ(OpisSlotu(LiczbaSlotow), QString());
    EXPECT_EQ(SlotGodziny(QStringLiteral("24:00")), -1);
}

TEST(WpisyOrganizera, NamesAndKeysOfADay) {
    const QDate d(2026, 12, 8);
    EXPECT_EQ(NazwaWpisu(d, 5, 'N'), QStringLiteral("[20261208_5N]"));
    EXPECT_EQ(NazwaWpisu(d, 35, 'T'), QStringLiteral("[20261208_35T]"));
    EXPECT_EQ(KluczWpisu(d, 0), QStringLiteral("20261208_0"));
    EXPECT_EQ(KluczWiadomosciDnia(d), QStringLiteral("20261208_K"));
    EXPECT_EQ(KluczPrzeczytanej(d, QStringLiteral("Sesja GPW")), QStringLiteral("2026-12-08Sesja GPW"));
    EXPECT_EQ(TypZTekstu(QStringLiteral("spotkanie")), 3);
    EXPECT_EQ(TypZTekstu(QStringLiteral("1")), 1);
    EXPECT_EQ(TypZTekstu(QStringLiteral("4")), -1);
    EXPECT_EQ(NazwaTypu(2), QStringLiteral("ROCZNICA"));
}

TEST(WpisyOrganizera, OnlyEightDigitsOfARealDayNameANewsFile) {
    struct Przypadek {
        const char* nazwa;
        QDate dzien;
    };
    const Przypadek przypadki[] = {
        {"20261208.kal", QDate(2026, 12, 8)},
        {"20240229_wiadomosci.kal", QDate(2024, 2, 29)},
        {"20230229.kal", QDate()}, // no such day
        {"20261308.kal", QDate()},
        {"2026120.kal", QDate()},
        {"+2026120.kal", QDate()},
        {"2026 208.kal", QDate()},
        {"../../20261208.kal", QDate()},
        {"", QDate()},
    };
    for (const Przypadek& p : przypadki) {
        EXPECT_EQ(DzienZNazwyWiadomosci(QString::fromLatin1(p.nazwa)), p.dzien) << p.nazwa;
    }
}

TEST(WpisyOrganizera, LineBreaksOfAStoredTextAreCharacter11) {
    struct Przypadek {
        const char* tekst;
        const char* zapisany;
        const char* odczytany;
    };
    const Przypadek przypadki[] = {
        {"a\r\nb", "a\vb", "a\r\nb"},
        {"a\nb\n", "a\vb\v", "a\r\nb\r\n"}, // Qt's editors break lines with LF
                                            // alone
        {"a\rb", "a\vb", "a\r\nb"},
        {"a\r\n\r\nb", "a\v\vb", "a\r\n\r\nb"},
        {"bez", "bez", "bez"},
    };
    for (const Przypadek& p : przypadki) {
        EXPECT_EQ(TekstDoZapisu(QString::fromLatin1(p.tekst)), QString::fromLatin1(p.zapisany)) << p.tekst;
        EXPECT_EQ(TekstZZapisu(QString::fromLatin1(p.zapisany)), QString::fromLatin1(p.odczytany)) << p.tekst;
    }
    EXPECT_EQ(TematDoZapisu(QStringLiteral("a|b\r\nc\nd")), QStringLiteral("ab c d"));
}

TEST(WpisyOrganizera, DayTextsInPolishAndTooltips) {
    // Inside a date the month takes the genitive.
    EXPECT_EQ(NaglowekDnia(QDate(2026, 12, 8)), QStringLiteral("DZIEŃ: wtorek, 8 grudnia 2026 r."));
    EXPECT_EQ(TekstDnia(QDate(2001, 3, 5)), QStringLiteral("poniedziałek, 5 marca 2001 r."));
    const QString dlugi(200, QLatin1Char('x'));
    EXPECT_EQ(Podpowiedz(dlugi), QString(150, QLatin1Char('x')) + QStringLiteral("..."));
    EXPECT_EQ(Podpowiedz(dlugi.left(150)), dlugi.left(150));
}

} // namespace
} // namespace merkat
