// All that the plug-in needs from the system. The linker picks the back end that supplies it:
// platform/win32 for the product, tests/headless for the native tests.
//
// Paths, addresses and the texts of dialogs and messages are UTF-8, so that any file can be named.
// Drawn texts and menu titles are in the system's code page, as the program names in them are.
// [UI thread, unless marked]
#pragma once

#include "platform/types.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace platform {

// ---- The module

/// [any thread, no system call]
ThreadId currentThread();

/// Empty if the system does not tell. [any thread]
std::string modulePath();

/// The resource of type "PNG" with that name in any case; empty if there is none.
std::span<const std::byte> findImageResource(const char* name);

/// Keeps ready what dialogs and the shell need (OLE) for as long as it lives.
class UiServices {
public:
    virtual ~UiServices() = default;
};
std::unique_ptr<UiServices> startUiServices();

// ---- Drawing

/// Rows of blue, green, red and alpha bytes from the top down, colours multiplied by alpha.
class Image {
public:
    virtual ~Image() = default;
    virtual std::uint8_t* pixels() = 0;
};
/// Null if there is no memory for it.
std::unique_ptr<Image> createImage(int width, int height);

class Canvas {
public:
    virtual ~Canvas() = default;
    virtual void setClip(const Rect& area) = 0;
    virtual void fill(const Rect& area, Color color) = 0;
    virtual void drawLine(Point from, Point to, Color color) = 0;
    /// Blends the part of `image` that starts at `source`, which must lie wholly inside it.
    virtual void drawImage(const Image& image, const Rect& area, Point source) = 0;
    /// One line, centred vertically. A text that is too wide may be set narrower.
    virtual void drawText(std::string_view text, const Rect& area, const Font& font, Color color,
                          TextAlignment alignment) = 0;
};

// ---- Windows

/// Any handler but `paint` may destroy the window that called it.
class WindowEvents {
public:
    virtual ~WindowEvents() = default;
    virtual void paint(Canvas& canvas, const Rect& area) = 0;
    /// `pressed` is the mouse button that went down; `buttons` holds all that are down.
    virtual void pointerDown(Point where, int pressed, int buttons) = 0;
    virtual void pointerMoved(Point where, int buttons) = 0;
    /// Of the mouse buttons, `buttons` holds the one that was released.
    virtual void pointerUp(Point where, int buttons) = 0;
    virtual void pointerLeft(Point where) = 0;
    virtual void captureLost() = 0;
    /// Answers whether the turn was used; otherwise it goes to the host.
    virtual bool wheelTurned(Point where, float notches, int buttons) = 0;
};

class Window {
public:
    virtual ~Window() = default;
    virtual NativeWindow handle() const = 0;
    virtual void invalidate(const Rect& area) = 0;
    virtual void paintNow() = 0;
    virtual void capturePointer(bool capture) = 0;
};
/// A child of the host's window; null if it cannot be made.
std::unique_ptr<Window> openWindow(NativeWindow parent, const Rect& area, WindowEvents& events);

// ---- Modal calls. Each may run a message loop, inside which the host can close anything.

/// The index of the chosen item, separators counted.
std::optional<int> showPopupMenu(NativeWindow owner, Point where,
                                 const std::vector<MenuItem>& items);
std::optional<std::string> chooseFile(NativeWindow owner, const FileDialog& dialog);
void showMessage(NativeWindow owner, const std::string& text);
void openInShell(const std::string& pathOrAddress);

// ---- Texts

/// A UTF-8 text in the system's code page, with the system's substitutes for what that lacks.
std::string toCodePage(std::string_view text);

// ---- Files

/// The first `limit` bytes at most; nothing if the file cannot be opened.
std::optional<std::vector<std::byte>> readFile(const std::string& path, std::size_t limit);

enum class WriteResult { kWritten, kNameTaken, kFailed };
/// Writes a new file through to the disk. After kFailed some of it may be there.
WriteResult writeNewFile(const std::string& path, std::span<const std::byte> bytes);

// Each of these two waits up to about a second for a file that another program has open.

/// Renames a file, replacing one of that name in a single step, unless that one is read-only.
bool moveFile(const std::string& from, const std::string& to);
void removeFile(const std::string& path);

} // namespace platform
