#pragma once

#include "platform/types.h"

namespace VSTGUI {

using CPoint = platform::Point;
using CRect = platform::Rect;
using CColor = platform::Color;
using CFontDesc = platform::Font;

using enum platform::ButtonState;
using enum platform::TextAlignment;

inline constexpr CColor kBlackColor{0, 0, 0, 255};
inline constexpr CColor kWhiteColor{255, 255, 255, 255};

inline constexpr CFontDesc kNormalFont{"Arial", 12};
inline constexpr CFontDesc kNormalFontSmall{"Arial", 11};
inline constexpr CFontDesc kNormalFontSmaller{"Arial", 10};

enum CMouseEventResult {
    kMouseEventNotImplemented = 0,
    /// After a press: the moves and the release go to this view alone.
    kMouseEventHandled = 1,
    kMouseDownEventHandledButDontNeedMovedOrUpEvents = 3,
};

/// A key handler's answers.
inline constexpr int kKeyUsed = 1;
inline constexpr int kKeyNotUsed = -1;

enum KnobMode : int { kCircularMode, kRelativeCircularMode, kLinearMode };

} // namespace VSTGUI
