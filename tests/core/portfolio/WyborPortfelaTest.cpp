#include "core/portfolio/WyborPortfela.h"

#include "core/common/Pliki.h"
#include "support/KomunikatyTestowe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace merkat {
namespace {

class WyborPortfelaTest : public ::testing::Test {
protected:
    QTemporaryDir root_;
    QTemporaryDir obcy_;
    test::TKomunikatyTestowe kom_;
    TWyborPortfela wybor_{root_.path(), kom_};

    QString Portfele(const QString& plik = QString()) const {
        return QDir(root_.filePath(QStringLiteral("dane/portfele"))).filePath(plik);
    }
    static void Zapisz(const QString& sciezka, const QByteArray& tresc) {
        QDir().mkpath(QFileInfo(sciezka).absolutePath());
        QFile f(sciezka);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(tresc);
    }
    static QByteArray Czytaj(const QString& sciezka) {
        QFile f(sciezka);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QStringList PlikiPortfeli() const { return QDir(Portfele()).entryList(QDir::Files, QDir::Name); }
};

struct TPrzypadekPorzadku {
    const char* opis;
    std::vector<const char*> pliki;
    std::vector<const char*> nazwy;
};

QStringList Napisy(const std::vector<const char*>& n) {
    QStringList w;
    for (const char* s : n) {
        w << QString::fromUtf8(s);
    }
    return w;
}

// The list is the window's sorted list box: Polish letters at their place in the alphabet (ą
// after a, ż after z), letter case ignored, digits before letters and compared as text; only the
// .prt files, whatever the case of the extension, and only the last extension goes.
TEST_F(WyborPortfelaTest, ListsThePrtFilesInTheListBoxOrder) {
    const TPrzypadekPorzadku przypadki[] = {
        {"case ignored", {"b.prt", "C.PRT", "A.prt"}, {"A", "b", "C"}},
        {"Polish letters",
         {"Żaba.prt", "zebra.prt", "ąb.prt", "Ab.prt", "b.prt", "Łódź.prt", "lody.prt"},
         {"Ab", "ąb", "b", "lody", "Łódź", "zebra", "Żaba"}},
        {"digits as text", {"9.prt", "10.prt", "a1.prt"}, {"10", "9", "a1"}},
        {"other files left out", {"A.prt", "A.prt.bak", "B.txt", "prt", "C.Prt"}, {"A", "C"}},
        {"dots inside a name", {"konto.2004.prt", "konto.prt"}, {"konto", "konto.2004"}},
    };
    for (const auto& p : przypadki) {
        QDir(Portfele()).removeRecursively();
        QDir().mkpath(Portfele());
        for (const QString& plik : Napisy(p.pliki)) {
            Zapisz(Portfele(plik), "x");
        }
        QDir().mkpath(Portfele(QStringLiteral("katalog.prt")));
        wybor_.Wypelnij();
        EXPECT_EQ(wybor_.Nazwy(), Napisy(p.nazwy)) << p.opis;
    }
}

TEST_F(WyborPortfelaTest, ARowLeadsToItsOwnFileEvenWhenNamesDifferOnlyInCase) {
    Zapisz(Portfele(QStringLiteral("C.PRT")), "c");
    Zapisz(Portfele(QStringLiteral("a.prt")), "a mały");
    Zapisz(Portfele(QStringLiteral("A.prt")), "A duże");
    wybor_.Wypelnij();
    ASSERT_EQ(wybor_.Nazwy(), (QStringList{QStringLiteral("A"), QStringLiteral("a"), QStringLiteral("C")}));
    EXPECT_EQ(Czytaj(wybor_.Sciezka(0)), QByteArray("A duże"));
    EXPECT_EQ(Czytaj(wybor_.Sciezka(1)), QByteArray("a mały"));
    EXPECT_EQ(wybor_.Sciezka(2), Portfele(QStringLiteral("C.PRT")));
    EXPECT_EQ(wybor_.Wiersz(QStringLiteral("a")), 1);
    EXPECT_TRUE(wybor_.Sciezka(3).isEmpty());
    EXPECT_TRUE(wybor_.Sciezka(-1).isEmpty());
}

TEST_F(WyborPortfelaTest, DeletingAsksAndOnlyYesDeletes) {
    for (const char* n : {"A.prt", "b.prt", "C.prt"}) {
        Zapisz(Portfele(QString::fromUtf8(n)), "x");
    }
    wybor_.Wypelnij();
    const struct {
        int odpowiedz;
        bool usuniety;
    } odpowiedzi[] = {{mrNo, false}, {mrCancel, false}, {mrYes, true}};
    for (const auto& o : odpowiedzi) {
        kom_.Odpowiedzi = {o.odpowiedz};
        EXPECT_EQ(wybor_.Usun(1), o.usuniety) << o.odpowiedz;
    }
    EXPECT_EQ(kom_.Pytania, QStringList(3, QStringLiteral("Czy usunac portfel: b?")));
    EXPECT_EQ(wybor_.Nazwy(), (QStringList{QStringLiteral("A"), QStringLiteral("C")}));
    EXPECT_EQ(PlikiPortfeli(), (QStringList{QStringLiteral("A.prt"), QStringLiteral("C.prt")}));
    EXPECT_EQ(wybor_.Sciezka(1), Portfele(QStringLiteral("C.prt")));

    // No row, no question.
    EXPECT_FALSE(wybor_.Usun(5));
    EXPECT_EQ(kom_.Pytania.size(), 3);
}

TEST_F(WyborPortfelaTest, AFileThatWillNotGoIsAnErrorAndStaysListed) {
    Zapisz(Portfele(QStringLiteral("A.prt")), "x");
    wybor_.Wypelnij();
    // Gone behind the list's back: the delete fails.
    QFile::remove(Portfele(QStringLiteral("A.prt")));
    kom_.Odpowiedzi = {mrYes};
    EXPECT_THROW(wybor_.Usun(0), TBladWeWy);
    EXPECT_EQ(wybor_.Nazwy(), QStringList{QStringLiteral("A")});
}

TEST_F(WyborPortfelaTest, CopyInKeepsTheNameAndGivesAWritableCopy) {
    Zapisz(Portfele(QStringLiteral("A.prt")), "a");
    const QString zrodlo = obcy_.filePath(QStringLiteral("Obcy.prt"));
    Zapisz(zrodlo, QByteArray("\x01\x02portfel", 9));
    QFile::setPermissions(zrodlo, QFile::ReadOwner);
    wybor_.Wypelnij();

    EXPECT_EQ(wybor_.Dodaj(zrodlo), 1);
    EXPECT_EQ(wybor_.Nazwy(), (QStringList{QStringLiteral("A"), QStringLiteral("Obcy")}));
    EXPECT_EQ(Czytaj(Portfele(QStringLiteral("Obcy.prt"))), QByteArray("\x01\x02portfel", 9));
    EXPECT_TRUE(QFileInfo(Portfele(QStringLiteral("Obcy.prt"))).permissions() & QFile::WriteOwner);
    EXPECT_TRUE(kom_.Cisza());
}

// The name is compared without letter case, as the folder the design's file system had: an
// existing portfolio is never overwritten, nor given a second file that differs only in case.
TEST_F(WyborPortfelaTest, CopyInIsRefusedWhenTheNameIsThereInAnyCase) {
    Zapisz(Portfele(QStringLiteral("Konto.prt")), "nasz");
    for (const char* nazwa : {"Konto.prt", "konto.prt", "KONTO.PRT", "kOnTo.Prt"}) {
        kom_.Info.clear();
        const QString zrodlo = obcy_.filePath(QString::fromUtf8(nazwa));
        Zapisz(zrodlo, "obcy");
        EXPECT_EQ(wybor_.Dodaj(zrodlo), -1) << nazwa;
        EXPECT_EQ(kom_.Info, QStringList{QStringLiteral("Taki portfel już znajduje się w bazie programu!")})
            << nazwa;
        QFile::remove(zrodlo);
    }
    EXPECT_EQ(PlikiPortfeli(), QStringList{QStringLiteral("Konto.prt")});
    EXPECT_EQ(Czytaj(Portfele(QStringLiteral("Konto.prt"))), QByteArray("nasz"));
}

TEST_F(WyborPortfelaTest, CopyInRefusesNamesTheListWouldNotShowOrThatLeaveTheFolder) {
    for (const char* nazwa : {"notatki.txt", ":konto.prt", ".prt"}) {
        kom_.Info.clear();
        // Joined by hand: QTemporaryDir takes ":konto.prt" for a resource path and refuses it.
        const QString zrodlo = obcy_.path() + QLatin1Char('/') + QString::fromUtf8(nazwa);
        Zapisz(zrodlo, "x");
        EXPECT_EQ(wybor_.Dodaj(zrodlo), -1) << nazwa;
        EXPECT_EQ(kom_.Info,
                  QStringList{
                      QStringLiteral("\"%1\" nie jest nazwą pliku portfela!").arg(QString::fromUtf8(nazwa))})
            << nazwa;
    }
    EXPECT_TRUE(PlikiPortfeli().isEmpty());
}

// A source that cannot be read whole (gone since it was chosen, or a folder under a portfolio's
// name) is an input/output error; nothing lands in the portfolio folder, not even a part.
TEST_F(WyborPortfelaTest, ASourceThatCannotBeReadLeavesNothingBehind) {
    Zapisz(Portfele(QStringLiteral("A.prt")), "a");
    wybor_.Wypelnij();
    const QString folder = obcy_.filePath(QStringLiteral("Folder.prt"));
    QDir().mkpath(folder);
    for (const QString& zrodlo : {obcy_.filePath(QStringLiteral("Zniknal.prt")), folder}) {
        EXPECT_THROW(wybor_.Dodaj(zrodlo), TBladWeWy) << qPrintable(zrodlo);
    }
    EXPECT_EQ(PlikiPortfeli(), QStringList{QStringLiteral("A.prt")});
    EXPECT_EQ(wybor_.Nazwy(), QStringList{QStringLiteral("A")});
    EXPECT_TRUE(kom_.Cisza());
}

} // namespace
} // namespace merkat
