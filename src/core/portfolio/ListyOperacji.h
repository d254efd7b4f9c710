#pragma once

#include "core/portfolio/RekordyPortfela.h"

#include <vector>

namespace merkat {

// A growable list of fixed-size operation records. Usun moves the last record into the freed
// slot, so the order of the others is not kept; callers that show records sort them.
template <typename TRekord> class TListaOperacji {
public:
    void Dodaj(const TRekord& r) { rekordy_.push_back(r); }

    // Index of the first record equal to `r` by RowneOperacje, or -1.
    int Znajdz(const TRekord& r) const {
        for (std::size_t i = 0; i < rekordy_.size(); ++i) {
            if (RowneOperacje(rekordy_[i], r)) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    void Usun(int indeks) {
        if (indeks < 0 || indeks >= Liczba()) {
            return;
        }
        rekordy_[static_cast<std::size_t>(indeks)] = rekordy_.back();
        rekordy_.pop_back();
    }

    bool UsunRekord(const TRekord& r) {
        const int i = Znajdz(r);
        if (i < 0) {
            return false;
        }
        Usun(i);
        return true;
    }

    int Liczba() const { return static_cast<int>(rekordy_.size()); }
    const TRekord& operator[](int i) const { return rekordy_[static_cast<std::size_t>(i)]; }
    TRekord& operator[](int i) { return rekordy_[static_cast<std::size_t>(i)]; }
    const std::vector<TRekord>& Rekordy() const { return rekordy_; }
    std::vector<TRekord>& Rekordy() { return rekordy_; }
    void Wyczysc() { rekordy_.clear(); }

private:
    std::vector<TRekord> rekordy_;
};

// Securities operations of a portfolio.
class TPosPapiery : public TListaOperacji<TOpPap> {};
// Financial (cash) operations of a portfolio.
class TOperacjeFin : public TListaOperacji<TOpFin> {};

} // namespace merkat
