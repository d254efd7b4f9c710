// The transactions page of the portfolio window over the demo portfolios: the three lists show the
// rows merkat-cli prints for the same portfolio and day, the strips its summary; the drawing of
// the rows, the header sort of the holdings, the column widths and the unknown-price prompt.
//
// With MERKAT_ZRZUTY=FOLDER in the environment, ScreenshotsOfEveryTab saves a picture of each tab.

#include "Dostepnosc.h"
#include "SrodowiskoTestowe.h"
#include "WsparcieOkien.h"

#include "core/portfolio/StanPortfela.h"
#include "gui/portfolio/PanelTransakcji.h"
#include "gui/portfolio/PytKurDlg.h"
#include "gui/widgets/MoneyEdit.h"
#include "support/BudowniczyPortfela.h"
#include "support/KomunikatyTestowe.h"

#include <QDirIterator>
#include <QHeaderView>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTableView>

#include <memory>

using namespace merkat;
using namespace merkat::gui;
using merkat::test::TAutomat;
using merkat::test::TKomunikatyTestowe;
using merkat::test::TKopiaDemo;
using merkat::test::TSrodowiskoTestowe;

namespace {

// The day taken as today, by the window and by merkat-cli.
const char* const Dzis = "2025-01-03";

// A portfolio as its window holds it: the root's quote database loaded, the file opened and rebuilt.
struct TPortfel {
    TPortfel(const TKopiaDemo& demo, const QString& nazwa, bool zPytaniem = false)
        : srodowisko(demo.Root(), kom), stan(demo.Root(), srodowisko.Baza(), kom) {
        srodowisko.Baza().Inicjuj();
        srodowisko.Baza().Laduj(demo.Root() + QStringLiteral("/dane/kursy/wgpw.dat"), kom);
        stan.Dzis = test::Dzien(Dzis);
        if (zPytaniem) {
            srodowisko.UtworzOkna();
            stan.PytanieOKurs = PytanieOKursOkna(srodowisko);
        }
        Otwarty = stan.OtworzPlik(demo.Portfel(nazwa));
        if (Otwarty) {
            stan.Zaladuj();
        }
    }

    TKomunikatyTestowe kom;
    TSrodowiskoTestowe srodowisko;
    TStanPortfela stan;
    bool Otwarty = false;
};

// A cell as merkat-cli writes it.
QString Pole(QString t) {
    return t.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('\t'), QStringLiteral("\\t"))
        .replace(QLatin1Char('\r'), QStringLiteral("\\r"))
        .replace(QLatin1Char('\n'), QStringLiteral("\\n"));
}

// merkat-cli's lines for the portfolio, split into cells.
QList<QStringList> Cli(const QString& root, const char* polecenie, const QString& plik) {
    QProcess p;
    p.start(QStringLiteral(MERKAT_CLI),
            {QStringLiteral("--root"), root, QStringLiteral("portfolio"), QString::fromLatin1(polecenie),
             plik, QStringLiteral("--today"), QString::fromLatin1(Dzis)});
    p.waitForFinished(120000);
    QStringList linie = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'));
    if (!linie.isEmpty() && linie.last().isEmpty()) {
        linie.removeLast();
    }
    QList<QStringList> w;
    for (const QString& l : linie) {
        w << l.split(QLatin1Char('\t'));
    }
    return w;
}

// The CLI's table as the window shows it: only the titled columns (the hidden ones are untitled),
// one line per row, the header first.
QStringList Widoczne(const QList<QStringList>& cli) {
    QList<int> kolumny;
    for (int i = 0; i < cli.value(0).size(); ++i) {
        if (!cli[0][i].isEmpty()) {
            kolumny << i;
        }
    }
    QStringList w;
    for (const QStringList& l : cli) {
        QStringList komorki;
        for (const int k : kolumny) {
            komorki << l.value(k);
        }
        w << komorki.join(QLatin1Char('\t'));
    }
    return w;
}

// What a view shows, the header first, in the CLI's escapes.
QStringList Pokazane(const QTableView& v) {
    const QAbstractItemModel* m = v.model();
    QStringList w;
    QStringList naglowek;
    for (int k = 0; k < m->columnCount(); ++k) {
        naglowek << m->headerData(k, Qt::Horizontal).toString();
    }
    w << naglowek.join(QLatin1Char('\t'));
    for (int r = 0; r < m->rowCount(); ++r) {
        QStringList komorki;
        for (int k = 0; k < m->columnCount(); ++k) {
            komorki << Pole(m->index(r, k).data().toString());
        }
        w << komorki.join(QLatin1Char('\t'));
    }
    return w;
}

