// The archive window on a generated root: an export and a restore through its buttons and the
// program's runner, a damaged archive, and the command that closes the document windows first.

#include "Dostepnosc.h"
#include "SrodowiskoTestowe.h"
#include "WsparcieOkien.h"

#include "core/tools/Archiwum.h"
#include "gui/tools/FormArchiwe.h"
#include "support/KomunikatyTestowe.h"

#include <QProgressBar>
#include <QPushButton>

using namespace merkat;
using namespace merkat::gui;
using merkat::test::Dziecko;
using merkat::test::TAutomat;
using merkat::test::TKatalogTestowy;
using merkat::test::TKomunikatyTestowe;
using merkat::test::TSrodowiskoTestowe;

// The archive runs on the runner's thread: on a loaded machine with the sanitizers it can take
// longer than the default five seconds of a QTRY wait.
constexpr int CzasPracy = 60000;

namespace {

const QString Sukces = QStringLiteral("Archiwizacja portfeli i tabeli prowizji przebiegła pomyślnie!");
const QString SukcesImportu = QStringLiteral("Import portfeli i tabel prowizji przebiegł pomyślnie!");

// Two portfolios and one commission table; no tax table.
void Instalacja(const TKatalogTestowy& root) {
    test::ZapiszPlik(root.Sciezka("dane/portfele/Demo.prt"), QByteArray("portfel demo\0\x01\x02", 15));
    test::ZapiszPlik(root.Sciezka("dane/portfele/Emerytura.prt"), QByteArray(1000, 'e'));
    test::ZapiszPlik(root.Sciezka("dane/tab_prow/Dom maklerski.prw"), QByteArray("tabela"));
    QDir().mkpath(root.Sciezka("dane/tab_pod"));
}

} // namespace

class TestFormArchiwe : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ExportClosesWithOkAndRestoreBringsBackTheArchivedFilesOnly();
    void ADamagedArchiveReports803AndTheWindowStaysOpen();
    void TheCommandClosesTheDocumentWindowsOnlyAfterYes();
    void TheControlsAreNamedForScreenReaders();
};

