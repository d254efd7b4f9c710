// The organizer window, its entry dialog and the pop-up calendar, driven through their controls on
// a generated root; the files they write are read back with merkat-cli organizer.

#include "Dostepnosc.h"
#include "SrodowiskoTestowe.h"
#include "WsparcieOkien.h"

#include "core/common/Cp1250.h"
#include "core/organizer/WpisyOrganizera.h"
#include "gui/organizer/FormDInfo.h"
#include "gui/organizer/FormKalendarz.h"
#include "gui/organizer/FormOrganizer.h"
#include "support/KomunikatyTestowe.h"

#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

using namespace merkat;
using namespace merkat::gui;
using merkat::test::Dziecko;
using merkat::test::TAutomat;
using merkat::test::TKatalogTestowy;
using merkat::test::TKomunikatyTestowe;
using merkat::test::TSrodowiskoTestowe;

namespace {

// What `merkat-cli organizer day` prints for the day: the news with their state, then the filled
// slots as caption, type, topic and text.
QStringList DzienZCli(const QString& root, const QDate& dzien) {
    QProcess p;
    p.start(QStringLiteral(MERKAT_CLI), {QStringLiteral("--root"), root, QStringLiteral("organizer"),
                                         QStringLiteral("day"), dzien.toString(Qt::ISODate)});
    p.waitForFinished(120000);
    QStringList linie = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'));
    linie.removeAll(QString());
    return linie;
}

void ZaznaczSlot(QWidget* okno, int slot) {
    auto* lista = Dziecko<QTableView>(okno, "ListViewDzien");
    lista->setFocus();
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                      lista->visualRect(lista->model()->index(slot, 0)).center());
}

// Fills the entry dialog as the user does: the topic typed, the type chosen by its name, the text
// typed with a line break.
void WypelnijWpis(QWidget* w, const QString& temat, const char* typ, const QString& linia1,
                  const QString& linia2) {
    test::Wpisz(w, "EditTemat", temat);
    auto* t = Dziecko<QComboBox>(w, "ComboBoxTyp");
    t->setCurrentIndex(t->findText(QString::fromLatin1(typ)));
    auto* tekst = Dziecko<QPlainTextEdit>(w, "MemoTekst");
    tekst->setFocus();
    tekst->selectAll();
    QTest::keyClicks(tekst, linia1);
    QTest::keyClick(tekst, Qt::Key_Return);
    QTest::keyClicks(tekst, linia2);
}

void Zrzut(QWidget* okno, const char* nazwa) {
    test::Zrzut(okno, QString::fromLatin1(nazwa));
}

} // namespace

class TestFormOrganizer : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void AnEntryIsAddedEditedAndDeletedThroughTheWindowAndTheFilesFollow();
    void TheSelectedNewsItemTurnsFromBoldToNormalAfterFiveTicks();
    void TheHeaderButtonsAndTheNewsMenuSetTheReadMarks();
    void TheCalendarPicksADayByKeysAndByPressAndRelease();
    void TheCalendarButtonOpensThePopUpAtTheButtonWithTheDaysMarks();
    void TheControlsAreNamedForScreenReaders();
};

