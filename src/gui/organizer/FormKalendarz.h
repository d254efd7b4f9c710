#pragma once

#include "core/organizer/Kalendarz.h"

#include <QAbstractButton>
#include <QDate>
#include <QPointer>
#include <QWidget>

#include <array>
#include <memory>

class QLabel;
class QToolButton;

namespace merkat {
class TOrganizer;
}

namespace merkat::gui {

class TFormKalendarz;

// One day cell of the grid (I01 ... I42 with its label): the day number on the cell's picture,
// the two status icons, and the selection frame when it is the selected cell. A press on the
// framed cell turns the frame green; the release inside confirms. Its accessible name is the day
// in words, its description the status hint.
class TKomorkaKalendarza final : public QAbstractButton {
    Q_OBJECT
public:
    TKomorkaKalendarza(TFormKalendarz& okno, int numer);
    int Numer() const { return numer_; }
    QSize sizeHint() const override { return {40, 40}; }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* zdarzenie) override;
    void mouseReleaseEvent(QMouseEvent* zdarzenie) override;

private:
    TFormKalendarz& okno_;
    int numer_;
};

// The pop-up calendar (TFormKalendarz), a borderless window over TKalendarz: the header with the
// month and its buttons SBRM, SBMM, SpeedButtonDzis ("DZISIAJ"), SBMW, SBRW, the weekday header,
// the 42 cells, PanelInfo with the selected day and the two-line StaticText. The mouse confirms a
// day by pressing and releasing on the frame; the keyboard moves the frame with the arrows, pages
// through months (Page Up/Down) and years (with Ctrl), goes to today with Home, confirms with
// Enter or Space and leaves with Escape. It hides when it loses activation.
class TFormKalendarz final : public QWidget {
    Q_OBJECT
public:
    // `dzis` fixes the day taken as today (tests); without it the current date.
    explicit TFormKalendarz(QWidget* rodzic = nullptr, const QDate& dzis = QDate());
    ~TFormKalendarz() override;

    // The organizer whose marks the cells show and which shows the confirmed day.
    void UstawOrganizer(TOrganizer* organizer);
    TKalendarz& Model() { return *kalendarz_; }

    // Remembers the target label, places the window at the button, clears the confirmation and
    // shows the shown month built anew.
    void PopUpWindow(QPoint przycisk, int szerokoscPrzycisku, QLabel* cel, int wysokoscPrzycisku);

    // The cells' and the keyboard's actions.
    void WybierzKomorke(int numer);
    void NacisnijRamke();
    void ZwolnijRamke(bool wewnatrz);
    void Potwierdz();

    TKomorkaKalendarza* Komorka(int numer) const { return komorki_[static_cast<std::size_t>(numer - 1)]; }

Q_SIGNALS:
    // The day was confirmed and the organizer shows it.
    void Potwierdzono(const QDate& dzien);

protected:
    void keyPressEvent(QKeyEvent* zdarzenie) override;
    void changeEvent(QEvent* zdarzenie) override;

private:
    void Pokaz();
    void Po(void (TKalendarz::*akcja)());
    void PotwierdzenieWykonane();

    QDate dzis_;
    TOrganizer* organizer_ = nullptr;
    std::unique_ptr<TKalendarz> kalendarz_;
    QPointer<QLabel> cel_;

    QLabel* PanelZmMies = nullptr;
    QToolButton* SBRM = nullptr;
    QToolButton* SBMM = nullptr;
    QToolButton* SpeedButtonDzis = nullptr;
    QToolButton* SBMW = nullptr;
    QToolButton* SBRW = nullptr;
    QLabel* PanelInfo = nullptr;
    QLabel* StaticText = nullptr;
    std::array<TKomorkaKalendarza*, LiczbaKomorek> komorki_{};
};

} // namespace merkat::gui