QStringList Kolumna(const QTableView& v, int k) {
    QStringList w;
    for (int r = 0; r < v.model()->rowCount(); ++r) {
        w << v.model()->index(r, k).data().toString();
    }
    return w;
}

QString Naglowek(const QTableView& v, int k) {
    return v.model()->headerData(k, Qt::Horizontal).toString();
}

void KliknijNaglowek(QTableView& v, int k) {
    QHeaderView* h = v.horizontalHeader();
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                      QPoint(h->sectionViewportPosition(k) + h->sectionSize(k) / 2, h->height() / 2));
}

std::unique_ptr<TPanelTransakcji> Panel(TPortfel& p) {
    auto panel = std::make_unique<TPanelTransakcji>(p.srodowisko);
    panel->resize(1400, 700);
    panel->Pokaz(p.stan);
    return panel;
}

QImage Obraz(QTableView& v) {
    return v.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The pixels of a cell's rectangle, from column x0 to x1, that are not `tlo`.
int InnePiksele(const QImage& obraz, const QRect& komorka, int x0, int x1, const QColor& tlo) {
    int n = 0;
    for (int x = std::max(x0, 0); x <= x1 && x < obraz.width(); ++x) {
        for (int y = komorka.top(); y <= komorka.bottom(); ++y) {
            if (obraz.pixelColor(x, y) != tlo) {
                ++n;
            }
        }
    }
    return n;
}

bool MaKolor(const QImage& obraz, const QRect& komorka, const QColor& kolor) {
    for (int x = komorka.left(); x <= komorka.right(); ++x) {
        for (int y = komorka.top(); y <= komorka.bottom(); ++y) {
            if (obraz.pixelColor(x, y) == kolor) {
                return true;
            }
        }
    }
    return false;
}

// The first column of a cell with a pixel not `tlo`, -1 for none.
int PierwszyTekst(const QImage& obraz, const QRect& komorka, const QColor& tlo) {
    for (int x = komorka.left(); x <= komorka.right(); ++x) {
        if (InnePiksele(obraz, komorka, x, x, tlo) > 0) {
            return x;
        }
    }
    return -1;
}

const QColor Szary(215, 215, 215);
const QColor Granat(0, 0, 128);

} // namespace

class TestPanelTransakcji : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { QSettings(QStringLiteral("Valdor"), QStringLiteral("MK")).clear(); }

    void TheListsAndStripsAreTheCliTables_data();
    void TheListsAndStripsAreTheCliTables();
    void TheIconsMarkTheOperationsAndTheSplit();
    void RowsAreStripedLeftAlignedAndClipped();
    void TheFuturesResultRowIsBoldNavyUnlessSelected();
    void TheHoldingsHeadersSortAsDesignedAndTheOthersDoNothing();
    void ColumnWidthsSurviveANewPanel();
    void ThePricePromptGivesTheTypedPrice();
    void ThePricePromptAnswersTheRebuildAndALossIsRed();
    void ARefillFollowsTheStateAndNoPaintReadsPastItsRows();
    void EveryControlIsNamed();
    void ScreenshotsOfEveryTab();
};

void TestPanelTransakcji::TheListsAndStripsAreTheCliTables_data() {
    QTest::addColumn<QString>("portfel");
    // Demo: shares (one split, one brought in), bonds, futures long and short with a settlement
    // and the current result, cash operations; Emerytura: no futures, so no deposit strip.
    QTest::newRow("Demo") << QStringLiteral("Demo");
    QTest::newRow("Emerytura") << QStringLiteral("Emerytura");
}