void TestFormOrganizer::AnEntryIsAddedEditedAndDeletedThroughTheWindowAndTheFilesFollow() {
    TKatalogTestowy root;
    TKomunikatyTestowe kom;
    TSrodowiskoTestowe srodowisko(root.Root(), kom);
    srodowisko.UtworzOkna();
    auto* okno = srodowisko.Okno<TFormOrganizer>();
    QVERIFY(okno);
    okno->show();
    QVERIFY(QTest::qWaitForWindowActive(okno));
    const QDate dzien = okno->Organizer().Dzien();
    QCOMPARE(Dziecko<QLabel>(okno, "PanelData")->text(), NaglowekDnia(QDate::currentDate()));

    // Slot 5 is 08:30 - 09:00. An OK without a topic is refused and the dialog stays open.
    ZaznaczSlot(okno, 5);
    QCOMPARE(Dziecko<QLabel>(okno, "PanelWyb")->text(), QStringLiteral("08:30 - 09:00"));
    QString naglowekDialogu;
    bool otwartyPoOdmowie = false;
    TAutomat automat;
    automat.Potem([&](QWidget* w) {
        naglowekDialogu = Dziecko<QLabel>(w, "PanelNaglowek")->text();
        // "|" is refused by the topic field.
        test::Wpisz(w, "EditTemat", QStringLiteral("|"));
        test::Kliknij(w, "ButtonOK");
        otwartyPoOdmowie = w->isVisible();
        WypelnijWpis(w, QStringLiteral("Walne zgromadzenie PKO"), "SPOTKANIE", QStringLiteral("sala B"),
                     QStringLiteral("godz. 8:45"));
        test::Kliknij(w, "ButtonOK");
    });
    test::Klawisz(okno, Qt::Key_Return);
    QVERIFY2(automat.Gotowe(), qPrintable(automat.Opis()));
    QCOMPARE(naglowekDialogu, dzien.toString(Qt::ISODate) + QStringLiteral(" 08:30 - 09:00"));
    QVERIFY(otwartyPoOdmowie);
    QCOMPARE(kom.Info, QStringList{TOrganizer::TekstBrakuTematu()});
    QCOMPARE(DzienZCli(root.Root(), dzien),
             QStringList{QStringLiteral("08:30 - 09:00\t3\tWalne zgromadzenie PKO\tsala B\\ngodz. 8:45")});
    QVERIFY(test::CzytajPlik(root.Sciezka("dane/notreaded.dat")).contains(KluczWpisu(dzien, 5).toLatin1()));
    // The info pane shows the topic and the text.
    QVERIFY(Dziecko<QTextEdit>(okno, "RichEditHInf")->toPlainText().contains(QStringLiteral("sala B")));
    QCOMPARE(
        okno->findChild<QTableView*>(QStringLiteral("ListViewDzien"))->model()->index(5, 1).data().toString(),
        QStringLiteral("Walne zgromadzenie PKO"));

    // A double click edits the same slot: the dialog opens with its fields and the type kept.
    QString tematWDialogu, tekstWDialogu, typWDialogu;
    automat.Potem([&](QWidget* w) {
        tematWDialogu = Dziecko<QLineEdit>(w, "EditTemat")->text();
        tekstWDialogu = Dziecko<QPlainTextEdit>(w, "MemoTekst")->toPlainText();
        typWDialogu = Dziecko<QComboBox>(w, "ComboBoxTyp")->currentText();
        test::Wpisz(w, "EditTemat", QStringLiteral("WZA PKO"));
        test::Kliknij(w, "ButtonOK");
    });
    auto* lista = Dziecko<QTableView>(okno, "ListViewDzien");
    // A real double click is a press and release, then the second press as a double click.
    const QPoint wSlocie = lista->visualRect(lista->model()->index(5, 1)).center();
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, wSlocie);
    QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, wSlocie);
    QVERIFY2(automat.Gotowe(), qPrintable(automat.Opis()));
    QCOMPARE(tematWDialogu, QStringLiteral("Walne zgromadzenie PKO"));
    QCOMPARE(tekstWDialogu, QStringLiteral("sala B\ngodz. 8:45"));
    QCOMPARE(typWDialogu, QStringLiteral("SPOTKANIE"));
    QCOMPARE(DzienZCli(root.Root(), dzien),
             QStringList{QStringLiteral("08:30 - 09:00\t3\tWZA PKO\tsala B\\ngodz. 8:45")});
    // Saved twice, the slot has exactly one set of three lines.
    const QString kalendarz = ZCp1250(test::CzytajPlik(root.Sciezka("dane/kalendarz.dat")));
    QCOMPARE(kalendarz.count(NazwaWpisu(dzien, 5, 'N'), Qt::CaseInsensitive), 1);
    QCOMPARE(kalendarz.count(NazwaWpisu(dzien, 5, 'W'), Qt::CaseInsensitive), 1);
    QCOMPARE(kalendarz.count(NazwaWpisu(dzien, 5, 'T'), Qt::CaseInsensitive), 1);

    // The next day has nothing; back on the day the entry is there again.
    test::Kliknij(okno, "SpeedButton2");
    QCOMPARE(okno->Organizer().Dzien(), dzien.addDays(1));
    QVERIFY(lista->model()->index(5, 1).data().toString().isEmpty());
    test::Kliknij(okno, "SpeedButton1");
    QCOMPARE(lista->model()->index(5, 1).data().toString(), QStringLiteral("WZA PKO"));

    // Delete on the selected slot removes the entry and its marker without a question.
    ZaznaczSlot(okno, 5);
    test::Klawisz(okno, Qt::Key_Delete);
    QVERIFY(DzienZCli(root.Root(), dzien).isEmpty());
    QVERIFY(!test::CzytajPlik(root.Sciezka("dane/notreaded.dat")).contains(KluczWpisu(dzien, 5).toLatin1()));
    QVERIFY(lista->model()->index(5, 1).data().toString().isEmpty());
    QVERIFY(Dziecko<QTextEdit>(okno, "RichEditHInf")->toPlainText().isEmpty());
    QVERIFY2(automat.Gotowe(), qPrintable(automat.Opis()));
}

