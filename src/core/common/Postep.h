#pragma once

#include <QtGlobal>

#include <functional>

namespace merkat {

// Progress of long work (loading, import, export, rebuild): told how much of how much is done,
// it returns false to ask the work to stop. Callers report at most a few hundred times per run.
using TPostep = std::function<bool(qint64 zrobione, qint64 wszystkie)>;

inline bool DalejBezPostepu(qint64, qint64) {
    return true;
}

} // namespace merkat
