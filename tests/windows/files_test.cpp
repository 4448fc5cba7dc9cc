/*
 * Works the editor's file menu with real clicks and file dialogs, then compares what lies on the
 * disk with the chunk that the effect itself gives. Each test gets a folder named after it, so
 * that a listing can show leftovers as well as results. The command runs on the host's thread, so
 * a test waits for the end of the edit or for a message before it looks at the outcome. To disturb
 * a save at a known moment, the module's import of the flush function is diverted.
 */
#include "tests/windows/running_host.h"
#include "tests/windows/spies.h"

#include <fstream>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

/// Another program, which opens a file during the next save and keeps it open for a while.
class Scanner {
public:
    // Members are set up in the order of their declaration, so the path and the time are in place
    // before the import is diverted. `current` follows only in the body, so the object must be
    // complete before a save starts, and only one may exist at a time.
    Scanner(HMODULE module, fs::path file, std::chrono::milliseconds time)
        : file(std::move(file)), time(time), diversion(module, "FlushFileBuffers", flush) {
        current = this;
    }

private:
    /// The one moment at which the draft is sure to be there, and not yet renamed.
    static BOOL WINAPI flush(HANDLE draft) {
        std::ifstream open(current->file); // shares reading and writing, but not deleting
        EXPECT_TRUE(open.is_open());
        // The stream moves into the thread and closes when that ends, so the save goes on while
        // the file is still held.
        current->holder = std::jthread(
            [open = std::move(open), time = current->time] { std::this_thread::sleep_for(time); });
        // Only the module's import slot is diverted, so this call from the test program reaches
        // the real function and does not come back here.
        return FlushFileBuffers(draft);
    }

    static inline Scanner* current = nullptr;
    fs::path file;
    std::chrono::milliseconds time;
    Diversion diversion;
    // Declared last and so destroyed first: its destructor waits for the thread, after which the
    // file is free again.
    std::jthread holder;
};

} // namespace

class FileMenu : public RunningHost {
protected:
    // Zero-based positions in the menu, as GetMenuItemRect counts them; they must follow the
    // menu's order.
    enum Entry { kSavePreset = 0, kLoadPreset = 1, kSaveBank = 3, kLoadBank = 4, kManual = 6 };
    using Files = std::map<fs::path, std::string>;

    FileMenu() { fs::create_directory(folder); }

    // The map sorts by path, so the order in which the directory is listed cannot upset a
    // comparison. A draft left behind makes two results differ just as changed content does.
    Files filesInFolder() const {
        Files files;
        for (const fs::path& path : fs::directory_iterator(folder))
            files[path] = contentOf(path);
        return files;
    }

    // Returns when the dialog has gone, which can be before the command is done. Callers go on
    // with heardEdit or dismissMessage.
    void run(Entry entry, const char* title, const fs::path& path) {
        chooseFromMenu(kFileMenu, entry);
        answerFileDialog(title, path);
    }

    /// Starts to save a bank over an existing file, and confirms that.
    void overwriteBank(const fs::path& path) {
        chooseFromMenu(kFileMenu, kSaveBank);
        HWND dialog = awaitDialog("Save Bank");
        // answerFileDialog returns only when the dialog has gone, and the question holds that up,
        // so another thread has to answer it.
        std::jthread confirmer([dialog] {
            HWND question = nullptr;
            EXPECT_TRUE(eventually([&] {
                // The last active popup may still be the file dialog itself, so the loop goes on
                // until it finds one with a Yes button.
                question = GetLastActivePopup(GetWindow(dialog, GW_OWNER));
                return GetDlgItem(question, IDYES) != nullptr;
            }));
            PostMessageA(question, WM_COMMAND, IDYES, 0);
        });
        answerFileDialog("Save Bank", path);
    }

    // Compares names and contents with those from before, so the old file must be untouched and no
    // draft may remain.
    void expectSaveToFail(const fs::path& path) {
        const Files before = filesInFolder();
        overwriteBank(path);
        EXPECT_EQ(dismissMessage(), L"Error! Cannot save the preset bank.");
        heardEdit();
        EXPECT_EQ(filesInFolder(), before);
    }

    /// Each test has one of its own.
    const fs::path folder =
        fs::absolute(testing::UnitTest::GetInstance()->current_test_info()->name());
    // Absolute, because the tests expect the full path both in the message and in the call to the
    // shell.
    const fs::path manual =
        fs::absolute(kPluginFolder + L"ZorvexMaximizer Files\\ZorvexMaximizer Manual.pdf");
};

