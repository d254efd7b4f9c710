// The update import window driven through its real controls on a copy of the demo installation:
// the listing of the demo packages, the import with the reload after it, the day list that
// lists them no more, the mail window after the reload, and the exclusive-access question of the
// command.

#include "Dostepnosc.h"
#include "SrodowiskoTestowe.h"
#include "WsparcieOkien.h"

#include "core/import/ImportAktualizacji.h"
#include "core/shell/Kodowanie.h"
#include "gui/market/FormAktualizuj.h"
#include "gui/market/FormPoczta.h"
#include "gui/tools/FormReklama.h"
#include "support/KomunikatyTestowe.h"

#include <QDirIterator>
#include <QListView>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace merkat;
using namespace merkat::gui;
using merkat::test::Dziecko;
using merkat::test::TAutomat;
using merkat::test::TKomunikatyTestowe;
using merkat::test::TSrodowiskoTestowe;

namespace {

void Kopiuj(const QString& z, const QString& do_) {
    QDirIterator it(z, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString plik = it.next();
        const QString cel = do_ + plik.mid(z.size());
        QDir().mkpath(QFileInfo(cel).absolutePath());
        QFile::copy(plik, cel);
    }
}

// A running program's root made from the demo: the day list unscrambled into tmp/dats.ini.
struct TDemo {
    QTemporaryDir dir;
    TDemo() {
        Kopiuj(QStringLiteral(MERKAT_DEMO), dir.path());
        QDir().mkpath(dir.filePath(QStringLiteral("tmp")));
        DekodujListeDni(dir.path());
    }
    QString Root() const { return dir.path(); }
    QString Pakiety() const { return dir.filePath(QStringLiteral("pakiety")); }
};

QStringList Podpisy(QWidget* okno) {
    QStringList w;
    const QAbstractItemModel* m = Dziecko<QListView>(okno, "ListBox")->model();
    for (int i = 0; i < m->rowCount(); ++i) {
        w << m->index(i, 0).data().toString();
    }
    return w;
}

qint64 RozmiarHistorii(const TDemo& d) {
    return QFileInfo(d.dir.filePath(QStringLiteral("dane/kursy/wgpw_all.dat"))).size();
}

} // namespace

class TestFormAktualizuj : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ImportsTheDemoPackagesAndTheReloadRuns();
    void OpenWindowsAreClosedOnlyAfterTheQuestion();
    void AFolderTypedInThenImportedKeepsTheChosenPackages();
    void TheMessagesWindowShowsItselfAfterAnImportWithNewMessages_data();
    void TheMessagesWindowShowsItselfAfterAnImportWithNewMessages();
    void TheMailIsShownOnceInItsWindowAfterTheReload_data();
    void TheMailIsShownOnceInItsWindowAfterTheReload();
    void TheControlsAreNamedForScreenReaders();
};

void TestFormAktualizuj::ImportsTheDemoPackagesAndTheReloadRuns() {
    TDemo d;
    TKomunikatyTestowe kom;
    TSrodowiskoTestowe s(d.Root(), kom);
    s.UtworzOkna();
    ZapiszFolderImportu(d.Pakiety());
    const qint64 przed = RozmiarHistorii(d);
    QStringList listaPrzed;
    TAutomat automat;
    automat.Potem([&](QWidget* w) {
        listaPrzed = Podpisy(w);
        test::Zrzut(w, QStringLiteral("aktualizuj.png"));
        test::Kliknij(w, "SpeedButtonSA");
        test::Kliknij(w, "BitBtnGO");
        // The window closes with OK once the import ran to its end.
    });
    const TPolecenieGlowne* p = Rejestr().Polecenie(QStringLiteral("Pobieranie notowań..."));
    QVERIFY(p);
    p->Wykonaj(s);
    QVERIFY2(automat.Gotowe(), qPrintable(automat.Opis()));
    QCOMPARE(listaPrzed,
             (QStringList{QStringLiteral("2025-01-02 (czwartek)"), QStringLiteral("2025-01-03 (piątek)")}));
    auto* okno = s.Okno<TFormAktualizuj>();
    QVERIFY(okno->ZakonczonoImport());
    QCOMPARE(okno->Import().DopisaneDni(), 2);
    QCOMPARE(s.Przeladowania, 1);
    QVERIFY(RozmiarHistorii(d) > przed);
    QVERIFY2(kom.Bledy.empty(), kom.Bledy.empty() ? "" : qPrintable(kom.Bledy.front().tekst));

    // Shown again on the same folder: both days are imported, nothing is listed.
    TAutomat drugi;
    QStringList listaPo;
    drugi.Potem([&](QWidget* w) {
        listaPo = Podpisy(w);
        test::Kliknij(w, "BitBtnAnuluj");
    });
    p->Wykonaj(s);
    QVERIFY2(drugi.Gotowe(), qPrintable(drugi.Opis()));
    QCOMPARE(listaPo, QStringList());
    QCOMPARE(s.Przeladowania, 1);
}

