#include "core/shell/Podrecznik.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace merkat {
namespace {

// Three folders as a build, an install tree and a program root would lay them out.
class PodrecznikTest : public ::testing::Test {
public:
    QTemporaryDir tmp;
    QString Zrodla() const { return tmp.filePath(QStringLiteral("src/doc/pomoc")); }
    QString Bin() const { return tmp.filePath(QStringLiteral("inst/bin")); }
    QString Instalacja() const { return tmp.filePath(QStringLiteral("inst/share/doc/merkat")); }
    QString Root() const { return tmp.filePath(QStringLiteral("root")); }
    QString Pomoc() const { return tmp.filePath(QStringLiteral("root/doc/pomoc")); }

    void Strona(const QString& katalog) const {
        ASSERT_TRUE(QDir().mkpath(katalog));
        QFile f(QDir(katalog).filePath(QStringLiteral("index.html")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<html></html>");
    }
    QStringList Miejsca() const { return MiejscaPodrecznika(Zrodla(), Bin(), Root()); }
};

TEST_F(PodrecznikTest, PlacesAreTheSourceTreeTheInstallTreeAndTheRootInThatOrder) {
    EXPECT_EQ(Miejsca(), (QStringList{Zrodla(), Instalacja(), Pomoc()}));
    // An unknown source tree (an installed program built elsewhere) and a repeated folder drop out.
    EXPECT_EQ(MiejscaPodrecznika(QString(), Bin(), Root()), (QStringList{Instalacja(), Pomoc()}));
    EXPECT_EQ(MiejscaPodrecznika(Pomoc(), QString(), Root()), QStringList{Pomoc()});
}

TEST_F(PodrecznikTest, TheFirstPlaceWithTheIndexPageWins) {
    struct Przypadek {
        const char* opis;
        std::vector<QString (PodrecznikTest::*)() const> zStrona;
        QString (PodrecznikTest::*oczekiwany)() const;
    };
    const std::vector<Przypadek> przypadki = {
        {"only the root", {&PodrecznikTest::Pomoc}, &PodrecznikTest::Pomoc},
        {"only the install tree", {&PodrecznikTest::Instalacja}, &PodrecznikTest::Instalacja},
        {"install tree before root",
         {&PodrecznikTest::Pomoc, &PodrecznikTest::Instalacja},
         &PodrecznikTest::Instalacja},
        {"source tree before all",
         {&PodrecznikTest::Pomoc, &PodrecznikTest::Instalacja, &PodrecznikTest::Zrodla},
         &PodrecznikTest::Zrodla},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        QDir(tmp.path()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(tmp.path()));
        for (auto katalog : p.zStrona) {
            Strona((this->*katalog)());
        }
        EXPECT_EQ(ZnajdzPodrecznik(Miejsca()),
                  QDir((this->*p.oczekiwany)()).filePath(QStringLiteral("index.html")));
    }
}

TEST_F(PodrecznikTest, AFolderWithoutTheIndexPageOrWithAFolderOfThatNameIsNoManual) {
    ASSERT_TRUE(QDir().mkpath(Zrodla()));                                                  // empty folder
    ASSERT_TRUE(QDir().mkpath(QDir(Instalacja()).filePath(QStringLiteral("index.html")))); // not a file
    EXPECT_TRUE(ZnajdzPodrecznik(Miejsca()).isEmpty());
    Strona(Pomoc());
    EXPECT_EQ(ZnajdzPodrecznik(Miejsca()), QDir(Pomoc()).filePath(QStringLiteral("index.html")));
}

TEST_F(PodrecznikTest, TheMissingManualMessageNamesEveryPlaceTried) {
    const QString tekst = TekstBrakuPodrecznika(Miejsca());
    EXPECT_TRUE(
        tekst.startsWith(QStringLiteral("Nie znaleziono pomocy programu (index.html). Szukano w:\n")));
    for (const QString& m : Miejsca()) {
        EXPECT_TRUE(tekst.contains(QDir::toNativeSeparators(m))) << m.toStdString();
    }
    EXPECT_EQ(tekst.count(QLatin1Char('\n')), 3);
}

// The manual of the repository: every page it links to and every picture it shows is there, and
// every page is reached from the first one, so a renamed page or a deleted screenshot is caught.
TEST(PodrecznikRepozytorium, EveryLinkAndPictureOfTheManualExists) {
    const QDir katalog(QStringLiteral(MERKAT_SOURCE_DIR "/doc/pomoc"));
    ASSERT_TRUE(QFileInfo(katalog.filePath(QStringLiteral("index.html"))).isFile());
    const QRegularExpression odnosnik(QStringLiteral(R"((?:href|src)="([^"#:]+)(?:#[^"]*)?")"));
    QSet<QString> odwiedzone;
    QStringList doOdwiedzenia{QStringLiteral("index.html")};
    while (!doOdwiedzenia.isEmpty()) {
        const QString strona = doOdwiedzenia.takeFirst();
        if (odwiedzone.contains(strona)) {
            continue;
        }
        odwiedzone.insert(strona);
        QFile f(katalog.filePath(strona));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << strona.toStdString();
        const QString tresc = QString::fromUtf8(f.readAll());
        for (auto it = odnosnik.globalMatch(tresc); it.hasNext();) {
            const QString cel = it.next().captured(1);
            EXPECT_TRUE(QFileInfo(katalog.filePath(cel)).isFile())
                << strona.toStdString() << " -> " << cel.toStdString();
            if (cel.endsWith(QStringLiteral(".html"))) {
                doOdwiedzenia << cel;
            }
        }
    }
    for (const QString& plik : katalog.entryList({QStringLiteral("*.html")}, QDir::Files)) {
        EXPECT_TRUE(odwiedzone.contains(plik)) << "page not linked: " << plik.toStdString();
    }
}

} // namespace
} // namespace merkat
