#pragma once

#include "editor/kit.h"

/// A rotary control, turned by dragging, the wheel and the arrow keys.
///
/// A drag is linear (up or right raises the value) or circular (the value follows the pointer's
/// angle), as the frame's knob mode says; Alt picks the other kind. Shift makes every gesture
/// finer, and Control with a click restores the default value.
class CMyKnob : public CControl {
public:
    CMyKnob(const CRect& size, CControlListener* listener, int tag, CBitmap* background,
            CBitmap* handle, CPoint offset = {});

    void draw(CDrawContext* context) override;
    CMouseEventResult onMouseDown(CPoint where, int buttons) override;
    CMouseEventResult onMouseUp(CPoint where, int buttons) override;
    CMouseEventResult onMouseMoved(CPoint where, int buttons) override;
    bool onWheel(CPoint where, float distance, int buttons) override;
    int onKeyDown(const VstKeyCode& key) override;
    bool isTypeOf(std::string_view name) const override;
    Ref<CView> newCopy() const override { return makeRef<CMyKnob>(*this); }

    /// The angle of the minimum, in radians counter-clockwise from 3 o'clock.
    virtual void setStartAngle(float angle);
    virtual float getStartAngle() const { return startAngle; }
    /// The sweep from the minimum to the maximum; negative is clockwise.
    virtual void setRangeAngle(float angle);
    virtual float getRangeAngle() const { return rangeAngle; }

    // Both points are relative to the knob's top-left corner.
    virtual void valueToPoint(CPoint& point) const;
    virtual float valueFromPoint(CPoint point) const;

    /// Pixels between the rim and the handle point.
    virtual int getInsetValue() const { return inset; }
    virtual void setInsetValue(int pixels) { inset = pixels; }
    virtual CColor getColorShadowHandle() const { return colorShadowHandle; }
    virtual void setColorShadowHandle(CColor color);
    virtual CColor getColorHandle() const { return colorHandle; }
    virtual void setColorHandle(CColor color);
    virtual CBitmap* getHandleBitmap() const { return handleBitmap; }
    virtual void setHandleBitmap(CBitmap* bitmap);
    /// How many times as far a linear drag must go while Shift is held.
    virtual void setZoomFactor(float factor) { zoomFactor = factor; }
    virtual float getZoomFactor() const { return zoomFactor; }
    virtual void drawHandle(CDrawContext* context);

private:
    void computeCoefficients();
    void setDragRate(int buttons);
    void dragLinearly(CPoint where, int buttons);
    void dragCircularly(CPoint where);
    void stepBy(float step);

    CPoint offset;
    CColor colorHandle = kWhiteColor;
    CColor colorShadowHandle{127, 127, 127, 255};
    Ref<CBitmap> handleBitmap;
    int inset = 3;

    float startAngle = 3.9269907F; // lower left
    float rangeAngle = -4.712389F; // three quarters of a turn, over the top
    float halfGapAngle = 0;
    float valuePerRadian = 0;
    float valueAtZeroAngle = 0;
    float radius;
    float zoomFactor = 1.5F;

    // Every press sets these anew.
    CPoint dragStart;
    CPoint lastDragPoint;
    float lastCircularValue = 0;
    float dragBaseValue = 0;
    float valuePerPixel = 0;
    int dragButtons = 0;
    bool linearDrag = false;
};
