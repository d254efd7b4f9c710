#include "core/market/ListKursowPliki.h"
#include "support/KomunikatyTestowe.h"

#include "core/import/ZmienNazweSpolki.h"
#include "core/portfolio/PlikPortfela.h"

#include <gtest/gtest.h>

namespace merkat::test {
namespace {

QString N(const char* s) {
    return QString::fromUtf8(s);
}

TKursPelny Pelny(const char* nazwa, const char* dzien, double kurs) {
    TKursPelny r;
    r.Nazwa = N(nazwa);
    r.Data = DzienZTekstu(dzien);
    r.Zamkniecie = kurs;
    return r;
}

TOpPap Zakup(const char* nazwa) {
    TOpPap r;
    r.Nazwa = N(nazwa);
    r.Ilosc = 10;
    r.Kurs = 5;
    r.Data = DzienZTekstu("2004-03-01");
    r.TypPapieru = TypAkcje;
    r.NazwaOp = N("Zakup papierów");
    return r;
}

// A root with the companies' .kur files and two portfolios.
struct TKatalogSpolek {
    TKatalogBazy k;
    TKomunikatyTestowe komunikaty;
    QByteArray stary =
        Bajty(std::vector<TKursPelny>{Pelny("BIG", "2004-03-01", 5), Pelny("BIG", "2004-03-02", 6)});
    QByteArray nowy = Bajty(std::vector<TKursPelny>{Pelny("MILLENNIUM", "2004-03-03", 7)});
    QStringList portfele = {N("Jan.prt"), N("Ewa.prt")};

    QString Portfel(const QString& nazwa) const { return k.Root() + N("/dane/portfele/") + nazwa; }
    QString Kur(const char* nazwa) const { return k.Plik(nazwa); }

    TKatalogSpolek() {
        ZapiszPlik(Kur("BIG.kur"), stary);
        ZapiszPlik(Kur("MILLENNIUM.kur"), nowy);
        k.Baza({Notowanie(N("BIG"), "2004-03-01", 5)});
        for (const QString& nazwa : portfele) {
            TKomunikatyTestowe cisza;
            TPlikPortfela p(cisza);
            p.Nazwa = nazwa;
            for (TNapis256* t : {&p.TabProwA, &p.TabProwO, &p.TabProwF, &p.TabProwW, &p.PodatekA, &p.PodatekO,
                                 &p.PodatekF, &p.PodatekW}) {
                *t = N("#N");
            }
            p.PosPapiery.Dodaj(Zakup("BIG"));
            p.PosPapiery.Dodaj(Zakup("big"));
            p.PosPapiery.Dodaj(Zakup("BIG2"));
            p.PosPapiery.Dodaj(Zakup("BIG"));
            ZapiszPlik(Portfel(nazwa), p.DoBajtow());
        }
    }