void TestFormOrganizer::TheSelectedNewsItemTurnsFromBoldToNormalAfterFiveTicks() {
    TKatalogTestowy root;
    const QDate dzis = QDate::currentDate();
    // Two items, stored unsorted; the second body has two lines.
    test::ZapiszPlik(SciezkaWiadomosci(root.Root(), dzis),
                     DoCp1250(QStringLiteral("Zmiana indeksu\r\nWIG20 od poniedziałku\r\nDywidenda KGHM\r\n"
                                             "Dzień ustalenia\x0bprawa\r\n")));
    TKomunikatyTestowe kom;
    TSrodowiskoTestowe srodowisko(root.Root(), kom);
    TFormOrganizer okno(srodowisko);
    okno.show();
    auto* lista = Dziecko<QListView>(&okno, "ListViewWiadD");
    QCOMPARE(lista->model()->rowCount(), 2);
    QCOMPARE(lista->model()->index(0, 0).data().toString(), QStringLiteral("Dywidenda KGHM"));
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                      lista->visualRect(lista->model()->index(0, 0)).center());
    QCOMPARE(Dziecko<QTextEdit>(&okno, "RichEditHInf")->toPlainText(),
             QStringLiteral("Dzień ustalenia\nprawa"));
    const auto gruby = [&](int wiersz) {
        return lista->model()->index(wiersz, 0).data(Qt::FontRole).value<QFont>().bold();
    };
    for (int tik = 1; tik <= 5; ++tik) {
        okno.TykniecieR();
        QVERIFY2(gruby(0), qPrintable(QString::number(tik)));
    }
    okno.TykniecieR();
    QVERIFY(!gruby(0));
    QVERIFY(gruby(1));
    // Closing writes the read item.
    okno.close();
    QVERIFY(ZCp1250(test::CzytajPlik(root.Sciezka("dane/rdkal.dat")))
                .contains(KluczPrzeczytanej(dzis, QStringLiteral("Dywidenda KGHM"))));
    QVERIFY(kom.Cisza());
}

// Chooses the item of that caption in the context menu that opens next.
void WybierzZMenu(const QString& tekst) {
    QTimer::singleShot(0, [tekst] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        for (QAction* a : menu->actions()) {
            if (a->text() == tekst) {
                menu->setActiveAction(a);
            }
        }
        QTest::keyClick(menu, Qt::Key_Return);
    });
}

void TestFormOrganizer::TheHeaderButtonsAndTheNewsMenuSetTheReadMarks() {
    TKatalogTestowy root;
    const QDate dzis = QDate::currentDate();
    test::ZapiszPlik(SciezkaWiadomosci(root.Root(), dzis),
                     DoCp1250(QStringLiteral("Sesja skrócona\r\nDo 13:00\r\n")));
    const QByteArray kluczDnia = KluczWiadomosciDnia(dzis).toLatin1();
    test::ZapiszPlik(root.Sciezka("dane/notreaded.dat"), kluczDnia + "\r\n");
    TKomunikatyTestowe kom;
    TSrodowiskoTestowe srodowisko(root.Root(), kom);
    {
        TFormOrganizer okno(srodowisko);
        okno.show();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        // "KALENDARIUM:"'s button marks the day's news read, then unread again.
        test::Kliknij(&okno, "ButtonKalendarium");
        QVERIFY(!test::CzytajPlik(root.Sciezka("dane/notreaded.dat")).contains(kluczDnia));
        test::Kliknij(&okno, "ButtonKalendarium");
        QVERIFY(test::CzytajPlik(root.Sciezka("dane/notreaded.dat")).contains(kluczDnia));

        // The news menu: read by hand, unread again, read again.
        auto* lista = Dziecko<QListView>(&okno, "ListViewWiadD");
        const QPoint wPozycji = lista->visualRect(lista->model()->index(0, 0)).center();
        const auto gruby = [&] {
            return lista->model()->index(0, 0).data(Qt::FontRole).value<QFont>().bold();
        };
        QVERIFY(gruby());
        WybierzZMenu(QStringLiteral("Ustaw jako &przeczytaną..."));
        Q_EMIT lista->customContextMenuRequested(wPozycji);
        QVERIFY(!gruby());
        WybierzZMenu(QStringLiteral("Ustaw jako &nie przeczytaną..."));
        Q_EMIT lista->customContextMenuRequested(wPozycji);
        QVERIFY(gruby());
        WybierzZMenu(QStringLiteral("Ustaw jako &przeczytaną..."));
        Q_EMIT lista->customContextMenuRequested(wPozycji);
        QVERIFY(!gruby());
        // The program ends with the window open: the read item is written all the same.
    }
    QVERIFY(ZCp1250(test::CzytajPlik(root.Sciezka("dane/rdkal.dat")))
                .contains(KluczPrzeczytanej(dzis, QStringLiteral("Sesja skrócona"))));
    QVERIFY(kom.Cisza());
}

