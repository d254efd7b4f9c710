#pragma once

#include "gui/shell/Rejestracje.h"

#include <QString>
#include <QStringList>

#include <vector>

// The designed places of the main window: its menus and their items, its two tool bars and the
// creation order of the windows made once; and how the registrations are fitted into them.
namespace merkat::gui {

struct TPozycjaMenuUkladu {
    QString Tekst;
    bool SeparatorPrzed = false;
};

struct TMenuUkladu {
    QString Tytul;
    std::vector<TPozycjaMenuUkladu> Pozycje; // position n is Pozycje[n - 1]
    // The menu also lists the open child windows after its items.
    bool ListaOkien = false;
};

struct TPrzyciskUkladu {
    QString Tekst;
    bool TylkoIkona = false;
    // The button and those after it keep to the bar's far end.
    bool OdstepPrzed = false;
};

struct TUklad {
    std::vector<TMenuUkladu> Menu;
    std::vector<TPrzyciskUkladu> PasekGlowny;
    std::vector<TPrzyciskUkladu> PasekOkien;
    // Slot n is KolejnoscOkien[n - 1]; slot 1 is the main window itself.
    QStringList KolejnoscOkien;

    const std::vector<TPrzyciskUkladu>& Pasek(TPasek p) const {
        return p == TPasek::Glowny ? PasekGlowny : PasekOkien;
    }
};

// The program's designed menus, tool bars and creation order.
const TUklad& UkladProgramu();

// Every registration that does not fit `uklad`, one text each: a menu, position or slot that is
// not there; a caption, separator or class other than the designed one at that place; a place or
// slot claimed twice; a second portfolio window; a command without a place or an action, a window
// without a maker. Empty when everything fits. A slot or place nobody claims is no fault: its
// window or command is not written yet.
QStringList SprawdzRejestracje(const TRejestr& rejestr, const TUklad& uklad);

// What the main window shows: the designed places that have a fitting registration, in the
// designed order. A menu with none is left out; a separator shows before an item when the design
// has one before it or before an unshown item since the previous shown one, never first.
struct TPozycjaPokazana {
    const TPolecenieGlowne* Polecenie = nullptr;
    bool SeparatorPrzed = false;
};
struct TMenuPokazane {
    QString Tytul;
    bool ListaOkien = false;
    std::vector<TPozycjaPokazana> Pozycje;
};
struct TPrzyciskPokazany {
    const TPolecenieGlowne* Polecenie = nullptr;
    bool TylkoIkona = false;
    bool OdstepPrzed = false;
};
struct TPoleceniaUlozone {
    std::vector<TMenuPokazane> Menu;
    std::vector<TPrzyciskPokazany> PasekGlowny;
    std::vector<TPrzyciskPokazany> PasekOkien;
};
// Commands that need a portfolio window are left out when `rejestr` has none.
TPoleceniaUlozone UlozPolecenia(const TRejestr& rejestr, const TUklad& uklad);

// The fitting window registrations in slot order.
std::vector<const TRejestracjaOkna*> OknaWKolejnosci(const TRejestr& rejestr, const TUklad& uklad);

} // namespace merkat::gui
