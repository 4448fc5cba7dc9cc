/*
 * Gives controls their edit brackets, their dirty state and their reports. An edit opens with the
 * listener before the frame and closes in the reverse order. A control counts as dirty while its
 * value differs from `oldValue`, so merely storing a value is enough to mark it.
 */
#include "gui/control.h"

#include "gui/frame.h"

namespace VSTGUI {

CControl::CControl(const CRect& size, CControlListener* listener, int tag, CBitmap* background)
    : CView(size, background), listener(listener), tag(tag) {}

void CControl::beginEdit() {
    if (listener)
        listener->controlBeginEdit(this);
    if (CFrame* frame = getFrame()) {
        // Remembered because the control may have left its frame by the time the edit ends.
        edit.frame = frame;
        ++edit.depth;
        frame->setFocusView(this);
        frame->beginEdit(this);
    }
}

void CControl::endEdit() {
    // An edit begun without a frame has a depth of 0, and its end goes to the listener alone.
    if (isEditing()) {
        --edit.depth;
        edit.frame->endEdit(this);
    }
    if (listener)
        listener->controlEndEdit(this);
}

void CControl::setDirty(bool state) {
    CView::setDirty(state);
    if (state)
        oldValue = value == -1 ? 0 : -1; // anything but the value
    else
        oldValue = value;
}

bool CControl::isTypeOf(std::string_view name) const {
    return name == "CControl" || CView::isTypeOf(name);
}

void CControl::bounceValue() {
    if (value > vmax)
        value = vmax;
    else if (value < vmin)
        value = vmin;
}

bool CControl::checkDefaultValue(int buttons) {
    if (buttons != (kControl | kLButton))
        return false;
    beginEdit();
    value = defaultValue;
    // A clean control already at its default reports no change, just the start and end of the
    // edit.
    if (isDirty())
        notifyListener();
    endEdit();
    return true;
}

void CControl::notifyListener() {
    if (listener)
        listener->valueChanged(this);
}

void IMultiBitmapControl::autoComputeHeightOfOneImage() {
    // This class is not a view itself; the cast finds the view that the same object also derives
    // from. If there is none, the height stays as it was.
    if (const auto* view = dynamic_cast<const CView*>(this))
        heightOfOneImage = view->getViewSize().height();
}

} // namespace VSTGUI
