// The entry panels of the portfolio window on the demo portfolio, driven as a user drives them:
// keys typed into the real fields, the real buttons pressed, the real dialogs answered (TFormOp,
// the initial-state editor, the pop-up calculator); the questions of the core go to the test's
// messages. Nothing is written to the file by an entry.
//
// With MERKAT_ZRZUTY=FOLDER in the environment, pictures of the panels are saved there.

#include "Dostepnosc.h"
#include "SrodowiskoTestowe.h"
#include "WsparcieOkien.h"

#include "core/common/Liczby.h"
#include "core/portfolio/ModelPortfela.h"
#include "core/portfolio/PanelFinansowy.h"
#include "core/portfolio/StanPortfela.h"
#include "gui/portfolio/PanelTransakcji.h"
#include "gui/portfolio/PortfelForm.h"
#include "gui/tools/FormKalkPopUp.h"
#include "support/BudowniczyPortfela.h"
#include "support/KomunikatyTestowe.h"

#include <QComboBox>
#include <QDirIterator>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>

using namespace merkat;
using namespace merkat::gui;
using merkat::test::Dziecko;
using merkat::test::Kliknij;
using merkat::test::TAutomat;
using merkat::test::TKomunikatyTestowe;
using merkat::test::TSrodowiskoTestowe;
using merkat::test::Wpisz;

namespace {

const char* const Dzis = "2025-01-03";

QString U(const char* t) {
    return QString::fromUtf8(t);
}

// The demo portfolio Demo in its window, in a root of the test's own, the program's windows made
// once (TFormOp, the calculator) made as well.
struct TOkno {
    QTemporaryDir dir;
    TKomunikatyTestowe kom;
    TSrodowiskoTestowe s{dir.path(), kom};
    QPointer<TPortfelForm> okno;
    QByteArray plik;
    QString nazwa;

    explicit TOkno(const char* portfel = "Demo") : nazwa(QString::fromLatin1(portfel)) {
        const QDir demo(QStringLiteral(MERKAT_DEMO));
        QDirIterator i(demo.path(), QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (i.hasNext()) {
            const QString z = i.next();
            const QString cel = dir.filePath(demo.relativeFilePath(z));
            QDir().mkpath(QFileInfo(cel).path());
            QFile::copy(z, cel);
        }
        s.Baza().Inicjuj();
        s.Baza().Laduj(dir.path() + QStringLiteral("/dane/kursy/wgpw.dat"), kom);
        s.UtworzOkna();
        okno = new TPortfelForm(s);
        s.DodajOknoPotomne(okno)->showMaximized();
        // The area of the child windows, shown: clicks reach only what is on the screen.
        okno->window()->resize(1400, 900);
        okno->window()->show();
        static_cast<void>(QTest::qWaitForWindowExposed(okno->window()));
        okno->UstawBaze(s.Baza());
        okno->Model().Stan().Dzis = test::Dzien(Dzis);
        okno->OtworzPlik(Sciezka());
        okno->Model().Stan().PytanieOKurs = {};
        okno->Zaladuj();
        plik = test::CzytajPlik(Sciezka());
    }
    QString Sciezka() const {
        return dir.filePath(QStringLiteral("dane/portfele/") + nazwa + QStringLiteral(".prt"));
    }
    TStanPortfela& Stan() { return okno->Model().Stan(); }
    QWidget* A() { return Dziecko(okno, "Panel_A"); }
    QWidget* B() { return Dziecko(okno, "Panel_B"); }
    int Operacji() { return okno->Model().Portfel().PosPapiery.Liczba(); }
    bool PlikBezZmian() { return test::CzytajPlik(Sciezka()) == plik; }

    // A click on the panel's free edge: edit mode.
    static void Edycja(QWidget* panel) { QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(1, 1)); }
    // A choice in a drop-down list, with the arrow keys as a user picks it.
    static void Wybierz(QWidget* okno, const char* lista, const QString& tekst) {
        auto* c = Dziecko<QComboBox>(okno, lista);
        c->setFocus();
        const int cel = c->findText(tekst);
        while (c->currentIndex() < cel) {
            QTest::keyClick(c, Qt::Key_Down);
        }
        while (c->currentIndex() > cel) {
            QTest::keyClick(c, Qt::Key_Up);
        }
    }
    static void Pole(QWidget* okno, const char* nazwa, const QString& tekst) {
        if (auto* c = okno->findChild<QComboBox*>(QString::fromLatin1(nazwa))) {
            c->lineEdit()->setFocus();
            c->lineEdit()->selectAll();
            QTest::keyClicks(c->lineEdit(), tekst);
            return;
        }
        Wpisz(okno, nazwa, tekst);
    }
    static QString Tekst(QWidget* okno, const char* nazwa) { return Dziecko<QLineEdit>(okno, nazwa)->text(); }

