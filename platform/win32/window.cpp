#include "platform/win32/win32.h"

#include <windowsx.h>

namespace platform {

namespace {

constexpr const char* kClassName = "ZorvexMaximizerEditor";

/// Windows refuses for as long as a window of the class is left, which saves counting them.
void unregisterClassIfUnused() {
    UnregisterClassA(kClassName, win32::thisModule());
}

/// A window closed from inside its own handler can hold on to the class a little longer.
const struct ClassCleanup {
    ~ClassCleanup() { unregisterClassIfUnused(); }
} atUnload;

int modifiersIn(WPARAM keys) {
    return (keys & MK_SHIFT ? kShift : 0) | (keys & MK_CONTROL ? kControl : 0) |
           (GetKeyState(VK_MENU) < 0 ? kAlt : 0);
}

int buttonsIn(WPARAM keys) {
    return (keys & MK_LBUTTON ? kLButton : 0) | (keys & MK_MBUTTON ? kMButton : 0) |
           (keys & MK_RBUTTON ? kRButton : 0) | modifiersIn(keys);
}

Point fromScreen(HWND window, POINT point) {
    ScreenToClient(window, &point);
    return {point.x, point.y};
}

void paint(HWND window, WindowEvents& events) {
    struct Painting : PAINTSTRUCT {
        HWND window;
        explicit Painting(HWND window) : PAINTSTRUCT(), window(window) { BeginPaint(window, this); }
        ~Painting() { EndPaint(window, this); }
    } const painting(window);
    const RECT& area = painting.rcPaint;
    win32::paintBuffered(painting.hdc, {area.left, area.top, area.right, area.bottom}, events);
}

/// Answers whether the message was used. The window may be gone once `events` has been called.
bool deliver(HWND window, UINT message, WPARAM wParam, LPARAM lParam, WindowEvents& events) {
    const Point where{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    switch (message) {
    case WM_PAINT: paint(window, events); return true;
    case WM_LBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_RBUTTONDOWN: events.pointerDown(where, buttonsIn(wParam)); return true;
    case WM_LBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK: events.pointerDown(where, buttonsIn(wParam) | kDoubleClick); return true;
    case WM_LBUTTONUP: events.pointerUp(where, kLButton | modifiersIn(wParam)); return true;
    case WM_MBUTTONUP: events.pointerUp(where, kMButton | modifiersIn(wParam)); return true;
    case WM_RBUTTONUP: events.pointerUp(where, kRButton | modifiersIn(wParam)); return true;
    case WM_MOUSEMOVE: {
        TRACKMOUSEEVENT request{sizeof request, TME_LEAVE, window, 0};
        TrackMouseEvent(&request);
        events.pointerMoved(where, buttonsIn(wParam));
        return true;
    }
    case WM_MOUSELEAVE: {
        POINT cursor{};
        GetCursorPos(&cursor);
        events.pointerLeft(fromScreen(window, cursor));
        return true;
    }
    case WM_MOUSEWHEEL: {
        const int notches = GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA;
        return events.wheelTurned(fromScreen(window, {where.h, where.v}),
                                  static_cast<float>(notches), modifiersIn(wParam));
    }
    case WM_CAPTURECHANGED:
    case WM_DESTROY: events.captureLost(); return true;
    default: return false;
    }
}

/// The window never takes the keyboard focus: keys stay with the host, which offers them to the
/// editor itself.
class ChildWindow final : public Window {
public:
    ChildWindow(HWND parent, const Rect& area, WindowEvents& events) : events(events) {
        WNDCLASSA windowClass{};
        windowClass.style = CS_DBLCLKS;
        windowClass.lpfnWndProc = procedure;
        windowClass.hInstance = win32::thisModule();
        windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
        windowClass.lpszClassName = kClassName;
        RegisterClassA(&windowClass); // Fails harmlessly while another editor is open.

        window = CreateWindowExA(0, kClassName, "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS,
                                 area.left, area.top, area.width(), area.height(), parent, nullptr,
                                 windowClass.hInstance, nullptr);
        if (window)
            SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }

    ChildWindow(const ChildWindow&) = delete;
    ChildWindow& operator=(const ChildWindow&) = delete;

    ~ChildWindow() override {
        if (window) {
            // From here on the window needs neither this object nor this module.
            SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(DefWindowProcA));
            SendNotifyMessageA(window, WM_CANCELMODE, 0, 0); // ends a popup menu
            if (!DestroyWindow(window))                      // Only its own thread may.
                PostMessageA(window, WM_CLOSE, 0, 0);
        }
        unregisterClassIfUnused();
    }

    NativeWindow handle() const override { return window; }

    void invalidate(const Rect& area) override {
        const RECT rect = win32::toNative(area);
        if (window)
            InvalidateRect(window, &rect, FALSE);
    }

    void paintNow() override {
        if (window)
            UpdateWindow(window);
    }

    void capturePointer(bool capture) override {
        if (window && capture)
            SetCapture(window);
        else if (window && GetCapture() == window)
            ReleaseCapture();
    }

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        const win32::MessageScope scope;
        if (auto* self = reinterpret_cast<ChildWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA))) {
            // A host may destroy its own window, and ours with it, before it closes the editor.
            if (message == WM_NCDESTROY)
                self->window = nullptr;
            try {
                if (deliver(window, message, wParam, lParam, self->events))
                    return 0;
            } catch (...) { // No exception may reach the host.
                return 0;
            }
        }
        return DefWindowProcA(window, message, wParam, lParam);
    }

    WindowEvents& events;
    HWND window = nullptr;
};

} // namespace

std::unique_ptr<Window> openWindow(NativeWindow parent, const Rect& area, WindowEvents& events) {
    auto window = std::make_unique<ChildWindow>(static_cast<HWND>(parent), area, events);
    return window->handle() ? std::move(window) : nullptr;
}

} // namespace platform
