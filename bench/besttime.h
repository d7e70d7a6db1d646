#pragma once

// The timing the plain (windowless) benchmarks share.

#include <algorithm>
#include <chrono>
#include <functional>

namespace benchTiming {

// The best of runs runs of work, in milliseconds: the run least disturbed by the rest of a
// busy machine.
inline double bestOf(int runs, const std::function<void()> &work) {
    using clock = std::chrono::steady_clock;
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        const auto start = clock::now();
        work();
        best =
            std::min(best, std::chrono::duration<double, std::milli>(clock::now() - start).count());
    }
    return best;
}

} // namespace benchTiming
