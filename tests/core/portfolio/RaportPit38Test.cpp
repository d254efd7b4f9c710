// The PIT-38 report page and its CSV: what the command-line golden text cannot show, the looks of
// the warnings and figures, and fields a spreadsheet must read back whole.

#include "core/portfolio/RaportPit38.h"
#include "core/portfolio/SrodowiskoPortfela.h"

#include <gtest/gtest.h>

namespace merkat::test {
namespace {

TPit38 Rok2024(std::vector<TOpPap> operacje) {
    TDanePit38 d;
    d.Operacje = std::move(operacje);
    return ObliczPit38(d, 2024);
}

TEST(RaportPit38, WarningsAreRedAndBaseAndTaxStandOut) {
    const TPit38 pit =
        Rok2024({Operacja("PEK", "2024-01-05", TypAkcje, OpUznanie, "Zakup papierów", 50, 10, 2),
                 Operacja("PEK", "2024-02-05", TypAkcje, OpObciazenie, "Sprzedaż papierów", 80, 12, 4)});
    TDokument d;
    RaportPit38(d, pit, QStringLiteral("Test"));
    EXPECT_EQ(d.Czcionka, QStringLiteral("Courier New")); // the columns are padded with spaces
    int czerwone = 0;
    bool podatek = false;
    for (const TFragment& f : d.Fragmenty()) {
        if (f.Styl.Kolor == Kolory::Czerwony) {
            ++czerwone;
            EXPECT_TRUE(f.Tekst.contains(QStringLiteral("UWAGA"))) << f.Tekst.toStdString();
        }
        if (f.Tekst.contains(QStringLiteral("Podatek (19%)"))) {
            podatek = f.Styl.Pogrubiony;
        }
    }
    // The summary's note and the entry's own line.
    EXPECT_EQ(czerwone, 2);
    EXPECT_TRUE(podatek);
}

TEST(RaportPit38, AnEmptyYearSaysSo) {
    TDokument d;
    RaportPit38(d, Rok2024({}), QStringLiteral("Test"));
    const QString t = d.TekstZwykly();
    EXPECT_EQ(t.count(QStringLiteral("Brak.\n")), 2) << t.toStdString(); // no entries, no information
    EXPECT_TRUE(t.contains(QStringLiteral("Brak strat w latach 2019-2023.")));
    EXPECT_FALSE(t.contains(QStringLiteral("UWAGA")));
}

TEST(RaportPit38, CsvQuotesFieldsWithSeparatorsOrQuotes) {
    const TPit38 pit = Rok2024(
        {Operacja("AB;\"C\"", "2024-01-05", TypAkcje, OpUznanie, "Zakup papierów", 10, 10, 1),
         Operacja("AB;\"C\"", "2024-02-05", TypAkcje, OpObciazenie, "Sprzedaż papierów", 10, 1234.5, 0)});
    const QStringList linie = CsvPit38(pit).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(linie.size(), 3);
    // Amounts without the grouping space, so that 12 345,00 is read as a number.
    EXPECT_EQ(linie[1],
              QStringLiteral("2024-02-05;\"AB;\"\"C\"\"\";Sprzedaż papierów;10;1234,5;12345,00;101,00;0,00;"
                             "12244,00;;;;;;;"));
    EXPECT_EQ(linie[2],
              QStringLiteral("2024-02-05;\"AB;\"\"C\"\"\";Sprzedaż papierów;;;;;;;zakup;2024-01-05;10;10;"
                             "101,00;;"));
}

} // namespace
} // namespace merkat::test
