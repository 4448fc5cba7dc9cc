/*
 * Maps knob values to display numbers and prints them with their units, cutting any text that
 * would overrun the buffer.
 */
#include "editor/value_texts.h"

#include "editor/kit.h"
#include "effect/parameters.h"

#include <cstdio>

float displayValue(int index, float value) {
    return index == kCeiling && value == 1 ? 0 : shownValue(index, value);
}

void formatDecibels(float value, char* text) {
    std::snprintf(text, CParamDisplay::kTextCapacity, "%2.2f dB", value);
}

void formatMilliseconds(float value, char* text) {
    std::snprintf(text, CParamDisplay::kTextCapacity, "%2.2f ms", value);
}

void formatWholeMilliseconds(float value, char* text) {
    // The cast drops the fraction: 99.9 gives "99 ms".
    std::snprintf(text, CParamDisplay::kTextCapacity, "%d ms", static_cast<int>(value));
}
