#pragma once

#include <QtGlobal>

#include <algorithm>
#include <functional>

namespace merkat {

// Progress of long work (loading, import, export, rebuild): told how much of how much is done,
// it returns false to ask the work to stop. Callers report at most a few hundred times per run.
using TPostep = std::function<bool(qint64 zrobione, qint64 wszystkie)>;

inline bool DalejBezPostepu(qint64, qint64) {
    return true;
}

// Passes progress on only when the work has moved by a step (and at the end), so a long run
// reports about 256 times at most; a stop is then seen at the next reported step.
class TRzadkiPostep {
public:
    TRzadkiPostep(const TPostep& postep, qint64 wszystkie)
        : postep_(postep), wszystkie_(wszystkie), krok_(std::max<qint64>(1, wszystkie / 256)) {}
    bool operator()(qint64 zrobione) {
        if (zrobione < nastepny_ && zrobione != wszystkie_) {
            return true;
        }
        nastepny_ = zrobione + krok_;
        return !postep_ || postep_(zrobione, wszystkie_);
    }

private:
    const TPostep& postep_;
    qint64 wszystkie_;
    qint64 krok_;
    qint64 nastepny_ = 0;
};

} // namespace merkat
