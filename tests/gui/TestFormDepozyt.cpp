// The futures margin-deposit window driven through its real controls, in a window environment of
// the test's own, and the main window's command that shows it for the active portfolio window.

#include "Dostepnosc.h"
#include "OknoPortfelaTestowe.h"
#include "SrodowiskoTestowe.h"
#include "WsparcieOkien.h"

#include "core/common/Daty.h"
#include "core/fees/DepozytKontraktu.h"
#include "gui/fees/FormDepozyt.h"
#include "support/KomunikatyTestowe.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

using namespace merkat;
using namespace merkat::gui;
using merkat::test::CzytajPlik;
using merkat::test::Dziecko;
using merkat::test::TAutomat;
using merkat::test::TKatalogTestowy;
using merkat::test::TKomunikatyTestowe;
using merkat::test::TSrodowiskoTestowe;

namespace {

TDepozytKontraktu Rekord(const char* nazwa, QDate dzien, double procent, double mnoznik) {
    TDepozytKontraktu r;
    r.Kontrakt = QString::fromUtf8(nazwa);
    r.DzienWygasniecia = static_cast<std::int32_t>(DniZDaty(dzien));
    r.ProcentDepozytu = procent;
    r.Mnoznik = mnoznik;
    return r;
}

// The rows of ListViewF as a reader gets them: "NAZWA|DATA WYG.|DEPOZYT [%]|MNOŻNIK".
QStringList Wiersze(QWidget* okno) {
    QStringList w;
    const QAbstractItemModel* m = Dziecko<QTableView>(okno, "ListViewF")->model();
    for (int r = 0; r < m->rowCount(); ++r) {
        QStringList komorki;
        for (int k = 0; k < m->columnCount(); ++k) {
            komorki << m->index(r, k).data(Qt::AccessibleTextRole).toString();
        }
        w << komorki.join(QLatin1Char('|'));
    }
    return w;
}

void Zaznacz(QWidget* okno, int wiersz) {
    auto* lista = Dziecko<QTableView>(okno, "ListViewF");
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                      lista->visualRect(lista->model()->index(wiersz, 1)).center());
}

// Fills the four fields as the user does: the contract picked from the list, the date typed.
void Wypelnij(QWidget* okno, const char* kontrakt, QDate wygasniecie, const char* procent,
              const char* mnoznik) {
    auto* n = Dziecko<QComboBox>(okno, "ComboBoxN");
    n->setCurrentIndex(n->findText(QString::fromUtf8(kontrakt)));
    Dziecko<QDateEdit>(okno, "DateTimePickerDW")->setDate(wygasniecie);
    test::Wpisz(okno, "MoneyEditDP", QString::fromUtf8(procent));
    test::Wpisz(okno, "MoneyEditMn", QString::fromUtf8(mnoznik));
}

QString Pole(QWidget* okno, const char* nazwa) {
    return Dziecko<QLineEdit>(okno, nazwa)->text();
}

QString Plik(const TKatalogTestowy& root, const char* portfel) {
    return root.Sciezka("dane/tab_dep/") + QString::fromUtf8(portfel) + QStringLiteral(".dpz");
}

} // namespace

class TestFormDepozyt : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void AddChangeAndDeleteThroughTheControlsAndOkWritesTheTable();
    void LoadFromAsksThenCopiesTheOtherTableAndTheFrameWritesNothing();
    void TheControlsAreNamedForScreenReaders();
    void TheCommandShowsTheTableOfTheActivePortfolioWindowOnly();
};

