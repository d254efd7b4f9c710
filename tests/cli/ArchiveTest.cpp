#include "support/UruchomCli.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace merkat::test {
namespace {

class CliArchive : public ::testing::Test {
protected:
    QTemporaryDir root;
    void SetUp() override {
        for (const char* k : {"dane/portfele", "dane/tab_prow", "dane/tab_pod"}) {
            QDir(root.path()).mkpath(QString::fromUtf8(k));
        }
        Zapisz(QStringLiteral("dane/portfele/Emerytura.prt"), "portfel");
        Zapisz(QStringLiteral("dane/tab_prow/Bossa.prw"), "tabela");
    }
    QString P(const QString& n) const { return root.filePath(n); }
    void Zapisz(const QString& n, const QByteArray& b) {
        QFile f(P(n));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
    }
    QByteArray Czytaj(const QString& n) const {
        QFile f(P(n));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<brak>");
    }
    TWynikCli Cli(QStringList a) {
        return UruchomCli(QStringList{QStringLiteral("--root"), root.path()} + a);
    }
};

TEST_F(CliArchive, ExportThenImportAfterTheQuestion) {
    TWynikCli w = Cli({QStringLiteral("archive"), QStringLiteral("export"), P(QStringLiteral("kopia"))});
    EXPECT_EQ(w.kod, 0) << w.bledy.toStdString();
    EXPECT_EQ(w.bledy,
              QStringLiteral("info: Archiwizacja portfeli i tabeli prowizji przebiegła pomyślnie!\n"));
    // ".par" added; 4 + 260 + 7 + 4 + 260 + 6 + 4 bytes.
    EXPECT_EQ(QFileInfo(P(QStringLiteral("kopia.par"))).size(), 545);

    Zapisz(QStringLiteral("dane/portfele/Emerytura.prt"), "zmieniony");
    Zapisz(QStringLiteral("dane/portfele/Nowy.prt"), "nowy");
    const QString par = P(QStringLiteral("kopia.par"));
    w = Cli({QStringLiteral("archive"), QStringLiteral("import"), par});
    EXPECT_EQ(w.kod, 1);
    EXPECT_EQ(
        w.bledy,
        QStringLiteral("question: Czy napewno przywrócić dane o portfelach i tabelach prowizji z pliku: ") +
            QFileInfo(par).absoluteFilePath() + QStringLiteral("?\nObecne dane zostaną usunięte! -> nie\n"));
    EXPECT_EQ(Czytaj(QStringLiteral("dane/portfele/Emerytura.prt")), QByteArray("zmieniony"));

    w = Cli({QStringLiteral("--yes"), QStringLiteral("archive"), QStringLiteral("import"), par});
    EXPECT_EQ(w.kod, 0) << w.bledy.toStdString();
    EXPECT_TRUE(w.bledy.endsWith(
        QStringLiteral("-> tak\ninfo: Import portfeli i tabel prowizji przebiegł pomyślnie!\n")))
        << w.bledy.toStdString();
    EXPECT_EQ(Czytaj(QStringLiteral("dane/portfele/Emerytura.prt")), QByteArray("portfel"));
    EXPECT_EQ(Czytaj(QStringLiteral("dane/portfele/Nowy.prt")), QByteArray("nowy"));
}

TEST_F(CliArchive, FailuresReport802And803WithTheReason) {
    ASSERT_EQ(Cli({QStringLiteral("archive"), QStringLiteral("export"), P(QStringLiteral("kopia.par"))}).kod,
              0);
    QFile f(P(QStringLiteral("kopia.par")));
    ASSERT_TRUE(f.resize(4 + 260 + 3)); // cut inside the portfolio's bytes
    Zapisz(QStringLiteral("dane/portfele/Emerytura.prt"), "zmieniony");
    TWynikCli w = Cli({QStringLiteral("--yes"), QStringLiteral("archive"), QStringLiteral("import"),
                       P(QStringLiteral("kopia.par"))});
    EXPECT_EQ(w.kod, 1);
    EXPECT_TRUE(w.bledy.contains(
        QStringLiteral("error 803: Błąd importu portfeli i tabel prowizji!\ninfo: Archiwum ")))
        << w.bledy.toStdString();
    EXPECT_EQ(Czytaj(QStringLiteral("dane/portfele/Emerytura.prt")), QByteArray("zmieniony"));

    QDir(P(QStringLiteral("dane/tab_pod"))).removeRecursively();
    w = Cli({QStringLiteral("archive"), QStringLiteral("export"), P(QStringLiteral("kopia.par"))});
    EXPECT_EQ(w.kod, 1);
    EXPECT_TRUE(w.bledy.startsWith(
        QStringLiteral("error 802: Błąd archiwizacji portfeli i tabel prowizji!\ninfo: Brak katalogu")))
        << w.bledy.toStdString();
    EXPECT_EQ(QFileInfo(P(QStringLiteral("kopia.par"))).size(), 4 + 260 + 3); // the previous file stays

    w = Cli({QStringLiteral("--yes"), QStringLiteral("archive"), QStringLiteral("import"),
             P(QStringLiteral("brak.par"))});
    EXPECT_EQ(w.kod, 1);
    EXPECT_FALSE(w.bledy.contains(QStringLiteral("question")));
    EXPECT_EQ(Cli({QStringLiteral("archive"), QStringLiteral("export")}).kod, 2);
}

} // namespace
} // namespace merkat::test
