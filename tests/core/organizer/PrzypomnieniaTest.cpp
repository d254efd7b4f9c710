#include "core/organizer/Przypomnienia.h"

#include "core/organizer/WpisyOrganizera.h"

#include <gtest/gtest.h>

namespace merkat {
namespace {

TListaKalendarza Lista(const QStringList& linie) {
    TListaKalendarza l;
    l.Ustaw(linie);
    return l;
}

TEST(Przypomnienia, EntriesAreGatheredFromTheirThreeLinesAndOddLinesArePassedOver) {
    const TListaKalendarza l = Lista({
        QStringLiteral("[20261224_5N]=Walne zgromadzenie"),
        QStringLiteral("[20261224_5w]=sala B\x0bgodz. 8:45"),
        QStringLiteral("[20261224_5T]=3"),
        // A second line of a name: the first counts.
        QStringLiteral("[20261224_5N]=drugi"),
        // Only a type: no topic, no text, no entry.
        QStringLiteral("[20261224_7T]=1"),
        // No such day, no such slot, a foreign name, no "=".
        QStringLiteral("[20260231_1N]=luty"),
        QStringLiteral("[20261224_36N]=za późno"),
        QStringLiteral("[Ustawienia]=1"),
        QStringLiteral("[20261224_9N]"),
        // A topic without a type line.
        QStringLiteral("[20251224_0N]=Rocznica"),
    });
    const std::vector<TWpisKalendarza> w = WpisyKalendarza(l);
    ASSERT_EQ(w.size(), 2u);
    EXPECT_EQ(w[0], (TWpisKalendarza{QDate(2025, 12, 24), 0, -1, QStringLiteral("Rocznica"), QString()}));
    EXPECT_EQ(w[1], (TWpisKalendarza{QDate(2026, 12, 24), 5, 3, QStringLiteral("Walne zgromadzenie"),
                                     QStringLiteral("sala B\r\ngodz. 8:45")}));
}

TWpisKalendarza Wpis(const QDate& dzien, int slot, int typ, const QString& temat = QString()) {
    return TWpisKalendarza{dzien, slot, typ, temat, QString()};
}

TEST(Przypomnienia, WhichEntriesAreDueAtWhichMoment) {
    const QDate dzis(2026, 12, 24);
    struct Przypadek {
        const char* opis;
        TWpisKalendarza wpis;
        QTime teraz;
        bool nalezy;
    };
    // Slot 5 starts at 08:30, slot 35 at 23:30.
    const Przypadek przypadki[] = {
        {"meeting 15 minutes ahead", Wpis(dzis, 5, 3), QTime(8, 15), true},
        {"meeting 16 minutes ahead", Wpis(dzis, 5, 3), QTime(8, 14), false},
        {"reminder at its start", Wpis(dzis, 5, 1), QTime(8, 30), true},
        {"reminder a minute late", Wpis(dzis, 5, 1), QTime(8, 31), false},
        {"last slot of the day", Wpis(dzis, 35, 1), QTime(23, 20), true},
        {"meeting of tomorrow", Wpis(dzis.addDays(1), 5, 3), QTime(8, 20), false},
        {"information is never announced", Wpis(dzis, 5, 0), QTime(8, 20), false},
        {"anniversary of an earlier year, morning", Wpis(QDate(2019, 12, 24), 20, 2), QTime(6, 0), true},
        {"anniversary before 06:00", Wpis(QDate(2019, 12, 24), 20, 2), QTime(5, 59), false},
        {"anniversary late in the day", Wpis(QDate(2019, 12, 24), 20, 2), QTime(22, 0), true},
        {"anniversary entered for today", Wpis(dzis, 20, 2), QTime(9, 0), false},
        {"anniversary of another day", Wpis(QDate(2019, 12, 23), 20, 2), QTime(9, 0), false},
    };
    for (const Przypadek& p : przypadki) {
        EXPECT_EQ(NalezyPrzypomniec(p.wpis, QDateTime(dzis, p.teraz)), p.nalezy) << p.opis;
    }
}

TEST(Przypomnienia, EachEntryIsAnnouncedOnceADay) {
    const QDate dzis(2026, 12, 24);
    TPrzypomnienia p;
    p.Ustaw({Wpis(dzis, 5, 3, QStringLiteral("WZA")),
             Wpis(QDate(2020, 12, 24), 0, 2, QStringLiteral("Rachunek")),
             Wpis(QDate(2020, 12, 25), 0, 2, QStringLiteral("Jutro"))});
    const auto tematy = [](const std::vector<TWpisKalendarza>& w) {
        QStringList t;
        for (const auto& x : w) {
            t << x.Temat;
        }
        return t;
    };
    EXPECT_EQ(tematy(p.Sprawdz(QDateTime(dzis, QTime(6, 30)))), QStringList{QStringLiteral("Rachunek")});
    EXPECT_EQ(tematy(p.Sprawdz(QDateTime(dzis, QTime(8, 20)))), QStringList{QStringLiteral("WZA")});
    EXPECT_TRUE(p.Sprawdz(QDateTime(dzis, QTime(8, 25))).empty());
    // Next day: the other anniversary, once.
    EXPECT_EQ(tematy(p.Sprawdz(QDateTime(dzis.addDays(1), QTime(7, 0)))),
              QStringList{QStringLiteral("Jutro")});
    EXPECT_TRUE(p.Sprawdz(QDateTime(dzis.addDays(1), QTime(7, 1))).empty());
    EXPECT_EQ(TPrzypomnienia::Tytul(Wpis(dzis, 5, 3, QStringLiteral("WZA"))),
              QStringLiteral("SPOTKANIE 08:30: WZA"));
}

} // namespace
} // namespace merkat
