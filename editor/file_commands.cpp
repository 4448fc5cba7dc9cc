// The file menu's commands: the dialogs and messages around the preset files, and the help.
#include "editor/zorvex_gui.h"

#include "editor/file_menu.h"
#include "editor/preset_files.h"
#include "effect/shared_records.h"
#include "effect/zorvex.h"
#include "platform/files.h"

using platform::FileDialog;
using platform::NativeWindow;

namespace {

// Holds the wording and dialog settings in which presets and banks differ, so that one save() and
// one load() serve both.
struct FileKind {
    const char* noun;
    const char* filterName;
    const char* extension;
    const char* saveTitle;
    const char* loadTitle;

    FileDialog saveDialog() const { return {FileDialog::kSave, saveTitle, filterName, extension}; }
    FileDialog loadDialog() const { return {FileDialog::kOpen, loadTitle, filterName, extension}; }
};

constexpr FileKind kPresetFile{"preset", "ZorvexMaximizer Preset (*.vzmp)", "vzmp", "Save Preset",
                               "Load Preset"};
constexpr FileKind kBankFile{"preset bank", "ZorvexMaximizer Bank (*.vzmb)", "vzmb", "Save Bank",
                             "Load Bank"};

template <class Record>
constexpr FileKind kKindOf = std::is_same_v<Record, BankRecord> ? kBankFile : kPresetFile;

// An error other than kBroken is reported as a file from a newer version, so a new kind of error
// needs a branch of its own.
std::string loadMessage(const std::string& noun, FileError error) {
    if (error == FileError::kBroken)
        return "Error! Cannot load the " + noun + ", the file is either incompatible or broken.";
    return "This " + noun + " is saved using the newer version of Zorvex Maximizer. \n" +
           "Please visit " + kWebPageAddress + " to get the updated version of Zorvex Maximizer.";
}

/// Answers false after telling the user, and the editor may be gone by then.
template <class Record>
bool save(NativeWindow owner, const std::string& path, const Record& record) {
    if (platform::replaceFile(path, encodeFile(record)))
        return true;
    platform::showMessage(owner,
                          std::string("Error! Cannot save the ") + kKindOf<Record>.noun + ".");
    return false;
}

} // namespace

void ZorvexGUI::runFileCommand(float entry) {
    const NativeWindow owner = frame ? frame->getSystemWindow() : nullptr;
    // The index counts separators too: Save Bank is 3 because the separator before it takes 2.
    // Choosing a separator's index does nothing.
    switch (static_cast<int>(entry)) {
    case kSavePresetEntry: savePreset(owner); break;
    case kLoadPresetEntry: loadPreset(owner); break;
    case kSaveBankEntry: saveBank(owner); break;
    case kLoadBankEntry: loadBank(owner); break;
    case kUserManualEntry: openUserManual(owner); break;
    case kWebPageEntry: openWebPage(); break;
    default: break;
    }
}

/// Nothing if the user cancels or the host closes the editor, which may then be gone.
std::optional<std::string> ZorvexGUI::askForPath(NativeWindow owner, const FileDialog& dialog) {
    // Must be taken before the dialog opens, as it compares the window afterwards with the one
    // from now. Only locals are used after the dialog.
    const Watch watch(*this);
    std::optional<std::string> path = platform::chooseFile(owner, dialog);
    return watch.windowIsUnchanged() ? path : std::nullopt;
}

// ---- Saving

void ZorvexGUI::savePreset(NativeWindow owner) {
    // An empty answer may mean that the editor is gone, so the callers return without touching a
    // member.
    const std::optional<std::string> path = askForPath(owner, kPresetFile.saveDialog());
    if (!path)
        return;
    // Looked up after the dialog, so the program that is saved is the one current when the dialog
    // closes.
    ProgramRecord& program = plugin->currentProgram();
    const ProgramRecord preset{.name = nameFromPath(*path), .values = shared::load(program.values)};
    // The program takes the file's name only once the file is written. After a failure nothing
    // more may follow here, because the message box may have outlived the editor.
    if (save(owner, *path, preset)) {
        shared::store(program.name, preset.name);
        rebuildProgramMenu();
    }
}

void ZorvexGUI::saveBank(NativeWindow owner) {
    if (const std::optional<std::string> path = askForPath(owner, kBankFile.saveDialog()))
        save(owner, *path, shared::load(plugin->bank));
}

// ---- Loading

void ZorvexGUI::loadPreset(NativeWindow owner) {
    load<ProgramRecord>(owner);
}

void ZorvexGUI::loadBank(NativeWindow owner) {
    load<BankRecord>(owner);
}

template <class Record>
void ZorvexGUI::load(NativeWindow owner) {
    const std::optional<std::string> path = askForPath(owner, kKindOf<Record>.loadDialog());
    const auto file = path ? platform::readFile(*path, sizeof(Record)) : std::nullopt;
    // A cancelled dialog and a file that cannot be read both end here, without a message.
    if (!file)
        return;

    // The watch inside askForPath() has ended by now. This one covers what follows, where either
    // the host or a message box gets control.
    const Watch watch(*this);
    const std::variant<Record, FileError> content = decodeFile<Record>(*file);
    if (const auto* record = std::get_if<Record>(&content))
        adopt(*record);
    else
        platform::showMessage(owner,
                              loadMessage(kKindOf<Record>.noun, std::get<FileError>(content)));

    // The order matters: frame is a member and may be read only while the editor lives. It is null
    // if just the window was closed.
    if (watch.editorIsAlive() && frame) {
        frame->invalid();
        rebuildProgramMenu();
    }
}

void ZorvexGUI::adopt(const ProgramRecord& preset) {
    const Watch watch(*this);
    plugin->setProgramName(preset.name.data());
    if (watch.editorIsAlive())
        automate(preset.values);
}

void ZorvexGUI::adopt(const BankRecord& bank) {
    // The whole bank is stored first. Then the current program's values are sent again as
    // parameter changes, because storing them does not tell the host.
    shared::store(plugin->bank.programs, bank.programs);
    automate(bank.programs[plugin->getProgram()].values);
}

void ZorvexGUI::automate(const ProgramValues& values) {
    const Watch watch(*this);
    // Asked before each parameter, since any of these calls may delete the editor, and plugin is
    // then no longer there to be read.
    for (int index = 0; index < kNumParams && watch.editorIsAlive(); ++index)
        plugin->setParameterAutomated(index, values[index]);
}

// ---- Help

void ZorvexGUI::openUserManual(NativeWindow owner) {
    const std::string path = plugin->supportFolder + "ZorvexMaximizer Manual.pdf";
    // The content is not used; reading only tells whether the file can be opened.
    if (platform::readFile(path, 0))
        platform::openInShell(path);
    else
        platform::showMessage(owner, "The file at \"" + path + "\" doesn't exist!");
}

void ZorvexGUI::openWebPage() {
    platform::openInShell(kWebPageAddress);
}