    QStringList Nazwy(const QString& portfel) const {
        TKomunikatyTestowe cisza;
        TPlikPortfela p(cisza);
        p.Wczytaj(Portfel(portfel), false);
        QStringList w;
        for (const TOpPap& r : p.PosPapiery.Rekordy()) {
            w << r.Nazwa.Tekst();
        }
        return w;
    }
};

TEST(ZmianaNazwySpolki, MergesTheQuoteFilesAndRenamesInEveryPortfolio) {
    TKatalogSpolek s;
    const QByteArray wgpw = CzytajPlik(s.k.Wgpw());
    EXPECT_TRUE(ZmienNazweSpolki(N("BIG"), N("MILLENNIUM"), s.k.Root(), s.portfele, s.komunikaty));

    EXPECT_EQ(s.komunikaty.Info, QStringList({N("Dokonałem zmiany nazwy sółki \"BIG\" na \"MILLENNIUM\"!")}));
    EXPECT_TRUE(s.komunikaty.Bledy.empty());
    EXPECT_EQ(CzytajPlik(s.Kur("MILLENNIUM.kur")), s.nowy + s.stary);
    EXPECT_FALSE(QFileInfo::exists(s.Kur("BIG.kur")));
    // Only names equal to the old one exactly change; the database files keep the old name.
    const QStringList oczekiwane = {N("MILLENNIUM"), N("big"), N("BIG2"), N("MILLENNIUM")};
    EXPECT_EQ(s.Nazwy(N("Jan.prt")), oczekiwane);
    EXPECT_EQ(s.Nazwy(N("Ewa.prt")), oczekiwane);
    EXPECT_EQ(CzytajPlik(s.k.Wgpw()), wgpw);
}

TEST(ZmianaNazwySpolki, WithoutBothQuoteFilesNothingAtAllChanges) {
    for (const char* brak : {"MILLENNIUM.kur", "BIG.kur"}) {
        SCOPED_TRACE(brak);
        TKatalogSpolek s;
        QFile::remove(s.Kur(brak));
        const QByteArray jan = CzytajPlik(s.Portfel(N("Jan.prt")));
        EXPECT_FALSE(ZmienNazweSpolki(N("BIG"), N("MILLENNIUM"), s.k.Root(), s.portfele, s.komunikaty));
        EXPECT_TRUE(s.komunikaty.Cisza());
        EXPECT_EQ(CzytajPlik(s.Portfel(N("Jan.prt"))), jan);
        if (QFileInfo::exists(s.Kur("BIG.kur"))) {
            EXPECT_EQ(CzytajPlik(s.Kur("BIG.kur")), s.stary);
        }
    }
}

TEST(ZmianaNazwySpolki, NamesLeadingToOneFileKeepItsQuotes) {
    // "Big" finds BIG.kur (files are found without regard to case), so old and new are one file:
    // appending it to itself and deleting it would lose the company's quotes.
    TKatalogSpolek s;
    EXPECT_TRUE(ZmienNazweSpolki(N("BIG"), N("Big"), s.k.Root(), s.portfele, s.komunikaty));
    EXPECT_EQ(CzytajPlik(s.Kur("BIG.kur")), s.stary);
    EXPECT_EQ(s.Nazwy(N("Jan.prt")), QStringList({N("Big"), N("big"), N("BIG2"), N("Big")}));

    TKatalogSpolek t;
    EXPECT_TRUE(ZmienNazweSpolki(N("BIG"), N("BIG"), t.k.Root(), t.portfele, t.komunikaty));
    EXPECT_EQ(CzytajPlik(t.Kur("BIG.kur")), t.stary);
}

TEST(ZmianaNazwySpolki, RefusesNamesThatAreNoFileNamesAndSkipsPortfoliosThatDoNotLoad) {
    TKatalogSpolek s;
    ZapiszPlik(s.k.Root() + N("/dane/MILLENNIUM.kur"), s.nowy);
    EXPECT_FALSE(ZmienNazweSpolki(N("BIG"), N("../MILLENNIUM"), s.k.Root(), s.portfele, s.komunikaty));
    ASSERT_EQ(s.komunikaty.Info.size(), 1);
    EXPECT_TRUE(s.komunikaty.Info[0].contains(N("../MILLENNIUM")));
    EXPECT_EQ(CzytajPlik(s.Kur("BIG.kur")), s.stary);
    EXPECT_EQ(CzytajPlik(s.k.Root() + N("/dane/MILLENNIUM.kur")), s.nowy);

    // A portfolio of another version is not overwritten with an empty one.
    TKatalogSpolek t;
    QByteArray inna = CzytajPlik(t.Portfel(N("Ewa.prt")));
    inna[0] = 2;
    ZapiszPlik(t.Portfel(N("Ewa.prt")), inna);
    EXPECT_TRUE(ZmienNazweSpolki(N("BIG"), N("MILLENNIUM"), t.k.Root(), t.portfele, t.komunikaty));
    EXPECT_EQ(CzytajPlik(t.Portfel(N("Ewa.prt"))), inna);
    EXPECT_EQ(t.Nazwy(N("Jan.prt")).first(), N("MILLENNIUM"));
}

} // namespace
} // namespace merkat::test
