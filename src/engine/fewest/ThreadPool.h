#pragma once

#include "FewestSheetsOptions.h"
#include "Internal.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace korvan {

// The one pool of threads of the fewest-sheets engine: every search that runs
// work at once runs it here, as numbered work units. A unit's result may
// depend only on its number and its inputs, never on which thread ran it or
// when, and the caller combines the results in the units' order: so the same
// problem gives the same layout with one thread, two or all of them.
class ThreadPool {
public:
    // `threads` threads at most; 0 or less: as many as the machine has cores.
    explicit ThreadPool(int threads) : threads_(threads > 0 ? threads : Cores()) {}

    // The threads the options ask for: one without `threads`, else
    // `threadCount`, or every core when that is 0.
    static ThreadPool For(const FewestSheetsOptions& options) {
        return ThreadPool(options.threads ? options.threadCount : 1);
    }

    int size() const { return threads_; }

    // Runs unit(0) to unit(count - 1), each once. Unit 0 always runs on the
    // calling thread (the one that may report progress); the others are
    // taken in their order, so with one thread they run exactly as a loop
    // would.
    template <class Unit> void run(int count, Unit unit) const {
        if (count <= 0)
            return;
        std::atomic<int> next{1};
        auto work = [&] {
            for (int k; (k = next++) < count;)
                unit(k);
        };
        std::vector<std::thread> helpers;
        for (int t = 1; t < std::min(threads_, count); ++t)
            helpers.emplace_back(work);
        unit(0);
        work();
        for (std::thread& t : helpers)
            t.join();
    }

private:
    static int Cores() {
        return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    }

    int threads_;
};

} // namespace korvan
