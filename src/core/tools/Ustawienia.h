#pragma once

#include <QString>

#include <functional>

class QSettings;

// The program settings: five values in the group "Ustawienia" of QSettings("Valdor", "MK"), the
// rules that apply them, and the monitor's start-up entry (an XDG autostart file).
namespace merkat {

class IKomunikaty;

// The settings window's controls. The initial values are the window's own state, kept when the
// store cannot be read: backups on, 3 minutes, hints on, captions off, monitor with the system.
struct TUstawienia {
    bool AutomatyczneKopie = true;   // "Automatyczne kopie zapasowe", CheckBoxAS
    int AkzCoMinut = 3;              // "AKZ co minut", SpinEditB (2 to 15)
    bool Podpowiedzi = true;         // "Podpowiedzi", CheckBoxHint (stored and shown only)
    bool TekstNaPrzyciskach = false; // "Tekst na przyciskach", CheckBoxTBtns
    int Monitor = MonitorZeStartemSystemu;

    static constexpr int MonitorNieUruchamiaj = 1;    // RadioButtonNS
    static constexpr int MonitorZeStartemSystemu = 2; // RadioButtonSWS
    static constexpr int MonitorZProgramem = 3;       // RadioButtonSWP
    static constexpr int MinMinut = 2;
    static constexpr int MaksMinut = 15;

    bool operator==(const TUstawienia&) const = default;
};

// Which default an absent value takes: the window pre-filling itself shows captions on, the
// settings applied at start-up have them off. The other four defaults are the same in both.
enum class TDomyslneUstawien { Wypelnianie, Stosowanie };

// The stored values over `kontrolki`. A value that is absent or of the wrong type takes the
// default of `domyslne`; a period outside 2 to 15 is brought to the nearer end, as the spin field
// does; a "Monitor" other than 1, 2, 3 counts as absent. A store that cannot be read leaves
// `kontrolki` as they are.
TUstawienia CzytajUstawienia(QSettings& ustawienia, TDomyslneUstawien domyslne, const TUstawienia& kontrolki);
TUstawienia CzytajUstawienia(TDomyslneUstawien domyslne, const TUstawienia& kontrolki = {});
// Writes all five values; false (nothing written) when the store cannot be written.
bool ZapiszUstawienia(QSettings& ustawienia, const TUstawienia& u);
bool ZapiszUstawienia(const TUstawienia& u);

// Starts a program in the background, its standard input and output on the null device; a
// missing program is silently not started.
using TUruchomProgram = std::function<void(const QString& program, const QString& katalogRoboczy)>;
void UruchomWTle(const QString& program, const QString& katalogRoboczy);

// What the main window sets after applying: the backup timer and the tool bar captions.
struct TStanPoUstawieniach {
    bool KopieWlaczone = true;
    int OkresKopiiMs = 3 * 60000;
    bool TekstNaPrzyciskach = false;
    // Without captions the main tool bar has 39 x 39 buttons and is 47 wide.
    static constexpr int RozmiarPrzyciskuBezTekstu = 39;
    static constexpr int SzerokoscPaskaBezTekstu = 47;
    // Empty, or why the monitor's start-up entry could not be written or removed.
    QString BladAutostartu;
};

// `ZastosujUstawienia`: the monitor choice (1 removes the start-up entry; 2 starts the monitor and
// writes the entry; 3 starts it and leaves the entry as it is), then the backup period in
// milliseconds and the captions.
TStanPoUstawieniach ZastosujUstawienia(const TUstawienia& u, const QString& katalogProgramu,
                                       const TUruchomProgram& uruchom = UruchomWTle);

// The settings window is modal over no child window: with some open the user is asked first.
// True when the editing may go on (no windows, or the answer yes: the caller closes them).
bool MoznaEdytowacUstawienia(bool saOknaPotomne, IKomunikaty& komunikaty);

// The monitor program of the installation, and its autostart entry in the user's configuration
// folder (autostart/MonitorMK.desktop). The root's own "monitor" when it has one; otherwise the
// merkat-monitor the build or the installation puts beside the running program (when there is
// one), so a fresh build reminds without copying anything into the root.
QString SciezkaMonitora(const QString& katalogProgramu);
QString PlikAutostartu();
QString TrescAutostartu(const QString& katalogProgramu);

} // namespace merkat
