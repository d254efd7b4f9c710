#include "core/common/Daty.h"
#include "core/common/Pliki.h"
#include "core/fees/DepozytKontraktu.h"
#include "support/UruchomCli.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace merkat::test {
namespace {

TDepozytKontraktu Rekord(const char* nazwa, const char* dzien, double procent, double mnoznik) {
    TDepozytKontraktu r;
    r.Kontrakt = QString::fromUtf8(nazwa);
    double d = 0;
    CzytajDate(QString::fromUtf8(dzien), d);
    r.DzienWygasniecia = static_cast<std::int32_t>(d);
    r.ProcentDepozytu = procent;
    r.Mnoznik = mnoznik;
    return r;
}

class CliDeposits : public ::testing::Test {
protected:
    QTemporaryDir root;
    void SetUp() override { QDir(root.path()).mkpath(QStringLiteral("dane/tab_dep")); }
    void Tabela(const QString& plik, const QByteArray& dane) {
        ZapiszAtomowo(root.filePath(QStringLiteral("dane/tab_dep/") + plik), dane);
    }
    TWynikCli Cli(const QString& portfel) {
        return UruchomCli({QStringLiteral("--root"), root.path(), QStringLiteral("deposits"),
                           QStringLiteral("show"), portfel});
    }
};

TEST_F(CliDeposits, ShowListsTheRowsInNameOrder) {
    // Stored out of order, with a name found without regard to the file name's case.
    Tabela(
        QStringLiteral("EMERYTURA.dpz"),
        KodujDepozyty({Rekord("FW20M05", "2005-06-17", 12.5, 10), Rekord("FQQQH05", "2005-03-18", 7.25, 100),
                       Rekord("FŁÓDŹH06", "2006-03-17", 0.1 + 0.2, 1.0 / 3)}));
    const TWynikCli w = Cli(QStringLiteral("Emerytura"));
    EXPECT_EQ(w.kod, 0) << w.bledy.toStdString();
    EXPECT_EQ(w.wyjscie, ZlotyPlik(QStringLiteral("deposits-show.txt"), w.wyjscie));
    EXPECT_TRUE(w.bledy.isEmpty()) << w.bledy.toStdString();
}

TEST_F(CliDeposits, MissingDamagedAndUnsafeTables) {
    const TWynikCli brak = Cli(QStringLiteral("Nowy"));
    EXPECT_EQ(brak.kod, 0) << brak.bledy.toStdString();
    EXPECT_TRUE(brak.wyjscie.isEmpty());

    Tabela(QStringLiteral("Uciety.dpz"),
           KodujDepozyty({Rekord("FW20H05", "2005-03-18", 10, 10)}) + QByteArray(5, 'x'));
    const TWynikCli uciety = Cli(QStringLiteral("Uciety"));
    EXPECT_EQ(uciety.kod, 0);
    EXPECT_EQ(uciety.wyjscie, QStringLiteral("FW20H05\t2005-03-18\t10\t10\n"));
    EXPECT_TRUE(uciety.bledy.contains(QStringLiteral("niepełny rekord"))) << uciety.bledy.toStdString();

    const TWynikCli zly = Cli(QStringLiteral("../portfele/x"));
    EXPECT_EQ(zly.kod, 1);
    EXPECT_TRUE(zly.bledy.contains(QStringLiteral("nie może być nazwą pliku"))) << zly.bledy.toStdString();
    EXPECT_TRUE(zly.wyjscie.isEmpty());
}

} // namespace
} // namespace merkat::test
