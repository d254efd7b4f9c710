// The shared dialogs, the name prompt, the number fields, the shared style icons and the handler
// of errors nobody caught.

#include "WsparcieOkien.h"

#include "core/common/NumeryBledow.h"
#include "gui/common/Dialogi.h"
#include "gui/common/FormNazwa.h"
#include "gui/common/IkonyStylu.h"
#include "gui/common/KomunikatyOkien.h"
#include "gui/widgets/IntegerEdit.h"
#include "gui/widgets/MoneyEdit.h"

#include <QClipboard>
#include <QCommonStyle>
#include <QImage>
#include <QLabel>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>

using namespace merkat;
using namespace merkat::gui;
using merkat::test::TAutomat;

namespace {

enum class TRodzaj { Blad, Info, TakNie, TakNieAnuluj };

std::unique_ptr<TDialogKomunikatu> Dialog(TRodzaj r) {
    switch (r) {
    case TRodzaj::Blad:
        return std::make_unique<TErrorDlg>();
    case TRodzaj::Info:
        return std::make_unique<TOkDlg>();
    case TRodzaj::TakNie:
        return std::make_unique<TYesNoBottomDlg>();
    case TRodzaj::TakNieAnuluj:
        return std::make_unique<TYesNoCancelBottomDlg>();
    }
    return nullptr;
}

// A receiver whose handling of one event fails, as an operation that lets an error through.
class TZawodny : public QObject {
public:
    int Obsluzone = 0;
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User) {
            throw std::runtime_error("zepsuty plik");
        }
        if (e->type() == QEvent::User + 1) {
            ++Obsluzone;
            return true;
        }
        return QObject::event(e);
    }
};

} // namespace

Q_DECLARE_METATYPE(TRodzaj)

class TestDialogi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ButtonsAndKeysGiveTheirModalResults_data();
    void ButtonsAndKeysGiveTheirModalResults();
    void ErrorsCarryTheirNumberOnASecondLineWithOrWithoutTheSharedDialog();
    void AnErrorNobodyCaughtIsShownAsMK001AndTheProgramGoesOn();
    void NamePromptHasItsSizeAndEnterConfirmsTheTypedName();
    void NumberFieldsTakeOnlyTheCharactersOfANumber_data();
    void NumberFieldsTakeOnlyTheCharactersOfANumber();
    void NumberFieldsRefusePastingAndCutting();
    void StyleIconsDrawWhatTheStyleDrawsAndGoWithTheirStyle();
};

void TestDialogi::ButtonsAndKeysGiveTheirModalResults_data() {
    QTest::addColumn<TRodzaj>("rodzaj");
    QTest::addColumn<QString>("tytul");
    QTest::addColumn<QString>("przycisk"); // empty: the key instead
    QTest::addColumn<int>("klawisz");
    QTest::addColumn<int>("modyfikator");
    QTest::addColumn<int>("wynik");
    const QString blad = QStringLiteral("MERKAT - błąd!");
    const QString info = QStringLiteral("MERKAT - informacja!");
    const QString pytanie = QStringLiteral("Co chcesz zrobić?");
    const int bez = Qt::NoModifier;
    const int alt = Qt::AltModifier;
    QTest::newRow("error Enter") << TRodzaj::Blad << blad << QString() << int(Qt::Key_Return) << bez << 1;
    QTest::newRow("error Esc") << TRodzaj::Blad << blad << QString() << int(Qt::Key_Escape) << bez << 1;
    QTest::newRow("error OK") << TRodzaj::Blad << blad << QStringLiteral("ButtonOK") << 0 << bez << 1;
    QTest::newRow("info Enter") << TRodzaj::Info << info << QString() << int(Qt::Key_Return) << bez << 1;
    QTest::newRow("info Esc") << TRodzaj::Info << info << QString() << int(Qt::Key_Escape) << bez << 1;
    QTest::newRow("yes/no Enter is yes")
        << TRodzaj::TakNie << pytanie << QString() << int(Qt::Key_Return) << bez << 6;
    QTest::newRow("yes/no Alt+N") << TRodzaj::TakNie << pytanie << QString() << int(Qt::Key_N) << alt << 7;
    QTest::newRow("yes/no Nie") << TRodzaj::TakNie << pytanie << QStringLiteral("ButtonNie") << 0 << bez << 7;
    QTest::newRow("yes/no Esc is no")
        << TRodzaj::TakNie << pytanie << QString() << int(Qt::Key_Escape) << bez << 7;
    QTest::newRow("yes/no/cancel Alt+T")
        << TRodzaj::TakNieAnuluj << pytanie << QString() << int(Qt::Key_T) << alt << 6;
    QTest::newRow("yes/no/cancel Nie")
        << TRodzaj::TakNieAnuluj << pytanie << QStringLiteral("ButtonNie") << 0 << bez << 7;
    QTest::newRow("yes/no/cancel Anuluj")
        << TRodzaj::TakNieAnuluj << pytanie << QStringLiteral("ButtonAnuluj") << 0 << bez << 2;
    QTest::newRow("yes/no/cancel Esc")
        << TRodzaj::TakNieAnuluj << pytanie << QString() << int(Qt::Key_Escape) << bez << 2;
}