void TestFormDepozyt::AddChangeAndDeleteThroughTheControlsAndOkWritesTheTable() {
    TKatalogTestowy root;
    TKomunikatyTestowe kom;
    TSrodowiskoTestowe srodowisko(root.Root(), kom);
    TFormDepozyt okno(srodowisko);
    okno.WypelnijListe({QStringLiteral("FW20M05"), QStringLiteral("FW20H05"), QStringLiteral("FQQQH05"),
                        QStringLiteral("FW20Z05")});
    okno.WczytajDepozyty(QStringLiteral("Moj")); // no table yet

    const QDate dzis = QDate::currentDate();
    QStringList poDodaniu, poOdmowie, poPoprawie, polaZaznaczonego;
    QString dataPoPokazaniu, kontraktPoPokazaniu;
    TAutomat automat;
    automat.Potem([&](QWidget* w) {
        dataPoPokazaniu = TekstDaty(Dziecko<QDateEdit>(w, "DateTimePickerDW")->date());
        kontraktPoPokazaniu = Dziecko<QComboBox>(w, "ComboBoxN")->currentText();
        Wypelnij(w, "FW20M05", QDate(2005, 6, 17), "12,5", "10");
        test::Kliknij(w, "Button1");
        Wypelnij(w, "FW20H05", QDate(2005, 3, 18), "10", "10");
        test::Kliknij(w, "Button1");
        Wypelnij(w, "FQQQH05", QDate(2005, 3, 18), "7,25", "100");
        test::Kliknij(w, "Button1");
        poDodaniu = Wiersze(w);
        test::Zrzut(w, QStringLiteral("depozyty.png"));
        // A percent that is no number is refused before the list changes; the fields keep it.
        Wypelnij(w, "FQQQH05", QDate(2005, 3, 18), ",", "100");
        test::Kliknij(w, "Button1");
        poOdmowie = Wiersze(w) << Pole(w, "MoneyEditDP");
        // Selecting FW20H05 shows it in the fields; POPRAW renames it, and it moves by name.
        Zaznacz(w, 1);
        polaZaznaczonego = {Dziecko<QComboBox>(w, "ComboBoxN")->currentText(),
                            TekstDaty(Dziecko<QDateEdit>(w, "DateTimePickerDW")->date()),
                            Pole(w, "MoneyEditDP"), Pole(w, "MoneyEditMn")};
        Wypelnij(w, "FW20Z05", QDate(2005, 12, 16), "15", "10");
        test::Kliknij(w, "Button3");
        poPoprawie = Wiersze(w);
        // USUŃ takes the selected row, which is still the changed one.
        test::Kliknij(w, "Button2");
        test::Kliknij(w, "BitBtn1");
    });
    const int wynik = okno.Pokaz(QStringLiteral("fw20h05"));
    QVERIFY2(automat.Gotowe(), qPrintable(automat.Opis()));
    QCOMPARE(wynik, int(QDialog::Accepted));
    QCOMPARE(automat.Pokazane(), QStringList{QStringLiteral("Depozyt dla FUTURES:")});

    // Showing sets today and the contract asked for, in the choice's spelling.
    QCOMPARE(dataPoPokazaniu, TekstDaty(dzis));
    QCOMPARE(kontraktPoPokazaniu, QStringLiteral("FW20H05"));
    const QStringList trzy{QStringLiteral("FQQQH05|2005-03-18|7,25|100"),
                           QStringLiteral("FW20H05|2005-03-18|10|10"),
                           QStringLiteral("FW20M05|2005-06-17|12,5|10")};
    QCOMPARE(poDodaniu, trzy);
    QCOMPARE(poOdmowie, QStringList(trzy) << QStringLiteral(","));
    QCOMPARE(kom.Info, QStringList{TekstBlednejLiczby(QStringLiteral("DEPOZYT [%]"), QStringLiteral(","))});
    QCOMPARE(polaZaznaczonego, (QStringList{QStringLiteral("FW20H05"), QStringLiteral("2005-03-18"),
                                            QStringLiteral("10"), QStringLiteral("10")}));
    QCOMPARE(poPoprawie, (QStringList{QStringLiteral("FQQQH05|2005-03-18|7,25|100"),
                                      QStringLiteral("FW20M05|2005-06-17|12,5|10"),
                                      QStringLiteral("FW20Z05|2005-12-16|15|10")}));

    // OK wrote the two rows left, in name order, and made the folder.
    const std::vector<TDepozytKontraktu> r = DekodujDepozyty(CzytajPlik(Plik(root, "Moj")));
    QCOMPARE(CzytajPlik(Plik(root, "Moj")).size(), 80);
    QCOMPARE(r.size(), std::size_t(2));
    QCOMPARE(r[0].Kontrakt.Tekst(), QStringLiteral("FQQQH05"));
    QCOMPARE(r[0].DzienWygasniecia, static_cast<std::int32_t>(DniZDaty(QDate(2005, 3, 18))));
    QCOMPARE(r[0].ProcentDepozytu, 7.25);
    QCOMPARE(r[0].Mnoznik, 100.0);
    QCOMPARE(r[1].Kontrakt.Tekst(), QStringLiteral("FW20M05"));
    QCOMPARE(r[1].ProcentDepozytu, 12.5);
}

