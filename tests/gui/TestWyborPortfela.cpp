// The portfolio chooser and the command that shows it, in a window environment of the test's
// own: no main window is made.

#include "OknoPortfelaTestowe.h"
#include "SrodowiskoTestowe.h"
#include "WsparcieOkien.h"

#include "gui/shell/WybPortfForm.h"
#include "support/KomunikatyTestowe.h"

#include <QListView>
#include <QPushButton>
#include <QSettings>

using namespace merkat;
using namespace merkat::gui;
using merkat::test::CzytajPlik;
using merkat::test::TAutomat;
using merkat::test::TKatalogTestowy;
using merkat::test::TKomunikatyTestowe;
using merkat::test::TSrodowiskoTestowe;
using merkat::test::ZapiszPortfel;

namespace {

QStringList Lista(QWidget* okno) {
    QStringList l;
    const QAbstractItemModel* m = test::Dziecko<QListView>(okno, "ListBoxPortf")->model();
    for (int i = 0; i < m->rowCount(); ++i) {
        l << m->index(i, 0).data().toString();
    }
    return l;
}

void Zaznacz(QWidget* okno, int wiersz) {
    auto* lista = test::Dziecko<QListView>(okno, "ListBoxPortf");
    lista->setCurrentIndex(lista->model()->index(wiersz, 0));
}

} // namespace

class TestWyborPortfela : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { QSettings(QStringLiteral("Valdor"), QStringLiteral("MK")).clear(); }

    void ListsDeletesAndCopiesInThroughTheModel();
    void OKNeedsASelectedPortfolio();
    void TheControlsAreNamedForScreenReaders();
    void TheOpenCommandOpensWhatTheChooserConfirms();
};

void TestWyborPortfela::ListsDeletesAndCopiesInThroughTheModel() {
    TKatalogTestowy root;
    for (const char* n : {"b.prt", "C.PRT", "A.prt", "inne.txt"}) {
        ZapiszPortfel(root, n);
    }
    QTemporaryDir obcy;
    const QString zrodlo = obcy.filePath(QStringLiteral("Obcy.prt"));
    QFile::copy(root.Sciezka("dane/portfele/A.prt"), zrodlo);
    const QString juzJest = obcy.filePath(QStringLiteral("a.PRT"));
    QFile::copy(root.Sciezka("dane/portfele/A.prt"), juzJest);
    TKomunikatyTestowe kom;
    TSrodowiskoTestowe srodowisko(root.Root(), kom);
    TWybPortfForm okno(srodowisko);

    okno.Wypelnij();
    QCOMPARE(Lista(&okno), (QStringList{QStringLiteral("A"), QStringLiteral("b"), QStringLiteral("C")}));
    QCOMPARE(okno.Wybrany(), QStringLiteral("A"));
    Zaznacz(&okno, 2);
    QCOMPARE(okno.SciezkaWybranego(), root.Sciezka("dane/portfele/C.PRT"));

    // The buttons ask the model: no answers no, yes deletes and the next one is selected.
    Zaznacz(&okno, 1);
    test::Kliknij(&okno, "ButtonUsun");
    QVERIFY(root.Jest("dane/portfele/b.prt"));
    kom.Odpowiedzi = {mrYes};
    test::Kliknij(&okno, "ButtonUsun");
    QCOMPARE(kom.Pytania, QStringList(2, QStringLiteral("Czy usunac portfel: b?")));
    QVERIFY(!root.Jest("dane/portfele/b.prt"));
    QCOMPARE(Lista(&okno), (QStringList{QStringLiteral("A"), QStringLiteral("C")}));
    QCOMPARE(okno.Wybrany(), QStringLiteral("C"));

    okno.WybierzPlik = [&] {
        return zrodlo;
    };
    test::Kliknij(&okno, "ButtonWybierz");
    QCOMPARE(Lista(&okno), (QStringList{QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("Obcy")}));
    QCOMPARE(okno.Wybrany(), QStringLiteral("Obcy"));
    QCOMPARE(CzytajPlik(root.Sciezka("dane/portfele/Obcy.prt")), CzytajPlik(zrodlo));
    okno.WybierzPlik = [&] {
        return juzJest;
    };
    test::Kliknij(&okno, "ButtonWybierz");
    QCOMPARE(kom.Info, QStringList{QStringLiteral("Taki portfel już znajduje się w bazie programu!")});
    QVERIFY(!root.Jest("dane/portfele/a.PRT"));

    // A source gone since it was chosen is the error nobody caught, and the list stays.
    okno.WybierzPlik = [&] {
        return obcy.filePath(QStringLiteral("Zniknal.prt"));
    };
    test::Kliknij(&okno, "ButtonWybierz");
    QCOMPARE(kom.NumeryBledow().size(), 1);
    QVERIFY(kom.Bledy[0].numer.startsWith(QStringLiteral("MK001")));
    QCOMPARE(Lista(&okno).size(), 3);
}

