/*
 * Draws a control as an optional background with one line of text over it. Subclasses change what
 * appears by overriding shownText() and shownBackground(), while draw() keeps the order:
 * background, text backing, text.
 */
#include "gui/text_views.h"

namespace VSTGUI {

CParamDisplay::CParamDisplay(const CRect& size, CBitmap* background, int style)
    : CParamDisplay(size, nullptr, 0, background, style) {}

CParamDisplay::CParamDisplay(const CRect& size, CControlListener* listener, int tag,
                             CBitmap* background, int style)
    : CControl(size, listener, tag, background), style(style) {}

void CParamDisplay::draw(CDrawContext* context) {
    if (const CBitmap* bitmap = shownBackground())
        bitmap->draw(context, size);
    else if (!getTransparency())
        context->fillRect(size, kBlackColor);

    if (!(style & kNoTextStyle)) {
        if (!textTransparent)
            context->fillRect(size, kBlackColor);
        context->drawString(shownText(), size, font, fontColor, alignment);
    }
    setDirty(false);
}

std::string CParamDisplay::shownText() const {
    // Zeroed, so that without a hook the text is empty. A hook must keep its text and the
    // terminator within the 256 characters.
    char text[kTextCapacity] = {};
    if (stringConvert)
        stringConvert(value, text);
    return text;
}

bool CParamDisplay::isTypeOf(std::string_view name) const {
    return name == "CParamDisplay" || CControl::isTypeOf(name);
}

} // namespace VSTGUI
