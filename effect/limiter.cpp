#include "effect/limiter.h"

#include "effect/dsp/decibels.h"

#include <cmath>

static_assert(std::atomic<double>::is_always_lock_free);

namespace {

constexpr float kAttackSeconds = 0.1F;

/// 600 dB over full scale. Input is held to this, so that no gain or sum can overflow.
constexpr double kLoudestInput = 1e30;

double peakOf(double left, double right) {
    return std::max(std::abs(left), std::abs(right));
}

void findPeaks(const StereoChunk& audio, Chunk& peaks, int frames) {
    for (int i = 0; i < frames; ++i)
        peaks[i] = peakOf(audio.left[i], audio.right[i]);
}

void applyGains(StereoChunk& audio, const Chunk& gains, int frames) {
    for (int i = 0; i < frames; ++i) {
        audio.left[i] *= gains[i];
        audio.right[i] *= gains[i];
    }
}

/// Holds `value` between -`limit` and `limit`, in a form that the compiler vectorises.
template <class Sample>
Sample heldTo(Sample limit, Sample value) {
    return std::min(limit, std::max(-limit, value));
}

/// Applies the input gain. A sample that is not finite counts as silence.
template <class Sample>
void readChannel(const Sample* input, Chunk& channel, double inputGain, int frames) {
    for (int i = 0; i < frames; ++i) {
        const Sample held = heldTo(static_cast<Sample>(kLoudestInput), input[i]);
        const Sample sample = std::isfinite(input[i]) ? held : 0;
        channel[i] = (sample + static_cast<Sample>(kGuard)) * inputGain;
    }
}

/// Applies the ceiling. The clamp takes off only what rounding has added, in the last digits.
template <class Sample>
void writeChannel(const Chunk& channel, Sample* output, double ceilingGain, int frames) {
    auto limit = static_cast<Sample>(ceilingGain);
    if (limit > ceilingGain)
        limit = std::nextafter(limit, Sample{0});
    for (int i = 0; i < frames; ++i)
        output[i] = heldTo(limit, static_cast<Sample>(channel[i] * ceilingGain));
}

template <class Sample>
void passThrough(const Sample* const* inputs, Sample* const* outputs, int frames) {
    for (int i = 0; i < frames; ++i) {
        // Both are read first: either output may be either input.
        const Sample left = inputs[0][i];
        const Sample right = inputs[1][i];
        outputs[0][i] = left;
        outputs[1][i] = right;
    }
}

} // namespace

template <class Sample>
void Limiter::process(const Sample* const* inputs, Sample* const* outputs, int frames) {
    if (frames <= 0)
        return;
    if (!settings.limiterOn) {
        passThrough(inputs, outputs, frames);
        meter.decay(frames);
        return;
    }

    const double inputGain = settings.inputGain;
    const double releaseCoef = settings.releaseCoef;
    const double ceilingGain = settings.ceilingGain;
    if (const double widthDb = settings.kneeWidthDb; widthDb != knee.widthDb())
        knee = Knee(widthDb);
    if (const int samples = settings.lookaheadSamples; samples != lookahead)
        setLookahead(samples);

    StereoChunk audio;
    Chunk peaksIn;
    Chunk peaksOut;
    for (int start = 0, count = 0; start < frames; start += count) {
        count = std::min(kChunkFrames, frames - start);

        readChannel(inputs[0] + start, audio.left, inputGain, count);
        readChannel(inputs[1] + start, audio.right, inputGain, count);
        rideLevel(audio, peaksIn, releaseCoef, count);
        catchPeaks(audio, count);

        writeChannel(audio.left, outputs[0] + start, ceilingGain, count);
        writeChannel(audio.right, outputs[1] + start, ceilingGain, count);

        findPeaks(audio, peaksOut, count);
        meterPeakRing.delay(peaksIn, count, lookahead - 1);
        meter.measure(peaksIn, peaksOut, count);
    }
}

template void Limiter::process(const float* const*, float* const*, int);
template void Limiter::process(const double* const*, double* const*, int);

/// Stage 1: the held peak, smoothed by attack and release and averaged, goes through the knee.
/// `peaks` receives those of the frames that leave the stage, as they were before its gain.
void Limiter::rideLevel(StereoChunk& audio, Chunk& peaks, double releaseCoef, int frames) {
    const int window = 4 * lookahead;
    const double perSample = 1.0 / window;

    findPeaks(audio, peaks, frames);
    Chunk gains{};
    for (int i = 0; i < frames; ++i) {
        const double heldPeak = peakRing.push(peaks[i]);
        const double coef = heldPeak > envelopeMean ? attackCoef : releaseCoef;
        envelope = coef * envelope + (1 - coef) * heldPeak;
        envelopeMean = envelopeRing.push(envelope) * perSample;
        gains[i] = envelopeMean;
    }
    knee.levelsToGains(gains, frames);

    gainedLeft.delay(audio.left, frames, window - 1);
    gainedRight.delay(audio.right, frames, window - 1);
    findPeaks(audio, peaks, frames);
    applyGains(audio, gains, frames);
}

/// Stage 2: divides by the mean of the last n window maxima. Every one of them covers the sample
/// that now leaves the delay, so their mean is never below its magnitude.
void Limiter::catchPeaks(StereoChunk& audio, int frames) {
    Chunk gains;
    findPeaks(audio, gains, frames);
    for (int i = 0; i < frames; ++i)
        gains[i] = brickwallLevel(gains[i]);
    const double window = lookahead;
    for (int i = 0; i < frames; ++i)
        gains[i] = window / std::max(window, gains[i]);

    limitedLeft.delay(audio.left, frames, lookahead - 1);
    limitedRight.delay(audio.right, frames, lookahead - 1);
    applyGains(audio, gains, frames);
}

/// The sum of the last n window maxima, once `peak` has joined them.
double Limiter::brickwallLevel(double peak) {
    return windowMaxRing.push(peakRing2.push(peak));
}

/// The audio in the delay lines plays on. The windows start afresh and are shown the samples that
/// are still to come out, so that none of those escapes them.
void Limiter::setLookahead(int samples) {
    lookahead = samples;

    peakRing.reset(4 * lookahead);
    envelopeRing.reset(4 * lookahead, envelopeMean);
    for (int age = 4 * lookahead - 2; age >= 0; --age)
        peakRing.push(peakOf(gainedLeft.back(age), gainedRight.back(age)));

    peakRing2.reset(lookahead);
    windowMaxRing.reset(lookahead);
    for (int age = lookahead - 2; age >= 0; --age)
        brickwallLevel(peakOf(limitedLeft.back(age), limitedRight.back(age)));
}

void Limiter::reset(float sampleRate) {
    gainedLeft.reset();
    gainedRight.reset();
    limitedLeft.reset();
    limitedRight.reset();
    meterPeakRing.reset();
    envelope = 0;
    envelopeMean = 0;
    setLookahead(lookahead);

    attackCoef = smoothingCoef(sampleRate * kAttackSeconds);
    meter.reset(sampleRate);
}

double Limiter::smoothingCoef(float samples) {
    return samples > 0 ? std::exp(-1 / double{samples}) : 0;
}
