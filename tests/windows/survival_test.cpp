/*
 * Takes editors, effects and the module itself away at awkward moments, and checks what remains:
 * handles, the loaded module, its window class, open edits. The first tests host the effect on
 * their own thread and pump messages themselves. Those with a drag, a menu or a dialog use the
 * running host, since the interruption has to come while the user's action is under way on its
 * thread. In both, the effect must be closed before its module is released.
 */
#include "tests/windows/running_host.h"
#include "tests/windows/spies.h"

#include <fstream>

namespace {

/// A module that no other test can have left loaded.
std::wstring copyOfTheDll() {
    std::wstring copy = kPluginFolder + L"Copy.dll";
    // FALSE lets it overwrite the copy of an earlier test.
    CopyFileW(kDll.c_str(), copy.c_str(), FALSE);
    return copy;
}

/// Loads the module, has two editors open and close across each other, and unloads it.
void useModuleOnce(const std::wstring& path) {
    SetCursorPos(0, 0); // away from the knobs, whose displays would show
    HMODULE base = nullptr;
    {
        // Declared first in this block, so it is released last, after the windows and both
        // effects.
        const PluginModule module(path);
        base = module.handle;
        HostedEffect first(module.entry);
        HostedEffect second(module.entry);
        const HostWindow firstWindow(first);
        const HostWindow secondWindow(second, 400);
        const HandleCounts closed;
        first.dispatch(effEditOpen, 0, 0, firstWindow.handle);
        second.dispatch(effEditOpen, 0, 0, secondWindow.handle);
        // Makes sure that the counts notice an open editor; otherwise equal counts at the end
        // would prove nothing.
        EXPECT_GT(HandleCounts().gdi, closed.gdi);
        pumpMessages();
        const Screenshot expected(firstWindow.handle);

        first.dispatch(effEditClose);
        EXPECT_EQ(firstWindow.editor(), nullptr);
        first.dispatch(effEditOpen, 0, 0, firstWindow.handle);
        second.close(); // with its editor open
        EXPECT_EQ(secondWindow.editor(), nullptr);
        pumpMessages();
        // Closing one editor and opening it again, and then closing the other effect, must not
        // change the picture: whatever the two share has to outlast either of them.
        EXPECT_TRUE(Screenshot(firstWindow.handle).pixels == expected.pixels);

        // The effect has to cope with a change of program and an idle after its window has gone.
        DestroyWindow(firstWindow.handle); // before its editor is closed
        first.setProgram(1);
        first.dispatch(effEditIdle);
    }
    EXPECT_EQ(GetModuleHandleW(path.c_str()), nullptr);
    WNDCLASSA windowClass;
    // Windows does not remove a DLL's window classes when it unloads, so the DLL has to. The
    // address only serves as a key here; nothing is read from it.
    EXPECT_FALSE(GetClassInfoA(base, "ZorvexMaximizerEditor", &windowClass));
}

} // namespace

TEST(Module, LeavesNothingBehindWhenUnloaded) {
    const std::wstring copy = copyOfTheDll();
    // A real host has this loaded anyway, and Wine's version loses a handle whenever it is loaded.
    LoadLibraryA("comdlg32.dll");
    // Without this round, what the system keeps after the first use would count as a loss.
    useModuleOnce(copy); // The system fills its caches.
    const HandleCounts before;
    for (int round = 0; round < 2; ++round)
        useModuleOnce(copy);
    const HandleCounts after;
    EXPECT_EQ(std::tie(after.gdi, after.user, after.kernel),
              std::tie(before.gdi, before.user, before.kernel));
}

TEST(Module, UnloadsAfterASubclassedEditorHasClosed) {
    const std::wstring copy = copyOfTheDll();
    // Only the thread that created a window can destroy it, so the farewell messages are checked
    // just for the direct close.
    for (const bool fromAnotherThread : {false, true}) {
        std::optional<PluginModule> module(copy);
        HostedEffect effect(module->entry);
        const HostWindow window(effect);
        effect.dispatch(effEditOpen, 0, 0, window.handle);
        std::vector<UINT> farewells;
        const Subclass subclass(window.editor(), [&](UINT message, WPARAM, LPARAM) {
            if (message == WM_DESTROY || message == WM_NCDESTROY)
                farewells.push_back(message);
        });

        const auto close = [&] { effect.dispatch(effEditClose); };
        if (fromAnotherThread) {
            // join handles no messages, so a close that sent one to the editor and waited for the
            // answer would hang here.
            std::thread(close).join();
        } else {
            close();
            EXPECT_EQ(farewells, (std::vector<UINT>{WM_DESTROY, WM_NCDESTROY}));
        }
        effect.close();
        module.reset();
        // Checked before any messages are pumped: the module must be free to go even if the
        // editor's window is still waiting for its thread.
        EXPECT_EQ(GetModuleHandleW(copy.c_str()), nullptr);
        pumpMessages();
        EXPECT_EQ(window.editor(), nullptr);
    }
}

