/*
 * Decodes an image resource once, at construction, and draws the part of it that falls inside an
 * area.
 */
#include "gui/bitmap.h"

namespace VSTGUI {

CBitmap::CBitmap(const char* resourceName)
    : decoded(decodePng(platform::findImageResource(resourceName))) {}

void CBitmap::draw(CDrawContext* context, const CRect& area, CPoint offset) const {
    // With an area at (10, 10) and an offset of (0, 20) the corner is (10, -10), so drawing starts
    // 20 rows down the image.
    const CPoint corner = area.topLeft() - offset;
    const CRect covered = area.clippedTo(CRect::at(corner, getWidth(), getHeight()));
    if (!covered.empty())
        context->drawImage(*decoded.image, covered, covered.topLeft() - corner);
}

} // namespace VSTGUI
