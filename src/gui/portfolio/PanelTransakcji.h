#pragma once

#include "core/portfolio/OrganizujTabPos.h"

#include <QWidget>

#include <array>

class QLabel;
class QTabWidget;
class QTableView;

namespace merkat {
class TStanPortfela;
struct TPaskiStanu;
} // namespace merkat

namespace merkat::gui {

class ISrodowiskoOkien;
class TModelKasy;
class TModelListy;
class TModelPosiadanych;
class TModelTransakcji;

// The transactions page of the portfolio window (PanelTrans): the tabs "Obrót papierami" with the
// transaction list, "Operacje finansowe" with the cash ledger and "Skład portfela" with the
// holdings list, each with the four status strips across its top. The lists show the rows of a
// TStanPortfela as the last rebuild left them.
//
// The strips of each tab are named as the window's four sets are: the holdings tab has LabKZ1,
// LabDZ1, LabZF1 and LabWP1 (the composition page copies those), the ledger tab the set 2 and the
// transactions tab the set 3; the set 4 belongs to the composition page.
class TPanelTransakcji : public QWidget {
    Q_OBJECT
public:
    // The column widths are read from the settings here.
    explicit TPanelTransakcji(ISrodowiskoOkien& srodowisko, QWidget* rodzic = nullptr);
    ~TPanelTransakcji() override;

    // The three lists and the four status strips of every tab, after a rebuild of `stan`
    // (the panel keeps a reference to `stan` for header sorting until the next call).
    void Pokaz(TStanPortfela& stan);
    // Column widths under the settings group "Kolumny" ("LWTransakcje<i>", "LWOperacjeFin<i>",
    // "LWPosiadanePap<i>", i counting every column of the list, the caption's first and the hidden
    // ones too): read at creation (missing/unreadable = designed width), written at closing (a
    // hidden column as 0).
    void CzytajSzerokosci();
    void ZapiszSzerokosci() const;
    // The tabs "Obrót papierami", "Operacje finansowe", "Skład portfela"; the entry panels of
    // later work go into the first two tabs under the lists.
    QTabWidget& Zakladki();
    QTableView& ListaTransakcji();
    QTableView& ListaKasy();
    QTableView& ListaPosiadanych();
    // Puts an entry panel under the list of a tab (0 or 1).
    void DodajPodListe(int zakladka, QWidget* panel);

    // The strips of a tab (0 transactions, 1 ledger, 2 holdings): value, cash, deposit, futures.
    struct TPaski {
        QLabel* WartoscPortfela = nullptr; // LabWP
        QLabel* KontoZwykle = nullptr;     // LabKZ
        QLabel* Depozyt = nullptr;         // LabDZ
        QLabel* ZyskKontraktow = nullptr;  // LabZF
    };
    const TPaski& Paski(int zakladka) const { return paski_[static_cast<std::size_t>(zakladka)]; }

private:
    QWidget* Zakladka(const QString& tytul, const char* nazwa, int zestaw, QTableView* lista);
    QTableView* Lista(const char* nazwa, const QString& tytul, TModelListy* model);
    void PokazPaski(const TPaskiStanu& paski);
    void KliknietoNaglowekPosiadanych(int kolumna);

    ISrodowiskoOkien& srodowisko_;
    TStanPortfela* stan_ = nullptr;
    QTabWidget* zakladki_ = nullptr;
    TModelTransakcji* modelTransakcji_ = nullptr;
    TModelKasy* modelKasy_ = nullptr;
    TModelPosiadanych* modelPosiadanych_ = nullptr;
    QTableView* listaTransakcji_ = nullptr;
    QTableView* listaKasy_ = nullptr;
    QTableView* listaPosiadanych_ = nullptr;
    std::array<TPaski, 3> paski_;
};

// The unknown-price prompt TPytKurDlg ("Nieznany kurs!") as the rebuild's TPytanieOKurs.
TPytanieOKurs PytanieOKursOkna(ISrodowiskoOkien& srodowisko);

} // namespace merkat::gui
