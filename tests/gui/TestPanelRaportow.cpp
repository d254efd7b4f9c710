// The reports page of the portfolio window on the demo portfolios: every report tab shows the text
// merkat-cli prints for the same portfolio and day, the cash-report settings filter as the CLI's
// options do, the settings button belongs to the cash tab only, printing and the PDF file hold the
// report's text, "Zapisz" writes the RTF writer's bytes, and the ledger's HTML export.
//
// With MERKAT_ZRZUTY=FOLDER in the environment, the tabs are also saved as pictures there.

#include "Dostepnosc.h"
#include "SrodowiskoTestowe.h"
#include "WsparcieOkien.h"

#include "core/portfolio/ModelPortfela.h"
#include "core/report/PiszRtf.h"
#include "gui/portfolio/EksportOperacji.h"
#include "gui/portfolio/PanelRaportow.h"
#include "gui/portfolio/PortfelForm.h"
#include "gui/portfolio/UstRapDlg.h"
#include "support/BudowniczyPortfela.h"
#include "support/KomunikatyTestowe.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QDirIterator>
#include <QListWidget>
#include <QMdiArea>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>

using namespace merkat;
using namespace merkat::gui;
using merkat::test::Dziecko;
using merkat::test::TKomunikatyTestowe;
using merkat::test::TSrodowiskoTestowe;

namespace {

// The day taken as today, by the window and by merkat-cli.
const char* const Dzis = "2025-01-03";

class TKopiaDemo {
public:
    TKopiaDemo() {
        const QDir zrodlo(QStringLiteral(MERKAT_DEMO));
        QDirIterator it(zrodlo.path(), QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString plik = it.next();
            const QString cel = dir_.filePath(zrodlo.relativeFilePath(plik));
            QDir().mkpath(QFileInfo(cel).absolutePath());
            QFile::copy(plik, cel);
        }
    }
    QString Root() const { return dir_.path(); }
    QString Portfel(const QString& nazwa) const {
        return dir_.filePath(QStringLiteral("dane/portfele/") + nazwa + QStringLiteral(".prt"));
    }
    QString Plik(const QString& nazwa) const { return dir_.filePath(nazwa); }

private:
    QTemporaryDir dir_;
};

// The portfolio window on a demo portfolio, its quote database loaded, today fixed, on the
// reports page.
struct TOkno {
    TOkno(const TKopiaDemo& demo, const QString& nazwa) : srodowisko(demo.Root(), kom) {
        srodowisko.Baza().Inicjuj();
        srodowisko.Baza().Laduj(demo.Root() + QStringLiteral("/dane/kursy/wgpw.dat"), kom);
        srodowisko.UtworzOkna();
        // Room for the whole tool bar, as the program's frame gives it.
        srodowisko.RodzicDialogow()->resize(1400, 900);
        srodowisko.RodzicDialogow()->findChild<QMdiArea*>()->resize(1400, 900);
        srodowisko.RodzicDialogow()->show();
        okno = new TPortfelForm(srodowisko);
        srodowisko.DodajOknoPotomne(okno)->showMaximized();
        okno->UstawBaze(srodowisko.Baza());
        okno->OtworzPlik(demo.Portfel(nazwa));
        okno->Model().Stan().Dzis = test::Dzien(Dzis);
        okno->Model().Stan().PytanieOKurs = {};
        okno->Zaladuj();
        okno->PokazStrone(TStronaPortfela::Raporty);
        panel = okno->findChild<TPanelRaportow*>(QStringLiteral("PanelRap"));
    }
    void Wybierz(int zakladka) { panel->PageControlRap().setCurrentIndex(zakladka); }