void TestFormAktualizuj::OpenWindowsAreClosedOnlyAfterTheQuestion() {
    TDemo d;
    TKomunikatyTestowe kom;
    TSrodowiskoTestowe s(d.Root(), kom);
    s.UtworzOkna();
    ZapiszFolderImportu(d.Pakiety());
    s.DodajOknoPotomne(new QWidget)->show();
    const TPolecenieGlowne* p = Rejestr().Polecenie(QStringLiteral("Uaktualnij bazę"));
    QVERIFY(p);
    // No: nothing closes and the window does not show.
    kom.Odpowiedzi = {mrNo};
    TAutomat nic;
    p->Wykonaj(s);
    QVERIFY2(nic.Gotowe() && nic.Pokazane().isEmpty(), qPrintable(nic.Opis()));
    QCOMPARE(s.OknaPotomne().size(), 1);
    // Yes: the child windows close, then the window shows.
    kom.Odpowiedzi = {mrYes};
    TAutomat tak;
    tak.Potem([](QWidget* w) { test::Kliknij(w, "BitBtnAnuluj"); });
    p->Wykonaj(s);
    QVERIFY2(tak.Gotowe(), qPrintable(tak.Opis()));
    QTRY_COMPARE(s.OknaPotomne().size(), 0);
    QCOMPARE(kom.Pytania,
             QStringList(2, QStringLiteral(
                                "Program musi zamknąć wszystkie otwarte okna portfeli i kursów!\rCzy zrobić "
                                "to teraz?")));
    QCOMPARE(s.Przeladowania, 0);
}

void TestFormAktualizuj::AFolderTypedInThenImportedKeepsTheChosenPackages() {
    TDemo d;
    TKomunikatyTestowe kom;
    TSrodowiskoTestowe s(d.Root(), kom);
    s.UtworzOkna();
    // The window opens on another folder; the user types the packages' folder and presses Enter.
    ZapiszFolderImportu(d.Root());
    QStringList lista;
    TAutomat automat;
    automat.Potem([&](QWidget* w) {
        test::Wpisz(w, "EditFolder", d.Pakiety());
        test::Klawisz(w, Qt::Key_Return);
        lista = Podpisy(w);
        test::Kliknij(w, "SpeedButtonSA");
        // The press takes the focus from the folder field: that must not list the folder anew and
        // drop the selection just made.
        test::Kliknij(w, "BitBtnGO");
    });
    const TPolecenieGlowne* p = Rejestr().Polecenie(QStringLiteral("Pobieranie notowań..."));
    QVERIFY(p);
    p->Wykonaj(s);
    QVERIFY2(automat.Gotowe(), qPrintable(automat.Opis()));
    QCOMPARE(lista.size(), 2);
    auto* okno = s.Okno<TFormAktualizuj>();
    QVERIFY(okno->ZakonczonoImport());
    QCOMPARE(okno->Import().DopisaneDni(), 2);
    QCOMPARE(WczytajFolderImportu(), QDir::cleanPath(d.Pakiety()));
}

void TestFormAktualizuj::TheMessagesWindowShowsItselfAfterAnImportWithNewMessages_data() {
    QTest::addColumn<QByteArray>("wiadomosc");
    QTest::addColumn<bool>("pokazane");
    // The demo's message, as it came: counts as new.
    QTest::newRow("new") << QByteArray() << true;
    // Already read: nothing new, the window stays hidden.
    QTest::newRow("read") << QByteArray("demo\r\nWitamy\r\n5\r\nREADED\r\n") << false;
}

void TestFormAktualizuj::TheMessagesWindowShowsItselfAfterAnImportWithNewMessages() {
    QFETCH(QByteArray, wiadomosc);
    QFETCH(bool, pokazane);
    TDemo d;
    if (!wiadomosc.isEmpty()) {
        test::ZapiszPlik(d.dir.filePath(QStringLiteral("dane/pic/other/demo.txt")), wiadomosc);
    }
    TKomunikatyTestowe kom;
    TSrodowiskoTestowe s(d.Root(), kom);
    s.UtworzOkna();
    auto* reklamy = s.Okno<TFormReklama>();
    QVERIFY(reklamy);
    ZapiszFolderImportu(d.Pakiety());
    const TPolecenieGlowne* p = Rejestr().Polecenie(QStringLiteral("Uaktualnij bazę"));
    QVERIFY(p);

    // Closed without importing: no reload, and the messages window is not shown.
    {
        TAutomat anulowany;
        anulowany.Potem([](QWidget* w) { test::Kliknij(w, "BitBtnAnuluj"); });
        p->Wykonaj(s);
        QVERIFY2(anulowany.Gotowe(), qPrintable(anulowany.Opis()));
        QVERIFY(!reklamy->isVisible());
    }

    TAutomat automat;
    automat.Potem([](QWidget* w) {
        test::Kliknij(w, "SpeedButtonSA");
        test::Kliknij(w, "BitBtnGO");
    });
    p->Wykonaj(s);
    QVERIFY2(automat.Gotowe(), qPrintable(automat.Opis()));
    QCOMPARE(s.Przeladowania, 1);
    QCOMPARE(reklamy->isVisible(), pokazane);
    QCOMPARE(reklamy->HasNew(), pokazane);
    QCOMPARE(reklamy->Reklamy().Wiersze().size(), std::size_t(1));
    if (pokazane) {
        test::Zrzut(reklamy, QStringLiteral("reklama-po-imporcie.png"));
    }
    QVERIFY2(kom.Bledy.empty(), kom.Bledy.empty() ? "" : qPrintable(kom.Bledy.front().tekst));
}

