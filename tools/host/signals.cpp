/*
 * Computes test signals from formulas of time plus a seeded noise source. For each frame, generate
 * draws one noise value per channel and passes it to sampleOf, which picks the formula for the
 * signal.
 */
#include "tools/host/signals.h"

#include <cmath>
#include <numbers>
#include <random>

namespace {

double sine(double hertz, double time) {
    return std::sin(2 * std::numbers::pi * hertz * time);
}

// The time since each hit drives its decay: at 0.3 s the kick is 0.3 s old, while the snare and
// the hat are both 0.05 s old. The kick's sine also starts from that time, so each kick begins at
// phase zero.
double drums(double time, double noise) {
    const double sinceKick = std::fmod(time, 0.5);
    const double sinceSnare = std::fmod(time + 0.25, 0.5);
    const double sinceHat = std::fmod(time, 0.125);
    return 0.4 * std::exp(-sinceKick * 12) * sine(55, sinceKick) +
           0.3 * std::exp(-sinceSnare * 20) * noise + 0.05 * std::exp(-sinceHat * 60) * noise +
           0.16 * sine(220, time) + 0.1 * sine(331, time);
}

double sampleOf(Signal signal, double time, double noise) {
    switch (signal) {
    case Signal::kDrums: return drums(time, noise);
    case Signal::kNoise: return 0.7 * noise;
    case Signal::kBass: return 0.9 * sine(30, time);
    case Signal::kBursts: return std::fmod(time, 0.1) < 0.02 ? sine(997, time) : 0;
    }
    return 0;
}

} // namespace

const char* nameOf(Signal signal) {
    // The order must follow the enumerators of Signal, whose values are the indices.
    constexpr const char* kNames[] = {"drums", "noise", "30 Hz", "bursts"};
    return kNames[static_cast<int>(signal)];
}

template <class Sample>
Stereo<Sample> generate(Signal signal, double sampleRate, double seconds) {
    // The fixed seed makes the noise repeat from call to call.
    std::minstd_rand random(1);
    std::uniform_real_distribution noise(-1.0, 1.0);
    Stereo<Sample> audio(static_cast<std::size_t>(sampleRate * seconds));
    for (int i = 0; i < audio.frames(); ++i) {
        const double time = i / sampleRate;
        audio.left[i] = static_cast<Sample>(sampleOf(signal, time, noise(random)));
        // The right channel is quieter, runs 0.3 ms ahead and has noise of its own, so the
        // channels differ.
        audio.right[i] = static_cast<Sample>(0.9 * sampleOf(signal, time + 3e-4, noise(random)));
    }
    return audio;
}

// The template's body is visible in this source file alone, so the types that others use are
// instantiated here.
template Stereo<float> generate(Signal, double, double);
template Stereo<double> generate(Signal, double, double);
