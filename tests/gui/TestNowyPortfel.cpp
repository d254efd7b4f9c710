// The new-portfolio wizard, its add-security dialog and the commission-table chooser and editor,
// driven through their real controls: a portfolio made from nothing in the real main window, the
// editor's rows and keys, and a table edit that changes the commission of a new entry.

#include "Dostepnosc.h"
#include "SrodowiskoTestowe.h"
#include "WsparcieOkien.h"

#include "core/common/Pliki.h"
#include "core/fees/EdytorTabeli.h"
#include "core/fees/TabelaProwizji.h"
#include "gui/common/FormNazwa.h"
#include "gui/fees/FormTabela.h"
#include "gui/portfolio/NowyPortfelForm.h"
#include "gui/portfolio/PanelTransakcji.h"
#include "gui/portfolio/PortfelForm.h"
#include "gui/shell/MainForm.h"
#include "support/KomunikatyTestowe.h"

#include <QComboBox>
#include <QDirIterator>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>

#include <memory>

using namespace merkat;
using namespace merkat::gui;
using merkat::test::Akcja;
using merkat::test::Dziecko;
using merkat::test::Kliknij;
using merkat::test::TAutomat;
using merkat::test::TKatalogTestowy;
using merkat::test::TKomunikatyTestowe;
using merkat::test::TSrodowiskoTestowe;
using merkat::test::Wpisz;

namespace {

// A copy of the demo installation without its commission tables.
class TKatalogDemo {
public:
    TKatalogDemo() {
        const QDir demo(QStringLiteral(MERKAT_DEMO));
        QDirIterator i(demo.path(), QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (i.hasNext()) {
            const QString z = i.next();
            if (z.endsWith(QStringLiteral(".prw"), Qt::CaseInsensitive)) {
                continue;
            }
            const QString cel = dir_.filePath(demo.relativeFilePath(z));
            QDir().mkpath(QFileInfo(cel).path());
            QFile::copy(z, cel);
        }
    }
    QString Root() const { return dir_.path(); }
    QString Sciezka(const char* s) const { return dir_.filePath(QString::fromUtf8(s)); }

private:
    QTemporaryDir dir_;
};

// The rows of a list as a screen reader reads them, cells joined by '|'.
QStringList Wiersze(QTableView* lista) {
    QStringList w;
    const QAbstractItemModel* m = lista->model();
    for (int r = 0; r < m->rowCount(); ++r) {
        QStringList k;
        for (int c = 0; c < m->columnCount(); ++c) {
            const QModelIndex i = m->index(r, c);
            k << (i.data(Qt::AccessibleTextRole).isValid() ? i.data(Qt::AccessibleTextRole) : i.data())
                     .toString();
        }
        w << k.join(QLatin1Char('|'));
    }
    return w;
}

QString Tekst(QWidget* okno, const char* pole) {
    auto* e = Dziecko<QLineEdit>(okno, pole);
    return e ? e->text() : QString();
}

// Types a field and presses Enter in it, as the editor's row line is used.
void WpiszEnter(QWidget* okno, const char* pole, const QString& tekst) {
    Wpisz(okno, pole, tekst);
    if (auto* e = Dziecko<QLineEdit>(okno, pole)) {
        QTest::keyClick(e, Qt::Key_Return);
    }
}

// One security typed into "Nowy papier:": the name, the type, quantity and price.
void WpiszPapier(QWidget* d, const char* nazwa, const char* ilosc, const char* kurs) {
    auto* n = Dziecko<QComboBox>(d, "EditNazwa");
    n->setFocus();
    n->lineEdit()->selectAll();
    QTest::keyClicks(n->lineEdit(), QString::fromUtf8(nazwa));
    auto* typ = Dziecko<QComboBox>(d, "ComboBoxTyp");
    typ->setCurrentIndex(typ->findText(QStringLiteral("AKCJE")));
    Wpisz(d, "MoneyEditIlosc", QString::fromUtf8(ilosc));
    Wpisz(d, "EditKurs", QString::fromUtf8(kurs));
}

} // namespace

class TestNowyPortfel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void NewPortfolioFromNothingOpensInItsWindow();
    void EditorRowsKeysAndSaving();
    void ChooserDeletesAndAnEditedTableChangesTheCommission();
    void CancelAndRefusalsWriteNothing();
    void TheCalculatorButtonsFillTheirFields();
};

