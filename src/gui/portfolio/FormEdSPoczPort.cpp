#include "gui/portfolio/FormEdSPoczPort.h"

#include "core/common/Daty.h"
#include "core/portfolio/PanelPapierow.h"
#include "gui/common/Etykiety.h"
#include "gui/portfolio/ModeleListPortfela.h"
#include "gui/portfolio/RysowanieListy.h"
#include "gui/portfolio/WpisPanelu.h"
#include "gui/widgets/IntegerEdit.h"
#include "gui/widgets/MoneyEdit.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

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

} // namespace

TFormEdSPoczPort::TFormEdSPoczPort(TEdytorStanuPoczatkowego& edytor, QWidget* rodzic)
    : QDialog(rodzic), edytor_(edytor) {
    setObjectName(QStringLiteral("FormEdSPoczPort"));
    setWindowTitle(edytor_.Caption());
    setModal(true);
    filtr_ = new TFiltrPanelu(this);
    Zbuduj();
    Polacz();
    PokazListe();
    Odswiez();
    resize(1100, 520);
}

TFormEdSPoczPort::~TFormEdSPoczPort() = default;

void TFormEdSPoczPort::Zbuduj() {
    model_ = new TModelTransakcji(this);
    ListViewTransakcje = new QTableView(this);
    ListViewTransakcje->setObjectName(QStringLiteral("ListViewTransakcje"));
    ListViewTransakcje->setAccessibleName(QStringLiteral("Stan początkowy"));
    ListViewTransakcje->setModel(model_);
    ListViewTransakcje->setItemDelegate(new TRysowanieListy(ListViewTransakcje));
    ListViewTransakcje->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListViewTransakcje->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListViewTransakcje->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListViewTransakcje->setShowGrid(false);
    ListViewTransakcje->setCornerButtonEnabled(false);
    for (QAbstractButton* b : ListViewTransakcje->findChildren<QAbstractButton*>()) {
        b->setAccessibleName(QStringLiteral("Zaznacz wszystko"));
    }
    ListViewTransakcje->verticalHeader()->hide();
    ListViewTransakcje->verticalHeader()->setAccessibleName(QStringLiteral("Wiersze: Stan początkowy"));
    ListViewTransakcje->horizontalHeader()->setAccessibleName(QStringLiteral("Kolumny: Stan początkowy"));
    const int szerokosci[] = {90, 125, 100, 70, 70, 125, 70, 125, 150};
    for (int k = 0; k < model_->columnCount() && k < 9; ++k) {
        ListViewTransakcje->horizontalHeader()->resizeSection(k, szerokosci[k]);
    }

    Panel_A = new QWidget(this);
    Panel_A->setObjectName(QStringLiteral("Panel_A"));
    auto* siatka = new QGridLayout(Panel_A);
    siatka->setContentsMargins(4, 4, 4, 4);
    siatka->setHorizontalSpacing(4);

    DateTimePickerTrans = PoleDaty(Panel_A, "DateTimePickerTrans");
    ComboBoxPTyp = new QComboBox(Panel_A);
    ComboBoxPTyp->setObjectName(QStringLiteral("ComboBoxPTyp"));
    ComboBoxPTyp->addItems(
        {QStringLiteral("A"), QStringLiteral("O"), QStringLiteral("F"), QStringLiteral("W")});
    ComboBoxPapTrans = new QComboBox(Panel_A);
    ComboBoxPapTrans->setObjectName(QStringLiteral("ComboBoxPapTrans"));
    ComboBoxPapTrans->setEditable(true);
    ComboBoxPapTrans->setInsertPolicy(QComboBox::NoInsert);
    ComboBoxPapTrans->setMaxVisibleItems(15);
    ComboBoxPapTrans->setMinimumWidth(120);
    ComboBoxOpTrans = new QComboBox(Panel_A);
    ComboBoxOpTrans->setObjectName(QStringLiteral("ComboBoxOpTrans"));
    ComboBoxOpTrans->addItem(QString::fromUtf8(NazwaWniesienia));
    ComboBoxOpTrans->setEnabled(false);
    EditTransIlosc = new TIntegerEdit(Panel_A);
    EditTransIlosc->setObjectName(QStringLiteral("EditTransIlosc"));
    MoneyEditKursTrans = new TMoneyEdit(Panel_A);
    MoneyEditKursTrans->setObjectName(QStringLiteral("MoneyEditKursTrans"));
    ButtonKursC = PrzyciskKalkulatora(Panel_A, "ButtonKursC", QStringLiteral("Kalkulator kursu"));
    MoneyEditWBruttoTrans = new TMoneyEdit(Panel_A);
    MoneyEditWBruttoTrans->setObjectName(QStringLiteral("MoneyEditWBruttoTrans"));
    MoneyEditWBruttoTrans->setEnabled(false);
    MoneyEditProwTrans = new TMoneyEdit(Panel_A);
    MoneyEditProwTrans->setObjectName(QStringLiteral("MoneyEditProwTrans"));
    ButtonPrwC = PrzyciskKalkulatora(Panel_A, "ButtonPrwC", QStringLiteral("Kalkulator prowizji"));
    MoneyEditWNettoTrans = new TMoneyEdit(Panel_A);
    MoneyEditWNettoTrans->setObjectName(QStringLiteral("MoneyEditWNettoTrans"));
    MoneyEditWNettoTrans->setEnabled(false);
    EditUwTrans = new QLineEdit(Panel_A);
    EditUwTrans->setObjectName(QStringLiteral("EditUwTrans"));
    EditUwTrans->setMaxLength(255);
    ButtonWprowadzPap = new QPushButton(QStringLiteral("WPROWADŹ"), Panel_A);
    ButtonWprowadzPap->setObjectName(QStringLiteral("ButtonWprowadzPap"));
    ButtonUaktualnijPap = new QPushButton(QStringLiteral("UAKTUALNIJ"), Panel_A);
    ButtonUaktualnijPap->setObjectName(QStringLiteral("ButtonUaktualnijPap"));
    ButtonAnulujPap = new QPushButton(QStringLiteral("USUŃ"), Panel_A);
    ButtonAnulujPap->setObjectName(QStringLiteral("ButtonAnulujPap"));
    for (QPushButton* b : {ButtonWprowadzPap, ButtonUaktualnijPap, ButtonAnulujPap}) {
        b->setAccessibleName(b->text());
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    Label_T11 = Ramka(Panel_A, "Label_T11", QStringLiteral("Typ"));
    Label_T11->setFixedWidth(18);
    Label_T11->setAlignment(Qt::AlignCenter);
    LabelSplit = new QLabel(Panel_A);
    LabelSplit->setObjectName(QStringLiteral("LabelSplit"));
    LabelSplit->setToolTip(QStringLiteral("Przeprowadzono split na spółce!"));
    LabelSplit->setFixedWidth(12);
    LabelOPDat = Ramka(Panel_A, "LabelOPDat", QStringLiteral("Data"));
    LabelOPPap = Ramka(Panel_A, "LabelOPPap", QStringLiteral("Papier"));
    LabelOPTyp = Ramka(Panel_A, "LabelOPTyp", QStringLiteral("Operacja"));
    LabelOPIle = Ramka(Panel_A, "LabelOPIle", QStringLiteral("Ilość"));
    LabelOPKur = Ramka(Panel_A, "LabelOPKur", QStringLiteral("Kurs"));
    LabelOPWB = Ramka(Panel_A, "LabelOPWB", QStringLiteral("Wartość brutto"));
    LabelOPPrw = Ramka(Panel_A, "LabelOPPrw", QStringLiteral("Prowizja"));
    LabelOPWN = Ramka(Panel_A, "LabelOPWN", QStringLiteral("Wartość netto"));
    LabelOPUw = Ramka(Panel_A, "LabelOPUw", QStringLiteral("Uwagi"));

    struct TKolumna {
        const char* etykieta;
        QWidget* pole;
        QLabel* ramka;
        QWidget* przycisk;
    };
    const TKolumna kolumny[] = {
        {"Data", DateTimePickerTrans, LabelOPDat, nullptr},
        {"Typ", ComboBoxPTyp, nullptr, nullptr},
        {"Papier", ComboBoxPapTrans, LabelOPPap, nullptr},
        {"Operacja", ComboBoxOpTrans, LabelOPTyp, nullptr},
        {"Ilość", EditTransIlosc, LabelOPIle, nullptr},
        {"Kurs", MoneyEditKursTrans, LabelOPKur, ButtonKursC},
        {"Wartość brutto", MoneyEditWBruttoTrans, LabelOPWB, nullptr},
        {"Prowizja", MoneyEditProwTrans, LabelOPPrw, ButtonPrwC},
        {"Wartość netto", MoneyEditWNettoTrans, LabelOPWN, nullptr},
    };
    int k = 0;
    for (const TKolumna& c : kolumny) {
        auto* etykieta = new QLabel(QString::fromUtf8(c.etykieta), Panel_A);
        Opisz(etykieta, c.pole);
        filtr_->Kliknij(etykieta);
        siatka->addWidget(etykieta, 0, k);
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
        siatka->addLayout(komorka, 1, k);
        edycja_ << c.pole;
        filtr_->Pole(c.pole);
        ++k;
    }
    auto* etykietaUwag = new QLabel(QStringLiteral("Uwagi:"), Panel_A);
    Opisz(etykietaUwag, EditUwTrans);
    filtr_->Kliknij(etykietaUwag);
    filtr_->Pole(EditUwTrans);
    filtr_->Kliknij(LabelOPUw);
    siatka->addWidget(etykietaUwag, 2, 0);
    auto* uwagi = new QHBoxLayout;
    uwagi->addWidget(EditUwTrans, 1);
    uwagi->addWidget(LabelOPUw, 1);
    siatka->addLayout(uwagi, 2, 1, 1, 5);
    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(ButtonWprowadzPap);
    przyciski->addWidget(ButtonUaktualnijPap);
    przyciski->addWidget(ButtonAnulujPap);
    siatka->addLayout(przyciski, 2, 6, 1, 3);
    edycja_ << EditUwTrans;
    widok_ << LabelOPUw;
    filtr_->Kliknij(Panel_A);

    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(2, 2, 2, 2);
    uklad->addWidget(ListViewTransakcje, 1);
    uklad->addWidget(Panel_A);
}

void TFormEdSPoczPort::Polacz() {
    filtr_->Enter = [this] {
        Po([this] { edytor_.Enter(); }, true);
    };
    filtr_->Klik = [this] {
        Po([this] { edytor_.KliknijPanel(); });
        DateTimePickerTrans->setFocus();
    };
    connect(DateTimePickerTrans, &QDateEdit::dateChanged, this,
            [this](const QDate& d) { Po([&] { edytor_.ZmienDate(DniZDaty(d)); }); });
    connect(ComboBoxPTyp, &QComboBox::textActivated, this,
            [this](const QString& t) { Po([&] { edytor_.ZmienTyp(t); }); });
    connect(ComboBoxPapTrans->lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString& t) { Po([&] { edytor_.ZmienPapier(t); }); });
    connect(ComboBoxPapTrans, &QComboBox::textActivated, this,
            [this](const QString& t) { Po([&] { edytor_.ZmienPapier(t); }); });
    connect(EditTransIlosc, &QLineEdit::textEdited, this,
            [this](const QString& t) { Po([&] { edytor_.ZmienIlosc(t); }); });
    connect(MoneyEditKursTrans, &QLineEdit::textEdited, this,
            [this](const QString& t) { Po([&] { edytor_.ZmienKurs(t); }); });
    connect(MoneyEditProwTrans, &QLineEdit::textEdited, this,
            [this](const QString& t) { Po([&] { edytor_.ZmienProwizje(t); }); });
    connect(EditUwTrans, &QLineEdit::textEdited, this,
            [this](const QString& t) { Po([&] { edytor_.ZmienUwagi(t); }); });
    connect(ButtonWprowadzPap, &QPushButton::clicked, this,
            [this] { Po([this] { edytor_.ButtonWprowadzPapClick(); }, true); });
    connect(ButtonUaktualnijPap, &QPushButton::clicked, this,
            [this] { Po([this] { edytor_.ButtonUaktualnijPapClick(); }, true); });
    connect(ButtonAnulujPap, &QPushButton::clicked, this,
            [this] { Po([this] { edytor_.ButtonAnulujPapClick(); }, true); });
    connect(ButtonKursC, &QPushButton::clicked, this, [this] {
        if (Kalkulator) {
            const QString t = Kalkulator(ButtonKursC, edytor_.Pola().Kurs).TekstPola;
            Po([&] { edytor_.ZmienKurs(t); });
        }
    });
    connect(ButtonPrwC, &QPushButton::clicked, this, [this] {
        if (Kalkulator) {
            const QString t = Kalkulator(ButtonPrwC, edytor_.Pola().Prowizja).TekstPola;
            Po([&] { edytor_.ZmienProwizje(t); });
        }
    });
    connect(ListViewTransakcje->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (pokazuje_) {
            return;
        }
        std::vector<int> wiersze;
        for (const QModelIndex& i : ListViewTransakcje->selectionModel()->selectedRows()) {
            wiersze.push_back(i.row());
        }
        Po([&] { edytor_.KliknijListe(std::move(wiersze)); });
    });
}

