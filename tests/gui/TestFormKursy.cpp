// The quote window and the split window driven through their real controls, in a window
// environment of the test's own, on a small quote database the test writes.

#include "Dostepnosc.h"
#include "SrodowiskoTestowe.h"
#include "WsparcieOkien.h"

#include "core/common/Daty.h"
#include "core/market/RekordyKursow.h"
#include "core/market/Split.h"
#include "gui/market/FormKursy.h"
#include "gui/market/FormSplit.h"
#include "support/KomunikatyTestowe.h"

#include <QCandlestickSeries>
#include <QCandlestickSet>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QImageReader>
#include <QLabel>
#include <QLineSeries>
#include <QMdiSubWindow>
#include <QSettings>
#include <QSpinBox>
#include <QTableView>
#include <QToolButton>

using namespace merkat;
using namespace merkat::gui;
using merkat::test::Dziecko;
using merkat::test::TAutomat;
using merkat::test::TKatalogTestowy;
using merkat::test::TKomunikatyTestowe;
using merkat::test::TSrodowiskoTestowe;

namespace {

double Dzien(const char* tekst) {
    double d = 0;
    CzytajDate(QString::fromLatin1(tekst), d);
    return d;
}

// PKO quoted 30 days from 2004-03-01 at 10, 11, ... 39; KGHM twice; a bond DS1109 at 101,5.
void ZapiszBaze(const TKatalogTestowy& root) {
    std::vector<TKursBazy> r;
    for (int i = 0; i < 30; ++i) {
        r.push_back(KursBazyDnia(TNapis16(QStringLiteral("PKO")), Dzien("2004-03-01") + i, 10 + i, 'A'));
    }
    r.push_back(KursBazyDnia(TNapis16(QStringLiteral("KGHM")), Dzien("2004-03-01"), 50, 'A'));
    r.push_back(KursBazyDnia(TNapis16(QStringLiteral("KGHM")), Dzien("2004-03-02"), 45, 'A'));
    r.push_back(KursBazyDnia(TNapis16(QStringLiteral("DS1109")), Dzien("2004-03-02"), 101.5, 'O'));
    QByteArray b(static_cast<qsizetype>(r.size() * TKursBazy::Rozmiar), '\0');
    for (std::size_t i = 0; i < r.size(); ++i) {
        r[i].Pisz(reinterpret_cast<std::uint8_t*>(b.data()) + i * TKursBazy::Rozmiar);
    }
    test::ZapiszPlik(root.Sciezka("dane/kursy/wgpw.dat"), b);
    test::ZapiszPlik(root.Sciezka("dane/kursy/obligacje.nom"), "DS=1000\r\n");
}

struct TRynek {
    TKatalogTestowy root;
    TKomunikatyTestowe kom;
    TSrodowiskoTestowe srodowisko{root.Root(), kom};
    TRynek() {
        ZapiszBaze(root);
        srodowisko.Baza().Laduj(root.Sciezka("dane/kursy/wgpw.dat"), kom);
    }
};

QString Tekst(QWidget* okno, const char* etykieta) {
    return Dziecko<QLabel>(okno, etykieta)->text();
}

void Narysuj(TFormKursy& okno, const char* typ, const char* nazwa) {
    auto* t = Dziecko<QComboBox>(&okno, "ComboBoxPTyp");
    t->setCurrentIndex(t->findText(QString::fromLatin1(typ)));
    auto* p = Dziecko<QComboBox>(&okno, "ComboBoxPap");
    p->setEditText(QString::fromLatin1(nazwa));
    test::Kliknij(&okno, "ToolButtonOK");
}

// PKO.kur with the sessions of PKO's first 20 days: open half below the close, high and low one
// beside it.
void ZapiszSesje(const TKatalogTestowy& root) {
    QByteArray b(20 * static_cast<qsizetype>(TKursPelny::Rozmiar), '\0');
    for (int i = 0; i < 20; ++i) {
        const double c = 10 + i;
        KursPelnyDnia(TNapis16(QStringLiteral("PKO")), Dzien("2004-03-01") + i, c - 0.5, c + 1, c - 1, c, 100,
                      'A')
            .Pisz(reinterpret_cast<std::uint8_t*>(b.data()) +
                  i * static_cast<qsizetype>(TKursPelny::Rozmiar));
    }
    test::ZapiszPlik(root.Sciezka("dane/kursy/PKO.kur"), b);
}

QList<QPointF> Punkty(TFormKursy& okno) {
    auto* widok = Dziecko<QChartView>(&okno, "Chart");
    return static_cast<QLineSeries*>(widok->chart()->series().front())->points();
}

} // namespace

