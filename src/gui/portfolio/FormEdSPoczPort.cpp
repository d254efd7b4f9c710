#include "gui/portfolio/FormEdSPoczPort.h"

#include "core/common/Daty.h"
#include "core/portfolio/PanelPapierow.h"
#include "gui/common/Etykiety.h"
#include "gui/portfolio/ModeleListPortfela.h"
#include "gui/portfolio/PolaObrotu.h"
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
namespace {} // namespace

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

    // One row of the nine fields, the kind before the name; the buttons always show.
    TUkladPolObrotu pola;
    pola.TypPrzedPapierem = true;
    pola.PolWRzedzie = 9;
    pola.SzerokoscUwag = 5;
    pola.PrzyciskiWTrybieEdycji = false;
    pola.OpisTypu = QStringLiteral("Typ");
    p_ = ZbudujPolaObrotu(Panel_A, siatka, *filtr_, pola);
    p_.ComboBoxOpTrans->addItem(QString::fromUtf8(NazwaWniesienia));
    p_.ComboBoxOpTrans->setEnabled(false);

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
        p_.DateTimePickerTrans->setFocus();
    };
    connect(p_.DateTimePickerTrans, &QDateEdit::dateChanged, this,
            [this](const QDate& d) { Po([&] { edytor_.ZmienDate(DniZDaty(d)); }); });
    connect(p_.ComboBoxPTyp, &QComboBox::textActivated, this,
            [this](const QString& t) { Po([&] { edytor_.ZmienTyp(t); }); });
    connect(p_.ComboBoxPapTrans->lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString& t) { Po([&] { edytor_.ZmienPapier(t); }); });
    connect(p_.ComboBoxPapTrans, &QComboBox::textActivated, this,
            [this](const QString& t) { Po([&] { edytor_.ZmienPapier(t); }); });
    connect(p_.EditTransIlosc, &QLineEdit::textEdited, this,
            [this](const QString& t) { Po([&] { edytor_.ZmienIlosc(t); }); });
    connect(p_.MoneyEditKursTrans, &QLineEdit::textEdited, this,
            [this](const QString& t) { Po([&] { edytor_.ZmienKurs(t); }); });
    connect(p_.MoneyEditProwTrans, &QLineEdit::textEdited, this,
            [this](const QString& t) { Po([&] { edytor_.ZmienProwizje(t); }); });
    connect(p_.EditUwTrans, &QLineEdit::textEdited, this,
            [this](const QString& t) { Po([&] { edytor_.ZmienUwagi(t); }); });
    connect(p_.ButtonWprowadzPap, &QPushButton::clicked, this,
            [this] { Po([this] { edytor_.ButtonWprowadzPapClick(); }, true); });
    connect(p_.ButtonUaktualnijPap, &QPushButton::clicked, this,
            [this] { Po([this] { edytor_.ButtonUaktualnijPapClick(); }, true); });
    connect(p_.ButtonAnulujPap, &QPushButton::clicked, this,
            [this] { Po([this] { edytor_.ButtonAnulujPapClick(); }, true); });
    connect(p_.ButtonKursC, &QPushButton::clicked, this, [this] {
        if (Kalkulator) {
            const QString t = Kalkulator(p_.ButtonKursC, edytor_.Pola().Kurs).TekstPola;
            Po([&] { edytor_.ZmienKurs(t); });
        }
    });
    connect(p_.ButtonPrwC, &QPushButton::clicked, this, [this] {
        if (Kalkulator) {
            const QString t = Kalkulator(p_.ButtonPrwC, edytor_.Pola().Prowizja).TekstPola;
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
        const QSignalBlocker b(p_.DateTimePickerTrans);
        p_.DateTimePickerTrans->setDate(DataZDni(p.Data));
    }
    {
        const QSignalBlocker b(p_.ComboBoxPTyp);
        p_.ComboBoxPTyp->setCurrentIndex(p_.ComboBoxPTyp->findText(p.Typ));
    }
    UstawPozycje(p_.ComboBoxPapTrans, edytor_.Papiery());
    UstawTekst(p_.ComboBoxPapTrans->lineEdit(), p.Papier);
    PokazKwoty(p_, p);
    p_.LabelSplit->setText(p.Split ? QStringLiteral("S") : QString());
    p_.LabelOPDat->setText(p.LabelOPDat);
    p_.LabelOPPap->setText(p.LabelOPPap);
    p_.LabelOPTyp->setText(p.LabelOPTyp);
    p_.LabelOPIle->setText(p.LabelOPIle);
    p_.LabelOPKur->setText(p.LabelOPKur);
    p_.LabelOPWB->setText(p.LabelOPWB);
    p_.LabelOPPrw->setText(p.LabelOPPrw);
    p_.LabelOPWN->setText(p.LabelOPWN);
    p_.LabelOPUw->setText(p.LabelOPUw);
    const bool edycja = edytor_.TrybEdycji();
    for (QWidget* e : p_.Edycja) {
        e->setVisible(edycja);
    }
    for (QWidget* v : p_.Widok) {
        v->setVisible(!edycja);
    }
}

} // namespace merkat::gui