    // The transaction-list row of a security and operation, -1 when there is none.
    int Wiersz(const QString& papier, const QString& operacja) {
        const auto& t = Stan().Transakcje;
        for (std::size_t i = 0; i < t.size(); ++i) {
            if (t[i].Rekord.Nazwa.Tekst() == papier && t[i].Rekord.NazwaOp.Tekst() == operacja) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    void KliknijWiersz(QTableView* lista, int wiersz) {
        const QRect r = lista->visualRect(lista->model()->index(wiersz, 0));
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, r.center());
    }
    qint64 Posiadane(const QString& papier) {
        for (const TWierszPosiadania& h : Stan().Posiadane()) {
            if (h.Caption == papier) {
                return h.Ilosc;
            }
        }
        return 0;
    }
    void Zrzut(const char* nazwa) { test::Zrzut(okno, QString::fromLatin1(nazwa)); }
};

} // namespace

class TestPanelWpisu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { QSettings().clear(); }

    // A purchase typed into the fields: the values follow each key, WPROWADŹ asks and enters; the
    // row selected and the quantity changed, Enter in the quantity field updates that row.
    void PurchaseTypedEntersAndEnterUpdatesTheSelectedRow() {
        TOkno t;
        QWidget* a = t.A();
        QVERIFY(a && a->isVisible());
        QVERIFY(!Dziecko(a, "DateTimePickerTrans")->isVisible()); // view mode until clicked
        TOkno::Edycja(a);
        QVERIFY(Dziecko(a, "DateTimePickerTrans")->isVisible());
        TOkno::Wybierz(a, "ComboBoxOpTrans", U("Zakup papierów"));
        TOkno::Pole(a, "ComboBoxPapTrans", QStringLiteral("TELNET"));
        QCOMPARE(Dziecko<QLabel>(a, "Label_T11")->text(), QStringLiteral("A"));
        TOkno::Pole(a, "EditTransIlosc", QStringLiteral("10"));
        TOkno::Pole(a, "MoneyEditKursTrans", QStringLiteral("25.5")); // the dot types a comma
        QCOMPARE(TOkno::Tekst(a, "MoneyEditKursTrans"), QStringLiteral("25,5"));
        QCOMPARE(TOkno::Tekst(a, "MoneyEditWBruttoTrans"), QStringLiteral("255,00"));
        const double prowizja = t.okno->Model().Portfel().ObliczProwizje(0, 255);
        QCOMPARE(TOkno::Tekst(a, "MoneyEditProwTrans"), UsunSpacje(FormatKwoty(prowizja)));
        QCOMPARE(TOkno::Tekst(a, "MoneyEditWNettoTrans"), UsunSpacje(FormatKwoty(255 + prowizja)));
        t.Zrzut("panel-a-edycja.png");

        const int przed = t.Operacji();
        t.kom.Odpowiedzi = {mrYes};
        Kliknij(a, "ButtonWprowadzPap");
        QCOMPARE(t.kom.Pytania, QStringList{U("Czy zapisać operację?")});
        QCOMPARE(t.Operacji(), przed + 1);
        QCOMPARE(t.Posiadane(QStringLiteral("TELNET")), 10);
        auto* lista = &t.okno->PanelTransakcji().ListaTransakcji();
        const int w = t.Wiersz(QStringLiteral("TELNET"), U("Zakup papierów"));
        QVERIFY(w >= 0);
        QCOMPARE(lista->model()->rowCount(), static_cast<int>(t.Stan().Transakcje.size()));
        QVERIFY(t.Stan().ZmianyOperacji);

        // The row clicked shows in the boxed texts; a click on the panel opens it for editing.
        t.KliknijWiersz(lista, w);
        QCOMPARE(Dziecko<QLabel>(a, "LabelOPPap")->text(), QStringLiteral("TELNET"));
        QVERIFY(Dziecko(a, "LabelOPPap")->isVisible());
        TOkno::Edycja(a);
        TOkno::Pole(a, "EditTransIlosc", QStringLiteral("12"));
        t.kom.Pytania.clear();
        t.kom.Odpowiedzi = {mrYes};
        QTest::keyClick(Dziecko(a, "EditTransIlosc"), Qt::Key_Return);
        QCOMPARE(t.kom.Pytania, QStringList{U("Czy zapisać operację?")});
        QCOMPARE(t.Operacji(), przed + 1); // changed in place, not added
        const int z = t.Wiersz(QStringLiteral("TELNET"), U("Zakup papierów"));
        QCOMPARE(t.Stan().Transakcje[static_cast<std::size_t>(z)].Rekord.Ilosc, 12);
        QCOMPARE(t.Posiadane(QStringLiteral("TELNET")), 12);
        QVERIFY(t.PlikBezZmian()); // saving is the window's
    }

