#include "gui/portfolio/PanelObrotu.h"

#include "core/common/Daty.h"
#include "core/portfolio/ModelPortfela.h"
#include "core/portfolio/StanPortfela.h"
#include "gui/common/Etykiety.h"
#include "gui/portfolio/WpisPanelu.h"
#include "gui/widgets/IntegerEdit.h"
#include "gui/widgets/MoneyEdit.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableView>

namespace merkat::gui {
namespace {

constexpr int ZakladkaObrotu = 0;

QPushButton* PrzyciskKalkulatora(QWidget* rodzic, const char* nazwa, const QString& podpowiedz) {
    auto* b = new QPushButton(QStringLiteral("…"), rodzic);
    b->setObjectName(QString::fromLatin1(nazwa));
    b->setToolTip(podpowiedz);
    b->setAccessibleName(podpowiedz);
    b->setFixedWidth(22);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

TPanelObrotu::TPanelObrotu(QTabWidget& zakladki, QTableView& lista, QWidget* rodzic)
    : QWidget(rodzic), zakladki_(zakladki), lista_(lista) {
    setObjectName(QStringLiteral("Panel_A"));
    setAccessibleName(QStringLiteral("Obrót papierami"));
    filtr_ = new TFiltrPanelu(this);
    Zbuduj();
    Polacz();
    lista_.setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The list's selection model is made with its model; the portfolio window sets that once.
    if (QItemSelectionModel* z = lista_.selectionModel()) {
        connect(z, &QItemSelectionModel::selectionChanged, this, &TPanelObrotu::ZaznaczenieListy);
    }
    // A rebuild from elsewhere (the settings page, the initial-state editor) leaves no row
    // selected; the panel's own rebuilds select again what the controller kept.
    connect(lista_.model(), &QAbstractItemModel::modelReset, this, [this] {
        if (!pokazuje_ && panel_) {
            panel_->ZaznaczWiersze({});
        }
    });
}

TPanelObrotu::~TPanelObrotu() = default;

void TPanelObrotu::Zbuduj() {
    auto* siatka = new QGridLayout(this);
    siatka->setContentsMargins(4, 4, 4, 4);
    siatka->setHorizontalSpacing(4);
    siatka->setVerticalSpacing(2);

    DateTimePickerTrans = PoleDaty(this, "DateTimePickerTrans");
    ComboBoxPapTrans = new QComboBox(this);
    ComboBoxPapTrans->setObjectName(QStringLiteral("ComboBoxPapTrans"));
    ComboBoxPapTrans->setEditable(true);
    ComboBoxPapTrans->setInsertPolicy(QComboBox::NoInsert);
    ComboBoxPapTrans->setMaxVisibleItems(15);
    ComboBoxPapTrans->setMinimumWidth(120);
    ComboBoxPTyp = new QComboBox(this);
    ComboBoxPTyp->setObjectName(QStringLiteral("ComboBoxPTyp"));
    ComboBoxPTyp->addItems(
        {QStringLiteral("A"), QStringLiteral("O"), QStringLiteral("F"), QStringLiteral("W")});
    ComboBoxOpTrans = new QComboBox(this);
    ComboBoxOpTrans->setObjectName(QStringLiteral("ComboBoxOpTrans"));
    ComboBoxOpTrans->setMinimumWidth(190);
    EditTransIlosc = new TIntegerEdit(this);
    EditTransIlosc->setObjectName(QStringLiteral("EditTransIlosc"));
    MoneyEditKursTrans = new TMoneyEdit(this);
    MoneyEditKursTrans->setObjectName(QStringLiteral("MoneyEditKursTrans"));
    ButtonKursC = PrzyciskKalkulatora(this, "ButtonKursC", QStringLiteral("Kalkulator kursu"));
    MoneyEditWBruttoTrans = new TMoneyEdit(this);
    MoneyEditWBruttoTrans->setObjectName(QStringLiteral("MoneyEditWBruttoTrans"));
    MoneyEditWBruttoTrans->setEnabled(false);
    MoneyEditProwTrans = new TMoneyEdit(this);
    MoneyEditProwTrans->setObjectName(QStringLiteral("MoneyEditProwTrans"));
    ButtonPrwC = PrzyciskKalkulatora(this, "ButtonPrwC", QStringLiteral("Kalkulator prowizji"));
    MoneyEditWNettoTrans = new TMoneyEdit(this);
    MoneyEditWNettoTrans->setObjectName(QStringLiteral("MoneyEditWNettoTrans"));
    MoneyEditWNettoTrans->setEnabled(false);
    EditUwTrans = new QLineEdit(this);
    EditUwTrans->setObjectName(QStringLiteral("EditUwTrans"));
    EditUwTrans->setMaxLength(255);
    for (QLineEdit* e :
         {static_cast<QLineEdit*>(EditTransIlosc), static_cast<QLineEdit*>(MoneyEditKursTrans),
          static_cast<QLineEdit*>(MoneyEditWBruttoTrans), static_cast<QLineEdit*>(MoneyEditProwTrans),
          static_cast<QLineEdit*>(MoneyEditWNettoTrans)}) {
        e->setMinimumWidth(80);
    }
    EditTransIlosc->setMaxLength(20);

    ButtonWprowadzPap = new QPushButton(QStringLiteral("WPROWADŹ"), this);
    ButtonWprowadzPap->setObjectName(QStringLiteral("ButtonWprowadzPap"));
    ButtonUaktualnijPap = new QPushButton(QStringLiteral("UAKTUALNIJ"), this);
    ButtonUaktualnijPap->setObjectName(QStringLiteral("ButtonUaktualnijPap"));
    ButtonAnulujPap = new QPushButton(QStringLiteral("USUŃ"), this);
    ButtonAnulujPap->setObjectName(QStringLiteral("ButtonAnulujPap"));
    for (QPushButton* b : {ButtonWprowadzPap, ButtonUaktualnijPap, ButtonAnulujPap}) {
        b->setAccessibleName(b->text());
        b->setAutoDefault(false);
    }

    Label_T11 = Ramka(this, "Label_T11", QStringLiteral("Typ papieru"));
    Label_T11->setFixedWidth(18);
    Label_T11->setAlignment(Qt::AlignCenter);
    LabelSplit = new QLabel(this);
    LabelSplit->setObjectName(QStringLiteral("LabelSplit"));
    LabelSplit->setToolTip(QStringLiteral("Przeprowadzono split na spółce!"));
    LabelSplit->setFixedWidth(12);
    QPalette czerwony = LabelSplit->palette();
    czerwony.setColor(QPalette::WindowText, Qt::red);
    LabelSplit->setPalette(czerwony);

    LabelOPDat = Ramka(this, "LabelOPDat", QStringLiteral("Data"));
    LabelOPPap = Ramka(this, "LabelOPPap", QStringLiteral("Papier"));
    LabelOPTyp = Ramka(this, "LabelOPTyp", QStringLiteral("Operacja"));
    LabelOPIle = Ramka(this, "LabelOPIle", QStringLiteral("Ilość"));
    LabelOPKur = Ramka(this, "LabelOPKur", QStringLiteral("Kurs"));
    LabelOPWB = Ramka(this, "LabelOPWB", QStringLiteral("Wartość brutto"));
    LabelOPPrw = Ramka(this, "LabelOPPrw", QStringLiteral("Prowizja"));
    LabelOPWN = Ramka(this, "LabelOPWN", QStringLiteral("Wartość netto"));
    LabelOPUw = Ramka(this, "LabelOPUw", QStringLiteral("Uwagi"));
    for (QLabel* l : {LabelOPIle, LabelOPKur, LabelOPWB, LabelOPPrw, LabelOPWN}) {
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    // Column labels over the controls; the boxed texts of view mode take the controls' places.
    struct TKolumna {
        const char* etykieta;
        QWidget* pole;
        QLabel* ramka;
        QWidget* przycisk;
    };
    const TKolumna kolumny[] = {
        {"Data", DateTimePickerTrans, LabelOPDat, nullptr},
        {"Papier", ComboBoxPapTrans, LabelOPPap, nullptr},
        {"Typ", ComboBoxPTyp, nullptr, nullptr},
        {"Operacja", ComboBoxOpTrans, LabelOPTyp, nullptr},
        {"Ilość", EditTransIlosc, LabelOPIle, nullptr},
        {"Kurs", MoneyEditKursTrans, LabelOPKur, ButtonKursC},
        {"Wartość brutto", MoneyEditWBruttoTrans, LabelOPWB, nullptr},
        {"Prowizja", MoneyEditProwTrans, LabelOPPrw, ButtonPrwC},
        {"Wartość netto", MoneyEditWNettoTrans, LabelOPWN, nullptr},
    };
    // Two rows of five fields, so that the panel fits a window a thousand pixels wide: the
    // security and the operation, then the figures.
    constexpr int WRzedzie = 5;
    int k = 0;
    for (const TKolumna& c : kolumny) {
        const int wiersz = k / WRzedzie * 2;
        const int kolumna = k % WRzedzie;
        auto* etykieta = new QLabel(QString::fromUtf8(c.etykieta), this);
        Opisz(etykieta, c.pole);
        filtr_->Kliknij(etykieta);
        siatka->addWidget(etykieta, wiersz, kolumna);
        auto* komorka = new QHBoxLayout;
        komorka->setSpacing(1);
        komorka->addWidget(c.pole, 1);
        if (c.ramka) {
            komorka->addWidget(c.ramka, 1);
            widok_ << c.ramka;
            filtr_->Kliknij(c.ramka);
        }
        if (c.przycisk) {
            komorka->addWidget(c.przycisk);
            edycja_ << c.przycisk;
        }
        if (c.pole == ComboBoxPapTrans) {
            komorka->addWidget(Label_T11);
            komorka->addWidget(LabelSplit);
            filtr_->Kliknij(Label_T11);
        }
        siatka->addLayout(komorka, wiersz + 1, kolumna);
        edycja_ << c.pole;
        filtr_->Pole(c.pole);
        ++k;
    }
    auto* etykietaUwag = new QLabel(QStringLiteral("Uwagi:"), this);
    Opisz(etykietaUwag, EditUwTrans);
    filtr_->Kliknij(etykietaUwag);
    filtr_->Pole(EditUwTrans);
    filtr_->Kliknij(LabelOPUw);
    siatka->addWidget(etykietaUwag, 4, 0);
    auto* uwagi = new QHBoxLayout;
    uwagi->addWidget(EditUwTrans, 1);
    uwagi->addWidget(LabelOPUw, 1);
    siatka->addLayout(uwagi, 4, 1, 1, 2);
    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(ButtonWprowadzPap);
    przyciski->addWidget(ButtonUaktualnijPap);
    przyciski->addWidget(ButtonAnulujPap);
    siatka->addLayout(przyciski, 4, 3, 1, 2);
    edycja_ << EditUwTrans << ButtonWprowadzPap << ButtonUaktualnijPap << ButtonAnulujPap;
    widok_ << LabelOPUw;
    filtr_->Kliknij(this);
    // View mode until the panel is clicked; the hidden half of each pair takes no room.
    for (QWidget* e : edycja_) {
        e->hide();
    }
}

void TPanelObrotu::Polacz() {
    filtr_->Enter = [this] {
        PoPrzycisku([this] { panel_->DateTimePickerTransKeyDown(); });
    };
    filtr_->Klik = [this] {
        TrybEdycji();
    };
    connect(DateTimePickerTrans, &QDateEdit::dateChanged, this,
            [this](const QDate& d) { Po([&] { panel_->WybierzDate(DniZDaty(d)); }); });
    connect(ComboBoxPapTrans->lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString& t) { Po([&] { panel_->WpiszPapier(t); }); });
    connect(ComboBoxPapTrans, &QComboBox::textActivated, this,
            [this](const QString& t) { Po([&] { panel_->WpiszPapier(t); }); });
    connect(ComboBoxPTyp, &QComboBox::textActivated, this,
            [this](const QString& t) { Po([&] { panel_->WybierzTyp(t); }); });
    connect(ComboBoxOpTrans, &QComboBox::textActivated, this,
            [this](const QString& t) { Po([&] { panel_->WybierzOperacje(t); }); });
    connect(EditTransIlosc, &QLineEdit::textEdited, this,
            [this](const QString& t) { Po([&] { panel_->WpiszIlosc(t); }); });
    connect(MoneyEditKursTrans, &QLineEdit::textEdited, this,
            [this](const QString& t) { Po([&] { panel_->WpiszKurs(t); }); });
    connect(MoneyEditProwTrans, &QLineEdit::textEdited, this,
            [this](const QString& t) { Po([&] { panel_->WpiszProwizje(t); }); });
    connect(EditUwTrans, &QLineEdit::textEdited, this,
            [this](const QString& t) { Po([&] { panel_->WpiszUwagi(t); }); });
    connect(ButtonWprowadzPap, &QPushButton::clicked, this,
            [this] { PoPrzycisku([this] { panel_->ButtonWprowadzTransClick(); }); });
    connect(ButtonUaktualnijPap, &QPushButton::clicked, this,
            [this] { PoPrzycisku([this] { panel_->ButtonAktClick(); }); });
    connect(ButtonAnulujPap, &QPushButton::clicked, this,
            [this] { PoPrzycisku([this] { panel_->ButtonAnulujTransClick(); }); });
    connect(ButtonKursC, &QPushButton::clicked, this, [this] {
        if (Kalkulator && panel_) {
            const QString t = Kalkulator(ButtonKursC, panel_->Pola().Kurs).TekstPola;
            Po([&] { panel_->WpiszKurs(t); });
        }
    });
    connect(ButtonPrwC, &QPushButton::clicked, this, [this] {
        if (Kalkulator && panel_) {
            const QString t = Kalkulator(ButtonPrwC, panel_->Pola().Prowizja).TekstPola;
            Po([&] { panel_->WpiszProwizje(t); });
        }
    });
    connect(&zakladki_, &QTabWidget::currentChanged, this, [this](int i) {
        if (i != ZakladkaObrotu && panel_) {
            Po([this] { panel_->SetOpPapNV(); });
        }
    });
}

void TPanelObrotu::Przypnij(TModelPortfela& model, TListKursow& kursy, IKomunikaty& komunikaty) {
    panel_ = std::make_unique<TPanelPapierow>(model, kursy, komunikaty);
    panel_->OknoDepozytow = [this](const QString& kontrakt) {
        return OknoDepozytow ? OknoDepozytow(kontrakt) : false;
    };
    panel_->PokazZakladke = [this] {
        zakladki_.setCurrentIndex(ZakladkaObrotu);
    };
    panel_->WyczyscPanelFinansowy = [this] {
        if (WyczyscPanelFinansowy) {
            WyczyscPanelFinansowy();
        }
    };
    Odswiez();
}

void TPanelObrotu::Zaladuj() {
    if (panel_) {
        panel_->Zaladuj();
        Odswiez();
    }
}

void TPanelObrotu::Po(const std::function<void()>& dzialanie) {
    if (!panel_) {
        return;
    }
    dzialanie();
    Odswiez();
}

void TPanelObrotu::PoPrzycisku(const std::function<void()>& dzialanie) {
    if (!panel_) {
        return;
    }
    dzialanie();
    // The controller rebuilt the portfolio (also after a refused cash question); the window
    // shows the new lists, the selection the controller kept goes back into the list.
    if (PoZmianie) {
        pokazuje_ = true;
        PoZmianie();
        pokazuje_ = false;
    }
    ZaznaczZKontrolera();
    Odswiez();
}

void TPanelObrotu::TrybEdycji() {
    Po([this] { panel_->SetOpPapV(); });
    DateTimePickerTrans->setFocus();
}

void TPanelObrotu::ZaznaczenieListy() {
    if (pokazuje_ || !panel_) {
        return;
    }
    std::vector<int> wiersze;
    for (const QModelIndex& i : lista_.selectionModel()->selectedRows()) {
        wiersze.push_back(i.row());
    }
    Po([&] {
        panel_->ZaznaczWiersze(std::move(wiersze));
        panel_->ListViewTransakcjeClick();
    });
}

void TPanelObrotu::ZaznaczZKontrolera() {
    if (!panel_ || !lista_.selectionModel()) {
        return;
    }
    pokazuje_ = true;
    QItemSelection wybor;
    for (const int w : panel_->Zaznaczone()) {
        const QModelIndex i = lista_.model()->index(w, 0);
        wybor.select(i, i);
    }
    lista_.selectionModel()->select(wybor, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    pokazuje_ = false;
}

void TPanelObrotu::Odswiez() {
    if (!panel_) {
        return;
    }
    const TPolaPapieru& p = panel_->Pola();
    {
        const QSignalBlocker b1(DateTimePickerTrans);
        DateTimePickerTrans->setDate(DataZDni(p.Data));
    }
    UstawPozycje(ComboBoxPapTrans, p.Papiery);
    UstawTekst(ComboBoxPapTrans->lineEdit(), p.Papier);
    {
        const QSignalBlocker b2(ComboBoxPTyp);
        ComboBoxPTyp->setCurrentIndex(ComboBoxPTyp->findText(p.Typ));
    }
    UstawPozycje(ComboBoxOpTrans, p.Operacje);
    {
        const QSignalBlocker b3(ComboBoxOpTrans);
        ComboBoxOpTrans->setCurrentIndex(p.IndeksOperacji);
    }
    UstawTekst(EditTransIlosc, p.Ilosc);
    UstawTekst(MoneyEditKursTrans, p.Kurs);
    UstawTekst(MoneyEditWBruttoTrans, p.Brutto);
    UstawTekst(MoneyEditProwTrans, p.Prowizja);
    UstawTekst(MoneyEditWNettoTrans, p.Netto);
    UstawTekst(EditUwTrans, p.Uwagi);
    Label_T11->setText(p.LabelT11);
    LabelSplit->setText(p.LabelSplit);

    const TWidokOperacji& w = panel_->Widok();
    LabelOPDat->setText(w.Data);
    LabelOPPap->setText(w.Papier);
    LabelOPTyp->setText(w.Operacja);
    LabelOPIle->setText(w.Ilosc);
    LabelOPKur->setText(w.Kurs);
    LabelOPWB->setText(w.Brutto);
    LabelOPPrw->setText(w.Prowizja);
    LabelOPWN->setText(w.Netto);
    LabelOPUw->setText(w.Uwagi);

    const bool edycja = panel_->TrybEdycji();
    PokazTryb(edycja, edycja_, widok_);
}

void TPanelObrotu::contextMenuEvent(QContextMenuEvent* e) {
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("PopupMenuOp"));
    QAction* wyczysc = menu.addAction(QStringLiteral("WYCZYŚĆ POLA"));
    wyczysc->setObjectName(QStringLiteral("MIWyczysc"));
    if (menu.exec(e->globalPos()) == wyczysc) {
        Po([this] { panel_->MIWyczyscClick(); });
    }
}

} // namespace merkat::gui