// No table yet: the question, a table defined in the editor, then the wizard stepped through with
// keys, two securities added, and the new portfolio opened with them in its holdings.
void TestNowyPortfel::NewPortfolioFromNothingOpensInItsWindow() {
    TKatalogDemo root;
    TKomunikatyTestowe kom;
    kom.Odpowiedzi = {mrYes};
    TMainForm m(root.Root(), &kom, test::BezWskaznika);
    m.UtworzOkna();
    m.resize(1200, 800);
    m.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m));

    TAutomat automat;
    QStringList prowizje;
    automat
        .Potem([](QWidget* w) { // the chooser: a new table
            QCOMPARE(w->windowTitle(), QStringLiteral("Nowa tabela..."));
            QVERIFY(Dziecko<QRadioButton>(w, "RadioButtonNowa")->isChecked());
            QVERIFY(!Dziecko<QRadioButton>(w, "RadioButtonEdycja")->isEnabled());
            Kliknij(w, "BitBtn1");
        })
        .Potem([](QWidget* w) { // the editor: one share row typed with Enter, then saved
            QCOMPARE(w->windowTitle(), QStringLiteral("Edycja tabeli prowizji:"));
            WpiszEnter(w, "EditA_Do", QStringLiteral("100000"));
            WpiszEnter(w, "EditA_Min", QStringLiteral("5"));
            WpiszEnter(w, "EditA_W", QStringLiteral("1"));
            Wpisz(w, "EditNazwa", QStringLiteral("Bossa"));
            Kliknij(w, "BitBtnOK");
        })
        .Potem([&](QWidget* w) { // the wizard, through its pages by their mnemonics
            QCOMPARE(w->windowTitle(), QStringLiteral("Zakładanie nowego portfela:"));
            auto* strony = w->findChild<QStackedWidget*>();
            QVERIFY(!Dziecko<QPushButton>(w, "BitBtnZakoncz")->isEnabled());
            Wpisz(w, "EditNazwa", QStringLiteral("Nowy"));
            QTest::keyClicks(Dziecko<QPlainTextEdit>(w, "MemoOpis"), QStringLiteral("konto"));
            test::Klawisz(w, Qt::Key_D, Qt::AltModifier);
            // A mnemonic clicks its button a moment later, as a click shown on screen.
            QTRY_COMPARE(strony->currentWidget()->objectName(), QStringLiteral("PanelNP_B"));
            Kliknij(w, "RadioButtonProwAProg");
            auto* tabele = Dziecko<QComboBox>(w, "ComboBoxPrA");
            QVERIFY(tabele->isEnabled());
            QCOMPARE(tabele->count(), 1); // the table just defined is offered
            tabele->setCurrentIndex(tabele->findText(QStringLiteral("BOSSA")));
            test::Klawisz(w, Qt::Key_D, Qt::AltModifier);
            QTRY_COMPARE(strony->currentWidget()->objectName(), QStringLiteral("PanelNP_C"));
            QVERIFY(!Dziecko<QPushButton>(w, "BitBtnDalej")->isEnabled());
            Wpisz(w, "EditGotowka", QStringLiteral("1000"));
            Kliknij(w, "BitBtn1"); // the dialog steps below
            Kliknij(w, "BitBtn1");
            QCOMPARE(Wiersze(Dziecko<QTableView>(w, "ListViewPapiery")).size(), 2);
            // 1000 + 100 × 19 + 50 × 2.5
            QCOMPARE(Dziecko<QLabel>(w, "LabelSum")->text(), QStringLiteral("Wartość portfela: 3 025,00 zł"));
            Kliknij(w, "BitBtnZakoncz");
            QTRY_VERIFY2(!w->isVisible(), qPrintable(kom.Info.join(QStringLiteral("; "))));
        })
        .Potem([&](QWidget* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Nowy papier:"));
            WpiszPapier(d, "AGROPOL", "100", "19");
            prowizje << Tekst(d, "EditProw"); // 1 % of 1900 = 19
            Kliknij(d, "BitBtnOK");
        })
        .Potem([&](QWidget* d) {
            WpiszPapier(d, "ENERGOS", "50", "2,5");
            prowizje << Tekst(d, "EditProw"); // 1 % of 125 is below the minimum of 5
            Kliknij(d, "BitBtnOK");
        });
    Akcja(m, QStringLiteral("&Nowy..."))->trigger();
    QVERIFY2(automat.Gotowe(), qPrintable(automat.Opis()));
    QCOMPARE(kom.Pytania, QStringList{QStringLiteral(
                              "Nie zdefiniowano tabeli prowizji!\rCzy chcesz je zdefiniować teraz?")});
    QCOMPARE(prowizje, (QStringList{QStringLiteral("19,00"), QStringLiteral("5,00")}));
    QVERIFY(QFile::exists(root.Sciezka("dane/tab_prow/Bossa.prw")));
    QVERIFY(!QFile::exists(root.Sciezka("tmp/tmp.dat")));

    QTRY_COMPARE(m.OknaPortfeli().size(), std::size_t(1));
    auto* okno = qobject_cast<TPortfelForm*>(m.OknaPortfeli().front());
    QVERIFY(okno);
    QCOMPARE(okno->Model().Stan().SciezkaPortfela, root.Sciezka("dane/portfele/Nowy.prt"));
    QStringList posiadane;
    for (const QString& w : Wiersze(&okno->PanelTransakcji().ListaPosiadanych())) {
        posiadane << w.section(QLatin1Char('|'), 0, 1);
    }
    QCOMPARE(posiadane, (QStringList{QStringLiteral("AGROPOL|100"), QStringLiteral("ENERGOS|50")}));
    m.grab().save(QDir::temp().filePath(QStringLiteral("merkat-nowy-portfel.png")));
    kom.Odpowiedzi = {mrNo, mrNo, mrNo};
}