    // Enter with no row selected enters; a sale of more than is held is refused and changes nothing.
    void SellingMoreThanHeldIsRefused() {
        TOkno t;
        QWidget* a = t.A();
        TOkno::Edycja(a);
        QCOMPARE(Dziecko<QComboBox>(a, "ComboBoxOpTrans")->currentText(), U("Sprzedaż papierów"));
        TOkno::Pole(a, "ComboBoxPapTrans", QStringLiteral("AGROPOL"));
        TOkno::Pole(a, "EditTransIlosc", QStringLiteral("150"));
        TOkno::Pole(a, "MoneyEditKursTrans", QStringLiteral("20"));
        const int przed = t.Operacji();
        t.kom.Odpowiedzi = {mrYes};
        QTest::keyClick(Dziecko(a, "MoneyEditKursTrans"), Qt::Key_Enter);
        QCOMPARE(t.kom.Info,
                 QStringList{U("Nie posiadasz wybranej liczby papierów!\rNie realizuję sprzedaży!")});
        QCOMPARE(t.Operacji(), przed);
        QCOMPARE(t.Posiadane(QStringLiteral("AGROPOL")), 100);

        // 100 can be sold.
        TOkno::Pole(a, "EditTransIlosc", QStringLiteral("100"));
        t.kom.Odpowiedzi = {mrYes};
        Kliknij(a, "ButtonWprowadzPap");
        QCOMPARE(t.Operacji(), przed + 1);
        QCOMPARE(t.Posiadane(QStringLiteral("AGROPOL")), 0);
    }

    // Futures: the gross value is the margin deposit; a short opening against the open long
    // position is refused; closing the long one enters and the holding goes.
    void FuturesOpenAgainstTheLongPositionIsRefusedAndClosingWorks() {
        TOkno t;
        QWidget* a = t.A();
        TOkno::Edycja(a);
        TOkno::Wybierz(a, "ComboBoxPTyp", QStringLiteral("F"));
        // A kind chosen leaves no operation selected.
        QCOMPARE(Dziecko<QComboBox>(a, "ComboBoxOpTrans")->currentText(), QString());
        TOkno::Wybierz(a, "ComboBoxOpTrans", U("Otwarcie krótkiej pozycji"));
        TOkno::Pole(a, "ComboBoxPapTrans", QStringLiteral("FW20H25"));
        QCOMPARE(Dziecko<QLabel>(a, "Label_T11")->text(), QStringLiteral("F"));
        TOkno::Pole(a, "EditTransIlosc", QStringLiteral("2"));
        TOkno::Pole(a, "MoneyEditKursTrans", QStringLiteral("1500"));
        const TDaneDepozytu d = t.Stan().DaneDepozytu(QStringLiteral("FW20H25"));
        QVERIFY(d.Znaleziony);
        QCOMPARE(TOkno::Tekst(a, "MoneyEditWBruttoTrans"),
                 UsunSpacje(FormatKwoty(2 * 1500 * d.Procent / 100 * d.Mnoznik)));
        const int przed = t.Operacji();
        Kliknij(a, "ButtonWprowadzPap");
        QCOMPARE(t.kom.Info,
                 QStringList{U("Masz otwartą długą pozycję. Nie można jednocześnie otworzyć krótkiej!")});
        QCOMPARE(t.Operacji(), przed);

        t.kom.Info.clear();
        TOkno::Wybierz(a, "ComboBoxOpTrans", U("Zamknięcie długiej pozycji"));
        TOkno::Pole(a, "ComboBoxPapTrans", QStringLiteral("FW20H25"));
        TOkno::Pole(a, "EditTransIlosc", QStringLiteral("1"));
        TOkno::Pole(a, "MoneyEditKursTrans", QStringLiteral("1600"));
        t.kom.Odpowiedzi = {mrYes};
        Kliknij(a, "ButtonWprowadzPap");
        QVERIFY2(t.kom.Info.isEmpty(), qPrintable(t.kom.Info.join(QLatin1Char('|'))));
        QCOMPARE(t.Operacji(), przed + 1);
        const int w = t.Wiersz(QStringLiteral("FW20H25"), U("Zamknięcie długiej pozycji"));
        QVERIFY(w >= 0);
        // The record keeps the nominal value: the deposit shown × 100 / percent.
        QCOMPARE(t.Stan().Transakcje[static_cast<std::size_t>(w)].Rekord.WartoscBrutto, 1 * 1600 * d.Mnoznik);
        QCOMPARE(t.Posiadane(QStringLiteral("FW20H25")), 0);
    }

