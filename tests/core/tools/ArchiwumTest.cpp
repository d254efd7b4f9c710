#include "core/tools/Archiwum.h"

#include "core/common/Bajty.h"
#include "support/KomunikatyTestowe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace merkat {
namespace {

using test::TKomunikatyTestowe;

const QString Sukces = QStringLiteral("Archiwizacja portfeli i tabeli prowizji przebiegła pomyślnie!");
const QString SukcesImportu = QStringLiteral("Import portfeli i tabel prowizji przebiegł pomyślnie!");

class Instalacja {
public:
    QTemporaryDir root;
    Instalacja() {
        for (const auto& s : SekcjeArchiwum) {
            QDir(root.path()).mkpath(QString::fromUtf8(s.katalog));
        }
    }
    QString Sciezka(const QString& s) const { return root.filePath(s); }
    void Zapisz(const QString& s, const QByteArray& b) const {
        QFile f(Sciezka(s));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << s.toStdString();
        f.write(b);
    }
    QByteArray Czytaj(const QString& s) const {
        QFile f(Sciezka(s));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<brak>");
    }
    QStringList Pliki(const char* katalog) const {
        return QDir(Sciezka(QString::fromUtf8(katalog))).entryList(QDir::Files, QDir::Name);
    }
};

QByteArray Int32(std::int32_t v) {
    QByteArray b(4, '\0');
    PiszLE(reinterpret_cast<std::uint8_t*>(b.data()), v);
    return b;
}

// An archive entry built byte by byte: the name as a 256-byte short string, the size, the bytes.
QByteArray Wpis(const QByteArray& nazwa, const QByteArray& dane) {
    QByteArray pole(256, '\0');
    pole[0] = static_cast<char>(nazwa.size());
    pole.replace(1, nazwa.size(), nazwa);
    return pole + Int32(static_cast<std::int32_t>(dane.size())) + dane;
}

class ArchiwumTest : public ::testing::Test {
protected:
    Instalacja zrodlo;
    TKomunikatyTestowe kom;
    QString plik = zrodlo.Sciezka(QStringLiteral("kopia.par"));

