#pragma once

#include "core/portfolio/OrganizujTabPos.h"

#include <QWidget>

class QTabWidget;
class QTableView;

namespace merkat {
class TStanPortfela;
} // namespace merkat

namespace merkat::gui {

class ISrodowiskoOkien;

// The transactions page of the portfolio window (PanelTrans): the tabs "Obrót papierami",
// "Operacje finansowe" and "Skład portfela" with the transaction list, the cash ledger and the
// holdings list.
//
// A stand-in until the page with its list models and entry panels takes its place: the tabs and
// empty views only, with the interface the window uses.
class TPanelTransakcji final : public QWidget {
    Q_OBJECT
public:
    explicit TPanelTransakcji(ISrodowiskoOkien& srodowisko, QWidget* rodzic = nullptr);

    // The lists and the status strips after a rebuild.
    void Pokaz(TStanPortfela& stan);
    // The column widths under "Kolumny" of the settings store.
    void CzytajSzerokosci();
    void ZapiszSzerokosci() const;

    QTabWidget& Zakladki() { return *zakladki_; }
    QTableView& ListaTransakcji() { return *transakcje_; }
    QTableView& ListaKasy() { return *kasa_; }
    QTableView& ListaPosiadanych() { return *posiadane_; }

private:
    ISrodowiskoOkien& srodowisko_;
    QTabWidget* zakladki_ = nullptr;
    QTableView* transakcje_ = nullptr;
    QTableView* kasa_ = nullptr;
    QTableView* posiadane_ = nullptr;
};

// The unknown-price prompt of the rebuild, answered by the window's price dialog.
TPytanieOKurs PytanieOKursOkna(ISrodowiskoOkien& srodowisko);

} // namespace merkat::gui
