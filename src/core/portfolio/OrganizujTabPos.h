#pragma once

#include "core/fees/Depozyty.h"
#include "core/portfolio/PlikPortfela.h"
#include "core/portfolio/WierszePortfela.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace merkat {

class IKomunikaty;
class TListKursow;

// The unknown-price prompt ("Nieznany kurs!"): asked with the security's name and the label text,
// it gives the typed price, or nothing when the prompt was closed without OK.
using TPytanieOKurs = std::function<std::optional<double>(const QString& nazwa, const QString& tekst)>;
// The prompt's label: Podaj kurs "NAME":
QString TekstPytaniaOKurs(const QString& nazwa);

// Everything the rebuild reads besides the transaction list.
struct TZrodlaPrzeliczenia {
    const TPlikPortfela& Portfel; // StanPoczatkowy, DataZalozenia, OperacjeFin, the futures commission
    TListKursow& Kursy;           // prices and kinds; keeps the prices the user typed
    const TTabelaDepozytow& Depozyty;
    QString SciezkaSplitow;
    double Dzis = 0;
    bool Zamykanie = false;
    TPytanieOKurs PytanieOKurs; // none: every prompt counts as cancelled
    IKomunikaty& Komunikaty;
};

// DaneDepozytu: the deposit-table entry of a contract (letter case ignored), else the futures
// commission's default percentage and multiplier 10; while the window closes percent 0.
TDaneDepozytu DaneDepozytu(const TZrodlaPrzeliczenia& z, const QString& nazwa);
// The quote database's kind of a security on a day, -1 when it holds no quotes of it.
int TypWBazie(const TListKursow& kursy, const QString& nazwa, double dzien);

// What one rebuild produces.
struct TWynikPrzeliczenia {
    std::vector<TWierszKasy> Kasa;                               // in ledger order, running balance written
    std::vector<TWierszPosiadania> Posiadane;                    // by security name
    std::vector<TWierszZamknietegoKontraktu> ZamknieteKontrakty; // in transaction-list order
    QStringList ListaPapierow;
    double WartoscPortfela = 0;
    double KontoZwykle = 0;
    double DepozytZabezpieczajacy = 0;
    double ZyskZFutures = 0;
    double GotowkaKoncowa = 0;
    TPaskiStanu Paski;
};

inline const QString TekstDebetu = QStringLiteral("NA KONCIE GOTOWKOWYM MASZ DEBET , UZUPELNIJ GO!");

// OrganizujTabPos: sorts the transaction list and replays every operation into a fresh ledger,
// holdings list and summary. Matching walks earlier rows for every closing and every holding; here
// the rows of each security are grouped once and the walks run over the groups, the lots that
// earlier closings used up staying used up, so the rebuild grows about linearly with the
// operations. The walks add the same terms in the same order as a walk over the whole list, so the
// figures are the same to the last bit. May ask the price prompt and show the debit warning. Throws TBladWeWy
// when the split file exists but cannot be read.
TWynikPrzeliczenia OrganizujTabPos(std::vector<TWierszTransakcji>& transakcje, const TZrodlaPrzeliczenia& z);

} // namespace merkat
