#include "core/tools/Reklamy.h"
#include "core/common/PlikiTekstowe.h"

#include "core/common/Pliki.h"
#include "support/KomunikatyTestowe.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace merkat {
namespace {

using test::TKomunikatyTestowe;

void Zapisz(const QString& sciezka, const QByteArray& dane) {
    QFile f(sciezka);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << sciezka.toStdString();
    f.write(dane);
}

QStringList Lista(const std::vector<const char*>& teksty) {
    QStringList w;
    for (const char* t : teksty) {
        w << QString::fromUtf8(t);
    }
    return w;
}

QByteArray Czytaj(const QString& sciezka) {
    QFile f(sciezka);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A message folder built in the test: each message a text file and its content file.
class Reklamy : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString Sciezka(const char* nazwa) const { return dir.filePath(QString::fromUtf8(nazwa)); }
    void Wiadomosc(const char* nazwa, const QByteArray& tekst) {
        Zapisz(Sciezka(nazwa), tekst);
        QString swf = Sciezka(nazwa);
        swf.chop(3);
        Zapisz(swf + QStringLiteral("swf"), "FWS");
    }
};

TEST(PodzielNaLinie, LineEndsAsAStringListLoadsThem) {
    struct {
        const char* tekst;
        std::vector<const char*> linie;
    } const przypadki[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}}, // a final line end adds no line
        {"a\nb", {"a", "b"}},
        {"a\r\rb", {"a", "", "b"}},
        {"a\r\n\r\n", {"a", ""}},
        {"\r\n", {""}},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(PodzielNaLinie(QString::fromUtf8(p.tekst)), Lista(p.linie)) << p.tekst;
    }
}

TEST(StanReklamy, CountdownByLineCount) {
    struct {
        std::vector<const char*> linie;
        int odliczanie;
        bool nowa;
    } const przypadki[] = {
        {{"ID", "Nagłówek", "5"}, 6, true}, // n + 1
        {{"ID", "Nagłówek", " 12 "}, 13, true},
        {{"ID", "Nagłówek", "0"}, 1, true},
        {{"ID", "Nagłówek", "-1"}, 0, true}, // new, yet read at once
        {{"ID", "Nagłówek", "pięć"}, 6, false},
        {{"ID", "Nagłówek", ""}, 6, false},
        {{"ID", "Nagłówek", "99999999999"}, 6, false},        // beyond a 32-bit whole number
        {{"ID", "Nagłówek", "2147483647"}, 2147483647, true}, // n + 1 stays within the range
        {{"ID", "Nagłówek", "5", "READED"}, 0, false},
        {{"ID", "Nagłówek", "5", "x", "y"}, 0, false}, // four or more lines: read, whatever they say
        {{"ID", "Nagłówek"}, 6, true},
        {{"ID"}, 6, true},
        {{}, 6, true},
    };
    for (const auto& p : przypadki) {
        const QStringList linie = Lista(p.linie);
        const TStanReklamy s = StanReklamy(linie);
        EXPECT_EQ(s.Odliczanie, p.odliczanie) << linie.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(s.Nowa, p.nowa) << linie.join(QLatin1Char('|')).toStdString();
    }
}

TEST_F(Reklamy, ReloadReadsEveryTextFileInNameOrder) {
    Wiadomosc("b.txt", "B1\r\nPromocja \xb3\xb9\r\n5\r\n"); // "łą" in Windows-1250
    Wiadomosc("A.txt", "A1\r\nStara\r\n5\r\nREADED\r\n");
    Wiadomosc("c.TXT", "C1\nBez licznika");
    Wiadomosc("d.txt", "D1\r\nZ\xb3y licznik\r\nx\r\n");
    Zapisz(Sciezka("uwagi.dat"), "nie wiadomość");
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.txt")));

    TReklamy r;
    r.Przeladuj(dir.path());
    ASSERT_EQ(r.Wiersze().size(), 4u);
    const struct {
        const char* id;
        const char* naglowek;
        const char* plik;
        int odliczanie;
    } oczekiwane[] = {
        {"A1", "Stara", "A.txt", 0},
        {"B1", "Promocja łą", "b.txt", 6},
        {"C1", "Bez licznika", "c.TXT", 6},
        {"D1", "Zły licznik", "d.txt", 6},
    };
    for (std::size_t i = 0; i < 4; ++i) {
        const TReklama& w = r.Wiersze()[i];
        EXPECT_EQ(w.Identyfikator, QString::fromUtf8(oczekiwane[i].id));
        EXPECT_EQ(w.Naglowek, QString::fromUtf8(oczekiwane[i].naglowek));
        EXPECT_EQ(w.Sciezka, Sciezka(oczekiwane[i].plik));
        EXPECT_EQ(w.Odliczanie, oczekiwane[i].odliczanie) << i;
    }
    EXPECT_TRUE(r.HasNew());
    EXPECT_TRUE(r.SaNieprzeczytane());
    EXPECT_EQ(r.Wiersze()[2].SciezkaTresci(), Sciezka("c.swf"));
    EXPECT_EQ(r.Strona(1), Sciezka("b.swf"));
    EXPECT_EQ(r.Strona(-1), Sciezka("empty.htm"));
    EXPECT_EQ(r.Strona(4), Sciezka("empty.htm"));

    // Only read messages and ones with a countdown that is not a number: nothing new.
    QFile::remove(Sciezka("b.txt"));
    QFile::remove(Sciezka("c.TXT"));
    r.Przeladuj(dir.path());
    EXPECT_EQ(r.Wiersze().size(), 2u);
    EXPECT_FALSE(r.HasNew());
}

