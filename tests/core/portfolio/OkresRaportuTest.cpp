// The cash report settings' period and ticked titles, and what the filtered report then lists.

#include "core/portfolio/OkresRaportu.h"

#include "core/portfolio/SrodowiskoPortfela.h"

#include <gtest/gtest.h>

#include <optional>

namespace merkat::test {
namespace {

using namespace Qt::StringLiterals;

std::optional<double> Wybrany(const char* d) {
    return d == nullptr ? std::nullopt : std::optional<double>(Dzien(d));
}

TEST(UstawOkres, AnEndNotPickedKeepsItsOpeningDay) {
    const double zalozenie = Dzien("2005-01-01");
    const double dzis = Dzien("2005-06-15");
    const struct {
        const char* od;
        const char* doDnia;
        bool okres;
        const char* oczekiwaneOd;
        const char* oczekiwaneDo;
    } przypadki[] = {
        {nullptr, nullptr, false, "2005-01-01", "2005-06-15"}, // the dialog as first shown
        {"2005-02-01", nullptr, true, "2005-02-01", "2005-06-15"},
        {nullptr, "2005-03-01", true, "2005-01-01", "2005-03-01"},
        {"2005-02-01", "2005-03-01", true, "2005-02-01", "2005-03-01"},
        {"2005-04-01", "2005-02-01", true, "2005-04-01", "2005-02-01"}, // reversed: no rows, as picked
        {"2004-06-01", "2006-01-01", true, "2004-06-01", "2006-01-01"}, // not bound by the portfolio
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.od ? p.od : "-") + " .. " + (p.doDnia ? p.doDnia : "-"));
        TUstawieniaRaportu u;
        u.SortujMalejaco = true;
        u.Wybrane = true;
        u.Zaznaczone = {u"Opłata"_s};
        UstawOkres(u, zalozenie, dzis, Wybrany(p.od), Wybrany(p.doDnia));
        EXPECT_EQ(u.Okres, p.okres);
        EXPECT_EQ(u.Od, Dzien(p.oczekiwaneOd));
        EXPECT_EQ(u.Do, Dzien(p.oczekiwaneDo));
        // The other settings of the dialog are left as they were.
        EXPECT_TRUE(u.SortujMalejaco);
        EXPECT_TRUE(u.Wybrane);
        EXPECT_EQ(u.Zaznaczone, QStringList{u"Opłata"_s});
    }
}

TEST(WpisTytulu, TheFirstEntryOfTheTitleLetterCaseIgnored) {
    const QStringList lista = {u"Wpłata własna"_s, u"Opłata"_s, u"OPŁATA"_s};
    const struct {
        const char* tytul;
        qsizetype wpis;
    } przypadki[] = {
        {"Wpłata własna", 0}, {"WPŁATA WŁASNA", 0}, // Polish letters fold too
        {"opłata", 1},        {"OPŁATA", 1},        // an entry of the same text, case ignored, comes first
        {"Opłat", -1},        {"", -1},
        {" Opłata", -1}, // blanks are part of the title
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(WpisTytulu(lista, QString::fromUtf8(p.tytul)), p.wpis) << p.tytul;
    }
    EXPECT_EQ(WpisTytulu({}, u"Opłata"_s), -1);
}

TEST(ZaznaczTytuly, TitlesTickTheirEntriesOnce) {
    const QStringList lista = {u"Wpłata własna"_s, u"Opłata"_s, u"Dywidenda"_s};
    const struct {
        const char* opis;
        QStringList tytuly;
        QStringList zaznaczone;
    } przypadki[] = {
        {"the entry's caption, not the title as given", {u"wpłata WŁASNA"_s}, {u"Wpłata własna"_s}},
        {"blanks around a title", {u"  Opłata "_s}, {u"Opłata"_s}},
        {"an entry once", {u"Opłata"_s, u"opłata"_s, u"Dywidenda"_s}, {u"Opłata"_s, u"Dywidenda"_s}},
        {"in the order given", {u"Dywidenda"_s, u"Opłata"_s}, {u"Dywidenda"_s, u"Opłata"_s}},
        {"a title without an entry", {u"Prowizja"_s, u"Opłata"_s}, {u"Opłata"_s}},
        {"nothing ticked", {u"Prowizja"_s}, {}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        TUstawieniaRaportu u;
        u.Zaznaczone = {u"Dywidenda"_s}; // an earlier choice is replaced
        ZaznaczTytuly(u, lista, p.tytuly);
        EXPECT_TRUE(u.Wybrane);
        EXPECT_EQ(u.Zaznaczone, p.zaznaczone);
        EXPECT_FALSE(u.Okres);
    }
}

// The settings as filled here choose the rows of the report: a title typed in another letter case
// still lists every row of its entry, and a period with one end runs to today.
TEST(OkresRaportu, FilledSettingsChooseTheReportRows) {
    TSrodowiskoPortfela e;
    e.portfel.StanPoczatkowy = 1000;
    e.portfel.DataZalozenia = Dzien("2005-01-01");
    e.Dodaj(OperacjaFin("2005-01-04", "Wpłata własna", 0, 500));
    e.Dodaj(OperacjaFin("2005-02-10", "Opłata", 20.5, 0));
    e.Dodaj(OperacjaFin("2005-03-01", "WPŁATA WŁASNA", 0, 1234.5));
    e.Dodaj(OperacjaFin("2005-06-15", "Dywidenda", 0, 10, true));
    const std::vector<TWierszKasy> kasa = e.Przelicz().Kasa;
    const QStringList lista = TytulyOperacji(kasa);

    const struct {
        const char* opis;
        const char* od;
        const char* doDnia;
        QStringList tytuly; // empty: no titles chosen
        QStringList daty;   // the listed rows' dates, the initial balance as "STP"
    } przypadki[] = {
        {"own deposits", nullptr, nullptr, {u"wpłata własna"_s}, {u"2005-01-04"_s, u"2005-03-01"_s}},
        {"from a day to today",
         "2005-02-01",
         nullptr,
         {},
         {u"2005-02-10"_s, u"2005-03-01"_s, u"2005-06-15"_s}},
        {"to a day from the foundation", nullptr, "2005-01-31", {}, {u"STP"_s, u"2005-01-04"_s}},
        {"period and title",
         "2005-02-01",
         nullptr,
         {u"WPŁATA własna"_s, u"dywidenda"_s},
         {u"2005-03-01"_s, u"2005-06-15"_s}},
        {"a title of no operation", nullptr, nullptr, {u"Prowizja"_s}, {}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        TUstawieniaRaportu u;
        UstawOkres(u, e.portfel.DataZalozenia, e.dzis, Wybrany(p.od), Wybrany(p.doDnia));
        if (!p.tytuly.isEmpty()) {
            ZaznaczTytuly(u, lista, p.tytuly);
        }
        QStringList daty;
        for (const TWierszKasy& r : WierszeRaportuKasowego(kasa, lista, u)) {
            daty << (r.Znacznik() == TZnacznikKasy::Stp ? u"STP"_s : r.Caption);
        }
        EXPECT_EQ(daty, p.daty);
    }
}

} // namespace
} // namespace merkat::test
