#pragma once

#include "gui/control.h"
#include "gui/view_container.h"

namespace VSTGUI {

/// What a frame needs from the editor that opened it. The calls that reach the host may close the
/// frame before they return.
class VSTGUIEditorInterface {
public:
    virtual ~VSTGUIEditorInterface() = default;
    /// An idle step in the middle of a click, so that the control shows before it reports.
    virtual void doIdleStuff() = 0;
    virtual int getKnobMode() const = 0;
    virtual void beginEdit(int index) = 0;
    virtual void endEdit(int index) = 0;
};

/// The outermost container: it owns the native window and routes its events to the views.
class CFrame final : public CViewContainer, private platform::WindowEvents {
public:
    CFrame(const CRect& size, platform::NativeWindow parentWindow, VSTGUIEditorInterface* editor);
    ~CFrame() override;

    /// Ends every open edit, destroys the window and lets go of the views and the editor. A handler
    /// that is still running keeps the frame itself alive, but reaches nothing through it.
    void close();

    /// Has every dirty view repainted.
    void idle() { invalidIfDirty(); }
    void invalidRect(const CRect& area);
    void paintNow();

    /// The modal view lies over all others and alone takes the pointer. Null removes it.
    void setModalView(CView* view);
    CView* getModalView() const { return modalView; }

    /// The focus view takes the keys. Every press clears it first.
    void setFocusView(CView* view);
    CView* getFocusView() const { return focusView; }
    int onKeyDown(const VstKeyCode& key) override;
    int onKeyUp(const VstKeyCode& key) override;

    // Passed on to the editor.
    void doIdleStuff();
    int getKnobMode() const { return editor ? editor->getKnobMode() : kCircularMode; }
    void beginEdit(CControl* control);
    void endEdit(CControl* control);

    CFrame* getFrame() override { return this; }
    platform::NativeWindow getSystemWindow() const { return window ? window->handle() : nullptr; }

private:
    void paint(platform::Canvas& canvas, const CRect& area) override;
    void pointerDown(CPoint where, int pressed, int buttons) override;
    void pointerMoved(CPoint where, int buttons) override;
    void pointerUp(CPoint where, int buttons) override;
    void pointerLeft(CPoint where) override;
    void captureLost() override;
    bool wheelTurned(CPoint where, float notches, int buttons) override;

    Ref<CView> viewUnder(CPoint where);
    void leaveHoveredView(CPoint where, int buttons);
    Ref<CView> finishDrag();
    int offerKey(int (CView::*handler)(const VstKeyCode&), const VstKeyCode& key);

    VSTGUIEditorInterface* editor;
    Ref<CView> modalView;
    Ref<CView> focusView;
    Ref<CView> hoveredView;
    Ref<CView> draggedView;
    int draggingButton = 0; ///< the one that began the drag
    /// One entry for each edit that has begun and not ended.
    std::vector<Ref<CControl>> openEdits;
    std::unique_ptr<platform::Window> window;
};

} // namespace VSTGUI