void TestDialogi::ButtonsAndKeysGiveTheirModalResults() {
    QFETCH(TRodzaj, rodzaj);
    QFETCH(QString, tytul);
    QFETCH(QString, przycisk);
    QFETCH(int, klawisz);
    QFETCH(int, modyfikator);
    QFETCH(int, wynik);

    std::unique_ptr<TDialogKomunikatu> dialog = Dialog(rodzaj);
    QString tekst;
    QString tytulPaska;
    TAutomat automat;
    automat.Potem([&](QWidget* w) {
        tekst = w->findChild<QLabel*>(QStringLiteral("Text"))->text();
        tytulPaska = w->findChild<QLabel*>(QStringLiteral("Tytul"))->text();
        if (przycisk.isEmpty()) {
            test::Klawisz(w, Qt::Key(klawisz), Qt::KeyboardModifiers(modyfikator));
        } else {
            test::Kliknij(w, przycisk.toLatin1().constData());
        }
    });

    QCOMPARE(dialog->Pokaz(QStringLiteral("Pierwsza linia\rDruga linia")), wynik);
    QVERIFY2(automat.Gotowe(), qPrintable(automat.Opis()));
    QCOMPARE(dialog->windowTitle(), tytul);
    QCOMPARE(tytulPaska, tytul);
    QCOMPARE(tekst, QStringLiteral("Pierwsza linia\nDruga linia"));
    QVERIFY(dialog->windowFlags() & Qt::FramelessWindowHint);
}

void TestDialogi::ErrorsCarryTheirNumberOnASecondLineWithOrWithoutTheSharedDialog() {
    QWidget glowne;
    TErrorDlg wspolny(&glowne);
    TYesNoBottomDlg pytanie(&glowne);
    TKomunikatyOkien komunikaty(&glowne);
    QStringList teksty;
    QList<QWidget*> okna;
    TAutomat automat;
    const auto zapamietaj = [&](QWidget* w) {
        okna << w;
        teksty << w->findChild<QLabel*>(QStringLiteral("Text"))->text();
        test::Zrzut(w, QStringLiteral("komunikat-%1.png").arg(okna.size()));
        test::Klawisz(w, Qt::Key_Escape);
    };
    automat.Potem(zapamietaj).Potem(zapamietaj).Potem(zapamietaj).Potem(zapamietaj);

    // Before the shared dialogs exist, each message gets a dialog of its own kind.
    komunikaty.PokazBlad(QStringLiteral("Błąd odczytu pliku!"), QStringLiteral("101"));
    QCOMPARE(komunikaty.PytajTakNie(QStringLiteral("Czy?")), int(mrNo));
    komunikaty.Przypnij(&wspolny, nullptr, &pytanie, nullptr);
    komunikaty.PokazBlad(QStringLiteral("Błąd zapisu pliku tymczasowego!"), QStringLiteral("001"));
    komunikaty.PokazBlad(QStringLiteral("Blad konwersji liczby!"), QString());

    QVERIFY2(automat.Gotowe(), qPrintable(automat.Opis()));
    QCOMPARE(teksty,
             (QStringList{QStringLiteral("Błąd odczytu pliku!\nNumer błędu: 101"), QStringLiteral("Czy?"),
                          QStringLiteral("Błąd zapisu pliku tymczasowego!\nNumer błędu: 001"),
                          QStringLiteral("Blad konwersji liczby!\nNumer błędu: ")}));
    QVERIFY(okna[0] != &wspolny);
    QCOMPARE(okna[2], &wspolny);
    QCOMPARE(okna[3], &wspolny);
}

