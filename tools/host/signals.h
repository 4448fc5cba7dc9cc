// Generated test signals. Each is the same every time, and its peaks stay within full scale.
#pragma once

#include "tools/host/hosted_effect.h"

enum class Signal {
    kDrums,  ///< a beat over a pad; raised by 10 dB, it sits in a knee of a few decibels
    kNoise,  ///< white
    kBass,   ///< a 30 Hz sine: a held peak leaves its window at almost every sample
    kBursts, ///< loud tone bursts between stretches of silence
};

inline constexpr Signal kSignals[] = {Signal::kDrums, Signal::kNoise, Signal::kBass,
                                      Signal::kBursts};

const char* nameOf(Signal signal);

/// `Sample` is float or double.
template <class Sample>
Stereo<Sample> generate(Signal signal, double sampleRate, double seconds);
