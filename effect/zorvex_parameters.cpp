// The effect's parameters: their storage, their texts and what they mean to the limiter.
#include "effect/zorvex.h"

#include "effect/dsp/decibels.h"
#include "effect/shared_records.h"
#include "vst/text.h"

#include <algorithm>

namespace {

/// Processing takes its decibels in double; the shown ones are floats.
double decibels(int index, float value) {
    return stepCount(index, value) * (index == kCeiling ? -0.1 : 0.1);
}

} // namespace

void Zorvex::setParameter(int index, float value) {
    if (!isParameter(index))
        return;
    shared::store(currentProgram().values[index], value);
    applyParameter(index, value);
}

void Zorvex::applyParameter(int index, float value) {
    currentValues[index] = value;
    Limiter::Settings& settings = limiter.settings;
    switch (static_cast<Parameter>(index)) {
    case kOnOff: settings.limiterOn = isPowerOn(value); break;
    case kMaximize: settings.inputGain = levelFromDb(decibels(index, value)); break;
    case kTexture:
        if (value != lastTextureValue)
            applyTexture(value);
        break;
    case kKnee: settings.kneeWidthDb = decibels(index, value); break;
    case kRelease: applyRelease(value); break;
    case kCeiling: settings.ceilingGain = levelFromDb(decibels(index, value)); break;
    }
    showParameter(index, value);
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
    return isParameter(index) ? currentValues[index].load() : 0;
}

void Zorvex::getParameterLabel(int index, char* text) {
    if (isParameter(index))
        copyPaddedText(kParameters[index].label, text, kParameterTextLimit);
}

void Zorvex::getParameterDisplay(int index, char* text) {
    if (index == kOnOff)
        copyText(isPowerOn(currentValues[index]) ? "On" : "Off", text);
    else if (isParameter(index))
        float2string(shownValue(index, currentValues[index]), text, kParameterTextLimit);
}

void Zorvex::getParameterName(int index, char* text) {
    if (isParameter(index))
        copyText(kParameters[index].name, text);
}