// The editor's rows through its controls: Enter moves on and adds, a row selected fills the
// fields and closes "do:", a change keeps the bounds, delete takes the last row; then saved.
void TestNowyPortfel::EditorRowsKeysAndSaving() {
    TKatalogTestowy root;
    TKomunikatyTestowe kom;
    TSrodowiskoTestowe s(root.Root(), kom);
    TFormTabela okno(s, QString());
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    QCOMPARE(Tekst(&okno, "EditNazwa"), QStringLiteral("Bez nazwy!"));
    QVERIFY(!Dziecko<QLineEdit>(&okno, "EditA_Od")->isEnabled());

    Wpisz(&okno, "EditA_Do", QStringLiteral("1000"));
    QTest::keyClick(Dziecko<QLineEdit>(&okno, "EditA_Do"), Qt::Key_Return);
    QCOMPARE(okno.focusWidget()->objectName(), QStringLiteral("EditA_Min"));
    WpiszEnter(&okno, "EditA_Min", QStringLiteral("5"));
    QCOMPARE(okno.focusWidget()->objectName(), QStringLiteral("EditA_W"));
    WpiszEnter(&okno, "EditA_W", QStringLiteral("0,39"));
    QCOMPARE(okno.focusWidget()->objectName(), QStringLiteral("EditA_Do"));
    QCOMPARE(Tekst(&okno, "EditA_Od"), QStringLiteral("1000,01"));
    WpiszEnter(&okno, "EditA_Do", QStringLiteral("50000"));
    WpiszEnter(&okno, "EditA_Min", QStringLiteral("39"));
    WpiszEnter(&okno, "EditA_W", QStringLiteral("0,3"));
    auto* lista = Dziecko<QTableView>(&okno, "ListViewA");
    QCOMPARE(
        Wiersze(lista),
        (QStringList{QStringLiteral("Od 0 do 1000 zł|0,39% (nie mniej niż 5 zł)"),
                     QStringLiteral("Od 1000,01 do 50000 i więcej zł|39 + 0,3% nadwyżki powyżej 1000,01")}));
    // A wrong number: the message, the focus on the field, nothing added.
    Wpisz(&okno, "EditA_Do", QStringLiteral("-"));
    WpiszEnter(&okno, "EditA_W", QStringLiteral("1"));
    QCOMPARE(okno.focusWidget()->objectName(), QStringLiteral("EditA_Do"));
    QCOMPARE(kom.Info, QStringList{QStringLiteral("Zła wartość pozycji \"do\"!")});
    QCOMPARE(Wiersze(lista).size(), 2);

    // The first row selected and changed.
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                      lista->visualRect(lista->model()->index(0, 0)).center());
    QCOMPARE(Tekst(&okno, "EditA_Do"), QStringLiteral("1000"));
    QVERIFY(!Dziecko<QLineEdit>(&okno, "EditA_Do")->isEnabled());
    QVERIFY(!Dziecko<QPushButton>(&okno, "BitBtnProwADodaj")->isEnabled());
    Wpisz(&okno, "EditA_W", QStringLiteral("0,5"));
    Kliknij(&okno, "BitBtnEdA");
    QCOMPARE(Wiersze(lista).front(), QStringLiteral("Od 0 do 1000 zł|0,5% (nie mniej niż 5 zł)"));
    // Delete takes the last row, whatever is selected.
    Kliknij(&okno, "BitBtnProwAUsun");
    QCOMPARE(Wiersze(lista),
             QStringList{QStringLiteral("Od 0 do 1000 i więcej zł|0,5% (nie mniej niż 5 zł)")});
    QCOMPARE(Tekst(&okno, "EditA_Od"), QStringLiteral("1000,01"));
    QVERIFY(Dziecko<QLineEdit>(&okno, "EditA_Do")->isEnabled());

    // Futures: Do → W, W adds.
    okno.findChild<QTabWidget*>(QStringLiteral("PageControlProwizja"))->setCurrentIndex(TypF);
    WpiszEnter(&okno, "EditF_Do", QStringLiteral("10"));
    QCOMPARE(okno.focusWidget()->objectName(), QStringLiteral("EditF_W"));
    WpiszEnter(&okno, "EditF_W", QStringLiteral("9"));
    QCOMPARE(Wiersze(Dziecko<QTableView>(&okno, "ListViewF")),
             QStringList{QStringLiteral("Od 0 do 10 i więcej szt.|9")});
    QCOMPARE(Tekst(&okno, "EditF_Od"), QStringLiteral("11"));
    QVERIFY(test::BezNazwyDostepnej(&okno).isEmpty());
    okno.grab().save(QDir::temp().filePath(QStringLiteral("merkat-tabela.png")));

    Wpisz(&okno, "EditNazwa", QStringLiteral("##Nowa"));
    Kliknij(&okno, "BitBtnOK");
    QVERIFY(okno.result() == QDialog::Accepted);
    const TPlikTabeli t = WczytajTabele(root.Sciezka("dane/tab_prow/Nowa.prw"));
    QCOMPARE(t.Progi[TypA].size(), std::size_t(1));
    QCOMPARE(t.Progi[TypA][0].W, 0.5);
    QCOMPARE(t.Progi[TypF][0].Do, 10.0);
    QCOMPARE(t.DepozytDomyslny, 10.0);
}

