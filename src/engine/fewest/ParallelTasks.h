#pragma once

#include "Internal.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace korvan {

// Runs task(0) to task(count - 1), each once: with `threads` on up to as many
// threads as the machine has cores, else one after another. Task 0 always
// runs on the calling thread (the one that may report progress); the others
// are taken in index order, so with one thread they run exactly as a loop
// would.
template <class Task> void RunTasks(int count, bool threads, Task task) {
    if (count <= 0)
        return;
    std::atomic<int> next{1};
    auto work = [&] {
        for (int k; (k = next++) < count;)
            task(k);
    };
    const int cores = threads ? static_cast<int>(std::thread::hardware_concurrency()) : 1;
    std::vector<std::thread> helpers;
    for (int t = 1; t < std::min(cores, count); ++t)
        helpers.emplace_back(work);
    task(0);
    work();
    for (std::thread& t : helpers)
        t.join();
}

} // namespace korvan
