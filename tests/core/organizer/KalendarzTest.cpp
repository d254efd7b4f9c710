#include "core/organizer/Kalendarz.h"

#include "core/organizer/ListyOrganizera.h"
#include "core/organizer/Organizer.h"
#include "support/KomunikatyTestowe.h"

#include <QTemporaryDir>

#include <string>

#include <gtest/gtest.h>

namespace merkat {
namespace {

using test::TKomunikatyTestowe;

const TKomorka& Komorka(const TKalendarz& k, int numer) {
    return k.Komorki()[static_cast<std::size_t>(numer - 1)];
}

TEST(Kalendarz, TheFirstOfTheMonthStandsInTheCellOfItsWeekday) {
    struct Przypadek {
        int rok, miesiac;
        int komorka;    // of the first
        QDate pierwsza; // the date of cell 1
        QDate ostatnia; // the date of cell 42
    };
    const Przypadek przypadki[] = {
        {2026, 6, 1, QDate(2026, 6, 1), QDate(2026, 7, 12)},    // a Monday
        {2026, 3, 7, QDate(2026, 2, 23), QDate(2026, 4, 5)},    // a Sunday: six days of February first
        {2026, 12, 2, QDate(2026, 11, 30), QDate(2027, 1, 10)}, // a Tuesday
        {2027, 2, 1, QDate(2027, 2, 1), QDate(2027, 3, 14)},    // 28 days from a Monday: two weeks of March
    };
    for (const Przypadek& p : przypadki) {
        TKalendarz k(nullptr, QDate(2000, 1, 1));
        k.Zbuduj(p.rok, p.miesiac, true);
        EXPECT_EQ(PierwszaKomorka(p.rok, p.miesiac), p.komorka);
        EXPECT_EQ(Komorka(k, p.komorka).Data, QDate(p.rok, p.miesiac, 1));
        EXPECT_EQ(Komorka(k, 1).Data, p.pierwsza);
        EXPECT_EQ(Komorka(k, 42).Data, p.ostatnia);
        // Today is not in the grid: the first of the month is selected.
        EXPECT_EQ(k.WybranaKomorka(), p.komorka);
        EXPECT_EQ(k.WybranaData(), QDate(p.rok, p.miesiac, 1));
    }
}

TEST(Kalendarz, NumberColoursOfTheCells) {
    // March 2026 starts on a Sunday (cell 7); April 1 is cell 38 and Sunday April 5 cell 42.
    struct Przypadek {
        QDate dzis;
        int komorka;
        TKolor kolor;
    };
    const TKolor czarny = Kolory::Czarny;
    const Przypadek przypadki[] = {
        {QDate(2026, 2, 27), 1, KoloryKalendarza::JasnoSzary},    // Monday of February
        {QDate(2026, 2, 27), 6, KoloryKalendarza::JasnoSzary},    // Saturday of February
        {QDate(2026, 2, 27), 5, KoloryKalendarza::DzisPoprzedni}, // today among February's days
        {QDate(2026, 2, 27), 7, KoloryKalendarza::Weekend},       // Sunday March 1
        {QDate(2026, 2, 27), 13, KoloryKalendarza::Weekend},      // Saturday March 7
        {QDate(2026, 2, 27), 8, czarny},
        {QDate(2026, 2, 27), 37, czarny},                       // March 31
        {QDate(2026, 2, 27), 38, KoloryKalendarza::JasnoSzary}, // April 1
        {QDate(2026, 2, 27), 41, KoloryKalendarza::JasnoSzary}, // Saturday April 4
        {QDate(2026, 2, 27), 42, KoloryKalendarza::Szary},      // Sunday April 5
        {QDate(2026, 3, 7), 13, KoloryKalendarza::Dzis},        // today on a Saturday of the month
        {QDate(2026, 4, 5), 42, KoloryKalendarza::Dzis},        // today among April's days
    };
    for (const Przypadek& p : przypadki) {
        TKalendarz k(nullptr, p.dzis);
        k.Zbuduj(2026, 3, true);
        const TKolor& c = Komorka(k, p.komorka).KolorNumeru;
        EXPECT_EQ(c, p.kolor) << p.dzis.toString().toStdString() << " cell " << p.komorka << ": " << int(c.r)
                              << "," << int(c.g) << "," << int(c.b);
    }
}

TEST(Kalendarz, TodaysCellIsSelectedWhereverItStands) {
    TKalendarz k(nullptr, QDate(2026, 4, 2)); // Thursday, cell 39 of March
    k.Zbuduj(2026, 3, true);
    EXPECT_EQ(k.Naglowek(), QStringLiteral("marzec, 2026"));
    EXPECT_EQ(k.WybranaKomorka(), 39);
    EXPECT_EQ(k.TekstPanelu(), QStringLiteral("czwartek, 2 kwietnia, 2026 r."));
    EXPECT_EQ(k.TekstStatusu(),
              QStringLiteral(" 1. Brak informacji w kalendarium,\r 2. Brak wpisów własnych."));
    EXPECT_TRUE(Komorka(k, 6).Weekend());
    EXPECT_TRUE(Komorka(k, 7).Weekend());
    EXPECT_FALSE(Komorka(k, 8).Weekend());
    k.WybierzKomorke(8);
    EXPECT_EQ(k.WybranaData(), QDate(2026, 3, 2));
    k.WybierzKomorke(43);
    EXPECT_EQ(k.WybranaKomorka(), 8);
}

TEST(Kalendarz, StatusOfADayFromTheTwoLists) {
    const QDate d(2026, 12, 8);
    struct Przypadek {
        QStringList nieprzeczytane;
        QStringList informacje;
        int wiadomosci;
        int wpisy;
    };
    const Przypadek przypadki[] = {
        {{}, {}, 0, 0},
        {{QStringLiteral("20261208_K")}, {QStringLiteral("20261208_K")}, 1, 0},
        {{}, {QStringLiteral("20261208_K")}, 2, 0},
        {{QStringLiteral("20261208_K")}, {}, 1, 0},
        {{QStringLiteral("20261208_5")}, {QStringLiteral("20261208_5")}, 0, 1},
        {{}, {QStringLiteral("20261208_35"), QStringLiteral("20261208_K")}, 2, 2},
        {{QStringLiteral("20261208_K")}, {QStringLiteral("20261208_0")}, 1, 2},
        // Only the first 8 characters name the day; another day's markers count for nothing.
        {{QStringLiteral("20261209_K"), QStringLiteral("20261207_3")}, {QStringLiteral("2026120")}, 0, 0},
        {{QStringLiteral("20261208x")}, {}, 0, 1},
    };
    for (const Przypadek& p : przypadki) {
        TListaKluczy n;
        TListaKluczy i;
        n.Ustaw(p.nieprzeczytane);
        i.Ustaw(p.informacje);
        EXPECT_EQ(StatusWiadomosci(n, i, d), p.wiadomosci) << p.nieprzeczytane.join(u',').toStdString();
        EXPECT_EQ(StatusWpisow(n, i, d), p.wpisy) << p.nieprzeczytane.join(u',').toStdString();
    }
}

TEST(Kalendarz, HintTextsOfEveryStatus) {
    const QString wiadomosci[] = {QStringLiteral(" 1. Brak informacji w kalendarium,\r"),
                                  QStringLiteral(" 1. Są nieprzeczytane informacje w kalendarium,\r"),
                                  QStringLiteral(" 1. Są przeczytane informacje w kalendarium,\r")};
    const QString wpisy[] = {QStringLiteral(" 2. Brak wpisów własnych."),
                             QStringLiteral(" 2. Są nieprzeczytane wpisy własne."),
                             QStringLiteral(" 2. Są przeczytane wpisy własne.")};
    for (int a = 0; a < 3; ++a) {
        for (int b = 0; b < 3; ++b) {
            EXPECT_EQ(PodpowiedzKomorki(a, b), wiadomosci[a] + wpisy[b]);
        }
    }
}

TEST(Kalendarz, MovingThroughMonthsAndYearsAndBackToToday) {
    TKalendarz k(nullptr, QDate(2026, 1, 15));
    k.Pokaz();
    EXPECT_EQ(k.WybranaData(), QDate(2026, 1, 15));
    k.MiesiacWstecz();
    EXPECT_EQ(std::pair(k.Rok(), k.Miesiac()), std::pair(2025, 12));
    EXPECT_EQ(k.WybranaData(), QDate(2025, 12, 1));
    k.MiesiacNaprzod();
    k.MiesiacNaprzod();
    EXPECT_EQ(std::pair(k.Rok(), k.Miesiac()), std::pair(2026, 2));
    k.RokNaprzod();
    EXPECT_EQ(std::pair(k.Rok(), k.Miesiac()), std::pair(2027, 2));
    EXPECT_EQ(k.Naglowek(), QStringLiteral("luty, 2027"));
    k.RokWstecz();
    k.RokWstecz();
    EXPECT_EQ(std::pair(k.Rok(), k.Miesiac()), std::pair(2025, 2));

    k.Dzisiaj();
    EXPECT_EQ(std::pair(k.Rok(), k.Miesiac()), std::pair(2026, 1));
    EXPECT_EQ(k.WybranaData(), QDate(2026, 1, 15));
    // In today's month with another day selected, "DZISIAJ" selects today again.
    k.WybierzKomorke(1);
    k.Dzisiaj();
    EXPECT_EQ(k.WybranaData(), QDate(2026, 1, 15));
    EXPECT_EQ(k.TekstPanelu(), QStringLiteral("czwartek, 15 stycznia, 2026 r."));
}

TEST(Kalendarz, KeyboardMovesTheSelectionWithinTheGridAndIntoOtherMonths) {
    // December 2026 starts on a Tuesday: cell 1 is Monday November 30, cell 42 Sunday January 10.
    struct Przypadek {
        QDate start;
        int dni;
        QDate wybrana;
        std::pair<int, int> miesiac; // the month shown afterwards
        int komorka;
    };
    const Przypadek przypadki[] = {
        {QDate(2026, 12, 8), 1, QDate(2026, 12, 9), {2026, 12}, 10},
        {QDate(2026, 12, 8), -7, QDate(2026, 12, 1), {2026, 12}, 2},
        // Still in the grid: the previous month's day is selected without a rebuild.
        {QDate(2026, 12, 1), -1, QDate(2026, 11, 30), {2026, 12}, 1},
        // Out of the grid: November is built; its first is a Sunday, so the 23rd is in cell 29.
        {QDate(2026, 12, 1), -8, QDate(2026, 11, 23), {2026, 11}, 29},
        // January 10 is the grid's last cell; the 11th builds January, whose first is a Friday.
        {QDate(2026, 12, 31), 10, QDate(2027, 1, 10), {2026, 12}, 42},
        {QDate(2026, 12, 31), 11, QDate(2027, 1, 11), {2027, 1}, 15},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.start.toString(Qt::ISODate).toStdString() + " + " + std::to_string(p.dni));
        TKalendarz k(nullptr, QDate(2026, 12, 8));
        k.Pokaz();
        for (const TKomorka& c : k.Komorki()) {
            if (c.Data == p.start) {
                k.WybierzKomorke(c.Numer);
            }
        }
        ASSERT_EQ(k.WybranaData(), p.start);
        k.PrzesunWybor(p.dni);
        EXPECT_EQ(k.WybranaData(), p.wybrana);
        EXPECT_EQ(std::pair(k.Rok(), k.Miesiac()), p.miesiac);
        EXPECT_EQ(k.WybranaKomorka(), p.komorka);
        EXPECT_EQ(Komorka(k, p.komorka).Data, p.wybrana);
        EXPECT_EQ(k.TekstPanelu(), TekstWybranejDaty(p.wybrana));
    }
}

TEST(Kalendarz, OnlyAReleaseInsideTheFrameConfirmsAndShowsTheDayInTheOrganizer) {
    QTemporaryDir dir;
    TKomunikatyTestowe kom;
    TOrganizer o(dir.path(), kom);
    o.Wczytaj();
    o.InsertDay(QDate(2026, 1, 1));
    TKalendarz k(&o, QDate(2026, 12, 8));
    k.PopUpWindow({10, 10}, 20, 20, {300, 300}, {1000, 1000});
    k.Pokaz();
    k.WybierzKomorke(10); // Wednesday December 9
    k.NacisnijRamke();
    EXPECT_EQ(k.KolorRamki(), KoloryKalendarza::RamkaNacisnieta);
    EXPECT_FALSE(k.ZwolnijRamke(false));
    EXPECT_EQ(k.KolorRamki(), KoloryKalendarza::Ramka);
    EXPECT_FALSE(k.Potwierdzony());
    EXPECT_EQ(o.Dzien(), QDate(2026, 1, 1));

    k.NacisnijRamke();
    EXPECT_TRUE(k.ZwolnijRamke(true));
    EXPECT_TRUE(k.Potwierdzony());
    EXPECT_EQ(k.TekstEtykiety(), QStringLiteral("DZIEŃ: środa, 9 grudnia 2026 r."));
    EXPECT_EQ(o.Dzien(), QDate(2026, 12, 9));
    k.PopUpWindow({10, 10}, 20, 20, {300, 300}, {1000, 1000});
    EXPECT_FALSE(k.Potwierdzony());

    // The keyboard confirms as a release inside the frame does.
    k.PrzesunWybor(1);
    EXPECT_TRUE(k.Potwierdz());
    EXPECT_EQ(k.KolorRamki(), KoloryKalendarza::Ramka);
    EXPECT_EQ(o.Dzien(), QDate(2026, 12, 10));
}

TEST(Kalendarz, PlacementBelowOrAboveTheButtonAndInsideTheScreen) {
    struct Przypadek {
        QPoint przycisk;
        QPoint polozenie;
    };
    // A 100 x 30 button, a 290 x 330 pop-up, a 1024 x 768 screen.
    const Przypadek przypadki[] = {
        {{100, 100}, {100, 130}}, // below, left edges together
        {{734, 100}, {734, 130}}, // exactly fits: 734 + 290 = 1024
        {{735, 100}, {545, 130}}, // would leave on the right: right edges together (735 + 100 - 290)
        {{100, 408}, {100, 438}}, // exactly fits: 408 + 30 + 330 = 768
        {{100, 409}, {100, 79}},  // would leave at the bottom: above the button
        {{900, 700}, {710, 370}},
    };
    for (const Przypadek& p : przypadki) {
        EXPECT_EQ(PolozenieKalendarza(p.przycisk, 100, 30, {290, 330}, {1024, 768}), p.polozenie)
            << p.przycisk.x() << "," << p.przycisk.y();
    }
}

TEST(Kalendarz, AnImportedNewsDayShowsUnreadThenReadAfterTheHeaderButton) {
    QTemporaryDir dir;
    TKomunikatyTestowe kom;
    TOrganizer o(dir.path(), kom);
    o.Wczytaj();
    o.NoweWiadomosciDnia(QDate(2026, 12, 8));
    TKalendarz k(&o, QDate(2026, 12, 1));
    k.Pokaz();
    EXPECT_EQ(Komorka(k, 9).StatusWiadomosci, Nieprzeczytane);
    EXPECT_EQ(Komorka(k, 9).Podpowiedz,
              QStringLiteral(" 1. Są nieprzeczytane informacje w kalendarium,\r 2. Brak wpisów własnych."));
    o.InsertDay(QDate(2026, 12, 8));
    ASSERT_TRUE(o.PrzelaczWiadomosciDnia());
    k.Pokaz();
    EXPECT_EQ(Komorka(k, 9).StatusWiadomosci, Przeczytane);
    EXPECT_EQ(Komorka(k, 8).StatusWiadomosci, BrakInformacji);

    // Without an organizer no day has marks.
    TKalendarz bez(nullptr, QDate(2026, 12, 1));
    bez.Pokaz();
    EXPECT_EQ(Komorka(bez, 9).StatusWiadomosci, BrakInformacji);
}

} // namespace
} // namespace merkat