void TestFormDepozyt::LoadFromAsksThenCopiesTheOtherTableAndTheFrameWritesNothing() {
    TKatalogTestowy root;
    const QByteArray moj = KodujDepozyty({Rekord("FW20H05", QDate(2005, 3, 18), 10, 10)});
    const QByteArray inny = KodujDepozyty(
        {Rekord("FW20Z05", QDate(2005, 12, 16), 15, 10), Rekord("FQQQZ05", QDate(2005, 12, 16), 8, 100)});
    test::ZapiszPlik(Plik(root, "Moj"), moj);
    test::ZapiszPlik(Plik(root, "Inny"), inny);
    TKomunikatyTestowe kom;
    TSrodowiskoTestowe srodowisko(root.Root(), kom);
    TFormDepozyt okno(srodowisko);
    okno.WczytajDepozyty(QStringLiteral("Moj"));

    QStringList tabele, poNie, poTak;
    QByteArray plikPoNie;
    TAutomat automat;
    automat.Potem([&](QWidget* w) {
        auto* dp = Dziecko<QComboBox>(w, "ComboBoxDP");
        for (int i = 0; i < dp->count(); ++i) {
            tabele << dp->itemText(i);
        }
        dp->setCurrentIndex(dp->findText(QStringLiteral("Inny")));
        kom.Odpowiedzi = {mrNo};
        test::Kliknij(w, "Button4");
        poNie = Wiersze(w);
        plikPoNie = CzytajPlik(Plik(root, "Moj"));
        kom.Odpowiedzi = {mrYes};
        test::Kliknij(w, "Button4");
        poTak = Wiersze(w);
        // Closed by its frame: the rows copied in stay, nothing more is written.
        w->close();
    });
    QCOMPARE(okno.Pokaz(), int(QDialog::Rejected));
    QVERIFY2(automat.Gotowe(), qPrintable(automat.Opis()));

    QCOMPARE(tabele, (QStringList{QStringLiteral("Inny"), QStringLiteral("Moj")}));
    QCOMPARE(kom.Pytania,
             QStringList(2, QStringLiteral("Czy załadować dane z tabeli depozytów dla portfela: Inny?")));
    QCOMPARE(poNie, QStringList{QStringLiteral("FW20H05|2005-03-18|10|10")});
    QCOMPARE(plikPoNie, moj);
    QCOMPARE(poTak, (QStringList{QStringLiteral("FQQQZ05|2005-12-16|8|100"),
                                 QStringLiteral("FW20Z05|2005-12-16|15|10")}));
    QCOMPARE(CzytajPlik(Plik(root, "Moj")), inny);

    // A name typed into the choice that would lead out of dane/tab_dep is refused unasked.
    kom.Pytania.clear();
    test::ZapiszPlik(root.Sciezka("dane/Obcy.dpz"), moj);
    automat.Potem([&](QWidget* w) {
        Dziecko<QComboBox>(w, "ComboBoxDP")->setEditText(QStringLiteral("../Obcy"));
        test::Kliknij(w, "Button4");
        w->close();
    });
    QCOMPARE(okno.Pokaz(), int(QDialog::Rejected));
    QVERIFY2(automat.Gotowe(), qPrintable(automat.Opis()));
    QVERIFY(kom.Pytania.isEmpty());
    QCOMPARE(kom.Info.size(), 1);
    QCOMPARE(CzytajPlik(Plik(root, "Moj")), inny);
}

