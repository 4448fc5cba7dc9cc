// Ways to step in between the DLL and the system.
#pragma once

#include <windows.h>

#include <functional>
#include <string_view>

/// Subclasses a window, as hosts and bridges do: `listener` hears each message before the window.
class Subclass {
public:
    using Listener = std::function<void(UINT message, WPARAM, LPARAM)>;

    Subclass(HWND window, Listener listener);
    Subclass(const Subclass&) = delete;
    Subclass& operator=(const Subclass&) = delete;
    ~Subclass();

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND window;
    Listener listener;
    WNDPROC original;
};

/// Sends a module's calls of a system function to `replacement`. Throws if it imports none such.
class Diversion {
public:
    template <class Function>
    Diversion(HMODULE module, std::string_view name, Function* replacement)
        : slot(findImport(module, name)), original(*slot) {
        point(reinterpret_cast<ULONGLONG>(replacement));
    }
    Diversion(const Diversion&) = delete;
    Diversion& operator=(const Diversion&) = delete;
    ~Diversion() { point(original); }

private:
    static ULONGLONG* findImport(HMODULE module, std::string_view name);
    void point(ULONGLONG target);

    ULONGLONG* slot;
    ULONGLONG original;
};
