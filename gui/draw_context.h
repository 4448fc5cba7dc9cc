#pragma once

#include "gui/types.h"
#include "platform/backend.h"

namespace VSTGUI {

/// Draws on a canvas in one container's coordinates, within a clip rectangle.
class CDrawContext {
public:
    CDrawContext(platform::Canvas& canvas, const CRect& area) : canvas(canvas), clip(area) {}

    /// A context that draws only inside `area`.
    CDrawContext clippedTo(const CRect& area) const;
    /// A context whose (0, 0) lies at `point`.
    CDrawContext withOrigin(CPoint point) const;
    bool isEmpty() const { return clip.empty(); }

    void setFrameColor(CColor color) { frameColor = color; }
    void moveTo(CPoint point) { pen = point; }
    void lineTo(CPoint point);

    void fillRect(const CRect& area, CColor color);
    void drawImage(const platform::Image& image, const CRect& area, CPoint source);
    void drawString(std::string_view text, const CRect& area, const CFontDesc& font, CColor color,
                    platform::TextAlignment alignment);

private:
    platform::Canvas& clippedCanvas();

    platform::Canvas& canvas;
    CRect clip; ///< in the canvas's coordinates
    CPoint origin;
    CPoint pen;
    CColor frameColor;
};

} // namespace VSTGUI
