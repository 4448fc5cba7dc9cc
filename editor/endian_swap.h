#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>

/// Preset and bank files are little-endian on every machine.
struct EndianSwap {
    static constexpr bool bigEndian = std::endian::native == std::endian::big;

    static constexpr float swapFloat(float value) { return reversed(value); }

    /// Converts a number to the files' byte order, or back.
    template <class Number>
    static constexpr Number littleEndian(Number number) {
        return bigEndian ? reversed(number) : number;
    }

    template <class Number>
    static constexpr Number reversed(Number number) {
        auto bytes = std::bit_cast<std::array<std::byte, sizeof number>>(number);
        std::reverse(bytes.begin(), bytes.end());
        return std::bit_cast<Number>(bytes);
    }
};