void TestPanelTransakcji::TheListsAndStripsAreTheCliTables() {
    QFETCH(QString, portfel);
    TKopiaDemo demo;
    TPortfel p(demo, portfel);
    QVERIFY(p.Otwarty);
    auto panel = Panel(p);
    const QString plik = demo.Portfel(portfel);
    const QStringList transakcje = Widoczne(Cli(demo.Root(), "transactions", plik));
    const QStringList kasa = Widoczne(Cli(demo.Root(), "ledger", plik));
    const QStringList posiadane = Widoczne(Cli(demo.Root(), "holdings", plik));
    QVERIFY(transakcje.size() > 2 && kasa.size() > 2 && posiadane.size() > 2);
    QCOMPARE(Pokazane(panel->ListaTransakcji()), transakcje);
    QCOMPARE(Pokazane(panel->ListaKasy()), kasa);
    QCOMPARE(Pokazane(panel->ListaPosiadanych()), posiadane);

    const QList<QStringList> podsumowanie = Cli(demo.Root(), "summary", plik);
    QVERIFY(podsumowanie.size() >= 4);
    const QString depozyt = podsumowanie[2].join(QLatin1Char('\t'));
    QCOMPARE(depozyt.isEmpty(), portfel == QLatin1String("Emerytura"));
    for (int z = 0; z < 3; ++z) {
        const TPanelTransakcji::TPaski& s = panel->Paski(z);
        QCOMPARE(s.WartoscPortfela->text(), podsumowanie[0].join(QLatin1Char('\t')));
        QCOMPARE(s.KontoZwykle->text(), podsumowanie[1].join(QLatin1Char('\t')));
        QCOMPARE(s.Depozyt->text(), depozyt);
        QCOMPARE(s.ZyskKontraktow->text(), podsumowanie[3].join(QLatin1Char('\t')));
        QCOMPARE(s.Depozyt->isHidden(), depozyt.isEmpty());
        QVERIFY(!s.ZyskKontraktow->isHidden());
        // A result of zero or more is in the window-text colour.
        QCOMPARE(s.ZyskKontraktow->palette().color(QPalette::WindowText),
                 panel->palette().color(QPalette::WindowText));
    }
    QCOMPARE(panel->Zakladki().count(), 3);
    QCOMPARE(panel->Zakladki().tabText(0), QStringLiteral("Obrót papierami"));
    QCOMPARE(panel->Zakladki().tabText(1), QStringLiteral("Operacje finansowe"));
    QCOMPARE(panel->Zakladki().tabText(2), QStringLiteral("Skład portfela"));
}

void TestPanelTransakcji::TheIconsMarkTheOperationsAndTheSplit() {
    TKopiaDemo demo;
    TPortfel p(demo, QStringLiteral("Demo"));
    auto panel = Panel(p);
    // The operation's icon by the operation's column (TRANSAKCJA; in the ledger TYP OPERACJI).
    auto ikony = [](const QTableView& v, int kolumnaOperacji) {
        QMap<QString, QImage> w;
        for (int r = 0; r < v.model()->rowCount(); ++r) {
            const QVariant d = v.model()->index(r, 0).data(Qt::DecorationRole);
            const QString op = v.model()->index(r, kolumnaOperacji).data().toString();
            const QImage obraz = d.value<QIcon>().pixmap(16, 16).toImage();
            if (w.contains(op)) {
                // One image per operation.
                if (w[op] != obraz) {
                    w[op] = QImage();
                }
            } else {
                w[op] = obraz;
            }
            // No icon on any other column.
            if (v.model()->index(r, 1).data(Qt::DecorationRole).isValid()) {
                w[QStringLiteral("icon on column 1")] = QImage();
            }
        }
        return w;
    };
    const QMap<QString, QImage> t = ikony(panel->ListaTransakcji(), 2);
    QVERIFY(!t.contains(QStringLiteral("icon on column 1")));
    const QImage zakup = t.value(QStringLiteral("Zakup papierów"));
    const QImage sprzedaz = t.value(QStringLiteral("Sprzedaż papierów"));
    const QImage wniesienie = t.value(QStringLiteral("Wniesienie papieru"));
    QVERIFY(!zakup.isNull() && !sprzedaz.isNull() && !wniesienie.isNull());
    QVERIFY(zakup != sprzedaz && zakup != wniesienie && sprzedaz != wniesienie);
    // Code 0 and code 1 whatever the name: the futures openings of either side.
    QCOMPARE(t.value(QStringLiteral("Otwarcie długiej pozycji")), zakup);
    QCOMPARE(t.value(QStringLiteral("Otwarcie krótkiej pozycji")), sprzedaz);
    QCOMPARE(t.value(QStringLiteral("Zamknięcie długiej pozycji")), sprzedaz);

    // The ledger: a purchase row the purchase's icon, a deposit code 0, a withdrawal code 1, the
    // initial balance code 2.
    const QMap<QString, QImage> k = ikony(panel->ListaKasy(), 1);
    QCOMPARE(k.value(QStringLiteral("Zakup papierów")), zakup);
    QCOMPARE(k.value(QStringLiteral("Wpłata własna")), zakup);
    QCOMPARE(k.value(QStringLiteral("Wypłata własna")), sprzedaz);
    QCOMPARE(k.value(QStringLiteral("Saldo początkowe")), wniesienie);

    // The split icon: MEDIKOM was bought before its split (20 pieces held as 200).
    QStringList zeSplitem;
    const QAbstractItemModel* h = panel->ListaPosiadanych().model();
    for (int r = 0; r < h->rowCount(); ++r) {
        if (h->index(r, 0).data(Qt::DecorationRole).isValid()) {
            zeSplitem << h->index(r, 0).data().toString();
        }
    }
    QCOMPARE(zeSplitem, QStringList{QStringLiteral("MEDIKOM")});
}