TEST_F(FileMenu, PresetIsSavedAndLoaded) {
    const fs::path currentFolder = fs::current_path();
    fs::create_directory(folder / L"Иван");
    // The programs' names are in the Western code page.
    for (const auto& [file, name] : {std::pair{L"Große Bühne", "Gro\337e B\374hne"},
                                     {L"Иван\\Café", "Caf\351"},
                                     {L"Łąka 音", "Laka ?"}}) {
        // The save dialog gets the name without its extension, so this also checks that the
        // extension is added.
        const fs::path path = (folder / file).concat(".vzmp");
        effect->setProgram(8);
        run(kSavePreset, "Save Preset", folder / file);
        heardEdit();
        // Read after the save, which names the program after the file: "Иван\Café" gives just
        // "Café", without its folder.
        const std::string saved = effect->chunk(true);
        EXPECT_EQ(effect->text(effGetProgramName), name);
        ASSERT_EQ(contentOf(path), saved);
        // A file dialog can change the current folder of the whole process, and the second name
        // leads into a subfolder.
        EXPECT_EQ(fs::current_path(), currentFolder);

        // Loading into another program than the saved one shows that the content really came from
        // the file.
        effect->setProgram(0);
        run(kLoadPreset, "Load Preset", path);
        heardEdit();
        EXPECT_EQ(effect->chunk(true), saved);
    }
}

// In the Western code page "Łąka" turns into "Laka", so a save through a narrow path would hit the
// other file.
TEST_F(FileMenu, SaveSparesAFileWithALookAlikeName) {
    std::ofstream(folder / "Laka.vzmb") << "precious";
    run(kSaveBank, "Save Bank", folder / L"Łąka.vzmb");
    heardEdit();
    EXPECT_EQ(filesInFolder(), (Files{{folder / "Laka.vzmb", "precious"},
                                      {folder / L"Łąka.vzmb", effect->chunk()}}));
}

TEST_F(FileMenu, BankReplacesAFileAndIsLoaded) {
    const fs::path path = folder / "My bank.vzmb";
    std::ofstream(path) << std::string(1000, 'x');
    const std::string saved = effect->chunk();
    overwriteBank(path);
    heardEdit();
    EXPECT_EQ(contentOf(path), saved);

    // Gives the load something to undo; otherwise the last check could pass without it.
    effect->set(3, 1);
    run(kLoadBank, "Load Bank", path);
    heardEdit();
    EXPECT_EQ(effect->chunk(), saved);
}

TEST_F(FileMenu, SaveWaitsForAScanner) {
    const fs::path path = folder / "Scanned.vzmb";
    // Holds first the draft and then the target, since either one can block the rename. The file
    // is free again after 100 ms, so the save has to succeed.
    for (const fs::path& scanned : {folder / "~0.tmp", path}) {
        std::ofstream(path) << "old";
        const Scanner scanner(module->handle, scanned, 100ms);
        overwriteBank(path);
        heardEdit();
        ASSERT_EQ(filesInFolder(), (Files{{path, effect->chunk()}}));
    }
}

TEST_F(FileMenu, FailedSaveKeepsTheOldFile) {
    const fs::path path = folder / "In use.vzmb";
    std::ofstream(path) << "precious";
    {
        SCOPED_TRACE("a target that stays locked");
        const std::ifstream otherProgram(path);
        expectSaveToFail(path);
    }
    {
        SCOPED_TRACE("a draft that is let go too late to be renamed, but in time to be removed");
        const Scanner scanner(module->handle, folder / "~0.tmp", 1500ms);
        expectSaveToFail(path);
    }
    SCOPED_TRACE("a read-only target");
    // Comes last because the attribute stays on the file.
    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY);
    expectSaveToFail(path);
}

TEST_F(FileMenu, BrokenFileAndMissingManualGetTheirMessages) {
    std::ofstream(folder / "broken.vzmp") << "PVZRM";
    run(kLoadPreset, "Load Preset", folder / "broken.vzmp");
    EXPECT_EQ(dismissMessage(),
              L"Error! Cannot load the preset, the file is either incompatible or broken.");

    // The manual is shared with other tests, so it is moved back below; EXPECT lets that happen
    // even after a mismatch.
    fs::rename(manual, "manual.pdf");
    chooseFromMenu(kFileMenu, kManual);
    EXPECT_EQ(dismissMessage(), L"The file at \"" + manual.native() + L"\" doesn't exist!");
    fs::rename("manual.pdf", manual);
}

TEST_F(FileMenu, ManualGoesToTheShell) {
    // Static, because a lambda that serves as a plain function pointer cannot capture anything.
    static fs::path opened;
    const Diversion shell(
        module->handle, "ShellExecuteW", +[](HWND, LPCWSTR, LPCWSTR file, LPCWSTR, LPCWSTR, int) {
            opened = file;
            return HINSTANCE{};
        });
    chooseFromMenu(kFileMenu, kManual);
    heardEdit();
    EXPECT_EQ(opened, manual);
    EXPECT_EQ(contentOf(opened).substr(0, 5), "%PDF-");
}
