/*
 * Runs a host on a thread of its own, while the test's thread moves the real pointer and answers
 * menus and dialogs. Work for the host's thread is sent to a message-only window, so it gets
 * through even while a menu or a dialog runs its own message loop. The recorded calls are read and
 * emptied there too, which spares them a lock. SetUp must have seen the host ready before any work
 * is sent, and TearDown ends the message loop from within.
 */
#include "tests/windows/running_host.h"

#include <dlgs.h>

#include <fstream>
#include <sstream>

namespace {

// From the range that Windows leaves to applications, so it cannot clash with a message of the
// STATIC class.
constexpr UINT kRunWork = WM_APP;
constexpr DWORD kInputSettlesMs = 60;

HWND awaitWindow(const char* className, const char* title) {
    HWND found = nullptr;
    if (!eventually([&] { return IsWindowVisible(found = FindWindowA(className, title)); }))
        throw std::runtime_error(std::string("No window came up: ") + (title ? title : className));
    Sleep(kInputSettlesMs);
    return found;
}

// Posts instead of sending, because a handler that asks a further question would keep SendMessage
// from returning.
void pressOk(HWND dialog) {
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(eventually([&] { return !IsWindow(dialog); }));
}

} // namespace

std::string contentOf(const std::filesystem::path& path) {
    std::ostringstream content;
    content << std::ifstream(path, std::ios::binary).rdbuf();
    return content.str();
}

// Looks before the first sleep, so a condition that already holds costs no time.
bool eventually(const std::function<bool()>& condition) {
    for (int tries = 0; tries < 1000; ++tries, Sleep(10)) {
        if (condition())
            return true;
    }
    return false;
}

void RunningHost::SetUp() {
    SetCursorPos(0, 0);
    module.emplace(kDll);
    std::promise<void> ready;
    hostThread = std::thread([&] { host(ready); });
    ready.get_future().wait();
    look();
}

void RunningHost::TearDown() {
    // There is no thread to stop if SetUp failed before it started one, for instance because the
    // DLL did not load.
    if (!hostThread.joinable())
        return;
    // PostQuitMessage acts on the queue of the calling thread, so it has to run on the host's.
    onHost([] { PostQuitMessage(0); });
    hostThread.join();
}

void RunningHost::host(std::promise<void>& ready) {
    mailbox = CreateWindowA("STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    const WNDPROC procedure = [](HWND self, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == kRunWork)
            (*reinterpret_cast<const std::function<void()>*>(lParam))();
        return DefWindowProcA(self, message, wParam, lParam);
    };
    SetWindowLongPtrA(mailbox, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure));

    effect.emplace(module->entry);
    effect->onCall = [this](const HostCall& call) { calls.push_back(call); };
    window.emplace(*effect);
    SetForegroundWindow(window->handle);
    effect->dispatch(effEditOpen, 0, 0, window->handle);
    ready.set_value();

    for (MSG message; GetMessageA(&message, nullptr, 0, 0) > 0;)
        DispatchMessageA(&message);
    // Done here because a window can only be destroyed by the thread that created it.
    effect.reset();
    window.reset();
}

// SendMessage returns once the work is done, so a pointer to the caller's object is enough.
void RunningHost::runOnHost(const std::function<void()>& work) {
    SendMessageA(mailbox, kRunWork, 0, reinterpret_cast<LPARAM>(&work));
}

HostCalls RunningHost::heard(std::size_t count) {
    // Running out of time is no failure here: the caller gets the calls there are, and its
    // comparison shows what is missing. A count of 0 does not wait at all.
    eventually([&] { return onHost([&] { return calls.size() >= count; }); });
    return onHost([&] { return std::exchange(calls, {}); });
}

HostCalls RunningHost::heardEdit() {
    // The end must be the last call, not just one among them. Taking the calls afterwards keeps an
    // old end from satisfying the next wait.
    const auto ended = [&] { return !calls.empty() && calls.back().opcode == audioMasterEndEdit; };
    EXPECT_TRUE(eventually([&] { return onHost(ended); }));
    return heard(0);
}

void RunningHost::moveTo(POINT where) {
    ClientToScreen(window->handle, &where);
    SetCursorPos(where.x, where.y);
    // A move by nothing, which puts the new position through the same wait as the other input.
    input(MOUSEEVENTF_MOVE);
}

void RunningHost::input(DWORD action, int data) {
    mouse_event(action, 0, 0, data, 0);
    Sleep(kInputSettlesMs);
    // GetQueueStatus reports on the calling thread's queue, and its high word tells what is still
    // waiting there.
    eventually([&] { return onHost([] { return HIWORD(GetQueueStatus(QS_MOUSE)) == 0; }); });
}

void RunningHost::click(POINT where) {
    moveTo(where);
    input(MOUSEEVENTF_LEFTDOWN);
    input(MOUSEEVENTF_LEFTUP);
}

void RunningHost::turnWheelAt(POINT where) {
    ClientToScreen(window->handle, &where);
    // This message carries screen coordinates, unlike those of the mouse buttons.
    SendMessageA(window->editor(), WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA),
                 MAKELPARAM(where.x, where.y));
}

Screenshot RunningHost::look() {
    return onHost([&] {
        // The meter's value is set by one idle and shown after the next.
        effect->dispatch(effEditIdle);
        effect->dispatch(effEditIdle);
        UpdateWindow(window->editor());
        return Screenshot(window->handle);
    });
}

void RunningHost::photograph(const std::string& name) {
    look().save("screenshots\\" + name + ".png");
}

HWND RunningHost::openMenu(POINT where) {
    click(where);
    return awaitWindow("#32768", nullptr);
}

void RunningHost::chooseFromMenu(POINT where, int entry) {
    // MN_GETHMENU asks the popup window for its menu, whose item rectangles are in screen
    // coordinates. The centre of an item from 20 to 60 is 40; it is turned into client coordinates
    // because click converts them back.
    auto* const menu = reinterpret_cast<HMENU>(SendMessageA(openMenu(where), MN_GETHMENU, 0, 0));
    RECT item{};
    GetMenuItemRect(nullptr, menu, entry, &item);
    POINT centre{(item.left + item.right) / 2, (item.top + item.bottom) / 2};
    ScreenToClient(window->handle, &centre);
    click(centre);
}

HWND RunningHost::awaitDialog(const char* title) {
    return awaitWindow("#32770", title);
}

void RunningHost::answerFileDialog(const char* title, const std::wstring& path) {
    HWND dialog = awaitDialog(title);
    // The file name is in a combo box or in a plain edit field, depending on the dialog's style.
    SetDlgItemTextW(dialog, GetDlgItem(dialog, cmb13) ? cmb13 : edt1, path.c_str());
    pressOk(dialog);
}

std::wstring RunningHost::dismissMessage() {
    HWND box = awaitDialog("");
    std::wstring text;
    // Each search starts after the child found last, and the first one at the beginning. A static
    // control without text, such as an icon's, adds nothing.
    for (HWND child = nullptr; (child = FindWindowExA(box, child, "Static", nullptr));) {
        wchar_t piece[600] = {};
        GetWindowTextW(child, piece, std::size(piece));
        text += piece;
    }
    pressOk(box);
    return text;
}
