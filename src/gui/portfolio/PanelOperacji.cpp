#include "gui/portfolio/PanelOperacji.h"

#include "core/common/Daty.h"
#include "core/portfolio/ModelPortfela.h"
#include "core/portfolio/StanPortfela.h"
#include "gui/common/Etykiety.h"
#include "gui/portfolio/WpisPanelu.h"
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

#include <cmath>

namespace merkat::gui {
namespace {

constexpr int ZakladkaOperacji = 1;

} // namespace

TPanelOperacji::TPanelOperacji(QTabWidget& zakladki, QTableView& lista, QWidget* rodzic)
    : QWidget(rodzic), zakladki_(zakladki), lista_(lista) {
    setObjectName(QStringLiteral("Panel_B"));
    setAccessibleName(QStringLiteral("Operacje finansowe"));
    filtr_ = new TFiltrPanelu(this);
    Zbuduj();
    Polacz();
}

TPanelOperacji::~TPanelOperacji() = default;

void TPanelOperacji::Zbuduj() {
    auto* siatka = new QGridLayout(this);
    siatka->setContentsMargins(4, 4, 4, 4);
    siatka->setHorizontalSpacing(4);
    siatka->setVerticalSpacing(2);

    DateTimePicker = PoleDaty(this, "DateTimePicker");
    ComboBoxOp = new QComboBox(this);
    ComboBoxOp->setObjectName(QStringLiteral("ComboBoxOp"));
    ComboBoxOp->setEditable(true);
    ComboBoxOp->setInsertPolicy(QComboBox::NoInsert);
    ComboBoxOp->setMinimumWidth(220);
    MoneyEditKM = new TMoneyEdit(this);
    MoneyEditKM->setObjectName(QStringLiteral("MoneyEditKM"));
    MoneyEditKM->setMinimumWidth(110);
    ButtonKMC = new QPushButton(QStringLiteral("…"), this);
    ButtonKMC->setObjectName(QStringLiteral("ButtonKMC"));
    ButtonKMC->setToolTip(QStringLiteral("Kalkulator kwoty"));
    ButtonKMC->setAccessibleName(ButtonKMC->toolTip());
    ButtonKMC->setFixedWidth(22);
    ButtonKMC->setFocusPolicy(Qt::NoFocus);
    EditOpFUw = new QLineEdit(this);
    EditOpFUw->setObjectName(QStringLiteral("EditOpFUw"));
    EditOpFUw->setMaxLength(255);
    ButtonWprowadzOp = new QPushButton(QStringLiteral("WPROWADŹ"), this);
    ButtonWprowadzOp->setObjectName(QStringLiteral("ButtonWprowadzOp"));
    ButtonUaktualnijOp = new QPushButton(QStringLiteral("UAKTUALNIJ"), this);
    ButtonUaktualnijOp->setObjectName(QStringLiteral("ButtonUaktualnijOp"));
    ButtonAnulujOp = new QPushButton(QStringLiteral("USUŃ"), this);
    ButtonAnulujOp->setObjectName(QStringLiteral("ButtonAnulujOp"));
    for (QPushButton* b : {ButtonWprowadzOp, ButtonUaktualnijOp, ButtonAnulujOp}) {
        b->setAccessibleName(b->text());
        b->setAutoDefault(false);
    }
    LabelOFDat = Ramka(this, "LabelOFDat", QStringLiteral("Data"));
    LabelOFOp = Ramka(this, "LabelOFOp", QStringLiteral("Operacja"));
    LabelOFKM = Ramka(this, "LabelOFKM", QStringLiteral("Wartość operacji finansowej"));
    LabelOFKM->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LabelOpFUw = Ramka(this, "LabelOpFUw", QStringLiteral("Opis operacji"));
    // View mode keeps the places of the entry controls.
    LabelOFDat->setMinimumWidth(100);
    LabelOFOp->setMinimumWidth(220);
    LabelOFKM->setMinimumWidth(134);
    LabelOpFUw->setMinimumWidth(300);
    EditOpFUw->setMinimumWidth(300);

    struct TKolumna {
        const char* etykieta;
        QWidget* pole;
        QLabel* ramka;
        QWidget* przycisk;
        int wiersz, kolumna, szerokosc;
    };
    const TKolumna kolumny[] = {
        {"Data", DateTimePicker, LabelOFDat, nullptr, 0, 0, 1},
        {"Operacja", ComboBoxOp, LabelOFOp, nullptr, 0, 1, 1},
        {"Wartość operacji finansowej:", MoneyEditKM, LabelOFKM, ButtonKMC, 0, 2, 1},
        {"Opis operacji:", EditOpFUw, LabelOpFUw, nullptr, 2, 0, 2},
    };
    for (const TKolumna& c : kolumny) {
        auto* etykieta = new QLabel(QString::fromUtf8(c.etykieta), this);
        Opisz(etykieta, c.pole);
        filtr_->Kliknij(etykieta);
        filtr_->Kliknij(c.ramka);
        filtr_->Pole(c.pole);
        siatka->addWidget(etykieta, c.wiersz, c.kolumna, 1, c.szerokosc);
        auto* komorka = new QHBoxLayout;
        komorka->setSpacing(1);
        komorka->addWidget(c.pole, 1);
        komorka->addWidget(c.ramka, 1);
        if (c.przycisk) {
            komorka->addWidget(c.przycisk);
            edycja_ << c.przycisk;
        }
        siatka->addLayout(komorka, c.wiersz + 1, c.kolumna, 1, c.szerokosc);
        edycja_ << c.pole;
        widok_ << c.ramka;
    }
    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(ButtonWprowadzOp);
    przyciski->addWidget(ButtonUaktualnijOp);
    przyciski->addWidget(ButtonAnulujOp);
    siatka->addLayout(przyciski, 3, 2);
    siatka->setColumnStretch(3, 1);
    edycja_ << ButtonWprowadzOp << ButtonUaktualnijOp << ButtonAnulujOp;
    filtr_->Kliknij(this);
    // View mode until the panel is clicked. The hidden half of each pair then takes no room: both
    // halves counted would make the page wider than the window.
    for (QWidget* e : edycja_) {
        e->hide();
    }
}

void TPanelOperacji::Polacz() {
    filtr_->Enter = [this] {
        // Enter adds a new operation, or changes the one selected.
        PoPrzycisku([this] {
            return panel_->Wybrany() >= 0 ? panel_->ButtonModOpClick() : panel_->ButtonAddOpClick();
        });
    };
    filtr_->Klik = [this] {
        TrybEdycji();
    };
    connect(DateTimePicker, &QDateEdit::dateChanged, this,
            [this](const QDate& d) { Po([&] { panel_->Data = DniZDaty(d); }); });
    connect(ComboBoxOp, &QComboBox::editTextChanged, this,
            [this](const QString& t) { Po([&] { panel_->Operacja = t; }); });
    connect(MoneyEditKM, &QLineEdit::textEdited, this,
            [this](const QString& t) { Po([&] { panel_->Kwota = t; }); });
    connect(EditOpFUw, &QLineEdit::textEdited, this,
            [this](const QString& t) { Po([&] { panel_->Opis = t; }); });
    connect(ButtonWprowadzOp, &QPushButton::clicked, this,
            [this] { PoPrzycisku([this] { return panel_->ButtonAddOpClick(); }); });
    connect(ButtonUaktualnijOp, &QPushButton::clicked, this,
            [this] { PoPrzycisku([this] { return panel_->ButtonModOpClick(); }); });
    connect(ButtonAnulujOp, &QPushButton::clicked, this,
            [this] { PoPrzycisku([this] { return panel_->ButtonUsOpClick(); }); });
    connect(ButtonKMC, &QPushButton::clicked, this, [this] { Po([this] { panel_->ButtonKMCClick(); }); });
    connect(lista_.selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        const QModelIndexList wiersze = lista_.selectionModel()->selectedRows();
        Po([&] { panel_->ListViewOpFinClick(wiersze.isEmpty() ? -1 : wiersze.front().row()); });
    });
    // A rebuild from elsewhere makes a new ledger: the row selected is no longer there.
    connect(lista_.model(), &QAbstractItemModel::modelReset, this, [this] {
        if (!pokazuje_ && panel_ && panel_->Wybrany() >= 0) {
            Po([this] { panel_->ListViewOpFinClick(-1); });
        }
    });
    connect(&zakladki_, &QTabWidget::currentChanged, this, [this](int i) {
        if (i != ZakladkaOperacji) {
            Po([this] { panel_->SetOpFinNV(); });
        }
    });
}

