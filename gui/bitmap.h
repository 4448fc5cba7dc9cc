#pragma once

#include "gui/draw_context.h"
#include "gui/png_decoder.h"
#include "gui/ref.h"

namespace VSTGUI {

/// An image from the module's resources. A missing or damaged one is empty and draws nothing.
class CBitmap final : public ReferenceCounted {
public:
    explicit CBitmap(const char* resourceName);

    int getWidth() const { return decoded.width; }
    int getHeight() const { return decoded.height; }

    /// Fills `area` with the part of the bitmap that starts at `offset`, as far as there is one.
    void draw(CDrawContext* context, const CRect& area, CPoint offset = {}) const;

    /// The same: every bitmap has an alpha channel and is always blended.
    void drawTransparent(CDrawContext* context, const CRect& area, CPoint offset = {}) const {
        draw(context, area, offset);
    }

private:
    DecodedImage decoded;
};

} // namespace VSTGUI