    TKomunikatyTestowe kom;
    TSrodowiskoTestowe srodowisko;
    QPointer<TPortfelForm> okno;
    TPanelRaportow* panel = nullptr;
};

struct TWynikCli {
    int kod = -1;
    QByteArray wyjscie;
};

TWynikCli Cli(const QString& root, const QStringList& argumenty) {
    QProcess p;
    p.start(QStringLiteral(MERKAT_CLI),
            QStringList{QStringLiteral("--root"), root} + argumenty +
                QStringList{QStringLiteral("--today"), QString::fromLatin1(Dzis)});
    p.waitForFinished(120000);
    return {p.exitCode(), p.readAllStandardOutput()};
}

// A report's text as `report ...` prints it, without the line end the rates commands add.
QString TekstCli(const QString& root, const QStringList& argumenty) {
    QString t = QString::fromUtf8(Cli(root, argumenty).wyjscie);
    while (t.endsWith(QLatin1Char('\n'))) {
        t.chop(1);
    }
    return t;
}

QString TekstPola(const QTextEdit& pole) {
    // The raw text: toPlainText would turn a no-break space of an amount into a blank.
    QString t = pole.document()->toRawText();
    t.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    while (t.endsWith(QLatin1Char('\n'))) {
        t.chop(1);
    }
    return t;
}

// The words of a text in order, rules of dashes left out: what a printed page must hold whatever
// its line breaks.
QStringList Slowa(const QString& tekst) {
    QStringList w;
    for (const QString& s : tekst.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
        if (!s.contains(QRegularExpression(QStringLiteral("^-+$")))) {
            w << s;
        }
    }
    return w;
}

QString PdfNaTekst(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                          QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    p.waitForFinished(60000);
    // Ligatures ("fi") come out as their own characters.
    return QString::fromUtf8(p.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
}

QString PdfInfo(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

bool JestPoppler() {
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

void Zrzut(QWidget* w, const QString& nazwa) {
    const QString folder = qEnvironmentVariable("MERKAT_ZRZUTY");
    if (!folder.isEmpty()) {
        QCoreApplication::sendPostedEvents();
        w->grab().save(QDir(folder).filePath(nazwa + QStringLiteral(".png")));
    }
}

// The settings the dialog is given by a test, set on its controls as a user would.
struct TUstawieniaTestu {
    bool malejaco = false;
    const char* od = nullptr;
    const char* do_ = nullptr;
    QStringList tytuly;
};

void UstawDialog(TUstRapDlg& d, const TUstawieniaTestu& u) {
    d.CheckBoxSM()->setChecked(u.malejaco);
    d.CheckBoxZD()->setChecked(u.od != nullptr || u.do_ != nullptr);
    if (u.od != nullptr) {
        d.DateTimePickerOd()->setDate(QDate::fromString(QString::fromLatin1(u.od), Qt::ISODate));
    }
    if (u.do_ != nullptr) {
        d.DateTimePickerDo()->setDate(QDate::fromString(QString::fromLatin1(u.do_), Qt::ISODate));
    }
    d.CheckBoxWO()->setChecked(!u.tytuly.isEmpty());
    for (int i = 0; i < d.ListViewOp()->count(); ++i) {
        QListWidgetItem* w = d.ListViewOp()->item(i);
        w->setCheckState(u.tytuly.contains(w->text(), Qt::CaseInsensitive) ? Qt::Checked : Qt::Unchecked);
    }
}

} // namespace

class TestPanelRaportow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void EveryTabShowsWhatTheCliPrints_data();
    void EveryTabShowsWhatTheCliPrints();
    void CashSettingsFilterAsTheCliOptionsDo();
    void SettingsButtonOnlyOnTheCashTab();
    void PrintingWritesTheReportToThePrinter();
    void SavingWritesRtfAndPdf();
    void LedgerExportsToHtml();
    void EveryControlHasAnAccessibleName();
};

void TestPanelRaportow::EveryTabShowsWhatTheCliPrints_data() {
    QTest::addColumn<QString>("portfel");
    QTest::newRow("Demo") << QStringLiteral("Demo");
    QTest::newRow("Emerytura") << QStringLiteral("Emerytura");
}

void TestPanelRaportow::EveryTabShowsWhatTheCliPrints() {
    QFETCH(QString, portfel);
    const TKopiaDemo demo;
    TOkno o(demo, portfel);
    QVERIFY(o.panel != nullptr);
    const struct {
        int zakladka;
        const char* polecenie;
    } przypadki[] = {
        {TPanelRaportow::Portfel, "header"},          {TPanelRaportow::OperacjeNaPapierach, "ops"},
        {TPanelRaportow::OperacjeFinansowe, "cash"},  {TPanelRaportow::StopyZwrotu, "rates"},
        {TPanelRaportow::ZamknietePozycje, "closed"},
    };
    for (const auto& p : przypadki) {
        const QString cli = TekstCli(
            demo.Root(), {QStringLiteral("report"), QString::fromLatin1(p.polecenie), demo.Portfel(portfel)});
        QVERIFY2(cli.count(QLatin1Char('\n')) > 2, p.polecenie);
        QCOMPARE(TekstPola(o.panel->Pole(p.zakladka)), cli);
        o.Wybierz(p.zakladka);
        Zrzut(o.okno, portfel + QStringLiteral("-") + QString::fromLatin1(p.polecenie));
    }
    QVERIFY2(o.kom.Cisza(), qPrintable(o.kom.Info.join(QLatin1Char('|'))));
}

void TestPanelRaportow::CashSettingsFilterAsTheCliOptionsDo() {
    const TKopiaDemo demo;
    TOkno o(demo, QStringLiteral("Demo"));
    o.Wybierz(TPanelRaportow::OperacjeFinansowe);
    const QString plik = demo.Portfel(QStringLiteral("Demo"));
    const QString calosc = TekstPola(o.panel->Pole(TPanelRaportow::OperacjeFinansowe));

    const struct {
        const char* opis;
        TUstawieniaTestu u;
        QStringList cli;
    } przypadki[] = {
        {"newest first", {true, nullptr, nullptr, {}}, {QStringLiteral("--desc")}},
        {"a period",
         {false, "2024-03-01", "2024-09-30", {}},
         {QStringLiteral("--from"), QStringLiteral("2024-03-01"), QStringLiteral("--to"),
          QStringLiteral("2024-09-30")}},
        {"own deposits only",
         {false, nullptr, nullptr, {QStringLiteral("Wpłata własna")}},
         {QStringLiteral("--titles"), QStringLiteral("Wpłata własna")}},
        {"all three",
         {true,
          "2023-01-01",
          "2024-06-30",
          {QStringLiteral("Wpłata własna"), QStringLiteral("Dywidenda"), QStringLiteral("Wypłata własna")}},
         {QStringLiteral("--desc"), QStringLiteral("--from"), QStringLiteral("2023-01-01"),
          QStringLiteral("--to"), QStringLiteral("2024-06-30"), QStringLiteral("--titles"),
          QStringLiteral("Wpłata własna,Dywidenda,Wypłata własna")}},
    };
    for (const auto& p : przypadki) {
        o.panel->PokazUstawienia = [&](TUstRapDlg& d) {
            UstawDialog(d, p.u);
            return int(QDialog::Accepted);
        };
        QTest::mouseClick(Dziecko<QToolButton>(o.panel, "ToolButtonUstRap"), Qt::LeftButton);
        const QString okno = TekstPola(o.panel->Pole(TPanelRaportow::OperacjeFinansowe));
        const QString cli = TekstCli(
            demo.Root(), QStringList{QStringLiteral("report"), QStringLiteral("cash"), plik} + p.cli);
        QVERIFY2(okno == cli, p.opis);
        QVERIFY2(okno != calosc, p.opis);
        QVERIFY2(okno.startsWith(QStringLiteral("Zestawienie operacji finansowych:")), p.opis);
    }
    Zrzut(o.okno, QStringLiteral("Demo-cash-settings"));

    // The dialog keeps its checks and days from one use to the next; the list is filled afresh,
    // nothing ticked. Cancel leaves the report as it was.
    const QString przed = TekstPola(o.panel->Pole(TPanelRaportow::OperacjeFinansowe));
    o.panel->PokazUstawienia = [&](TUstRapDlg& d) {
        const TUstawieniaRaportu u = d.Ustawienia();
        [&] {
            QVERIFY(u.SortujMalejaco);
            QVERIFY(u.Okres);
            QCOMPARE(d.DateTimePickerOd()->date(), QDate(2023, 1, 1));
            QCOMPARE(d.DateTimePickerDo()->date(), QDate(2024, 6, 30));
            QVERIFY(u.Wybrane);
            QVERIFY(u.Zaznaczone.isEmpty());
            QVERIFY(d.ListViewOp()->count() > 1);
            QVERIFY(d.ListViewOp()->isVisibleTo(&d) || !d.isVisible());
        }();
        return int(QDialog::Rejected);
    };
    o.panel->Ustawienia();
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(TekstPola(o.panel->Pole(TPanelRaportow::OperacjeFinansowe)), przed);

    // Switching to the reports page again writes the whole ledger's report.
    o.okno->PokazStrone(TStronaPortfela::Transakcje);
    o.okno->PokazStrone(TStronaPortfela::Raporty);
    QCOMPARE(TekstPola(o.panel->Pole(TPanelRaportow::OperacjeFinansowe)), calosc);
}

void TestPanelRaportow::SettingsButtonOnlyOnTheCashTab() {
    const TKopiaDemo demo;
    TOkno o(demo, QStringLiteral("Demo"));
    auto* ustawienia = Dziecko<QToolButton>(o.panel, "ToolButtonUstRap");
    QVERIFY(ustawienia != nullptr);
    for (int i : {2, 0, 1, 3, 4, 2, 4}) {
        o.Wybierz(i);
        // The tool bar lays its buttons out when it next handles its events.
        QTRY_COMPARE(ustawienia->isVisibleTo(o.panel), i == TPanelRaportow::OperacjeFinansowe);
        QVERIFY(Dziecko<QToolButton>(o.panel, "ToolButtonDrukRaport")->isVisibleTo(o.panel));
        QVERIFY(Dziecko<QToolButton>(o.panel, "ToolButtonZapRaport")->isVisibleTo(o.panel));
        QVERIFY(Dziecko<QToolButton>(o.panel, "ToolButtonZapPdf")->isVisibleTo(o.panel));
    }
}

void TestPanelRaportow::PrintingWritesTheReportToThePrinter() {
    if (!JestPoppler()) {
        QSKIP("pdftotext (poppler-utils) is not installed");
    }
    const TKopiaDemo demo;
    TOkno o(demo, QStringLiteral("Demo"));
    const QString pdf = demo.Plik(QStringLiteral("wydruk.pdf"));
    QString nazwaZadania;
    o.panel->UstawDrukarke = [&](QPrinter& d) {
        nazwaZadania = d.docName();
        d.setOutputFormat(QPrinter::PdfFormat);
        d.setOutputFileName(pdf);
        return true;
    };
    for (int zakladka : {TPanelRaportow::OperacjeFinansowe, TPanelRaportow::ZamknietePozycje}) {
        QFile::remove(pdf);
        o.Wybierz(zakladka);
        QTest::mouseClick(Dziecko<QToolButton>(o.panel, "ToolButtonDrukRaport"), Qt::LeftButton);
        QVERIFY(o.kom.Bledy.empty());
        QCOMPARE(nazwaZadania, QStringLiteral("Merkat - MK"));
        QVERIFY(QFileInfo::exists(pdf));
        const QStringList raport = Slowa(o.panel->Dokument(zakladka).TekstZwykly());
        QVERIFY(raport.size() > 20);
        QCOMPARE(Slowa(PdfNaTekst(pdf)), raport);
        QVERIFY(PdfInfo(pdf).contains(QRegularExpression(QStringLiteral("Title:\\s+Merkat - MK"))));
    }

    // Cancelled set-up: nothing printed, nothing said.
    QFile::remove(pdf);
    o.panel->UstawDrukarke = [](QPrinter&) {
        return false;
    };
    o.panel->Drukuj();
    QVERIFY(!QFileInfo::exists(pdf));
    QVERIFY(o.kom.Cisza());

    // A printer that cannot print: error 445.
    o.panel->UstawDrukarke = [&](QPrinter& d) {
        d.setOutputFormat(QPrinter::PdfFormat);
        d.setOutputFileName(demo.Plik(QStringLiteral("nie/ma/takiego/folderu/wydruk.pdf")));
        return true;
    };
    o.panel->Drukuj();
    QCOMPARE(o.kom.NumeryBledow(), QStringList{QStringLiteral("445")});
    QCOMPARE(o.kom.Bledy[0].tekst, QString::fromUtf8(TekstBleduDruku));
}

void TestPanelRaportow::SavingWritesRtfAndPdf() {
    const TKopiaDemo demo;
    TOkno o(demo, QStringLiteral("Demo"));
    TZapisPliku zapytany;
    QString wybrany;
    o.panel->WybierzPlik = [&](const TZapisPliku& z) {
        zapytany = z;
        return wybrany;
    };
    for (int zakladka = 0; zakladka < TPanelRaportow::LiczbaZakladek; ++zakladka) {
        o.Wybierz(zakladka);
        wybrany = demo.Plik(QStringLiteral("raport%1.rtf").arg(zakladka));
        QTest::mouseClick(Dziecko<QToolButton>(o.panel, "ToolButtonZapRaport"), Qt::LeftButton);
        QCOMPARE(QFileInfo(zapytany.Start).fileName(), QStringLiteral("Bez nazwy"));
        const QFileInfo dokumenty(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
        QCOMPARE(QFileInfo(zapytany.Start).absolutePath(),
                 dokumenty.isDir() ? dokumenty.absoluteFilePath()
                                   : QFileInfo(QDir::homePath()).absoluteFilePath());
        QCOMPARE(zapytany.Rozszerzenie, QStringLiteral("rtf"));
        QVERIFY(zapytany.Filtr.contains(QStringLiteral("*.rtf")));
        QCOMPARE(test::CzytajPlik(wybrany), PiszRtf(o.panel->Dokument(zakladka)));
    }
    // The RTF of a tab is that tab's report: the cash report holds its title.
    QVERIFY(
        test::CzytajPlik(demo.Plik(QStringLiteral("raport2.rtf"))).contains("Operacje finansowe z portfela"));

    // Cancelled: nothing written.
    wybrany.clear();
    o.panel->Zapisz();
    QVERIFY(o.kom.Cisza());

    if (JestPoppler()) {
        o.Wybierz(TPanelRaportow::StopyZwrotu);
        wybrany = demo.Plik(QStringLiteral("stopy.pdf"));
        QTest::mouseClick(Dziecko<QToolButton>(o.panel, "ToolButtonZapPdf"), Qt::LeftButton);
        QCOMPARE(zapytany.Rozszerzenie, QStringLiteral("pdf"));
        QCOMPARE(Slowa(PdfNaTekst(wybrany)),
                 Slowa(o.panel->Dokument(TPanelRaportow::StopyZwrotu).TekstZwykly()));
        // The same page as merkat-cli's --pdf.
        const QString cli = demo.Plik(QStringLiteral("stopy-cli.pdf"));
        QCOMPARE(Cli(demo.Root(), {QStringLiteral("report"), QStringLiteral("rates"),
                                   demo.Portfel(QStringLiteral("Demo")), QStringLiteral("--pdf"), cli})
                     .kod,
                 0);
        QCOMPARE(PdfNaTekst(cli), PdfNaTekst(wybrany));
    }

    // A file that cannot be written is reported with its text.
    wybrany = demo.Plik(QStringLiteral("nie/ma/folderu/raport.rtf"));
    o.panel->Zapisz();
    QCOMPARE(o.kom.Info.size(), 1);
    QVERIFY(!QFileInfo::exists(wybrany));
}

void TestPanelRaportow::LedgerExportsToHtml() {
    const TKopiaDemo demo;
    TOkno o(demo, QStringLiteral("Demo"));
    auto* eksport = o.okno->findChild<TEksportOperacji*>();
    QVERIFY(eksport != nullptr);
    QCOMPARE(eksport->Akcja()->text(), QStringLiteral("Eksportuj operacje do pliku HTML"));
    QVERIFY(o.okno->findChild<QTableView*>(QStringLiteral("ListViewOpFin"))
                ->actions()
                .contains(eksport->Akcja()));
    const QString htm = demo.Plik(QStringLiteral("operacje.htm"));
    TZapisPliku zapytany;
    eksport->WybierzPlik = [&](const TZapisPliku& z) {
        zapytany = z;
        return htm;
    };
    eksport->Akcja()->trigger();
    QVERIFY(!zapytany.PytajONadpisanie);
    QVERIFY(zapytany.Filtr.contains(QStringLiteral("*.htm")));
    const QString cli = demo.Plik(QStringLiteral("operacje-cli.htm"));
    QCOMPARE(Cli(demo.Root(), {QStringLiteral("portfolio"), QStringLiteral("html"),
                               demo.Portfel(QStringLiteral("Demo")), cli})
                 .kod,
             0);
    const QByteArray strona = test::CzytajPlik(htm);
    QCOMPARE(strona, test::CzytajPlik(cli));
    QVERIFY(strona.startsWith("<HTML>\r\n"));
    QVERIFY(o.kom.Cisza());

    // An existing file: "Plik istnieje! Czy zastąpić?"; no keeps it.
    test::ZapiszPlik(htm, "stary");
    o.kom.Odpowiedzi = {mrNo};
    eksport->Eksportuj();
    QCOMPARE(o.kom.Pytania, QStringList{QStringLiteral("Plik istnieje! Czy zastąpić?")});
    QCOMPARE(test::CzytajPlik(htm), QByteArray("stary"));
    o.kom.Odpowiedzi = {mrYes};
    eksport->Eksportuj();
    QCOMPARE(test::CzytajPlik(htm), strona);
}

void TestPanelRaportow::EveryControlHasAnAccessibleName() {
    const TKopiaDemo demo;
    TOkno o(demo, QStringLiteral("Demo"));
    o.Wybierz(TPanelRaportow::OperacjeFinansowe);
    QStringList brak = test::BezNazwyDostepnej(o.panel);
    QVERIFY2(brak.isEmpty(), qPrintable(brak.join(QStringLiteral(", "))));
    TUstRapDlg dialog;
    dialog.Przygotuj({QStringLiteral("Wpłata własna")}, test::Dzien("2024-01-02"), test::Dzien(Dzis));
    dialog.CheckBoxWO()->setChecked(true);
    brak = test::BezNazwyDostepnej(&dialog);
    QVERIFY2(brak.isEmpty(), qPrintable(brak.join(QStringLiteral(", "))));
    QCOMPARE(test::NazwaDostepna(dialog.DateTimePickerOd()), QStringLiteral("Od"));
    QCOMPARE(test::NazwaDostepna(Dziecko(o.panel, "RichEditOpFin")), QStringLiteral("Operacje finansowe"));
}

MERKAT_TEST_OKIEN(TestPanelRaportow)
#include "TestPanelRaportow.moc"
