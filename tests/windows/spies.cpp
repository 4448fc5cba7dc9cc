/*
 * Steps in front of a window's procedure or a module's imported function by swapping one pointer,
 * and puts the old pointer back on destruction. The window procedure finds its object through a
 * window property. The import is found by walking the tables of the loaded image, whose entries
 * are 64 bits wide here.
 */
#include "tests/windows/spies.h"

#include <stdexcept>
#include <string>

namespace {

constexpr const char* kSubclassProperty = "subclass";

// A module's handle is the address it is loaded at, and the offsets in its headers count from
// there.
template <class Item>
Item* itemAt(HMODULE module, ULONGLONG offset) {
    return reinterpret_cast<Item*>(reinterpret_cast<char*>(module) + offset);
}

} // namespace

Subclass::Subclass(HWND window, Listener listener)
    : window(window), listener(std::move(listener)),
      original(reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window, GWLP_WNDPROC))) {
    // The property goes first, because `procedure` reads it from the very first message on.
    SetPropA(window, kSubclassProperty, this);
    SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure));
}

Subclass::~Subclass() {
    SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
    // Returns once the window's thread has left any call of `procedure`.
    SendMessageA(window, WM_NULL, 0, 0);
}

LRESULT Subclass::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto* self = static_cast<Subclass*>(GetPropA(window, kSubclassProperty));
    self->listener(message, wParam, lParam);
    return CallWindowProcA(self->original, window, message, wParam, lParam);
}

ULONGLONG* Diversion::findImport(HMODULE module, std::string_view name) {
    const auto* headers =
        itemAt<IMAGE_NT_HEADERS>(module, itemAt<IMAGE_DOS_HEADER>(module, 0)->e_lfanew);
    const auto& imports = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    for (const auto* library = itemAt<IMAGE_IMPORT_DESCRIPTOR>(module, imports.VirtualAddress);
         library->Name != 0; ++library) {
        // The loader overwrites the other table, FirstThunk, with addresses but keeps the order,
        // so the index of a name here is also that of its slot there.
        const auto* names = itemAt<ULONGLONG>(module, library->OriginalFirstThunk);
        for (int i = 0; names[i] != 0; ++i) {
            if (name == itemAt<char>(module, names[i] + offsetof(IMAGE_IMPORT_BY_NAME, Name)))
                return itemAt<ULONGLONG>(module, library->FirstThunk) + i;
        }
    }
    throw std::runtime_error("The module does not import " + std::string(name) + ".");
}

void Diversion::point(ULONGLONG target) {
    DWORD protection = 0;
    // Import slots may be read-only once the module is loaded, so the page is opened for the write
    // and then gets its old protection back.
    VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &protection);
    *slot = target;
    VirtualProtect(slot, sizeof *slot, protection, &protection);
}
