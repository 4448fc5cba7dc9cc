/*
 * Times the plug-in against a reference limiter and prints both costs as a table. Each row comes
 * from two calls of measure, one at 48 kHz and one at 192 kHz. Within a call, both limiters get
 * the same settings, input and block size, so that their times can be compared.
 */
#include "tools/bench/bench.h"

#include "tests/support/reference_limiter.h"
#include "tools/host/signals.h"

#include <cstdio>

namespace {

constexpr int kBlockSize = 256;
constexpr int kRuns = 9;

/// Nanoseconds for each stereo frame.
struct Cost {
    double reference;
    double plugin;
};

Cost measure(const PluginModule& module, Signal signal, float sampleRate, float texture) {
    // Maximize 10 dB, Knee 3.2 dB, Release 30 ms.
    const std::array<float, 6> values{0, 0.5F, texture, 0.16F, 0.1F, 1};
    HostedEffect effect(module.entry);
    for (int index = 0; index < std::ssize(values); ++index)
        effect.set(index, values[index]);
    effect.start(sampleRate);
    ReferenceLimiter reference(sampleRate, values);

    const Stereo<float> input = generate<float>(signal, sampleRate, 2);
    const int frames = input.frames();
    BestTime referenceTime;
    BestTime pluginTime;
    for (int run = 0; run < kRuns; ++run) {
        Stereo<float> audio = input;
        referenceTime.measure([&] {
            for (int start = 0; start < frames; start += kBlockSize) {
                reference.process(&audio.left[start], &audio.right[start],
                                  std::min(kBlockSize, frames - start));
            }
        });
        // The reference was handed this buffer to work on, so the plug-in needs a fresh copy. It
        // is made outside the timed call, inside which the vectors are moved and not copied.
        audio = input;
        pluginTime.measure([&] { audio = effect.processed(std::move(audio), kBlockSize); });
    }
    // For example, 0.96 ms for the 96000 frames of two seconds at 48 kHz comes to 10 ns a frame.
    return {referenceTime.seconds * 1e9 / frames, pluginTime.seconds * 1e9 / frames};
}

} // namespace

void measureLimiter(const PluginModule& module) {
    std::printf("Nanoseconds per stereo frame, in blocks of %d\n", kBlockSize);
    std::printf("          48 kHz, Texture 1 ms        192 kHz, Texture 2.5 ms\n");
    std::printf("signal    reference  DLL  speed-up    reference  DLL  DLL's cost to 48 kHz\n");
    for (const Signal signal : kSignals) {
        const Cost usual = measure(module, signal, 48000, 0.375F);
        const Cost longest = measure(module, signal, 192000, 1);
        std::printf("%-8s %9.1f %5.1f %8.1fx   %9.1f %5.1f %8.2fx\n", nameOf(signal),
                    usual.reference, usual.plugin, usual.reference / usual.plugin,
                    longest.reference, longest.plugin, longest.plugin / usual.plugin);
    }
}
