#include "gui/portfolio/PanelObrotu.h"

#include "core/common/Daty.h"
#include "core/portfolio/ModelPortfela.h"
#include "core/portfolio/StanPortfela.h"
#include "gui/common/Etykiety.h"
#include "gui/portfolio/PolaObrotu.h"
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

    // Two rows of five fields, so that the panel fits a window a thousand pixels wide: the
    // security and the operation, then the figures.
    TUkladPolObrotu uklad;
    uklad.OpisTypu = QStringLiteral("Typ papieru");
    p_ = ZbudujPolaObrotu(this, siatka, *filtr_, uklad);
    p_.ComboBoxOpTrans->setMinimumWidth(190);
    // View mode until the panel is clicked; the hidden half of each pair takes no room.
    for (QWidget* e : p_.Edycja) {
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
    connect(p_.DateTimePickerTrans, &QDateEdit::dateChanged, this,
            [this](const QDate& d) { Po([&] { panel_->WybierzDate(DniZDaty(d)); }); });
    connect(p_.ComboBoxPapTrans->lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString& t) { Po([&] { panel_->WpiszPapier(t); }); });
    connect(p_.ComboBoxPapTrans, &QComboBox::textActivated, this,
            [this](const QString& t) { Po([&] { panel_->WpiszPapier(t); }); });
    connect(p_.ComboBoxPTyp, &QComboBox::textActivated, this,
            [this](const QString& t) { Po([&] { panel_->WybierzTyp(t); }); });
    connect(p_.ComboBoxOpTrans, &QComboBox::textActivated, this,
            [this](const QString& t) { Po([&] { panel_->WybierzOperacje(t); }); });
    connect(p_.EditTransIlosc, &QLineEdit::textEdited, this,
            [this](const QString& t) { Po([&] { panel_->WpiszIlosc(t); }); });
    connect(p_.MoneyEditKursTrans, &QLineEdit::textEdited, this,
            [this](const QString& t) { Po([&] { panel_->WpiszKurs(t); }); });
    connect(p_.MoneyEditProwTrans, &QLineEdit::textEdited, this,
            [this](const QString& t) { Po([&] { panel_->WpiszProwizje(t); }); });
    connect(p_.EditUwTrans, &QLineEdit::textEdited, this,
            [this](const QString& t) { Po([&] { panel_->WpiszUwagi(t); }); });
    connect(p_.ButtonWprowadzPap, &QPushButton::clicked, this,
            [this] { PoPrzycisku([this] { panel_->ButtonWprowadzTransClick(); }); });
    connect(p_.ButtonUaktualnijPap, &QPushButton::clicked, this,
            [this] { PoPrzycisku([this] { panel_->ButtonAktClick(); }); });
    connect(p_.ButtonAnulujPap, &QPushButton::clicked, this,
            [this] { PoPrzycisku([this] { panel_->ButtonAnulujTransClick(); }); });
    connect(p_.ButtonKursC, &QPushButton::clicked, this, [this] {
        if (Kalkulator && panel_) {
            const QString t = Kalkulator(p_.ButtonKursC, panel_->Pola().Kurs).TekstPola;
            Po([&] { panel_->WpiszKurs(t); });
        }
    });
    connect(p_.ButtonPrwC, &QPushButton::clicked, this, [this] {
        if (Kalkulator && panel_) {
            const QString t = Kalkulator(p_.ButtonPrwC, panel_->Pola().Prowizja).TekstPola;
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
    p_.DateTimePickerTrans->setFocus();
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
        const QSignalBlocker b1(p_.DateTimePickerTrans);
        p_.DateTimePickerTrans->setDate(DataZDni(p.Data));
    }
    UstawPozycje(p_.ComboBoxPapTrans, p.Papiery);
    UstawTekst(p_.ComboBoxPapTrans->lineEdit(), p.Papier);
    {
        const QSignalBlocker b2(p_.ComboBoxPTyp);
        p_.ComboBoxPTyp->setCurrentIndex(p_.ComboBoxPTyp->findText(p.Typ));
    }
    UstawPozycje(p_.ComboBoxOpTrans, p.Operacje);
    {
        const QSignalBlocker b3(p_.ComboBoxOpTrans);
        p_.ComboBoxOpTrans->setCurrentIndex(p.IndeksOperacji);
    }
    PokazKwoty(p_, p);
    p_.LabelSplit->setText(p.LabelSplit);

    const TWidokOperacji& w = panel_->Widok();
    p_.LabelOPDat->setText(w.Data);
    p_.LabelOPPap->setText(w.Papier);
    p_.LabelOPTyp->setText(w.Operacja);
    p_.LabelOPIle->setText(w.Ilosc);
    p_.LabelOPKur->setText(w.Kurs);
    p_.LabelOPWB->setText(w.Brutto);
    p_.LabelOPPrw->setText(w.Prowizja);
    p_.LabelOPWN->setText(w.Netto);
    p_.LabelOPUw->setText(w.Uwagi);

    const bool edycja = panel_->TrybEdycji();
    PokazTryb(edycja, p_.Edycja, p_.Widok);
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
