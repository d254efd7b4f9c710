#pragma once

#include <QString>
#include <QStringList>
#include <QStyle>

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class QWidget;

// The places where windows plug into the main window. A window's own file registers, at load
// time, the commands that open it and the window itself; the main window places them in the
// order of its menus and creates the windows in the start-up order, whatever order the files
// register in:
//
//   const bool zarejestrowane = RejestrujPoleceniaGlowne({{...}});
//   const bool utworzone = RejestrujOknoProgramu("TFormTabela", [](TMainForm& m) { ... });
namespace merkat::gui {

class TMainForm;
class TOknoPortfela;

// A command of the main window: a menu item, a button of the main tool bar, or both (sharing the
// handler).
struct TPolecenieGlowne {
    QString Menu;       // "&Portfel", "&Tabele", "&Giełda", "&Narzędzia", "Po&moc"; empty: no item
    QString Tekst;      // the item's caption, as in the main window's menu order
    QString Przycisk;   // the tool button's caption; empty: no button
    QString Podpowiedz; // "short|long": the short part is the tool tip, the long one the status-bar hint
    QStyle::StandardPixmap Ikona = QStyle::SP_FileIcon;
    std::function<void(TMainForm&)> Wykonaj;
    bool PrzyciskUkryty = false;
    // Only offered when portfolio windows can be opened (a portfolio window is registered).
    bool WymagaOknaPortfela = false;
};

bool RejestrujPoleceniaGlowne(std::initializer_list<TPolecenieGlowne> polecenia);
const std::vector<TPolecenieGlowne>& PoleceniaGlowne();

// The windows created once after the main window and destroyed in the reverse order at exit.
// `nazwa` is the window's class name in KolejnoscOkien; a window made by `utworz` is a child of
// the main window (dialogs are centred over it).
using TUtworzOkno = std::function<std::unique_ptr<QWidget>(TMainForm&)>;
bool RejestrujOknoProgramu(const char* nazwa, TUtworzOkno utworz);
// The creation order; the main window itself comes first and is not listed.
const QStringList& KolejnoscOkien();
// The registered windows' makers, in the creation order.
std::vector<TUtworzOkno> OknaDoUtworzenia();

// The portfolio window: OtworzOkno makes one for every portfolio opened.
using TUtworzOknoPortfela = std::function<std::unique_ptr<TOknoPortfela>(TMainForm&)>;
bool RejestrujOknoPortfela(TUtworzOknoPortfela utworz);
const TUtworzOknoPortfela& OknoPortfela();

} // namespace merkat::gui
