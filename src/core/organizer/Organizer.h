#pragma once

#include "core/organizer/ListyOrganizera.h"
#include "core/organizer/OrganizerImportu.h"
#include "core/organizer/WpisyOrganizera.h"
#include "core/report/Dokument.h"

#include <QDate>
#include <QString>

#include <array>
#include <vector>

namespace merkat {

class IKomunikaty;

// One item of the news list of the shown day.
struct TWiadomosc {
    QString Tytul;
    QString Tresc; // as stored: line breaks as character 11; RTF or plain text
    // Timer ticks left before the selected item is marked read: 5 when loaded, -1 once done.
    int Odliczanie = OdliczanieWiadomosci;
};

// One half-hour row of the day.
struct TSlot {
    QString Temat;
    QString Tekst; // line breaks as CR LF
    int Typ = -1;  // 0 to 3 show the type's icon, any other number none
    bool Wypelniony = false;
    bool MaIkone() const { return Typ >= 0 && Typ < LiczbaTypowWpisu; }
};

// What the info pane shows: an entry or a plain-text news body as a document, or an RTF news body
// for the window to render.
struct TPoleInformacji {
    TDokument Dokument;
    QString TrescRtf; // line breaks as CR LF
    bool Pusty() const { return Dokument.Pusty() && TrescRtf.isEmpty(); }
};

// The fields the entry dialog opens with.
struct TEdycjaWpisu {
    QString Naglowek; // the day as yyyy-mm-dd, a blank, the slot's caption
    QString Temat;
    QString Tekst;
};

// The organizer window's state and every action behind its controls: the four lists and their
// files, the shown day with its news and its 36 slots, the selections, the info pane, the entry
// dialog's checks, and the read-marking timer's tick. The window shows this state and forwards the
// user's actions; nothing here depends on a widget.
//
// Files below the program root: dane/kalendarz.dat (ListaKalendarza), dane/rdkal.dat
// (ListaPrzeczytanych), dane/notreaded.dat (ListaNieprzeczytanych), dane/infos.dat
// (ListaInformacji) and the day files dane/news/yyyymmdd.dat. Every file is rewritten atomically.
// The information markers are written back beside the unread ones, so the calendar still knows a
// read day or entry after the next start.
class TOrganizer final : public IOrganizerImportu {
public:
    TOrganizer(const QString& katalogProgramu, IKomunikaty& komunikaty);

    // Creation of the window: reads the four list files where they exist and makes today the shown
    // day (shown when the window is). A file that cannot be read is reported with its error and
    // leaves its list empty.
    void Wczytaj();
    // Closing of the window: writes dane/rdkal.dat. False when that failed (reported).
    bool Zamknij();

    const TListaKalendarza& ListaKalendarza() const { return listaKalendarza_; }
    const TListaKluczy& ListaPrzeczytanych() const { return listaPrzeczytanych_; }
    const TListaKluczy& ListaNieprzeczytanych() const { return listaNieprzeczytanych_; }
    const TListaKluczy& ListaInformacji() const { return listaInformacji_; }

    // Shows a day: clears the info pane, loads the day's news (sorted by title, each counting down
    // from 5; a last title without a body gets an empty one) and fills the slots from
    // ListaKalendarza. A news file that cannot be read is reported and shows no news.
    void InsertDay(const QDate& dzien);
    // The day again, as each showing of the window does.
    void Pokaz() { InsertDay(dzien_); }
    // Shows a day and refreshes the info pane for the selected slot: the calendar's choice and the
    // day buttons.
    void PokazDzien(const QDate& dzien);
    void PoprzedniDzien() { PokazDzien(dzien_.addDays(-1)); }
    void NastepnyDzien() { PokazDzien(dzien_.addDays(1)); }
    const QDate& Dzien() const { return dzien_; }
    // PanelData: "DZIEŃ: " + the day in words.
    QString Naglowek() const { return NaglowekDnia(dzien_); }
    // The calendar button reads dane/notreaded.dat again, when it exists, before the calendar opens.
    void PrzeladujNieprzeczytane();

