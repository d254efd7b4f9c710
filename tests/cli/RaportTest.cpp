// The report commands and the ledger's HTML page through merkat-cli, on a small root made here.

#include "core/common/Cp1250.h"
#include "core/portfolio/SrodowiskoPortfela.h"
#include "support/UruchomCli.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace merkat::test {
namespace {

using namespace Qt::StringLiterals;

class CliRaport : public ::testing::Test {
protected:
    void SetUp() override {
        e.Kursy({Notowanie("PKO", "2005-01-03", 10), Notowanie("PKO", "2005-06-10", 12),
                 Notowanie("FW20M05", "2005-03-01", 1550, 'F')});
        e.Depozyty({WpisDepozytu("FW20M05", "2005-06-17", 10, 10)});
        TPlikPortfela& p = e.portfel;
        p.Nazwa = u"Test"_s;
        p.Wlasciciel = u"Jan Kowalski"_s;
        p.DataZalozenia = Dzien("2005-01-01");
        p.StanPoczatkowy = 10000;
        p.PosPapiery.Dodaj(Operacja("PKO", "2005-01-03", TypAkcje, OpUznanie, "Zakup papierów", 100, 10, 5));
        p.PosPapiery.Dodaj(
            Operacja("PKO", "2005-02-01", TypAkcje, OpObciazenie, "Sprzedaż papierów", 50, 11, 4));
        p.PosPapiery.Dodaj(
            Kontrakt("FW20M05", "2005-03-01", "Otwarcie krótkiej pozycji", 2, 1550, 5, 10, 10));
        p.OperacjeFin.Dodaj(OperacjaFin("2005-01-04", "Wpłata własna", 0, 1000, false, "<b>premia</b> & co"));
        p.OperacjeFin.Dodaj(OperacjaFin("2005-02-20", "Wypłata własna", 500, 0));
        p.OperacjeFin.Dodaj(OperacjaFin("2005-04-01", "wpłata WŁASNA", 0, 250));
        prt = QDir(e.baza.Root()).filePath(u"dane/portfele/Test.prt"_s);
        QDir().mkpath(QFileInfo(prt).absolutePath());
        ASSERT_TRUE(p.Zapisz(prt));
    }

    TWynikCli Cli(const QStringList& polecenie, const QStringList& dalej = {}) {
        return UruchomCli(QStringList{u"--root"_s, e.baza.Root()} + polecenie +
                          QStringList{prt, u"--today"_s, u"2005-06-15"_s} + dalej);
    }