    // A new crediting name through the real TFormOp; the row deleted again with USUŃ.
    void NewCashNameIsClassifiedByTheDialogAndTheRowDeleted() {
        TOkno t("Emerytura"); // Demo knows the name already
        QVERIFY(!t.Stan().OpUznFin.Zawiera(QStringLiteral("Dywidenda")));
        TAutomat automat;
        t.okno->PanelTransakcji().Zakladki().setCurrentIndex(1);
        QWidget* b = t.B();
        QVERIFY(b && b->isVisible());
        TOkno::Edycja(b);
        TOkno::Pole(b, "ComboBoxOp", QStringLiteral("Dywidenda"));
        TOkno::Pole(b, "MoneyEditKM", QStringLiteral("120"));
        t.kom.Odpowiedzi = {mrYes};
        automat.Potem([](QWidget* w) {
            QCOMPARE(w->windowTitle(), QStringLiteral("Nowa operacja..."));
            TOkno::Wybierz(w, "ComboBoxOp", U("OPERACJA UZNAJĄCA"));
            Kliknij(w, "RadioButtonMA");
            Kliknij(w, "BitBtnOK");
        });
        Kliknij(b, "ButtonWprowadzOp");
        QCOMPARE(t.kom.Info, QStringList());
        QCOMPARE(t.kom.Pytania, QStringList{U("Czy zapisać operację?")});
        QVERIFY2(automat.Gotowe(), qPrintable(automat.Opis()));
        QVERIFY(t.Stan().OpUznFin.Zawiera(QStringLiteral("Dywidenda")));
        QVERIFY(t.Stan().OpFinZWplywem.Zawiera(QStringLiteral("Dywidenda")));
        QVERIFY(Dziecko<QComboBox>(b, "ComboBoxOp")->findText(QStringLiteral("Dywidenda")) >= 0);
        int wiersz = -1;
        const auto& kasa = t.Stan().Kasa();
        for (std::size_t i = 0; i < kasa.size(); ++i) {
            if (kasa[i].TypOperacji == QLatin1String("Dywidenda")) {
                wiersz = static_cast<int>(i);
                QCOMPARE(kasa[i].Kwoty.Ma, 120.0);
                QVERIFY(kasa[i].WplywNaIndeks);
            }
        }
        QVERIFY(wiersz >= 0);
        auto* lista = &t.okno->PanelTransakcji().ListaKasy();
        QCOMPARE(lista->model()->rowCount(), static_cast<int>(kasa.size()));
        t.Zrzut("panel-b.png");

        // The row selected shows in the boxed texts; USUŃ asks and deletes it.
        t.KliknijWiersz(lista, wiersz);
        QCOMPARE(Dziecko<QLabel>(b, "LabelOFOp")->text(), QStringLiteral("Dywidenda"));
        const int operacji = t.okno->Model().Portfel().OperacjeFin.Liczba();
        t.kom.Odpowiedzi = {mrYes};
        Kliknij(b, "ButtonAnulujOp");
        QCOMPARE(t.okno->Model().Portfel().OperacjeFin.Liczba(), operacji - 1);
        QVERIFY(t.PlikBezZmian());
    }

