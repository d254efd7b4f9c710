#pragma once

// The fictional market of the demo installation: two years of sessions of shares, indices, two
// bonds and the WIG20 futures series, and two later days that travel as update packages. Seeded
// and free of the clock, so every run builds the same numbers.

#include "core/market/NotowaniaTekstowe.h"
#include "core/market/RekordyKursow.h"

#include <QDate>
#include <QStringList>

#include <vector>

namespace merkat::demo {

inline const QDate PoczatekDanych(2023, 1, 2);
// The last day of the database the installation ships.
inline const QDate KoniecHistorii(2024, 12, 31);
// The two later days sent as update packages.
inline const QDate DniPakietow[] = {QDate(2025, 1, 2), QDate(2025, 1, 3)};
// The last day quoted before MEDIKOM's split: its factor applies to that day and every day before.
inline const QDate DzienSplitu(2024, 4, 12);
inline constexpr int WspolczynnikSplitu = 10;
// The margin deposit and the multiplier of the WIG20 futures.
inline constexpr double ProcentDepozytu = 8;
inline constexpr double MnoznikWig20 = 20;

// Every session of every instrument, generated for the whole span, packages' days included.
struct TRynekDemo {
    std::vector<QDate> Dni;
    std::vector<THistoriaTekstowa> Historie;
    std::vector<QDate> Kontrakty; // expiry of each futures history, in their order
    QStringList NazwyKontraktow;

    // The first session of `nazwa` on `dzien` or after it: thin markets do not trade every day.
    // Throws TBladWeWy when there is none.
    const TSesjaTekstowa* Sesja(const QString& nazwa, const QDate& dzien) const;
};

TRynekDemo ZbudujRynekDemo();

// The part of every history up to KoniecHistorii; the package days are sent later.
std::vector<THistoriaTekstowa> HistorieDoKonca(const TRynekDemo& rynek);
// The records of one day's file: every instrument quoted that day, in the market's order.
std::vector<TKursDzienny> KursyDnia(const TRynekDemo& rynek, const QDate& dzien);

// `x` to the nearest multiple of `krok`: a price on the exchange's tick.
double Zaokraglij(double x, double krok);

} // namespace merkat::demo
