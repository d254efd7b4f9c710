#pragma once

#include "core/portfolio/RekordyPortfela.h"

#include <QString>

#include <vector>

// The walks over earlier transactions that the holdings computation makes for futures and for
// purchase prices. Each takes the rows of one security that the walk looks at, in transaction-list
// order, so the rebuild can hand over rows it grouped once while a single question filters the
// list for itself; both then add the same terms in the same order.
namespace merkat {

inline const QString OtwarcieDlugiej = QStringLiteral("Otwarcie długiej pozycji");
inline const QString OtwarcieKrotkiej = QStringLiteral("Otwarcie krótkiej pozycji");
inline const QString ZamkniecieDlugiej = QStringLiteral("Zamknięcie długiej pozycji");
inline const QString ZamkniecieKrotkiej = QStringLiteral("Zamknięcie krótkiej pozycji");

// Operation names agree when their first 13 characters do (letter case counts).
inline bool Zgodne13(const QString& a, const QString& b) {
    return QStringView(a).left(13) == QStringView(b).left(13);
}
// The part of a trimmed operation name that the 13-character tests look at (a view into it).
QStringView Poczatek13(QStringView nazwaOp);

// What the walks read of an operation, kept together so a walk over a long history stays in a
// small piece of memory.
struct TDaneOperacji {
    qint32 Ilosc = 0;
    double Kurs = 0;
    double WartoscBrutto = 0;
    double Depozyt = 0;

    static TDaneOperacji Z(const TOpPap& r) { return {r.Ilosc, r.Kurs, r.WartoscBrutto, r.Depozyt}; }
    // The margin deposit at the operation's own price, as DepozytOperacji reckons it.
    double DepozytWlasny() const { return WartoscBrutto * Depozyt / 100; }
};
using TOperacje = std::vector<TDaneOperacji>;

struct TDopasowanie {
    double W = 0; // opening value: opening price x matched quantity
    double D = 0; // opening deposit of the matched contracts
};

// DopasujOtwarcia for one security and one direction, fed with the security's earlier rows in
// list order. A closing is matched against the openings oldest first after the quantities closed
// before it have used up the oldest ones. The lots already used up stay used up, so a history of
// many closings costs one pass over its openings, not one pass per closing; with a negative
// quantity among the rows that shortcut no longer holds and each closing walks every lot.
class TDopasowanieOtwarc {
public:
    // The two names as they are compared: trimmed, first 13 characters.
    TDopasowanieOtwarc(QStringView otwarcie13, QStringView zamkniecie13)
        : otwarcie13_(otwarcie13.toString()), zamkniecie13_(zamkniecie13.toString()) {}

    // One earlier row of the security; `nazwaOp13` is Poczatek13 of its operation name.
    void Dodaj(const TDaneOperacji& r, QStringView nazwaOp13);
    // Matches `ilosc` contracts of a closing against what the rows fed so far leave open.
    TDopasowanie Dopasuj(qint64 ilosc, double mnoznik);

private:
    struct TPartia {
        qint64 Ilosc;
        double Kurs;
        double Depozyt;
    };
    TDopasowanie DopasujKazdorazowo(qint64 ilosc, double mnoznik) const;

    QString otwarcie13_;
    QString zamkniecie13_;
    std::vector<TPartia> partie_;   // every lot as recorded
    std::size_t pierwsza_ = 0;      // lots before it are used up
    qint64 pozostaloPierwszej_ = 0; // what is left of the lot `pierwsza_`
    qint64 zamknieteNiezuzyte_ = 0; // closed before and not yet taken from the lots
    qint64 zamknieteRazem_ = 0;
    bool ujemne_ = false;
};

// DepozytOtwartych over the security's opening rows (list order): the deposit paid for the newest
// |q| contracts, with the sign of q.
double DepozytOtwartychWierszy(const TOperacje& otwarcia, qint64 q);

struct TCenyZakupu {
    double Srednia = 0;
    double Minimum = -1;
    double Maksimum = -1;
};
// CenyZakupu over the security's rows whose operation begins with the letter (list order).
TCenyZakupu CenyZakupuWierszy(const TOperacje& wiersze, qint64 posiadane);

// The unrealised result of the newest `n` open contracts of one direction at price `kurs`, added
// term by term to `wynik` (subtracted for a short position), as WynikKontraktow sums it.
void DodajWynikOtwartych(const TOperacje& otwarcia, qint64 n, double kurs, double mnoznik, bool krotka,
                         double& wynik);

} // namespace merkat