    // The initial balance row is refused on change and on deletion, with the designed messages.
    void TheInitialBalanceRowIsRefused() {
        TOkno t;
        t.okno->PanelTransakcji().Zakladki().setCurrentIndex(1);
        QWidget* b = t.B();
        const auto& kasa = t.Stan().Kasa();
        int saldo = -1;
        for (std::size_t i = 0; i < kasa.size() && saldo < 0; ++i) {
            if (kasa[i].Znacznik() == TZnacznikKasy::Stp) {
                saldo = static_cast<int>(i);
            }
        }
        QVERIFY(saldo >= 0);
        t.KliknijWiersz(&t.okno->PanelTransakcji().ListaKasy(), saldo);
        Kliknij(b, "ButtonAnulujOp");
        QCOMPARE(t.kom.Info, QStringList{U(TekstOperacjiStanuPoczatkowego)});
        QVERIFY(t.kom.Pytania.isEmpty());
    }

    // The pop-up calculator under ButtonKursC: typed keys and OK fill the price and the values
    // follow; closed without OK, the field stays.
    void PopUpCalculatorFillsThePrice() {
        TOkno t;
        TAutomat automat;
        QWidget* a = t.A();
        TOkno::Edycja(a);
        TOkno::Wybierz(a, "ComboBoxOpTrans", U("Zakup papierów"));
        TOkno::Pole(a, "ComboBoxPapTrans", QStringLiteral("TELNET"));
        TOkno::Pole(a, "EditTransIlosc", QStringLiteral("10"));
        QPoint podPrzyciskiem;
        automat.Potem([&](QWidget* w) {
            podPrzyciskiem = w->pos();
            QTest::keyClicks(w, QStringLiteral("12*3"));
            QCOMPARE(Dziecko<QLineEdit>(w, "Wyswietlacz")->text(), QStringLiteral("3"));
            Kliknij(w, "ButtonOK");
        });
        Kliknij(a, "ButtonKursC");
        QVERIFY2(automat.Gotowe(), qPrintable(automat.Opis()));
        QCOMPARE(TOkno::Tekst(a, "MoneyEditKursTrans"), QStringLiteral("36"));
        QCOMPARE(TOkno::Tekst(a, "MoneyEditWBruttoTrans"), QStringLiteral("360,00"));
        auto* przycisk = Dziecko(a, "ButtonKursC");
        const QPoint p = przycisk->mapToGlobal(QPoint(0, 0));
        // Below the button, or above it when the screen ends there.
        QVERIFY(podPrzyciskiem.y() == p.y() + przycisk->height() || podPrzyciskiem.y() < p.y());

        automat.Potem([](QWidget* w) {
            QTest::keyClicks(w, QStringLiteral("9"));
            QTest::keyClick(w, Qt::Key_Escape);
        });
        Kliknij(a, "ButtonKursC");
        QVERIFY2(automat.Gotowe(), qPrintable(automat.Opis()));
        QCOMPARE(TOkno::Tekst(a, "MoneyEditKursTrans"), QStringLiteral("36"));
    }

    // The keys' captions turn red under the mouse and go back to their colours.
    void CalculatorKeysChangeColourUnderTheMouse() {
        TKomunikatyTestowe kom;
        TFormKalkPopUp k(kom);
        auto* plus = Dziecko<QPushButton>(&k, "ButtonPlus");
        auto* siedem = Dziecko<QPushButton>(&k, "Button7");
        for (QPushButton* b : {plus, siedem}) {
            QEvent wejscie(QEvent::Enter);
            QApplication::sendEvent(b, &wejscie);
            QCOMPARE(b->palette().color(QPalette::ButtonText), TFormKalkPopUp::KolorNadKlawiszem());
            QEvent wyjscie(QEvent::Leave);
            QApplication::sendEvent(b, &wyjscie);
        }
        QCOMPARE(plus->palette().color(QPalette::ButtonText), TFormKalkPopUp::KolorDzialania());
        QCOMPARE(siedem->palette().color(QPalette::ButtonText), k.palette().color(QPalette::WindowText));
        QVERIFY2(test::BezNazwyDostepnej(&k).isEmpty(),
                 qPrintable(test::BezNazwyDostepnej(&k).join(QStringLiteral(", "))));
    }