void TFormEdSPoczPort::Po(const std::function<void()>& dzialanie, bool lista) {
    dzialanie();
    if (lista) {
        PokazListe();
    }
    Odswiez();
}

// The list again, with the rows the editor keeps selected.
void TFormEdSPoczPort::PokazListe() {
    pokazuje_ = true;
    model_->Pokaz(&edytor_.Lista());
    QItemSelection wybor;
    for (const int w : edytor_.Zaznaczone()) {
        const QModelIndex i = model_->index(w, 0);
        wybor.select(i, i);
    }
    ListViewTransakcje->selectionModel()->select(wybor, QItemSelectionModel::ClearAndSelect |
                                                            QItemSelectionModel::Rows);
    pokazuje_ = false;
}

void TFormEdSPoczPort::Odswiez() {
    const TPolaStanuPoczatkowego& p = edytor_.Pola();
    {
        const QSignalBlocker b(DateTimePickerTrans);
        DateTimePickerTrans->setDate(DataZDni(p.Data));
    }
    {
        const QSignalBlocker b(ComboBoxPTyp);
        ComboBoxPTyp->setCurrentIndex(ComboBoxPTyp->findText(p.Typ));
    }
    UstawPozycje(ComboBoxPapTrans, edytor_.Papiery());
    UstawTekst(ComboBoxPapTrans->lineEdit(), p.Papier);
    UstawTekst(EditTransIlosc, p.Ilosc);
    UstawTekst(MoneyEditKursTrans, p.Kurs);
    UstawTekst(MoneyEditWBruttoTrans, p.Brutto);
    UstawTekst(MoneyEditProwTrans, p.Prowizja);
    UstawTekst(MoneyEditWNettoTrans, p.Netto);
    UstawTekst(EditUwTrans, p.Uwagi);
    Label_T11->setText(p.LabelT11);
    LabelSplit->setText(p.Split ? QStringLiteral("S") : QString());
    LabelOPDat->setText(p.LabelOPDat);
    LabelOPPap->setText(p.LabelOPPap);
    LabelOPTyp->setText(p.LabelOPTyp);
    LabelOPIle->setText(p.LabelOPIle);
    LabelOPKur->setText(p.LabelOPKur);
    LabelOPWB->setText(p.LabelOPWB);
    LabelOPPrw->setText(p.LabelOPPrw);
    LabelOPWN->setText(p.LabelOPWN);
    LabelOPUw->setText(p.LabelOPUw);
    const bool edycja = edytor_.TrybEdycji();
    for (QWidget* e : edycja_) {
        e->setVisible(edycja);
    }
    for (QWidget* v : widok_) {
        v->setVisible(!edycja);
    }
}

} // namespace merkat::gui
