#pragma once

#include "gui/control.h"

namespace VSTGUI {

/// A switch between 0, the upper half of its bitmap, and 1, the lower half.
class COnOffButton final : public CControl {
public:
    /// The switch shows its new state first and reports it afterwards.
    enum Style { kPreListenerUpdate };

    COnOffButton(const CRect& size, CControlListener* listener, int tag, CBitmap* background,
                 Style style);

    void draw(CDrawContext* context) override;
    CMouseEventResult onMouseDown(CPoint where, int buttons) override;
};

/// A push button. At the release it reports 1 if the pointer is still on it, and then always 0.
class CKickButton : public CControl, public IMultiBitmapControl {
public:
    CKickButton(const CRect& size, CControlListener* listener, int tag, int heightOfOneImage,
                CBitmap* background, CPoint offset = {});

    void draw(CDrawContext* context) override;
    CMouseEventResult onMouseDown(CPoint where, int buttons) override;
    CMouseEventResult onMouseMoved(CPoint where, int buttons) override;
    CMouseEventResult onMouseUp(CPoint where, int buttons) override;
    void onMouseCancel() override;
    bool isTypeOf(std::string_view name) const override;

private:
    CPoint offset;
    float valueAtPress = 0;
};

/// An unseen area that, when clicked, shows another view as the frame's modal view.
class CSplashScreen final : public CControl {
public:
    CSplashScreen(const CRect& size, CControlListener* listener, int tag, CView* modalView);

    /// Closes the modal view if it is the one shown.
    void unSplash();

    CMouseEventResult onMouseDown(CPoint where, int buttons) override;

private:
    Ref<CView> modalView;
};

} // namespace VSTGUI
