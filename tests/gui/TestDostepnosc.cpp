// Accessible names on the shared dialogs, the login, the About window, the settings and the
// browser window, and the number fields: every operable control has one, taken from its caption
// or from its label without the colon and the mnemonic.

#include "Dostepnosc.h"
#include "WsparcieOkien.h"

#include "core/common/Komunikaty.h"
#include "gui/common/Dialogi.h"
#include "gui/common/Etykiety.h"
#include "gui/common/FormCzekaj.h"
#include "gui/common/FormNazwa.h"
#include "gui/shell/InfoForm.h"
#include "gui/shell/LoginForm.h"
#include "gui/tools/FormInformacjaWWW.h"
#include "gui/tools/FormUstawienia.h"
#include "gui/widgets/IntegerEdit.h"
#include "gui/widgets/MoneyEdit.h"

#include <QFormLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

#include <functional>
#include <memory>

using namespace merkat;
using namespace merkat::gui;

namespace {

TKomunikatyCiche cisza;

// Money and whole-number fields as an entry panel lays them out, each beside its label.
std::unique_ptr<QWidget> PolaLiczb() {
    auto okno = std::make_unique<QWidget>();
    auto* uklad = new QFormLayout(okno.get());
    auto* kwota = new TMoneyEdit(okno.get());
    kwota->setObjectName(QStringLiteral("Kwota"));
    auto* ilosc = new TIntegerEdit(okno.get());
    ilosc->setObjectName(QStringLiteral("Ilosc"));
    auto* etykietaKwoty = new QLabel(QStringLiteral("&Kwota:"), okno.get());
    auto* etykietaIlosci = new QLabel(QStringLiteral("&Ilość:"), okno.get());
    Opisz(etykietaKwoty, kwota);
    Opisz(etykietaIlosci, ilosc);
    uklad->addRow(etykietaKwoty, kwota);
    uklad->addRow(etykietaIlosci, ilosc);
    return okno;
}

struct TOkno {
    const char* Nazwa;
    std::function<std::unique_ptr<QWidget>()> Utworz;
};

template <typename T> TOkno Zwykle(const char* nazwa) {
    return {nazwa, [] {
                return std::unique_ptr<QWidget>(std::make_unique<T>());
            }};
}

const std::vector<TOkno>& Okna() {
    static const std::vector<TOkno> okna = {
        Zwykle<TErrorDlg>("TErrorDlg"),
        Zwykle<TOkDlg>("TOkDlg"),
        Zwykle<TYesNoBottomDlg>("TYesNoBottomDlg"),
        Zwykle<TYesNoCancelBottomDlg>("TYesNoCancelBottomDlg"),
        Zwykle<TFormNazwa>("TFormNazwa"),
        Zwykle<TFormCzekaj>("TFormCzekaj"),
        Zwykle<TFormBaza>("TFormBaza"),
        Zwykle<TLoginForm>("TLoginForm"),
        Zwykle<TPasswordDlgWer>("TPasswordDlgWer"),
        Zwykle<TInfoForm>("TInfoForm"),
        {"TFormUstawienia",
         [] {
             return std::unique_ptr<QWidget>(std::make_unique<TFormUstawienia>(nullptr, cisza));
         }},
        Zwykle<TFormInformacjaWWW>("TFormInformacjaWWW"),
        {"number fields", PolaLiczb},
    };
    return okna;
}

std::unique_ptr<QWidget> Utworz(const QString& nazwa) {
    for (const TOkno& o : Okna()) {
        if (nazwa == QLatin1String(o.Nazwa)) {
            return o.Utworz();
        }
    }
    return nullptr;
}

} // namespace

class TestDostepnosc : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void EveryOperableControlHasAName_data();
    void EveryOperableControlHasAName();
    void NamesComeFromCaptionsAndLabels_data();
    void NamesComeFromCaptionsAndLabels();
    void ALabelNamesWithoutItsColonAndMnemonic_data();
    void ALabelNamesWithoutItsColonAndMnemonic();
    void TheCheckFindsWhatIsNotNamed();
};

void TestDostepnosc::EveryOperableControlHasAName_data() {
    QTest::addColumn<QString>("okno");
    for (const TOkno& o : Okna()) {
        QTest::newRow(o.Nazwa) << QString::fromLatin1(o.Nazwa);
    }
}

void TestDostepnosc::EveryOperableControlHasAName() {
    QFETCH(QString, okno);
    const std::unique_ptr<QWidget> w = Utworz(okno);
    QVERIFY(w);
    const QStringList brak = test::BezNazwyDostepnej(w.get());
    QVERIFY2(brak.isEmpty(), qPrintable(brak.join(QStringLiteral(", "))));
}

