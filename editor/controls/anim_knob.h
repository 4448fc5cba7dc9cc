#pragma once

#include "editor/controls/knob.h"

/// A knob drawn from a film strip. It shows its value display while it is hovered or pressed.
class CMyAnimKnob final : public CMyKnob, public IMultiBitmapControl {
public:
    CMyAnimKnob(const CRect& size, CControlListener* listener, int tag, int imageCount,
                int imageHeight, CBitmap* background, CPoint offset = {});
    /// The copy has no value display.
    CMyAnimKnob(const CMyAnimKnob& other);

    void draw(CDrawContext* context) override;
    /// A change of value counts only if it moves the handle point to another pixel.
    bool isDirty() const override;
    CMouseEventResult onMouseDown(CPoint where, int buttons) override;
    CMouseEventResult onMouseUp(CPoint where, int buttons) override;
    void onMouseCancel() override;
    CMouseEventResult onMouseEntered(CPoint where, int buttons) override;
    CMouseEventResult onMouseExited(CPoint where, int buttons) override;
    bool isTypeOf(std::string_view name) const override;
    Ref<CView> newCopy() const override { return makeRef<CMyAnimKnob>(*this); }

    /// Also counts the strip's images anew.
    void setHeightOfOneImage(int height) override;

    /// Not owned. Its rectangle is in the window's coordinates.
    CParamDisplay* valueDisplay = nullptr;
    /// The strip runs from the maximum to the minimum.
    bool inverted = false;

private:
    int imageTop() const;
    void showDisplay(bool show);

    int frameCount;
    CPoint lastDrawnPoint;
    bool displayShown = false;
};
