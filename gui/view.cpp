/*
 * Gives views their default behaviour: draw the background, decline events, and find the frame and
 * window position by walking up the parents. Repaint requests take that same path, so a detached
 * view's request reaches no window.
 */
#include "gui/view.h"

#include "gui/frame.h"

namespace VSTGUI {

CView::CView(const CRect& size, CBitmap* background) : size(size), background(background) {}

// `parent` is left out and keeps its null default. The copy shares the background bitmap but
// starts its own reference count at one.
CView::CView(const CView& other)
    : ReferenceCounted(other), size(other.size), background(other.background), dirty(other.dirty),
      mouseEnabled(other.mouseEnabled), transparent(other.transparent),
      focusWanted(other.focusWanted) {}

void CView::draw(CDrawContext* context) {
    drawBackground(context);
    setDirty(false);
}

void CView::drawBackground(CDrawContext* context, CPoint offset) const {
    if (background)
        background->draw(context, size, offset);
}

void CView::invalid() {
    // The request covers what the flag stood for, so the next idle step need not ask again.
    setDirty(false);
    if (CFrame* frame = getFrame())
        frame->invalidRect(size.movedBy(originInFrame()));
}

void CView::invalidIfDirty() {
    if (isDirty())
        invalid();
}

CMouseEventResult CView::onMouseDown(CPoint /*where*/, int /*buttons*/) {
    return kMouseEventNotImplemented;
}

CMouseEventResult CView::onMouseMoved(CPoint /*where*/, int /*buttons*/) {
    return kMouseEventNotImplemented;
}

CMouseEventResult CView::onMouseUp(CPoint /*where*/, int /*buttons*/) {
    return kMouseEventNotImplemented;
}

CMouseEventResult CView::onMouseEntered(CPoint /*where*/, int /*buttons*/) {
    return kMouseEventNotImplemented;
}

CMouseEventResult CView::onMouseExited(CPoint /*where*/, int /*buttons*/) {
    return kMouseEventNotImplemented;
}

bool CView::onWheel(CPoint /*where*/, float /*distance*/, int /*buttons*/) {
    return false;
}

int CView::onKeyDown(const VstKeyCode& /*key*/) {
    return kKeyNotUsed;
}

int CView::onKeyUp(const VstKeyCode& /*key*/) {
    return kKeyNotUsed;
}

CView* CView::getViewAt(CPoint where) {
    return mouseEnabled && size.isHitBy(where) ? this : nullptr;
}

CFrame* CView::getFrame() {
    // The walk ends at a CFrame, which returns itself, or at a view without a parent.
    return parent ? parent->getFrame() : nullptr;
}

// Sums the corners of the ancestors and leaves out the view's own: inside a container at (10, 20),
// itself in a frame at (0, 0), a view at (5, 5) gets (10, 20).
CPoint CView::originInFrame() const {
    return parent ? parent->originInFrame() + parent->size.topLeft() : CPoint{};
}

} // namespace VSTGUI
