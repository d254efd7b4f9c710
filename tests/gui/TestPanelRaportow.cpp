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
#include "gui/portfolio/ZakladkaPit38.h"
#include "gui/widgets/MoneyEdit.h"
#include "support/BudowniczyPortfela.h"
#include "support/KomunikatyTestowe.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDirIterator>
#include <QListWidget>
#include <QMdiArea>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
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
using merkat::test::TKopiaDemo;
using merkat::test::TSrodowiskoTestowe;

namespace {

// The day taken as today, by the window and by merkat-cli.
const char* const Dzis = "2025-01-03";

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
    void Pit38TabShowsWhatTheCliPrints_data();
    void Pit38TabShowsWhatTheCliPrints();
    void Pit38DeductionAsTheCliDeducts();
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
    QVERIFY2(o.kom.Cisza(),
             qPrintable(o.kom.Info.join(QLatin1Char('|')) + o.kom.NumeryBledow().join(QLatin1Char(',')) +
                        (o.kom.Bledy.empty() ? QString() : o.kom.Bledy.front().tekst)));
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
    // The PIT-38 tab's controls by their labels.
    const struct {
        const char* obiekt;
        const char* nazwa;
    } pit[] = {{"ComboBoxRokPit", "Rok"},
               {"EditOdliczenie", "Odliczenie strat z lat ubiegłych"},
               {"ButtonOdlicz", "Odlicz"},
               {"RichEditPit38", "PIT-38"}};
    for (const auto& p : pit) {
        // Qt on Linux reports a closed combo box's current text as its name and its label by a
        // relation; the name given is the property.
        QCOMPARE(Dziecko(o.panel, p.obiekt)->accessibleName(), QString::fromUtf8(p.nazwa));
    }
    QCOMPARE(test::NazwaDostepna(Dziecko(o.panel, "EditOdliczenie")),
             QStringLiteral("Odliczenie strat z lat ubiegłych"));
}

namespace {

// The PIT-38 summary merkat-cli prints for a year, with a deduction when one is given; the
// message of a refusal (its "info: " line) in `odmowa`.
QString Pit38Cli(const TKopiaDemo& demo, const QString& portfel, const QString& rok,
                 const QString& odliczenie = {}, QString* odmowa = nullptr) {
    QStringList a{QStringLiteral("report"), QStringLiteral("pit38"), demo.Portfel(portfel),
                  QStringLiteral("--year"), rok};
    if (!odliczenie.isEmpty()) {
        a << QStringLiteral("--deduct") << odliczenie;
    }
    QProcess p;
    p.start(QStringLiteral(MERKAT_CLI),
            QStringList{QStringLiteral("--root"), demo.Root()} + a +
                QStringList{QStringLiteral("--today"), QString::fromLatin1(Dzis)});
    p.waitForFinished(120000);
    if (odmowa != nullptr) {
        *odmowa = QString::fromUtf8(p.readAllStandardError()).trimmed().remove(QStringLiteral("info: "));
    }
    QString t = QString::fromUtf8(p.readAllStandardOutput());
    while (t.endsWith(QLatin1Char('\n'))) {
        t.chop(1);
    }
    return t;
}

QStringList Pozycje(const QComboBox& c) {
    QStringList p;
    for (int i = 0; i < c.count(); ++i) {
        p << c.itemText(i);
    }
    return p;
}

} // namespace

void TestPanelRaportow::Pit38TabShowsWhatTheCliPrints_data() {
    QTest::addColumn<QString>("portfel");
    QTest::addColumn<QStringList>("lata");
    // Demo sells AGROPOL in 2023 and closes FW20Z24 in 2024; Emerytura never sells, so it offers
    // the current year alone.
    QTest::newRow("Demo") << QStringLiteral("Demo")
                          << QStringList{QStringLiteral("2023"), QStringLiteral("2024")};
    QTest::newRow("Emerytura") << QStringLiteral("Emerytura") << QStringList{QStringLiteral("2025")};
}

// The years with sales or closings, the last one chosen; each year's text as merkat-cli prints it,
// kept as the document that is printed and saved; the year chosen stays over a new reckoning.
void TestPanelRaportow::Pit38TabShowsWhatTheCliPrints() {
    QFETCH(QString, portfel);
    QFETCH(QStringList, lata);
    const TKopiaDemo demo;
    TOkno o(demo, portfel);
    o.Wybierz(TPanelRaportow::Pit38);
    QCOMPARE(o.panel->PageControlRap().tabText(TPanelRaportow::Pit38), QStringLiteral("PIT-38"));
    auto* rok = Dziecko<QComboBox>(o.panel, "ComboBoxRokPit");
    QCOMPARE(Pozycje(*rok), lata);
    QCOMPARE(rok->currentText(), lata.last());
    for (int i = lata.size() - 1; i >= 0; --i) {
        rok->setCurrentIndex(i);
        const QString cli = Pit38Cli(demo, portfel, lata[i]);
        QVERIFY(cli.startsWith(QStringLiteral("Zestawienie do zeznania PIT-38 za rok ") + lata[i]));
        QCOMPARE(TekstPola(o.panel->Pole(TPanelRaportow::Pit38)), cli);
        QCOMPARE(o.panel->Dokument(TPanelRaportow::Pit38).TekstZwykly().trimmed(), cli);
        Zrzut(o.okno, portfel + QStringLiteral("-pit38-") + lata[i]);
    }
    // "Raporty" again: the first year stays chosen, its figures written anew.
    o.panel->Przelicz(o.okno->Model().Stan(), o.srodowisko.Baza());
    QCOMPARE(rok->currentText(), lata.first());
    QCOMPARE(TekstPola(o.panel->Pole(TPanelRaportow::Pit38)), Pit38Cli(demo, portfel, lata.first()));
    QVERIFY2(o.kom.Cisza(),
             qPrintable(o.kom.Info.join(QLatin1Char('|')) + o.kom.NumeryBledow().join(QLatin1Char(',')) +
                        (o.kom.Bledy.empty() ? QString() : o.kom.Bledy.front().tekst)));
}

