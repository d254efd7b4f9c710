// The charts page of the portfolio window on the demo portfolio: the index table and the market
// series against merkat-cli index, the range pickers and the table's stale flag, the zoom, the
// export, the compositions against merkat-cli composition, the chart pictures, the recompute rule.
// With MERKAT_ZRZUTY=DIR the test leaves pictures of the pages there.

#include "Dostepnosc.h"
#include "SrodowiskoTestowe.h"
#include "WsparcieOkien.h"

#include "core/common/Daty.h"
#include "core/common/Liczby.h"
#include "core/portfolio/ModelPortfela.h"
#include "gui/common/FormCzekaj.h"
#include "gui/common/Wykonawca.h"
#include "gui/portfolio/PanelWykresow.h"
#include "gui/portfolio/PortfelForm.h"
#include "support/BudowniczyPortfela.h"
#include "support/KomunikatyTestowe.h"

#include <QCalendarWidget>
#include <QChartView>
#include <QDateEdit>
#include <QDirIterator>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QListView>
#include <QPieSeries>
#include <QPieSlice>
#include <QPointer>
#include <QProcess>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace merkat;
using namespace merkat::gui;
using merkat::test::Dziecko;
using merkat::test::TKomunikatyTestowe;
using merkat::test::TKopiaDemo;
using merkat::test::TSrodowiskoTestowe;

namespace {

const char* const Dzis = "2025-01-03";

// merkat-cli's output lines.
QStringList Cli(const QString& root, QStringList argumenty) {
    argumenty.prepend(root);
    argumenty.prepend(QStringLiteral("--root"));
    argumenty << QStringLiteral("--today") << QString::fromLatin1(Dzis);
    QProcess p;
    p.start(QStringLiteral(MERKAT_CLI), argumenty);
    p.waitForFinished(120000);
    QStringList linie = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'));
    if (!linie.isEmpty() && linie.last().isEmpty()) {
        linie.removeLast();
    }
    return linie;
}

double Liczba(QString t) {
    t.remove(QStringLiteral(" zł"));
    t.remove(QLatin1Char(' '));
    t.remove(QChar(0xA0));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double w = t.toDouble(&ok);
    return ok ? w : std::nan("");
}

// The demo portfolio in its window, as OtworzOkno makes it, with today fixed.
struct TOkno {
    explicit TOkno(const char* nazwa = "Demo") : srodowisko(demo.Root(), kom) {
        srodowisko.Baza().Inicjuj();
        srodowisko.Baza().Laduj(demo.Root() + QStringLiteral("/dane/kursy/wgpw.dat"), kom);
        okno = new TPortfelForm(srodowisko);
        srodowisko.DodajOknoPotomne(okno)->showMaximized();
        // The environment's window area, shown at a size a person would use.
        okno->window()->resize(1400, 820);
        okno->window()->show();
        static_cast<void>(QTest::qWaitForWindowExposed(okno->window()));
        okno->UstawBaze(srodowisko.Baza());
        okno->Model().Stan().Dzis = test::Dzien(Dzis);
        okno->OtworzPlik(demo.Portfel(nazwa));
        // Nobody answers the price prompt, as for merkat-cli without --price.
        okno->Model().Stan().PytanieOKurs = {};
        okno->Zaladuj();
        panel = &okno->StronaWykresow();
        sciezka = demo.Portfel(nazwa);
    }
    // The page button; waits for the index and for the runner to give the windows back.
    bool PokazWykresy() {
        QSignalSpy policzono(panel, &TPanelWykresow::PoliczonoIndeks);
        okno->PokazStrone(TStronaPortfela::Wykresy);
        return Policzono(policzono);
    }
    bool Policzono(QSignalSpy& policzono) {
        QSignalSpy koniec(&srodowisko.Wykonawca(), &TWykonawca::Zakonczono);
        if (!srodowisko.Wykonawca().Pracuje()) {
            return policzono.count() == 1;
        }
        return koniec.wait(60000) && policzono.count() == 1;
    }
    void Zrzut(const char* plik, int zakladka = -1) {
        const QString katalog = qEnvironmentVariable("MERKAT_ZRZUTY");
        if (!katalog.isEmpty()) {
            if (zakladka >= 0) {
                Dziecko<QTabWidget>(panel, "PageControlWykr")->setCurrentIndex(zakladka);
            }
            okno->window()->grab().save(katalog + QLatin1Char('/') + QString::fromLatin1(plik));
        }
    }

