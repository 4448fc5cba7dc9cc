/*
 * Counts a normalised value in whole steps, from which both the shown number and the limiter's
 * settings are derived.
 */
#include "effect/parameters.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kShortestTextureMs = 0.1F;

} // namespace

int stepCount(int index, float value) {
    const float range = kParameters[index].steps;
    // The product must be rounded to float: in double, 0.16 lands one step lower.
    const float steps = (index == kCeiling ? 1 - value : value) * range;
    // NaN fails the comparison and gives 0. The cap comes before the cast, as an infinite float
    // has no int value. Maximize at 0.5 gives 100 steps.
    return steps > 0 ? static_cast<int>(std::min(steps, 2 * range)) : 0;
}

float shownValue(int index, float value) {
    const float amount = static_cast<float>(stepCount(index, value)) * kParameters[index].stepSize;
    return index == kTexture ? amount + kShortestTextureMs : amount;
}

float finiteValue(int index, float value) {
    if (std::isfinite(value))
        return value;
    const bool atStepZero = index != kOnOff && stepCount(index, value) == 0;
    // Ceiling has its step zero at 1, so NaN becomes 1 there but 0 for Maximize. On/Off gets 1,
    // which is off.
    return atStepZero == (index == kCeiling) ? 1 : 0;
}