void TestFormAktualizuj::TheMailIsShownOnceInItsWindowAfterTheReload_data() {
    QTest::addColumn<QByteArray>("poczta");
    QTest::addColumn<QString>("pokazana"); // the window's text; null: no window
    QTest::addColumn<bool>("zostaje");     // the file is still there after the import
    // Windows-1250 with the line ends of that system: Polish letters as such, one line per line.
    QTest::newRow("cp1250") << QByteArray("Szanowni Pa\xf1stwo,\r\nnotowania z \xbf\xf3\xb3tym "
                                          "\x9cwiat\xb3"
                                          "em s\xb9 ju\xbf dost\xeapne.\r\n")
                            << QStringLiteral("Szanowni Państwo,\nnotowania z żółtym światłem są już "
                                              "dostępne.\n")
                            << false;
    // Nothing to read: no window, yet the file goes.
    QTest::newRow("blank") << QByteArray(" \r\n\t\r\n") << QString() << false;
    // Too large to be a note: reported, and left for the next import.
    QTest::newRow("too large") << QByteArray((qint64(4) << 20) + 1, 'x') << QString() << true;
}

void TestFormAktualizuj::TheMailIsShownOnceInItsWindowAfterTheReload() {
    QFETCH(QByteArray, poczta);
    QFETCH(QString, pokazana);
    QFETCH(bool, zostaje);
    TDemo d;
    // The mail lies in tmp/ when the import ends, as the data service leaves it beside the packages.
    const QString plik = d.dir.filePath(QStringLiteral("tmp/poczta.txt"));
    test::ZapiszPlik(plik, poczta);
    TKomunikatyTestowe kom;
    TSrodowiskoTestowe s(d.Root(), kom);
    s.UtworzOkna();
    ZapiszFolderImportu(d.Pakiety());

    TAutomat automat;
    automat.Potem([](QWidget* w) {
        test::Kliknij(w, "SpeedButtonSA");
        test::Kliknij(w, "BitBtnGO");
    });
    struct {
        QString tytul, tekst, nazwaTresci;
        bool tylkoDoOdczytu = false, plikJest = true, przeladowano = false;
        QStringList bezNazwy;
    } widziane;
    if (!pokazana.isNull()) {
        automat.Potem([&](QWidget* w) {
            widziane.tytul = w->windowTitle();
            auto* memo = Dziecko<QPlainTextEdit>(w, "MemoPoczta");
            if (memo) {
                widziane.tekst = memo->toPlainText();
                widziane.tylkoDoOdczytu = memo->isReadOnly();
                widziane.nazwaTresci = test::NazwaDostepna(memo);
            }
            widziane.bezNazwy = test::BezNazwyDostepnej(w);
            widziane.plikJest = QFile::exists(plik);
            widziane.przeladowano = s.Przeladowania == 1;
            test::Zrzut(w, QStringLiteral("poczta.png"));
            test::Kliknij(w, "ButtonZamknij");
        });
    }
    const TPolecenieGlowne* p = Rejestr().Polecenie(QStringLiteral("Pobieranie notowań..."));
    QVERIFY(p);
    p->Wykonaj(s);
    QVERIFY2(automat.Gotowe(), qPrintable(automat.Opis()));
    QCOMPARE(s.Przeladowania, 1);
    if (!pokazana.isNull()) {
        QCOMPARE(widziane.tytul, QStringLiteral("Poczta"));
        QCOMPARE(widziane.tekst, pokazana);
        QVERIFY(widziane.tylkoDoOdczytu);
        QCOMPARE(widziane.nazwaTresci, QStringLiteral("Treść"));
        QCOMPARE(widziane.bezNazwy.join(QStringLiteral(", ")), QString());
        // Shown after the reload, and already gone from tmp/ while it is on the screen.
        QVERIFY(widziane.przeladowano);
        QVERIFY(!widziane.plikJest);
    }
    QCOMPARE(QFile::exists(plik), zostaje);
    if (zostaje) {
        QCOMPARE(kom.NumeryBledow().size(), 1);
        QVERIFY(kom.NumeryBledow().front().startsWith(QStringLiteral("MK001")));
        QCOMPARE(test::CzytajPlik(plik), poczta);
    } else {
        QVERIFY2(kom.Bledy.empty(), kom.Bledy.empty() ? "" : qPrintable(kom.Bledy.front().tekst));
    }
}

void TestFormAktualizuj::TheControlsAreNamedForScreenReaders() {
    TDemo d;
    TKomunikatyTestowe kom;
    TSrodowiskoTestowe s(d.Root(), kom);
    TFormAktualizuj okno(s);
    QCOMPARE(test::BezNazwyDostepnej(&okno).join(QStringLiteral(", ")), QString());
}

MERKAT_TEST_OKIEN(TestFormAktualizuj)
#include "TestFormAktualizuj.moc"
