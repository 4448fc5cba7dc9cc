#include "tests/windows/running_host.h"

#include <fstream>

class FileMenu : public RunningHost {
protected:
    enum Entry { kSavePreset = 0, kLoadPreset = 1, kSaveBank = 3, kLoadBank = 4, kManual = 6 };

    static std::string absolute(const std::string& path) {
        char full[MAX_PATH] = {};
        GetFullPathNameA(path.c_str(), sizeof full, full, nullptr);
        return full;
    }

    void run(Entry entry, const char* title, const std::string& path) {
        chooseFromMenu(kFileMenu, entry);
        answerFileDialog(title, path);
    }

    /// Starts to save a bank over an existing file, and confirms that.
    void overwriteBank(const std::string& path) {
        chooseFromMenu(kFileMenu, kSaveBank);
        HWND dialog = awaitDialog("Save Bank");
        std::jthread confirmer([dialog] {
            HWND question = nullptr;
            EXPECT_TRUE(eventually([&] {
                question = GetLastActivePopup(GetWindow(dialog, GW_OWNER));
                return GetDlgItem(question, IDYES) != nullptr;
            }));
            PostMessageA(question, WM_COMMAND, IDYES, 0);
        });
        answerFileDialog("Save Bank", path);
    }

    const std::string folder = absolute(kPluginFolder);
};

TEST_F(FileMenu, PresetIsSavedAndLoaded) {
    const std::string currentFolder = absolute(".");
    const std::string name = "Gro\337e B\374hne"; // in the Western code page
    DeleteFileA((folder + name + ".vzmp").c_str());
    effect->setProgram(8);
    run(kSavePreset, "Save Preset", folder + name);
    heardEdit();
    const std::string saved = effect->chunk(true);
    EXPECT_EQ(effect->text(effGetProgramName), name);
    EXPECT_EQ(contentOf(folder + name + ".vzmp"), saved);
    EXPECT_EQ(absolute("."), currentFolder);

    effect->setProgram(0);
    run(kLoadPreset, "Load Preset", folder + name + ".vzmp");
    heardEdit();
    EXPECT_EQ(effect->chunk(true), saved);
}

TEST_F(FileMenu, BankReplacesAFileAndIsLoaded) {
    const std::string path = folder + "My bank.vzmb";
    std::ofstream(path) << std::string(1000, 'x');
    const std::string saved = effect->chunk();
    overwriteBank(path);
    heardEdit();
    EXPECT_EQ(contentOf(path), saved);

    effect->set(3, 1);
    run(kLoadBank, "Load Bank", path);
    heardEdit();
    EXPECT_EQ(effect->chunk(), saved);
}

TEST_F(FileMenu, FailedSaveKeepsTheOldFile) {
    const std::string path = folder + "In use.vzmb";
    std::ofstream(path) << "precious";
    const std::ifstream otherProgram(path);
    overwriteBank(path);
    EXPECT_EQ(dismissMessage(), "Error! Cannot save the preset bank.");
    heardEdit();
    EXPECT_EQ(contentOf(path), "precious");
    WIN32_FIND_DATAA stray;
    EXPECT_EQ(FindFirstFileA((folder + "*.tmp").c_str(), &stray), INVALID_HANDLE_VALUE);
}

TEST_F(FileMenu, BrokenFileAndMissingManualGetTheirMessages) {
    std::ofstream(folder + "broken.vzmp") << "PVZRM";
    run(kLoadPreset, "Load Preset", folder + "broken.vzmp");
    EXPECT_EQ(dismissMessage(),
              "Error! Cannot load the preset, the file is either incompatible or broken.");

    const std::string manual = folder + "ZorvexMaximizer Files\\ZorvexMaximizer Manual.pdf";
    ASSERT_EQ(contentOf(manual).substr(0, 5), "%PDF-");
    MoveFileA(manual.c_str(), "manual.pdf");
    chooseFromMenu(kFileMenu, kManual);
    EXPECT_EQ(dismissMessage(), "The file at \"" + manual + "\" doesn't exist!");
    MoveFileA("manual.pdf", manual.c_str());
}
