/*
 * Routes native window events to views, and passes the views' repaint requests and edits on to the
 * window and the editor. A view that answers a press with kMouseEventHandled owns the pointer
 * until pointerUp(), captureLost() or close() ends the drag through finishDrag(). Handlers may
 * remove views or close the frame, so the routing code holds references across its calls and tests
 * `window` or getFrame() before relying on them.
 */
#include "gui/frame.h"

#include <algorithm>

namespace VSTGUI {

namespace {

// Handlers expect their parent's coordinates: if the parent's corner lies at (10, 20) in the
// window, a press at (15, 50) arrives as (5, 30).
CPoint localTo(const CView* view, CPoint where) {
    return where - view->originInFrame();
}

/// A control's listener may claim presses with the right button or a modifier key.
bool claimedByListener(CView* view, int buttons) {
    if (!(buttons & (kRButton | kShift | kControl | kAlt)) || !view->isTypeOf("CControl"))
        return false;
    auto* control = static_cast<CControl*>(view);
    CControlListener* listener = control->getListener();
    return listener && listener->controlModifierClicked(control, buttons) != 0;
}

} // namespace

CFrame::CFrame(const CRect& size, platform::NativeWindow parentWindow,
               VSTGUIEditorInterface* editor)
    : CViewContainer(size), editor(editor),
      window(platform::openWindow(parentWindow, size, *this)) {}

CFrame::~CFrame() {
    close();
}

void CFrame::close() {
    // The drag ends first, while the window still exists to release the pointer.
    if (const Ref<CView> view = finishDrag())
        view->onMouseCancel();
    // A control in the middle of an edit may no longer be among the children. The list stays while
    // the host is called, in case the host closes the frame again from there.
    for (CControl* control : std::vector(openEdits)) {
        control->endEdit();
        control->onFrameClosed();
    }
    openEdits.clear();
    onFrameClosed();

    editor = nullptr;
    window.reset();
    modalView = focusView = hoveredView = nullptr;
    removeAllViews();
}

// ---- Drawing

void CFrame::invalidRect(const CRect& area) {
    if (window)
        window->invalidate(area);
}

void CFrame::paintNow() {
    if (window)
        window->paintNow();
}

void CFrame::paint(platform::Canvas& canvas, const CRect& area) {
    // Drawing marks a view as clean, though this paint may show only a part of it.
    invalidIfDirty();
    CDrawContext context(canvas, area);
    draw(&context);
}

// ---- The pointer

Ref<CView> CFrame::viewUnder(CPoint where) {
    CView* view = modalView ? modalView->getViewAt(where) : getViewAt(where);
    return view == this ? nullptr : view;
}

void CFrame::leaveHoveredView(CPoint where, int buttons) {
    // Emptied before the handler runs, so a nested call finds no hovered view to leave a second
    // time. A view removed since it was entered gets no exit.
    const Ref<CView> view = std::move(hoveredView);
    if (view && view->getFrame())
        view->onMouseExited(localTo(view, where), buttons);
}

Ref<CView> CFrame::finishDrag() {
    // Cleared before the pointer is released: should that lead to captureLost(), it finds no drag
    // and sends no cancel.
    Ref<CView> view = std::move(draggedView);
    if (view && window)
        window->capturePointer(false);
    return view;
}

void CFrame::pointerDown(CPoint where, int pressed, int buttons) {
    if (draggedView)
        return;
    const Ref<CFrame> keepAlive = this;
    setFocusView(nullptr);
    leaveHoveredView(where, buttons);

    const Ref<CView> view = viewUnder(where);
    if (!view || claimedByListener(view, buttons))
        return;
    // The handler may have closed the frame, and without a window there is nothing to capture the
    // pointer with.
    if (view->onMouseDown(localTo(view, where), buttons) == kMouseEventHandled && window) {
        window->capturePointer(true);
        draggedView = view;
        draggingButton = pressed;
    }
}

void CFrame::pointerMoved(CPoint where, int buttons) {
    const Ref<CFrame> keepAlive = this;
    if (draggedView && !(buttons & draggingButton))
        captureLost(); // The release went elsewhere.

    // A change of hovered view sends exit and enter in place of a move. While the same view stays
    // under the pointer, with no drag or modal view, nothing is sent. Under a modal view, moves
    // arrive without enter or exit.
    if (!draggedView && !modalView && viewUnder(where) != hoveredView) {
        // Leaving can remove views, so the search is made again afterwards.
        leaveHoveredView(where, buttons);
        hoveredView = viewUnder(where);
        if (const Ref<CView> view = hoveredView)
            view->onMouseEntered(localTo(view, where), buttons);
    } else if (const Ref<CView> view = draggedView ? draggedView
                                       : modalView ? viewUnder(where)
                                                   : nullptr) {
        view->onMouseMoved(localTo(view, where), buttons);
    }
}

void CFrame::pointerUp(CPoint where, int buttons) {
    // With the left button dragging, a release that carries just kRButton leaves the drag running.
    if (!(buttons & draggingButton))
        return;
    const Ref<CFrame> keepAlive = this;
    if (const Ref<CView> view = finishDrag())
        view->onMouseUp(localTo(view, where), buttons);
}

void CFrame::pointerLeft(CPoint where) {
    const Ref<CFrame> keepAlive = this;
    leaveHoveredView(where, 0);
}

void CFrame::captureLost() {
    const Ref<CFrame> keepAlive = this;
    if (const Ref<CView> view = finishDrag())
        view->onMouseCancel();
}

bool CFrame::wheelTurned(CPoint where, float notches, int buttons) {
    if (draggedView)
        return true;
    const Ref<CFrame> keepAlive = this;
    const Ref<CView> view = viewUnder(where);
    return view && view->onWheel(localTo(view, where), notches, buttons);
}

void CFrame::setModalView(CView* view) {
    if (modalView)
        removeView(modalView);
    modalView = view;
    // Appended to the children, so it is drawn after the present ones and hit before them.
    if (modalView)
        addView(modalView);
}

// ---- Keys

void CFrame::setFocusView(CView* view) {
    if (view == focusView)
        return;
    for (CView* affected : {focusView.get(), view}) {
        if (affected && affected->wantsFocus())
            affected->setDirty(true);
    }
    focusView = view;
}

int CFrame::onKeyDown(const VstKeyCode& key) {
    return offerKey(&CView::onKeyDown, key);
}

int CFrame::onKeyUp(const VstKeyCode& key) {
    return offerKey(&CView::onKeyUp, key);
}

int CFrame::offerKey(int (CView::*handler)(const VstKeyCode&), const VstKeyCode& key) {
    const Ref<CFrame> keepAlive = this;
    // Removing a view does not clear `focusView`; a removed one is caught below by its null frame,
    // and the key counts as unused.
    const Ref<CView> view = focusView;
    return view && view->getFrame() ? (view.get()->*handler)(key) : kKeyNotUsed;
}

// ---- The editor

void CFrame::doIdleStuff() {
    if (editor)
        editor->doIdleStuff();
}

void CFrame::beginEdit(CControl* control) {
    // Recorded before the host is told, so a close() from inside that call still ends this edit.
    // Two begins for one control make two entries, and endEdit() erases one at a time.
    openEdits.emplace_back(control);
    if (editor)
        editor->beginEdit(control->getTag());
}

void CFrame::endEdit(CControl* control) {
    if (editor)
        editor->endEdit(control->getTag());
    // Only now: had the host closed the frame meanwhile, `close` must still have found the control.
    if (const auto entry = std::find(openEdits.begin(), openEdits.end(), control);
        entry != openEdits.end())
        openEdits.erase(entry);
}

} // namespace VSTGUI
