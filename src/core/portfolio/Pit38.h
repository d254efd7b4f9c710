#pragma once

#include "core/portfolio/RekordyPortfela.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

// The yearly capital-gains summary for the PIT-38 return of one portfolio: the sales of shares,
// bonds and warrants and the closings of futures positions of a year, their revenue and costs,
// the income or loss, the losses of the five previous years, the tax base and the tax.
namespace merkat {

// Money in whole grosze. Every figure of the return must agree with the brokers' PIT-8C to the
// grosz, and the base and the tax are rounded at exactly 50 gr: a sum of doubles drifts by
// fractions of a grosz over hundreds of amounts and can tip such a rounding. So each amount is
// turned into grosze once, as the lists show it, and from there on only integers are added.
using TGrosze = std::int64_t;

// An amount of a record in grosze, exactly as FormatKwoty shows it (half away from zero at the
// second decimal); 0 for a value that is no finite number.
TGrosze NaGrosze(double kwota);
// Whole zloty, below 50 gr down, from 50 gr up (the rounding of the return's base and tax); the
// result is in grosze, a multiple of 100.
TGrosze DoPelnychZlotych(TGrosze kwota);
// "1 234,50", "-0,40": grouped thousands, decimal comma.
QString TekstGroszy(TGrosze kwota);

// One lot a sale or a closing consumed (or the part of it the sale took).
struct TPartiaPit {
    double Data = 0;         // of the purchase, the initial-state entry or the opening
    qint64 Ilosc = 0;        // pieces taken, after splits
    double Kurs = 0;         // the lot's recorded price
    TGrosze Koszt = 0;       // securities: the share of the lot's net value; futures: of its commission
    TGrosze Wynik = 0;       // futures: the realised result of these contracts; securities 0
    bool Wniesienie = false; // an initial-state entry
};

enum class TRodzajPozycjiPit : std::uint8_t { Sprzedaz, ZamkniecieDlugiej, ZamkniecieKrotkiej };

// One sale or one closing of futures contracts.
struct TPozycjaPit {
    double Data = 0;
    QString Papier;
    std::uint8_t TypPapieru = 0;
    TRodzajPozycjiPit Rodzaj = TRodzajPozycjiPit::Sprzedaz;
    qint64 Ilosc = 0; // after splits for securities
    double Kurs = 0;
    TGrosze Przychod = 0;
    TGrosze Koszt = 0;           // the lots, the commissions and, for futures, a negative result
    TGrosze Prowizja = 0;        // the operation's own commission (part of Koszt)
    TGrosze WynikKontraktow = 0; // futures: the realised result of the closing
    std::vector<TPartiaPit> Partie;
    qint64 BezPartii = 0; // pieces for which no lot was left: their cost is unknown

    TGrosze Wynik() const { return Przychod - Koszt; }
    bool Kontrakt() const { return Rodzaj != TRodzajPozycjiPit::Sprzedaz; }
};

// A crediting cash operation that counts for the index (dividends, interest): taxed at source,
// listed for information only.
struct TInformacjaPit {
    double Data = 0;
    QString Nazwa;
    QString Uwagi;
    TGrosze Kwota = 0;
};

// A loss of an earlier year and how much of it the rules allow in the year reckoned.
struct TStrataLatUbieglych {
    int Rok = 0;
    TGrosze Strata = 0;
    TGrosze Polowa = 0;       // at most 50 % of the loss in one later year (down to the grosz)
    bool Jednorazowo = false; // a loss from 2019 on may once be deducted up to 5 000 000 zł
    TGrosze Jednorazowa = 0;  // min(loss, 5 000 000 zł) when allowed, else 0
    TGrosze NajwyzejWRoku() const { return Polowa > Jednorazowa ? Polowa : Jednorazowa; }
};

inline constexpr TGrosze LimitJednorazowegoOdliczenia = 500'000'000; // 5 000 000 zł
inline constexpr int PierwszyRokJednorazowegoOdliczenia = 2019;
inline constexpr int LataOdliczaniaStrat = 5;

struct TPit38 {
    int Rok = 0;
    TGrosze Przychod = 0;
    TGrosze Koszty = 0;
    TGrosze Dochod = 0;                                  // revenue - costs when positive
    TGrosze Strata = 0;                                  // costs - revenue when positive
    TGrosze Odliczenie = 0;                              // the losses of earlier years the user deducts
    TGrosze Podstawa = 0;                                // income - deduction in whole zloty
    TGrosze Podatek = 0;                                 // 19 % of the base in whole zloty
    std::vector<TPozycjaPit> Pozycje;                    // of the year, in date order
    std::vector<TStrataLatUbieglych> StratyLatUbieglych; // newest year first
    TGrosze NajwyzejDoOdliczenia = 0;                    // the sum of the years' limits, at most the income
    std::vector<TInformacjaPit> Informacje;

    int PozycjeZOstrzezeniem() const;
};

// What the reckoning reads: the portfolio's records as stored (initial-state entries with their
// net value), the split factor of a (trimmed) name on a day as the holdings take it, and the
// multiplier of a futures contract as the rebuild takes it from the deposit table.
struct TDanePit38 {
    std::vector<TOpPap> Operacje;
    std::vector<TOpFin> OperacjeFin;
    std::function<int(const QString& nazwa, double dzien)> WspolczynnikSplitu; // none: 1
    std::function<double(const QString& nazwa)> Mnoznik;                       // none: 10
};

// Every sale and closing of the whole history, costs found first-in-first-out over the
// portfolio's own lots whatever its FIFO/LIFO setting, in date order.
std::vector<TPozycjaPit> PozycjePit(const TDanePit38& dane);

// The figures of a year without a deduction, with the losses of the five years before it.
TPit38 ObliczPit38(const TDanePit38& dane, int rok);
// The same from the positions PozycjePit gave.
TPit38 ObliczPit38(const std::vector<TPozycjaPit>& wszystkie, const std::vector<TOpFin>& operacjeFin,
                   int rok);

// Deducts losses of earlier years chosen by the user and reckons the base and the tax again.
// Returns the reason for a refusal (a negative amount, more than the income, more than the
// rules allow), leaving the figures as they were; empty when done.
QString OdliczStraty(TPit38& pit, TGrosze kwota);

} // namespace merkat