void TestFormArchiwe::ExportClosesWithOkAndRestoreBringsBackTheArchivedFilesOnly() {
    TKatalogTestowy root;
    Instalacja(root);
    TKomunikatyTestowe kom;
    TSrodowiskoTestowe srodowisko(root.Root(), kom);
    TFormArchiwe okno(srodowisko);
    const QString plik = root.Sciezka("kopia.par");
    okno.WybierzPlik = [&](bool) {
        return plik;
    };
    okno.show();
    test::Kliknij(&okno, "Button1");
    QTRY_VERIFY_WITH_TIMEOUT(!okno.isVisible(), CzasPracy);
    QCOMPARE(okno.result(), int(QDialog::Accepted));
    QCOMPARE(kom.Info, QStringList{Sukces});
    // 4 + 2 × 260 + 15 + 1000, then 4 + 260 + 6, then 4 (no tax table).
    QCOMPARE(QFileInfo(plik).size(), qint64(4 + 2 * 260 + 15 + 1000 + 4 + 260 + 6 + 4));
    QCOMPARE(Dziecko<QProgressBar>(&okno, "ProgressBar")->value(), 0);

    // A portfolio changed, one deleted, a third added: the restore asks, then brings back the two
    // and the table and leaves the third.
    test::ZapiszPlik(root.Sciezka("dane/portfele/Demo.prt"), QByteArray("zmieniony"));
    QFile::remove(root.Sciezka("dane/portfele/Emerytura.prt"));
    test::ZapiszPlik(root.Sciezka("dane/portfele/Trzeci.prt"), QByteArray("trzeci"));
    kom.Odpowiedzi.push_back(mrYes);
    okno.show();
    test::Kliknij(&okno, "Button2");
    QTRY_COMPARE_WITH_TIMEOUT(kom.Info.size(), 2, CzasPracy);
    QCOMPARE(kom.Info.last(), SukcesImportu);
    QCOMPARE(kom.Pytania,
             QStringList{QStringLiteral("Czy napewno przywrócić dane o portfelach i tabelach prowizji "
                                        "z pliku: ") +
                         QFileInfo(plik).absoluteFilePath() +
                         QStringLiteral("?\rObecne dane zostaną usunięte!")});
    QVERIFY(okno.isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(Dziecko<QPushButton>(&okno, "Button1")->isEnabled(), CzasPracy);
    QCOMPARE(test::CzytajPlik(root.Sciezka("dane/portfele/Demo.prt")),
             QByteArray("portfel demo\0\x01\x02", 15));
    QCOMPARE(test::CzytajPlik(root.Sciezka("dane/portfele/Emerytura.prt")), QByteArray(1000, 'e'));
    QCOMPARE(test::CzytajPlik(root.Sciezka("dane/portfele/Trzeci.prt")), QByteArray("trzeci"));

    // The answer no restores nothing.
    test::ZapiszPlik(root.Sciezka("dane/portfele/Demo.prt"), QByteArray("znowu"));
    kom.Odpowiedzi.push_back(mrNo);
    test::Kliknij(&okno, "Button2");
    QCOMPARE(kom.Pytania.size(), 2);
    QCOMPARE(test::CzytajPlik(root.Sciezka("dane/portfele/Demo.prt")), QByteArray("znowu"));
    QVERIFY(kom.Bledy.empty());
    // "ZAMKNIJ" closes with cancel.
    test::Kliknij(&okno, "Button5");
    QVERIFY(!okno.isVisible());
    QCOMPARE(okno.result(), int(QDialog::Rejected));
}

void TestFormArchiwe::ADamagedArchiveReports803AndTheWindowStaysOpen() {
    TKatalogTestowy root;
    Instalacja(root);
    TKomunikatyTestowe kom;
    TSrodowiskoTestowe srodowisko(root.Root(), kom);
    const QString plik = root.Sciezka("kopia.par");
    QVERIFY(TArchiwum(root.Root(), kom).Eksportuj(plik));
    // Cut in the middle of the second portfolio's bytes.
    QByteArray dane = test::CzytajPlik(plik);
    dane.truncate(4 + 260 + 15 + 260 + 500);
    test::ZapiszPlik(plik, dane);
    test::ZapiszPlik(root.Sciezka("dane/portfele/Demo.prt"), QByteArray("zmieniony"));
    kom.Info.clear();
    kom.Odpowiedzi.push_back(mrYes);
    TFormArchiwe okno(srodowisko);
    okno.WybierzPlik = [&](bool) {
        return plik;
    };
    okno.show();
    test::Kliknij(&okno, "Button2");
    QTRY_COMPARE_WITH_TIMEOUT(kom.NumeryBledow(), QStringList{QStringLiteral("803")}, CzasPracy);
    QVERIFY(okno.isVisible());
    QVERIFY(kom.Info.isEmpty());
    // The entry before the cut is restored.
    QCOMPARE(test::CzytajPlik(root.Sciezka("dane/portfele/Demo.prt")),
             QByteArray("portfel demo\0\x01\x02", 15));
    // An export into a folder that does not exist reports 802. The error comes before the job has
    // given the buttons back; a click on a disabled button would do nothing.
    QTRY_VERIFY_WITH_TIMEOUT(Dziecko<QPushButton>(&okno, "Button1")->isEnabled(), CzasPracy);
    okno.WybierzPlik = [&](bool) {
        return root.Sciezka("nie/ma/kopia.par");
    };
    test::Kliknij(&okno, "Button1");
    QTRY_COMPARE_WITH_TIMEOUT(kom.NumeryBledow(), (QStringList{QStringLiteral("803"), QStringLiteral("802")}),
                              CzasPracy);
    QTRY_VERIFY_WITH_TIMEOUT(Dziecko<QPushButton>(&okno, "Button1")->isEnabled(), CzasPracy);
    QVERIFY(okno.isVisible());
}

void TestFormArchiwe::TheCommandClosesTheDocumentWindowsOnlyAfterYes() {
    TKatalogTestowy root;
    TKomunikatyTestowe kom;
    TSrodowiskoTestowe srodowisko(root.Root(), kom);
    srodowisko.UtworzOkna();
    const TPolecenieGlowne* polecenie = Rejestr().Polecenie(QStringLiteral("&Archiwizuj dane programu..."));
    QVERIFY(polecenie && srodowisko.Okno<TFormArchiwe>());
    srodowisko.DodajOknoPotomne(new QWidget)->show();

    kom.Odpowiedzi.push_back(mrNo);
    TAutomat automat;
    polecenie->Wykonaj(srodowisko);
    QCOMPARE(kom.Pytania, QStringList{TekstZamknieciaDoArchiwizacji()});
    QCOMPARE(srodowisko.ZamknieciaOkien, 0);
    QCOMPARE(srodowisko.OknaPotomne().size(), 1);

    kom.Odpowiedzi.push_back(mrYes);
    automat.Potem([](QWidget* w) { test::Kliknij(w, "Button5"); });
    polecenie->Wykonaj(srodowisko);
    QVERIFY2(automat.Gotowe(), qPrintable(automat.Opis()));
    QCOMPARE(automat.Pokazane(), QStringList{QStringLiteral("Archiwizacja danych...")});
    QCOMPARE(srodowisko.ZamknieciaOkien, 1);
    QTRY_VERIFY_WITH_TIMEOUT(srodowisko.OknaPotomne().isEmpty(), CzasPracy);

    // With nothing open there is no question.
    automat.Potem([](QWidget* w) { test::Kliknij(w, "Button5"); });
    polecenie->Wykonaj(srodowisko);
    QVERIFY2(automat.Gotowe(), qPrintable(automat.Opis()));
    QCOMPARE(kom.Pytania.size(), 2);
}

void TestFormArchiwe::TheControlsAreNamedForScreenReaders() {
    TKatalogTestowy root;
    TKomunikatyTestowe kom;
    TSrodowiskoTestowe srodowisko(root.Root(), kom);
    TFormArchiwe okno(srodowisko);
    QVERIFY2(test::BezNazwyDostepnej(&okno).isEmpty(),
             qPrintable(test::BezNazwyDostepnej(&okno).join(QStringLiteral(", "))));
    okno.show();
    test::Zrzut(&okno, QStringLiteral("archiwum.png"));
}

MERKAT_TEST_OKIEN(TestFormArchiwe)
#include "TestFormArchiwe.moc"