class TestFormKursy : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every test starts with the chart's options as a first run has them.
    void init() {
        QSettings(QStringLiteral("Valdor"), QStringLiteral("MK")).remove(QStringLiteral("Wykres"));
    }
    void CandlesAndAveragesAreOptionsTheWindowRemembers();
    void DrawsTheChosenSecurityWithItsLabelsAndDates();
    void NarrowWidenAndTheDateBoxesChangeTheLine();
    void TheMouseReadsTheDateAndPriceUnderIt();
    void SavesTheChartAsABitmapAndAnUnknownNameIsRefused();
    void TheToolButtonOpensAnyNumberOfWindows();
    void TheSplitWindowAddsASplitAndTheChartFollows();
    void TheSplitWindowClosedByItsFrameWritesNothing();
    void TheControlsAreNamedForScreenReaders();
};

void TestFormKursy::DrawsTheChosenSecurityWithItsLabelsAndDates() {
    TRynek r;
    TFormKursy okno(r.srodowisko);
    okno.resize(1100, 600);
    okno.show();
    okno.Zaladuj();
    auto* pap = Dziecko<QComboBox>(&okno, "ComboBoxPap");
    QCOMPARE(pap->count(), 2); // the shares PKO and KGHM
    Narysuj(okno, "A", "PKO");
    QVERIFY(r.kom.Cisza());
    QCOMPARE(okno.windowTitle(), QStringLiteral("PKO"));
    QCOMPARE(Tekst(&okno, "LabelCT"), QStringLiteral("PKO    [39,00]"));
    // 38 -> 39: +2,63 %, green.
    QCOMPARE(Tekst(&okno, "LabelZm"), QStringLiteral("2,63%"));
    QCOMPARE(Dziecko<QLabel>(&okno, "LabelZm")->palette().color(QPalette::WindowText), QColor(Qt::green));
    QCOMPARE(Punkty(okno).size(), 30);
    QCOMPARE(Punkty(okno).back(), QPointF(29, 39));
    auto* od = Dziecko<QComboBox>(&okno, "ComboBoxOd");
    auto* do_ = Dziecko<QComboBox>(&okno, "ComboBoxDo");
    QCOMPARE(od->currentText(), QStringLiteral("2004-03-01"));
    QCOMPARE(do_->currentText(), QStringLiteral("2004-03-30"));

    Narysuj(okno, "A", "KGHM");
    QCOMPARE(Tekst(&okno, "LabelZm"), QStringLiteral("-10,00%"));
    QCOMPARE(Dziecko<QLabel>(&okno, "LabelZm")->palette().color(QPalette::WindowText), QColor(Qt::red));
    // The bond in money per bond: 101,5 % of 1000.
    Narysuj(okno, "O", "DS1109");
    QCOMPARE(Tekst(&okno, "LabelCT"), QStringLiteral("DS1109    [1 015,00]"));
    QCOMPARE(Tekst(&okno, "LabelZm"), QString());
    test::Zrzut(&okno, QStringLiteral("kursy-ds.png"));
    Narysuj(okno, "A", "PKO");
    test::Zrzut(&okno, QStringLiteral("kursy.png"));
}

