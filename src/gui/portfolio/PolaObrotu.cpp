#include "gui/portfolio/PolaObrotu.h"

#include "gui/common/Etykiety.h"
#include "gui/portfolio/WpisPanelu.h"
#include "gui/widgets/IntegerEdit.h"
#include "gui/widgets/MoneyEdit.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace merkat::gui {
namespace {

QPushButton* PrzyciskKalkulatora(QWidget* rodzic, const char* nazwa, const QString& podpowiedz) {
    auto* b = new QPushButton(QStringLiteral("…"), rodzic);
    b->setObjectName(QString::fromLatin1(nazwa));
    b->setToolTip(podpowiedz);
    b->setAccessibleName(podpowiedz);
    b->setFixedWidth(22);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

template <typename T> T* Nazwany(QWidget* rodzic, const char* nazwa) {
    auto* w = new T(rodzic);
    w->setObjectName(QString::fromLatin1(nazwa));
    return w;
}

QPushButton* Przycisk(QWidget* rodzic, const char* nazwa, const QString& tekst) {
    auto* b = new QPushButton(tekst, rodzic);
    b->setObjectName(QString::fromLatin1(nazwa));
    b->setAccessibleName(tekst);
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

void ZbudujKontrolki(QWidget* rodzic, TPolaObrotu& p, const QString& opisTypu) {
    p.DateTimePickerTrans = PoleDaty(rodzic, "DateTimePickerTrans");
    p.ComboBoxPapTrans = Nazwany<QComboBox>(rodzic, "ComboBoxPapTrans");
    p.ComboBoxPapTrans->setEditable(true);
    p.ComboBoxPapTrans->setInsertPolicy(QComboBox::NoInsert);
    p.ComboBoxPapTrans->setMaxVisibleItems(15);
    p.ComboBoxPapTrans->setMinimumWidth(120);
    p.ComboBoxPTyp = Nazwany<QComboBox>(rodzic, "ComboBoxPTyp");
    p.ComboBoxPTyp->addItems(
        {QStringLiteral("A"), QStringLiteral("O"), QStringLiteral("F"), QStringLiteral("W")});
    p.ComboBoxOpTrans = Nazwany<QComboBox>(rodzic, "ComboBoxOpTrans");
    p.EditTransIlosc = Nazwany<TIntegerEdit>(rodzic, "EditTransIlosc");
    p.EditTransIlosc->setMaxLength(20);
    p.MoneyEditKursTrans = Nazwany<TMoneyEdit>(rodzic, "MoneyEditKursTrans");
    p.ButtonKursC = PrzyciskKalkulatora(rodzic, "ButtonKursC", QStringLiteral("Kalkulator kursu"));
    p.MoneyEditWBruttoTrans = Nazwany<TMoneyEdit>(rodzic, "MoneyEditWBruttoTrans");
    p.MoneyEditWBruttoTrans->setEnabled(false);
    p.MoneyEditProwTrans = Nazwany<TMoneyEdit>(rodzic, "MoneyEditProwTrans");
    p.ButtonPrwC = PrzyciskKalkulatora(rodzic, "ButtonPrwC", QStringLiteral("Kalkulator prowizji"));
    p.MoneyEditWNettoTrans = Nazwany<TMoneyEdit>(rodzic, "MoneyEditWNettoTrans");
    p.MoneyEditWNettoTrans->setEnabled(false);
    p.EditUwTrans = Nazwany<QLineEdit>(rodzic, "EditUwTrans");
    p.EditUwTrans->setMaxLength(255);
    for (QLineEdit* e :
         {static_cast<QLineEdit*>(p.EditTransIlosc), static_cast<QLineEdit*>(p.MoneyEditKursTrans),
          static_cast<QLineEdit*>(p.MoneyEditWBruttoTrans), static_cast<QLineEdit*>(p.MoneyEditProwTrans),
          static_cast<QLineEdit*>(p.MoneyEditWNettoTrans)}) {
        e->setMinimumWidth(80);
    }
    p.ButtonWprowadzPap = Przycisk(rodzic, "ButtonWprowadzPap", QStringLiteral("WPROWADŹ"));
    p.ButtonUaktualnijPap = Przycisk(rodzic, "ButtonUaktualnijPap", QStringLiteral("UAKTUALNIJ"));
    p.ButtonAnulujPap = Przycisk(rodzic, "ButtonAnulujPap", QStringLiteral("USUŃ"));

    p.Label_T11 = Ramka(rodzic, "Label_T11", opisTypu);
    p.Label_T11->setFixedWidth(18);
    p.Label_T11->setAlignment(Qt::AlignCenter);
    p.LabelSplit = Nazwany<QLabel>(rodzic, "LabelSplit");
    p.LabelSplit->setToolTip(QStringLiteral("Przeprowadzono split na spółce!"));
    p.LabelSplit->setFixedWidth(12);
    QPalette czerwony = p.LabelSplit->palette();
    czerwony.setColor(QPalette::WindowText, Qt::red);
    p.LabelSplit->setPalette(czerwony);

    p.LabelOPDat = Ramka(rodzic, "LabelOPDat", QStringLiteral("Data"));
    p.LabelOPPap = Ramka(rodzic, "LabelOPPap", QStringLiteral("Papier"));
    p.LabelOPTyp = Ramka(rodzic, "LabelOPTyp", QStringLiteral("Operacja"));
    p.LabelOPIle = Ramka(rodzic, "LabelOPIle", QStringLiteral("Ilość"));
    p.LabelOPKur = Ramka(rodzic, "LabelOPKur", QStringLiteral("Kurs"));
    p.LabelOPWB = Ramka(rodzic, "LabelOPWB", QStringLiteral("Wartość brutto"));
    p.LabelOPPrw = Ramka(rodzic, "LabelOPPrw", QStringLiteral("Prowizja"));
    p.LabelOPWN = Ramka(rodzic, "LabelOPWN", QStringLiteral("Wartość netto"));
    p.LabelOPUw = Ramka(rodzic, "LabelOPUw", QStringLiteral("Uwagi"));
    for (QLabel* l : {p.LabelOPIle, p.LabelOPKur, p.LabelOPWB, p.LabelOPPrw, p.LabelOPWN}) {
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
}

} // namespace

TPolaObrotu ZbudujPolaObrotu(QWidget* rodzic, QGridLayout* siatka, TFiltrPanelu& filtr,
                             const TUkladPolObrotu& uklad) {
    TPolaObrotu p;
    ZbudujKontrolki(rodzic, p, uklad.OpisTypu);

    // Column labels over the fields; the boxed texts of view mode take the fields' places.
    struct TKolumna {
        const char* etykieta;
        QWidget* pole;
        QLabel* ramka;
        QWidget* przycisk;
    };
    const TKolumna papier{"Papier", p.ComboBoxPapTrans, p.LabelOPPap, nullptr};
    const TKolumna typ{"Typ", p.ComboBoxPTyp, nullptr, nullptr};
    const TKolumna kolumny[] = {
        {"Data", p.DateTimePickerTrans, p.LabelOPDat, nullptr},
        uklad.TypPrzedPapierem ? typ : papier,
        uklad.TypPrzedPapierem ? papier : typ,
        {"Operacja", p.ComboBoxOpTrans, p.LabelOPTyp, nullptr},
        {"Ilość", p.EditTransIlosc, p.LabelOPIle, nullptr},
        {"Kurs", p.MoneyEditKursTrans, p.LabelOPKur, p.ButtonKursC},
        {"Wartość brutto", p.MoneyEditWBruttoTrans, p.LabelOPWB, nullptr},
        {"Prowizja", p.MoneyEditProwTrans, p.LabelOPPrw, p.ButtonPrwC},
        {"Wartość netto", p.MoneyEditWNettoTrans, p.LabelOPWN, nullptr},
    };
    int k = 0;
    for (const TKolumna& c : kolumny) {
        const int wiersz = k / uklad.PolWRzedzie * 2;
        const int kolumna = k % uklad.PolWRzedzie;
        auto* etykieta = new QLabel(QString::fromUtf8(c.etykieta), rodzic);
        Opisz(etykieta, c.pole);
        filtr.Kliknij(etykieta);
        siatka->addWidget(etykieta, wiersz, kolumna);
        auto* komorka = new QHBoxLayout;
        komorka->setSpacing(1);
        komorka->addWidget(c.pole, 1);
        if (c.ramka) {
            komorka->addWidget(c.ramka, 1);
            p.Widok << c.ramka;
            filtr.Kliknij(c.ramka);
        }
        if (c.przycisk) {
            komorka->addWidget(c.przycisk);
            p.Edycja << c.przycisk;
        }
        if (c.pole == p.ComboBoxPapTrans) {
            komorka->addWidget(p.Label_T11);
            komorka->addWidget(p.LabelSplit);
            filtr.Kliknij(p.Label_T11);
        }
        siatka->addLayout(komorka, wiersz + 1, kolumna);
        p.Edycja << c.pole;
        filtr.Pole(c.pole);
        ++k;
    }
    // The remarks and the buttons in the row under the fields.
    const int rzad = (k + uklad.PolWRzedzie - 1) / uklad.PolWRzedzie * 2;
    auto* etykietaUwag = new QLabel(QStringLiteral("Uwagi:"), rodzic);
    Opisz(etykietaUwag, p.EditUwTrans);
    filtr.Kliknij(etykietaUwag);
    filtr.Pole(p.EditUwTrans);
    filtr.Kliknij(p.LabelOPUw);
    siatka->addWidget(etykietaUwag, rzad, 0);
    auto* uwagi = new QHBoxLayout;
    uwagi->addWidget(p.EditUwTrans, 1);
    uwagi->addWidget(p.LabelOPUw, 1);
    siatka->addLayout(uwagi, rzad, 1, 1, uklad.SzerokoscUwag);
    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(p.ButtonWprowadzPap);
    przyciski->addWidget(p.ButtonUaktualnijPap);
    przyciski->addWidget(p.ButtonAnulujPap);
    const int poUwagach = 1 + uklad.SzerokoscUwag;
    siatka->addLayout(przyciski, rzad, poUwagach, 1, uklad.PolWRzedzie - poUwagach);
    p.Edycja << p.EditUwTrans;
    if (uklad.PrzyciskiWTrybieEdycji) {
        p.Edycja << p.ButtonWprowadzPap << p.ButtonUaktualnijPap << p.ButtonAnulujPap;
    }
    p.Widok << p.LabelOPUw;
    filtr.Kliknij(rodzic);
    return p;
}

} // namespace merkat::gui