void TestPanelTransakcji::RowsAreStripedLeftAlignedAndClipped() {
    TKopiaDemo demo;
    TPortfel p(demo, QStringLiteral("Demo"));
    auto panel = Panel(p);
    panel->Zakladki().setCurrentIndex(1);
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
    QTableView& v = panel->ListaKasy();
    QHeaderView* h = v.horizontalHeader();
    // DATA and OPIS OPERACJI far too narrow for their texts, KASA MA wide.
    h->resizeSection(0, 30);
    h->resizeSection(2, 40);
    h->resizeSection(4, 150);
    const QImage obraz = Obraz(v);
    const QAbstractItemModel* m = v.model();
    int opisy = 0;
    int kwoty = 0;
    for (int r = 0; r < std::min(m->rowCount(), 12); ++r) {
        const QColor tlo = r % 2 == 1 ? Szary : QColor(Qt::white);
        const QRect data = v.visualRect(m->index(r, 0));
        const QRect opis = v.visualRect(m->index(r, 2));
        const QRect ma = v.visualRect(m->index(r, 4));
        // Stripes: the whole row on its background, every second one grey.
        QCOMPARE(obraz.pixelColor(data.left(), data.center().y()), tlo);
        QCOMPARE(obraz.pixelColor(ma.right(), ma.center().y()), tlo);
        // The caption stops one pixel before its column's width, a cell two before its edge.
        QCOMPARE(InnePiksele(obraz, data, data.left() + data.width() - 1, data.right(), tlo), 0);
        QCOMPARE(InnePiksele(obraz, opis, opis.right() - 1, opis.right(), tlo), 0);
        if (!m->index(r, 2).data().toString().isEmpty()) {
            ++opisy;
            QVERIFY(InnePiksele(obraz, opis, opis.left(), opis.right(), tlo) > 0);
        }
        // Amounts are left-aligned, 2 pixels in, whatever their header.
        if (!m->index(r, 4).data().toString().isEmpty()) {
            ++kwoty;
            const int x = PierwszyTekst(obraz, ma, tlo) - ma.left();
            QVERIFY2(x >= 2 && x <= 5, qPrintable(QString::number(x)));
        }
    }
    // The checks above saw texts to clip and amounts to place.
    QVERIFY(opisy > 2 && kwoty > 2);
}

void TestPanelTransakcji::TheFuturesResultRowIsBoldNavyUnlessSelected() {
    TKopiaDemo demo;
    TPortfel p(demo, QStringLiteral("Demo"));
    auto panel = Panel(p);
    panel->Zakladki().setCurrentIndex(1);
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
    QTableView& v = panel->ListaKasy();
    const QAbstractItemModel* m = v.model();
    int wynik = -1;
    for (int r = 0; r < m->rowCount(); ++r) {
        const bool biezacy =
            m->index(r, 1).data().toString() == QStringLiteral("Bieżący wynik na kontraktach");
        if (biezacy) {
            wynik = r;
        }
        const QFont f = m->index(r, 1).data(Qt::FontRole).value<QFont>();
        QCOMPARE(f.bold(), biezacy);
    }
    QVERIFY(wynik >= 0);
    v.scrollTo(m->index(wynik, 0));
    QImage obraz = Obraz(v);
    const QRect typ = v.visualRect(m->index(wynik, 1));
    QVERIFY(MaKolor(obraz, typ, Granat));
    QVERIFY(!MaKolor(obraz, v.visualRect(m->index(wynik - 1, 1)), Granat));

    // Selected, the row takes the highlight colours, in bold still.
    v.selectRow(wynik);
    obraz = Obraz(v);
    const QPalette& paleta = v.palette();
    QCOMPARE(obraz.pixelColor(typ.right(), typ.center().y()),
             paleta.color(QPalette::Active, QPalette::Highlight));
    QVERIFY(!MaKolor(obraz, typ, Granat));
    QVERIFY(MaKolor(obraz, typ, paleta.color(QPalette::Active, QPalette::HighlightedText)));
}

