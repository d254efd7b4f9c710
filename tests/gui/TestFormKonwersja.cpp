// The quote export window driven through its real controls: the field lists, a named set saved
// and read back, the export compared with merkat-cli's from the same set, and a stop in the
// middle of a long export.

#include "Dostepnosc.h"
#include "SrodowiskoTestowe.h"
#include "WsparcieOkien.h"

#include "core/common/Daty.h"
#include "core/market/RekordyKursow.h"
#include "gui/market/FormKonwersja.h"
#include "support/KomunikatyTestowe.h"

#include <QComboBox>
#include <QItemSelectionModel>
#include <QListView>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>

using namespace merkat;
using namespace merkat::gui;
using merkat::test::Dziecko;
using merkat::test::TKatalogTestowy;
using merkat::test::TKomunikatyTestowe;
using merkat::test::TSrodowiskoTestowe;

namespace {

// `ile` quotes: securities S0..S(ile/days) on consecutive days from 2004-03-15, the close with
// a thousands part for some.
void ZapiszHistorie(const TKatalogTestowy& root, int ile, int dni = 3) {
    QByteArray b(static_cast<qsizetype>(ile) * static_cast<qsizetype>(TKursPelny::Rozmiar), '\0');
    const double start = DniZDaty(QDate(2004, 3, 15));
    for (int i = 0; i < ile; ++i) {
        const double c = 100 + (i % 7) * 300.25;
        const TKursPelny k = KursPelnyDnia(TNapis16(QStringLiteral("S%1").arg(i / dni)), start + i % dni,
                                           c - 1, c + 1, c - 2, c, 1000 + i, 'A');
        k.Pisz(reinterpret_cast<std::uint8_t*>(b.data()) + static_cast<qsizetype>(i) * TKursPelny::Rozmiar);
    }
    test::ZapiszPlik(root.Sciezka("dane/kursy/wgpw_all.dat"), b);
}

// "A|B|C" as a list of texts.
QStringList Lista(const char* teksty) {
    return QString::fromUtf8(teksty).split(QLatin1Char('|'));
}

void Zaznacz(QListView* lista, std::initializer_list<int> wiersze) {
    lista->selectionModel()->clearSelection();
    for (int r : wiersze) {
        lista->selectionModel()->select(lista->model()->index(r, 0), QItemSelectionModel::Select);
    }
}

QStringList Wybrane(QWidget* okno) {
    QStringList w;
    const QAbstractItemModel* m = Dziecko<QListView>(okno, "ListBox2")->model();
    for (int i = 0; i < m->rowCount(); ++i) {
        w << m->index(i, 0).data().toString();
    }
    return w;
}

} // namespace

class TestFormKonwersja : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void TheFieldListButtonsChooseOrderAndRemoveFields();
    void ASavedSetReadsBackAndExportsAsTheCommandLineDoes();
    void AStopInTheMiddleOfALongExportReportsNoSuccess();
    void TheControlsAreNamedForScreenReaders();
};

void TestFormKonwersja::TheFieldListButtonsChooseOrderAndRemoveFields() {
    TKatalogTestowy root;
    TKomunikatyTestowe kom;
    TSrodowiskoTestowe s(root.Root(), kom);
    TFormKonwersja okno(s);
    okno.show();
    auto* l1 = Dziecko<QListView>(&okno, "ListBox1");
    auto* l2 = Dziecko<QListView>(&okno, "ListBox2");
    Zaznacz(l1, {0, 1, 5}); // NAME, DATE, CLOSE
    test::Kliknij(&okno, "SpeedButton1");
    QCOMPARE(Wybrane(&okno), (Lista("NAME|DATE|CLOSE")));
    // OPEN inserted after the first selected chosen row (DATE).
    Zaznacz(l1, {2});
    Zaznacz(l2, {1});
    test::Kliknij(&okno, "SpeedButton1");
    QCOMPARE(Wybrane(&okno), (Lista("NAME|DATE|OPEN|CLOSE")));
    // CLOSE up one place; the first row cannot go up.
    Zaznacz(l2, {3});
    test::Kliknij(&okno, "SpeedButton3");
    QCOMPARE(Wybrane(&okno), (Lista("NAME|DATE|CLOSE|OPEN")));
    Zaznacz(l2, {0});
    test::Kliknij(&okno, "SpeedButton3");
    QCOMPARE(Wybrane(&okno), (Lista("NAME|DATE|CLOSE|OPEN")));
    Zaznacz(l2, {3});
    test::Kliknij(&okno, "SpeedButton2");
    QCOMPARE(Wybrane(&okno), (Lista("NAME|DATE|CLOSE")));
    Dziecko<QPlainTextEdit>(&okno, "MemoSep")->setPlainText(QStringLiteral(";"));
    test::Kliknij(&okno, "Button1");
    QCOMPARE(okno.Ustawienia().Naglowek, QStringLiteral("name;date;close"));
    // The file-name choice is for many files only.
    QVERIFY(!Dziecko<QComboBox>(&okno, "ComboBoxNazwaPliku")->isEnabled());
    test::Kliknij(&okno, "RadioButtonRP");
    QVERIFY(Dziecko<QComboBox>(&okno, "ComboBoxNazwaPliku")->isEnabled());
    QVERIFY(kom.Cisza());
}

