#pragma once

#include <QAbstractTableModel>
#include <QStringList>

#include <vector>

class QTableView;

namespace merkat::gui {

// A small list of text rows for a read-only item view, drawn as the program's dialogs draw their
// lists: black text on white, every second row on grey (215, 215, 215), the view's own highlight
// for the selected row. The window hands it the rows again after every change.
class TListaTekstow final : public QAbstractTableModel {
    Q_OBJECT
public:
    TListaTekstow(QStringList kolumny, QObject* rodzic);

    void UstawWiersze(std::vector<QStringList> wiersze);
    const std::vector<QStringList>& Wiersze() const { return wiersze_; }

    int rowCount(const QModelIndex& rodzic = QModelIndex()) const override;
    int columnCount(const QModelIndex& rodzic = QModelIndex()) const override;
    QVariant data(const QModelIndex& indeks, int rola) const override;
    QVariant headerData(int sekcja, Qt::Orientation kierunek, int rola) const override;

private:
    QStringList kolumny_;
    std::vector<QStringList> wiersze_;
};

// Sets a view up as such a list: whole-row single selection, grid lines, read-only, the headers
// named for screen readers, the given column widths.
void UstawListe(QTableView* lista, TListaTekstow* model, const QString& nazwa,
                const std::vector<int>& szerokosci);
// The selected row of such a list, -1 for none.
int ZaznaczonyWiersz(const QTableView* lista);

} // namespace merkat::gui
