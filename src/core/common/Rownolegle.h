#pragma once

// Work split over threads: the standard library's threads, started for one job and joined.

#include <sched.h>

#include <algorithm>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

namespace merkat {

// The processors this process may run on (its affinity), at least 1.
inline int LiczbaProcesorow() {
    cpu_set_t zbior;
    CPU_ZERO(&zbior);
    const int n = sched_getaffinity(0, sizeof(zbior), &zbior) == 0
                      ? CPU_COUNT(&zbior)
                      : static_cast<int>(std::thread::hardware_concurrency());
    return std::max(n, 1);
}

// Runs f(0) .. f(n - 1), f(0) on the calling thread, the others each on a thread of its own, and
// waits for all of them. The first exception thrown is rethrown once every one has ended.
template <typename F> void Rownolegle(int n, const F& f) {
    std::vector<std::exception_ptr> bledy(static_cast<std::size_t>(std::max(n, 0)));
    const auto wykonaj = [&](int i) {
        try {
            f(i);
        } catch (...) {
            bledy[static_cast<std::size_t>(i)] = std::current_exception();
        }
    };
    std::vector<std::thread> watki;
    watki.reserve(bledy.size());
    for (int i = 1; i < n; ++i) {
        try {
            watki.emplace_back(wykonaj, i);
        } catch (const std::system_error&) {
            wykonaj(i); // no thread to be had: the caller does that part
        }
    }
    if (n > 0) {
        wykonaj(0);
    }
    for (std::thread& w : watki) {
        w.join();
    }
    for (const std::exception_ptr& e : bledy) {
        if (e) {
            std::rethrow_exception(e);
        }
    }
}

// Splits [0, n) into `czesci` runs of about equal length: run i is [Granica(n, czesci, i),
// Granica(n, czesci, i + 1)).
inline std::size_t Granica(std::size_t n, int czesci, int i) {
    return n / static_cast<std::size_t>(czesci) * static_cast<std::size_t>(i) +
           std::min(n % static_cast<std::size_t>(czesci), static_cast<std::size_t>(i));
}

} // namespace merkat
