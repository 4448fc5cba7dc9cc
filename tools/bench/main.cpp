/*
 * Loads the DLL named by a single argument, or else a default one, and runs two benchmarks on it.
 */
#include "tools/bench/bench.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv) try {
    const PluginModule module(argc == 2 ? argv[1] : "ZorvexMaximizer.dll");
    measureLimiter(module);
    measureEditor(module);
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