    void SetUp() override {
        zrodlo.Zapisz(QStringLiteral("dane/portfele/Emerytura.prt"), QByteArray(1000, 'e'));
        zrodlo.Zapisz(QStringLiteral("dane/portfele/akcje.prt"), "akcje");
        zrodlo.Zapisz(QStringLiteral("dane/portfele/notatki.txt"), "nie należy do archiwum");
        zrodlo.Zapisz(QStringLiteral("dane/tab_prow/Bossa.prw"), "tabela");
    }
};

TEST_F(ArchiwumTest, ExportIsTheThreeSectionsByteForByte) {
    TArchiwum a(zrodlo.root.path(), kom);
    std::vector<std::pair<qint64, qint64>> postep;
    ASSERT_TRUE(a.Eksportuj(plik, [&](qint64 z, qint64 w) { return postep.emplace_back(z, w), true; }));
    EXPECT_EQ(kom.Info, QStringList{Sukces});
    // 4 + 2 x 260 + 5 + 1000 + 4 + 260 + 6 + 4: alphabetical ("akcje" before "Emerytura"), the tax
    // section empty.
    const QByteArray oczekiwane = Int32(2) + Wpis("akcje.prt", "akcje") +
                                  Wpis("Emerytura.prt", QByteArray(1000, 'e')) + Int32(1) +
                                  Wpis("Bossa.prw", "tabela") + Int32(0);
    EXPECT_EQ(oczekiwane.size(), 4 + 2 * 260 + 5 + 1000 + 4 + 260 + 6 + 4);
    EXPECT_TRUE(zrodlo.Czytaj(QStringLiteral("kopia.par")) == oczekiwane);
    EXPECT_EQ(postep,
              (std::vector<std::pair<qint64, qint64>>{{0, 2}, {1, 2}, {2, 2}, {0, 1}, {1, 1}, {0, 0}}));
}

TEST_F(ArchiwumTest, ImportRestoresTheArchivedFilesAndLeavesTheOthers) {
    TArchiwum(zrodlo.root.path(), kom).Eksportuj(plik);
    Instalacja cel;
    cel.Zapisz(QStringLiteral("dane/portfele/Trzeci.prt"), "trzeci");
    cel.Zapisz(QStringLiteral("dane/portfele/akcje.prt"), "stara wersja, dłuższa");
    TArchiwum a(cel.root.path(), kom);
    kom.Info.clear();
    ASSERT_TRUE(a.Importuj(plik));
    EXPECT_EQ(kom.Info, QStringList{SukcesImportu});
    EXPECT_EQ(cel.Pliki("dane/portfele"),
              (QStringList{QStringLiteral("Emerytura.prt"), QStringLiteral("Trzeci.prt"),
                           QStringLiteral("akcje.prt")}));
    EXPECT_EQ(cel.Czytaj(QStringLiteral("dane/portfele/akcje.prt")), QByteArray("akcje"));
    EXPECT_EQ(cel.Czytaj(QStringLiteral("dane/portfele/Emerytura.prt")), QByteArray(1000, 'e'));
    EXPECT_EQ(cel.Czytaj(QStringLiteral("dane/portfele/Trzeci.prt")), QByteArray("trzeci"));
    EXPECT_EQ(cel.Czytaj(QStringLiteral("dane/tab_prow/Bossa.prw")), QByteArray("tabela"));
    EXPECT_TRUE(cel.Pliki("dane/tab_pod").isEmpty());
}

TEST_F(ArchiwumTest, NamesOf255CharactersAndWindows1250AreRestoredWhole) {
    const QString dluga = QString(251, QLatin1Char('x')) + QStringLiteral(".prt");
    const QString polska = QStringLiteral("Zażółć gęślą jaźń.pod");
    zrodlo.Zapisz(QStringLiteral("dane/portfele/") + dluga, "długa");
    zrodlo.Zapisz(QStringLiteral("dane/tab_pod/") + polska, "podatek");
    ASSERT_TRUE(TArchiwum(zrodlo.root.path(), kom).Eksportuj(plik));
    const QByteArray archiwum = zrodlo.Czytaj(QStringLiteral("kopia.par"));
    EXPECT_TRUE(archiwum.contains(Wpis(QByteArray(251, 'x') + ".prt", "długa")));
    EXPECT_TRUE(archiwum.contains(Wpis("Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1.pod", "podatek")));

    Instalacja cel;
    ASSERT_TRUE(TArchiwum(cel.root.path(), kom).Importuj(plik));
    EXPECT_EQ(cel.Czytaj(QStringLiteral("dane/portfele/") + dluga), QByteArray("długa"));
    EXPECT_EQ(cel.Czytaj(QStringLiteral("dane/tab_pod/") + polska), QByteArray("podatek"));
}

TEST_F(ArchiwumTest, ATruncatedArchiveRestoresTheEntriesBeforeTheCutAndReports803) {
    ASSERT_TRUE(TArchiwum(zrodlo.root.path(), kom).Eksportuj(plik));
    const QByteArray calosc = zrodlo.Czytaj(QStringLiteral("kopia.par"));
    // Offsets: akcje.prt is bytes 4..268, Emerytura.prt 269..1528, the table's count 1529..1532.
    struct {
        qsizetype dlugosc;
        QStringList portfele;
        const char* gdzie;
    } const przypadki[] = {
        {2, {}, "inside the first count"},
        {4 + 100, {}, "inside the first name"},
        {4 + 258, {}, "inside the first size"},
        {4 + 260 + 4, {}, "inside the first file's bytes"},
        {4 + 265 + 700, {QStringLiteral("akcje.prt")}, "inside the second file's bytes"},
        {4 + 265 + 1260,
         {QStringLiteral("akcje.prt"), QStringLiteral("Emerytura.prt")},
         "before the second count"},
        {calosc.size() - 2,
         {QStringLiteral("akcje.prt"), QStringLiteral("Emerytura.prt")},
         "inside the last count"},
    };
    for (const auto& c : przypadki) {
        Instalacja cel;
        const QString uciete = cel.Sciezka(QStringLiteral("uciete.par"));
        cel.Zapisz(QStringLiteral("uciete.par"), calosc.left(c.dlugosc));
        TKomunikatyTestowe k;
        TArchiwum a(cel.root.path(), k);
        EXPECT_FALSE(a.Importuj(uciete)) << c.gdzie;
        EXPECT_EQ(k.NumeryBledow(), QStringList{QStringLiteral("803")}) << c.gdzie;
        EXPECT_EQ(k.Bledy.at(0).tekst, QStringLiteral("Błąd importu portfeli i tabel prowizji!"));
        EXPECT_TRUE(k.Info.isEmpty());
        QStringList oczekiwane = c.portfele;
        std::sort(oczekiwane.begin(), oczekiwane.end());
        EXPECT_EQ(cel.Pliki("dane/portfele"), oczekiwane) << c.gdzie;
        EXPECT_FALSE(a.PowodBledu().isEmpty());
    }
}

TEST_F(ArchiwumTest, AnArchiveCannotWriteOutsideItsFolders) {
    for (const QByteArray& zla : {QByteArray("../../mk.dat"), QByteArray("a/b.prt"), QByteArray("..\\x.prt"),
                                  QByteArray(".."), QByteArray()}) {
        Instalacja cel;
        cel.Zapisz(QStringLiteral("zle.par"),
                   Int32(2) + Wpis("dobry.prt", "1") + Wpis(zla, "zło") + Int32(0) + Int32(0));
        TKomunikatyTestowe k;
        EXPECT_FALSE(TArchiwum(cel.root.path(), k).Importuj(cel.Sciezka(QStringLiteral("zle.par"))));
        EXPECT_EQ(k.NumeryBledow(), QStringList{QStringLiteral("803")});
        EXPECT_EQ(cel.Pliki("dane/portfele"), QStringList{QStringLiteral("dobry.prt")}) << zla.toStdString();
        EXPECT_EQ(QDir(cel.root.path()).entryList(QDir::Files), QStringList{QStringLiteral("zle.par")});
        EXPECT_EQ(QDir(cel.Sciezka(QStringLiteral("dane"))).entryList(QDir::Files), QStringList{});
    }
}

TEST_F(ArchiwumTest, DamagedCountsAndMissingFoldersReport803) {
    struct {
        QByteArray archiwum;
        bool bezTabPod;
        const char* dlaczego;
    } const przypadki[] = {
        {Int32(-1), false, "negative count"},
        {Int32(0x7FFFFFFF) + Wpis("a.prt", "1"), false, "a count far larger than the file"},
        {Int32(1) + Wpis("a.prt", "1").left(260) + Int32(-5), false, "negative size"},
        {Int32(0) + Int32(0) + Int32(1) + Wpis("a.pod", "1"), true, "tax folder missing"},
    };
    for (const auto& c : przypadki) {
        Instalacja cel;
        if (c.bezTabPod) {
            QDir(cel.Sciezka(QStringLiteral("dane/tab_pod"))).removeRecursively();
        }
        cel.Zapisz(QStringLiteral("a.par"), c.archiwum);
        TKomunikatyTestowe k;
        EXPECT_FALSE(TArchiwum(cel.root.path(), k).Importuj(cel.Sciezka(QStringLiteral("a.par"))))
            << c.dlaczego;
        EXPECT_EQ(k.NumeryBledow(), QStringList{QStringLiteral("803")}) << c.dlaczego;
    }
    // With nothing to restore into it, a missing folder is no error.
    Instalacja cel;
    QDir(cel.Sciezka(QStringLiteral("dane/tab_pod"))).removeRecursively();
    cel.Zapisz(QStringLiteral("a.par"), Int32(0) + Int32(0) + Int32(0));
    EXPECT_TRUE(TArchiwum(cel.root.path(), kom).Importuj(cel.Sciezka(QStringLiteral("a.par"))));
}

TEST_F(ArchiwumTest, AFailedExportReports802AndLeavesThePreviousArchive) {
    zrodlo.Zapisz(QStringLiteral("kopia.par"), "poprzednie archiwum");
    struct {
        std::function<void()> przygotuj;
        QString cel;
        const char* dlaczego;
    } const przypadki[] = {
        {[&] { QDir(zrodlo.Sciezka(QStringLiteral("dane/tab_pod"))).removeRecursively(); }, plik,
         "a missing folder"},
        {[&] { zrodlo.Zapisz(QStringLiteral("dane/portfele/名前.prt"), "x"); }, plik,
         "a name Windows-1250 cannot hold"},
        {[] {}, zrodlo.Sciezka(QStringLiteral("brak/kopia.par")), "a target folder that does not exist"},
    };
    for (const auto& c : przypadki) {
        TKomunikatyTestowe k;
        c.przygotuj();
        EXPECT_FALSE(TArchiwum(zrodlo.root.path(), k).Eksportuj(c.cel)) << c.dlaczego;
        EXPECT_EQ(k.NumeryBledow(), QStringList{QStringLiteral("802")}) << c.dlaczego;
        EXPECT_EQ(k.Bledy.at(0).tekst, QStringLiteral("Błąd archiwizacji portfeli i tabel prowizji!"));
        EXPECT_EQ(zrodlo.Czytaj(QStringLiteral("kopia.par")), QByteArray("poprzednie archiwum"))
            << c.dlaczego;
        EXPECT_EQ(QDir(zrodlo.root.path()).entryList(QDir::Files), QStringList{QStringLiteral("kopia.par")});
        QFile::remove(zrodlo.Sciezka(QStringLiteral("dane/portfele/名前.prt")));
        QDir(zrodlo.root.path()).mkpath(QStringLiteral("dane/tab_pod"));
    }
}

TEST_F(ArchiwumTest, NamesOrderMaskAndQuestion) {
    zrodlo.Zapisz(QStringLiteral("dane/portfele/b.PRT"), "1");
    zrodlo.Zapisz(QStringLiteral("dane/portfele/B.prt"), "2");
    zrodlo.Zapisz(QStringLiteral("dane/portfele/_x.prt"), "3");
    const TArchiwum a(zrodlo.root.path(), kom);
    EXPECT_EQ(a.PlikiSekcji(SekcjeArchiwum[0]),
              (QStringList{QStringLiteral("_x.prt"), QStringLiteral("akcje.prt"), QStringLiteral("B.prt"),
                           QStringLiteral("b.PRT"), QStringLiteral("Emerytura.prt")}));

    EXPECT_EQ(NazwaPlikuArchiwum(QStringLiteral("/x/kopia")), QStringLiteral("/x/kopia.par"));
    EXPECT_EQ(NazwaPlikuArchiwum(QStringLiteral("/x/kopia.par")), QStringLiteral("/x/kopia.par"));
    EXPECT_EQ(NazwaPlikuArchiwum(QStringLiteral("/x/kopia.bak")), QStringLiteral("/x/kopia.bak"));

    TArchiwum b(zrodlo.root.path(), kom);
    kom.Odpowiedzi = {mrNo, mrYes};
    EXPECT_FALSE(b.PotwierdzImport(plik));
    EXPECT_TRUE(b.PotwierdzImport(plik));
    EXPECT_EQ(kom.Pytania.at(0),
              QStringLiteral("Czy napewno przywrócić dane o portfelach i tabelach prowizji z pliku: ") +
                  QFileInfo(plik).absoluteFilePath() + QStringLiteral("?\rObecne dane zostaną usunięte!"));
}

} // namespace
} // namespace merkat

namespace merkat {
namespace {

TEST(ArchiwumOkna, TheArchiveAsksToCloseOpenDocumentsOnlyWhenSomeAreOpen) {
    struct Przypadek {
        bool saOkna;
        int odpowiedz;
        bool mozna;
        int pytan;
    };
    const Przypadek przypadki[] = {{false, mrNo, true, 0}, {true, mrYes, true, 1}, {true, mrNo, false, 1}};
    for (const Przypadek& p : przypadki) {
        TKomunikatyTestowe kom;
        kom.Odpowiedzi.push_back(p.odpowiedz);
        EXPECT_EQ(MoznaArchiwizowac(p.saOkna, kom), p.mozna);
        ASSERT_EQ(kom.Pytania.size(), p.pytan);
        if (p.pytan > 0) {
            EXPECT_EQ(kom.Pytania[0], QStringLiteral("Aby rozpocząć archiwizację danych program musi zamknąć "
                                                     "wszystkie otwarte dokumenty! Czy kontynuować?"));
        }
    }
}

} // namespace
} // namespace merkat
