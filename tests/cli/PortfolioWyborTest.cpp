// The portfolio chooser through merkat-cli: the list in the chooser's order, deleting after the
// question, copying in without overwriting.

#include "core/portfolio/PlikPortfela.h"
#include "support/KomunikatyTestowe.h"
#include "support/UruchomCli.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace merkat::test {
namespace {

using namespace Qt::StringLiterals;

class CliWyborPortfela : public ::testing::Test {
protected:
    QTemporaryDir root;
    QTemporaryDir obcy; // a folder elsewhere, where portfolios are copied in from

    void SetUp() override {
        QDir(root.path()).mkpath(u"dane/portfele"_s);
        for (const char* nazwa : {"Zosia.prt", "łódź.prt", "Lato.prt", "beta.PRT"}) {
            Zapisz(Portfele() + QString::fromUtf8(nazwa));
        }
        QFile(Portfele() + u"notatki.txt"_s).open(QIODevice::WriteOnly);
    }
    QString Portfele() const { return root.filePath(u"dane/portfele/"_s); }
    static void Zapisz(const QString& sciezka) {
        TKomunikatyTestowe kom;
        TPlikPortfela p(kom);
        p.Nazwa = QFileInfo(sciezka).completeBaseName();
        ASSERT_TRUE(p.Zapisz(sciezka));
    }
    TWynikCli Cli(const QStringList& a, bool tak = false) {
        QStringList o{u"--root"_s, root.path()};
        if (tak) {
            o << u"--yes"_s;
        }
        return UruchomCli(o + QStringList{u"portfolio"_s} + a);
    }
};

// Each step's exit code, stdout and stderr, in one text compared with its golden file.
QString Zapis(const QString& opis, const TWynikCli& w) {
    return u"$ "_s + opis + u"\nexit "_s + QString::number(w.kod) + u"\n"_s + w.wyjscie + w.bledy;
}

TEST_F(CliWyborPortfela, ListDeleteAndCopyInAreTheChoosersRules) {
    Zapisz(obcy.filePath(u"Nowy.prt"_s));
    Zapisz(obcy.filePath(u"ZOSIA.prt"_s));
    QFile(obcy.filePath(u"opis.txt"_s)).open(QIODevice::WriteOnly);

    QString zapis;
    zapis += Zapis(u"list"_s, Cli({u"list"_s}));
    zapis += Zapis(u"delete Lato (answered no)"_s, Cli({u"delete"_s, u"Lato"_s}));
    EXPECT_TRUE(QFile::exists(Portfele() + u"Lato.prt"_s));
    zapis += Zapis(u"delete Lato --yes"_s, Cli({u"delete"_s, u"Lato"_s}, true));
    EXPECT_FALSE(QFile::exists(Portfele() + u"Lato.prt"_s));
    zapis += Zapis(u"delete zosia (spelt otherwise than listed)"_s, Cli({u"delete"_s, u"zosia"_s}, true));
    EXPECT_TRUE(QFile::exists(Portfele() + u"Zosia.prt"_s));
    zapis += Zapis(u"copy-in Nowy.prt"_s, Cli({u"copy-in"_s, obcy.filePath(u"Nowy.prt"_s)}));
    zapis +=
        Zapis(u"copy-in ZOSIA.prt (Zosia is there)"_s, Cli({u"copy-in"_s, obcy.filePath(u"ZOSIA.prt"_s)}));
    zapis += Zapis(u"copy-in opis.txt"_s, Cli({u"copy-in"_s, obcy.filePath(u"opis.txt"_s)}));
    zapis += Zapis(u"copy-in a missing file"_s, Cli({u"copy-in"_s, obcy.filePath(u"Brak.prt"_s)}));
    // Paths of the temporary folders vary from run to run.
    zapis.replace(obcy.path(), u"OBCY"_s).replace(root.path(), u"ROOT"_s);
    EXPECT_EQ(zapis, ZlotyPlik(u"portfolio-chooser.txt"_s, zapis));

    // What was refused left the folder as it was; the copy is a portfolio that opens.
    EXPECT_EQ(QDir(Portfele()).entryList({u"*.prt"_s, u"*.PRT"_s}, QDir::Files, QDir::Name),
              (QStringList{u"Nowy.prt"_s, u"Zosia.prt"_s, u"beta.PRT"_s, u"łódź.prt"_s}));
    TKomunikatyTestowe kom;
    TPlikPortfela p(kom);
    EXPECT_TRUE(p.Wczytaj(Portfele() + u"Nowy.prt"_s, false));
    EXPECT_EQ(p.Nazwa.Tekst(), u"Nowy"_s);
}

TEST_F(CliWyborPortfela, UsageErrors) {
    for (const QStringList& a : {QStringList{u"delete"_s}, QStringList{u"delete"_s, u"a"_s, u"b"_s},
                                 QStringList{u"copy-in"_s}, QStringList{u"list"_s, u"x"_s}}) {
        EXPECT_EQ(Cli(a).kod, 2) << a.join(u' ').toStdString();
    }
}

} // namespace
} // namespace merkat::test