    TKopiaDemo demo;
    TKomunikatyTestowe kom;
    TSrodowiskoTestowe srodowisko;
    QPointer<TPortfelForm> okno;
    TPanelWykresow* panel = nullptr;
    QString sciezka;
};

QStringList Wiersze(const QTableView& v) {
    QStringList w;
    for (int r = 0; r < v.model()->rowCount(); ++r) {
        QStringList k;
        for (int c = 0; c < v.model()->columnCount(); ++c) {
            k << v.model()->index(r, c).data().toString();
        }
        w << k.join(QLatin1Char('\t'));
    }
    return w;
}

// Closing a range picker's drop-down as the user does: the calendar's popup hides.
void ZamknijKalendarz(QDateEdit* d) {
    QWidget* okienko = d->calendarWidget()->window();
    okienko->show();
    okienko->hide();
}

} // namespace

class TestPanelWykresow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The table shows, per day from the first drawn day, what merkat-cli index prints: the day,
    // the value, the return and the index (the CLI with three decimals, the table with two).
    void TabelaJakCli() {
        TOkno o;
        QVERIFY(o.okno);
        QVERIFY(o.PokazWykresy());
        auto* tabela = Dziecko<QTableView>(o.panel, "TableInd");
        auto* przycisk = Dziecko<QToolButton>(o.panel, "SpeedButtonHT");
        // The charts view opens with the table folded.
        QVERIFY(!o.panel->TabelaOtwarta());
        QCOMPARE(przycisk->text(), QStringLiteral("<"));
        QVERIFY(!tabela->isVisibleTo(o.panel));
        QTest::mouseClick(przycisk, Qt::LeftButton);
        QVERIFY(o.panel->TabelaOtwarta());
        QCOMPARE(przycisk->text(), QStringLiteral(">"));
        QVERIFY(!o.panel->TabelaNieaktualna());
        const QStringList cli = Cli(o.demo.Root(), {QStringLiteral("index"), o.sciezka});
        QVERIFY(cli.size() > 100);
        const QStringList pokazane = Wiersze(*tabela);
        QCOMPARE(pokazane.size(), cli.size());
        for (int i = 0; i < cli.size(); ++i) {
            const QStringList c = cli[i].split(QLatin1Char(';'));
            const QStringList t = pokazane[i].split(QLatin1Char('\t'));
            QCOMPARE(t.value(0), c.value(0));
            QVERIFY2(t.value(1).endsWith(QStringLiteral(" zł")), qPrintable(t.value(1)));
            QCOMPARE(Liczba(t.value(1)), Liczba(c.value(1)));
            for (int k : {2, 3}) {
                QVERIFY2(std::abs(Liczba(t.value(k)) - Liczba(c.value(k))) <= 0.0051,
                         qPrintable(pokazane[i] + QStringLiteral(" / ") + cli[i]));
            }
        }
        // The chart's series hold the same days.
        QCOMPARE(o.panel->WykresIndeksu().SeriaIndeksu()->count(), static_cast<int>(cli.size()));
        QCOMPARE(o.panel->WykresWartosci().Seria()->count(), static_cast<int>(cli.size()));
        o.Zrzut("indeks-tabela.png", 1);
        QVERIFY2(test::BezNazwyDostepnej(o.panel).isEmpty(),
                 qPrintable(test::BezNazwyDostepnej(o.panel).join(QStringLiteral(", "))));
    }

    // A picked start: the open table folds, the index is computed again and the table is stale
    // until it is opened, when it shows the new range as merkat-cli --from does.
    void ZakresZKalendarza() {
        TOkno o;
        QVERIFY(o.PokazWykresy());
        o.panel->PrzelaczTabele();
        QVERIFY(o.panel->TabelaOtwarta());
        auto* od = Dziecko<QDateEdit>(o.panel, "DateTimePickerIndOd");
        od->setDate(QDate(2024, 6, 3));
        QSignalSpy policzono(o.panel, &TPanelWykresow::PoliczonoIndeks);
        ZamknijKalendarz(od);
        QVERIFY(!o.panel->TabelaOtwarta());
        QVERIFY(o.Policzono(policzono));
        QVERIFY(o.panel->TabelaNieaktualna());
        // The legend names each series with its last value of the new range.
        QChart* wykres = o.panel->WykresIndeksu().Wykres();
        QLineSeries* indeks = o.panel->WykresIndeksu().SeriaIndeksu();
        const QList<QLegendMarker*> znaczniki = wykres->legend()->markers(indeks);
        QCOMPARE(znaczniki.size(), 1);
        QCOMPARE(znaczniki.first()->label(),
                 FormatKwoty(indeks->points().last().y()) + QStringLiteral(" Indeks portfela"));
        o.panel->PrzelaczTabele();
        QVERIFY(!o.panel->TabelaNieaktualna());
        const QStringList cli = Cli(o.demo.Root(), {QStringLiteral("index"), o.sciezka,
                                                    QStringLiteral("--from"), QStringLiteral("2024-06-03")});
        const QStringList pokazane = Wiersze(*Dziecko<QTableView>(o.panel, "TableInd"));
        QCOMPARE(pokazane.size(), cli.size());
        QCOMPARE(pokazane.first().section(QLatin1Char('\t'), 0, 0),
                 cli.first().section(QLatin1Char(';'), 0, 0));
        QCOMPARE(pokazane.last().section(QLatin1Char('\t'), 0, 0), QString::fromLatin1(Dzis));
        // A start after the end: empty series and an empty table.
        od->setDate(QDate(2024, 12, 1));
        auto* doDnia = Dziecko<QDateEdit>(o.panel, "DateTimePickerIndDo");
        doDnia->setDate(QDate(2024, 11, 1));
        QSignalSpy znowu(o.panel, &TPanelWykresow::PoliczonoIndeks);
        ZamknijKalendarz(doDnia);
        QVERIFY(o.Policzono(znowu));
        o.panel->PrzelaczTabele();
        QCOMPARE(Dziecko<QTableView>(o.panel, "TableInd")->model()->rowCount(), 0);
        QCOMPARE(o.panel->WykresIndeksu().SeriaIndeksu()->count(), 0);
        QCOMPARE(o.panel->WykresWartosci().Seria()->count(), 0);
        doDnia->setDate(QDate(2025, 1, 3));
        // Neither picker goes past today.
        QCOMPARE(od->maximumDate(), QDate(2025, 1, 3));
        QCOMPARE(Dziecko<QDateEdit>(o.panel, "DateTimePickerIndDo")->date(), QDate(2025, 1, 3));
    }

    // Ticking a market index shows its series, with the points merkat-cli index --market prints;
    // clearing it hides it again. The zoom buttons narrow and widen the view, "Rozciąg" restores it.
    void RynekIZoom() {
        TOkno o;
        QVERIFY(o.PokazWykresy());
        auto* lista = Dziecko<QListView>(o.panel, "CheckListOdn");
        auto* model = qobject_cast<QStandardItemModel*>(lista->model());
        QCOMPARE(model->rowCount(), 5);
        QCOMPARE(model->item(1)->text(), QStringLiteral("WIG20"));
        for (std::size_t i = 0; i < 5; ++i) {
            QVERIFY(!o.panel->WykresIndeksu().RynekWidoczny(i));
        }
        auto* os = qobject_cast<QValueAxis*>(o.panel->WykresIndeksu().Wykres()->axes(Qt::Vertical).first());
        const double rozpietoscBez = os->max() - os->min();
        model->item(1)->setCheckState(Qt::Checked);
        QVERIFY(o.panel->WykresIndeksu().RynekWidoczny(1));
        QLineSeries* wig20 = o.panel->WykresIndeksu().SeriaRynku(1);
        QStringList cli;
        for (const QString& l :
             Cli(o.demo.Root(), {QStringLiteral("index"), o.sciezka, QStringLiteral("--market")})) {
            if (l.startsWith(QStringLiteral("WIG20\t"))) {
                cli << l;
            }
        }
        QCOMPARE(wig20->count(), static_cast<int>(cli.size()));
        for (int i = 0; i < cli.size(); i += 37) {
            QVERIFY(std::abs(wig20->at(i).y() - Liczba(cli[i].section(QLatin1Char('\t'), 2))) < 0.0006);
            QCOMPARE(QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(wig20->at(i).x())).date(),
                     QDate::fromString(cli[i].section(QLatin1Char('\t'), 1, 1), Qt::ISODate));
        }
        // The scale covers the series shown: WIG20 moves further than the portfolio here.
        QVERIFY(os->max() - os->min() != rozpietoscBez);
        o.Zrzut("indeks-wig20.png", 1);

        const double pelna = os->max() - os->min();
        QTest::mouseClick(Dziecko<QToolButton>(o.panel, "ToolButtonZP"), Qt::LeftButton);
        QVERIFY(os->max() - os->min() < pelna * 0.95);
        QTest::mouseClick(Dziecko<QToolButton>(o.panel, "ToolButtonZM"), Qt::LeftButton);
        QTest::mouseClick(Dziecko<QToolButton>(o.panel, "ToolButtonZM"), Qt::LeftButton);
        QVERIFY(os->max() - os->min() > pelna);
        QTest::mouseClick(Dziecko<QToolButton>(o.panel, "ToolButtonZA"), Qt::LeftButton);
        QVERIFY(std::abs((os->max() - os->min()) - pelna) < pelna * 1e-6);

        model->item(1)->setCheckState(Qt::Unchecked);
        QVERIFY(!o.panel->WykresIndeksu().RynekWidoczny(1));
        QVERIFY(std::abs((os->max() - os->min()) - rozpietoscBez) < rozpietoscBez * 1e-6);
    }

    // "Eksportuj..." writes what merkat-cli index --export writes.
    void Eksport() {
        TOkno o;
        QVERIFY(o.PokazWykresy());
        QTemporaryDir dir;
        const QString plik = dir.filePath(QStringLiteral("indeks.txt"));
        QStringList pytania;
        o.panel->WyborPliku = [&](const QString&, const QString& filtr, const QString& rozszerzenie) {
            pytania << filtr + QLatin1Char('|') + rozszerzenie;
            return plik;
        };
        QSignalSpy koniec(&o.srodowisko.Wykonawca(), &TWykonawca::Zakonczono);
        QTest::mouseClick(Dziecko<QWidget>(o.panel, "BitBtnExp"), Qt::LeftButton);
        QCOMPARE(pytania, QStringList{QStringLiteral("Pliki tekstowe (*.txt)|txt")});
        QVERIFY(koniec.count() == 1 || koniec.wait(60000));
        const QString wzor = dir.filePath(QStringLiteral("cli.txt"));
        Cli(o.demo.Root(), {QStringLiteral("index"), o.sciezka, QStringLiteral("--export"), wzor});
        const QByteArray zapisane = test::CzytajPlik(plik);
        QVERIFY(zapisane.contains("\r\n"));
        QCOMPARE(zapisane, test::CzytajPlik(wzor));
        // A file that cannot be written is reported with its reason and nothing else happens.
        o.panel->WyborPliku = [&](const QString&, const QString&, const QString&) {
            return dir.filePath(QStringLiteral("brak/indeks.txt"));
        };
        o.panel->Eksportuj();
        QVERIFY(koniec.count() == 2 || koniec.wait(60000));
        QCOMPARE(o.kom.Info.size(), 1);
        QVERIFY2(o.kom.Info.first().contains(QStringLiteral("brak")), qPrintable(o.kom.Info.first()));
    }

    // "OK" on a past day draws ChartSND and fills the list and the four labels as merkat-cli
    // composition --day prints them; "OK" on today brings back today's pie from the holdings.
    void SkladNaDzien() {
        TOkno o;
        QVERIFY(o.PokazWykresy());
        auto* lista = Dziecko<QTableView>(o.panel, "ListViewSND");
        auto* wykresy = Dziecko<QChartView>(o.panel, "ChartSkPort")->parentWidget();
        auto* stos = qobject_cast<QStackedWidget*>(wykresy);
        QVERIFY(stos);
        QCOMPARE(stos->currentWidget()->objectName(), QStringLiteral("ChartSkPort"));
        // The composition today as the CLI prints it.
        auto sprawdz = [&](const QStringList& cli, const TWykresSkladu& wykres) {
            const QStringList rzedy = Wiersze(*lista);
            QCOMPARE(cli.mid(0, rzedy.size()), rzedy);
            const char* const etykiety[] = {"LabKZ5", "LabDZ5", "LabZF5", "LabWP5"};
            for (int i = 0; i < 4; ++i) {
                auto* e = Dziecko<QLabel>(o.panel, etykiety[i]);
                const QString oczekiwany = cli.value(rzedy.size() + i);
                QCOMPARE(e->isVisibleTo(o.panel) ? e->text() : QString(), oczekiwany);
            }
            const QStringList wycinki = cli.mid(rzedy.size() + 4);
            const QList<QPieSlice*> kawalki = wykres.Seria()->slices();
            QCOMPARE(kawalki.size(), wycinki.size());
            for (int i = 0; i < wycinki.size(); ++i) {
                const QStringList w = wycinki[i].split(QLatin1Char('\t'));
                QVERIFY2(kawalki[i]->label().startsWith(w[0] + QLatin1Char(' ')),
                         qPrintable(kawalki[i]->label()));
                QVERIFY(std::abs(kawalki[i]->value() - Liczba(w[1])) < 0.005);
                QCOMPARE(kawalki[i]->color().name(), w[2]);
            }
        };
        sprawdz(Cli(o.demo.Root(), {QStringLiteral("composition"), o.sciezka}), o.panel->WykresSkladu());
        o.Zrzut("sklad-dzis.png");

        auto* dzien = Dziecko<QDateEdit>(o.panel, "DateTimePickerPapNaDzien");
        dzien->setDate(QDate(2024, 6, 3));
        QTest::mouseClick(Dziecko<QWidget>(o.panel, "ButtonWSND"), Qt::LeftButton);
        QCOMPARE(stos->currentWidget()->objectName(), QStringLiteral("ChartSND"));
        QCOMPARE(o.panel->WykresSkladuNaDzien().Wykres()->title(), QStringLiteral("2024-06-03"));
        sprawdz(Cli(o.demo.Root(), {QStringLiteral("composition"), o.sciezka, QStringLiteral("--day"),
                                    QStringLiteral("2024-06-03")}),
                o.panel->WykresSkladuNaDzien());
        o.Zrzut("sklad-na-dzien.png");

        // A click on "PAPIER" sorts the on-day rows by name, as the holdings list sorts.
        auto nazwy = [&] {
            QStringList n;
            for (int r = 0; r < lista->model()->rowCount(); ++r) {
                n << lista->model()->index(r, 0).data().toString();
            }
            return n;
        };
        const QStringList przed = nazwy();
        QStringList rosnaco = przed;
        std::sort(rosnaco.begin(), rosnaco.end());
        QStringList malejaco = rosnaco;
        std::reverse(malejaco.begin(), malejaco.end());
        QVERIFY(przed != rosnaco && przed != malejaco);
        QHeaderView* naglowek = lista->horizontalHeader();
        QTest::mouseClick(naglowek->viewport(), Qt::LeftButton, {},
                          QPoint(naglowek->sectionViewportPosition(0) + 10, naglowek->height() / 2));
        const QStringList po = nazwy();
        QVERIFY2(po == rosnaco || po == malejaco, qPrintable(po.join(u',')));

        dzien->setDate(QDate(2025, 1, 3));
        QTest::mouseClick(Dziecko<QWidget>(o.panel, "ButtonWSND"), Qt::LeftButton);
        QCOMPARE(stos->currentWidget()->objectName(), QStringLiteral("ChartSkPort"));
        sprawdz(Cli(o.demo.Root(), {QStringLiteral("composition"), o.sciezka}), o.panel->WykresSkladu());
    }

    // The three small buttons save their chart as drawn: a Windows bitmap by default, PNG for a
    // name ending in .png; a failed write is reported.
    void ObrazyWykresow() {
        TOkno o;
        QVERIFY(o.PokazWykresy());
        auto* zakladki = Dziecko<QTabWidget>(o.panel, "PageControlWykr");
        QTemporaryDir dir;
        QString plik;
        QStringList pytania;
        o.panel->WyborPliku = [&](const QString&, const QString& filtr, const QString& rozszerzenie) {
            pytania << filtr + QLatin1Char('|') + rozszerzenie;
            return plik;
        };
        const struct {
            const char* przycisk;
            const char* wykres;
            int zakladka;
            const char* nazwa;
            QByteArray naglowek;
        } przypadki[] = {
            {"SpeedButton1", "ChartSkPort", 0, "sklad.bmp", "BM"},
            {"SpeedButton2", "ChartInd", 1, "indeks.png", "\x89PNG"},
            {"SpeedButton3", "ChartWP", 2, "wartosc.BMP", "BM"},
            {"SpeedButton2", "ChartInd", 1, "INDEKS.PNG", "\x89PNG"},
        };
        for (const auto& p : przypadki) {
            zakladki->setCurrentIndex(p.zakladka);
            plik = dir.filePath(QString::fromLatin1(p.nazwa));
            auto* widok = Dziecko<QChartView>(o.panel, p.wykres);
            QTest::mouseClick(Dziecko<QToolButton>(widok, p.przycisk), Qt::LeftButton);
            const QByteArray dane = test::CzytajPlik(plik);
            QVERIFY2(dane.startsWith(p.naglowek), p.nazwa);
            const QImage obraz(plik);
            QCOMPARE(obraz.size(), widok->size());
            if (const QString katalog = qEnvironmentVariable("MERKAT_ZRZUTY"); !katalog.isEmpty()) {
                QFile::copy(plik, katalog + QStringLiteral("/zapisany-") + QString::fromLatin1(p.nazwa));
            }
        }
        QCOMPARE(pytania.size(), 4);
        QCOMPARE(pytania.first(), QStringLiteral("Bitmaps (*.bmp)|bmp"));
        zakladki->setCurrentIndex(2);
        o.Zrzut("wartosc.png");
        plik = dir.filePath(QStringLiteral("brak/wykres.bmp"));
        o.panel->ZapiszWykres(Dziecko<QChartView>(o.panel, "ChartWP"));
        QCOMPARE(o.kom.Info.size(), 1);
        QVERIFY(!QFile::exists(plik));
    }

    // The index is computed when the charts page is shown with DoPrzeliczenia set, and not again
    // on a later showing without a change.
    void PrzeliczanieTylkoPoZmianie() {
        TOkno o;
        o.srodowisko.UtworzOkna();
        auto* czekaj = o.srodowisko.Okno<TFormCzekaj>();
        QVERIFY(czekaj);
        QSignalSpy pierwsze(o.panel, &TPanelWykresow::PoliczonoIndeks);
        o.okno->PokazStrone(TStronaPortfela::Wykresy);
        // The wait window stands while the runner works; its completion takes it away.
        QVERIFY(o.srodowisko.Wykonawca().Pracuje());
        QVERIFY(czekaj->isVisible());
        QCOMPARE(czekaj->Etykieta()->text(), QStringLiteral("Wyznaczanie indeksu..."));
        QVERIFY(o.Policzono(pierwsze));
        QVERIFY(!czekaj->isVisible());
        QVERIFY(!o.okno->Model().Stan().DoPrzeliczenia);
        o.okno->PokazStrone(TStronaPortfela::Transakcje);
        QSignalSpy policzono(o.panel, &TPanelWykresow::PoliczonoIndeks);
        o.okno->PokazStrone(TStronaPortfela::Wykresy);
        // Nothing was started: the runner is idle and the page shows the earlier index.
        QVERIFY(!o.srodowisko.Wykonawca().Pracuje());
        QCOMPARE(policzono.count(), 0);
        o.okno->PokazStrone(TStronaPortfela::Transakcje);
        o.okno->Model().Stan().DoPrzeliczenia = true;
        o.okno->PokazStrone(TStronaPortfela::Wykresy);
        QVERIFY(o.Policzono(policzono));
        QCOMPARE(o.panel->WykresSkladuNaDzien().Wykres()->title(),
                 QStringLiteral("Skład portfela na dzień: 2025-01-03"));
    }
};

MERKAT_TEST_OKIEN(TestPanelWykresow)
#include "TestPanelWykresow.moc"
