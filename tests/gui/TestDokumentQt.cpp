// The report documents on this platform: a TDokument with every look becomes a QTextDocument
// whose fragments carry the fonts, sizes, styles and colours and whose paragraphs carry the tab
// stops; the screen never wraps, paper does; a PDF holds the text.

#include "WsparcieOkien.h"

#include "core/common/Pliki.h"
#include "core/report/Dokument.h"
#include "render/DokumentQt.h"

#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

using namespace merkat;
using namespace merkat::render;

namespace {

struct TOczekiwany {
    QString tekst;
    QString rodzina;
    int rozmiar;
    bool pogrubiony, kursywa, podkreslony;
    QColor kolor;
};

// The fragments of every paragraph in order, paragraphs joined by "\n".
std::vector<TOczekiwany> Fragmenty(const QTextDocument& d) {
    std::vector<TOczekiwany> w;
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next()) {
        if (b != d.begin()) {
            w.push_back({QStringLiteral("\n"), {}, 0, false, false, false, {}});
        }
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QTextCharFormat c = f.charFormat();
            w.push_back({f.text(), c.font().family(), c.font().pointSize(), c.font().bold(),
                         c.font().italic(), c.font().underline(), c.foreground().color()});
        }
    }
    return w;
}

} // namespace

class TestDokumentQt : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void RunsBecomeFragmentsWithTheirLook();
    void EveryParagraphHasTheTabStops();
    void ScreenNeverWrapsPaperDoes();
    void PdfHoldsTheText();
};

void TestDokumentQt::RunsBecomeFragmentsWithTheirLook() {
    TDokument d;
    d.Czcionka = QStringLiteral("MS Sans Serif");
    d.Rozmiar = 8;
    TStylTekstu naglowek{Kolory::Niebieski, true, false, true, {}, 0};
    TStylTekstu kursywa{Kolory::Czerwony, false, true, false, QStringLiteral("Courier New"), 12};
    TStylTekstu stopka{Kolory::Morski, true, false, false, QStringLiteral("HandelGotDBol"), 0};
    d.Dodaj(QStringLiteral("Data\tOpis\r\n"), naglowek);
    d.Dodaj(QStringLiteral("zwykły "));
    d.Dodaj(QStringLiteral("-12,50"), kursywa);
    d.Dodaj(QStringLiteral("\r\n"));
    d.Dodaj(QStringLiteral("RAZEM"), TKolor{128, 0, 0});
    d.Dodaj(QStringLiteral("\r\nkoniec"), stopka);

    QTextDocument q;
    WypelnijDokument(q, d);
    const QColor niebieski(0, 0, 255), czarny(0, 0, 0), czerwony(255, 0, 0), bordowy(128, 0, 0),
        morski(0, 128, 128);
    const QString dejavu = QStringLiteral("DejaVu Sans");
    // "MS Sans Serif" (the document's font) is DejaVu Sans here; a run's own font stays its own.
    const std::vector<TOczekiwany> oczekiwane{
        {QStringLiteral("Data\tOpis"), dejavu, 8, true, false, true, niebieski},
        {QStringLiteral("\n"), {}, 0, false, false, false, {}},
        {QStringLiteral("zwykły "), dejavu, 8, false, false, false, czarny},
        {QStringLiteral("-12,50"), QStringLiteral("Courier New"), 12, false, true, false, czerwony},
        {QStringLiteral("\n"), {}, 0, false, false, false, {}},
        {QStringLiteral("RAZEM"), dejavu, 8, false, false, false, bordowy},
        {QStringLiteral("\n"), {}, 0, false, false, false, {}},
        {QStringLiteral("koniec"), QStringLiteral("HandelGotDBol"), 8, true, false, false, morski},
    };
    const std::vector<TOczekiwany> fragmenty = Fragmenty(q);
    QCOMPARE(fragmenty.size(), oczekiwane.size());
    for (std::size_t i = 0; i < oczekiwane.size(); ++i) {
        const TOczekiwany& o = oczekiwane[i];
        const TOczekiwany& f = fragmenty[i];
        const QByteArray gdzie = QByteArray::number(qsizetype(i)) + ": " + o.tekst.toUtf8();
        QVERIFY2(f.tekst == o.tekst, gdzie.constData());
        if (o.tekst == QLatin1String("\n")) {
            continue;
        }
        QVERIFY2(f.rodzina == o.rodzina, (gdzie + " " + f.rodzina.toUtf8()).constData());
        QVERIFY2(f.rozmiar == o.rozmiar, gdzie.constData());
        QVERIFY2(f.pogrubiony == o.pogrubiony && f.kursywa == o.kursywa && f.podkreslony == o.podkreslony,
                 gdzie.constData());
        QVERIFY2(f.kolor == o.kolor, gdzie.constData());
    }
    // Filling again replaces the content.
    WypelnijDokument(q, d);
    QCOMPARE(Fragmenty(q).size(), oczekiwane.size());
    QCOMPARE(RodzinaCzcionki(QStringLiteral("ms sans serif")), dejavu);
    QCOMPARE(RodzinaCzcionki(QStringLiteral("Arial")), QStringLiteral("Arial"));
}

