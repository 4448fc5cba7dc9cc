#include "effect/dsp/knee.h"

#include "effect/dsp/decibels.h"

#include <xsimd/xsimd.hpp>

// The members are initialised in the order of their declaration, so both decibel limits exist
// before the levels are worked out from them.
Knee::Knee(double widthDb)
    : kneeWidthDb(widthDb), kneeLowerDb(thresholdDb - widthDb), kneeUpperDb(thresholdDb + widthDb),
      kneeLowerLevel(levelFromDb(kneeLowerDb)), kneeUpperLevel(levelFromDb(kneeUpperDb)) {}

void Knee::levelsToGains(Chunk& values, int frames) const {
    using Vector = xsimd::batch<double>;
    static_assert(kChunkFrames % Vector::size == 0);

    for (int i = 0; i < frames; i += Vector::size) {
        // Below the knee the target is the level itself, which makes the gain exactly 1.
        const Vector level = xsimd::max(Vector::load_unaligned(&values[i]), Vector(kneeLowerLevel));
        Vector target = xsimd::min(level, Vector(thresholdLevel));

        // A hard knee has equal limits, so no level lies strictly between them and the division by
        // their distance is never reached.
        const auto inKnee = (level > Vector(kneeLowerLevel)) & (level < Vector(kneeUpperLevel));
        if (xsimd::any(inKnee)) {
            const Vector aboveLowerDb = xsimd::log(level) * kLogToDb - kneeLowerDb;
            const Vector slopedDb = aboveLowerDb * kneeSlope + kneeLowerDb;
            const Vector blend = aboveLowerDb * (1 / (kneeUpperDb - kneeLowerDb));
            // With a width of 6, a level of 0 dB is 6 above the lower limit: slopedDb is -3, blend
            // 0.5 and the target -1.5 dB.
            const Vector targetDb = blend * (thresholdDb - slopedDb) + slopedDb;
            target = xsimd::select(inKnee, xsimd::exp(targetDb * kDbToLog), target);
        }
        (target / level).store_unaligned(&values[i]);
    }
}
