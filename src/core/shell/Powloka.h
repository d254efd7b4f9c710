#pragma once

#include "core/common/NumeryBledow.h"
#include "core/common/Postep.h"
#include "core/shell/DaneProgramu.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

// What the main window does with the data while it is created, and the loads of the quote
// database, without the window: the window drives these and shows their progress.
namespace merkat {

class IKomunikaty;
class TListKursow;

// The start-up gauge, 0 to 100.
using TWskaznik = std::function<void(int procent)>;

// The folders of the program root that the program writes into: dane/ with its subfolders and
// tmp/. A root that has none of them yet (a fresh per-user folder) gets them empty.
void PrzygotujKatalogProgramu(const QString& katalogProgramu);

// Start-up of the pack file. As PrzygotujPlikPakowany, except after a run that ended without its
// shutdown (killed, or a power cut): the listed files it left loose in dane/ are the newest state,
// so they are packed, with the entries of mk.dat that have no loose file, instead of being
// overwritten by the older entries. A damaged mk.dat restores its whole entries and then throws
// TBladWeWy. Returns the names unpacked.
QStringList PrzygotujPlikPakowanyBezStrat(const QString& katalogProgramu);

class TWczesneLadowanie;

// The data steps of the main window's creation, in order, with the gauge: 5 at the start; the
// pack file unpacked (on the first run packed first) and the banner list read, 10; the proxy
// record and the day list, 20; the quote database emptied, 25; loaded, 30 to 75 (a failure is
// A203 and start-up goes on with what was loaded); 80. A data step that fails is reported as an
// error nobody caught (MK001) and start-up goes on with the next.
TDaneStartu UtworzDanePowloki(const QString& katalogProgramu, TListKursow& baza, IKomunikaty& komunikaty,
                              const TWskaznik& wskaznik);
// The same in two parts, for a start whose quote load began early (TWczesneLadowanie): the steps
// up to the emptied database (25), and later the load taken over (its progress, then 80).
TDaneStartu PrzygotujDaneStartu(const QString& katalogProgramu, TListKursow& baza, IKomunikaty& komunikaty,
                                const TWskaznik& wskaznik);
void PrzejmijBaze(TListKursow& baza, TWczesneLadowanie& wczesne, IKomunikaty& komunikaty,
                  const TWskaznik& wskaznik);

// dane/kursy/wgpw.dat into `baza` (Laduj). Any failure is shown as `blad` (A203 at start-up,
// D203 on a reload); what was loaded before it stays. False on failure.
bool LadujBaze(TListKursow& baza, const QString& katalogProgramu, IKomunikaty& komunikaty, const TBlad& blad,
               const TPostep& postep = DalejBezPostepu);
// The reload after the update import or the range limiting: emptied, then loaded (D203).
bool PrzeladujBaze(TListKursow& baza, const QString& katalogProgramu, IKomunikaty& komunikaty,
                   const TPostep& postep = DalejBezPostepu);

// Status bar panel 0: "  Data: " + long weekday, day, month name (genitive, as inside a date),
// year, + "r", e.g. "  Data: poniedziałek 5 marca 2001r".
QString TekstDatyPaska(const QDate& dzien);

} // namespace merkat
