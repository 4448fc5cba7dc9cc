#include "effect/dsp/meter.h"

#include "effect/dsp/decibels.h"

#include <xsimd/xsimd.hpp>

namespace {

constexpr double kHalfLifeSeconds = 0.5;

} // namespace

void GainReductionMeter::reset(double sampleRate) {
    // The factor for one frame: at 48000 Hz, 24000 multiplications by it halve the value.
    meterDecay = std::pow(0.5, 1 / (sampleRate * kHalfLifeSeconds));
    publish(0);
}

void GainReductionMeter::measure(const Chunk& peaksIn, const Chunk& peaksOut, int frames) {
    // Single precision is ample for a needle, and takes twice as many logarithms at a time.
    using Vector = xsimd::batch<float>;
    static_assert(kChunkFrames % Vector::size == 0);

    // The zeros matter past `frames`: the last vector may read them, and the maximum with 1 turns
    // them into a harmless 0 dB.
    std::array<float, kChunkFrames> reduction{};
    // The guard on both sides makes silence a ratio of 1 instead of 0 / 0.
    for (int i = 0; i < frames; ++i)
        reduction[i] = static_cast<float>((peaksIn[i] + kGuard) / (peaksOut[i] + kGuard));
    for (int i = 0; i < frames; i += Vector::size) {
        const Vector ratio = xsimd::max(Vector::load_unaligned(&reduction[i]), Vector(1));
        (xsimd::log(ratio) * static_cast<float>(kLogToDb)).store_unaligned(&reduction[i]);
    }

    double db = value();
    for (int i = 0; i < frames; ++i)
        db = reduction[i] > db ? reduction[i] : db * meterDecay;
    publish(db);
}

void GainReductionMeter::decay(int frames) {
    if (const double db = value(); db > 0)
        publish(db * std::pow(meterDecay, frames));
}

// Tiny values become exactly 0, which ends the fall and lets `decay` skip its work.
void GainReductionMeter::publish(double db) {
    gainReductionDb.store(db < kGuard ? 0 : db, std::memory_order_relaxed);
}
