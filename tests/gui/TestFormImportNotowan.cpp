// The text-file quote import window on two real stooq.pl files (skipped without the market data
// beside the repository): the preview, a name changed by the user, the import with its summary
// and the reload, and a repeat that merges nothing.

#include "Dostepnosc.h"
#include "SrodowiskoTestowe.h"
#include "WsparcieOkien.h"

#include "core/market/ListKursow.h"
#include "gui/market/FormImportNotowan.h"
#include "support/KomunikatyTestowe.h"

#include <QPlainTextEdit>
#include <QStandardItemModel>
#include <QTableView>

using namespace merkat;
using namespace merkat::gui;
using merkat::test::Dziecko;
using merkat::test::TKatalogTestowy;
using merkat::test::TKomunikatyTestowe;
using merkat::test::TSrodowiskoTestowe;

namespace {

QString Wse(const char* plik) {
    return QDir(QStringLiteral(MERKAT_DEMO)).filePath(QStringLiteral("../../shared/data/wse/stooq-csv/")) +
           QString::fromLatin1(plik);
}

QString Komorka(QWidget* okno, int wiersz, int kolumna) {
    const QAbstractItemModel* m = Dziecko<QTableView>(okno, "ListViewPliki")->model();
    return m->index(wiersz, kolumna).data().toString();
}

} // namespace

class TestFormImportNotowan : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ImportsTwoRealFilesWithTheNamesShownOrTyped();
    void TheControlsAreNamedForScreenReaders();
};

void TestFormImportNotowan::ImportsTwoRealFilesWithTheNamesShownOrTyped() {
    if (!QFileInfo::exists(Wse("wig20_d.csv")) || !QFileInfo::exists(Wse("fw20_d.csv"))) {
        QSKIP("no real market data in ../shared/data/wse");
    }
    TKatalogTestowy root;
    TKomunikatyTestowe kom;
    TSrodowiskoTestowe s(root.Root(), kom);
    TFormImportNotowan okno(s);
    okno.resize(700, 500);
    okno.show();
    okno.WybierzPliki = [](QWidget*) {
        return QStringList{Wse("wig20_d.csv"), Wse("fw20_d.csv")};
    };
    test::Kliknij(&okno, "ButtonDodajPliki");
    // The preview: the name from the file's name, the kind guessed.
    QCOMPARE(Komorka(&okno, 0, 1), QStringLiteral("WIG20"));
    QCOMPARE(Komorka(&okno, 0, 2), QStringLiteral("A"));
    QCOMPARE(Komorka(&okno, 1, 1), QStringLiteral("FW20"));
    QVERIFY(Komorka(&okno, 0, 3).toLongLong() > 1000);
    const qint64 sesjiFw20 = Komorka(&okno, 1, 3).toLongLong();
    // The user names the futures file's instrument and gives its kind.
    auto* m = qobject_cast<QStandardItemModel*>(Dziecko<QTableView>(&okno, "ListViewPliki")->model());
    m->item(1, 1)->setText(QStringLiteral("FW20CIAGLY"));
    m->item(1, 2)->setText(QStringLiteral("F"));

    test::Kliknij(&okno, "ButtonImport");
    QTRY_VERIFY_WITH_TIMEOUT(!s.Wykonawca().Pracuje(), 120000);
    test::Zrzut(&okno, QStringLiteral("import-plikow.png")); // the manual's picture
    const QString wynik = Dziecko<QPlainTextEdit>(&okno, "MemoWynik")->toPlainText();
    QVERIFY2(wynik.contains(QStringLiteral("WIG20 (A): dopisano ")), qPrintable(wynik));
    QVERIFY2(wynik.contains(QStringLiteral("FW20CIAGLY (F): dopisano %1, pominięto 0").arg(sesjiFw20)),
             qPrintable(wynik));
    QCOMPARE(s.Przeladowania, 1);
    QVERIFY(root.Jest("dane/kursy/wgpw_all.dat"));
    QVERIFY(root.Jest("dane/kursy/FW20CIAGLY.kur"));
    // The database as the reload will read it: the futures under the typed name and kind.
    TListKursow baza;
    baza.Laduj(root.Sciezka("dane/kursy/wgpw.dat"), kom);
    QVERIFY(baza.WypelnijListe(TypKontraktow).contains(QStringLiteral("FW20CIAGLY")));
    QVERIFY2(kom.Bledy.empty(), kom.Bledy.empty() ? "" : qPrintable(kom.Bledy.front().tekst));

    // The same files again: the database already has every day, nothing is merged or reloaded.
    test::Kliknij(&okno, "ButtonImport");
    QTRY_VERIFY_WITH_TIMEOUT(!s.Wykonawca().Pracuje(), 120000);
    QVERIFY2(Dziecko<QPlainTextEdit>(&okno, "MemoWynik")
                 ->toPlainText()
                 .contains(QStringLiteral("WIG20 (A): dopisano 0")),
             qPrintable(Dziecko<QPlainTextEdit>(&okno, "MemoWynik")->toPlainText()));
    QCOMPARE(s.Przeladowania, 1);
}

void TestFormImportNotowan::TheControlsAreNamedForScreenReaders() {
    TKatalogTestowy root;
    TKomunikatyTestowe kom;
    TSrodowiskoTestowe s(root.Root(), kom);
    TFormImportNotowan okno(s);
    QCOMPARE(test::BezNazwyDostepnej(&okno).join(QStringLiteral(", ")), QString());
}

MERKAT_TEST_OKIEN(TestFormImportNotowan)
#include "TestFormImportNotowan.moc"