void TestFormDepozyt::TheControlsAreNamedForScreenReaders() {
    TKatalogTestowy root;
    TKomunikatyTestowe kom;
    TSrodowiskoTestowe srodowisko(root.Root(), kom);
    TFormDepozyt okno(srodowisko);
    okno.WypelnijListe({QStringLiteral("FW20U05"), QStringLiteral("FW20M05"), QStringLiteral("FW20H05")});
    okno.WczytajDepozyty(QStringLiteral("Moj"));
    const QStringList bezNazwy = test::BezNazwyDostepnej(&okno);
    QVERIFY2(bezNazwy.isEmpty(), qPrintable(bezNazwy.join(QStringLiteral(", "))));
    const struct {
        const char* kontrolka;
        const char* nazwa;
    } nazwy[] = {
        {"ComboBoxN", "NAZWA"},
        {"DateTimePickerDW", "DATA WYGAŚNIĘCIA"},
        {"MoneyEditDP", "DEPOZYT [%]"},
        {"MoneyEditMn", "MNOŻNIK"},
        {"Button1", "DODAJ"},
        {"Button3", "POPRAW"},
        {"Button2", "USUŃ"},
        {"Button4", "Załaduj z ..."},
        {"BitBtn1", "OK"},
    };
    for (const auto& n : nazwy) {
        QCOMPARE(test::NazwaDostepna(Dziecko(&okno, n.kontrolka)), QString::fromUtf8(n.nazwa));
    }
    // The column headers are the designed ones, readable through the list's model.
    const QAbstractItemModel* m = Dziecko<QTableView>(&okno, "ListViewF")->model();
    QStringList naglowki;
    for (int k = 0; k < m->columnCount(); ++k) {
        naglowki << m->headerData(k, Qt::Horizontal).toString();
    }
    QCOMPARE(naglowki, (QStringList{QStringLiteral("NAZWA"), QStringLiteral("DATA WYG."),
                                    QStringLiteral("DEPOZYT [%]"), QStringLiteral("MNOŻNIK")}));

    // With MERKAT_ZRZUT set, the window with a few rows is saved there to be looked at.
    const QString zrzut = qEnvironmentVariable("MERKAT_ZRZUT");
    if (!zrzut.isEmpty()) {
        test::ZapiszPlik(Plik(root, "Moj"), KodujDepozyty({Rekord("FW20H05", QDate(2005, 3, 18), 10, 10),
                                                           Rekord("FW20M05", QDate(2005, 6, 17), 12.5, 10),
                                                           Rekord("FQQQH05", QDate(2005, 3, 18), 7.25, 100),
                                                           Rekord("FW20U05", QDate(2005, 9, 16), 11, 10)}));
        TAutomat automat;
        automat.Potem([&](QWidget* w) {
            Zaznacz(w, 2);
            QVERIFY(w->grab().save(zrzut));
            w->close();
        });
        okno.Pokaz(QStringLiteral("FW20H05"));
        QVERIFY2(automat.Gotowe(), qPrintable(automat.Opis()));
    }
}

void TestFormDepozyt::TheCommandShowsTheTableOfTheActivePortfolioWindowOnly() {
    TKatalogTestowy root;
    TKomunikatyTestowe kom;
    TSrodowiskoTestowe srodowisko(root.Root(), kom);
    const TPolecenieGlowne* polecenie =
        Rejestr().Polecenie(QStringLiteral("Depozytów zabezpieczających ..."));
    QVERIFY(polecenie);
    QVERIFY(polecenie->WMenu);
    QCOMPARE(polecenie->WMenu->Menu, QStringLiteral("&Tabele"));
    QVERIFY(polecenie->WymagaOknaPortfela);

    srodowisko.RodzicDialogow()->show();
    // No child window: nothing happens.
    polecenie->Wykonaj(srodowisko);
    auto* portfel = new test::TOknoPortfelaTestowe;
    QMdiSubWindow* podokno = srodowisko.DodajOknoPotomne(portfel);
    podokno->show();
    auto* inne = new QWidget;
    QMdiSubWindow* inneOkno = srodowisko.DodajOknoPotomne(inne);
    inneOkno->show();
    podokno->mdiArea()->setActiveSubWindow(inneOkno);
    QTRY_COMPARE(srodowisko.AktywneOkno(), inneOkno);
    // Another child window active: nothing.
    polecenie->Wykonaj(srodowisko);
    QCOMPARE(portfel->PokazaniaDepozytow, 0);
    podokno->mdiArea()->setActiveSubWindow(podokno);
    QTRY_COMPARE(srodowisko.AktywneOkno(), podokno);
    polecenie->Wykonaj(srodowisko);
    QCOMPARE(portfel->PokazaniaDepozytow, 1);
}

MERKAT_TEST_OKIEN(TestFormDepozyt)
#include "TestFormDepozyt.moc"
