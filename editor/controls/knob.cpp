/*
 * Turns drags, wheel steps and arrow keys into a value, and maps that value to an angle and back.
 * A press opens an edit and records the state on which later moves build; each move goes to the
 * linear or the circular handler, and the release closes the edit. The angle coefficients come
 * from the value range and the two angles, and must be computed before a point is converted either
 * way. Drawing places the handle by the same mapping.
 */
#include "editor/controls/knob.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;
constexpr float kDragPixels = 400; ///< for the whole range
constexpr float kFineStep = 0.1F;

} // namespace

CMyKnob::CMyKnob(const CRect& size, CControlListener* listener, int tag, CBitmap* background,
                 CBitmap* handle, CPoint offset)
    : CControl(size, listener, tag, background), offset(offset),
      radius(static_cast<float>(size.width()) * 0.5F) {
    // A null bitmap leaves the inset at its default of 3 pixels. The class is named because a
    // virtual call does not reach a derived override during construction.
    CMyKnob::setHandleBitmap(handle);
    computeCoefficients();
    setWantsFocus(true);
}

bool CMyKnob::isTypeOf(std::string_view name) const {
    return name == "CMyKnob" || CControl::isTypeOf(name);
}

// ---- Gestures

CMouseEventResult CMyKnob::onMouseDown(CPoint where, int buttons) {
    beginEdit();
    // The reset to the default counts as an edit too. It is closed here because the returned code
    // asks for no release event.
    if (checkDefaultValue(buttons)) {
        endEdit();
        return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
    }

    const CFrame* frame = getFrame();
    const bool linearMode = frame && frame->getKnobMode() == kLinearMode;
    const bool otherKind = buttons & kAlt;
    // Alt flips the mode: linear mode without Alt and any other mode with Alt both give a linear
    // drag. Without a frame the mode counts as not linear.
    linearDrag = buttons & kLButton && linearMode != otherKind;

    dragStart = where;
    dragBaseValue = value;
    setDragRate(buttons);
    // Seeded from the press point, so that the first circular move finds no jump and takes the
    // value there.
    lastCircularValue = valueFromPoint(where - size.topLeft());
    // A circular drag takes the value at the press point; a linear one waits for a move.
    lastDragPoint = linearDrag ? where : CPoint{-1, -1};
    return onMouseMoved(where, buttons);
}

CMouseEventResult CMyKnob::onMouseMoved(CPoint where, int buttons) {
    if (!(buttons & kLButton) || where == lastDragPoint)
        return kMouseEventHandled;
    lastDragPoint = where;

    if (linearDrag)
        dragLinearly(where, buttons);
    else
        dragCircularly(where);

    if (value != oldValue)
        notifyListener();
    invalidIfDirty();
    return kMouseEventHandled;
}

CMouseEventResult CMyKnob::onMouseUp(CPoint /*where*/, int /*buttons*/) {
    endEdit();
    return kMouseEventHandled;
}

void CMyKnob::setDragRate(int buttons) {
    // With the default factor of 1.5, a drag with Shift needs 600 pixels for the whole range.
    const float dragRange = buttons & kShift ? zoomFactor * kDragPixels : kDragPixels;
    valuePerPixel = (vmax - vmin) / dragRange;
    dragButtons = buttons;
}

void CMyKnob::dragLinearly(CPoint where, int buttons) {
    // v grows downwards, so its difference is taken the other way round: 30 pixels up and 10 to
    // the right count as 40.
    const auto pixels = static_cast<float>((dragStart.v - where.v) + (where.h - dragStart.h));
    if (buttons != dragButtons) {
        // The new rate counts from here on, so the value does not jump.
        const float oldRate = valuePerPixel;
        setDragRate(buttons);
        // At 100 pixels, a range of 1 and a zoom factor of 2, pressing Shift lowers the rate from
        // 0.0025 to 0.00125. The base gains 0.125, which is just what the pixels lose.
        dragBaseValue += (oldRate - valuePerPixel) * pixels;
    }
    value = pixels * valuePerPixel + dragBaseValue;
    // Only the value is limited, not the base, so a pointer dragged past an end must come back as
    // far before the value moves again.
    bounceValue();
}

void CMyKnob::dragCircularly(CPoint where) {
    // A jump of more than half the range means that the pointer has crossed the gap.
    const float half = (vmax - vmin) * 0.5F;
    const float pointed = valueFromPoint(where - size.topLeft());
    // On a crossing lastCircularValue stays as it was. Going from 0.9 to 0.1 in a range of 0 to 1
    // gives 1, and the value stays there until the pointer is within half the range of 0.9 again.
    if (lastCircularValue - pointed > half)
        value = vmax;
    else if (pointed - lastCircularValue > half)
        value = vmin;
    else
        value = lastCircularValue = pointed;
}

bool CMyKnob::onWheel(CPoint /*where*/, float distance, int buttons) {
    if (!getMouseEnabled())
        return false;
    stepBy(buttons & kShift ? distance * kFineStep : distance);
    return true;
}

