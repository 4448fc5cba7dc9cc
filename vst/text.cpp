/*
 * Writes terminated text into the caller's buffers. The other functions end in copyPaddedText, so
 * each buffer needs room for the limit plus one byte.
 */
#include "vst/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

void copyText(std::string_view text, char* buffer) {
    copyPaddedText(text, buffer, text.size());
}

void copyPaddedText(std::string_view text, char* buffer, std::size_t limit) {
    const std::size_t length = text.copy(buffer, limit);
    std::fill(buffer + length, buffer + limit + 1, '\0');
}

void float2string(float value, char* buffer, std::size_t limit) {
    double whole = 0;
    double fraction = std::modf(std::abs(double{value}), &whole);

    char text[32] = {'-'};
    // Digits overwrite the minus sign unless the value is below zero. With limit 8, -2.5 gives
    // "-2.50000" and 2.5 gives "2.500000".
    char* end = std::to_chars(text + (value < 0 ? 1 : 0), text + 16, static_cast<int>(whole)).ptr;
    *end++ = '.';
    // Exact: a float's fraction times ten always fits a double.
    while (end != std::end(text)) {
        fraction = std::modf(fraction * 10, &whole);
        *end++ = static_cast<char>('0' + whole);
    }
    copyPaddedText({text, end}, buffer, limit);
}
