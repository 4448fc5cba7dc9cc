#include "platform/win32/win32.h"

#include <ole2.h>

#include <atomic>

namespace platform {

namespace {

std::atomic<int> messagesInProgress = 0;

HMODULE findThisModule(DWORD flags) {
    HMODULE module = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | flags,
                       reinterpret_cast<const char*>(&messagesInProgress), &module);
    return module;
}

class Win32UiServices final : public UiServices {
public:
    ~Win32UiServices() override {
        // On any other thread this would undo an initialisation of the host's.
        if (oleStarted && currentThread() == oleThread)
            OleUninitialize();
        // The effect is being closed from inside one of our menus or dialogs. The host may unload
        // the module next, while our calls are still on the stack, so it stays loaded.
        if (messagesInProgress > 0)
            findThisModule(GET_MODULE_HANDLE_EX_FLAG_PIN);
    }

private:
    const bool oleStarted = SUCCEEDED(OleInitialize(nullptr));
    const ThreadId oleThread = currentThread();
};

} // namespace

HMODULE win32::thisModule() {
    return findThisModule(GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT);
}

win32::MessageScope::MessageScope() {
    ++messagesInProgress;
}

win32::MessageScope::~MessageScope() {
    --messagesInProgress;
}

ThreadId currentThread() {
    return GetCurrentThreadId();
}

std::string modulePath() {
    wchar_t path[MAX_PATH + 1] = {}; // terminated even if the call fills its part
    GetModuleFileNameW(win32::thisModule(), path, MAX_PATH);
    return win32::toUtf8(path);
}

std::span<const std::byte> findImageResource(const char* name) {
    HMODULE module = win32::thisModule();
    HRSRC resource = FindResourceA(module, name, "PNG");
    const void* data = resource ? LockResource(LoadResource(module, resource)) : nullptr;
    if (!data)
        return {};
    return {static_cast<const std::byte*>(data), SizeofResource(module, resource)};
}

std::unique_ptr<UiServices> startUiServices() {
    return std::make_unique<Win32UiServices>();
}

} // namespace platform
