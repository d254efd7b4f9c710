#include "gui/fees/FormDepozyt.h"

#include "core/common/Daty.h"
#include "gui/common/Etykiety.h"
#include "gui/common/IkonyStylu.h"
#include "gui/shell/Aplikacja.h"
#include "gui/shell/SrodowiskoOkien.h"
#include "gui/widgets/MoneyEdit.h"

#include <QAbstractButton>
#include <QAbstractTableModel>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace merkat::gui {

// ListViewF's rows: the model's texts, drawn as the program's lists are (black on white, odd rows
// on grey; the view's own highlight for the selected row).
class TListaDepozytow final : public QAbstractTableModel {
public:
    TListaDepozytow(const TModelDepozytow& model, QObject* rodzic)
        : QAbstractTableModel(rodzic), model_(model) {}

    int rowCount(const QModelIndex& rodzic = QModelIndex()) const override {
        return rodzic.isValid() ? 0 : model_.LiczbaWierszy();
    }
    int columnCount(const QModelIndex& rodzic = QModelIndex()) const override {
        return rodzic.isValid() ? 0 : static_cast<int>(KolumnyDepozytow().size());
    }
    QVariant data(const QModelIndex& i, int rola) const override {
        if (!i.isValid()) {
            return {};
        }
        switch (rola) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return model_.Tekst(i.row(), i.column());
        case Qt::BackgroundRole:
            return i.row() % 2 == 1 ? QColor(215, 215, 215) : QColor(Qt::white);
        case Qt::ForegroundRole:
            return QColor(Qt::black);
        default:
            return {};
        }
    }
    QVariant headerData(int sekcja, Qt::Orientation kierunek, int rola) const override {
        if (kierunek == Qt::Horizontal && rola == Qt::DisplayRole && sekcja >= 0 &&
            sekcja < static_cast<int>(KolumnyDepozytow().size())) {
            return KolumnyDepozytow()[static_cast<std::size_t>(sekcja)].Tytul;
        }
        return QAbstractTableModel::headerData(sekcja, kierunek, rola);
    }
    // The list is a few dozen rows: every change shows it whole again.
    void Odswiez() {
        beginResetModel();
        endResetModel();
    }

private:
    const TModelDepozytow& model_;
};

namespace {

template <typename T> T* Nazwany(T* w, const char* nazwa) {
    w->setObjectName(QString::fromLatin1(nazwa));
    return w;
}

} // namespace

TFormDepozyt::TFormDepozyt(ISrodowiskoOkien& srodowisko, QWidget* rodzic)
    : QDialog(rodzic), srodowisko_(srodowisko),
      model_(srodowisko.KatalogProgramu(), srodowisko.Komunikaty()) {
    setObjectName(QStringLiteral("FormDepozyt"));
    setWindowTitle(QStringLiteral("Depozyt dla FUTURES:"));
    ZbudujKontrolki();
    PokazWiersze();
    PokazPola();
}

TFormDepozyt::~TFormDepozyt() {
    // The list reads the model, which goes before the dialog deletes its children.
    delete ListViewF;
    delete lista_;
}

