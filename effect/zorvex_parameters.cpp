// The effect's parameters: their storage, their texts and what they mean to the limiter.
#include "effect/zorvex.h"

#include "effect/dsp/decibels.h"
#include "effect/shared_records.h"
#include "vst/text.h"

#include <algorithm>
#include <bit>

namespace {

/// Processing takes its decibels in double; the shown ones are floats.
double decibels(int index, float value) {
    return stepCount(index, value) * (index == kCeiling ? -0.1 : 0.1);
}

} // namespace

void Zorvex::setParameter(int index, float value) {
    if (!isParameter(index))
        return;
    shared::store(currentValues()[index], value);
    applyParameter(index);
}

/// Brings the limiter and the editor up to the stored value.
void Zorvex::applyParameter(int index) {
    if (index != kTexture || getParameter(index) != lastTextureValue)
        updateLimiter(index);
    showParameter(index, getParameter(index));
}

/// Two threads may set one parameter at once. Whoever writes the limiter's setting last checks that
/// the stored value still stands, so the two always end up agreeing.
void Zorvex::updateLimiter(int index) {
    Limiter::Settings& settings = limiter.settings;
    float value = 0;
    do {
        value = getParameter(index);
        switch (static_cast<Parameter>(index)) {
        case kOnOff: settings.limiterOn = isPowerOn(value); break;
        case kMaximize: settings.inputGain = levelFromDb(decibels(index, value)); break;
        case kTexture: applyTexture(value); break;
        case kKnee: settings.kneeWidthDb = decibels(index, value); break;
        case kRelease: applyRelease(value); break;
        case kCeiling: settings.ceilingGain = levelFromDb(decibels(index, value)); break;
        }
    } while (std::bit_cast<int>(value) != std::bit_cast<int>(getParameter(index)));
}

void Zorvex::applyTexture(float value) {
    lastTextureValue = value;
    const float samples = getSampleRate() * shownValue(kTexture, value) / 1000;
    const auto lookahead = static_cast<int>(std::clamp<float>(samples, 1, Limiter::kMaxLookahead));
    limiter.settings.lookaheadSamples = lookahead;
    setInitialDelay(Limiter::latencyFor(lookahead));
}

void Zorvex::applyRelease(float value) {
    const float seconds = shownValue(kRelease, value) * 0.001F;
    limiter.settings.releaseCoef = Limiter::smoothingCoef(getSampleRate() * seconds);
}

float Zorvex::getParameter(int index) {
    return isParameter(index) ? shared::load(currentValues()[index]) : 0;
}

void Zorvex::getParameterLabel(int index, char* text) {
    if (isParameter(index))
        copyPaddedText(kParameters[index].label, text, kParameterTextLimit);
}

void Zorvex::getParameterDisplay(int index, char* text) {
    if (index == kOnOff)
        copyText(isPowerOn(getParameter(index)) ? "On" : "Off", text);
    else if (isParameter(index))
        float2string(shownValue(index, getParameter(index)), text, kParameterTextLimit);
}

void Zorvex::getParameterName(int index, char* text) {
    if (isParameter(index))
        copyText(kParameters[index].name, text);
}