void TestFormKonwersja::ASavedSetReadsBackAndExportsAsTheCommandLineDoes() {
    TKatalogTestowy root;
    ZapiszHistorie(root, 12);
    TKomunikatyTestowe kom;
    TSrodowiskoTestowe s(root.Root(), kom);
    TFormKonwersja okno(s);
    okno.show();
    TUstawieniaKonwersji u;
    u.Wybrane = {QStringLiteral("NAME"), QStringLiteral("DATE"), QStringLiteral("CLOSE")};
    u.Separator = QStringLiteral(";");
    u.FormatDaty = QStringLiteral("rrrrmmdd");
    u.SeparatorTysiecy = SepTysiecySpacja;
    u.UzyjNaglowka = true;
    u.Naglowek = QStringLiteral("name;date;close");
    u.Cel = root.Sciezka("okno.txt");
    okno.UstawKontrolki(u);
    Dziecko<QComboBox>(&okno, "ComboBoxUstaw")->setEditText(QStringLiteral("Moj"));
    kom.Odpowiedzi = {mrYes, mrYes};
    test::Kliknij(&okno, "BitBtn2");
    // Changed, then read back: the stored letters show as NAZWA, DATA, CLOSE.
    TUstawieniaKonwersji inne;
    inne.Cel = u.Cel;
    okno.UstawKontrolki(inne);
    test::Kliknij(&okno, "BitBtn3");
    QCOMPARE(kom.Pytania, (Lista("Zapisać ustawienia?|Odczytać ustawienia?")));
    QCOMPARE(Wybrane(&okno), (Lista("NAZWA|DATA|CLOSE")));
    QCOMPARE(okno.Ustawienia().Separator, QStringLiteral(";"));

    test::Kliknij(&okno, "BitBtn1");
    QTRY_VERIFY(!s.Wykonawca().Pracuje());
    QCOMPARE(kom.Info, QStringList{QStringLiteral("Konwersja zakończyła się pomyślnie!")});
    test::Zrzut(&okno, QStringLiteral("konwersja.png"));
    const QByteArray zOkna = test::CzytajPlik(u.Cel);
    QVERIFY(zOkna.startsWith("name;date;close\r\nS0;20040315;100,00\r\nS0;20040316;400,25\r\n"));
    QVERIFY(zOkna.contains("S1;20040317;1 601,25\r\n"));

    // merkat-cli reads the same set from the same store: the settings of this process, which a
    // test keeps below its own home.
    QProcess cli;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"),
               QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    cli.setProcessEnvironment(env);
    s.MagazynUstawien().sync();
    cli.start(QStringLiteral(MERKAT_CLI),
              {QStringLiteral("--root"), root.Root(), QStringLiteral("quotes"), QStringLiteral("export"),
               QStringLiteral("--settings"), QStringLiteral("Moj"), QStringLiteral("--to"),
               root.Sciezka("cli.txt"), QStringLiteral("--replace")});
    QVERIFY(cli.waitForFinished(60000));
    QCOMPARE(cli.exitCode(), 0);
    QCOMPARE(test::CzytajPlik(root.Sciezka("cli.txt")), zOkna);
}

void TestFormKonwersja::AStopInTheMiddleOfALongExportReportsNoSuccess() {
    TKatalogTestowy root;
    ZapiszHistorie(root, 400000, 20);
    TKomunikatyTestowe kom;
    TSrodowiskoTestowe s(root.Root(), kom);
    TFormKonwersja okno(s);
    okno.show();
    TUstawieniaKonwersji u;
    u.Wybrane = {QStringLiteral("NAME"), QStringLiteral("DATE"), QStringLiteral("CLOSE")};
    u.Cel = root.Sciezka("dlugi.txt");
    okno.UstawKontrolki(u);
    auto* przerwij = Dziecko<QPushButton>(&okno, "ButtonPrzerwij");
    auto* pasek = Dziecko<QProgressBar>(&okno, "ProgressBar");
    auto* zakoncz = Dziecko<QPushButton>(&okno, "BitBtnK");
    // "Przerwij" is pressed as soon as the bar first moves: a fast build finishes the whole
    // export in a fraction of a second, so waiting any longer would stop nothing.
    bool zatrzymano = false;
    bool wTrakcie = false; // the bar moved, "Zakończ" off, "Przerwij" on
    QObject::connect(pasek, &QProgressBar::valueChanged, &okno, [&](int wartosc) {
        if (wartosc > 0 && !zatrzymano) {
            zatrzymano = true;
            wTrakcie = !zakoncz->isEnabled() && przerwij->isEnabled();
            QTest::mouseClick(przerwij, Qt::LeftButton);
        }
    });
    test::Kliknij(&okno, "BitBtn1");
    QTRY_VERIFY_WITH_TIMEOUT(!s.Wykonawca().Pracuje(), 60000);
    QVERIFY(zatrzymano);
    QVERIFY(wTrakcie);
    QVERIFY(!kom.Info.contains(QStringLiteral("Konwersja zakończyła się pomyślnie!")));
    QVERIFY(zakoncz->isEnabled());
    QCOMPARE(pasek->value(), 0);
    // Stopped before the file was complete: none was written.
    QVERIFY(!QFileInfo::exists(u.Cel));
}

void TestFormKonwersja::TheControlsAreNamedForScreenReaders() {
    TKatalogTestowy root;
    TKomunikatyTestowe kom;
    TSrodowiskoTestowe s(root.Root(), kom);
    TFormKonwersja okno(s);
    QCOMPARE(test::BezNazwyDostepnej(&okno).join(QStringLiteral(", ")), QString());
    QCOMPARE(test::NazwaDostepna(Dziecko<QWidget>(&okno, "EditFD")), QStringLiteral("Format daty"));
}

MERKAT_TEST_OKIEN(TestFormKonwersja)
#include "TestFormKonwersja.moc"