void TestFormOrganizer::TheCalendarPicksADayByKeysAndByPressAndRelease() {
    TKatalogTestowy root;
    TKomunikatyTestowe kom;
    TOrganizer organizer(root.Root(), kom);
    organizer.Wczytaj();
    TFormKalendarz kalendarz(nullptr, QDate(2026, 12, 8));
    kalendarz.UstawOrganizer(&organizer);
    QLabel cel;
    QSignalSpy potwierdzenia(&kalendarz, &TFormKalendarz::Potwierdzono);
    kalendarz.PopUpWindow(QPoint(100, 100), 30, &cel, 20);
    QVERIFY(QTest::qWaitForWindowActive(&kalendarz));
    QCOMPARE(kalendarz.Model().WybranaData(), QDate(2026, 12, 8));
    Zrzut(&kalendarz, "kalendarz.png");

    // By keys: two days on, a week on, a week back, then Enter.
    QTest::keyClick(&kalendarz, Qt::Key_Right);
    QTest::keyClick(&kalendarz, Qt::Key_Right);
    QTest::keyClick(&kalendarz, Qt::Key_Down);
    QTest::keyClick(&kalendarz, Qt::Key_Up);
    QCOMPARE(Dziecko<QLabel>(&kalendarz, "PanelInfo")->text(),
             QStringLiteral("czwartek, 10 grudnia, 2026 r."));
    QTest::keyClick(&kalendarz, Qt::Key_Return);
    QCOMPARE(potwierdzenia.size(), 1);
    QCOMPARE(organizer.Dzien(), QDate(2026, 12, 10));
    QCOMPARE(cel.text(), QStringLiteral("DZIEŃ: czwartek, 10 grudnia 2026 r."));
    QVERIFY(!kalendarz.isVisible());

    // Page Down goes to January (its 1st is selected); by mouse: a click on the cell of the 5th
    // selects it, a press on the frame turns it green, a release outside does not confirm.
    kalendarz.PopUpWindow(QPoint(100, 100), 30, &cel, 20);
    QVERIFY(QTest::qWaitForWindowActive(&kalendarz));
    QTest::keyClick(&kalendarz, Qt::Key_PageDown);
    QCOMPARE(kalendarz.Model().WybranaData(), QDate(2027, 1, 1));
    // January 2027 starts on a Friday (cell 5): the 5th is in cell 9.
    TKomorkaKalendarza* piaty = kalendarz.Komorka(9);
    QTest::mouseClick(piaty, Qt::LeftButton);
    QCOMPARE(kalendarz.Model().WybranaData(), QDate(2027, 1, 5));
    QTest::mousePress(piaty, Qt::LeftButton);
    QCOMPARE(kalendarz.Model().KolorRamki(), KoloryKalendarza::RamkaNacisnieta);
    QTest::mouseRelease(piaty, Qt::LeftButton, {}, QPoint(60, 20));
    QCOMPARE(kalendarz.Model().KolorRamki(), KoloryKalendarza::Ramka);
    QCOMPARE(potwierdzenia.size(), 1);
    QVERIFY(kalendarz.isVisible());
    QTest::mousePress(piaty, Qt::LeftButton);
    QTest::mouseRelease(piaty, Qt::LeftButton);
    QCOMPARE(potwierdzenia.size(), 2);
    QCOMPARE(potwierdzenia.last().at(0).toDate(), QDate(2027, 1, 5));
    QCOMPARE(organizer.Dzien(), QDate(2027, 1, 5));
    QVERIFY(!kalendarz.isVisible());

    // Escape leaves without changing the day.
    kalendarz.PopUpWindow(QPoint(100, 100), 30, &cel, 20);
    QVERIFY(QTest::qWaitForWindowActive(&kalendarz));
    QTest::keyClick(&kalendarz, Qt::Key_Right);
    QTest::keyClick(&kalendarz, Qt::Key_Escape);
    QVERIFY(!kalendarz.isVisible());
    QCOMPARE(organizer.Dzien(), QDate(2027, 1, 5));
    QCOMPARE(potwierdzenia.size(), 2);
}