void TestPanelTransakcji::TheHoldingsHeadersSortAsDesignedAndTheOthersDoNothing() {
    TKopiaDemo demo;
    TPortfel p(demo, QStringLiteral("Demo"));
    auto panel = Panel(p);
    panel->Zakladki().setCurrentIndex(2);
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
    QTableView& v = panel->ListaPosiadanych();
    // The value behind each holding, from the CLI's hidden number column.
    QHash<QString, double> wartosci;
    for (const QStringList& l : Cli(demo.Root(), "holdings", demo.Portfel(QStringLiteral("Demo"))).mid(1)) {
        wartosci.insert(l[0], QString(l[5]).replace(QLatin1Char(','), QLatin1Char('.')).toDouble());
    }
    QCOMPARE(wartosci.size(), v.model()->rowCount());
    QStringList nazwy = Kolumna(v, 0);
    QStringList rosnaco = nazwy;
    std::sort(rosnaco.begin(), rosnaco.end());
    QStringList malejaco = rosnaco;
    std::reverse(malejaco.begin(), malejaco.end());
    const QStringList tytuly = {Naglowek(v, 0), Naglowek(v, 1), Naglowek(v, 2)};
    QCOMPARE(tytuly,
             (QStringList{QStringLiteral("PAPIER"), QStringLiteral("ILOŚĆ"), QStringLiteral("WARTOŚĆ")}));

    // Every header starts descending and flips with each click.
    KliknijNaglowek(v, 0);
    QCOMPARE(Naglowek(v, 0), QStringLiteral("PAPIER       >"));
    QCOMPARE(Kolumna(v, 0), malejaco);
    KliknijNaglowek(v, 0);
    QCOMPARE(Naglowek(v, 0), QStringLiteral("PAPIER       <"));
    QCOMPARE(Kolumna(v, 0), rosnaco);

    auto ilosci = [&] {
        QList<qlonglong> w;
        for (const QString& t : Kolumna(v, 1)) {
            w << t.toLongLong();
        }
        return w;
    };
    KliknijNaglowek(v, 1);
    QCOMPARE(Naglowek(v, 1), QStringLiteral("ILOŚĆ        >"));
    QCOMPARE(Naglowek(v, 0), QStringLiteral("PAPIER       <"));
    QList<qlonglong> q = ilosci();
    QVERIFY(std::is_sorted(q.begin(), q.end(), std::greater<>()));
    QVERIFY(q.first() > q.last());
    KliknijNaglowek(v, 1);
    QCOMPARE(Naglowek(v, 1), QStringLiteral("ILOŚĆ        <"));
    q = ilosci();
    QVERIFY(std::is_sorted(q.begin(), q.end()));

    // By the value as a number (the short futures position's is negative), not by its text.
    auto wedlugWartosci = [&] {
        QList<double> w;
        for (const QString& n : Kolumna(v, 0)) {
            w << wartosci.value(n);
        }
        return w;
    };
    KliknijNaglowek(v, 2);
    QCOMPARE(Naglowek(v, 2), QStringLiteral("WARTOŚĆ      >"));
    QList<double> w = wedlugWartosci();
    QVERIFY(std::is_sorted(w.begin(), w.end(), std::greater<>()));
    QVERIFY(w.last() < 0);

    // KURS, Z DNIA and the purchase-price columns change nothing, and Qt sorts nothing itself.
    nazwy = Kolumna(v, 0);
    QStringList naglowki;
    for (int k = 0; k < v.model()->columnCount(); ++k) {
        naglowki << Naglowek(v, k);
    }
    for (int k = 3; k < v.model()->columnCount(); ++k) {
        KliknijNaglowek(v, k);
    }
    QCOMPARE(Kolumna(v, 0), nazwy);
    QStringList potem;
    for (int k = 0; k < v.model()->columnCount(); ++k) {
        potem << Naglowek(v, k);
    }
    QCOMPARE(potem, naglowki);
    QVERIFY(!v.horizontalHeader()->isSortIndicatorShown());

    // The other lists' headers do nothing either.
    panel->Zakladki().setCurrentIndex(0);
    QTableView& t = panel->ListaTransakcji();
    const QStringList daty = Kolumna(t, 0);
    const QString data = Naglowek(t, 0);
    KliknijNaglowek(t, 0);
    KliknijNaglowek(t, 1);
    QCOMPARE(Kolumna(t, 0), daty);
    QCOMPARE(Naglowek(t, 0), data);
}

