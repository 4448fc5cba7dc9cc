// The Windows side of hosting: the module, a window for its editor, and a look at the outcome.
#pragma once

#include "tools/host/hosted_effect.h"

#include <windows.h>

class PluginModule {
public:
    /// Throws if the file is no plug-in.
    explicit PluginModule(const std::string& path);
    explicit PluginModule(const std::wstring& path);
    PluginModule(const PluginModule&) = delete;
    PluginModule& operator=(const PluginModule&) = delete;
    ~PluginModule() { FreeLibrary(handle); }

    HMODULE handle;
    HostedEffect::Entry entry;
};

/// A top-level window as large as the effect's editor. Its close button only hides it.
class HostWindow {
public:
    explicit HostWindow(HostedEffect& effect, int left = 100);
    HostWindow(const HostWindow&) = delete;
    HostWindow& operator=(const HostWindow&) = delete;
    ~HostWindow() { DestroyWindow(handle); }

    /// The editor's own window; null while it is closed.
    HWND editor() const { return GetWindow(handle, GW_CHILD); }

    HWND handle;
};

/// Handles the thread's waiting messages.
void pumpMessages();

/// What the screen shows of a window's client area.
struct Screenshot {
    explicit Screenshot(HWND window);
    /// Throws if the PNG file cannot be written.
    void save(const std::string& path) const;
    std::vector<std::uint32_t> pixelsIn(const RECT& area) const;

    int width;
    int height;
    std::vector<std::uint32_t> pixels; ///< 0xAARRGGBB, from the top down
};

/// The process's open handles, found by trying every value: Wine's own counters always say 0.
struct HandleCounts {
    HandleCounts();

    int gdi = 0;
    int user = 0;
    int kernel = 0;
};
