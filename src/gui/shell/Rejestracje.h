#pragma once

#include "gui/shell/SrodowiskoOkien.h"

#include <QString>
#include <QStringList>
#include <QStyle>

#include <functional>
#include <memory>
#include <optional>
#include <source_location>
#include <vector>

// How windows and commands plug into the main window. Each registers itself from its own file
// while the program loads, and states its own place: a window made once its slot in the creation
// order, a command its place in a menu and on a tool bar. The designed places are a table
// (UkladProgramu.h); SprawdzRejestracje compares every registration with it, and the main window
// reports what does not fit at start-up, so nothing is left out or misplaced silently.
//
//   const bool okno = RejestrujOknoProgramu<TFormSplit>(15, [](ISrodowiskoOkien& s) {
//       return std::make_unique<TFormSplit>(s.RodzicDialogow(), s.Baza());
//   });
//   const bool polecenie = RejestrujPolecenie({
//       .WMenu = TMiejsceMenu{QStringLiteral("&Giełda"), 1, QStringLiteral("Wprowadź SPLIT")},
//       .Podpowiedz = QStringLiteral("Wprowadź SPLIT|Zapisuje podział akcji spółki"),
//       .Wykonaj = [](ISrodowiskoOkien& s) { ... },
//   });
namespace merkat::gui {

class TOknoPortfela;

enum class TPasek { Glowny, Okien };

// A menu item's place as the designed menu has it: the menu's title, the item's position in it
// (from 1), its caption, and whether a separator comes before it.
struct TMiejsceMenu {
    QString Menu = {};
    int Pozycja = 0;
    QString Tekst = {};
    bool SeparatorPrzed = false;
};

// A tool button's place: the bar, the position on it (from 1) and the caption. A button the bar
// shows without its caption is still named by it.
struct TMiejscePaska {
    TPasek Pasek = TPasek::Glowny;
    int Pozycja = 0;
    QString Tekst = {};
};

// A command of the main window: a menu item, a tool button, or both sharing the handler.
struct TPolecenieGlowne {
    std::optional<TMiejsceMenu> WMenu = {};
    std::optional<TMiejscePaska> NaPasku = {};
    // "short|long": the short part is the tool tip (and an icon-only button's accessible name),
    // the long one the status-bar hint.
    QString Podpowiedz = {};
    QStyle::StandardPixmap Ikona = QStyle::SP_FileIcon;
    std::function<void(ISrodowiskoOkien&)> Wykonaj = {};
    // Asked again whenever the child windows change; empty: always enabled.
    std::function<bool(ISrodowiskoOkien&)> Dostepne = {};
    bool PrzyciskUkryty = false;
    // Only offered when portfolio windows can be opened (a portfolio window is registered).
    bool WymagaOknaPortfela = false;
    // Where it was registered ("src/gui/tools/PolecenieKalkulator.cpp:20"), for the faults.
    QString Zrodlo = {};
};

// A window made once after the main window, in the order of the slots, and destroyed in the
// reverse order at exit. Its slot is its number in the designed creation order, the main window
// being 1; the class must be the one the design puts there.
using TUtworzOkno = std::function<std::unique_ptr<QWidget>(ISrodowiskoOkien&)>;
struct TRejestracjaOkna {
    int Miejsce = 0;
    const QMetaObject* Klasa = nullptr;
    TUtworzOkno Utworz;
    QString Zrodlo;
};

// The portfolio window: OtworzOkno makes one for every portfolio opened.
using TUtworzOknoPortfela = std::function<std::unique_ptr<TOknoPortfela>(ISrodowiskoOkien&)>;
struct TRejestracjaOknaPortfela {
    TUtworzOknoPortfela Utworz;
    QString Zrodlo;
};

// A set of registrations. The program's own is Rejestr(); a test copies it and changes the copy.
struct TRejestr {
    std::vector<TPolecenieGlowne> Polecenia;
    std::vector<TRejestracjaOkna> Okna;
    std::vector<TRejestracjaOknaPortfela> OknaPortfela;

    // The command registered for a menu item or a tool button of that caption, or null.
    const TPolecenieGlowne* Polecenie(const QString& tekst) const;
};

// Everything the program's files registered. Filled before main() runs, in whatever order the
// files load.
TRejestr& Rejestr();

bool RejestrujPolecenie(TPolecenieGlowne polecenie,
                        std::source_location skad = std::source_location::current());
bool RejestrujOknoPortfela(TUtworzOknoPortfela utworz,
                           std::source_location skad = std::source_location::current());
bool RejestrujOknoKlasy(int miejsce, const QMetaObject& klasa, TUtworzOkno utworz, std::source_location skad);

template <typename T>
bool RejestrujOknoProgramu(int miejsce, std::function<std::unique_ptr<T>(ISrodowiskoOkien&)> utworz,
                           std::source_location skad = std::source_location::current()) {
    return RejestrujOknoKlasy(
        miejsce, T::staticMetaObject,
        [utworz = std::move(utworz)](ISrodowiskoOkien& s) -> std::unique_ptr<QWidget> { return utworz(s); },
        skad);
}

// A window that needs nothing but its parent.
template <typename T>
bool RejestrujOknoProgramu(int miejsce, std::source_location skad = std::source_location::current()) {
    return RejestrujOknoKlasy(
        miejsce, T::staticMetaObject,
        [](ISrodowiskoOkien& s) -> std::unique_ptr<QWidget> {
            return std::make_unique<T>(s.RodzicDialogow());
        },
        skad);
}

// The class name without its namespace, as the creation order names it.
QString NazwaKlasy(const QMetaObject& klasa);

} // namespace merkat::gui