void TestPanelTransakcji::ColumnWidthsSurviveANewPanel() {
    TKopiaDemo demo;
    TPortfel p(demo, QStringLiteral("Demo"));
    QSettings& s = p.srodowisko.MagazynUstawien();
    // The designed widths, with nothing stored.
    auto szerokosci = [](TPanelTransakcji& panel) {
        QList<int> w;
        for (QTableView* v : {&panel.ListaTransakcji(), &panel.ListaKasy(), &panel.ListaPosiadanych()}) {
            for (int k = 0; k < v->model()->columnCount(); ++k) {
                w << v->horizontalHeader()->sectionSize(k);
            }
        }
        return w;
    };
    const QList<int> projekt = szerokosci(*Panel(p));

    {
        auto a = Panel(p);
        a->ListaTransakcji().horizontalHeader()->resizeSection(0, 111);
        a->ListaKasy().horizontalHeader()->resizeSection(5, 222);
        a->ListaPosiadanych().horizontalHeader()->resizeSection(5, 133); // ŚREDNIA CENA ZAKUPU
        a->ZapiszSzerokosci();
        const QList<int> zapisane = szerokosci(*a);
        QVERIFY(zapisane != projekt);
        // Stored by the list's column, the caption's first, the hidden ones as 0.
        s.beginGroup(QStringLiteral("Kolumny"));
        QCOMPARE(s.value(QStringLiteral("LWTransakcje0")).toInt(), 111);
        QCOMPARE(s.value(QStringLiteral("LWTransakcje9")).toInt(), 0);
        QCOMPARE(s.value(QStringLiteral("LWTransakcje10")).toInt(), 0);
        QVERIFY(!s.contains(QStringLiteral("LWTransakcje11")));
        QCOMPARE(s.value(QStringLiteral("LWOperacjeFin5")).toInt(), 222);
        QCOMPARE(s.value(QStringLiteral("LWOperacjeFin12")).toInt(), 0);
        QCOMPARE(s.value(QStringLiteral("LWPosiadanePap5")).toInt(), 0);
        QCOMPARE(s.value(QStringLiteral("LWPosiadanePap6")).toInt(), 133);
        QCOMPARE(s.value(QStringLiteral("LWPosiadanePap9")).toInt(),
                 a->ListaPosiadanych().horizontalHeader()->sectionSize(8));
        s.endGroup();

        TPanelTransakcji b(p.srodowisko);
        QCOMPARE(szerokosci(b), zapisane);
    }

    // A value that is no width leaves the designed one.
    s.beginGroup(QStringLiteral("Kolumny"));
    s.setValue(QStringLiteral("LWTransakcje0"), QStringLiteral("abc"));
    s.setValue(QStringLiteral("LWOperacjeFin5"), -5);
    s.setValue(QStringLiteral("LWPosiadanePap6"), 0);
    s.setValue(QStringLiteral("LWPosiadanePap1"), 1'000'000);
    s.remove(QStringLiteral("LWTransakcje1"));
    s.setValue(QStringLiteral("LWTransakcje2"), 77);
    s.endGroup();
    TPanelTransakcji c(p.srodowisko);
    QList<int> oczekiwane = projekt;
    oczekiwane[2] = 77;
    QCOMPARE(szerokosci(c), oczekiwane);
}

void TestPanelTransakcji::ThePricePromptGivesTheTypedPrice() {
    TKomunikatyTestowe kom;
    test::TKatalogTestowy root;
    TSrodowiskoTestowe srodowisko(root.Root(), kom);
    const TPytanieOKurs pytanie = PytanieOKursOkna(srodowisko);
    struct TWidziane {
        QString tytul, etykieta, pole, zaznaczone, nazwa;
        bool bezRamki = false, fokus = false, otwartyPoBlednym = false;
    } widziane;
    TAutomat automat;
    automat
        .Potem([&](QWidget* w) {
            auto* d = qobject_cast<TPytKurDlg*>(w);
            widziane.tytul = w->windowTitle();
            widziane.bezRamki = w->windowFlags().testFlag(Qt::FramelessWindowHint);
            widziane.etykieta = d->LabelPyt()->text();
            widziane.pole = d->MoneyEdit()->text();
            widziane.zaznaczone = d->MoneyEdit()->selectedText();
            widziane.fokus = QApplication::focusWidget() == d->MoneyEdit();
            widziane.nazwa = test::NazwaDostepna(d->MoneyEdit());
            // Typing replaces the selected "0"; "." becomes ",".
            QTest::keyClicks(d->MoneyEdit(), QStringLiteral("12.5"));
            test::Kliknij(w, "BitBtn2");
        })
        .Potem([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); })
        .Potem([&](QWidget* w) {
            auto* d = qobject_cast<TPytKurDlg*>(w);
            // No price: OK keeps the prompt, with the text selected for another try.
            for (const char* zly : {"-", "", "-3"}) {
                d->MoneyEdit()->setText(QString::fromLatin1(zly));
                test::Kliknij(w, "BitBtn2");
                widziane.otwartyPoBlednym =
                    w->isVisible() && d->MoneyEdit()->selectedText() == d->MoneyEdit()->text();
                if (!widziane.otwartyPoBlednym) {
                    return;
                }
            }
            QTest::keyClicks(d->MoneyEdit(), QStringLiteral("4"));
            test::Kliknij(w, "BitBtn2");
        });
    QCOMPARE(pytanie(QStringLiteral("NOWA"), TekstPytaniaOKurs(QStringLiteral("NOWA"))),
             std::optional<double>(12.5));
    QCOMPARE(widziane.tytul, QStringLiteral("Nieznany kurs!"));
    QVERIFY(widziane.bezRamki);
    QCOMPARE(widziane.etykieta, QStringLiteral("Podaj kurs \"NOWA\":"));
    QCOMPARE(widziane.pole, QStringLiteral("0"));
    QCOMPARE(widziane.zaznaczone, QStringLiteral("0"));
    QVERIFY(widziane.fokus);
    QCOMPARE(widziane.nazwa, QStringLiteral("Podaj kurs \"NOWA\""));
    // Closed without OK: no price; asked again, the field starts from "0".
    QCOMPARE(pytanie(QStringLiteral("NOWA"), TekstPytaniaOKurs(QStringLiteral("NOWA"))), std::nullopt);
    QCOMPARE(pytanie(QStringLiteral("A&B"), TekstPytaniaOKurs(QStringLiteral("A&B"))),
             std::optional<double>(4));
    QVERIFY(widziane.otwartyPoBlednym);
    QVERIFY2(automat.Gotowe(), qPrintable(automat.Opis()));
}

