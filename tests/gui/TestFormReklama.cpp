// The messages window on a generated root: the countdown of the selected message, the refused
// close while a message is unread, the delete rules and the tool button.

#include "Dostepnosc.h"
#include "SrodowiskoTestowe.h"
#include "WsparcieOkien.h"

#include "core/common/Cp1250.h"
#include "gui/tools/FormReklama.h"
#include "support/KomunikatyTestowe.h"

#include <QPushButton>
#include <QTextBrowser>
#include <QTreeView>

using namespace merkat;
using namespace merkat::gui;
using merkat::test::Dziecko;
using merkat::test::TKatalogTestowy;
using merkat::test::TKomunikatyTestowe;
using merkat::test::TSrodowiskoTestowe;

namespace {

const QString NieZamkniesz =
    QStringLiteral("Masz nie przeczytane wiadomości!\rPrzed zamknięciem okienka prosimy "
                   "o przeczytanie wszystkich informacji!");

// A message of dane/pic/other/ with its lines and its content file.
void Wiadomosc(const TKatalogTestowy& root, const char* nazwa, const QStringList& linie) {
    const QString baza = root.Sciezka("dane/pic/other/") + QString::fromLatin1(nazwa);
    test::ZapiszPlik(baza + QStringLiteral(".txt"),
                     DoCp1250(linie.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    test::ZapiszPlik(baza + QStringLiteral(".swf"), QByteArray("FWS"));
}

bool Gruby(QTreeView* lista, int wiersz) {
    return lista->model()->index(wiersz, 0).data(Qt::FontRole).value<QFont>().bold();
}

} // namespace

class TestFormReklama : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void AMessageSelectedForItsSecondsBecomesReadAndTheWindowMayClose();
    void OnlyReadMessagesAreDeletedAndTheNextRowIsSelected();
    void TheToolButtonReadsTheMessagesAndShowsTheWindow();
    void TheControlsAreNamedForScreenReaders();
};

void TestFormReklama::AMessageSelectedForItsSecondsBecomesReadAndTheWindowMayClose() {
    TKatalogTestowy root;
    Wiadomosc(root, "a", {QStringLiteral("R-1"), QStringLiteral("Nowa oferta"), QStringLiteral("5")});
    Wiadomosc(
        root, "b",
        {QStringLiteral("R-2"), QStringLiteral("Stara"), QStringLiteral("3"), QStringLiteral("READED")});
    TKomunikatyTestowe kom;
    TSrodowiskoTestowe srodowisko(root.Root(), kom);
    TFormReklama okno(srodowisko);
    okno.Przeladuj();
    QVERIFY(okno.HasNew());
    okno.show();
    auto* lista = Dziecko<QTreeView>(&okno, "ListView1");
    auto* usun = Dziecko<QPushButton>(&okno, "ButtonUsun");
    QCOMPARE(lista->model()->rowCount(), 2);
    QCOMPARE(lista->model()->index(0, 1).data().toString(), QStringLiteral("Nowa oferta"));
    QVERIFY(Gruby(lista, 0));
    QVERIFY(!Gruby(lista, 1));

    // Closing with the unread message is refused with the message.
    okno.close();
    QVERIFY(okno.isVisible());
    QCOMPARE(kom.Info, QStringList{NieZamkniesz});

    // Selected by the mouse: "Usuń" is off and Delete does nothing to an unread message.
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                      lista->visualRect(lista->model()->index(0, 0)).center());
    QCOMPARE(okno.Wybrany(), 0);
    QVERIFY(Dziecko<QTextBrowser>(&okno, "WebBrowser1")->toPlainText().contains(QStringLiteral("a.swf")));
    QVERIFY(!usun->isEnabled());
    lista->setFocus();
    QTest::keyClick(lista, Qt::Key_Delete);
    QCOMPARE(lista->model()->rowCount(), 2);
    QVERIFY(kom.Pytania.isEmpty());

    // Seconds 5 count down from 6: read on the sixth tick.
    for (int tik = 1; tik <= 5; ++tik) {
        okno.Tik();
        QVERIFY2(Gruby(lista, 0), qPrintable(QString::number(tik)));
        QVERIFY(!usun->isEnabled());
    }
    okno.Tik();
    QVERIFY(!Gruby(lista, 0));
    QVERIFY(usun->isEnabled());
    const QStringList linie = ZCp1250(test::CzytajPlik(root.Sciezka("dane/pic/other/a.txt")))
                                  .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(linie.value(3), QStringLiteral("READED"));
    // Now it closes, and loads as read from then on.
    okno.close();
    QVERIFY(!okno.isVisible());
    QCOMPARE(kom.Info.size(), 1);
    okno.Przeladuj();
    QVERIFY(!okno.HasNew());
    QVERIFY(!Gruby(lista, 0));
}

