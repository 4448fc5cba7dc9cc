#include "platform/win32/win32.h"

#include <cmath>

namespace platform {

namespace {

using MemoryDc = win32::Owned<HDC, DeleteDC>;
using GdiObject = win32::Owned<HGDIOBJ, DeleteObject>;

/// Keeps an object selected into a device context. Declare it after the object's owner.
class Selection {
public:
    Selection(HDC dc, HGDIOBJ object) : dc(dc), previous(SelectObject(dc, object)) {}
    Selection(const Selection&) = delete;
    Selection& operator=(const Selection&) = delete;
    ~Selection() { SelectObject(dc, previous); }

private:
    HDC dc;
    HGDIOBJ previous;
};

COLORREF toNative(Color color) {
    return RGB(color.red, color.green, color.blue);
}

class DibImage final : public Image {
public:
    DibImage(int width, int height) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height; // from the top down
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        bitmap.reset(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    }

    std::uint8_t* pixels() override { return static_cast<std::uint8_t*>(bits); }
    HGDIOBJ handle() const { return bitmap.get(); }

private:
    void* bits = nullptr;
    GdiObject bitmap;
};

// At these sizes GDI smooths text on some systems and not on others. Written enlarged and then
// reduced, it matches the lettering of the artwork everywhere.
constexpr int kTextScale = 4;

/// An `averageWidth` of 0 keeps the font's own proportions.
GdiObject enlargedFont(const Font& font, int averageWidth) {
    return GdiObject(CreateFontA(-font.pixelSize * kTextScale, averageWidth, 0, 0, FW_NORMAL, 0, 0,
                                 0, DEFAULT_CHARSET, OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS,
                                 NONANTIALIASED_QUALITY, FF_SWISS, font.name));
}

/// The average character width at which a text that is too wide fits, or 0 for one that fits as it
/// is. The font loses a quarter of its width at most; beyond that the text is clipped.
int narrowedWidth(HDC dc, std::string_view text, const Font& font, int room) {
    const GdiObject natural = enlargedFont(font, 0);
    const Selection selection(dc, natural.get());
    SIZE extent{};
    TEXTMETRICA metrics{};
    GetTextExtentPoint32A(dc, text.data(), static_cast<int>(text.size()), &extent);
    GetTextMetricsA(dc, &metrics);
    if (extent.cx <= room)
        return 0;
    return std::max(metrics.tmAveCharWidth * room / extent.cx, metrics.tmAveCharWidth * 3 / 4);
}

/// Writes white text on a black bitmap that is kTextScale times as large as `area`.
void writeEnlarged(HDC dc, std::string_view text, const Rect& area, const Font& font,
                   TextAlignment alignment) {
    const int width = area.width() * kTextScale;
    constexpr int kMargins = 4 * kTextScale;
    const GdiObject gdiFont = enlargedFont(font, narrowedWidth(dc, text, font, width - kMargins));
    const Selection selection(dc, gdiFont.get());

    // The capitals are centred, on a baseline between two whole pixels.
    constexpr double kCapitalHeight = 0.72;
    const int baseline = std::lround((area.height() + kCapitalHeight * font.pixelSize) / 2);
    const auto [anchor, x] = alignment == kLeftText    ? std::pair{TA_LEFT, 0}
                             : alignment == kRightText ? std::pair{TA_RIGHT, width}
                                                       : std::pair{TA_CENTER, width / 2};
    SetTextAlign(dc, anchor | TA_BASELINE);
    SetTextColor(dc, RGB(255, 255, 255));
    SetBkMode(dc, TRANSPARENT);
    // Unlike DrawText, this takes an ampersand for what it is.
    TextOutA(dc, x, baseline * kTextScale, text.data(), static_cast<int>(text.size()));
}

/// Gives each pixel as much of `color` as the enlarged text covers of it.
void reduceToColor(const std::uint8_t* enlarged, std::uint8_t* pixel, const Rect& area,
                   Color color) {
    const std::size_t stride = std::size_t{kTextScale} * area.width();
    for (int y = 0; y < area.height() * kTextScale; y += kTextScale) {
        for (std::size_t x = 0; x < stride; x += kTextScale) {
            int coverage = 0;
            for (int i = 0; i < kTextScale * kTextScale; ++i)
                coverage += enlarged[4 * ((y + i / kTextScale) * stride + x + i % kTextScale)];
            for (const int channel : {color.blue, color.green, color.red, std::uint8_t{255}})
                *pixel++ =
                    static_cast<std::uint8_t>(channel * coverage / (255 * kTextScale * kTextScale));
        }
    }
}

class GdiCanvas final : public Canvas {
public:
    explicit GdiCanvas(HDC dc) : dc(dc) {}

    void setClip(const Rect& area) override {
        SelectClipRgn(dc, nullptr);
        IntersectClipRect(dc, area.left, area.top, area.right, area.bottom);
    }

    void fill(const Rect& area, Color color) override {
        const RECT rect = win32::toNative(area);
        SetDCBrushColor(dc, toNative(color));
        FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    }

    void drawLine(Point from, Point to, Color color) override {
        const Selection pen(dc, GetStockObject(DC_PEN));
        SetDCPenColor(dc, toNative(color));
        MoveToEx(dc, from.h, from.v, nullptr);
        LineTo(dc, to.h, to.v);
    }

    void drawImage(const Image& image, const Rect& area, Point source) override {
        const Selection bitmap(imageDc.get(), static_cast<const DibImage&>(image).handle());
        const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
        GdiAlphaBlend(dc, area.left, area.top, area.width(), area.height(), imageDc.get(), source.h,
                      source.v, area.width(), area.height(), blend);
    }

    void drawText(std::string_view text, const Rect& area, const Font& font, Color color,
                  TextAlignment alignment) override {
        DibImage enlarged(area.width() * kTextScale, area.height() * kTextScale);
        DibImage lettering(area.width(), area.height());
        if (!enlarged.handle() || !lettering.handle())
            return;
        {
            const Selection bitmap(imageDc.get(), enlarged.handle());
            writeEnlarged(imageDc.get(), text, area, font, alignment);
        }
        GdiFlush();
        reduceToColor(enlarged.pixels(), lettering.pixels(), area, color);
        drawImage(lettering, area, {});
    }

private:
    HDC dc;
    MemoryDc imageDc{CreateCompatibleDC(dc)};
};

} // namespace

std::unique_ptr<Image> createImage(int width, int height) {
    auto image = std::make_unique<DibImage>(width, height);
    return image->handle() ? std::move(image) : nullptr;
}

void win32::paintBuffered(HDC target, const Rect& area, WindowEvents& events) {
    if (area.empty())
        return;
    const MemoryDc dc(CreateCompatibleDC(target));
    const DibImage buffer(area.width(), area.height());
    if (!dc || !buffer.handle())
        return;
    const Selection selection(dc.get(), buffer.handle());
    SetWindowOrgEx(dc.get(), area.left, area.top, nullptr);

    GdiCanvas canvas(dc.get());
    events.paint(canvas, area);
    BitBlt(target, area.left, area.top, area.width(), area.height(), dc.get(), area.left, area.top,
           SRCCOPY);
}

} // namespace platform
