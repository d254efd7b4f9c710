#pragma once

#include "core/common/Komunikaty.h"
#include "core/market/ListKursow.h"
#include "core/shell/Powloka.h"

#include <QString>

#include <atomic>
#include <future>
#include <memory>
#include <vector>

// The quote database loaded at start-up on a thread of its own, while the program makes its
// windows: the load reads nothing the earlier start-up steps write (they only make folders and
// unpack files of dane/), so it may start first and is taken over where the start-up loads.
namespace merkat {

class TWczesneLadowanie {
public:
    // Starts LadujBaze of the root's dane/kursy/wgpw.dat on a database of its own.
    explicit TWczesneLadowanie(const QString& katalogProgramu);
    // Waits for the load when it was not taken over.
    ~TWczesneLadowanie();
    TWczesneLadowanie(const TWczesneLadowanie&) = delete;
    TWczesneLadowanie& operator=(const TWczesneLadowanie&) = delete;

    const QString& KatalogProgramu() const { return katalog_; }

    // Waits for the load, passing its progress to `wskaznik` meanwhile (from the calling thread),
    // moves the database into `baza` and shows its messages on `komunikaty` in the order they
    // came. What LadujBaze returned. Once only.
    bool Odbierz(TListKursow& baza, IKomunikaty& komunikaty, const TWskaznik& wskaznik);

private:
    // The messages of the load, kept to be shown on the thread that takes it over. The load only
    // reports; a question (none is asked there) is answered as nobody could: no.
    class TZapamietane final : public IKomunikaty {
    public:
        void PokazBlad(const QString& tekst, const QString& numer) override;
        void PokazInfo(const QString& tekst) override;
        int PytajTakNie(const QString&) override { return mrNo; }
        int PytajTakNieAnuluj(const QString&) override { return mrCancel; }
        void Pokaz(IKomunikaty& k) const;

    private:
        struct TWpis {
            bool blad;
            QString tekst;
            QString numer;
        };
        std::vector<TWpis> wpisy_;
    };

    QString katalog_;
    std::unique_ptr<TListKursow> baza_;
    TZapamietane komunikaty_;
    std::atomic<int> procent_{0};
    std::future<bool> wynik_;
};

} // namespace merkat
