/*
 * Turns mouse presses into values and reports for three kinds of control. The switch opens and
 * closes its edit within the press. The push button opens its edit at the press, follows the
 * pointer while the button is held, and closes the edit at the release or a cancel. The splash
 * area has no edit: it hands its view to the frame and notifies the listener.
 */
#include "gui/buttons.h"

#include "gui/frame.h"

#include <cmath>

namespace VSTGUI {

// ---- COnOffButton

COnOffButton::COnOffButton(const CRect& size, CControlListener* listener, int tag,
                           CBitmap* background, Style /*style*/)
    : CControl(size, listener, tag, background) {}

void COnOffButton::draw(CDrawContext* context) {
    // A bitmap 40 rows high gives 20, where the lower half starts. Without a bitmap the offset
    // stays 0.
    const int imageHeight = getBackground() ? getBackground()->getHeight() / 2 : 0;
    drawBackground(context, {0, value == 0 ? 0 : imageHeight});
    setDirty(false);
}

CMouseEventResult COnOffButton::onMouseDown(CPoint /*where*/, int buttons) {
    if (!(buttons & kLButton))
        return kMouseEventNotImplemented;
    // The fraction is dropped first, so 0.4 counts as 0 and turns to 1.
    const float chosen = std::trunc(value) == 0 ? 1 : 0;
    beginEdit();
    value = chosen;
    if (CFrame* frame = getFrame())
        frame->doIdleStuff();
    value = chosen; // The idle step may have brought an older value from the host.
    notifyListener();
    endEdit();
    return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
}

// ---- CKickButton

CKickButton::CKickButton(const CRect& size, CControlListener* listener, int tag,
                         int heightOfOneImage, CBitmap* background, CPoint offset)
    : CControl(size, listener, tag, background), IMultiBitmapControl(heightOfOneImage),
      offset(offset) {}

void CKickButton::draw(CDrawContext* context) {
    drawBackground(context, offset + CPoint{0, value == 0 ? 0 : heightOfOneImage});
    setDirty(false);
}

CMouseEventResult CKickButton::onMouseDown(CPoint where, int buttons) {
    if (!(buttons & kLButton))
        return kMouseEventNotImplemented;
    // Kept for a pointer that leaves the button and for a cancelled press.
    valueAtPress = value;
    beginEdit();
    // The press counts as a first move, which sets and shows the value. The edit has to be open by
    // now, or the move would be ignored.
    return onMouseMoved(where, buttons);
}

CMouseEventResult CKickButton::onMouseMoved(CPoint where, int buttons) {
    if (buttons & kLButton && isEditing()) {
        // Dragging off the button and back on switches between the two values; the listener hears
        // nothing until the release.
        value = size.isHitBy(where) ? 1 : valueAtPress;
        invalidIfDirty();
    }
    return kMouseEventHandled;
}

CMouseEventResult CKickButton::onMouseUp(CPoint /*where*/, int /*buttons*/) {
    // The value is the one the last move left. Released on the button, the listener gets 1 and
    // then 0; dragged off after a press at 0, it gets just the 0.
    if (value != 0)
        notifyListener();
    value = 0;
    notifyListener();
    invalidIfDirty();
    endEdit();
    return kMouseEventHandled;
}

void CKickButton::onMouseCancel() {
    // Restored before the base class ends the edit, so that the listener finds the old value when
    // it is told of the end. No change of value is reported.
    value = valueAtPress;
    CControl::onMouseCancel();
}

bool CKickButton::isTypeOf(std::string_view name) const {
    return name == "CKickButton" || CControl::isTypeOf(name);
}

// ---- CSplashScreen

CSplashScreen::CSplashScreen(const CRect& size, CControlListener* listener, int tag,
                             CView* modalView)
    : CControl(size, listener, tag, nullptr), modalView(modalView) {}

CMouseEventResult CSplashScreen::onMouseDown(CPoint /*where*/, int buttons) {
    CFrame* frame = getFrame();
    if (!(buttons & kLButton) || !frame)
        return kMouseEventNotImplemented;
    // Shown before the listener is notified, so a listener that calls `unSplash` at once finds the
    // view in place.
    frame->setModalView(modalView);
    notifyListener();
    return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
}

void CSplashScreen::unSplash() {
    if (CFrame* frame = getFrame(); frame && frame->getModalView() == modalView)
        frame->setModalView(nullptr);
}

} // namespace VSTGUI