void TestDialogi::AnErrorNobodyCaughtIsShownAsMK001AndTheProgramGoesOn() {
    QWidget glowne;
    TErrorDlg blad(&glowne);
    TKomunikatyOkien komunikaty(&glowne);
    komunikaty.Przypnij(&blad, nullptr, nullptr, nullptr);
    auto* aplikacja = qobject_cast<TAplikacja*>(qApp);
    QVERIFY(aplikacja);
    aplikacja->UstawKomunikaty(&komunikaty);
    QString tekst;
    TAutomat automat;
    automat.Potem([&](QWidget* w) {
        tekst = w->findChild<QLabel*>(QStringLiteral("Text"))->text();
        test::Klawisz(w, Qt::Key_Return);
    });

    TZawodny odbiorca;
    QCoreApplication::postEvent(&odbiorca, new QEvent(QEvent::User));
    QCoreApplication::postEvent(&odbiorca, new QEvent(QEvent::Type(QEvent::User + 1)));
    QTRY_COMPARE(odbiorca.Obsluzone, 1);
    aplikacja->UstawKomunikaty(nullptr);

    QVERIFY2(automat.Gotowe(), qPrintable(automat.Opis()));
    QCOMPARE(tekst, QStringLiteral("Wystąpił błąd wewnętrzny: zepsuty plik\nNumer błędu: MK001\n"
                                   "Prosimy o informację: pomoc@merkat.pl"));
}

void TestDialogi::NamePromptHasItsSizeAndEnterConfirmsTheTypedName() {
    TFormNazwa nazwa;
    TAutomat automat;
    automat.Potem([](QWidget* w) {
        QCOMPARE(w->findChild<QLineEdit*>(QStringLiteral("EditStr"))->selectedText(),
                 QStringLiteral("Portfel"));
        test::Wpisz(w, "EditStr", QStringLiteral("Portfel 2"));
        test::Zrzut(w, QStringLiteral("nazwa.png"));
        test::Klawisz(w, Qt::Key_Return);
    });
    QCOMPARE(nazwa.Zapytaj(QStringLiteral("Portfel")), QStringLiteral("Portfel 2"));
    QVERIFY2(automat.Gotowe(), qPrintable(automat.Opis()));
    QCOMPARE(nazwa.windowTitle(), QStringLiteral("Błąd!"));
    QCOMPARE(nazwa.size(), QSize(273, 115));
    QVERIFY(nazwa.findChild<QLabel*>()->text() == QStringLiteral("Nazwa już istnieje, podaj nową:"));
}

void TestDialogi::NumberFieldsTakeOnlyTheCharactersOfANumber_data() {
    QTest::addColumn<bool>("kwota");
    QTest::addColumn<QString>("wpisane");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<double>("wartosc"); // NaN: not a number
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("money: a point becomes a comma")
        << true << QStringLiteral("1234.56") << QStringLiteral("1234,56") << 1234.56;
    QTest::newRow("money: letters and blanks refused")
        << true << QStringLiteral("a1 2x,5") << QStringLiteral("12,5") << 12.5;
    QTest::newRow("money: signs kept") << true << QStringLiteral("-0,4") << QStringLiteral("-0,4") << -0.4;
    QTest::newRow("money: at most 20 characters")
        << true << QStringLiteral("123456789012345678901234") << QStringLiteral("12345678901234567890")
        << 12345678901234567890.0;
    QTest::newRow("money: two commas are no number")
        << true << QStringLiteral("1,2,3") << QStringLiteral("1,2,3") << nan;
    QTest::newRow("whole: comma and point refused")
        << false << QStringLiteral("1,5.7") << QStringLiteral("157") << 157.0;
    QTest::newRow("whole: signs taken") << false << QStringLiteral("+12") << QStringLiteral("+12") << 12.0;
}