void TestFormKursy::CandlesAndAveragesAreOptionsTheWindowRemembers() {
    TRynek r;
    ZapiszSesje(r.root);
    TFormKursy okno(r.srodowisko);
    okno.resize(1100, 600);
    okno.show();
    okno.Zaladuj();
    Narysuj(okno, "A", "PKO");
    const charts::TWykresKursow& w = okno.Rysunek();
    auto* swiece = Dziecko<QCheckBox>(&okno, "CheckBoxSwiece");
    auto* prosta = Dziecko<QCheckBox>(&okno, "CheckBoxProsta");
    auto* wykladnicza = Dziecko<QCheckBox>(&okno, "CheckBoxWykladnicza");
    // Off by default: the line alone.
    QVERIFY(!swiece->isChecked() && !prosta->isChecked() && !wykladnicza->isChecked());
    QVERIFY(!w.SeriaSwiec()->isVisible());
    QCOMPARE(w.SeriaSwiec()->count(), 0);
    QVERIFY(w.SeriaProsta()->points().isEmpty() && w.SeriaWykladnicza()->points().isEmpty());
    QCOMPARE(Punkty(okno).size(), 30);

    // The candles of the 20 sessions stand instead of the line, at the points' x values.
    test::Kliknij(&okno, "CheckBoxSwiece");
    QVERIFY(swiece->isChecked());
    QVERIFY(w.SeriaSwiec()->isVisible());
    QVERIFY(!w.SeriaZamkniecia()->isVisible());
    const QList<QCandlestickSet*> sety = w.SeriaSwiec()->sets();
    QCOMPARE(sety.size(), 20);
    QCOMPARE(sety[3]->timestamp(), 3.0);
    QCOMPARE(sety[3]->open(), 12.5);
    QCOMPARE(sety[3]->high(), 14.0);
    QCOMPARE(sety[3]->low(), 12.0);
    QCOMPARE(sety[3]->close(), 13.0);

    // Both averages of 5: from point 5 on, 26 values; the first is the mean of 10..14.
    Dziecko<QSpinBox>(&okno, "SpinBoxDlugosc")->setValue(5);
    test::Kliknij(&okno, "CheckBoxProsta");
    test::Kliknij(&okno, "CheckBoxWykladnicza");
    QCOMPARE(w.SeriaProsta()->points().size(), 26);
    QCOMPARE(w.SeriaProsta()->points().front(), QPointF(4, 12));
    QCOMPARE(w.SeriaWykladnicza()->points().size(), 26);
    QCOMPARE(w.SeriaWykladnicza()->points().front(), QPointF(4, 12));
    // At the end the mean of 35..39; on a straight line the exponential one lags as much.
    QCOMPARE(w.SeriaProsta()->points().back(), QPointF(29, 37));
    QCOMPARE(w.SeriaWykladnicza()->points().back(), QPointF(29, 37));
    test::Zrzut(&okno, QStringLiteral("kursy-swiece.png"));

    // Narrowed by five: the range starts at point 6, the averages carry the points before it.
    test::Kliknij(&okno, "Button6");
    QCOMPARE(w.SeriaSwiec()->count(), 15);
    QCOMPARE(w.SeriaSwiec()->sets().front()->close(), 15.0);
    QCOMPARE(w.SeriaProsta()->points().size(), 25);
    QCOMPARE(w.SeriaProsta()->points().front(), QPointF(0, 13)); // the mean of 11..15

    // Remembered: the next window opens with the same options.
    QSettings& u = r.srodowisko.MagazynUstawien();
    QCOMPARE(u.value(QStringLiteral("Wykres/Swiece")).toBool(), true);
    TFormKursy drugie(r.srodowisko);
    QVERIFY(Dziecko<QCheckBox>(&drugie, "CheckBoxSwiece")->isChecked());
    QVERIFY(Dziecko<QCheckBox>(&drugie, "CheckBoxProsta")->isChecked());
    QVERIFY(Dziecko<QCheckBox>(&drugie, "CheckBoxWykladnicza")->isChecked());
    QCOMPARE(Dziecko<QSpinBox>(&drugie, "SpinBoxDlugosc")->value(), 5);

    // A security without a company file keeps its line with the candles ticked.
    Narysuj(okno, "A", "KGHM");
    QVERIFY(r.kom.Cisza());
    QVERIFY(!w.SeriaSwiec()->isVisible());
    QCOMPARE(w.SeriaSwiec()->count(), 0);
    QCOMPARE(Punkty(okno).size(), 2);
    QVERIFY(w.SeriaZamkniecia()->isVisible());

    // Everything off again: the line of PKO alone, and so remembered.
    Narysuj(okno, "A", "PKO");
    QCOMPARE(w.SeriaSwiec()->count(), 20);
    for (const char* c : {"CheckBoxSwiece", "CheckBoxProsta", "CheckBoxWykladnicza"}) {
        test::Kliknij(&okno, c);
    }
    QVERIFY(!w.SeriaSwiec()->isVisible());
    QCOMPARE(Punkty(okno).size(), 30);
    QVERIFY(w.SeriaProsta()->points().isEmpty() && w.SeriaWykladnicza()->points().isEmpty());
    QCOMPARE(u.value(QStringLiteral("Wykres/SredniaProsta")).toBool(), false);
    QCOMPARE(TFormKursy(r.srodowisko).findChild<QCheckBox*>(QStringLiteral("CheckBoxSwiece"))->isChecked(),
             false);
}

