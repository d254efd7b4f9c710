#include "gui/market/FormSplit.h"

#include "core/common/Daty.h"
#include "core/market/ListKursow.h"
#include "core/market/Split.h"
#include "gui/common/Etykiety.h"
#include "gui/shell/Aplikacja.h"
#include "gui/shell/Rejestracje.h"
#include "gui/shell/SrodowiskoOkien.h"
#include "gui/widgets/IntegerEdit.h"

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

#include <algorithm>
#include <array>

namespace merkat::gui {

namespace {

struct TKolumnaSplitow {
    const char* Tytul;
    int Szerokosc;
};
constexpr std::array<TKolumnaSplitow, 3> KolumnySplitow{
    {{"Papier", 156}, {"Data", 80}, {"Współczynnik", 81}}};

template <typename T> T* Nazwany(T* w, const char* nazwa) {
    w->setObjectName(QString::fromLatin1(nazwa));
    return w;
}

} // namespace

// ListViewSpl's rows: the name, the day and the factor as the list shows them.
class TListaWierszySplitow final : public QAbstractTableModel {
public:
    TListaWierszySplitow(const TListaSplitow& lista, QObject* rodzic)
        : QAbstractTableModel(rodzic), lista_(lista) {}

    int rowCount(const QModelIndex& rodzic = QModelIndex()) const override {
        return rodzic.isValid() ? 0 : static_cast<int>(lista_.Wiersze().size());
    }
    int columnCount(const QModelIndex& rodzic = QModelIndex()) const override {
        return rodzic.isValid() ? 0 : static_cast<int>(KolumnySplitow.size());
    }
    QVariant data(const QModelIndex& i, int rola) const override {
        if (!i.isValid() || (rola != Qt::DisplayRole && rola != Qt::AccessibleTextRole)) {
            return {};
        }
        const TWierszSplitu& w = lista_.Wiersze()[static_cast<std::size_t>(i.row())];
        switch (i.column()) {
        case 0:
            return w.Nazwa;
        case 1:
            return w.TekstDaty();
        default:
            return w.TekstWspolczynnika();
        }
    }
    QVariant headerData(int sekcja, Qt::Orientation kierunek, int rola) const override {
        if (kierunek == Qt::Horizontal && rola == Qt::DisplayRole && sekcja >= 0 &&
            sekcja < static_cast<int>(KolumnySplitow.size())) {
            return QString::fromUtf8(KolumnySplitow[static_cast<std::size_t>(sekcja)].Tytul);
        }
        return QAbstractTableModel::headerData(sekcja, kierunek, rola);
    }
    void Odswiez() {
        beginResetModel();
        endResetModel();
    }

private:
    const TListaSplitow& lista_;
};

TFormSplit::TFormSplit(QWidget* rodzic, QString katalogProgramu, IKomunikaty& komunikaty)
    : QDialog(rodzic), katalog_(std::move(katalogProgramu)), komunikaty_(komunikaty) {
    setObjectName(QStringLiteral("FormSplit"));
    setWindowTitle(QStringLiteral("Wprowadzanie \"SPLIT'u\":"));

    ComboBoxPap = Nazwany(new QComboBox(this), "ComboBoxPap");
    ComboBoxPap->setEditable(true);
    ComboBoxPap->setInsertPolicy(QComboBox::NoInsert);
    ComboBoxPap->setMinimumWidth(160);
    DateTimePicker = Nazwany(new QDateEdit(this), "DateTimePicker");
    DateTimePicker->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    DateTimePicker->setCalendarPopup(true);
    IntegerEditWsp = Nazwany(new TIntegerEdit(this), "IntegerEditWsp");
    IntegerEditWsp->setText(QStringLiteral("1"));
    IntegerEditWsp->setMaximumWidth(70);

    auto* pola = new QGridLayout;
    const auto pole = [&](int kolumna, const char* etykieta, QWidget* w) {
        auto* l = new QLabel(QString::fromUtf8(etykieta), this);
        Opisz(l, w);
        pola->addWidget(l, 0, kolumna);
        pola->addWidget(w, 1, kolumna);
    };
    pole(0, "&Papier:", ComboBoxPap);
    pole(1, "&Data:", DateTimePicker);
    pole(2, "&Współczynnik:", IntegerEditWsp);
    pola->addWidget(new QLabel(QStringLiteral(": 1"), this), 1, 3);
    pola->setColumnStretch(4, 1);

    ListViewSpl = Nazwany(new QTableView(this), "ListViewSpl");
    wiersze_ = new TListaWierszySplitow(lista_, this);
    ListViewSpl->setModel(wiersze_);
    auto* etykietaListy = new QLabel(QStringLiteral("Zarejestrowane \"SPLIT'y\":"), this);
    Opisz(etykietaListy, ListViewSpl);
    ListViewSpl->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListViewSpl->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListViewSpl->setSelectionMode(QAbstractItemView::SingleSelection);
    ListViewSpl->setShowGrid(true);
    ListViewSpl->setWordWrap(false);
    ListViewSpl->verticalHeader()->hide();
    ListViewSpl->verticalHeader()->setDefaultSectionSize(ListViewSpl->fontMetrics().height() + 4);
    ListViewSpl->horizontalHeader()->setSectionsClickable(false);
    ListViewSpl->horizontalHeader()->setHighlightSections(false);
    ListViewSpl->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ListViewSpl->horizontalHeader()->setAccessibleName(QStringLiteral("Kolumny listy splitów"));
    ListViewSpl->verticalHeader()->setAccessibleName(QStringLiteral("Wiersze listy splitów"));
    ListViewSpl->setCornerButtonEnabled(false);
    if (auto* naroznik = ListViewSpl->findChild<QAbstractButton*>()) {
        naroznik->setAccessibleName(QStringLiteral("Zaznacz wszystko"));
    }
    int szerokosc = 0;
    for (std::size_t k = 0; k < KolumnySplitow.size(); ++k) {
        // The designed width, or the title's when the font needs more: no title is cut off.
        const int w = std::max(KolumnySplitow[k].Szerokosc,
                               ListViewSpl->horizontalHeader()->fontMetrics().horizontalAdvance(
                                   QString::fromUtf8(KolumnySplitow[k].Tytul)) +
                                   16);
        ListViewSpl->setColumnWidth(static_cast<int>(k), w);
        szerokosc += w;
    }
    ListViewSpl->setMinimumSize(szerokosc + 2 * ListViewSpl->frameWidth() + 18, 200);

    BitBtnDod = Nazwany(new QPushButton(QStringLiteral("Dodaj"), this), "BitBtnDod");
    BitBtnUs = Nazwany(new QPushButton(QStringLiteral("Usuń"), this), "BitBtnUs");
    BitBtnClos = Nazwany(new QPushButton(QStringLiteral("OK"), this), "BitBtnClos");
    // Enter in a field is no "OK": the list would be written by accident.
    for (QPushButton* b : {BitBtnDod, BitBtnUs, BitBtnClos}) {
        b->setAutoDefault(false);
    }
    connect(BitBtnDod, &QPushButton::clicked, this, &TFormSplit::BitBtnDodClick);
    connect(BitBtnUs, &QPushButton::clicked, this, &TFormSplit::BitBtnUsClick);
    connect(BitBtnClos, &QPushButton::clicked, this, &TFormSplit::BitBtnClosClick);

    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(BitBtnDod);
    przyciski->addWidget(BitBtnUs);
    przyciski->addStretch(1);
    przyciski->addWidget(BitBtnClos);

    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(pola);
    uklad->addWidget(etykietaListy);
    uklad->addWidget(ListViewSpl, 1);
    uklad->addLayout(przyciski);
}

TFormSplit::~TFormSplit() {
    // The view reads the rows' model, which reads the list: both go before the list does.
    delete ListViewSpl;
    delete wiersze_;
}

void TFormSplit::Wczytaj() {
    // Without the file there are no splits: rows added in a showing closed without "OK" were
    // never in effect, so they are not shown again as if they were.
    lista_ = TListaSplitow();
    ObsluzBledy(komunikaty_, [&] { lista_.Wczytaj(SciezkaSplitow(katalog_), komunikaty_); });
    Odswiez();
}

int TFormSplit::Pokaz(const QStringList& akcje, const QDate& dzis) {
    ComboBoxPap->clear();
    ComboBoxPap->addItems(akcje);
    ComboBoxPap->setCurrentIndex(-1);
    ComboBoxPap->setEditText(QString());
    DateTimePicker->setDate(dzis);
    Wczytaj();
    return exec();
}

void TFormSplit::Odswiez(int zaznaczony) {
    wiersze_->Odswiez();
    if (zaznaczony >= 0) {
        ListViewSpl->selectRow(zaznaczony);
    }
}

void TFormSplit::BitBtnDodClick() {
    const int i = lista_.Dodaj(ComboBoxPap->currentText(), DniZDaty(DateTimePicker->date()),
                               IntegerEditWsp->text(), komunikaty_);
    if (i >= 0) {
        Odswiez(i);
    }
}

void TFormSplit::BitBtnUsClick() {
    const QModelIndexList zaznaczone = ListViewSpl->selectionModel()->selectedRows();
    if (!zaznaczone.isEmpty()) {
        lista_.Usun(zaznaczone.front().row());
        Odswiez();
    }
}

void TFormSplit::BitBtnClosClick() {
    if (ObsluzBledy(komunikaty_, [&] { lista_.Zapisz(SciezkaSplitow(katalog_)); })) {
        accept();
    }
}

namespace {

const bool okno = RejestrujOknoProgramu<TFormSplit>(15, [](ISrodowiskoOkien& s) {
    return std::make_unique<TFormSplit>(s.RodzicDialogow(), s.KatalogProgramu(), s.Komunikaty());
});

const bool polecenie = RejestrujPolecenie({
    .WMenu = TMiejsceMenu{QStringLiteral("&Giełda"), 1, QStringLiteral("Wprowadź SPLIT")},
    .Podpowiedz = QStringLiteral("Wprowadź SPLIT|Zapisuje podział akcji spółki"),
    .Ikona = QStyle::SP_FileDialogNewFolder,
    .Wykonaj =
        [](ISrodowiskoOkien& s) {
            if (TFormSplit* o = s.Okno<TFormSplit>()) {
                o->Pokaz(s.Baza().WypelnijListe(TypAkcji), QDate::currentDate());
            }
        },
});

} // namespace

} // namespace merkat::gui
