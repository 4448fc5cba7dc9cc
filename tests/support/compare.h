// Shared by the native tests and those of the DLL.
#pragma once

#include "tools/host/hosted_effect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

inline constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

using HostCalls = std::vector<HostCall>;

inline std::ostream& operator<<(std::ostream& out, const HostCall& call) {
    return out << "{opcode " << call.opcode << ", index " << call.index << ", " << call.value
               << "}";
}

/// What the host hears of one complete edit that reports one value.
inline HostCalls editOf(int index, float value) {
    return {{audioMasterBeginEdit, index},
            {audioMasterAutomate, index, value},
            {audioMasterEndEdit, index}};
}

/// The largest difference from frame `start` on; NaN if there is one.
template <class Sample>
double largestDifference(const Stereo<Sample>& a, const Stereo<Sample>& b, int start = 0) {
    double largest = 0;
    for (int i = start; i < a.frames(); ++i) {
        for (const double difference : {a.left[i] - b.left[i], a.right[i] - b.right[i]}) {
            if (std::isnan(difference))
                return difference;
            largest = std::max(largest, std::abs(difference));
        }
    }
    return largest;
}

template <class Sample>
double peakOf(const Stereo<Sample>& audio) {
    return largestDifference(audio, Stereo<Sample>(audio.frames()));
}

inline std::array<float, 6> valuesOf(HostedEffect& effect) {
    std::array<float, 6> values{};
    for (int index = 0; index < std::ssize(values); ++index)
        values[index] = effect.get(index);
    return values;
}
