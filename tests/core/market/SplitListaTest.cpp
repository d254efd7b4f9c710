#include "core/market/SplitLista.h"

#include "core/common/Daty.h"
#include "core/common/Pliki.h"
#include "core/market/Split.h"
#include "support/KomunikatyTestowe.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

namespace merkat {
namespace {

using test::TKomunikatyTestowe;

double Dni(int r, int m, int d) {
    return DniZDaty(QDate(r, m, d));
}

QStringList Nazwy(const TListaSplitow& l) {
    QStringList n;
    for (const TWierszSplitu& w : l.Wiersze()) {
        n << w.Nazwa;
    }
    return n;
}

class ListaSplitow : public ::testing::Test {
protected:
    void SetUp() override {
        sciezka_ = SciezkaSplitow(dir_.path());
        QDir().mkpath(QFileInfo(sciezka_).absolutePath());
    }
    QTemporaryDir dir_;
    QString sciezka_;
    TKomunikatyTestowe kom_;
};

TEST_F(ListaSplitow, AddKeepsNameOrderAndRefusesBadFactorsBeforeTouchingTheList) {
    TListaSplitow l;
    const double d = Dni(2005, 6, 1) + 0.75; // the picker's time of day is no part of the split
    EXPECT_EQ(l.Dodaj(QStringLiteral("PKOBP"), d, QStringLiteral("2"), kom_), 0);
    EXPECT_EQ(l.Dodaj(QStringLiteral("ŚWIECIE"), d, QStringLiteral("3"), kom_), 1);
    // Windows-1250 byte order: "Ś" (0x8C) sorts after "Z" (0x5A), not beside "S".
    EXPECT_EQ(l.Dodaj(QStringLiteral("ZYWIEC"), d, QStringLiteral(" +4 "), kom_), 1);
    EXPECT_EQ(l.Dodaj(QStringLiteral("AGORA  "), d, QStringLiteral("10"), kom_), 0); // kept untrimmed
    EXPECT_EQ(l.Dodaj(QStringLiteral("PKOBP"), d, QStringLiteral("5"), kom_), 2);    // after the other PKOBP
    EXPECT_EQ(Nazwy(l),
              (QStringList{QStringLiteral("AGORA  "), QStringLiteral("PKOBP"), QStringLiteral("PKOBP"),
                           QStringLiteral("ZYWIEC"), QStringLiteral("ŚWIECIE")}));
    EXPECT_EQ(l.Wiersze()[1].Wspolczynnik, 2);
    EXPECT_EQ(l.Wiersze()[2].Wspolczynnik, 5);
    EXPECT_EQ(l.Wiersze()[3].TekstWspolczynnika(), QStringLiteral("4"));
    EXPECT_EQ(l.Wiersze()[3].Data, Dni(2005, 6, 1));
    EXPECT_EQ(l.Wiersze()[3].TekstDaty(), QStringLiteral("2005-06-01"));
    EXPECT_TRUE(kom_.Cisza());

    // A blank name does nothing, silently; a factor that is no whole number of at least 1 is refused.
    EXPECT_EQ(l.Dodaj(QStringLiteral("   "), d, QStringLiteral("2"), kom_), -1);
    EXPECT_TRUE(kom_.Cisza());
    for (const char* zly : {"", "0", "-2", "1,5", "abc", "2 : 1", "99999999999"}) {
        kom_.Info.clear();
        EXPECT_EQ(l.Dodaj(QStringLiteral("KGHM"), d, QString::fromUtf8(zly), kom_), -1) << zly;
        EXPECT_EQ(kom_.Info, QStringList{TekstBlednegoWspolczynnika()}) << zly;
    }
    EXPECT_EQ(l.Wiersze().size(), 5u);

    l.Usun(1);
    l.Usun(7); // no such row
    l.Usun(-1);
    EXPECT_EQ(Nazwy(l), (QStringList{QStringLiteral("AGORA  "), QStringLiteral("PKOBP"),
                                     QStringLiteral("ZYWIEC"), QStringLiteral("ŚWIECIE")}));
    EXPECT_EQ(l.Wiersze()[1].Wspolczynnik, 5);
}

TEST_F(ListaSplitow, SaveWritesListOrderAndLoadRefillsTheList) {
    // The file as an older save left it: not in name order, a fractional day, an overlong name.
    const QString dlugaNazwa = QString(300, QLatin1Char('N'));
    TSplit a;
    a.Nazwa = QStringLiteral("ZYWIEC");
    a.Data = Dni(2001, 2, 3) + 0.5;
    a.Wspolczynnik = 2;
    TSplit b;
    b.Nazwa = QStringLiteral("AGORA");
    b.Data = Dni(2002, 3, 4);
    b.Wspolczynnik = 10;
    ZapiszAtomowo(sciezka_, KodujSplity({a, b}));

    TListaSplitow l;
    l.Dodaj(QStringLiteral("STARY"), Dni(2000, 1, 1), QStringLiteral("2"), kom_);
    l.Wczytaj(sciezka_, kom_); // cleared, then one row per record
    EXPECT_EQ(Nazwy(l), (QStringList{QStringLiteral("AGORA"), QStringLiteral("ZYWIEC")}));
    EXPECT_EQ(l.Wiersze()[1].TekstDaty(), QStringLiteral("2001-02-03"));
    EXPECT_EQ(l.Wiersze()[0].TekstWspolczynnika(), QStringLiteral("10"));
    l.Dodaj(dlugaNazwa, Dni(2003, 1, 2), QStringLiteral("3"), kom_);
    l.Zapisz(sciezka_);

    const std::vector<TSplit> zapisane = DekodujSplity(CzytajCalyPlik(sciezka_));
    ASSERT_EQ(zapisane.size(), 3u);
    EXPECT_EQ(zapisane[0].Nazwa.Tekst(), QStringLiteral("AGORA"));
    EXPECT_EQ(zapisane[1].Nazwa.Tekst(), dlugaNazwa.left(255));
    EXPECT_EQ(zapisane[2].Nazwa.Tekst(), QStringLiteral("ZYWIEC"));
    EXPECT_EQ(zapisane[2].Data, Dni(2001, 2, 3)); // the date text read back: a whole day
    EXPECT_EQ(zapisane[2].Wspolczynnik, 2);
    EXPECT_EQ(CzytajCalyPlik(sciezka_).size(), 3 * 272);

    // Without a file the list keeps its rows (the window shows what it showed last).
    TListaSplitow bezPliku;
    bezPliku.Dodaj(QStringLiteral("KGHM"), Dni(2000, 1, 1), QStringLiteral("2"), kom_);
    bezPliku.Wczytaj(SciezkaSplitow(dir_.filePath(QStringLiteral("brak"))), kom_);
    EXPECT_EQ(Nazwy(bezPliku), QStringList{QStringLiteral("KGHM")});
    EXPECT_TRUE(kom_.Cisza());
}

TEST_F(ListaSplitow, AddWithoutSaveLeavesTheFileAndADamagedFileIsReportedNotTrusted) {
    const QByteArray stare = KodujSplity({TSplit{}}) + QByteArray(100, '\x01'); // a cut-off second record
    ZapiszAtomowo(sciezka_, stare);
    TListaSplitow l;
    l.Wczytaj(sciezka_, kom_);
    EXPECT_EQ(l.Wiersze().size(), 1u);
    ASSERT_EQ(kom_.Info.size(), 1);
    EXPECT_TRUE(kom_.Info[0].contains(QStringLiteral("niepełny rekord"))) << kom_.Info[0].toStdString();
    l.Dodaj(QStringLiteral("KGHM"), Dni(2000, 1, 1), QStringLiteral("2"), kom_);
    // The window closed any other way than "OK": nothing is written.
    EXPECT_EQ(CzytajCalyPlik(sciezka_), stare);

    // A stored day that no date text can show cannot be read back: the save is refused whole and
    // the file keeps every record, where writing up to the bad row would have lost the rest.
    TSplit zly;
    zly.Nazwa = QStringLiteral("ZLY");
    zly.Data = std::numeric_limits<double>::quiet_NaN();
    TSplit dobry;
    dobry.Nazwa = QStringLiteral("A");
    const QByteArray zZlym = KodujSplity({dobry, zly, dobry});
    ZapiszAtomowo(sciezka_, zZlym);
    TListaSplitow z;
    z.Wczytaj(sciezka_, kom_);
    EXPECT_THROW(z.Zapisz(sciezka_), TBladWeWy);
    EXPECT_EQ(CzytajCalyPlik(sciezka_), zZlym);
}

} // namespace
} // namespace merkat