void TestFormReklama::OnlyReadMessagesAreDeletedAndTheNextRowIsSelected() {
    TKatalogTestowy root;
    for (const char* n : {"a", "b", "c"}) {
        Wiadomosc(root, n,
                  {QString::fromLatin1(n), QStringLiteral("Nagłówek ") + QString::fromLatin1(n),
                   QStringLiteral("1"), QStringLiteral("READED")});
    }
    test::ZapiszPlik(root.Sciezka("dane/pic/other/empty.htm"), QByteArray("<html><body>PUSTO</body></html>"));
    TKomunikatyTestowe kom;
    TSrodowiskoTestowe srodowisko(root.Root(), kom);
    TFormReklama okno(srodowisko);
    okno.Przeladuj();
    okno.show();
    auto* lista = Dziecko<QTreeView>(&okno, "ListView1");

    // The middle row of three, refused once, then deleted: the third becomes the selected row.
    okno.Wybierz(1);
    kom.Odpowiedzi.push_back(mrNo);
    test::Kliknij(&okno, "ButtonUsun");
    QCOMPARE(kom.Pytania, QStringList{QStringLiteral("Czy usunąć wiadomość?")});
    QCOMPARE(lista->model()->rowCount(), 3);
    kom.Odpowiedzi.push_back(mrYes);
    lista->setFocus();
    QTest::keyClick(lista, Qt::Key_Delete);
    QCOMPARE(lista->model()->rowCount(), 2);
    QVERIFY(!root.Jest("dane/pic/other/b.txt"));
    QVERIFY(!root.Jest("dane/pic/other/b.swf"));
    QCOMPARE(okno.Wybrany(), 1);
    QCOMPARE(lista->model()->index(1, 0).data().toString(), QStringLiteral("c"));

    // The last row deleted: the first is selected. The only row deleted: the empty page.
    kom.Odpowiedzi.push_back(mrYes);
    test::Kliknij(&okno, "ButtonUsun");
    QCOMPARE(okno.Wybrany(), 0);
    QCOMPARE(lista->model()->index(0, 0).data().toString(), QStringLiteral("a"));
    kom.Odpowiedzi.push_back(mrYes);
    test::Kliknij(&okno, "ButtonUsun");
    QCOMPARE(lista->model()->rowCount(), 0);
    QCOMPARE(okno.Wybrany(), -1);
    QCOMPARE(Dziecko<QTextBrowser>(&okno, "WebBrowser1")->toPlainText(), QStringLiteral("PUSTO"));
    QVERIFY(!Dziecko<QPushButton>(&okno, "ButtonUsun")->isEnabled());
}

void TestFormReklama::TheToolButtonReadsTheMessagesAndShowsTheWindow() {
    TKatalogTestowy root;
    TKomunikatyTestowe kom;
    TSrodowiskoTestowe srodowisko(root.Root(), kom);
    srodowisko.UtworzOkna();
    const TPolecenieGlowne* polecenie = Rejestr().Polecenie(QStringLiteral("Reklama"));
    auto* okno = srodowisko.Okno<TFormReklama>();
    QVERIFY(polecenie && okno);
    QVERIFY(!okno->isVisible());
    // A message arriving after start-up is there when the button shows the window.
    Wiadomosc(root, "nowa", {QStringLiteral("N-1"), QStringLiteral("Świeża wiadomość")});
    polecenie->Wykonaj(srodowisko);
    QVERIFY(okno->isVisible());
    QVERIFY(okno->HasNew());
    QCOMPARE(Dziecko<QTreeView>(okno, "ListView1")->model()->index(0, 1).data().toString(),
             QStringLiteral("Świeża wiadomość"));
    okno->Wybierz(0);
    test::Zrzut(okno, QStringLiteral("reklama.png"));
}

void TestFormReklama::TheControlsAreNamedForScreenReaders() {
    TKatalogTestowy root;
    TKomunikatyTestowe kom;
    TSrodowiskoTestowe srodowisko(root.Root(), kom);
    TFormReklama okno(srodowisko);
    const QStringList brak = test::BezNazwyDostepnej(&okno);
    QVERIFY2(brak.isEmpty(), qPrintable(brak.join(QStringLiteral(", "))));
    QVERIFY(okno.minimumSize() == QSize(400, 374));
}

MERKAT_TEST_OKIEN(TestFormReklama)
#include "TestFormReklama.moc"