int CMyKnob::onKeyDown(const VstKeyCode& key) {
    const float step = key.modifier & MODIFIER_SHIFT ? kFineStep : 1;
    switch (key.virt) {
    case VKEY_UP:
    case VKEY_RIGHT: stepBy(step); return kKeyUsed;
    case VKEY_DOWN:
    case VKEY_LEFT: stepBy(-step); return kKeyUsed;
    default: return kKeyNotUsed;
    }
}

void CMyKnob::stepBy(float step) {
    value += step * wheelInc;
    bounceValue();
    // A step has no press and release around it, so it opens and closes an edit of its own, and
    // only when there is something to report.
    if (isDirty() && listener) {
        beginEdit();
        notifyListener();
        endEdit();
    }
}

// ---- Angles

void CMyKnob::setStartAngle(float angle) {
    startAngle = angle;
    computeCoefficients();
}

void CMyKnob::setRangeAngle(float angle) {
    rangeAngle = angle;
    computeCoefficients();
}

void CMyKnob::computeCoefficients() {
    // With a range of 0 to 1 and the default angles this gives about -0.212 per radian, 0.833 at
    // angle zero and a half gap of 0.785, an eighth of a turn.
    valuePerRadian = (vmax - vmin) / rangeAngle;
    valueAtZeroAngle = vmin - valuePerRadian * startAngle;
    halfGapAngle = (kFullTurn - std::abs(rangeAngle)) * 0.5F;
    CControl::setDirty(true);
}

void CMyKnob::valueToPoint(CPoint& point) const {
    float angle = (value - valueAtZeroAngle) / valuePerRadian;
    if (!std::isfinite(angle)) // The host may send any value.
        angle = startAngle;
    const float reach = radius - static_cast<float>(inset);
    point.h = static_cast<int>(std::cos(angle) * reach + radius + 0.5F); // NOLINT(*-roundings)
    // The sine is subtracted because angles run counter-clockwise while v grows downwards; adding
    // 0.5 before the cast rounds to the nearest pixel.
    point.v = static_cast<int>(radius - std::sin(angle) * reach + 0.5F); // NOLINT(*-roundings)
}

float CMyKnob::valueFromPoint(CPoint point) const {
    float angle =
        std::atan2(radius - static_cast<float>(point.v), static_cast<float>(point.h) - radius);
    if (angle < 0)
        angle += kFullTurn;

    // Measure counter-clockwise, from the end at which the sweep begins in that direction.
    const bool clockwise = rangeAngle < 0;
    const float nearEnd = clockwise ? vmax : vmin;
    const float farEnd = clockwise ? vmin : vmax;
    const float sweep = std::abs(rangeAngle);
    // With the default angles, straight up is 90 degrees and becomes 90 - 225 + 270 = 135, half of
    // the 270-degree sweep, so it gives the middle of the range.
    angle -= startAngle;
    if (clockwise)
        angle += sweep;

    // Each end takes the half of the gap that lies next to it.
    float wrapped = angle;
    if (angle < 0)
        wrapped += kFullTurn;
    else if (angle > 2 * std::numbers::pi)
        wrapped -= kFullTurn;
    // This test must come first, since the next one would also accept these angles. With a sweep
    // of 270 degrees and a half gap of 45, 330 gives the near end and 290 the far end.
    if (wrapped > halfGapAngle + sweep)
        return nearEnd;
    if (wrapped > sweep)
        return farEnd;

    // The wrapped copy served only to find the gap; now the angle itself is brought into the
    // sweep. A pointer at 355 degrees becomes 400 with the default angles, and then 40.
    if (angle > halfGapAngle + sweep)
        angle -= kFullTurn;
    else if (angle < -halfGapAngle)
        angle += kFullTurn;
    return angle * valuePerRadian + nearEnd;
}

// ---- Drawing

void CMyKnob::setColorShadowHandle(CColor color) {
    colorShadowHandle = color;
    setDirty(true);
}

void CMyKnob::setColorHandle(CColor color) {
    colorHandle = color;
    setDirty(true);
}

void CMyKnob::setHandleBitmap(CBitmap* bitmap) {
    handleBitmap = bitmap;
    if (bitmap)
        inset = (bitmap->getWidth() + 5) / 2; // half its width and 2.5 pixels
}

void CMyKnob::draw(CDrawContext* context) {
    drawBackground(context, offset);
    drawHandle(context);
    setDirty(false);
}

void CMyKnob::drawHandle(CDrawContext* context) {
    CPoint handle;
    valueToPoint(handle);
    handle = handle + size.topLeft();

    if (handleBitmap) {
        const int width = handleBitmap->getWidth();
        const int height = handleBitmap->getHeight();
        const CPoint corner = handle - CPoint{width / 2, height / 2};
        handleBitmap->drawTransparent(context, CRect::at(corner, width, height));
        return;
    }

    const CPoint centre = size.topLeft() + CPoint{size.width() / 2, size.height() / 2};
    const auto drawLine = [&](CColor color, CPoint shift) {
        context->setFrameColor(color);
        context->moveTo(handle + shift);
        context->lineTo(centre + shift);
    };
    // The shadow goes first, so that the handle's colour stays on top where the two lines overlap.
    drawLine(colorShadowHandle, {-1, 0});
    drawLine(colorHandle, {0, -1});
}