void TestDialogi::NumberFieldsTakeOnlyTheCharactersOfANumber() {
    QFETCH(bool, kwota);
    QFETCH(QString, wpisane);
    QFETCH(QString, tekst);
    QFETCH(double, wartosc);
    if (kwota) {
        TMoneyEdit pole;
        QTest::keyClicks(&pole, wpisane);
        QCOMPARE(pole.text(), tekst);
        QVERIFY(pole.alignment() & Qt::AlignRight);
        double w = 0;
        QCOMPARE(pole.Wartosc(w), !std::isnan(wartosc));
        if (!std::isnan(wartosc)) {
            QCOMPARE(w, wartosc);
        }
    } else {
        TIntegerEdit pole;
        QTest::keyClicks(&pole, wpisane);
        QCOMPARE(pole.text(), tekst);
        int w = 0;
        QVERIFY(pole.Wartosc(w));
        QCOMPARE(w, int(wartosc));
    }
}

void TestDialogi::NumberFieldsRefusePastingAndCutting() {
    QGuiApplication::clipboard()->setText(QStringLiteral("999"));
    TMoneyEdit kwota;
    TIntegerEdit calkowita;
    for (QLineEdit* pole : {static_cast<QLineEdit*>(&kwota), static_cast<QLineEdit*>(&calkowita)}) {
        QTest::keyClicks(pole, QStringLiteral("12"));
        QTest::keyClick(pole, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(pole, Qt::Key_Insert, Qt::ShiftModifier);
        pole->selectAll();
        QTest::keyClick(pole, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(pole->text(), QStringLiteral("12"));
        // Editing keys still work.
        QTest::keyClick(pole, Qt::Key_End);
        QTest::keyClick(pole, Qt::Key_Backspace);
        QCOMPARE(pole->text(), QStringLiteral("1"));
        QCOMPARE(pole->contextMenuPolicy(), Qt::NoContextMenu);
    }
    kwota.UstawWartosc(1234.5);
    QCOMPARE(kwota.text(), QStringLiteral("1234,50"));
}

void TestDialogi::StyleIconsDrawWhatTheStyleDrawsAndGoWithTheirStyle() {
    auto obraz = [](const QIcon& ikona, int rozmiar, QIcon::Mode tryb) {
        return ikona.pixmap(QSize(rozmiar, rozmiar), tryb).toImage().convertToFormat(QImage::Format_ARGB32);
    };
    QStyle* styl = QApplication::style();
    for (const QStyle::StandardPixmap rodzaj :
         {QStyle::SP_DialogOpenButton, QStyle::SP_DialogSaveButton, QStyle::SP_MessageBoxCritical}) {
        const QIcon wlasna = styl->standardIcon(rodzaj);
        const QIcon dzielona = IkonaStylu(styl, rodzaj);
        const QIcon druga = IkonaStylu(styl, rodzaj);
        QVERIFY(!dzielona.isNull());
        QCOMPARE(dzielona.availableSizes(), wlasna.availableSizes());
        for (const int rozmiar : {16, 24, 32}) {
            for (const QIcon::Mode tryb : {QIcon::Normal, QIcon::Disabled}) {
                QCOMPARE(obraz(dzielona, rozmiar, tryb), obraz(wlasna, rozmiar, tryb));
                QCOMPARE(obraz(druga, rozmiar, tryb), obraz(wlasna, rozmiar, tryb));
            }
        }
    }
    // An icon of a style that went before the icon was first drawn draws nothing, and a new
    // style (perhaps at the same address) gets icons of its own.
    auto* krotki = new QCommonStyle;
    const QIcon bezStylu = IkonaStylu(krotki, QStyle::SP_DialogOpenButton);
    const QIcon narysowana = IkonaStylu(krotki, QStyle::SP_DialogSaveButton);
    QVERIFY(!narysowana.pixmap(16, 16).isNull());
    delete krotki;
    QVERIFY(bezStylu.isNull());
    QVERIFY(bezStylu.pixmap(16, 16).isNull());
    QVERIFY(!narysowana.pixmap(16, 16).isNull()); // drawn once, it keeps its pictures
    QCommonStyle nowy;
    QCOMPARE(obraz(IkonaStylu(&nowy, QStyle::SP_DialogSaveButton), 16, QIcon::Normal),
             obraz(nowy.standardIcon(QStyle::SP_DialogSaveButton), 16, QIcon::Normal));
}

MERKAT_TEST_OKIEN(TestDialogi)
#include "TestDialogi.moc"
