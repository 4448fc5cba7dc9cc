#pragma once

#include "effect/dsp/chunk.h"
#include "effect/dsp/knee.h"
#include "effect/dsp/meter.h"
#include "effect/dsp/ring.h"
#include "effect/dsp/sliding_window.h"

#include <atomic>

/// A stereo look-ahead peak limiter in two stages that share one gain for both channels.
///
/// With a look-ahead unit of n samples, stage 1 rides the level over a window of 4n with a knee
/// and a release, and stage 2 is a brickwall over a window of n that catches what is left. The
/// cost per frame does not depend on n, and how a signal is cut into blocks does not change a bit
/// of the output.
class Limiter {
public:
    static constexpr int kMaxLookahead = 511;

    /// Each setting stands alone and takes effect with the next block. [any thread]
    struct Settings {
        std::atomic<bool> limiterOn = true;
        std::atomic<double> inputGain = 1;
        std::atomic<int> lookaheadSamples = 1; ///< n, from 1 to kMaxLookahead
        std::atomic<double> kneeWidthDb = 0;
        std::atomic<double> releaseCoef = 0;
        std::atomic<double> ceilingGain = 1;
    };
    Settings settings;

    /// The delay of both stages, in samples. With the power off there is none.
    static constexpr int latencyFor(int lookahead) { return 5 * lookahead - 2; }

    /// The coefficient of a one-pole smoother with a time constant of `samples`.
    static double smoothingCoef(float samples);

    /// Forgets all audio, and tunes the attack and the meter. [never during a block]
    void reset(float sampleRate);

    /// Two channels in and out, which may be the same arrays. [audio thread]
    template <class Sample>
    void process(const Sample* const* inputs, Sample* const* outputs, int frames);

    /// [any thread]
    double gainReductionDb() const { return meter.value(); }

private:
    void setLookahead(int samples);
    void rideLevel(StereoChunk& audio, Chunk& peaks, double releaseCoef, int frames);
    void catchPeaks(StereoChunk& audio, int frames);
    double brickwallLevel(double peak);

    int lookahead = 1;

    // Stage 1: a window of 4n, a delay of 4n - 1.
    Ring<4096> gainedLeft;
    Ring<4096> gainedRight;
    WindowMaximum<4 * kMaxLookahead> peakRing;
    WindowSum<4 * kMaxLookahead> envelopeRing;
    Knee knee;
    double attackCoef = 0;
    double envelope = 0;
    double envelopeMean = 0;

    // Stage 2: a window of n, a delay of n - 1.
    Ring<1024> limitedLeft;
    Ring<1024> limitedRight;
    WindowMaximum<kMaxLookahead> peakRing2;
    WindowSum<kMaxLookahead> windowMaxRing;

    /// Runs beside stage 2's delay, so that the meter compares like with like when n changes.
    Ring<1024> meterPeakRing;
    GainReductionMeter meter;
};
