#pragma once

#include "gui/control.h"

namespace VSTGUI {

/// Shows the image of a film strip that lies nearest to its value. It takes no input.
class CMovieBitmap final : public CControl, public IMultiBitmapControl {
public:
    CMovieBitmap(const CRect& size, CControlListener* listener, int tag, int imageCount,
                 int heightOfOneImage, CBitmap* background, CPoint offset = {});

    void draw(CDrawContext* context) override;
    /// A new value that shows the same image needs no repaint.
    bool isDirty() const override;

private:
    int imageFor(float shown) const;

    int imageCount;
    CPoint offset;
};

} // namespace VSTGUI
