/*
 * Loads a plug-in module, makes a window for its editor, and inspects the outcome through
 * screenshots and handle counts. The module must outlive the effects made from its entry, because
 * its destructor unloads their code. A HostWindow takes its size and title from the effect, but
 * the caller still has to open the editor inside `handle` and keep pumping messages.
 */
#include "tools/host/desktop.h"

#include <png.h>

#include <filesystem>
#include <stdexcept>

namespace {

HostedEffect::Entry findEntry(HMODULE module, const std::string& path) {
    const FARPROC address = module ? GetProcAddress(module, "VSTPluginMain") : nullptr;
    if (!address)
        throw std::runtime_error("Cannot load " + path + " as a plug-in.");
    return reinterpret_cast<HostedEffect::Entry>(reinterpret_cast<void (*)()>(address));
}

} // namespace

// `handle` is declared before `entry`, so it is already set when findEntry reads it.
PluginModule::PluginModule(const std::string& path)
    : handle(LoadLibraryA(path.c_str())), entry(findEntry(handle, path)) {}

PluginModule::PluginModule(const std::wstring& path)
    : handle(LoadLibraryW(path.c_str())),
      entry(findEntry(handle, std::filesystem::path(path).string())) {}

HostWindow::HostWindow(HostedEffect& effect, int left) {
    WNDCLASSA windowClass{};
    windowClass.lpszClassName = "ZorvexTestHost";
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.lpfnWndProc = [](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        // Hiding keeps `handle` valid until the destructor runs, and a caller can take the lost
        // visibility as the wish to close.
        return message == WM_CLOSE ? LRESULT{ShowWindow(window, SW_HIDE)}
                                   : DefWindowProcA(window, message, wParam, lParam);
    };
    RegisterClassA(&windowClass);

    ERect* size = nullptr;
    if (!effect.dispatch(effEditGetRect, 0, 0, &size))
        throw std::runtime_error("The effect has no editor.");
    constexpr DWORD style = WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN | WS_VISIBLE;
    RECT outer{size->left, size->top, size->right, size->bottom};
    AdjustWindowRect(&outer, style, FALSE);
    // AdjustWindowRect moves the left and top edges outwards too, so the outer size is the
    // distance between edges.
    handle = CreateWindowA(windowClass.lpszClassName, effect.text(effGetEffectName).c_str(), style,
                           left, 60, outer.right - outer.left, outer.bottom - outer.top, nullptr,
                           nullptr, nullptr, nullptr);
    if (!handle)
        throw std::runtime_error("Cannot open a window.");
}

void pumpMessages() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

Screenshot::Screenshot(HWND window) {
    RECT area{};
    GetClientRect(window, &area);
    width = area.right;
    height = area.bottom;
    pixels.resize(static_cast<std::size_t>(width) * height);

    HDC source = GetDC(window);
    HDC copy = CreateCompatibleDC(source);
    HBITMAP bitmap = CreateCompatibleBitmap(source, width, height);
    SelectObject(copy, bitmap);
    BitBlt(copy, 0, 0, width, height, source, 0, 0, SRCCOPY);
    // GetDIBits needs a bitmap that is selected into no device context, so this context has to go
    // first.
    DeleteDC(copy);

    // The negative height asks for rows from the top down, the order that pixelsIn and save rely
    // on.
    BITMAPINFO format{{sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0}, {}};
    GetDIBits(source, bitmap, 0, height, pixels.data(), &format, DIB_RGB_COLORS);
    DeleteObject(bitmap);
    ReleaseDC(window, source);
    // GDI does not fill the top byte with opacity; left at 0, it would make the PNG transparent.
    for (std::uint32_t& pixel : pixels)
        pixel |= 0xff000000;
}

void Screenshot::save(const std::string& path) const {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = PNG_FORMAT_BGRA;
    if (!png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), 0, nullptr))
        throw std::runtime_error("Cannot write " + path + ".");
}

std::vector<std::uint32_t> Screenshot::pixelsIn(const RECT& area) const {
    std::vector<std::uint32_t> result;
    for (std::ptrdiff_t y = area.top; y < area.bottom; ++y) {
        // The right and bottom edges are exclusive: left 10 and right 14 take 4 pixels a row.
        // Nothing is clipped, so the area must lie within the image.
        const auto row = pixels.begin() + y * width;
        result.insert(result.end(), row + area.left, row + area.right);
    }
    return result;
}

HandleCounts::HandleCounts() {
    constexpr std::uintptr_t kValuesTried = 0x1000;
    // The step decides which kinds are tried: 6 is tested as a GDI and a user handle, 8 as a
    // kernel handle too. For a value that is no window, `process` stays 0 and does not match this
    // process.
    for (std::uintptr_t value = 2; value < kValuesTried; ++value) {
        auto* const handle = reinterpret_cast<HANDLE>(value);
        DWORD process = 0;
        DWORD flags = 0;
        gdi += GetObjectType(handle) != 0;
        if (value % 2 == 0) {
            GetWindowThreadProcessId(static_cast<HWND>(handle), &process);
            user += process == GetCurrentProcessId() || IsMenu(static_cast<HMENU>(handle));
        }
        kernel += value % 4 == 0 && GetHandleInformation(handle, &flags);
    }
}