void TestFormKursy::NarrowWidenAndTheDateBoxesChangeTheLine() {
    TRynek r;
    TFormKursy okno(r.srodowisko);
    okno.show();
    okno.Zaladuj();
    Narysuj(okno, "A", "PKO");
    auto* od = Dziecko<QComboBox>(&okno, "ComboBoxOd");
    test::Kliknij(&okno, "Button6");
    test::Kliknij(&okno, "Button6");
    QCOMPARE(okno.Tabela().ZakresOd(), 11);
    QCOMPARE(od->currentText(), QStringLiteral("2004-03-11"));
    QCOMPARE(Punkty(okno).size(), 20);
    QCOMPARE(Punkty(okno).front(), QPointF(0, 20));
    test::Kliknij(&okno, "Button5");
    QCOMPARE(okno.Tabela().ZakresOd(), 6);
    QCOMPARE(Punkty(okno).size(), 25);
    // The date boxes: points 3 to 10.
    od->setCurrentIndex(2);
    Dziecko<QComboBox>(&okno, "ComboBoxDo")->setCurrentIndex(9);
    QCOMPARE(Punkty(okno).size(), 8);
    QCOMPARE(Punkty(okno).front(), QPointF(0, 12));
    // A "from" not earlier than the "to" changes nothing.
    od->setCurrentIndex(20);
    QCOMPARE(Punkty(okno).size(), 8);
    QCOMPARE(okno.Tabela().ZakresOd(), 3);
    // Widening at 3 leaves 3.
    test::Kliknij(&okno, "Button5");
    QCOMPARE(okno.Tabela().ZakresOd(), 3);
    QCOMPARE(Punkty(okno).size(), 8);
}

void TestFormKursy::TheMouseReadsTheDateAndPriceUnderIt() {
    TRynek r;
    TFormKursy okno(r.srodowisko);
    okno.resize(1000, 600);
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    okno.Zaladuj();
    Narysuj(okno, "A", "PKO");
    auto* widok = Dziecko<QChartView>(&okno, "Chart");
    QChart* wykres = widok->chart();
    QLineSeries* seria = static_cast<QLineSeries*>(wykres->series().front());
    // The position of point 5 (x = 4 among the shown points), mapped to the view.
    const QPointF wScenie = wykres->mapToScene(wykres->mapToPosition(QPointF(4, 14), seria));
    const QPoint wWidoku = widok->mapFromScene(wScenie);
    QTest::mouseMove(widok->viewport(), wWidoku);
    QTRY_COMPARE(Tekst(&okno, "LabelCH"), QStringLiteral("2004-03-05 - 14,00"));
    const QList<QGraphicsItem*> linie = wykres->scene()->items();
    const bool czerwona = std::any_of(linie.begin(), linie.end(), [](QGraphicsItem* i) {
        auto* l = dynamic_cast<QGraphicsLineItem*>(i);
        return l && l->isVisible() && l->pen().color() == QColor(Qt::red);
    });
    QVERIFY(czerwona);
    test::Zrzut(&okno, QStringLiteral("kursy-odczyt.png"));
}

