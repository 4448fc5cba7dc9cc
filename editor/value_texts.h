// The numbers and texts of the knobs' value displays.
#pragma once

/// The effect's display mapping, except that a Ceiling of exactly 1 has no minus sign.
float displayValue(int index, float value);

// Each writes into a buffer of CParamDisplay::kTextCapacity characters.
void formatDecibels(float value, char* text);
void formatMilliseconds(float value, char* text);
void formatWholeMilliseconds(float value, char* text);
