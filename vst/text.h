// Texts for the host's buffers. A limit counts characters; the terminator takes one byte more.
#pragma once

#include <cstddef>
#include <string_view>

inline constexpr std::size_t kParameterTextLimit = 8;
inline constexpr std::size_t kEffectNameLimit = 32;
inline constexpr std::size_t kVendorTextLimit = 64;

/// Writes `text` and its terminator, and nothing after that.
void copyText(std::string_view text, char* buffer);

/// Writes exactly `limit` + 1 bytes: `text`, cut to `limit` characters, then zeros.
void copyPaddedText(std::string_view text, char* buffer, std::size_t limit);

/// Writes a number below 10^9 in magnitude as exactly `limit` characters. The digits are cut, not
/// rounded, and a negative zero has no sign.
void float2string(float value, char* buffer, std::size_t limit);
