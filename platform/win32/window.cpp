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
    const auto press = [&](int button, int extra = 0) {
        events.pointerDown(where, button, buttonsIn(wParam) | extra);
    };
    switch (message) {
    case WM_PAINT: paint(window, events); return true;
    case WM_LBUTTONDOWN: press(kLButton); return true;
    case WM_MBUTTONDOWN: press(kMButton); return true;
    case WM_RBUTTONDOWN: press(kRButton); return true;
    case WM_LBUTTONDBLCLK: press(kLButton, kDoubleClick); return true;
    case WM_MBUTTONDBLCLK: press(kMButton, kDoubleClick); return true;
    case WM_RBUTTONDBLCLK: press(kRButton, kDoubleClick); return true;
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

/// Afterwards the window needs neither its ChildWindow nor this module.
void destroy(HWND window) {
    SetWindowLongPtrA(window, GWLP_USERDATA, 0);
    if (GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId()) {
        // The procedure stays in place, so that a host that has subclassed the window sees it go.
        SendMessageA(window, WM_CANCELMODE, 0, 0); // ends a popup menu
        DestroyWindow(window);
    }
    if (IsWindow(window)) {
        // Only its own thread may destroy it, and by then the module may have been unloaded.
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(DefWindowProcA));
        SendNotifyMessageA(window, WM_CANCELMODE, 0, 0);
        PostMessageA(window, WM_CLOSE, 0, 0);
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
        if (window)
            destroy(window);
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
    /// Null once the window has been closed, which any call that reaches the host can bring about.
    static ChildWindow* ownerOf(HWND window) {
        return reinterpret_cast<ChildWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    }

    /// The default procedure hands a wheel turn to the parent. A host that sends its turns on to us
    /// sends that one too, and there it must stop.
    static LRESULT passWheelTurnOn(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        ChildWindow* self = ownerOf(window);
        if (!self || self->wheelTurnIsWithHost)
            return 0;
        self->wheelTurnIsWithHost = true;
        const LRESULT result = DefWindowProcA(window, message, wParam, lParam);
        if (ownerOf(window))
            self->wheelTurnIsWithHost = false;
        return result;
    }

    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        const win32::MessageScope scope;
        if (ChildWindow* self = ownerOf(window)) {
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
        if (message == WM_MOUSEWHEEL || message == WM_MOUSEHWHEEL)
            return passWheelTurnOn(window, message, wParam, lParam);
        return DefWindowProcA(window, message, wParam, lParam);
    }

    WindowEvents& events;
    HWND window = nullptr;
    bool wheelTurnIsWithHost = false;
};

} // namespace

std::unique_ptr<Window> openWindow(NativeWindow parent, const Rect& area, WindowEvents& events) {
    auto window = std::make_unique<ChildWindow>(static_cast<HWND>(parent), area, events);
    return window->handle() ? std::move(window) : nullptr;
}

} // namespace platform
