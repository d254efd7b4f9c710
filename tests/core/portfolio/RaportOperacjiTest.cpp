// The report "Operacje na papierach" and the HTML export of the cash-operation list.

#include "core/portfolio/RaportOperacji.h"

#include "core/common/Pliki.h"
#include "core/portfolio/SrodowiskoPortfela.h"
#include "core/report/StronaHtml.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace merkat::test {
namespace {

using namespace Qt::StringLiterals;

const QString Kreski = QString(196, u'-');
const QString Naglowek = u"Data     \tPapier\tIlość\tKurs\tBrutto\tProw.\tNetto\tTyp   \n"_s;

TEST(RapOPap, WithoutOperationsTheHeaderTheDashesAndZeroTotals) {
    TDokument d;
    d.Dodaj(u"stare"_s);
    RapOPap(d, {});
    EXPECT_EQ(d.TekstZwykly(), Naglowek + Kreski + u"\nRAZEM:\t\t\t\t0,00\t0,00\t0,00\n"_s);
    EXPECT_EQ(d.Tabulatory, (std::vector<int>{50, 100, 140, 200, 260, 310, 365, 405}));
    EXPECT_EQ(d.Czcionka, u"MS Sans Serif"_s);
    ASSERT_EQ(d.Fragmenty().size(), 3u);
    const TStylTekstu& n = d.Fragmenty()[0].Styl;
    EXPECT_EQ(n.Kolor, Kolory::Niebieski);
    EXPECT_TRUE(n.Pogrubiony);
    EXPECT_TRUE(n.Podkreslony);
    EXPECT_EQ(d.Fragmenty()[1].Styl, TStylTekstu{});
    EXPECT_EQ(d.Fragmenty()[2].Styl.Kolor, (TKolor{128, 0, 0}));
    EXPECT_FALSE(d.Fragmenty()[2].Styl.Pogrubiony);
}

TEST(RapOPap, RowsAsDisplayedAndTotalsRegardlessOfDirection) {
    TSrodowiskoPortfela e;
    e.Dodaj(Operacja("PKO", "2005-01-03", TypAkcje, OpUznanie, "Zakup papierów", 100, 10, 5.5));
    e.Dodaj(Operacja("PKO", "2005-02-01", TypAkcje, OpObciazenie, "Sprzedaż papierów", 100, 10, 5.5));
    e.Dodaj(Operacja("KGHM", "2005-03-01", TypAkcje, OpUznanie, "Zakup papierów", 1000, 12.34, 0));
    TDokument d;
    RapOPap(d, e.transakcje);
    // Gross 1 000 + 1 000 + 12 340; commission 11; net 1 005,50 + 994,50 + 12 340.
    EXPECT_EQ(d.TekstZwykly(),
              Naglowek +
                  u"2005-01-03\tPKO\t100\t10,00\t1 000,00\t5,50\t1 005,50\tZakup papierów\n"
                  u"2005-02-01\tPKO\t100\t10,00\t1 000,00\t5,50\t994,50\tSprzedaż papierów\n"
                  u"2005-03-01\tKGHM\t1000\t12,34\t12 340,00\t0,00\t12 340,00\tZakup papierów\n"_s +
                  Kreski + u"\nRAZEM:\t\t\t\t14 340,00\t11,00\t14 340,00\n"_s);
}

class EksportHtml : public ::testing::Test {
protected:
    void SetUp() override {
        e.portfel.StanPoczatkowy = 1000;
        e.Dodaj(OperacjaFin("2005-01-04", "Wpłata własna", 0, 500, false, "<b>premia</b> & co"));
        e.Dodaj(OperacjaFin("2005-01-05", "Opłata", 20, 0));
        kasa = e.Przelicz().Kasa;
        plik = QDir(e.baza.Root()).filePath(u"wykaz.htm"_s);
    }

    TSrodowiskoPortfela e;
    std::vector<TWierszKasy> kasa;
    QString plik;
};

TEST_F(EksportHtml, LedgerRowsWithEscapedDescriptionsAndEmptyCells) {
    const QStringList l = LinieOperacjiHtml(kasa);
    ASSERT_EQ(l.size(), 6 + 8 + 3 * 8 + 2);
    EXPECT_EQ(l[2], u"<TITLE>Wykaz operacji przeprowadzonych na portfelu...</TITLE>"_s);
    EXPECT_EQ(l.mid(7, 6), QStringList({u"<TD BGCOLOR=\"#eeeeee\"><B>DATA</B></TD>"_s,
                                        u"<TD BGCOLOR=\"#eeeeee\"><B>TYP OPERACJI</B></TD>"_s,
                                        u"<TD BGCOLOR=\"#eeeeee\"><B>OPIS OPERACJI</B></TD>"_s,
                                        u"<TD BGCOLOR=\"#eeeeee\"><B>KASA WINIEN</B></TD>"_s,
                                        u"<TD BGCOLOR=\"#eeeeee\"><B>KASA MA</B></TD>"_s,
                                        u"<TD BGCOLOR=\"#eeeeee\"><B>SALDO GOTÓWKOWE</B></TD>"_s}));
    // The deposit row: its description escaped, the empty debit cell a non-breaking space.
    EXPECT_EQ(l.mid(22, 8),
              QStringList({u"<TR>"_s, u"<TD>2005-01-04</TD>"_s, u"<TD>Wpłata własna</TD>"_s,
                           u"<TD>&lt;b&gt;premia&lt;/b&gt; &amp; co</TD>"_s, u"<TD>&nbsp;</TD>"_s,
                           u"<TD>500,00</TD>"_s, u"<TD>1 500,00 zł</TD>"_s, u"</TR>"_s}));
    EXPECT_EQ(l.mid(30, 8)[3], u"<TD>&nbsp;</TD>"_s); // the fee has no description
    EXPECT_EQ(l.last(), u"</BODY>"_s);
}

TEST_F(EksportHtml, ExistingFileIsReplacedOnlyOnYes) {
    ASSERT_TRUE(EksportujOperacjeDoHtml(kasa, plik, e.komunikaty));
    EXPECT_TRUE(e.komunikaty.Pytania.isEmpty());
    const QByteArray strona = CzytajPlik(plik);
    EXPECT_EQ(strona, StronaHtml(LinieOperacjiHtml(kasa)));
    EXPECT_TRUE(strona.endsWith("</BODY>\r\n"));
    EXPECT_TRUE(strona.contains("Wp\xb3"
                                "ata w\xb3"
                                "asna"));

    ZapiszPlik(plik, "stary");
    e.komunikaty.Odpowiedzi = {mrNo};
    EXPECT_FALSE(EksportujOperacjeDoHtml(kasa, plik, e.komunikaty));
    EXPECT_EQ(e.komunikaty.Pytania, QStringList({u"Plik istnieje! Czy zastąpić?"_s}));
    EXPECT_EQ(CzytajPlik(plik), QByteArray("stary"));

    e.komunikaty.Odpowiedzi = {mrYes};
    EXPECT_TRUE(EksportujOperacjeDoHtml(kasa, plik, e.komunikaty));
    EXPECT_EQ(CzytajPlik(plik), strona);
}

TEST_F(EksportHtml, WriteFailureIsReportedAndNothingWritten) {
    const QString zly = QDir(e.baza.Root()).filePath(u"brak/katalogu/wykaz.htm"_s);
    EXPECT_FALSE(EksportujOperacjeDoHtml(kasa, zly, e.komunikaty));
    EXPECT_EQ(e.komunikaty.Info.size(), 1);
    EXPECT_FALSE(QFile::exists(zly));
}

} // namespace
} // namespace merkat::test
