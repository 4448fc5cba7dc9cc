#pragma once

#include "gui/bitmap.h"
#include "vst/keys.h"

namespace VSTGUI {

class CFrame;
class CViewContainer;

/// A rectangle of the window that draws itself and may take events. Its rectangle, its drawing and
/// the points of its events are all in its parent's coordinates.
///
/// The frame keeps a view alive while one of its handlers runs, so a handler may remove the view
/// or close the window.
class CView : public ReferenceCounted {
public:
    explicit CView(const CRect& size, CBitmap* background = nullptr);
    /// The copy is attached to nothing.
    CView(const CView& other);

    virtual void draw(CDrawContext* context);

    /// Whether the frame's next idle step should have the view repainted.
    virtual bool isDirty() const { return dirty; }
    virtual void setDirty(bool state) { dirty = state; }
    /// Asks for the repaint now.
    void invalid();
    virtual void invalidIfDirty();

    virtual CMouseEventResult onMouseDown(CPoint where, int buttons);
    virtual CMouseEventResult onMouseMoved(CPoint where, int buttons);
    virtual CMouseEventResult onMouseUp(CPoint where, int buttons);
    /// Comes in place of the release when a drag loses the pointer or its window.
    virtual void onMouseCancel() {}
    virtual CMouseEventResult onMouseEntered(CPoint where, int buttons);
    virtual CMouseEventResult onMouseExited(CPoint where, int buttons);
    virtual bool onWheel(CPoint where, float distance, int buttons);
    virtual int onKeyDown(const VstKeyCode& key);
    virtual int onKeyUp(const VstKeyCode& key);
    /// The window has gone, and its editor may go next.
    virtual void onFrameClosed() {}

    virtual bool isTypeOf(std::string_view name) const { return name == "CView"; }
    /// Null for a kind of view that cannot be copied.
    virtual Ref<CView> newCopy() const { return nullptr; }

    /// The view that takes the pointer at `where`: this one, one inside it, or none.
    virtual CView* getViewAt(CPoint where);
    /// Null while the view is not attached to a window.
    virtual CFrame* getFrame();
    /// Where the (0, 0) of the view's coordinates lies in the window.
    CPoint originInFrame() const;

    const CRect& getViewSize() const { return size; }
    CBitmap* getBackground() const { return background; }
    void setBackground(CBitmap* bitmap) { background = bitmap; }
    bool getMouseEnabled() const { return mouseEnabled; }
    void setMouseEnabled(bool state) { mouseEnabled = state; }
    bool getTransparency() const { return transparent; }
    void setTransparency(bool state) { transparent = state; }
    bool wantsFocus() const { return focusWanted; }
    void setWantsFocus(bool state) { focusWanted = state; }

protected:
    /// Draws the background bitmap, if there is one, from the source offset.
    void drawBackground(CDrawContext* context, CPoint offset = {}) const;

    bool hasDirtyFlag() const { return dirty; }

    const CRect size;

private:
    friend CViewContainer;

    CView* parent = nullptr;
    Ref<CBitmap> background;
    bool dirty = false;
    bool mouseEnabled = true;
    bool transparent = false;
    bool focusWanted = false;
};

} // namespace VSTGUI