void TestFormOrganizer::TheCalendarButtonOpensThePopUpAtTheButtonWithTheDaysMarks() {
    TKatalogTestowy root;
    const QDate dzis = QDate::currentDate();
    // The day's news is unread (as an import leaves it) and the day has an own entry already read.
    test::ZapiszPlik(root.Sciezka("dane/notreaded.dat"),
                     (KluczWiadomosciDnia(dzis) + QStringLiteral("\r\n")).toLatin1());
    test::ZapiszPlik(root.Sciezka("dane/infos.dat"), (KluczWiadomosciDnia(dzis) + QStringLiteral("\r\n") +
                                                      KluczWpisu(dzis, 3) + QStringLiteral("\r\n"))
                                                         .toLatin1());
    TKomunikatyTestowe kom;
    TSrodowiskoTestowe srodowisko(root.Root(), kom);
    srodowisko.UtworzOkna();
    auto* okno = srodowisko.Okno<TFormOrganizer>();
    auto* kalendarz = srodowisko.Okno<TFormKalendarz>();
    QVERIFY(okno && kalendarz);
    okno->show();
    QVERIFY(QTest::qWaitForWindowExposed(okno));
    test::Kliknij(okno, "SpeedButtonGD");
    QVERIFY(QTest::qWaitForWindowActive(kalendarz));
    auto* przycisk = Dziecko<QToolButton>(okno, "SpeedButtonGD");
    const QPoint rog = przycisk->mapToGlobal(QPoint(0, 0));
    // At the button, 2 pixels left of its edge, kept on the screen.
    QCOMPARE(kalendarz->pos(),
             PolozenieKalendarza(rog - QPoint(2, 0), przycisk->width(), przycisk->height(), kalendarz->size(),
                                 kalendarz->screen()->geometry().size()));
    QVERIFY(kalendarz->pos().y() >= rog.y() + przycisk->height() ||
            kalendarz->pos().y() + kalendarz->height() <= rog.y());
    const TKomorka& komorka =
        kalendarz->Model().Komorki()[static_cast<std::size_t>(kalendarz->Model().WybranaKomorka() - 1)];
    QCOMPARE(komorka.Data, dzis);
    QCOMPARE(komorka.StatusWiadomosci, int(Nieprzeczytane));
    QCOMPARE(komorka.StatusWpisow, int(Przeczytane));
    QCOMPARE(
        kalendarz->Komorka(komorka.Numer)->toolTip(),
        QStringLiteral(" 1. Są nieprzeczytane informacje w kalendarium,\n 2. Są przeczytane wpisy własne."));
    Zrzut(kalendarz, "kalendarz-organizera.png");
    // The next day, confirmed by keys, is shown by the organizer and its header.
    QTest::keyClick(kalendarz, Qt::Key_Right);
    QTest::keyClick(kalendarz, Qt::Key_Space);
    QCOMPARE(okno->Organizer().Dzien(), dzis.addDays(1));
    QCOMPARE(Dziecko<QLabel>(okno, "PanelData")->text(), NaglowekDnia(dzis.addDays(1)));
    Zrzut(okno, "organizer.png");
}

void TestFormOrganizer::TheControlsAreNamedForScreenReaders() {
    TKatalogTestowy root;
    TKomunikatyTestowe kom;
    TSrodowiskoTestowe srodowisko(root.Root(), kom);
    TFormOrganizer organizer(srodowisko);
    TFormDInfo dialog(nullptr, kom);
    TFormKalendarz kalendarz(nullptr, QDate(2026, 12, 8));
    for (QWidget* w : std::initializer_list<QWidget*>{&organizer, &dialog, &kalendarz}) {
        const QStringList brak = test::BezNazwyDostepnej(w);
        QVERIFY2(brak.isEmpty(),
                 qPrintable(w->objectName() + QStringLiteral(": ") + brak.join(QStringLiteral(", "))));
    }
    QCOMPARE(test::NazwaDostepna(kalendarz.Komorka(9)), QStringLiteral("wtorek, 8 grudnia, 2026 r."));
    QCOMPARE(test::NazwaDostepna(Dziecko<QWidget>(&dialog, "EditTemat")), QStringLiteral("Temat"));
    dialog.show();
    test::Zrzut(&dialog, QStringLiteral("wpis.png"));
}

MERKAT_TEST_OKIEN(TestFormOrganizer)
#include "TestFormOrganizer.moc"
