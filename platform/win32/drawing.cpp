#include "platform/win32/win32.h"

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

class GdiCanvas final : public Canvas {
public:
    explicit GdiCanvas(HDC dc) : dc(dc) { SetBkMode(dc, TRANSPARENT); }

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
        const GdiObject gdiFont(CreateFontA(-font.pixelSize, 0, 0, 0, FW_NORMAL, 0, 0, 0,
                                            DEFAULT_CHARSET, OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS,
                                            CLEARTYPE_QUALITY, FF_SWISS, font.name));
        const Selection selection(dc, gdiFont.get());
        const auto length = static_cast<int>(text.size());
        SIZE extent{};
        GetTextExtentPoint32A(dc, text.data(), length, &extent);

        const int spare = area.width() - extent.cx;
        const int indent = alignment == kLeftText     ? 0
                           : alignment == kCenterText ? spare / 2
                                                      : spare;
        SetTextColor(dc, toNative(color));
        // Unlike DrawText, this takes an ampersand for what it is.
        TextOutA(dc, area.left + indent, area.top + (area.height() - extent.cy) / 2, text.data(),
                 length);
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
