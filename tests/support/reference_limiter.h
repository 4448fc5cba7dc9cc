#pragma once

#include <array>
#include <vector>

/// The limiter in its plainest form: one sample at a time, with rescans, full sums and the
/// library's logarithms. It defines what the fast one must put out, and shares no code with it.
/// Its settings are fixed, and it expects audio of ordinary levels.
class ReferenceLimiter {
public:
    /// `values` are the six normalised parameter values. The power is taken to be on.
    ReferenceLimiter(float sampleRate, const std::array<float, 6>& values);

    /// In place. `Sample` is float or double.
    template <class Sample>
    void process(Sample* left, Sample* right, int frames);

    int latency() const { return 5 * n - 2; }

    double gainReductionDb = 0;

private:
    class Ring {
    public:
        explicit Ring(int length = 2048) : values(length), mask(length - 1) {}
        double& operator[](int position) { return values[position & mask]; }

    private:
        std::vector<double> values;
        int mask;
    };

    static double windowMaximum(Ring& ring, int p, int window, int& age);
    void updateMean(int p);
    double stage1Gain() const;

    int n;
    double inputGain, ceilingGain, attackCoef, releaseCoef, meterDecay;
    double kneeWidthDb, kneeLowerLevel, kneeUpperLevel;

    Ring gainedLeft, gainedRight, peakRing, envelopeRing;
    Ring limitedLeft, limitedRight, peakRing2, windowMaxRing;
    Ring meterPeakRing{4096};
    int position = 0;
    int peakAge1 = 2047;
    int peakAge2 = 2047;
    double envelopeMean = 0;
    int meanCount = 0;
    bool meanPrimed = false;
};
