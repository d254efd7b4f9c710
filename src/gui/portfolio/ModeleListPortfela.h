#pragma once

#include "core/portfolio/WierszePortfela.h"

#include <QAbstractTableModel>
#include <QIcon>
#include <QStringList>

#include <span>
#include <vector>

// The item models of the portfolio window's three lists. They show the rows the rebuild keeps in
// TStanPortfela where they are: a refill points the model at the rows and resets it, so a long
// history costs nothing until the rows are painted, and only the visible ones then.
//
// A list's columns are numbered as the lists of the design number them, the caption first
// (DATA, PAPIER...), hidden columns included: the column widths are stored under those numbers.
// The model shows only the visible ones; KolumnaListy gives a model column's number in the list.
namespace merkat::gui {

// How a list's visible columns sit among all its columns.
struct TUkladListy {
    std::span<const char* const> Tytuly; // every column's title, the caption's first
    std::span<const int> Widoczne;       // the list columns shown, left to right
    std::span<const int> Szerokosci;     // the designed width of each shown column
    const char* Klucz;                   // the prefix of the widths' names under "Kolumny"
};

extern const TUkladListy UkladTransakcji;  // ListViewTransakcje
extern const TUkladListy UkladKasy;        // ListViewOpFin
extern const TUkladListy UkladPosiadanych; // ListViewPosPap

// The marks of the lists' rows: the operation codes 0 (securities in), 1 (out) and 2 (brought in,
// the initial balance), and the split. Drawn here, so they need no files.
QIcon RysujIkoneOperacji(int kod); // an empty icon for any other code
QIcon RysujIkoneSplitu();

// What the three models share: the visible columns, their titles (which a header click may
// change) and the rows' stripes.
class TModelListy : public QAbstractTableModel {
public:
    TModelListy(const TUkladListy& uklad, QObject* rodzic);

    int columnCount(const QModelIndex& rodzic = {}) const override;
    QVariant headerData(int sekcja, Qt::Orientation kierunek, int rola = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& indeks) const override;
    QVariant data(const QModelIndex& indeks, int rola = Qt::DisplayRole) const override;

    const TUkladListy& Uklad() const { return uklad_; }
    int KolumnaListy(int kolumna) const { return uklad_.Widoczne[static_cast<std::size_t>(kolumna)]; }
    // The header's title; the design's until it is changed.
    void UstawNaglowek(int kolumna, const QString& tytul);

protected:
    // The text of a row's list column (0 the caption); the row is within the rows.
    virtual QString Tekst(int wiersz, int kolumnaListy) const = 0;
    virtual QIcon Ikona(int wiersz) const = 0;
    // The ledger's current futures result stands out.
    virtual bool Wyrozniony(int /*wiersz*/) const { return false; }
    virtual int LiczbaWierszy() const = 0;

    // Rows the state holds now: a view may ask for a row it still counts after rows were taken
    // out and before the model was refilled (a dialog of the rebuild lets it paint).
    bool Jest(const QModelIndex& indeks) const;

    // An operation code's icon, made once per model.
    const QIcon& IkonaOperacji(int kod) const;
    const QIcon& IkonaSplitu() const { return split_; }

private:
    const TUkladListy& uklad_;
    QStringList naglowki_;
    QIcon operacje_[3];
    QIcon split_;
    QIcon brak_;
};

// A list over a vector of rows kept elsewhere.
template <typename TWiersz> class TModelWierszy : public TModelListy {
public:
    using TModelListy::TModelListy;

    int rowCount(const QModelIndex& rodzic = {}) const override {
        return rodzic.isValid() ? 0 : LiczbaWierszy();
    }
    // The rows to show from now on (null: none); they stay where they are, and must live until
    // the next call.
    void Pokaz(const std::vector<TWiersz>* wiersze) {
        beginResetModel();
        wiersze_ = wiersze;
        endResetModel();
    }
    // The rows are changed in place by `zmiana` (a sort), the views follow.
    template <typename F> void Zmien(F&& zmiana) {
        beginResetModel();
        zmiana();
        endResetModel();
    }
    const TWiersz* Wiersz(int i) const {
        return wiersze_ && i >= 0 && static_cast<std::size_t>(i) < wiersze_->size()
                   ? &(*wiersze_)[static_cast<std::size_t>(i)]
                   : nullptr;
    }

protected:
    int LiczbaWierszy() const override { return wiersze_ ? static_cast<int>(wiersze_->size()) : 0; }
    QString Tekst(int wiersz, int kolumnaListy) const override {
        const TWiersz& w = (*wiersze_)[static_cast<std::size_t>(wiersz)];
        if (kolumnaListy == 0) {
            return w.Caption;
        }
        // A composition-style holdings row stops after its value column.
        const auto komorka = static_cast<std::size_t>(kolumnaListy - 1);
        return komorka < static_cast<std::size_t>(w.Kolumny.size()) ? w.Kolumny[komorka] : QString();
    }

    const std::vector<TWiersz>* wiersze_ = nullptr;
};

class TModelTransakcji final : public TModelWierszy<TWierszTransakcji> {
public:
    explicit TModelTransakcji(QObject* rodzic = nullptr) : TModelWierszy(UkladTransakcji, rodzic) {}

protected:
    QIcon Ikona(int wiersz) const override;
};

class TModelKasy final : public TModelWierszy<TWierszKasy> {
public:
    explicit TModelKasy(QObject* rodzic = nullptr) : TModelWierszy(UkladKasy, rodzic) {}

protected:
    QIcon Ikona(int wiersz) const override;
    bool Wyrozniony(int wiersz) const override;
};

class TModelPosiadanych final : public TModelWierszy<TWierszPosiadania> {
public:
    explicit TModelPosiadanych(QObject* rodzic = nullptr) : TModelWierszy(UkladPosiadanych, rodzic) {}

protected:
    QIcon Ikona(int wiersz) const override;
};

} // namespace merkat::gui
