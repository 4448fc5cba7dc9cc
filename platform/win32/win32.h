// Shared by the files of the Windows back end.
#pragma once

#include "platform/backend.h"

#include <windows.h>

#include <type_traits>

namespace platform::win32 {

/// The plug-in's own module, not the host program.
HMODULE thisModule();

// Between UTF-8 and the wide calls. A malformed text becomes empty: patched up, it could be the
// name of another file.
std::wstring toWide(std::string_view text);
std::string toUtf8(std::wstring_view text);

/// Marks the time in which a window message is being handled.
class MessageScope {
public:
    MessageScope();
    MessageScope(const MessageScope&) = delete;
    MessageScope& operator=(const MessageScope&) = delete;
    ~MessageScope();
};

/// Draws `area` off screen and copies it to `target` in one step.
void paintBuffered(HDC target, const Rect& area, WindowEvents& events);

template <auto Release>
struct Releaser {
    template <class Handle>
    void operator()(Handle handle) const {
        Release(handle);
    }
};

/// Owns a handle, for example Owned<HMENU, DestroyMenu>.
template <class Handle, auto Release>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, Releaser<Release>>;

inline RECT toNative(const Rect& rect) {
    return {rect.left, rect.top, rect.right, rect.bottom};
}

} // namespace platform::win32