void TPanelOperacji::Przypnij(TModelPortfela& model, IKomunikaty& komunikaty, TPytanieONowaOperacje pytanie) {
    model_ = &model;
    panel_ = std::make_unique<TPanelFinansowy>(model, komunikaty);
    panel_->PytanieONowaOperacje = std::move(pytanie);
    panel_->Kalkulator = [this](const QString& tekst) -> std::optional<QString> {
        if (!Kalkulator) {
            return std::nullopt;
        }
        const TWynikKalkulatora w = Kalkulator(ButtonKMC, tekst);
        if (!w.Zatwierdzono && w.TekstPola == tekst) {
            return std::nullopt;
        }
        return w.TekstPola;
    };
    Odswiez();
}

void TPanelOperacji::Po(const std::function<void()>& dzialanie) {
    if (!panel_) {
        return;
    }
    dzialanie();
    Odswiez();
}

void TPanelOperacji::PoPrzycisku(const std::function<bool()>& dzialanie) {
    if (!panel_) {
        return;
    }
    // The controller rebuilt the portfolio only when the operations changed.
    if (dzialanie() && PoZmianie) {
        pokazuje_ = true;
        PoZmianie();
        pokazuje_ = false;
    }
    // A rebuilt ledger has no row selected.
    if (panel_->Wybrany() < 0) {
        const QSignalBlocker b(lista_.selectionModel());
        lista_.clearSelection();
    }
    Odswiez();
}

