#pragma once

#include "tools/host/desktop.h"

#include <chrono>

void measureLimiter(const PluginModule& module);
void measureEditor(const PluginModule& module);

/// Keeps the shortest of several timings: the one that the rest of the machine disturbed least.
class BestTime {
public:
    template <class Work>
    void measure(Work work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
        seconds = std::min(seconds, taken.count());
    }

    double seconds = 1e9;
};