    const std::vector<TWiadomosc>& Wiadomosci() const { return wiadomosci_; }
    // The item's key in ListaPrzeczytanych: the shown day as yyyy-mm-dd and the title.
    QString KluczWiadomosci(int indeks) const;
    // Drawn bold: its key is not in ListaPrzeczytanych.
    bool Nieprzeczytana(int indeks) const;
    // A click on an item: the info pane shows its body; the timer now counts the item down.
    void WybierzWiadomosc(int indeks);
    int WybranaWiadomosc() const { return wybranaWiadomosc_; }
    // The body with each character 11 turned into CR LF.
    QString TrescWiadomosci(int indeks) const;
    // One tick of the read-marking timer for the selected item: a countdown above 0 goes down by 1;
    // at 0 the item's key joins ListaPrzeczytanych and the countdown becomes -1. True when the
    // item's look changed and the list must be repainted.
    bool TykniecieR();
    // "Ustaw jako &przeczytaną...": the key is added and the countdown is done (-1).
    void UstawPrzeczytana(int indeks);
    // "Ustaw jako &nie przeczytaną...": the key is removed and the countdown starts again at 5.
    void UstawNieprzeczytana(int indeks);

    const std::array<TSlot, LiczbaSlotow>& Sloty() const { return sloty_; }
    // A click on a slot: PanelWyb gets its caption, the info pane its topic (underlined, blue) and,
    // when not blank, its text; the slot is remembered. Any other number changes nothing.
    void WybierzSlot(int slot);
    int WybranySlot() const { return wybranySlot_; }
    const QString& PodpisPanelu() const { return podpisPanelu_; }
    const TPoleInformacji& PoleInformacji() const { return poleInformacji_; }

    // A double click on the selected slot opens the entry dialog with these fields; false (no
    // dialog) when no slot is selected.
    bool PrzygotujEdycje(TEdycjaWpisu& edycja) const;
    // The dialog's OK check: empty when the entry may be saved, otherwise the message it shows.
    static QString SprawdzWpis(const QString& temat, int typ);
    // OK of the entry dialog for the selected slot. Marks the entry unread and informative, shows
    // it, replaces its three lines in ListaKalendarza and writes the calendar and the markers.
    // False when no slot is selected, when the check fails (the message is shown) or when writing
    // failed (reported; the change stays in memory).
    bool ZapiszWpis(const QString& temat, const QString& tekst, int typ);
    // "Usuń wiadomość...": removes the selected slot's entry, its three lines and its markers, and
    // writes the calendar and the markers. False without a selected slot (the message is shown) or
    // when writing failed.
    bool UsunWpis();
    // The header buttons: toggle the day's news marker, or the selected slot's entry marker, in
    // ListaNieprzeczytanych, then write the calendar and the markers. The marker's new state is left
    // in `nieprzeczytane` when given. False when writing failed.
    bool PrzelaczWiadomosciDnia(bool* nieprzeczytane = nullptr);
    bool PrzelaczWpis(bool* nieprzeczytane = nullptr);

    // The update import.
    void NoweWiadomosciDnia(const QDate& dzien) override;
    void ZapiszZnaczniki() override;

    static QString TekstBrakuTematu();
    static QString TekstBrakuZaznaczenia();

private:
    QString Sciezka(const char* nazwa) const;
    void WczytajWiadomosci();
    void WypelnijSloty();
    void PokazWpis(const TSlot& slot);
    // Writes the calendar and the markers; false when that failed (reported).
    bool ZapiszKalendarz();
    // Shows an input/output error with its text; returns false for the caller to pass on.
    bool Raportuj(const QString& tekstBledu);

    QString katalogProgramu_;
    IKomunikaty& komunikaty_;
    TListaKalendarza listaKalendarza_;
    TListaKluczy listaPrzeczytanych_;
    TListaKluczy listaNieprzeczytanych_;
    TListaKluczy listaInformacji_;

    QDate dzien_;
    std::vector<TWiadomosc> wiadomosci_;
    int wybranaWiadomosc_ = -1;
    std::array<TSlot, LiczbaSlotow> sloty_;
    int wybranySlot_ = -1;
    QString podpisPanelu_ = QStringLiteral("INFORMACJA");
    TPoleInformacji poleInformacji_;
};

} // namespace merkat
