#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

#include "platform/core/Threads.h"

#if defined(__linux__)
#include <sched.h>
#endif

namespace platform {

// The processors this process may run on (a `taskset` narrows them), at least one; one where the
// build cannot start threads.
inline std::size_t UsableProcessors() {
    if constexpr (!kCanStartThreads) return 1;
#if defined(__linux__)
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        return static_cast<std::size_t>(std::max(1, CPU_COUNT(&set)));
#endif
    return std::max(1u, std::thread::hardware_concurrency());
}

// Runs work(0) ... work(count - 1) on up to eight threads, no more than there are processors for,
// the calling one among them, and returns when all are done. The pieces of work must not share
// anything they change.
template <typename Work>
void SideBySide(std::size_t count, const Work& work) {
    const std::size_t threads = std::min<std::size_t>({count, UsableProcessors(), 8});
    std::atomic<std::size_t> next{0};
    const auto run = [&] {
        for (std::size_t i = next++; i < count; i = next++)
            work(i);
    };
    std::vector<std::jthread> helpers;
    for (std::size_t t = 1; t < threads; ++t)
        helpers.emplace_back(run);
    run();
}

}  // namespace platform
