#pragma once

#include "charts/WykresKursow.h"
#include "core/market/TabelaWykresu.h"

#include <QWidget>

#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QGraphicsLineItem;
class QLabel;
class QSpinBox;
class QToolButton;

class QChartView;

namespace merkat::gui {

class ISrodowiskoOkien;

// "Zestawienie kursów papierów wartościowych...", a child window drawing one security's closing
// prices, a thin binder over TTabelaWykresu: the window keeps the controls and the chart, the
// table does every reckoning. Any number of them may be open; the tool button "Kursy" makes one
// and calls Zaladuj. The line's x values are the point indexes among the shown points from 0, so
// the read-out under the mouse is the table's Odczyt of the x value there.
//
// The controls carry the design's object names (ComboBoxPTyp, ComboBoxPap, ComboBoxOd,
// ComboBoxDo, ToolButtonOK and the tool buttons ToolButtonDrukuj, ToolButtonSchowek,
// ToolButtonZapisz, Button5 (widen), Button6 (narrow), LabelCT, LabelZm, LabelCH, PanelB, Chart).
// Beyond the design, the sessions as candles (CheckBoxSwiece "Świece", from the company file) and
// the simple and exponential moving averages of one chosen length (CheckBoxProsta,
// CheckBoxWykladnicza, SpinBoxDlugosc), all off by default and remembered in the settings group
// "Wykres". The drawing itself is charts::TWykresKursow, which merkat-cli draws offscreen too.
class TFormKursy final : public QWidget {
    Q_OBJECT
public:
    explicit TFormKursy(ISrodowiskoOkien& srodowisko, QWidget* rodzic = nullptr);
    ~TFormKursy() override;

    // The names of the chosen kind from the quote database into "Papier:".
    void Zaladuj();
    // "NARYSUJ WYKRES".
    void BitBtnOKClick();

    const TTabelaWykresu& Tabela() const { return tabela_; }
    const charts::TWykresKursow& Rysunek() const { return rysunek_; }
    // The chart as a picture, as copy and save make it.
    QPixmap Obraz() const;

    // The file dialog of "ZAPISZ DO PLIKU" (tests put their own in place): the chosen path or empty.
    std::function<QString(QWidget*)> WybierzPlikBmp;

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;
    void closeEvent(QCloseEvent* zdarzenie) override;

private:
    void ZbudujKontrolki();
    void ComboBoxPTypChange();
    void ComboBoxOdChange();
    void Button5Click();
    void Button6Click();
    void MIShowekClick();
    void MIDrukujClick();
    void SpeedButtonZapiszClick();
    void MIPanelWidocznyClick(bool widoczny);
    void ChartMouseMove(const QPoint& punkt);

    // The series shows the table's points Pierwszy() to Ostatni(), with the axes to fit.
    void PokazSerie();
    void PokazZakresWDatach();
    // The options of the two rows as the chart takes them.
    charts::TOpcjeWykresuKursow Opcje() const;
    // "Świece" ticked: the company file's sessions of the loaded security, once per load.
    void ZaladujSwiece();
    void ZmianaOpcji(bool wszystko);
    void ZapiszOpcje();
    void UkryjLinie();

    ISrodowiskoOkien& srodowisko_;
    TTabelaWykresu tabela_;
    bool zamykane_ = false;
    bool ustawia_ = false; // the window itself fills the date boxes: no user's choice

    QWidget* PanelB = nullptr;
    QComboBox* ComboBoxPTyp = nullptr;
    QComboBox* ComboBoxPap = nullptr;
    QComboBox* ComboBoxOd = nullptr;
    QComboBox* ComboBoxDo = nullptr;
    QToolButton* ToolButtonOK = nullptr;
    QToolButton* ToolButtonDrukuj = nullptr;
    QToolButton* ToolButtonSchowek = nullptr;
    QToolButton* ToolButtonZapisz = nullptr;
    QToolButton* Button5 = nullptr;
    QToolButton* Button6 = nullptr;
    QLabel* LabelCT = nullptr;
    QLabel* LabelZm = nullptr;
    QLabel* LabelCH = nullptr;
    QCheckBox* CheckBoxSwiece = nullptr;
    QCheckBox* CheckBoxProsta = nullptr;
    QCheckBox* CheckBoxWykladnicza = nullptr;
    QSpinBox* SpinBoxDlugosc = nullptr;
    QAction* MIPanelWidoczny = nullptr;

    bool swieceZaladowane_ = false; // ZaladujSwiece ran for the loaded security

    charts::TWykresKursow rysunek_;
    QChartView* Chart = nullptr;
    QGraphicsLineItem* linia_ = nullptr;
};

} // namespace merkat::gui
