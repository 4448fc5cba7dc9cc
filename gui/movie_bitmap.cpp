/*
 * Draws one image of a vertical strip by shifting the background's source offset down by whole
 * image heights.
 */
#include "gui/movie_bitmap.h"

#include <cmath>

namespace VSTGUI {

CMovieBitmap::CMovieBitmap(const CRect& size, CControlListener* listener, int tag, int imageCount,
                           int heightOfOneImage, CBitmap* background, CPoint offset)
    : CControl(size, listener, tag, background), IMultiBitmapControl(heightOfOneImage),
      imageCount(imageCount), offset(offset) {}

void CMovieBitmap::draw(CDrawContext* context) {
    drawBackground(context, offset + CPoint{0, imageFor(value) * heightOfOneImage});
    setDirty(false);
}

bool CMovieBitmap::isDirty() const {
    return hasDirtyFlag() || imageFor(value) != imageFor(oldValue);
}

int CMovieBitmap::imageFor(float shown) const {
    const auto lastImage = static_cast<float>(imageCount - 1);
    return shown > 0 ? static_cast<int>(std::lround(lastImage * std::min(shown, 1.0F))) : 0;
}

} // namespace VSTGUI