void TestDostepnosc::NamesComeFromCaptionsAndLabels_data() {
    QTest::addColumn<QString>("okno");
    QTest::addColumn<QString>("kontrolka");
    QTest::addColumn<QString>("nazwa");
    QTest::newRow("login: user") << "TLoginForm"
                                 << "EditUzytkownik" << QStringLiteral("Użytkownik");
    QTest::newRow("login: password") << "TLoginForm"
                                     << "EditPassword" << QStringLiteral("Hasło");
    QTest::newRow("login: check box") << "TLoginForm"
                                      << "CheckBoxP" << QStringLiteral("Nie pytaj o hasło...");
    QTest::newRow("verification: first") << "TPasswordDlgWer"
                                         << "PasswordA" << QStringLiteral("Hasło");
    QTest::newRow("verification: second") << "TPasswordDlgWer"
                                          << "PasswordB" << QStringLiteral("Powtórz hasło");
    QTest::newRow("name prompt") << "TFormNazwa"
                                 << "EditStr" << QStringLiteral("Nazwa już istnieje, podaj nową");
    QTest::newRow("question: mnemonic") << "TYesNoCancelBottomDlg"
                                        << "ButtonAnuluj" << QStringLiteral("Anuluj");
    QTest::newRow("settings: period") << "TFormUstawienia"
                                      << "SpinEditB" << QStringLiteral("minut");
    QTest::newRow("settings: version")
        << "TFormUstawienia"
        << "Button1" << QStringLiteral("Sprawdź czy nie ma nowej wersji programu Merkat - MK");
    QTest::newRow("browser") << "TFormInformacjaWWW"
                             << "WebBrowser" << QStringLiteral("Strona producenta programu");
    QTest::newRow("money field") << "number fields"
                                 << "Kwota" << QStringLiteral("Kwota");
    QTest::newRow("whole-number field") << "number fields"
                                        << "Ilosc" << QStringLiteral("Ilość");
}

void TestDostepnosc::NamesComeFromCaptionsAndLabels() {
    QFETCH(QString, okno);
    QFETCH(QString, kontrolka);
    QFETCH(QString, nazwa);
    const std::unique_ptr<QWidget> w = Utworz(okno);
    QVERIFY(w);
    auto* k = w->findChild<QWidget*>(kontrolka);
    QVERIFY(k);
    QCOMPARE(test::NazwaDostepna(k), nazwa);
}

void TestDostepnosc::ALabelNamesWithoutItsColonAndMnemonic_data() {
    QTest::addColumn<QString>("etykieta");
    QTest::addColumn<QString>("nazwa");
    QTest::newRow("mnemonic and colon") << QStringLiteral("&Ilość:") << QStringLiteral("Ilość");
    QTest::newRow("mnemonic inside") << QStringLiteral("Po&wtórz hasło:") << QStringLiteral("Powtórz hasło");
    QTest::newRow("a doubled & is one &")
        << QStringLiteral("Zysk && strata:") << QStringLiteral("Zysk & strata");
    QTest::newRow("space before the colon") << QStringLiteral("Hasło :") << QStringLiteral("Hasło");
    QTest::newRow("a colon inside stays") << QStringLiteral("Kurs: średni") << QStringLiteral("Kurs: średni");
    QTest::newRow("nothing to take") << QStringLiteral("minut") << QStringLiteral("minut");
}

void TestDostepnosc::ALabelNamesWithoutItsColonAndMnemonic() {
    QFETCH(QString, etykieta);
    QFETCH(QString, nazwa);
    QCOMPARE(NazwaZEtykiety(etykieta), nazwa);
}

void TestDostepnosc::TheCheckFindsWhatIsNotNamed() {
    // Four faults and three controls that are fine: a spin box named by its label (its editor is
    // part of it), a named editable combo box, a captioned button.
    QWidget okno;
    auto* uklad = new QFormLayout(&okno);
    auto* bez = new QLineEdit(&okno);
    bez->setObjectName(QStringLiteral("Bez"));
    uklad->addRow(bez);
    auto* zDwukropkiem = new QLineEdit(&okno);
    zDwukropkiem->setObjectName(QStringLiteral("ZDwukropkiem"));
    auto* etykieta = new QLabel(QStringLiteral("Kwota:"), &okno);
    etykieta->setBuddy(zDwukropkiem);
    uklad->addRow(etykieta, zDwukropkiem);
    auto* ikona = new QToolButton(&okno);
    ikona->setObjectName(QStringLiteral("Ikona"));
    ikona->setToolTip(QStringLiteral("Poprzednie okno"));
    uklad->addRow(ikona);
    auto* lista = new QListView(&okno);
    lista->setObjectName(QStringLiteral("Lista"));
    uklad->addRow(lista);
    auto* okres = new QSpinBox(&okno);
    auto* minut = new QLabel(QStringLiteral("minut"), &okno);
    Opisz(minut, okres);
    uklad->addRow(okres, minut);
    auto* wybor = new QComboBox(&okno);
    wybor->setEditable(true);
    wybor->setAccessibleName(QStringLiteral("Rodzaj"));
    uklad->addRow(wybor);
    uklad->addRow(new QPushButton(QStringLiteral("&Tak"), &okno));

    QCOMPARE(test::BezNazwyDostepnej(&okno),
             (QStringList{QStringLiteral("QLineEdit \"Bez\""),
                          QStringLiteral("QLineEdit \"ZDwukropkiem\" named \"Kwota:\""),
                          QStringLiteral("QToolButton \"Ikona\""), QStringLiteral("QListView \"Lista\"")}));
}

MERKAT_TEST_OKIEN(TestDostepnosc)
#include "TestDostepnosc.moc"