void TestFormKursy::SavesTheChartAsABitmapAndAnUnknownNameIsRefused() {
    TRynek r;
    TFormKursy okno(r.srodowisko);
    okno.resize(800, 500);
    okno.show();
    okno.Zaladuj();
    Narysuj(okno, "A", "PKO");
    const QString plik = r.root.Sciezka("wykres");
    okno.WybierzPlikBmp = [&](QWidget*) {
        return plik;
    };
    test::Kliknij(&okno, "ToolButtonZapisz");
    QImageReader czytnik(plik + QStringLiteral(".bmp"));
    QCOMPARE(czytnik.format(), QByteArray("bmp"));
    QVERIFY(czytnik.read().width() > 100);

    Narysuj(okno, "A", "PKN");
    QCOMPARE(r.kom.Info, QStringList{QStringLiteral("Nie ma takiego papieru w bazie!")});
    // The chart of PKO stays.
    QCOMPARE(Punkty(okno).size(), 30);
}

void TestFormKursy::TheToolButtonOpensAnyNumberOfWindows() {
    TRynek r;
    const TPolecenieGlowne* kursy = Rejestr().Polecenie(QStringLiteral("Kursy"));
    QVERIFY(kursy);
    kursy->Wykonaj(r.srodowisko);
    kursy->Wykonaj(r.srodowisko);
    const QList<QMdiSubWindow*> okna = r.srodowisko.OknaPotomne();
    QCOMPARE(okna.size(), 2);
    auto* pierwsze = qobject_cast<TFormKursy*>(okna[0]->widget());
    QVERIFY(pierwsze);
    QCOMPARE(Dziecko<QComboBox>(pierwsze, "ComboBoxPap")->count(), 2);
    r.srodowisko.ZamknijWszystkieOkna();
}

void TestFormKursy::TheSplitWindowAddsASplitAndTheChartFollows() {
    TRynek r;
    r.srodowisko.UtworzOkna();
    auto* split = r.srodowisko.Okno<TFormSplit>();
    QVERIFY(split);
    TAutomat automat;
    QStringList wiersze;
    automat.Potem([&](QWidget* w) {
        auto* pap = Dziecko<QComboBox>(w, "ComboBoxPap");
        pap->setEditText(QStringLiteral("PKO"));
        Dziecko<QDateEdit>(w, "DateTimePicker")->setDate(QDate(2004, 3, 10));
        test::Wpisz(w, "IntegerEditWsp", QStringLiteral("5"));
        test::Kliknij(w, "BitBtnDod");
        // An empty name adds nothing.
        pap->setEditText(QStringLiteral("  "));
        test::Kliknij(w, "BitBtnDod");
        const QAbstractItemModel* m = Dziecko<QTableView>(w, "ListViewSpl")->model();
        for (int i = 0; i < m->rowCount(); ++i) {
            wiersze << m->index(i, 0).data().toString() + QLatin1Char('|') +
                           m->index(i, 1).data().toString() + QLatin1Char('|') +
                           m->index(i, 2).data().toString();
        }
        test::Zrzut(w, QStringLiteral("split.png"));
        test::Kliknij(w, "BitBtnClos");
    });
    const TPolecenieGlowne* p = Rejestr().Polecenie(QStringLiteral("Wprowadź SPLIT"));
    QVERIFY(p);
    p->Wykonaj(r.srodowisko);
    QVERIFY2(automat.Gotowe(), qPrintable(automat.Opis()));
    QCOMPARE(wiersze, QStringList{QStringLiteral("PKO|2004-03-10|5")});
    QCOMPARE(WspolczynnikSplitu(QStringLiteral("PKO"), SciezkaSplitow(r.root.Root()), Dzien("2004-03-10")),
             5);

    // The chart of PKO: up to and including 03-10 at a fifth, later unchanged.
    TFormKursy okno(r.srodowisko);
    okno.Zaladuj();
    Narysuj(okno, "A", "PKO");
    const QList<QPointF> pkt = Punkty(okno);
    QCOMPARE(pkt.size(), 30);
    QCOMPARE(pkt[0].y(), 2.0);   // 10 / 5
    QCOMPARE(pkt[9].y(), 3.8);   // 19 / 5 on 03-10
    QCOMPARE(pkt[10].y(), 20.0); // 03-11
    QVERIFY(r.kom.Cisza());
}

