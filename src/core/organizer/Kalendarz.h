#pragma once

#include "core/report/Dokument.h"

#include <QDate>
#include <QPoint>
#include <QSize>
#include <QString>

#include <array>

// The pop-up calendar: a month of 6 weeks by 7 days, Monday first, with the organizer's news and
// own-entry marks of every day. It is the organizer's date picker.
namespace merkat {

class TListaKluczy;
class TOrganizer;

inline constexpr int LiczbaKomorek = 42;
inline constexpr int DniTygodnia = 7;

// The marks of a day: nothing, something unread, everything read.
enum TStatusDnia : int { BrakInformacji = 0, Nieprzeczytane = 1, Przeczytane = 2 };

// News: 1 when D + "_K" is an unread marker, else 2 when it is an information marker, else 0.
int StatusWiadomosci(const TListaKluczy& nieprzeczytane, const TListaKluczy& informacje, const QDate& dzien);
// Own entries: 1 when some unread marker other than D + "_K" starts with D, else 2 when some
// information marker does, else 0.
int StatusWpisow(const TListaKluczy& nieprzeczytane, const TListaKluczy& informacje, const QDate& dzien);

// The hint of a cell: the news line ending in CR, then the own-entries line.
QString PodpowiedzKomorki(int statusWiadomosci, int statusWpisow);
// The header, "mmmm, yyyy": "grudzień, 2026" (the month alone, in the nominative).
QString NaglowekMiesiaca(int rok, int miesiac);
// PanelInfo, "dddd, d mmmm, yyyy r.": "wtorek, 8 grudnia, 2026 r.".
QString TekstWybranejDaty(const QDate& dzien);
// The cell (1 to 7) of the first of the month: its weekday, Monday 1 ... Sunday 7.
int PierwszaKomorka(int rok, int miesiac);

// Where the pop-up opens for a button whose top-left corner is `przycisk` on the screen: below the
// button at its left edge; right-aligned with the button when it would leave the screen on the
// right; above the button when it would leave the screen at the bottom.
QPoint PolozenieKalendarza(QPoint przycisk, int szerokoscPrzycisku, int wysokoscPrzycisku, QSize okno,
                           QSize ekran);
// The organizer's calendar button anchors the pop-up this many pixels left of its left edge.
inline constexpr int OdsuniecieOdPrzyciskuOrganizera = 2;

namespace KoloryKalendarza {
inline constexpr TKolor Szary{128, 128, 128};       // a Sunday of another month
inline constexpr TKolor JasnoSzary{192, 192, 192};  // another day of another month
inline constexpr TKolor DzisPoprzedni{0, 0, 128};   // today among the previous month's days
inline constexpr TKolor Dzis{0, 0, 255};            // today from the first of the month on
inline constexpr TKolor Weekend{0, 64, 128};        // Saturday and Sunday of the shown month
inline constexpr TKolor Ramka{0, 0, 255};           // the selection frame
inline constexpr TKolor RamkaNacisnieta{0, 255, 0}; // the frame while the mouse button is down
} // namespace KoloryKalendarza

// One cell of the grid, numbered 1 to 42 row by row.
struct TKomorka {
    int Numer = 0;
    QDate Data;
    TKolor KolorNumeru;
    int StatusWiadomosci = BrakInformacji;
    int StatusWpisow = BrakInformacji;
    QString Podpowiedz;
    // The Saturday and Sunday columns have their own background picture.
    bool Weekend() const { return (Numer - 1) % DniTygodnia >= 5; }
};

// The pop-up calendar window's state and actions (TFormKalendarz).
class TKalendarz {
public:
    // The organizer gives the marks of the days and shows the confirmed day; without one every
    // day shows no marks. The shown month starts as today's. `dzis` fixes the day taken as today
    // (for tests); without it today is the current date whenever it is asked for.
    explicit TKalendarz(TOrganizer* organizer = nullptr, const QDate& dzis = QDate());

    QDate Dzis() const;

    // Each showing builds the shown month with redraw.
    void Pokaz() { Zbuduj(rok_, miesiac_, true); }
    // Builds a month: the header; with `przerysuj` every cell's date, colour, marks and hint;
    // then today's cell is selected, or the first of the month's when today is not in the grid.
    void Zbuduj(int rok, int miesiac, bool przerysuj);
    int Rok() const { return rok_; }
    int Miesiac() const { return miesiac_; }
    const QString& Naglowek() const { return naglowek_; }
    const std::array<TKomorka, LiczbaKomorek>& Komorki() const { return komorki_; }

    // A click on a cell (1 to 42): the frame moves there, StaticText shows its hint, PanelInfo the
    // date. Any other number changes nothing.
    void WybierzKomorke(int numer);
    int WybranaKomorka() const { return wybranaKomorka_; }
    const QDate& WybranaData() const { return wybranaData_; }
    const QString& TekstPanelu() const { return tekstPanelu_; }
    const QString& TekstStatusu() const { return tekstStatusu_; }

    // SBRM, SBRW: a year back or forward; SBMM, SBMW: a month back or forward.
    void RokWstecz() { Przesun(-12); }
    void RokNaprzod() { Przesun(12); }
    void MiesiacWstecz() { Przesun(-1); }
    void MiesiacNaprzod() { Przesun(1); }
    // "DZISIAJ": nothing when today is selected; otherwise today's month is built, redrawn only when
    // it is another month, which selects today.
    void Dzisiaj();
    // The keyboard's move of the selection by `dni` days (arrows: 1 or 7): the cell of the new day
    // when the grid shows it, otherwise that day's month is built and its cell selected.
    void PrzesunWybor(int dni);
    // The keyboard's confirmation (Enter, Space): as a press and a release inside the frame.
    bool Potwierdz() {
        NacisnijRamke();
        return ZwolnijRamke(true);
    }

    // PopUpWindow: clears the confirmation and returns where the window opens.
    QPoint PopUpWindow(QPoint przycisk, int szerokoscPrzycisku, int wysokoscPrzycisku, QSize okno,
                       QSize ekran);
    // The mouse button goes down on the selection frame: its pen turns green.
    void NacisnijRamke() { kolorRamki_ = KoloryKalendarza::RamkaNacisnieta; }
    // It comes up: the pen is blue again. Released inside the frame, the pop-up is confirmed, the
    // target label gets "DZIEŃ: " + the selected day and the organizer shows that day; returns
    // true, and the window hides.
    bool ZwolnijRamke(bool wewnatrzRamki);
    const TKolor& KolorRamki() const { return kolorRamki_; }
    bool Potwierdzony() const { return potwierdzony_; }
    const QString& TekstEtykiety() const { return tekstEtykiety_; }

private:
    void Przesun(int miesiecy);
    TKomorka Komorka(int numer, const QDate& data, int s, const QDate& dzis) const;

    TOrganizer* organizer_;
    QDate dzis_;
    int rok_;
    int miesiac_;
    QString naglowek_;
    std::array<TKomorka, LiczbaKomorek> komorki_{};
    int wybranaKomorka_ = 0;
    QDate wybranaData_;
    QString tekstPanelu_;
    QString tekstStatusu_;
    TKolor kolorRamki_ = KoloryKalendarza::Ramka;
    bool potwierdzony_ = false;
    QString tekstEtykiety_;
};

} // namespace merkat