void TestPanelTransakcji::ThePricePromptAnswersTheRebuildAndALossIsRed() {
    TKopiaDemo demo;
    {
        // NIEZNANA has no quotes; FW20H25 (1 638,00 on the last day) opened at 1 700,00 is a loss
        // of (1638 - 1700) x 1 x 10 = -620,00; 100,00 of cash does not pay for it all: a debit.
        TKomunikatyCiche cisza;
        TPlikPortfela plik(cisza);
        test::TBudowniczyPortfela(plik).zakup("NIEZNANA", "2024-12-02", 10, 5.0);
        plik.StanPoczatkowy = 100;
        TOpPap f = test::TBudowniczyPortfela::Papier("FW20H25", "2024-12-02", 1, 1700, 9, OpUznanie,
                                                     "Otwarcie długiej pozycji");
        f.TypPapieru = TypKontrakty;
        f.Depozyt = 10;
        f.WartoscBrutto = 1 * 1700 * 10;
        f.WartoscNetto = f.WartoscBrutto + 9;
        plik.PosPapiery.Dodaj(f);
        QVERIFY(plik.Zapisz(demo.Portfel(QStringLiteral("Strata"))));
    }
    TAutomat automat;
    TPytKurDlg* pokazany = nullptr;
    automat.Potem([&](QWidget* w) {
        pokazany = qobject_cast<TPytKurDlg*>(w);
        QTest::keyClicks(pokazany->MoneyEdit(), QStringLiteral("8"));
        test::Kliknij(w, "BitBtn2");
    });
    TPortfel p(demo, QStringLiteral("Strata"), true);
    QVERIFY(p.Otwarty);
    QVERIFY2(automat.Gotowe(), qPrintable(automat.Opis()));
    // The environment's dialog, the one made once in its place.
    QVERIFY(pokazany && pokazany == p.srodowisko.Okno<TPytKurDlg>());
    QCOMPARE(automat.Pokazane(), QStringList{QStringLiteral("Nieznany kurs!")});
    QVERIFY(p.kom.Info.contains(TekstDebetu));

    auto panel = Panel(p);
    const QTableView& h = panel->ListaPosiadanych();
    const int nieznana = static_cast<int>(Kolumna(h, 0).indexOf(QStringLiteral("NIEZNANA")));
    QVERIFY(nieznana >= 0);
    QCOMPARE(h.model()->index(nieznana, 2).data().toString(), QStringLiteral("80,00"));
    QCOMPARE(h.model()->index(nieznana, 3).data().toString(), QStringLiteral("8,00"));
    for (int z = 0; z < 3; ++z) {
        const QLabel* zf = panel->Paski(z).ZyskKontraktow;
        QCOMPARE(zf->text(), QStringLiteral(" Strata na kontraktach: -620,00 zł "));
        QCOMPARE(zf->palette().color(QPalette::WindowText), QColor(Qt::red));
    }
    // The typed price is remembered: the next rebuild asks nothing.
    p.stan.OrganizujTabPos();
    panel->Pokaz(p.stan);
    QCOMPARE(automat.Pokazane().size(), 1);
}

