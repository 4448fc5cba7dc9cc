#pragma once

#include "effect/dsp/chunk.h"

#include <atomic>

/// The gain reduction to show: it jumps up at once and halves every half second.
class GainReductionMeter {
public:
    /// [never during a block]
    void reset(double sampleRate);

    /// Compares the peaks of the same frames before and after limiting. [audio thread]
    void measure(const Chunk& peaksIn, const Chunk& peaksOut, int frames);

    /// Lets the value fall over frames that were not limited. [audio thread]
    void decay(int frames);

    /// Decibels, 0 or more. [any thread]
    double value() const { return gainReductionDb.load(std::memory_order_relaxed); }

private:
    void publish(double db);

    double meterDecay = 1;
    std::atomic<double> gainReductionDb = 0;
};