TEST_F(Reklamy, MissingFolderIsAnEmptyListAndAnUnreadableFileKeepsTheOldList) {
    TReklamy r;
    r.Przeladuj(dir.filePath(QStringLiteral("brak")));
    EXPECT_TRUE(r.Wiersze().empty());
    EXPECT_FALSE(r.HasNew());

    Wiadomosc("a.txt", "A1\r\nJeden\r\n");
    r.Przeladuj(dir.path());
    ASSERT_EQ(r.Wiersze().size(), 1u);
    // A text file far beyond any message: refused rather than read whole.
    Zapisz(Sciezka("b.txt"), QByteArray((1 << 20) + 1, 'x'));
    EXPECT_THROW(r.Przeladuj(dir.path()), TBladWeWy);
    ASSERT_EQ(r.Wiersze().size(), 1u);
    EXPECT_EQ(r.Wiersze()[0].Identyfikator, QStringLiteral("A1"));
}

TEST_F(Reklamy, SixTicksMarkAFiveSecondMessageRead) {
    Wiadomosc("a.txt", "A1\r\nPierwsza\r\n");
    Wiadomosc("b.txt", "B1\r\nDruga \xb3\r\n5"); // no line end after the countdown
    TReklamy r;
    r.Przeladuj(dir.path());
    ASSERT_EQ(r.Wiersze()[1].Odliczanie, 6);

    EXPECT_EQ(r.Tik(-1), TReklamy::TWynikTiku::Nic); // nothing selected: nothing counts
    EXPECT_EQ(r.Wiersze()[0].Odliczanie, 6);
    EXPECT_EQ(r.Wiersze()[1].Odliczanie, 6);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(r.Tik(1), TReklamy::TWynikTiku::Odliczono);
        EXPECT_FALSE(r.MoznaUsunac(1));
    }
    EXPECT_EQ(r.Wiersze()[1].Odliczanie, 1);
    EXPECT_EQ(Czytaj(Sciezka("b.txt")), QByteArray("B1\r\nDruga \xb3\r\n5"));
    EXPECT_EQ(r.Tik(1), TReklamy::TWynikTiku::Przeczytana);
    EXPECT_EQ(r.Wiersze()[1].Odliczanie, 0);
    EXPECT_TRUE(r.MoznaUsunac(1));
    EXPECT_EQ(Czytaj(Sciezka("b.txt")), QByteArray("B1\r\nDruga \xb3\r\n5\r\nREADED\r\n"));
    EXPECT_EQ(r.Wiersze()[0].Odliczanie, 6); // the other row is untouched

    // A read row goes on to -1 (no picture) and stops there; its file is not written again.
    EXPECT_EQ(r.Tik(1), TReklamy::TWynikTiku::Odliczono);
    EXPECT_EQ(r.Wiersze()[1].Odliczanie, -1);
    EXPECT_EQ(r.Tik(1), TReklamy::TWynikTiku::Nic);
    EXPECT_EQ(r.Wiersze()[1].Odliczanie, -1);
    EXPECT_EQ(Czytaj(Sciezka("b.txt")), QByteArray("B1\r\nDruga \xb3\r\n5\r\nREADED\r\n"));

    TReklamy ponownie;
    ponownie.Przeladuj(dir.path());
    EXPECT_EQ(ponownie.Wiersze()[1].Odliczanie, 0);
    EXPECT_FALSE(ponownie.Wiersze()[1].Nieprzeczytana());
}

TEST_F(Reklamy, AShortFileMarkedReadLoadsReadAgain) {
    // Two lines and "READED" would read as a countdown that is not a number, unread again: the
    // marker goes to the fourth line.
    Wiadomosc("a.txt", "A1\r\nKr\xf3tka\r\n");
    TReklamy r;
    r.Przeladuj(dir.path());
    for (int i = 0; i < 6; ++i) {
        r.Tik(0);
    }
    EXPECT_EQ(r.Wiersze()[0].Odliczanie, 0);
    EXPECT_EQ(Czytaj(Sciezka("a.txt")), QByteArray("A1\r\nKr\xf3tka\r\n\r\nREADED\r\n"));
    r.Przeladuj(dir.path());
    EXPECT_EQ(r.Wiersze()[0].Odliczanie, 0);
    EXPECT_FALSE(r.SaNieprzeczytane());
}