void TFormDepozyt::ZbudujKontrolki() {
    const auto pole = [this](QGridLayout* siatka, int kolumna, const QString& etykieta, QWidget* w) {
        auto* l = new QLabel(etykieta, this);
        Opisz(l, w);
        siatka->addWidget(l, 0, kolumna);
        siatka->addWidget(w, 1, kolumna);
    };
    ComboBoxN = Nazwany(new QComboBox(this), "ComboBoxN");
    DateTimePickerDW = Nazwany(new QDateEdit(this), "DateTimePickerDW");
    DateTimePickerDW->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    DateTimePickerDW->setCalendarPopup(true);
    MoneyEditDP = Nazwany(new TMoneyEdit(this), "MoneyEditDP");
    MoneyEditMn = Nazwany(new TMoneyEdit(this), "MoneyEditMn");

    ListViewF = Nazwany(new QTableView(this), "ListViewF");
    lista_ = new TListaDepozytow(model_, this);
    ListViewF->setModel(lista_);
    ListViewF->setAccessibleName(QStringLiteral("Depozyty kontraktów"));
    ListViewF->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListViewF->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListViewF->setSelectionMode(QAbstractItemView::SingleSelection);
    ListViewF->setShowGrid(true);
    ListViewF->setWordWrap(false);
    ListViewF->verticalHeader()->hide();
    ListViewF->verticalHeader()->setDefaultSectionSize(ListViewF->fontMetrics().height() + 4);
    ListViewF->horizontalHeader()->setSectionsClickable(false);
    // The headers and the corner button are item views and a button of their own to a screen
    // reader; the list has one row selectable, so the corner's "select all" is off.
    ListViewF->horizontalHeader()->setAccessibleName(QStringLiteral("Kolumny listy depozytów"));
    ListViewF->verticalHeader()->setAccessibleName(QStringLiteral("Wiersze listy depozytów"));
    ListViewF->setCornerButtonEnabled(false);
    if (auto* naroznik = ListViewF->findChild<QAbstractButton*>()) {
        naroznik->setAccessibleName(QStringLiteral("Zaznacz wszystko"));
    }
    ListViewF->horizontalHeader()->setHighlightSections(false);
    ListViewF->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    int szerokosc = 0;
    for (std::size_t k = 0; k < KolumnyDepozytow().size(); ++k) {
        ListViewF->setColumnWidth(static_cast<int>(k), KolumnyDepozytow()[k].Szerokosc);
        szerokosc += KolumnyDepozytow()[k].Szerokosc;
    }
    ListViewF->setFixedSize(szerokosc + 2 * ListViewF->frameWidth() + 18, 220);
    connect(ListViewF->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TFormDepozyt::WierszZaznaczony);

    // The fields stand over the columns they fill.
    auto* pola = new QGridLayout;
    pola->setHorizontalSpacing(4);
    pole(pola, 0, QStringLiteral("NAZWA:"), ComboBoxN);
    pole(pola, 1, QStringLiteral("DATA WYGAŚNIĘCIA:"), DateTimePickerDW);
    pole(pola, 2, QStringLiteral("DEPOZYT [%]:"), MoneyEditDP);
    pole(pola, 3, QStringLiteral("MNOŻNIK:"), MoneyEditMn);
    for (std::size_t k = 0; k < KolumnyDepozytow().size(); ++k) {
        pola->setColumnMinimumWidth(static_cast<int>(k), KolumnyDepozytow()[k].Szerokosc - 4);
    }
    ComboBoxN->setFixedWidth(KolumnyDepozytow()[KolumnaNazwy].Szerokosc - 4);

    const auto przycisk = [this](const QString& tekst, const char* nazwa) {
        auto* b = Nazwany(new QPushButton(tekst, this), nazwa);
        b->setAccessibleName(tekst);
        b->setAutoDefault(false);
        return b;
    };
    Button1 = przycisk(QStringLiteral("DODAJ"), "Button1");
    Button3 = przycisk(QStringLiteral("POPRAW"), "Button3");
    Button2 = przycisk(QStringLiteral("USUŃ"), "Button2");
    Button4 = przycisk(QStringLiteral("Załaduj z ..."), "Button4");
    BitBtn1 = przycisk(QStringLiteral("OK"), "BitBtn1");
    BitBtn1->setDefault(true);
    BitBtn1->setIcon(IkonaStylu(style(), QStyle::SP_DialogOkButton));
    ComboBoxDP = Nazwany(new QComboBox(this), "ComboBoxDP");
    ComboBoxDP->setEditable(true);
    ComboBoxDP->setInsertPolicy(QComboBox::NoInsert);
    ComboBoxDP->setAccessibleName(QStringLiteral("Tabela depozytów"));
    ComboBoxDP->setMinimumWidth(KolumnyDepozytow()[KolumnaNazwy].Szerokosc);
    connect(Button1, &QPushButton::clicked, this, &TFormDepozyt::Button1Click);
    connect(Button3, &QPushButton::clicked, this, &TFormDepozyt::Button3Click);
    connect(Button2, &QPushButton::clicked, this, &TFormDepozyt::Button2Click);
    connect(Button4, &QPushButton::clicked, this, &TFormDepozyt::Button4Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TFormDepozyt::BitBtn1Click);

    auto* przyciski = new QVBoxLayout;
    przyciski->addSpacing(ListViewF->horizontalHeader()->sizeHint().height());
    przyciski->addWidget(Button1);
    przyciski->addWidget(Button3);
    przyciski->addWidget(Button2);
    przyciski->addStretch(1);
    auto* srodek = new QHBoxLayout;
    srodek->addWidget(ListViewF);
    srodek->addLayout(przyciski);
    auto* dol = new QHBoxLayout;
    dol->addWidget(ComboBoxDP);
    dol->addWidget(Button4);
    dol->addStretch(1);
    dol->addWidget(BitBtn1);

    auto* gora = new QHBoxLayout;
    gora->addLayout(pola);
    gora->addStretch(1);
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(gora);
    uklad->addLayout(srodek);
    uklad->addSpacing(6);
    uklad->addLayout(dol);
    // A fixed size, as designed.
    uklad->setSizeConstraint(QLayout::SetFixedSize);
}

