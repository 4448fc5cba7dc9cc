/*
 * Draws on a canvas through an origin, a clip and a pen. Callers give positions relative to the
 * origin, while the clip is kept in canvas coordinates. Narrowed or shifted contexts are copies,
 * so the one they came from keeps its own clip and origin.
 */
#include "gui/draw_context.h"

namespace VSTGUI {

CDrawContext CDrawContext::clippedTo(const CRect& area) const {
    CDrawContext result = *this;
    // With the origin at x = 10, an area from 5 to 20 clips to 15 to 30 on the canvas, within the
    // clip already held.
    result.clip = clip.clippedTo(area.movedBy(origin));
    return result;
}

CDrawContext CDrawContext::withOrigin(CPoint point) const {
    CDrawContext result = *this;
    result.origin = origin + point;
    return result;
}

void CDrawContext::lineTo(CPoint point) {
    clippedCanvas().drawLine(origin + pen, origin + point, frameColor);
    // The pen is stored without the origin, which is added when the next line is drawn.
    pen = point;
}

void CDrawContext::fillRect(const CRect& area, CColor color) {
    clippedCanvas().fill(area.movedBy(origin), color);
}

void CDrawContext::drawImage(const platform::Image& image, const CRect& area, CPoint source) {
    clippedCanvas().drawImage(image, area.movedBy(origin), source);
}

void CDrawContext::drawString(std::string_view text, const CRect& area, const CFontDesc& font,
                              CColor color, platform::TextAlignment alignment) {
    clippedCanvas().drawText(text, area.movedBy(origin), font, color, alignment);
}

platform::Canvas& CDrawContext::clippedCanvas() {
    // Set again for every drawing call, so a clip that the canvas still holds from earlier has no
    // effect.
    canvas.setClip(clip);
    return canvas;
}

} // namespace VSTGUI
