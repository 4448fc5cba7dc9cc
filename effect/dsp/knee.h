#pragma once

#include "effect/dsp/chunk.h"

/// Stage 1's gain curve: unity below the knee, down to the threshold above it, and a parabola (in
/// decibels) that joins the two without a corner. All of it follows from one number, so no thread
/// can see half of a change.
class Knee {
public:
    /// The knee reaches `widthDb` to either side of the threshold; 0 is a hard knee.
    explicit Knee(double widthDb = 0);

    double widthDb() const { return kneeWidthDb; }

    /// Turns detector levels into gains, in place. [audio thread]
    void levelsToGains(Chunk& values, int frames) const;

private:
    static constexpr double thresholdLevel = 1;
    static constexpr double thresholdDb = 0;
    static constexpr double kneeSlope = 0.5;

    double kneeWidthDb;
    double kneeLowerDb;
    double kneeUpperDb;
    double kneeLowerLevel;
    double kneeUpperLevel;
};
