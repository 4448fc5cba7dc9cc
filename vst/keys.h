#pragma once

#include <cstdint>

/// A key as the host reports it.
struct VstKeyCode {
    std::int32_t character;
    std::uint8_t virt;     ///< a VKEY_ code, or 0 for a key that is only a character
    std::uint8_t modifier; ///< MODIFIER_ bits
};

static_assert(sizeof(VstKeyCode) == 8);

inline constexpr std::uint8_t VKEY_LEFT = 11;
inline constexpr std::uint8_t VKEY_UP = 12;
inline constexpr std::uint8_t VKEY_RIGHT = 13;
inline constexpr std::uint8_t VKEY_DOWN = 14;

inline constexpr std::uint8_t MODIFIER_SHIFT = 1;
