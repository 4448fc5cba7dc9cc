#pragma once

#include "gui/control.h"

namespace VSTGUI {

/// Style bits of the text views.
enum TextStyle : int {
    kNoTextStyle = 1 << 0, ///< only the background is drawn
    kCheckStyle = 1 << 1,  ///< a menu shows its entries' check marks
};

/// Shows its value as one line of text, clipped to its rectangle.
class CParamDisplay : public CControl {
public:
    static constexpr std::size_t kTextCapacity = 256;
    /// Writes the text for a value into a buffer of kTextCapacity characters.
    using StringConvert = void (*)(float value, char* text);

    CParamDisplay(const CRect& size, CBitmap* background, int style);

    void setFont(const CFontDesc& newFont) { font = newFont; }
    void setFontColor(CColor color) { fontColor = color; }
    void setHoriAlign(platform::TextAlignment newAlignment) { alignment = newAlignment; }
    void setTextTransparency(bool state) { textTransparent = state; }
    void setStringConvert(StringConvert hook) { stringConvert = hook; }

    void draw(CDrawContext* context) override;
    bool isTypeOf(std::string_view name) const override;

protected:
    CParamDisplay(const CRect& size, CControlListener* listener, int tag, CBitmap* background,
                  int style);

    virtual std::string shownText() const;
    virtual CBitmap* shownBackground() const { return getBackground(); }

    const int style;

private:
    CFontDesc font = kNormalFont;
    CColor fontColor = kWhiteColor;
    platform::TextAlignment alignment = kCenterText;
    bool textTransparent = true;
    StringConvert stringConvert = nullptr;
};

/// Shows a fixed text.
class CTextLabel final : public CParamDisplay {
public:
    CTextLabel(const CRect& size, std::string_view text, CBitmap* background, int style)
        : CParamDisplay(size, background, style), text(text) {}

private:
    std::string shownText() const override { return text; }

    std::string text;
};

} // namespace VSTGUI