// The chooser deletes a table after the question; editing an existing table keeps its name and
// the next security's commission in the add-security dialog follows the change.
void TestNowyPortfel::ChooserDeletesAndAnEditedTableChangesTheCommission() {
    TKatalogTestowy root;
    TKomunikatyTestowe kom;
    TSrodowiskoTestowe s(root.Root(), kom);
    s.UtworzOkna();
    TPlikTabeli t;
    t.Progi[TypA] = {{0, 100000, 1, 5}};
    QDir().mkpath(root.Sciezka("dane/tab_prow"));
    ZapiszTabele(root.Sciezka("dane/tab_prow/Bossa.prw"), t);
    ZapiszTabele(root.Sciezka("dane/tab_prow/Inna.prw"), t);

    TModelNowegoPortfela kreator(root.Root(), QString(), kom);
    kreator.PrzygotujPokaz();
    kreator.UstawLiniowa(TypA, false);
    kreator.Prowizje[TypA].Tabela = QStringLiteral("BOSSA");
    auto* dodaj = s.Okno<TFormDodajPapier>();
    QVERIFY(dodaj);
    const auto prowizja = [&] {
        kreator.UstawProwizje(dodaj->Model().Prowizje);
        QString wynik;
        TAutomat a;
        a.Potem([&](QWidget* d) {
            WpiszPapier(d, "PKO", "100", "25");
            wynik = Tekst(d, "EditProw");
            Kliknij(d, "BitBtnAnuluj");
        });
        dodaj->Pokaz();
        return a.Gotowe() ? wynik : QStringLiteral("(not shown)");
    };
    QCOMPARE(prowizja(), QStringLiteral("25,00")); // 1 % of 2500

    TAutomat automat;
    kom.Odpowiedzi = {mrYes};
    automat
        .Potem([](QWidget* w) {
            auto* edycja = Dziecko<QRadioButton>(w, "RadioButtonEdycja");
            QVERIFY(edycja->isEnabled());
            Kliknij(w, "RadioButtonEdycja");
            auto* tabele = Dziecko<QComboBox>(w, "ComboBoxTabele");
            QCOMPARE(tabele->count(), 2);
            tabele->setCurrentIndex(tabele->findText(QStringLiteral("INNA")));
            Kliknij(w, "ButtonUW"); // asked (yes), deleted
            QCOMPARE(tabele->count(), 1);
            QCOMPARE(tabele->currentText(), QStringLiteral("BOSSA"));
            QVERIFY(test::BezNazwyDostepnej(w).isEmpty());
            Kliknij(w, "BitBtn1");
        })
        .Potem([](QWidget* w) {
            QVERIFY(!Dziecko<QLineEdit>(w, "EditNazwa")->isEnabled());
            QCOMPARE(Tekst(w, "EditNazwa"), QStringLiteral("BOSSA"));
            auto* lista = Dziecko<QTableView>(w, "ListViewA");
            QCOMPARE(Wiersze(lista),
                     QStringList{QStringLiteral("Od 0 do 100000 i więcej zł|1% (nie mniej niż 5 zł)")});
            QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                              lista->visualRect(lista->model()->index(0, 0)).center());
            Wpisz(w, "EditA_W", QStringLiteral("2"));
            Kliknij(w, "BitBtnEdA");
            Kliknij(w, "BitBtnOK");
        });
    EdytujTabeleProwizji(s);
    QVERIFY2(automat.Gotowe(), qPrintable(automat.Opis()));
    QCOMPARE(kom.Pytania, QStringList{QStringLiteral("Czy napewno usunąć tabelę \"INNA\"?")});
    QVERIFY(!QFile::exists(root.Sciezka("dane/tab_prow/Inna.prw")));
    QCOMPARE(prowizja(), QStringLiteral("50,00")); // 2 % of 2500 now
}