// Demo 2024: income 6 644,00 zł, the 2023 loss of 630,10 zł may be deducted up to 630,10 zł (at
// once) or 315,05 zł (half). The amount typed is deducted as --deduct does, or refused with the
// same reason, the figures staying as they were; the saved report is the one shown.
void TestPanelRaportow::Pit38DeductionAsTheCliDeducts() {
    const TKopiaDemo demo;
    const QString portfel = QStringLiteral("Demo");
    const QString rok = QStringLiteral("2024");
    TOkno o(demo, portfel);
    o.Wybierz(TPanelRaportow::Pit38);
    auto* pole = Dziecko<TMoneyEdit>(o.panel, "EditOdliczenie");
    const QString bez = Pit38Cli(demo, portfel, rok);
    QVERIFY(bez.contains(QRegularExpression(QStringLiteral("Podstawa obliczenia podatku +6 644,00 zł"))));

    const struct {
        const char* wpis;
        bool odmowa;
        const char* podstawa; // of the report shown after it
    } przypadki[] = {
        {"315,05", false, "6 329,00"}, // 6 644,00 - 315,05 = 6 328,95 -> 6 329
        {"630.10", false, "6 014,00"}, // the dot typed as a comma; 6 644,00 - 630,10 = 6 013,90 -> 6 014
        {"700", true, "6 014,00"},     // above the losses that may be deducted: as before
        {"7000", true, "6 014,00"},    // above the income
        {"-5", true, "6 014,00"},      // negative
        {"", false, "6 644,00"},       // an empty field takes the deduction back
    };
    QString odliczone = bez;
    for (const auto& p : przypadki) {
        const QString wpis = QString::fromLatin1(p.wpis);
        pole->clear();
        QTest::keyClicks(pole, wpis);
        o.kom.Info.clear();
        QTest::mouseClick(Dziecko<QPushButton>(o.panel, "ButtonOdlicz"), Qt::LeftButton);
        const QString tekst = TekstPola(o.panel->Pole(TPanelRaportow::Pit38));
        QVERIFY2(tekst.contains(QRegularExpression(QStringLiteral("Podstawa obliczenia podatku +") +
                                                   QString::fromLatin1(p.podstawa))),
                 p.wpis);
        QString odmowa;
        const QString cli =
            Pit38Cli(demo, portfel, rok, QString(wpis).replace(QLatin1Char('.'), QLatin1Char(',')), &odmowa);
        if (p.odmowa) {
            QCOMPARE(o.kom.Info, QStringList{odmowa});
            QVERIFY(cli.isEmpty());
            QCOMPARE(tekst, odliczone);
        } else {
            QVERIFY2(o.kom.Info.isEmpty(), qPrintable(o.kom.Info.join(QLatin1Char('|'))));
            QCOMPARE(tekst, cli);
            odliczone = tekst;
        }
        QCOMPARE(o.panel->Dokument(TPanelRaportow::Pit38).TekstZwykly().trimmed(), tekst);
    }
    QCOMPARE(odliczone, bez);

    // The report saved as RTF is the deducted one.
    pole->setText(QStringLiteral("315,05"));
    QTest::keyClick(pole, Qt::Key_Return);
    QVERIFY(TekstPola(o.panel->Pole(TPanelRaportow::Pit38)) ==
            Pit38Cli(demo, portfel, rok, QStringLiteral("315,05")));
    const QString rtf = demo.Plik(QStringLiteral("pit.rtf"));
    o.panel->WybierzPlik = [&](const TZapisPliku&) {
        return rtf;
    };
    o.panel->Zapisz();
    QCOMPARE(test::CzytajPlik(rtf), PiszRtf(o.panel->Dokument(TPanelRaportow::Pit38)));
    QVERIFY(test::CzytajPlik(rtf).contains("Podstawa obliczenia podatku"));
    QVERIFY(test::CzytajPlik(rtf).contains("6 329,00"));
    Zrzut(o.okno, QStringLiteral("Demo-pit38-odliczenie"));

    // Another year: its own figures, the deduction not carried over.
    Dziecko<QComboBox>(o.panel, "ComboBoxRokPit")->setCurrentIndex(0);
    QVERIFY(pole->text().isEmpty());
    QCOMPARE(TekstPola(o.panel->Pole(TPanelRaportow::Pit38)),
             Pit38Cli(demo, portfel, QStringLiteral("2023")));
}

MERKAT_TEST_OKIEN(TestPanelRaportow)
#include "TestPanelRaportow.moc"
