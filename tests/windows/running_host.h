#pragma once

#include "tests/support/compare.h"
#include "tools/host/desktop.h"

#include <filesystem>
#include <future>
#include <optional>
#include <thread>

/// scripts/test runs the tests in a scratch folder, with a copy of the release in this one. Their
/// code page is the Western one, which cannot spell it.
inline const std::wstring kPluginFolder = L"Plug-ins für Иван\\";
inline const std::wstring kDll = kPluginFolder + L"ZorvexMaximizer.dll";

std::string contentOf(const std::filesystem::path& path);

/// Waits for something that another thread brings about; false after ten seconds.
bool eventually(const std::function<bool()>& condition);

/// A host with the DLL's editor open on a thread of its own. The test plays the user, with real
/// pointer input, and can also act as the host while a menu or a dialog is up.
class RunningHost : public testing::Test {
protected:
    static constexpr POINT kFileMenu{10, 10};
    static constexpr POINT kProgramMenu{85, 11};
    static constexpr POINT kMaximizeKnob{86, 260};
    static constexpr POINT kBareBackground{86, 430};
    static constexpr RECT kProgramArea{23, 3, 148, 20};

    void SetUp() override;
    void TearDown() override;

    /// Runs `work` on the host's UI thread and answers its result.
    template <class Work>
    auto onHost(Work work) {
        std::packaged_task task(work);
        runOnHost([&] { task(); });
        return task.get_future().get();
    }

    /// The calls to the host since the last time, once there are `count` of them.
    HostCalls heard(std::size_t count);
    /// The same, once an edit has ended.
    HostCalls heardEdit();

    // Points are in the editor's coordinates.
    void moveTo(POINT where);
    void input(DWORD action, int data = 0);
    void click(POINT where);
    /// Sends one notch straight to the editor's window, wherever the focus is.
    void turnWheelAt(POINT where);

    /// The editor as it is on the screen once the host has been idle.
    Screenshot look();
    /// Saves that for people to look at, in the screenshots folder.
    void photograph(const std::string& name);

    HWND openMenu(POINT where);
    void chooseFromMenu(POINT where, int entry);
    static HWND awaitDialog(const char* title);
    static void answerFileDialog(const char* title, const std::wstring& path);
    /// Answers the message box's text.
    static std::wstring dismissMessage();

    std::optional<PluginModule> module;
    std::optional<HostedEffect> effect;
    std::optional<HostWindow> window;

private:
    void host(std::promise<void>& ready);
    void runOnHost(const std::function<void()>& work);

    HWND mailbox = nullptr;
    HostCalls calls;
    std::thread hostThread;
};