void TestWyborPortfela::OKNeedsASelectedPortfolio() {
    TKatalogTestowy root;
    ZapiszPortfel(root, "A.prt");
    TKomunikatyTestowe kom;
    TSrodowiskoTestowe srodowisko(root.Root(), kom);
    TWybPortfForm okno(srodowisko);
    okno.show();
    QCOMPARE(Lista(&okno), QStringList{QStringLiteral("A")});
    test::Dziecko<QListView>(&okno, "ListBoxPortf")->clearSelection();
    test::Kliknij(&okno, "ButtonOK");
    QVERIFY(okno.isVisible());
    Zaznacz(&okno, 0);
    test::Kliknij(&okno, "ButtonOK");
    QVERIFY(!okno.isVisible());
    QCOMPARE(okno.result(), int(QDialog::Accepted));
}

void TestWyborPortfela::TheControlsAreNamedForScreenReaders() {
    TKatalogTestowy root;
    TKomunikatyTestowe kom;
    TSrodowiskoTestowe srodowisko(root.Root(), kom);
    TWybPortfForm okno(srodowisko);
    QCOMPARE(test::NazwaDostepna(test::Dziecko<QListView>(&okno, "ListBoxPortf")),
             QStringLiteral("Portfele"));
    QStringList przyciski;
    for (QPushButton* b : okno.findChildren<QPushButton*>()) {
        przyciski << test::NazwaDostepna(b);
    }
    przyciski.sort();
    QCOMPARE(przyciski, (QStringList{QStringLiteral("Anuluj"), QStringLiteral("OK"),
                                     QStringLiteral("Usuń portfel"), QStringLiteral("Wybierz portfel")}));
}

// The command finds the chooser among the windows made once, as in the program, and hands the
// confirmed portfolio's path to the environment; a cancel opens nothing.
void TestWyborPortfela::TheOpenCommandOpensWhatTheChooserConfirms() {
    TKatalogTestowy root;
    ZapiszPortfel(root, "A.prt");
    const QString b = ZapiszPortfel(root, "B.prt");
    TKomunikatyTestowe kom;
    TSrodowiskoTestowe srodowisko(root.Root(), kom);
    srodowisko.UtworzOkna();
    const TPolecenieGlowne* otworz = Rejestr().Polecenie(QStringLiteral("&Otwórz..."));
    QVERIFY(otworz);
    QVERIFY(otworz->WymagaOknaPortfela);

    TAutomat automat;
    automat
        .Potem([](QWidget* w) {
            QCOMPARE(w->windowTitle(), QStringLiteral("Wybierz portfel:"));
            Zaznacz(w, 1);
            test::Klawisz(w, Qt::Key_Return);
        })
        .Potem([](QWidget* w) { test::Kliknij(w, "ButtonAnuluj"); });
    otworz->Wykonaj(srodowisko);
    otworz->Wykonaj(srodowisko);
    QVERIFY2(automat.Gotowe(), qPrintable(automat.Opis()));
    QCOMPARE(srodowisko.Otwarte, QStringList{b});
    QVERIFY(kom.Cisza());
}

MERKAT_TEST_OKIEN(TestWyborPortfela)
#include "TestWyborPortfela.moc"
