// The values that pass between the portable code and a back end.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

namespace platform {

/// Whole pixels; `h` grows to the right and `v` downwards.
struct Point {
    int h = 0;
    int v = 0;

    friend bool operator==(Point, Point) = default;
    friend Point operator+(Point a, Point b) { return {a.h + b.h, a.v + b.v}; }
    friend Point operator-(Point a, Point b) { return {a.h - b.h, a.v - b.v}; }
};

/// `right` and `bottom` lie one past the last pixel.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static Rect at(Point corner, int width, int height) {
        return {corner.h, corner.v, corner.h + width, corner.v + height};
    }

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool empty() const { return right <= left || bottom <= top; }
    Point topLeft() const { return {left, top}; }

    /// The test for the pointer, to which all four edges count as inside.
    bool isHitBy(Point p) const {
        return p.h >= left && p.h <= right && p.v >= top && p.v <= bottom;
    }

    Rect movedBy(Point step) const { return at(topLeft() + step, width(), height()); }

    Rect clippedTo(const Rect& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 255;

    friend bool operator==(Color, Color) = default;
};

struct Font {
    const char* name;
    int pixelSize; ///< the height of the em
};

enum TextAlignment { kLeftText, kCenterText, kRightText };

/// The bits of a pointer event's button state.
enum ButtonState : int {
    kLButton = 0x02,
    kMButton = 0x04,
    kRButton = 0x08,
    kShift = 0x10,
    kControl = 0x20,
    kAlt = 0x40,
    kDoubleClick = 0x400,
};

struct MenuItem {
    std::string title;
    bool separator = false;
    bool checked = false;
};

struct FileDialog {
    enum Purpose { kOpen, kSave } purpose;
    const char* title;
    const char* filterName;
    const char* extension; ///< without its dot
};

using NativeWindow = void*;

/// Never 0.
using ThreadId = std::uintptr_t;

} // namespace platform