void TestFormKursy::TheSplitWindowClosedByItsFrameWritesNothing() {
    TRynek r;
    TFormSplit okno(r.srodowisko.RodzicDialogow(), r.root.Root(), r.kom);
    TAutomat automat;
    automat.Potem([&](QWidget* w) {
        Dziecko<QComboBox>(w, "ComboBoxPap")->setEditText(QStringLiteral("PKO"));
        test::Kliknij(w, "BitBtnDod");
        w->close();
    });
    QCOMPARE(okno.Pokaz({QStringLiteral("PKO")}, QDate(2004, 3, 1)), int(QDialog::Rejected));
    QVERIFY2(automat.Gotowe(), qPrintable(automat.Opis()));
    QVERIFY(!r.root.Jest("dane/Split.dat"));
    // A factor that is no whole number of at least 1 is refused.
    TAutomat drugi;
    drugi.Potem([&](QWidget* w) {
        Dziecko<QComboBox>(w, "ComboBoxPap")->setEditText(QStringLiteral("PKO"));
        test::Wpisz(w, "IntegerEditWsp", QStringLiteral("0"));
        test::Kliknij(w, "BitBtnDod");
        test::Kliknij(w, "BitBtnClos");
    });
    // The row of the showing closed by its frame is not shown again: it never was in the file.
    QCOMPARE(okno.Pokaz({QStringLiteral("PKO")}, QDate(2004, 3, 1)), int(QDialog::Accepted));
    QCOMPARE(r.kom.Info, QStringList{TekstBlednegoWspolczynnika()});
    QVERIFY(okno.Lista().Wiersze().empty());
    QCOMPARE(test::CzytajPlik(r.root.Sciezka("dane/Split.dat")), QByteArray());
}

void TestFormKursy::TheControlsAreNamedForScreenReaders() {
    TRynek r;
    TFormKursy kursy(r.srodowisko);
    QCOMPARE(test::BezNazwyDostepnej(&kursy).join(QStringLiteral(", ")), QString());
    QCOMPARE(test::NazwaDostepna(Dziecko<QComboBox>(&kursy, "ComboBoxPap")), QStringLiteral("Papier"));
    QCOMPARE(test::NazwaDostepna(Dziecko<QToolButton>(&kursy, "ToolButtonOK")),
             QStringLiteral("NARYSUJ WYKRES"));
    TFormSplit split(nullptr, r.root.Root(), r.kom);
    QCOMPARE(test::BezNazwyDostepnej(&split).join(QStringLiteral(", ")), QString());
    QCOMPARE(test::NazwaDostepna(Dziecko<QWidget>(&split, "IntegerEditWsp")), QStringLiteral("Współczynnik"));
}

MERKAT_TEST_OKIEN(TestFormKursy)
#include "TestFormKursy.moc"
