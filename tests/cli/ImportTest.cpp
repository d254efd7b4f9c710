#include "core/market/ListKursowPliki.h"
#include "demo/GeneratorPakietow.h"
#include "support/UruchomCli.h"

#include "core/common/WpisyPaczki.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace merkat::test {
namespace {

// Packages and day files as the data service writes them.
using namespace demo;

QString N(const char* s) {
    return QString::fromUtf8(s);
}

QDate D(const char* s) {
    return QDate::fromString(QString::fromLatin1(s), Qt::ISODate);
}

class CliImport : public ::testing::Test {
protected:
    QTemporaryDir root;
    QTemporaryDir pk;
    QString R(const char* n) const { return root.filePath(N(n)); }
    QString Pk(const char* n) const { return pk.filePath(N(n)); }
    TWynikCli Cli(const QStringList& a) { return UruchomCli(QStringList{N("--root"), root.path()} + a); }
    // Temporary folders named as in the golden files.
    QString Bez(QString t) const { return t.replace(pk.path(), N("PK")).replace(root.path(), N("ROOT")); }
    QString Zapis(const QStringList& a) {
        const TWynikCli w = Cli(a);
        return Bez(N("$ merkat-cli %1\n%2%3[exit %4]\n")
                       .arg(a.join(QLatin1Char(' ')), w.wyjscie,
                            w.bledy.isEmpty() ? QString() : N("stderr: ") + w.bledy)
                       .arg(w.kod));
    }
    QStringList Pliki() const {
        QStringList w;
        QDirIterator it(root.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            w << QDir(root.path()).relativeFilePath(it.next());
        }
        w.sort();
        return w;
    }
};

// Two days of generated packages into an empty root: one named, then the rest; then the database
// and the day list as the next start finds them.
TEST_F(CliImport, ImportsIntoAnEmptyRootAndRecordsTheDays) {
    ZapiszPakiet(pk.path(), D("2001-03-05"), {Dzienny(N("PKOBP"), 25.5, 1000), Dzienny(N("ŻYWIEC"), 300, 5)},
                 {{N("20010305.kal"), "Tytuł\r\nTreść\r\n"}, {N("info1.txt"), "ID1\r\nNagłówek\r\n"}});
    ZapiszPakiet(pk.path(), D("2001-03-06"), {Dzienny(N("PKOBP"), 26, 1200)});
    ZapiszPakiet(pk.path(), D("2001-03-07"), {Dzienny(N("PKOBP"), 27, 900)});
    ZapiszPlik(Pk("20010308.dat"), "nie pakiet");

    QString zapis;
    zapis += Zapis({N("packages"), pk.path()});
    zapis += Zapis({N("import"), pk.path(), N("20010306.dat")});
    zapis += Zapis({N("packages"), pk.path()});
    zapis += Zapis({N("import"), pk.path()});
    zapis += Zapis({N("packages"), pk.path()});
    QDir().mkpath(R("dane/kursy"));
    ZapiszPlik(R("dane/kursy/obligacje.nom"), "");
    zapis += Zapis({N("quotes"), N("stats")});
    zapis += Zapis({N("quotes"), N("last"), N("ŻYWIEC")});
    zapis += Zapis({N("unscramble"), N("--key"), N("QX"), R("dane/pobr.dat"), R("dni.txt")});
    zapis += N("dni.txt: ") + N(CzytajPlik(R("dni.txt"))).replace(N("\r\n"), N("|")) + QLatin1Char('\n');
    zapis += N("dane/notreaded.dat: ") + N(CzytajPlik(R("dane/notreaded.dat"))).replace(N("\r\n"), N("|")) +
             QLatin1Char('\n');
    zapis += N("files: ") + Pliki().join(QLatin1Char(' ')) + QLatin1Char('\n');
    EXPECT_EQ(zapis, ZlotyPlik(N("import-empty-root.txt"), zapis));
}

TEST_F(CliImport, PackagesListsByCaptionAndLeavesImportedDaysOut) {
    // The header's day makes the caption (and the order); the name's day decides whether it is new.
    ZapiszPlik(Pk("20010309.dat"), Pakiet(D("2001-03-01"), {}));
    ZapiszPlik(Pk("20010305.dat"), Pakiet(D("2001-03-05"), {}));
    ZapiszPlik(Pk("20010304.dat"), Pakiet(D("2001-03-04"), {}));
    ZapiszPlik(Pk("20010306.dat"), NaglowekPakietu({}, "20010230"));
    // The day list of an earlier run, in the older line form.
    ZapiszPlik(R("dni.txt"), "20010304.dat\r\n");
    QDir().mkpath(R("dane"));
    ASSERT_EQ(Cli({N("scramble"), N("--key"), N("QX"), R("dni.txt"), R("dane/pobr.dat")}).kod, 0);
    const QString zapis = Zapis({N("packages"), pk.path()});
    EXPECT_EQ(zapis, ZlotyPlik(N("packages-list.txt"), zapis));
}

TEST_F(CliImport, APackageThatWouldWriteOutsideTheScratchFolderIsRefused) {
    ZapiszPakiet(pk.path(), D("2001-03-05"), {Dzienny(N("PKOBP"), 25, 1)}, {{N("../../x.txt"), "x"}});
    ZapiszPakiet(pk.path(), D("2001-03-06"), {Dzienny(N("PKOBP"), 26, 1)});
    const TWynikCli w = Cli({N("import"), pk.path(), N("20010305.dat")});
    EXPECT_EQ(w.kod, 1);
    EXPECT_EQ(w.wyjscie, N("0\n"));
    EXPECT_TRUE(w.bledy.contains(N("error MK001")) &&
                w.bledy.contains(N("zawiera wpis o niedozwolonej nazwie \"../../x.txt\"")))
        << w.bledy.toStdString();
    EXPECT_FALSE(QFile::exists(R("x.txt")));
    EXPECT_FALSE(QFile::exists(QDir(root.path()).absoluteFilePath(N("../x.txt"))));
    // Only the day list, written back as at exit: nothing of the package was unpacked.
    EXPECT_EQ(Pliki(), QStringList({N("dane/pobr.dat"), N("tmp/dats.ini")}));

    // A named file that is not on the list imports nothing.
    const TWynikCli n = Cli({N("import"), pk.path(), Pk("20010307.dat")});
    EXPECT_EQ(n.kod, 1);
    EXPECT_TRUE(n.bledy.contains(N("nie ma na liście"))) << n.bledy.toStdString();
    EXPECT_FALSE(QFile::exists(R("dane/kursy/wgpw.dat")));

    // On a packed root the day list lies only in mk.dat: the import would pack mk.dat anew without it.
    ASSERT_EQ(Cli({N("pack")}).kod, 0);
    const QByteArray mk = CzytajPlik(R("mk.dat"));
    const TWynikCli s = Cli({N("import"), pk.path()});
    EXPECT_EQ(s.kod, 1);
    EXPECT_TRUE(s.bledy.contains(N("pobr.dat jest tylko w mk.dat"))) << s.bledy.toStdString();
    EXPECT_EQ(CzytajPlik(R("mk.dat")), mk);
    EXPECT_FALSE(QFile::exists(R("dane/kursy/wgpw.dat")));

    EXPECT_EQ(Cli({N("import")}).kod, 2);
    EXPECT_EQ(Cli({N("import"), Pk("brak")}).kod, 1);
    EXPECT_EQ(Cli({N("packages"), pk.path(), N("x")}).kod, 2);
}

// The mail left in tmp/poczta.txt: printed after the count and deleted once the import completed.
TEST_F(CliImport, TheMailIsPrintedAfterACompletedImportAndDeleted) {
    ZapiszPakiet(pk.path(), D("2001-03-05"), {Dzienny(N("PKOBP"), 25, 1)});
    QDir().mkpath(R("tmp"));
    ZapiszPlik(R("tmp/poczta.txt"), "Szanowni Pa\xf1stwo,\r\nnowe notowania s\xb9 dost\xeapne.");
    const TWynikCli w = Cli({N("import"), pk.path()});
    EXPECT_EQ(w.kod, 0) << w.bledy.toStdString();
    EXPECT_EQ(w.wyjscie, N("1\nSzanowni Państwo,\nnowe notowania są dostępne.\n"));
    EXPECT_FALSE(QFile::exists(R("tmp/poczta.txt")));
    // Shown once: the next import has none to show.
    ZapiszPakiet(pk.path(), D("2001-03-06"), {Dzienny(N("PKOBP"), 26, 1)});
    const TWynikCli n = Cli({N("import"), pk.path()});
    EXPECT_EQ(n.kod, 0) << n.bledy.toStdString();
    EXPECT_EQ(n.wyjscie, N("1\n"));
    // Blanks only: nothing to read is printed, and the file goes all the same.
    ZapiszPakiet(pk.path(), D("2001-03-04"), {Dzienny(N("PKOBP"), 24, 1)});
    ZapiszPlik(R("tmp/poczta.txt"), " \r\n\t\r\n");
    const TWynikCli p = Cli({N("import"), pk.path()});
    EXPECT_EQ(p.kod, 0) << p.bledy.toStdString();
    EXPECT_EQ(p.wyjscie, N("1\n"));
    EXPECT_FALSE(QFile::exists(R("tmp/poczta.txt")));

    // An import that ended with an error does not close its window with OK: the mail waits.
    ZapiszPakiet(pk.path(), D("2001-03-07"), {Dzienny(N("PKOBP"), 27, 1)}, {{N("../x.txt"), "x"}});
    ZapiszPlik(R("tmp/poczta.txt"), "Druga");
    const TWynikCli b = Cli({N("import"), pk.path()});
    EXPECT_EQ(b.kod, 1);
    EXPECT_EQ(b.wyjscie, N("0\n"));
    EXPECT_EQ(CzytajPlik(R("tmp/poczta.txt")), QByteArray("Druga"));

    // A mail that cannot be read fails the command and stays for the next import.
    ASSERT_TRUE(QFile::remove(Pk("20010307.dat")));
    ZapiszPakiet(pk.path(), D("2001-03-08"), {Dzienny(N("PKOBP"), 28, 1)});
    ZapiszPlik(R("tmp/poczta.txt"), QByteArray((qint64(4) << 20) + 1, 'x'));
    const TWynikCli d = Cli({N("import"), pk.path()});
    EXPECT_EQ(d.kod, 1);
    EXPECT_EQ(d.wyjscie, N("1\n"));
    EXPECT_TRUE(d.bledy.startsWith(N("error MK001"))) << d.bledy.toStdString();
    EXPECT_TRUE(QFile::exists(R("tmp/poczta.txt")));
}

} // namespace
} // namespace merkat::test
