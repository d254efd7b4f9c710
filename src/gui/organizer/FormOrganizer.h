#pragma once

#include "core/organizer/Organizer.h"

#include <QWidget>

class QLabel;
class QListView;
class QTableView;
class QTextEdit;
class QTimer;
class QToolButton;

namespace merkat::gui {

class ISrodowiskoOkien;
class TListaWiadomosci;
class TListaSlotow;

// "Organizer...": the diary of one day over TOrganizer. The header with the day and its three
// buttons, the "KALENDARIUM:" news list with its read timer, the 36 half-hour slots, the info pane
// under "INFORMACJA" with its read-state button, and the clock. The window is made once; each
// showing shows the day again, closing writes the read news and keeps the placement
// ("OknoOrganizera" of the settings store).
//
// Object names: PanelData, SpeedButton1, SpeedButton2, SpeedButtonGD, ButtonKalendarium,
// ListViewWiadD, ListViewDzien, PanelWyb, ButtonInformacja, RichEditHInf, LabelZegar, and the
// menus PopupMenuWiad and PopupMenuDzien.
class TFormOrganizer final : public QWidget {
    Q_OBJECT
public:
    TFormOrganizer(ISrodowiskoOkien& srodowisko, QWidget* rodzic = nullptr);
    ~TFormOrganizer() override;

    TOrganizer& Organizer() { return organizer_; }

    // The controls' actions, also for the keyboard and the tests.
    void PoprzedniDzien();
    void NastepnyDzien();
    void OtworzKalendarz();
    // The selected slot's entry dialog (double click, Enter).
    void EdytujSlot();
    // "Usuń wiadomość...".
    void UsunWpis();
    // One tick of the read timer.
    void TykniecieR();
    // Everything shown again from the organizer.
    void Odswiez();

protected:
    void showEvent(QShowEvent* zdarzenie) override;
    void closeEvent(QCloseEvent* zdarzenie) override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void ZbudujKontrolki();
    void PokazPole();
    void WybranaWiadomosc();
    void WybranySlot();
    void MenuWiadomosci(const QPoint& gdzie);
    void MenuDnia(const QPoint& gdzie);
    void PrzelaczWiadomosciDnia();
    void PrzelaczWpis();
    void ZapamietajPolozenie();

    ISrodowiskoOkien& srodowisko_;
    TOrganizer organizer_;
    TListaWiadomosci* wiadomosci_ = nullptr;
    TListaSlotow* slotyModel_ = nullptr;
    bool polozenieOdczytane_ = false;

    QLabel* PanelData = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QToolButton* SpeedButtonGD = nullptr;
    QToolButton* ButtonKalendarium = nullptr;
    QListView* ListViewWiadD = nullptr;
    QTableView* ListViewDzien = nullptr;
    QLabel* PanelWyb = nullptr;
    QToolButton* ButtonInformacja = nullptr;
    QTextEdit* RichEditHInf = nullptr;
    QLabel* LabelZegar = nullptr;
    QTimer* TimerR = nullptr;
};

// The 12 by 12 picture of an entry type (0 to 3); a null pixmap for any other number.
QPixmap IkonaTypu(int typ);

// The tool button "Organizer", `merkat --organizer` and the monitor's "Otwórz organizer": the
// window made once shown in front, restored if minimised.
void PokazOrganizer(ISrodowiskoOkien& srodowisko);

} // namespace merkat::gui