void TFormDepozyt::WczytajDepozyty(const QString& nazwaPortfela) {
    try {
        model_.WczytajDepozyty(nazwaPortfela);
    } catch (...) {
        // The model has emptied the list.
        PokazWiersze();
        throw;
    }
    PokazWiersze();
}

void TFormDepozyt::WypelnijListe(const QStringList& kontrakty) {
    model_.WypelnijListe(kontrakty);
    ComboBoxN->clear();
    ComboBoxN->addItems(model_.Kontrakty());
    PokazPola();
}

int TFormDepozyt::Pokaz(const QString& kontrakt) {
    const bool gotowe = ObsluzBledy(srodowisko_.Komunikaty(), [&] { model_.PrzygotujPokaz(kontrakt); });
    PokazTabele();
    PokazWiersze();
    PokazPola();
    if (!gotowe) {
        return QDialog::Rejected;
    }
    ComboBoxN->setFocus();
    return exec();
}

void TFormDepozyt::CzytajPola() {
    TPolaDepozytu p;
    p.Kontrakt = ComboBoxN->currentIndex() >= 0 ? ComboBoxN->currentText() : QString();
    p.DzienWygasniecia = DniZDaty(DateTimePickerDW->date());
    p.TekstProcentu = MoneyEditDP->text();
    p.TekstMnoznika = MoneyEditMn->text();
    model_.UstawPola(p);
}

void TFormDepozyt::PokazPola() {
    const TPolaDepozytu& p = model_.Pola();
    ComboBoxN->setCurrentIndex(model_.IndeksWybranegoKontraktu());
    const QDate data = DataZDni(p.DzienWygasniecia);
    if (data.isValid()) {
        DateTimePickerDW->setDate(data);
    }
    MoneyEditDP->setText(p.TekstProcentu);
    MoneyEditMn->setText(p.TekstMnoznika);
}

void TFormDepozyt::PokazWiersze() {
    pokazuje_ = true;
    lista_->Odswiez();
    const int z = model_.Zaznaczony();
    if (z >= 0) {
        const QModelIndex i = lista_->index(z, 0);
        ListViewF->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect |
                                                            QItemSelectionModel::Rows);
        ListViewF->scrollTo(i);
    } else {
        ListViewF->selectionModel()->clearSelection();
    }
    pokazuje_ = false;
}

void TFormDepozyt::PokazTabele() {
    ComboBoxDP->clear();
    ComboBoxDP->addItems(model_.TabeleDepozytow());
    ComboBoxDP->setCurrentIndex(-1);
    ComboBoxDP->setEditText(QString());
}

void TFormDepozyt::WierszZaznaczony() {
    if (pokazuje_) {
        return;
    }
    const QModelIndexList wiersze = ListViewF->selectionModel()->selectedRows();
    if (wiersze.isEmpty()) {
        // The selection is gone (a click beside the rows): the fields keep what they show.
        model_.Zaznacz(-1);
        return;
    }
    model_.Zaznacz(wiersze.first().row());
    PokazPola();
}

void TFormDepozyt::Button1Click() {
    CzytajPola();
    if (model_.Dodaj() >= 0) {
        PokazWiersze();
    }
}

void TFormDepozyt::Button3Click() {
    CzytajPola();
    if (model_.Popraw() >= 0) {
        PokazWiersze();
    }
}

void TFormDepozyt::Button2Click() {
    if (model_.Usun()) {
        PokazWiersze();
    }
}

void TFormDepozyt::Button4Click() {
    ObsluzBledy(srodowisko_.Komunikaty(), [&] { model_.ZaladujZ(ComboBoxDP->currentText()); });
    // Shown also after a failed copy: the reload may have emptied the list.
    PokazWiersze();
}

void TFormDepozyt::BitBtn1Click() {
    if (ObsluzBledy(srodowisko_.Komunikaty(), [&] { model_.Zatwierdz(); })) {
        accept();
    }
}

} // namespace merkat::gui
