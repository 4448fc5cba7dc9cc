/*
 * Computes the limiter's expected output sample by sample from rings of past values. A first gain
 * follows a smoothed and averaged peak and bends through the knee; a second one catches what still
 * exceeds full scale, and the ceiling scales the result. Each stage delays the audio, so that its
 * gain already reflects the samples that follow the one it acts on.
 */
#include "tests/support/reference_limiter.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kDbToLog = 0.11512925464970228;
constexpr double kLogToDb = 8.685889638065037;

double largerMagnitude(double left, double right) {
    return std::max(std::abs(left), std::abs(right));
}

} // namespace

ReferenceLimiter::ReferenceLimiter(float sampleRate, const std::array<float, 6>& values) {
    const auto [power, maximize, texture, knee, release, ceiling] = values;
    const float ms = std::trunc(texture * 240) * 0.01F + 0.1F;
    // At least 1 keeps the windows from being empty. 4n must stay below the ring length of 2048,
    // or p - 4n would wrap round to p or to newer values. 44100 Hz at 1 ms gives 44.
    n = std::max(1, static_cast<int>(sampleRate * ms / 1000));

    inputGain = std::exp(std::trunc(maximize * 200) * 0.1 * kDbToLog);
    ceilingGain = std::exp(std::trunc((1 - ceiling) * 200) * -0.1 * kDbToLog);
    kneeWidthDb = std::trunc(knee * 200) * 0.1;
    kneeLowerLevel = std::exp(-kneeWidthDb * kDbToLog);
    kneeUpperLevel = std::exp(kneeWidthDb * kDbToLog);

    const double releaseSamples = sampleRate * (std::trunc(release * 300) * 0.001F);
    releaseCoef = releaseSamples == 0 ? 0 : std::exp(-1 / releaseSamples);
    attackCoef = std::exp(-1 / double{sampleRate * 0.1F});
    meterDecay = std::pow(0.5, 1 / (sampleRate * 0.5));
}

// On entry `age` is how far back the held maximum lies. The window is rescanned only when that
// maximum has left it; otherwise the new value just competes with it. The initial 2047 forces a
// scan on the first call.
double ReferenceLimiter::windowMaximum(Ring& ring, int p, int window, int& age) {
    double maximum = ring[p];
    if (age > window - 1) {
        age = 0;
        for (int k = 1; k < window; ++k) {
            if (ring[p - k] >= maximum) {
                maximum = ring[p - k];
                age = k;
            }
        }
    } else if (ring[p] >= ring[p - age]) {
        age = 0;
    } else {
        maximum = ring[p - age];
    }
    ++age;
    return maximum;
}

// The first 2049 calls sum the whole window; later ones add the newest envelope value and drop the
// one that just left.
void ReferenceLimiter::updateMean(int p) {
    if (meanPrimed) {
        envelopeMean = (envelopeRing[p] - envelopeRing[p - 4 * n]) / (4 * n) + envelopeMean;
        return;
    }
    double sum = 0;
    for (int k = 0; k < 4 * n; ++k)
        sum += envelopeRing[p - k];
    envelopeMean = sum / (4 * n);
    meanPrimed = meanCount++ > 2047;
}

// Within a knee of K dB the output level is (level - K) / 2 * (1 - weight): -K at the lower end,
// -K/4 at 0 dB and 0 at the upper end, so it meets both outer branches. With K = 0 those two cover
// every level, and the divisions by K are not reached.
double ReferenceLimiter::stage1Gain() const {
    if (envelopeMean <= kneeLowerLevel)
        return 1;
    if (envelopeMean >= kneeUpperLevel)
        return 1 / envelopeMean;
    const double level = std::log(envelopeMean) * kLogToDb;
    const double sloped = (level + kneeWidthDb) * 0.5 - kneeWidthDb;
    const double weight = (level / kneeWidthDb) * 0.5 + 0.5;
    return std::exp((weight * -sloped + sloped) * kDbToLog) / envelopeMean;
}

template <class Sample>
void ReferenceLimiter::process(Sample* left, Sample* right, int frames) {
    for (int i = 0; i < frames; ++i) {
        const int p = position;
        position = (position + 1) & 0xfff;

        gainedLeft[p] = (left[i] + static_cast<Sample>(1e-30)) * inputGain;
        gainedRight[p] = (right[i] + static_cast<Sample>(1e-30)) * inputGain;
        meterPeakRing[p] = peakRing[p] = largerMagnitude(gainedLeft[p], gainedRight[p]);

        const double heldPeak = windowMaximum(peakRing, p, 4 * n, peakAge1);
        const double a = heldPeak > envelopeMean ? attackCoef : releaseCoef;
        envelopeRing[p] = a * envelopeRing[p - 1] + (1 - a) * heldPeak;
        updateMean(p);
        const double g1 = stage1Gain();
        limitedLeft[p] = g1 * gainedLeft[p - (4 * n - 1)];
        limitedRight[p] = g1 * gainedRight[p - (4 * n - 1)];

        peakRing2[p] = largerMagnitude(limitedLeft[p], limitedRight[p]);
        windowMaxRing[p] = windowMaximum(peakRing2, p, n, peakAge2);
        double sum = 0;
        for (int k = 0; k < n; ++k)
            sum += windowMaxRing[p - k];
        // Each of the n averaged maxima spans the sample now leaving, so their mean is at least
        // its magnitude and the product stays within 1.
        const double g2 = std::min(1.0, 1 / (sum / n));
        const double outLeft = g2 * limitedLeft[p - (n - 1)];
        const double outRight = g2 * limitedRight[p - (n - 1)];
        left[i] = static_cast<Sample>(outLeft * ceilingGain);
        right[i] = static_cast<Sample>(outRight * ceilingGain);

        // The input peak waits (4n - 1) + (n - 1) = 5n - 2 samples to meet its own output, which
        // is taken before the ceiling so that the ceiling does not count as reduction.
        const double reduction = std::log(meterPeakRing[p - latency()] + 1e-30) * kLogToDb -
                                 std::log(largerMagnitude(outLeft, outRight) + 1e-30) * kLogToDb;
        if (reduction > gainReductionDb)
            gainReductionDb = reduction;
        else if ((gainReductionDb *= meterDecay) < 1e-30)
            gainReductionDb = 0;
    }
}

template void ReferenceLimiter::process(float*, float*, int);
template void ReferenceLimiter::process(double*, double*, int);
