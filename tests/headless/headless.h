// A back end without a screen. Tests send events through it, see what was drawn, and play the user
// in its menus and dialogs.
#pragma once

#include "platform/backend.h"

#include <functional>
#include <map>

namespace headless {

using namespace platform;

/// One drawing operation, in the window's coordinates.
struct Drawn {
    enum Kind { kFill, kLine, kImage, kText } kind;
    Rect area; ///< a line runs from the left and top to the right and bottom
    Rect clip;
    Color color{};
    Point source{};
    Point imageSize{};
    std::string text{};
    int fontSize = 0;
};

class FakeWindow final : public Window {
public:
    FakeWindow(const Rect& area, WindowEvents& events);
    ~FakeWindow() override;

    NativeWindow handle() const override { return const_cast<FakeWindow*>(this); }
    void invalidate(const Rect& changed) override { invalidAreas.push_back(changed); }
    void paintNow() override { paint(); }
    void capturePointer(bool capture) override { captured = capture; }

    /// Paints what has been invalidated, as the system would.
    std::vector<Drawn> paint();
    std::vector<Drawn> paintAll();

    const Rect area;
    WindowEvents& events;
    std::vector<Rect> invalidAreas;
    bool captured = false;
};

struct System {
    std::string modulePath = "D:\\Plugins\\ZorvexMaximizer.dll";
    /// By upper-case name. What is not here is looked for in the source tree.
    std::map<std::string, std::string> resources;
    std::vector<FakeWindow*> windows;
    int liveImages = 0;

    // Without a handler, the user cancels.
    std::function<std::optional<int>(Point, const std::vector<MenuItem>&)> onPopup;
    std::function<std::optional<std::string>(NativeWindow, const FileDialog&)> onFileDialog;
    std::function<void()> onMessage;
    std::vector<std::string> messages;
    std::vector<std::string> openedInShell;

    std::map<std::string, std::string> files;
    enum class Fault { kNone, kCannotCreate, kDiskFull, kCannotMove } fault = Fault::kNone;
    /// The system's bytes for some UTF-8 characters. All others are the same in its code page.
    std::map<std::string, std::string> codePage;
};

/// The one pretended machine. A test starts by assigning a fresh one.
System& machine();

} // namespace headless