void TPanelOperacji::TrybEdycji() {
    Po([this] { panel_->SetOpFinV(); });
    DateTimePicker->setFocus();
}

void TPanelOperacji::Wyczysc() {
    if (!panel_) {
        return;
    }
    panel_->Data = std::floor(model_->Stan().Dzis);
    panel_->Operacja.clear();
    panel_->Opis.clear();
    panel_->Kwota = QStringLiteral("0");
    Odswiez();
}

void TPanelOperacji::Odswiez() {
    if (!panel_) {
        return;
    }
    {
        const QSignalBlocker b(DateTimePicker);
        DateTimePicker->setDate(DataZDni(panel_->Data));
    }
    {
        const QSignalBlocker b(ComboBoxOp);
        UstawPozycje(ComboBoxOp, panel_->Operacje());
        if (ComboBoxOp->currentText() != panel_->Operacja) {
            ComboBoxOp->setEditText(panel_->Operacja);
        }
    }
    UstawTekst(MoneyEditKM, panel_->Kwota);
    UstawTekst(EditOpFUw, panel_->Opis);
    LabelOFDat->setText(panel_->LabelOFDat);
    LabelOFOp->setText(panel_->LabelOFOp);
    LabelOFKM->setText(panel_->LabelOFKM);
    LabelOpFUw->setText(panel_->LabelOpFUw);
    const bool edycja = panel_->TrybEdycji();
    PokazTryb(edycja, edycja_, widok_);
}

void TPanelOperacji::contextMenuEvent(QContextMenuEvent* e) {
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("PopupMenuOp"));
    QAction* wyczysc = menu.addAction(QStringLiteral("WYCZYŚĆ POLA"));
    wyczysc->setObjectName(QStringLiteral("MIWyczysc"));
    if (menu.exec(e->globalPos()) == wyczysc) {
        if (MIWyczysc) {
            MIWyczysc();
        } else {
            Wyczysc();
        }
    }
}

} // namespace merkat::gui
