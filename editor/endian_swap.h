#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

/// Preset and bank files are little-endian on every machine.
struct EndianSwap {
    static constexpr bool bigEndian = std::endian::native == std::endian::big;

    static constexpr float swapFloat(float value) { return reversed(value); }

    // Both convert to the files' byte order, or back.
    static constexpr float littleEndian(float value) {
        return bigEndian ? swapFloat(value) : value;
    }
    static constexpr std::uint16_t littleEndian(std::uint16_t value) {
        return bigEndian ? reversed(value) : value;
    }

    template <class Number>
    static constexpr Number reversed(Number number) {
        auto bytes = std::bit_cast<std::array<std::byte, sizeof number>>(number);
        std::reverse(bytes.begin(), bytes.end());
        return std::bit_cast<Number>(bytes);
    }
};
