#include "gui/common/ListaTekstow.h"

#include <QAbstractButton>
#include <QColor>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>

namespace merkat::gui {

TListaTekstow::TListaTekstow(QStringList kolumny, QObject* rodzic)
    : QAbstractTableModel(rodzic), kolumny_(std::move(kolumny)) {}

void TListaTekstow::UstawWiersze(std::vector<QStringList> wiersze) {
    beginResetModel();
    wiersze_ = std::move(wiersze);
    endResetModel();
}

int TListaTekstow::rowCount(const QModelIndex& rodzic) const {
    return rodzic.isValid() ? 0 : static_cast<int>(wiersze_.size());
}

int TListaTekstow::columnCount(const QModelIndex& rodzic) const {
    return rodzic.isValid() ? 0 : static_cast<int>(kolumny_.size());
}

QVariant TListaTekstow::data(const QModelIndex& i, int rola) const {
    if (!i.isValid() || i.row() >= rowCount()) {
        return {};
    }
    switch (rola) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return wiersze_[static_cast<std::size_t>(i.row())].value(i.column());
    case Qt::BackgroundRole:
        return i.row() % 2 == 1 ? QColor(215, 215, 215) : QColor(Qt::white);
    case Qt::ForegroundRole:
        return QColor(Qt::black);
    default:
        return {};
    }
}

QVariant TListaTekstow::headerData(int sekcja, Qt::Orientation kierunek, int rola) const {
    if (kierunek == Qt::Horizontal && rola == Qt::DisplayRole && sekcja >= 0 && sekcja < kolumny_.size()) {
        return kolumny_[sekcja];
    }
    return QAbstractTableModel::headerData(sekcja, kierunek, rola);
}

void UstawListe(QTableView* lista, TListaTekstow* model, const QString& nazwa,
                const std::vector<int>& szerokosci) {
    lista->setModel(model);
    lista->setAccessibleName(nazwa);
    lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lista->setSelectionBehavior(QAbstractItemView::SelectRows);
    lista->setSelectionMode(QAbstractItemView::SingleSelection);
    lista->setShowGrid(true);
    lista->setWordWrap(false);
    lista->verticalHeader()->hide();
    lista->verticalHeader()->setDefaultSectionSize(lista->fontMetrics().height() + 4);
    lista->horizontalHeader()->setSectionsClickable(false);
    lista->horizontalHeader()->setHighlightSections(false);
    lista->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lista->horizontalHeader()->setStretchLastSection(true);
    lista->horizontalHeader()->setAccessibleName(QStringLiteral("Kolumny: ") + nazwa);
    lista->verticalHeader()->setAccessibleName(QStringLiteral("Wiersze: ") + nazwa);
    lista->setCornerButtonEnabled(false);
    if (auto* naroznik = lista->findChild<QAbstractButton*>()) {
        naroznik->setAccessibleName(QStringLiteral("Zaznacz wszystko"));
    }
    for (std::size_t k = 0; k < szerokosci.size(); ++k) {
        lista->setColumnWidth(static_cast<int>(k), szerokosci[k]);
    }
}

int ZaznaczonyWiersz(const QTableView* lista) {
    const QModelIndexList w =
        lista->selectionModel() ? lista->selectionModel()->selectedRows() : QModelIndexList();
    return w.isEmpty() ? -1 : w.front().row();
}

} // namespace merkat::gui