// Cancel writes nothing; finishing with a blank name or a wrong cash text is refused by name
// with the wizard still open; a taken name is asked again in the real prompt.
void TestNowyPortfel::CancelAndRefusalsWriteNothing() {
    TKatalogTestowy root;
    TKomunikatyTestowe kom;
    TSrodowiskoTestowe s(root.Root(), kom);
    s.UtworzOkna();
    ZapiszAtomowo(root.Sciezka("dane/portfele/Stary.prt"), QByteArray("stary"));
    QDir().mkpath(TEdytorTabeli::KatalogTabel(root.Root()));
    ZapiszTabele(QDir(TEdytorTabeli::KatalogTabel(root.Root())).filePath(QStringLiteral("T.prw")), {});

    TAutomat automat;
    automat.Potem([](QWidget* w) {
        QVERIFY(test::BezNazwyDostepnej(w).isEmpty());
        Wpisz(w, "EditNazwa", QStringLiteral("Anulowany"));
        Kliknij(w, "BitBtnAnuluj");
    });
    NowyPortfel(s);
    QVERIFY2(automat.Gotowe(), qPrintable(automat.Opis()));
    QVERIFY(s.Otwarte.isEmpty());

    automat
        .Potem([&](QWidget* w) {
            Kliknij(w, "BitBtnDalej");
            Kliknij(w, "BitBtnDalej");
            w->grab().save(QDir::temp().filePath(QStringLiteral("merkat-kreator-c.png")));
            Kliknij(w, "BitBtnZakoncz"); // blank name
            Wpisz(w, "EditNazwa", QStringLiteral("Stary"));
            Wpisz(w, "EditGotowka", QStringLiteral("-"));
            Kliknij(w, "BitBtnZakoncz"); // cash is no number
            QCOMPARE(kom.Info, (QStringList{QStringLiteral("Podaj nazwę portfela!"),
                                            QStringLiteral("Zła wartość pozycji \"Gotówka\"!")}));
            QVERIFY(w->isVisible());
            Wpisz(w, "EditGotowka", QStringLiteral("10"));
            Kliknij(w, "BitBtnZakoncz"); // the prompt below
        })
        .Potem([](QWidget* p) {
            QCOMPARE(p->windowTitle(), QStringLiteral("Błąd!"));
            Wpisz(p, "EditStr", QStringLiteral("Nowszy"));
            Kliknij(p, "ButtonOK");
        });
    NowyPortfel(s);
    QVERIFY2(automat.Gotowe(), qPrintable(automat.Opis()));
    QCOMPARE(s.Otwarte, QStringList{root.Sciezka("dane/portfele/Nowszy.prt")});
    QCOMPARE(test::CzytajPlik(root.Sciezka("dane/portfele/Stary.prt")), QByteArray("stary"));
    QVERIFY(!root.Jest("tmp/tmp.dat"));
}

