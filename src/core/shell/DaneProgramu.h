#pragma once

#include "core/shell/Proxy.h"

#include <QString>
#include <QStringList>

// The data side of start-up and shutdown, and the automatic backup of open portfolios.
namespace merkat {

class IKomunikaty;
class TPlikPortfela;

struct TDaneStartu {
    bool PierwszeUruchomienie = false; // there was no mk.dat: the main window starts maximised
    QStringList Banery;                // the banner list, lines of dane/pobrane.bnr
    TRekordProxy Proxy;                // both "use" flags false without dane/prox.dat
    bool ListaDni = false;             // dane/pobr.dat was unscrambled into tmp/dats.ini
};

// Start-up, in order: unpack mk.dat (on the first run pack the loose files of dane/ first), load
// the banner list, read dane/prox.dat, unscramble the day list. A step that fails is reported as an
// error nobody caught (MK001) and start-up goes on with the next.
TDaneStartu PrzygotujDaneProgramu(const QString& katalogProgramu, IKomunikaty& komunikaty);

// Shutdown: every file directly in tmp/ is deleted (not those of its subfolders; errors ignored),
// which also removes the plain copies of the user file and of the day list.
void OproznijTmp(const QString& katalogProgramu);
// Shutdown, last: the "BANNER.SWF" entry of the existing mk.dat back into dane/, the banner list
// saved to dane/pobrane.bnr, and the listed files packed anew. Failures are reported as MK001; a
// damaged mk.dat does not stop the new pack, which keeps the loose files of the run. Returns the
// names packed (empty when the pack failed).
QStringList ZapiszDaneProgramu(const QString& katalogProgramu, const QStringList& banery,
                               IKomunikaty& komunikaty);

// dane/pobrane.bnr: text lines in Windows-1250; an absent file is an empty list.
QStringList WczytajListeBanerow(const QString& katalogProgramu);
void ZapiszListeBanerow(const QString& katalogProgramu, const QStringList& banery);

// One tick of the automatic backup for one open portfolio: the portfolio as held in memory is
// saved (Zapisz) to dane/kopie/ + the file name of `sciezkaPortfela`. A missing dane/kopie/ is
// created. Returns what Zapisz returns; throws TBladWeWy when the folder cannot be made or the
// file written.
bool ZapiszKopieZapasowa(TPlikPortfela& portfel, const QString& sciezkaPortfela,
                         const QString& katalogProgramu);

} // namespace merkat