void TestPanelTransakcji::ARefillFollowsTheStateAndNoPaintReadsPastItsRows() {
    TKopiaDemo demo;
    TPortfel p(demo, QStringLiteral("Demo"));
    auto panel = Panel(p);
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
    QTableView& t = panel->ListaTransakcji();
    const int n = t.model()->rowCount();
    const TOpPap r =
        test::TBudowniczyPortfela::Papier("AGROPOL", "2024-12-20", 7, 19, 5, OpUznanie, "Zakup papierów");
    p.stan.Portfel().PosPapiery.Dodaj(r);
    p.stan.Transakcje.push_back(WierszTransakcji(r));
    p.stan.OrganizujTabPos();
    panel->Pokaz(p.stan);
    QCOMPARE(t.model()->rowCount(), n + 1);
    const int nowy = static_cast<int>(Kolumna(t, 0).indexOf(QStringLiteral("2024-12-20")));
    QVERIFY(nowy >= 0);
    QCOMPARE(t.model()->index(nowy, 3).data().toString(), QStringLiteral("7"));
    const QStringList agropol = Kolumna(panel->ListaPosiadanych(), 0);
    QCOMPARE(panel->ListaPosiadanych()
                 .model()
                 ->index(agropol.indexOf(QStringLiteral("AGROPOL")), 1)
                 .data()
                 .toString(),
             QStringLiteral("107"));

    // Rows taken out of the state before the next refill (a dialog of the rebuild lets the list
    // paint meanwhile): the list, whose selected row is now past the end, paints what is there and
    // reads nothing beyond it.
    t.selectRow(n);
    QCOMPARE(t.currentIndex().row(), n);
    p.stan.Transakcje.resize(2);
    p.stan.Transakcje.shrink_to_fit();
    static_cast<void>(Obraz(t));
    QVERIFY(!t.currentIndex().data().isValid());
    QVERIFY(!t.currentIndex().data(Qt::DecorationRole).isValid());
    QVERIFY(t.model()->index(1, 0).data().isValid());
    p.stan.OrganizujTabPos();
    panel->Pokaz(p.stan);
    QCOMPARE(t.model()->rowCount(), 2);
}

void TestPanelTransakcji::EveryControlIsNamed() {
    TKopiaDemo demo;
    TPortfel p(demo, QStringLiteral("Demo"));
    auto panel = Panel(p);
    QCOMPARE(test::BezNazwyDostepnej(panel.get()), QStringList());
    QCOMPARE(test::NazwaDostepna(&panel->ListaTransakcji()), QStringLiteral("Obrót papierami"));
    QCOMPARE(test::NazwaDostepna(&panel->ListaKasy()), QStringLiteral("Operacje finansowe"));
    QCOMPARE(test::NazwaDostepna(&panel->ListaPosiadanych()), QStringLiteral("Skład portfela"));
    TPytKurDlg d;
    QCOMPARE(test::BezNazwyDostepnej(&d), QStringList());
    QCOMPARE(test::NazwaDostepna(d.BitBtn2()), QStringLiteral("OK"));
}

void TestPanelTransakcji::ScreenshotsOfEveryTab() {
    const QString folder = qEnvironmentVariable("MERKAT_ZRZUTY");
    if (folder.isEmpty()) {
        QSKIP("MERKAT_ZRZUTY is not set");
    }
    TKopiaDemo demo;
    TPortfel p(demo, QStringLiteral("Demo"));
    auto panel = Panel(p);
    panel->resize(1250, 480);
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
    QDir().mkpath(folder);
    for (int z = 0; z < 3; ++z) {
        panel->Zakladki().setCurrentIndex(z);
        if (z == 1) {
            // A selected row among the stripes.
            panel->ListaKasy().selectRow(3);
        }
        QVERIFY(panel->grab().save(QDir(folder).filePath(QStringLiteral("panel-%1.png").arg(z))));
    }
    // The holdings after a click on WARTOŚĆ.
    panel->Zakladki().setCurrentIndex(2);
    KliknijNaglowek(panel->ListaPosiadanych(), 2);
    QVERIFY(panel->grab().save(QDir(folder).filePath(QStringLiteral("panel-wartosc.png"))));
    bool zapisany = false;
    TAutomat automat;
    automat.Potem([&](QWidget* w) {
        zapisany = w->grab().save(QDir(folder).filePath(QStringLiteral("pytkur.png")));
        test::Kliknij(w, "BitBtn2");
    });
    PytanieOKursOkna(p.srodowisko)(QStringLiteral("NOWA"), TekstPytaniaOKurs(QStringLiteral("NOWA")));
    QVERIFY(zapisany);
}

MERKAT_TEST_OKIEN(TestPanelTransakcji)

#include "TestPanelTransakcji.moc"