TEST_F(Reklamy, AFailedMarkLeavesTheRowUnreadForTheNextTick) {
    Wiadomosc("a.txt", "A1\r\nJedna\r\n0\r\n"); // countdown 1
    TReklamy r;
    r.Przeladuj(dir.path());
    ASSERT_EQ(r.Wiersze()[0].Odliczanie, 1);
    const QByteArray tresc = Czytaj(Sciezka("a.txt"));
    QFile::remove(Sciezka("a.txt"));
    EXPECT_EQ(r.Tik(0), TReklamy::TWynikTiku::Nic);
    EXPECT_EQ(r.Wiersze()[0].Odliczanie, 1);
    Zapisz(Sciezka("a.txt"), tresc);
    EXPECT_EQ(r.Tik(0), TReklamy::TWynikTiku::Przeczytana);
    EXPECT_EQ(r.Wiersze()[0].Odliczanie, 0);
}

TEST_F(Reklamy, OnlyReadRowsAreDeletedAfterTheQuestion) {
    Wiadomosc("a.txt", "A1\r\nNowa\r\n");
    Wiadomosc("b.txt", "B1\r\nStara\r\n1\r\nREADED\r\n");
    TReklamy r;
    r.Przeladuj(dir.path());

    TKomunikatyTestowe kom;
    EXPECT_FALSE(r.MoznaUsunac(0));
    EXPECT_EQ(r.Usun(0, kom), std::nullopt); // unread: not even asked
    EXPECT_TRUE(kom.Cisza());
    EXPECT_FALSE(r.MoznaUsunac(5));
    EXPECT_EQ(r.Usun(5, kom), std::nullopt);

    kom.Odpowiedzi = {mrNo};
    EXPECT_EQ(r.Usun(1, kom), std::nullopt);
    EXPECT_EQ(kom.Pytania, QStringList{QStringLiteral("Czy usunąć wiadomość?")});
    EXPECT_TRUE(QFile::exists(Sciezka("b.txt")));
    EXPECT_EQ(r.Wiersze().size(), 2u);

    // The last row deleted: the first becomes selected.
    kom.Odpowiedzi = {mrYes};
    EXPECT_EQ(r.Usun(1, kom), 0);
    EXPECT_FALSE(QFile::exists(Sciezka("b.txt")));
    EXPECT_FALSE(QFile::exists(Sciezka("b.swf")));
    ASSERT_EQ(r.Wiersze().size(), 1u);
    EXPECT_EQ(r.Wiersze()[0].Identyfikator, QStringLiteral("A1"));
    EXPECT_TRUE(QFile::exists(Sciezka("a.txt")));
}

TEST_F(Reklamy, SelectionAfterADelete) {
    struct {
        int usuwany;
        std::optional<int> wybrany;
        std::vector<const char*> zostaja;
    } const przypadki[] = {
        {1, 1, {"A1", "C1"}}, // the middle of three: the row that was third
        {0, 0, {"B1", "C1"}},
        {2, 0, {"A1", "B1"}}, // the last: the first
    };
    for (const auto& p : przypadki) {
        for (const char* n : {"a.txt", "b.txt", "c.txt"}) {
            Wiadomosc(n, QByteArray(n, 1).toUpper() + "1\r\nx\r\n1\r\nREADED\r\n");
        }
        TReklamy r;
        r.Przeladuj(dir.path());
        TKomunikatyTestowe kom;
        kom.Odpowiedzi = {mrYes};
        EXPECT_EQ(r.Usun(p.usuwany, kom), p.wybrany) << p.usuwany;
        QStringList zostaja;
        for (const TReklama& w : r.Wiersze()) {
            zostaja << w.Identyfikator;
        }
        EXPECT_EQ(zostaja, Lista(p.zostaja)) << p.usuwany;
    }

    // The only row deleted: an empty list and the empty page; a missing content file is no error.
    QDir(dir.path()).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(dir.path()));
    Zapisz(Sciezka("a.txt"), "A1\r\nx\r\n1\r\nREADED\r\n");
    TReklamy r;
    r.Przeladuj(dir.path());
    TKomunikatyTestowe kom;
    kom.Odpowiedzi = {mrYes};
    EXPECT_EQ(r.Usun(0, kom), -1);
    EXPECT_TRUE(r.Wiersze().empty());
    EXPECT_EQ(r.Strona(-1), Sciezka("empty.htm"));
}

TEST_F(Reklamy, ClosingIsRefusedWhileARowIsUnread) {
    Wiadomosc("a.txt", "A1\r\nJedna\r\n0\r\n");
    TReklamy r;
    r.Przeladuj(dir.path());
    TKomunikatyTestowe kom;
    EXPECT_FALSE(r.MoznaZamknac(kom));
    EXPECT_EQ(kom.Info,
              QStringList{QStringLiteral("Masz nie przeczytane wiadomości!\rPrzed zamknięciem okienka "
                                         "prosimy o przeczytanie wszystkich informacji!")});
    r.Tik(0);
    TKomunikatyTestowe cicho;
    EXPECT_TRUE(r.MoznaZamknac(cicho));
    EXPECT_TRUE(cicho.Cisza());
}

} // namespace
} // namespace merkat
