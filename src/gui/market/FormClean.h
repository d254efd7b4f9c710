#pragma once

#include "core/market/ZakresDanych.h"

#include <QDialog>

#include <memory>

class QLabel;
class QListView;
class QProgressBar;
class QPushButton;
class QStandardItemModel;

namespace merkat::gui {

class ISrodowiskoOkien;

// "Ograniczenie ładowania bazy...": the months of the full history wgpw_all.dat, ticked when the
// loaded database wgpw.dat holds them, and the rebuild of wgpw.dat with the ticked months; a thin
// binder over ZaladujMiesiace / DefiniujBaze, which run through the runner of long work (the bar
// moves, "Przerwij" stops them at the next block). Made once at start-up; the command "Zakres
// danych..." shows it and reloads the database when ZmienionoBaze() after it closed.
//
// Object names: CheckListBox, ButtonLoad "Załaduj dane", ButtonClean "Definiuj bazę...",
// ButtonAbort "Przerwij", BitBtn1 "ZAMKNIJ", ProgressBar.
class TFormClean final : public QDialog {
    Q_OBJECT
public:
    explicit TFormClean(ISrodowiskoOkien& srodowisko, QWidget* rodzic = nullptr);

    // Shows the window modally with an empty month list and the rebuild-done flag clear.
    int Pokaz();
    // The rebuild-done flag: a rebuild ran to its end since Pokaz.
    bool ZmienionoBaze() const { return zmieniono_; }

protected:
    void closeEvent(QCloseEvent* zdarzenie) override;
    void reject() override;

private:
    void ButtonLoadClick();
    void ButtonCleanClick();
    void Pracuj(bool pracuje);

    ISrodowiskoOkien& srodowisko_;
    bool zmieniono_ = false;
    QStandardItemModel* miesiace_ = nullptr;
    std::shared_ptr<const TIndeksMiesiecy> indeks_; // of the last listing: the rebuild reads only its runs

    QListView* CheckListBox = nullptr;
    QPushButton* ButtonLoad = nullptr;
    QPushButton* ButtonClean = nullptr;
    QPushButton* ButtonAbort = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QProgressBar* ProgressBar = nullptr;
};

} // namespace merkat::gui