// The calculator buttons of "Nowy papier:" open the pop-up under themselves, bound to their own
// field: OK writes the result there and the commission follows a computed price; closed without
// OK, the field keeps its text.
void TestNowyPortfel::TheCalculatorButtonsFillTheirFields() {
    TKatalogTestowy root;
    TKomunikatyTestowe kom;
    TSrodowiskoTestowe s(root.Root(), kom);
    s.UtworzOkna();
    TModelNowegoPortfela kreator(root.Root(), QString(), kom);
    kreator.PrzygotujPokaz();
    kreator.Prowizje[TypA].Wartosc = QStringLiteral("1");
    auto* dodaj = s.Okno<TFormDodajPapier>();
    QVERIFY(dodaj);
    kreator.UstawProwizje(dodaj->Model().Prowizje);

    // Keys typed into the pop-up, then OK or Escape; where it showed, relative to the button.
    struct TObliczenie {
        const char* przycisk;
        const char* klawisze;
        bool ok;
    };
    QStringList polozenia;
    const auto oblicz = [&](QWidget* d, const TObliczenie& o) {
        TAutomat a;
        a.Potem([&](QWidget* k) {
            auto* b = Dziecko(d, o.przycisk);
            const QPoint p = b->mapToGlobal(QPoint(0, 0));
            // Below the button, or above it when the screen ends there.
            if (k->pos().y() != p.y() + b->height() && k->pos().y() >= p.y()) {
                polozenia << QString::fromLatin1(o.przycisk);
            }
            QTest::keyClicks(k, QString::fromUtf8(o.klawisze));
            const QByteArray zrzuty = qgetenv("MERKAT_ZRZUTY");
            if (!zrzuty.isEmpty()) {
                const QString plik =
                    QStringLiteral("%1/kalkulator-%2-%3.png")
                        .arg(QString::fromLocal8Bit(zrzuty), QString::fromLatin1(o.przycisk));
                d->grab().save(plik.arg(QStringLiteral("okno")));
                k->grab().save(plik.arg(QStringLiteral("kalkulator")));
            }
            if (o.ok) {
                Kliknij(k, "ButtonOK");
            } else {
                QTest::keyClick(k, Qt::Key_Escape);
            }
        });
        auto* b = Dziecko<QPushButton>(d, o.przycisk);
        QVERIFY(b && b->isEnabled());
        Kliknij(d, o.przycisk);
        QVERIFY2(a.Gotowe(), qPrintable(a.Opis()));
    };

    QStringList po;
    TAutomat automat;
    automat.Potem([&](QWidget* d) {
        QVERIFY(test::BezNazwyDostepnej(d).isEmpty());
        WpiszPapier(d, "PKO", "100", "");
        oblicz(d, {"ButtonKursC", "12*2", true});
        po << Tekst(d, "EditKurs") << Tekst(d, "EditProw");
        oblicz(d, {"ButtonIloscC", "7", false});
        po << Tekst(d, "MoneyEditIlosc");
        oblicz(d, {"ButtonProwC", "30-2,5", true});
        po << Tekst(d, "EditProw");
        Kliknij(d, "BitBtnOK");
    });
    QCOMPARE(dodaj->Pokaz(), int(QDialog::Accepted));
    QVERIFY2(automat.Gotowe(), qPrintable(automat.Opis()));
    QCOMPARE(po, (QStringList{QStringLiteral("24"), QStringLiteral("24,00"), QStringLiteral("100"),
                              QStringLiteral("27,5")}));
    QCOMPARE(polozenia, QStringList());
    QCOMPARE(dodaj->Model().Kurs, QStringLiteral("24"));
    QCOMPARE(dodaj->Model().Prowizja, QStringLiteral("27,5"));
}

MERKAT_TEST_OKIEN(TestNowyPortfel)
#include "TestNowyPortfel.moc"
