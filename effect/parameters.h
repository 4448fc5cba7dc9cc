// The six parameters, and the one mapping from a normalised value to steps and units.
#pragma once

#include <array>
#include <string_view>

enum Parameter : int { kOnOff, kMaximize, kTexture, kKnee, kRelease, kCeiling };
inline constexpr int kNumParams = 6;

constexpr bool isParameter(int index) {
    return index >= 0 && index < kNumParams;
}

struct ParameterInfo {
    std::string_view name;
    std::string_view label;
    float steps;    ///< how many steps the range 0 to 1 spans
    float stepSize; ///< in the label's unit
};

inline constexpr std::array<ParameterInfo, kNumParams> kParameters{{
    {"On/Off", "", 1, 1},
    {"Maximize", "dB", 200, 0.1F},
    {"Texture", "ms", 240, 0.01F},
    {"Knee", "dB", 200, 0.1F},
    {"Release", "ms", 300, 1},
    {"Ceiling", "dB", 200, -0.1F},
}};

/// The On/Off parameter: exactly 0 means on.
constexpr bool isPowerOn(float value) {
    return value == 0;
}

/// The whole steps that `value` stands for; Ceiling counts them down from 1. Whatever the value,
/// they stay between 0 and twice the parameter's range.
int stepCount(int index, float value);

/// The number that the host and the editor show, in the label's unit.
float shownValue(int index, float value);

/// A host may store any float. One that is not finite becomes the end of the range at which it
/// acts.
float finiteValue(int index, float value);