    // The settings page's button opens the initial-state editor; a security entered there is in
    // the window's transaction list as "Wniesienie papieru" after the editor closes.
    // The window with both panels fits a main window a thousand pixels wide, in edit mode too:
    // a page wider than the area would push the page buttons out of sight.
    void TheWindowFitsAThousandPixels() {
        TOkno t;
        TOkno::Edycja(t.A());
        Dziecko<QTabWidget>(t.okno, "PageControlTrans")->setCurrentIndex(1);
        TOkno::Edycja(t.B());
        // The layouts take the panels' new modes when their requests are handled.
        QCoreApplication::processEvents();
        const int najwiecej = 1000 - 100; // the main window's frame, tool bar and margins
        QStringList szerokie;
        for (QWidget* w : t.okno->findChildren<QWidget*>()) {
            if (w->minimumSizeHint().width() > najwiecej && !w->isWindow()) {
                szerokie << QString::fromLatin1(w->metaObject()->className()) + QStringLiteral(" ") +
                                w->objectName() + QStringLiteral(" ") +
                                QString::number(w->minimumSizeHint().width());
            }
        }
        QVERIFY2(t.okno->minimumSizeHint().width() <= najwiecej,
                 qPrintable(QString::number(t.okno->minimumSizeHint().width()) + QStringLiteral(": ") +
                            szerokie.join(QStringLiteral(", "))));
    }

    void InitialStateEditorOpensFromTheSettingsPage() {
        TOkno t;
        TAutomat automat;
        Kliknij(t.okno, "ToolButtonInfo");
        t.kom.Odpowiedzi = {mrYes};
        QStringList lista;
        automat.Potem([&](QWidget* w) {
            QCOMPARE(w->windowTitle(), U("Edycja salda początkowego papierów... [Demo]"));
            auto* v = Dziecko<QTableView>(w, "ListViewTransakcje");
            QCOMPARE(v->model()->rowCount(), 1); // BANKPOL
            QWidget* panel = Dziecko(w, "Panel_A");
            TOkno::Edycja(panel);
            TOkno::Wybierz(w, "ComboBoxPTyp", QStringLiteral("A"));
            TOkno::Pole(w, "ComboBoxPapTrans", QStringLiteral("TELNET"));
            TOkno::Pole(w, "EditTransIlosc", QStringLiteral("5"));
            TOkno::Pole(w, "MoneyEditKursTrans", QStringLiteral("10"));
            Kliknij(w, "ButtonWprowadzPap");
            QCOMPARE(v->model()->rowCount(), 2);
            QVERIFY2(test::BezNazwyDostepnej(w).isEmpty(),
                     qPrintable(test::BezNazwyDostepnej(w).join(QStringLiteral(", "))));
            test::Zrzut(w, QStringLiteral("edytor.png"));
            static_cast<QDialog*>(w)->reject();
        });
        Kliknij(t.okno, "BitBtnESP");
        QVERIFY2(automat.Gotowe(), qPrintable(automat.Opis()));
        QVERIFY(t.Wiersz(QStringLiteral("TELNET"), U("Wniesienie papieru")) >= 0);
        QCOMPARE(t.Posiadane(QStringLiteral("TELNET")), 5);
        QVERIFY(t.Stan().ZmianyUstawien);
    }

    // Every control of both panels has a name a screen reader can say.
    void EveryControlIsNamed() {
        TOkno t;
        TOkno::Edycja(t.A());
        QVERIFY2(test::BezNazwyDostepnej(t.A()).isEmpty(),
                 qPrintable(test::BezNazwyDostepnej(t.A()).join(QStringLiteral(", "))));
        t.okno->PanelTransakcji().Zakladki().setCurrentIndex(1);
        TOkno::Edycja(t.B());
        QVERIFY2(test::BezNazwyDostepnej(t.B()).isEmpty(),
                 qPrintable(test::BezNazwyDostepnej(t.B()).join(QStringLiteral(", "))));
    }
};

MERKAT_TEST_OKIEN(TestPanelWpisu)
#include "TestPanelWpisu.moc"