    TSrodowiskoPortfela e;
    QString prt;
};

TEST_F(CliRaport, ReportsAreTheGoldenTexts) {
    const struct {
        const char* raport;
        QStringList opcje;
        const char* plik;
    } przypadki[] = {
        {"header", {}, "report-header.txt"},
        {"ops", {}, "report-ops.txt"},
        {"cash", {}, "report-cash.txt"},
        {"cash",
         {u"--from"_s, u"2005-01-04"_s, u"--to"_s, u"2005-05-01"_s, u"--titles"_s, u"Wpłata własna,Opłata"_s,
          u"--desc"_s},
         "report-cash-filtered.txt"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.plik);
        const TWynikCli w = Cli({u"report"_s, QString::fromLatin1(p.raport)}, p.opcje);
        EXPECT_EQ(w.kod, 0) << w.bledy.toStdString();
        EXPECT_EQ(w.wyjscie, ZlotyPlik(QString::fromLatin1(p.plik), w.wyjscie));
    }
}

TEST_F(CliRaport, RtfIsWrittenToTheFile) {
    const QString rtf = QDir(e.baza.Root()).filePath(u"ops.rtf"_s);
    const TWynikCli w = Cli({u"report"_s, u"ops"_s}, {u"--rtf"_s, rtf});
    EXPECT_EQ(w.kod, 0) << w.bledy.toStdString();
    EXPECT_EQ(w.wyjscie, QString());
    QFile f(rtf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray b = f.readAll();
    EXPECT_TRUE(b.startsWith("{\\rtf1"));
    EXPECT_TRUE(b.contains("MS Sans Serif"));
    EXPECT_TRUE(b.contains("\\red128\\green0\\blue0"));
    EXPECT_TRUE(b.contains("Ilo\\'9c\\'e6"));
}

// The words of a text in order, rules of dashes left out: what a printed page holds whatever its
// line breaks (a long line goes on in the next on paper).
QStringList Slowa(const QString& tekst) {
    QStringList w;
    for (const QString& s : tekst.split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts)) {
        if (!s.contains(QRegularExpression(u"^-+$"_s))) {
            w << s;
        }
    }
    return w;
}

TEST_F(CliRaport, PdfHoldsTheReportsText) {
    if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty()) {
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    }
    for (const char* raport : {"header", "ops", "cash", "rates", "closed"}) {
        SCOPED_TRACE(raport);
        const QString pdf = QDir(e.baza.Root()).filePath(QString::fromLatin1(raport) + u".pdf"_s);
        const TWynikCli w = Cli({u"report"_s, QString::fromLatin1(raport)}, {u"--pdf"_s, pdf});
        ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
        EXPECT_EQ(w.wyjscie, QString());
        QProcess p;
        p.start(u"pdftotext"_s, {u"-layout"_s, u"-enc"_s, u"UTF-8"_s, pdf, u"-"_s});
        ASSERT_TRUE(p.waitForFinished(60000));
        // Ligatures ("fi") come out as their own characters.
        const QString tekst =
            QString::fromUtf8(p.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
        const QStringList oczekiwane = Slowa(Cli({u"report"_s, QString::fromLatin1(raport)}).wyjscie);
        EXPECT_GT(oczekiwane.size(), 5);
        EXPECT_EQ(Slowa(tekst), oczekiwane);
    }
    // A file that cannot be written: the error, exit code 1, nothing left.
    const QString zly = QDir(e.baza.Root()).filePath(u"brak/raport.pdf"_s);
    const TWynikCli w = Cli({u"report"_s, u"cash"_s}, {u"--pdf"_s, zly});
    EXPECT_EQ(w.kod, 1);
    EXPECT_TRUE(w.bledy.startsWith(u"info: "_s)) << w.bledy.toStdString();
    EXPECT_FALSE(QFileInfo::exists(zly));
}

TEST_F(CliRaport, HtmlPageIsWrittenAndAnExistingOneReplacedOnlyOnYes) {
    const QString htm = QDir(e.baza.Root()).filePath(u"wykaz.htm"_s);
    const QStringList polecenie{u"portfolio"_s, u"html"_s};
    TWynikCli w = UruchomCli(QStringList{u"--root"_s, e.baza.Root()} + polecenie + QStringList{prt, htm});
    EXPECT_EQ(w.kod, 0) << w.bledy.toStdString();
    QFile f(htm);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray strona = f.readAll();
    f.close();
    // The golden page is kept as UTF-8 text with LF; the file itself is Windows-1250 with CR LF.
    EXPECT_FALSE(strona.contains("<b>"));
    EXPECT_EQ(strona.count("\r\n"), strona.count('\n'));
    const QString zloty = ZlotyPlik(u"html-ledger.htm"_s, ZCp1250(strona).replace(u"\r\n"_s, u"\n"_s));
    EXPECT_EQ(ZCp1250(strona).replace(u"\r\n"_s, u"\n"_s), zloty);

    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("stary");
    f.close();
    w = UruchomCli(QStringList{u"--root"_s, e.baza.Root()} + polecenie + QStringList{prt, htm});
    EXPECT_EQ(w.kod, 1);
    EXPECT_TRUE(w.bledy.contains(u"Plik istnieje! Czy zastąpić?"_s)) << w.bledy.toStdString();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("stary"));
    f.close();

    w = UruchomCli(QStringList{u"--root"_s, e.baza.Root(), u"--yes"_s} + polecenie + QStringList{prt, htm});
    EXPECT_EQ(w.kod, 0) << w.bledy.toStdString();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), strona);
}

} // namespace
} // namespace merkat::test
