/*
 * Draws a rotary control as one image of a film strip and puts a separate value display on the
 * frame while the pointer hovers or presses. The value chooses a row of the strip, and each draw
 * records the handle point against which the next dirty check measures movement. Pointer events
 * all lead to one function that adds or removes the display once per change of state.
 */
#include "editor/controls/anim_knob.h"

#include <algorithm>

CMyAnimKnob::CMyAnimKnob(const CRect& size, CControlListener* listener, int tag, int imageCount,
                         int imageHeight, CBitmap* background, CPoint offset)
    : CMyKnob(size, listener, tag, background, nullptr, offset), IMultiBitmapControl(imageHeight),
      frameCount(imageCount) {
    // With a background and a nonzero height this replaces the count passed in by the strip's
    // height divided by the image height.
    setHeightOfOneImage(imageHeight);
    setInsetValue(0);
}

CMyAnimKnob::CMyAnimKnob(const CMyAnimKnob& other)
    : CMyKnob(other), IMultiBitmapControl(other), inverted(other.inverted),
      frameCount(other.frameCount) {
    setHeightOfOneImage(heightOfOneImage);
}

bool CMyAnimKnob::isTypeOf(std::string_view name) const {
    return name == "CMyAnimKnob" || CMyKnob::isTypeOf(name);
}

// ---- The film strip

void CMyAnimKnob::setHeightOfOneImage(int height) {
    heightOfOneImage = height;
    if (getBackground() && height != 0)
        frameCount = static_cast<std::int16_t>(getBackground()->getHeight() / height);
}

/// The value picks a row of the strip; the image that holds that row is shown.
int CMyAnimKnob::imageTop() const {
    // The negated test catches NaN as well as negative values; NaN would otherwise reach the cast
    // to int below, which is undefined.
    if (!(value >= 0) || heightOfOneImage < 1 || frameCount < 1)
        return 0;
    const float position = std::min(value, 1.0F);
    const auto span = static_cast<float>(heightOfOneImage * (frameCount - 1));
    const auto row = static_cast<int>((inverted ? 1 - position : position) * span);
    // Rounds down to the top of an image. With 101 images of 112 pixels, 0.456 gives row 5107, and
    // taking off the remainder 67 leaves 5040, the top of image 45.
    return row - row % heightOfOneImage;
}

void CMyAnimKnob::draw(CDrawContext* context) {
    drawBackground(context, {0, imageTop()});
    valueToPoint(lastDrawnPoint);
    setDirty(false);
}

bool CMyAnimKnob::isDirty() const {
    CPoint point;
    valueToPoint(point);
    return hasDirtyFlag() || (point != lastDrawnPoint && CMyKnob::isDirty());
}

// ---- The value display

CMouseEventResult CMyAnimKnob::onMouseEntered(CPoint /*where*/, int /*buttons*/) {
    showDisplay(true);
    return kMouseEventNotImplemented;
}

CMouseEventResult CMyAnimKnob::onMouseExited(CPoint /*where*/, int /*buttons*/) {
    showDisplay(false);
    return kMouseEventNotImplemented;
}

CMouseEventResult CMyAnimKnob::onMouseDown(CPoint where, int buttons) {
    showDisplay(true);
    return CMyKnob::onMouseDown(where, buttons);
}

CMouseEventResult CMyAnimKnob::onMouseUp(CPoint where, int buttons) {
    showDisplay(false);
    return CMyKnob::onMouseUp(where, buttons);
}

void CMyAnimKnob::onMouseCancel() {
    showDisplay(false);
    CMyKnob::onMouseCancel();
}

void CMyAnimKnob::showDisplay(bool show) {
    CFrame* frame = getFrame();
    // A repeated request ends here, so a press after the pointer has entered does not add the
    // display a second time.
    if (!frame || !valueDisplay || displayShown == show)
        return;
    if (show)
        frame->addView(valueDisplay);
    else
        frame->removeView(valueDisplay);
    frame->setDirty(true);
    displayShown = show;
}