void TestDokumentQt::EveryParagraphHasTheTabStops() {
    TDokument d;
    d.Tabulatory = {80, 160, 240, 340};
    d.Dodaj(QStringLiteral("a\tb\r\nc\td\r\n\r\ne"));
    QTextDocument q;
    WypelnijDokument(q, d);
    QCOMPARE(q.blockCount(), 4);
    QList<double> oczekiwane;
    for (int t : d.Tabulatory) {
        oczekiwane << PozycjaTabulatora(t);
    }
    // Points at the default resolution: 80 pt is 80 * dpi / 72 pixels.
    QVERIFY(qAbs(PozycjaTabulatora(72) - QGuiApplication::primaryScreen()->logicalDotsPerInchX()) < 1e-9);
    for (QTextBlock b = q.begin(); b.isValid(); b = b.next()) {
        QList<double> pozycje;
        for (const QTextOption::Tab& t : b.blockFormat().tabPositions()) {
            pozycje << t.position;
            QCOMPARE(t.type, QTextOption::LeftTab);
        }
        QCOMPARE(pozycje, oczekiwane);
    }
    // A copy (as printing makes) keeps them.
    std::unique_ptr<QTextDocument> kopia(q.clone());
    QCOMPARE(kopia->lastBlock().blockFormat().tabPositions().size(), 4);
    QCOMPARE(q.toPlainText(), QStringLiteral("a\tb\nc\td\n\ne"));
}

void TestDokumentQt::ScreenNeverWrapsPaperDoes() {
    TDokument d;
    d.Dodaj(QString(186, QLatin1Char('-')) + QStringLiteral(" koniec"));
    QTextDocument ekran;
    WypelnijDokument(ekran, d, TUkladDokumentu::Ekran);
    ekran.setTextWidth(200);
    QTextDocument papier;
    WypelnijDokument(papier, d, TUkladDokumentu::Papier);
    papier.setTextWidth(200);
    // One line running past the width, against several lines within it.
    QVERIFY(ekran.size().width() > 400);
    QCOMPARE(papier.size().width(), 200.0);
    QVERIFY(papier.size().height() > 2 * ekran.size().height());
}

void TestDokumentQt::PdfHoldsTheText() {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        QSKIP("pdftotext (poppler-utils) is not installed");
    }
    TDokument d;
    d.Czcionka = QStringLiteral("MS Sans Serif");
    d.Rozmiar = 8;
    d.Tabulatory = {80, 160};
    // Enough lines for three pages: every one must reach the file, none cut at a page end.
    for (int i = 0; i < 250; ++i) {
        d.Dodaj(QStringLiteral("Wiersz %1\tżółć\t%2,00\r\n").arg(i).arg(i * 3),
                i % 2 ? Kolory::Czerwony : Kolory::Czarny);
    }
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("raport.pdf"));
    ZapiszPdf(d, pdf);
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                          QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    QVERIFY(p.waitForFinished(60000));
    const QString tekst = QString::fromUtf8(p.readAllStandardOutput());
    QCOMPARE(tekst.normalized(QString::NormalizationForm_KC).simplified(), d.TekstZwykly().simplified());
    // pdftotext ends every page with a form feed.
    QVERIFY(tekst.count(QLatin1Char('\f')) >= 2);

    // A file that cannot be written: TBladWeWy, nothing left behind.
    const QString zla = dir.filePath(QStringLiteral("brak/raport.pdf"));
    QVERIFY_THROWS_EXCEPTION(TBladWeWy, ZapiszPdf(d, zla));
    QVERIFY(!QFileInfo::exists(zla));
}

MERKAT_TEST_OKIEN(TestDokumentQt)
#include "TestDokumentQt.moc"
