#pragma once

#include "charts/WykresyPortfela.h"
#include "core/portfolio/Indeks.h"
#include "core/portfolio/SkladPortfela.h"

#include <QAbstractTableModel>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QChartView;
class QDateEdit;
class QLabel;
class QListView;
class QPushButton;
class QSplitter;
class QStackedWidget;
class QStandardItemModel;
class QTabWidget;
class QTableView;
class QToolButton;

namespace merkat {
class TListKursow;
class TStanPortfela;
} // namespace merkat

namespace merkat::gui {

class ISrodowiskoOkien;
class TModelSkladu;
using charts::TWykresIndeksu;
using charts::TWykresSkladu;
using charts::TWykresWartosci;

// The value table beside the index chart (PanelTabInd): "Data", "Wartość", "[%]", "INDEKS", one
// row per day from the first drawn day, as it was when last filled.
class TModelTabeliIndeksu final : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;
    int rowCount(const QModelIndex& rodzic = {}) const override;
    int columnCount(const QModelIndex& rodzic = {}) const override;
    QVariant data(const QModelIndex& indeks, int rola = Qt::DisplayRole) const override;
    QVariant headerData(int sekcja, Qt::Orientation kierunek, int rola = Qt::DisplayRole) const override;
    void Wypelnij(const TWynikIndeksu& wynik);

private:
    std::vector<TDzienIndeksu> dni_;
};

// The charts page of the portfolio window (PanelWykr): "Skład portfela" with today's and a chosen
// day's composition, "Indeks portfela" against the market indices with its value table and
// export, and "Wartość portfela". The index runs through the program's runner with the wait window
// "Wyznaczanie indeksu..."; the composition and the index come from the core (SkladPortfela,
// Indeks), the page only shows them.
class TPanelWykresow final : public QWidget {
    Q_OBJECT
public:
    explicit TPanelWykresow(ISrodowiskoOkien& srodowisko, QWidget* rodzic = nullptr);
    ~TPanelWykresow() override;

    // The portfolio the page shows; the range pickers open on its foundation day and today.
    void Przypnij(TStanPortfela& stan, TListKursow& kursy);
    void PoOtwarciu();
    // The page is being shown: the on-day picker ends at today, the table is folded, and with
    // `przeliczyc` (DoPrzeliczenia was set) today's composition is drawn and the index recomputed.
    void Pokaz(bool przeliczyc);

    // LoadInd over the pickers' range, through the runner; false when the runner was busy.
    bool LoadInd();
    // Closing the drop-down of either range picker: the table folded, the index again, stale.
    void ZamknietoKalendarz();
    // SpeedButtonHT.
    void PrzelaczTabele();
    bool TabelaOtwarta() const { return tabelaOtwarta_; }
    bool TabelaNieaktualna() const { return tabelaNieaktualna_; }
    // ButtonWSND "OK".
    void KliknijOK();
    // BitBtnExp "Eksportuj...".
    void Eksportuj();
    // SpeedButton1, SpeedButton2, SpeedButton3: the chart as drawn, to a bitmap (PNG by name).
    void ZapiszWykres(QChartView* widok);

    // The save dialogs: the caption, the filter and the default extension; the chosen name, or
    // empty when cancelled. Tests put their own in place.
    std::function<QString(const QString& tytul, const QString& filtr, const QString& rozszerzenie)>
        WyborPliku;

    const TWynikIndeksu& Wynik() const { return wynik_; }
    TWykresIndeksu& WykresIndeksu() { return indeks_; }
    TWykresWartosci& WykresWartosci() { return wartosc_; }
    TWykresSkladu& WykresSkladu() { return skladDzis_; }
    TWykresSkladu& WykresSkladuNaDzien() { return skladNaDzien_; }

Q_SIGNALS:
    // The index and its charts were recomputed (the runner's completion).
    void PoliczonoIndeks();

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    QWidget* StronaSkladu();
    QWidget* StronaIndeksu();
    QWidget* StronaWartosci();
    QChartView* Widok(QChart* wykres, const char* nazwa, const char* przycisk);
    void PokazSklad(const TSkladPortfela& sklad, bool dzis);
    void ZwinTabele();
    void RozwinTabele();
    void PokazWynik(const TWynikIndeksu& wynik);

    ISrodowiskoOkien& srodowisko_;
    TStanPortfela* stan_ = nullptr;
    TListKursow* kursy_ = nullptr;
    TWynikIndeksu wynik_;

    TWykresIndeksu indeks_;
    TWykresWartosci wartosc_;
    TWykresSkladu skladDzis_;
    TWykresSkladu skladNaDzien_;

    QTabWidget* zakladki_ = nullptr;
    // "Skład portfela"
    std::array<QLabel*, 4> etykietySkladu_{}; // LabKZ5, LabDZ5, LabZF5, LabWP5
    QTableView* listaSkladu_ = nullptr;       // ListViewSND
    TModelSkladu* modelSkladu_ = nullptr;
    QDateEdit* dzienSkladu_ = nullptr; // DateTimePickerPapNaDzien
    QPushButton* przyciskOK_ = nullptr;
    QStackedWidget* wykresySkladu_ = nullptr;
    QChartView* widokSkladu_ = nullptr;        // ChartSkPort
    QChartView* widokSkladuNaDzien_ = nullptr; // ChartSND
    // "Indeks portfela"
    QChartView* widokIndeksu_ = nullptr; // ChartInd
    QSplitter* dzielnik_ = nullptr;
    QWidget* panelTabeli_ = nullptr;        // PanelTabInd
    QToolButton* przyciskTabeli_ = nullptr; // SpeedButtonHT
    QTableView* tabela_ = nullptr;
    TModelTabeliIndeksu* modelTabeli_ = nullptr;
    QListView* listaOdn_ = nullptr; // CheckListOdn
    QStandardItemModel* modelOdn_ = nullptr;
    QDateEdit* od_ = nullptr; // DateTimePickerIndOd
    QDateEdit* do_ = nullptr; // DateTimePickerIndDo
    int szerokoscTabeli_ = 0;
    bool tabelaOtwarta_ = true;
    bool tabelaNieaktualna_ = true;
    // "Wartość portfela"
    QChartView* widokWartosci_ = nullptr; // ChartWP
};

} // namespace merkat::gui