TEST(Module, OpensWithDamagedImages) {
    std::string bytes = contentOf(kDll);
    // Changes one byte in the first IDAT chunk after each PNG signature: 40 bytes from the start
    // of the chunk's name, which is 36 bytes into its data. XOR with a value other than zero is
    // sure to change it.
    for (std::size_t at = bytes.find("\x89PNG\r\n"); at != std::string::npos;
         at = bytes.find("\x89PNG\r\n", at + 1))
        bytes[bytes.find("IDAT", at) + 40] ^= 0x55;
    std::ofstream("Damaged.dll", std::ios::binary) << bytes;

    const PluginModule module("Damaged.dll");
    HostedEffect effect(module.entry);
    const HostWindow window(effect);
    EXPECT_EQ(effect.dispatch(effEditOpen, 0, 0, window.handle), 1);
    pumpMessages();
    // The rectangle is one pixel in size, and it must be opaque black.
    EXPECT_EQ(Screenshot(window.handle).pixelsIn({80, 500, 81, 501}).at(0), 0xff000000);
}

using Interruption = RunningHost;

TEST_F(Interruption, DragEndsItsEdit) {
    // The order matters: the last one destroys the window, so no further drag could follow it.
    const std::function<void()> interruptions[] = {
        [&] { SetCapture(window->handle), ReleaseCapture(); },
        [&] { effect->dispatch(effEditOpen, 0, 0, window->handle); },
        [&] { DestroyWindow(window->handle); },
    };
    for (const auto& interrupt : interruptions) {
        moveTo(kMaximizeKnob);
        input(MOUSEEVENTF_LEFTDOWN);
        EXPECT_EQ(heard(1), (HostCalls{{audioMasterBeginEdit, 1}}));
        onHost(interrupt);
        // Does not wait, so the end of the edit must have been reported by the time the
        // interruption returns.
        EXPECT_EQ(heard(0), (HostCalls{{audioMasterEndEdit, 1}}));
        input(MOUSEEVENTF_LEFTUP);
    }
}

TEST_F(Interruption, EditorClosesUnderAPopupMenu) {
    HWND popup = openMenu(kProgramMenu);
    // Gets through although the menu is running its own message loop on that thread.
    onHost([&] { effect->dispatch(effEditClose); });
    EXPECT_TRUE(eventually([&] { return !IsWindowVisible(popup); }));
    EXPECT_EQ(heardEdit(), (HostCalls{{audioMasterBeginEdit, 7}, {audioMasterEndEdit, 7}}));
}

TEST_F(Interruption, EffectAndModuleGoUnderAWheelTurnThatWasPassedOn) {
    // Once the turn is passed on to the host's window, this closes the effect and releases the
    // module, while the editor is still in the middle of handling the message.
    const Subclass host(window->handle, [&](UINT message, WPARAM, LPARAM) {
        if (message == WM_MOUSEWHEEL) {
            effect->close();
            module.reset();
        }
    });
    turnWheelAt(kBareBackground);
    EXPECT_EQ(window->editor(), nullptr);
}

TEST_F(Interruption, EffectAndModuleGoUnderAFileDialog) {
    chooseFromMenu(kFileMenu, 0);
    awaitDialog("Save Preset");
    // Runs inside the dialog's message loop, so the command that opened the dialog has yet to
    // return when the module is released.
    onHost([&] {
        effect->close();
        module.reset();
    });
    answerFileDialog("Save Preset", L"C:\\too late.vzmp");
    EXPECT_EQ(heardEdit(), (HostCalls{{audioMasterBeginEdit, 6}, {audioMasterEndEdit, 6}}));
    // Deleting fails because there is no such file: the late answer must not save anything.
    EXPECT_FALSE(DeleteFileA("C:\\too late.vzmp"));
}
