/*
 * Runs the menu, file dialogs, message box and shell call as blocking system calls. Texts and
 * paths arrive in UTF-8 and go through win32::toWide, while menu titles stay in the code page and
 * use the ANSI call. What the user chose comes back as an optional, empty on cancel or failure.
 */
#include "platform/win32/win32.h"

#include <commdlg.h>
#include <shellapi.h>

namespace platform {

namespace {

/// To a menu, a single ampersand marks the next letter as a mnemonic.
std::string escapeAmpersands(std::string_view title) {
    // A title such as "A&B" becomes "A&&B", which the menu shows as "A&B".
    std::string escaped;
    for (const char character : title)
        escaped.append(character == '&' ? 2 : 1, character);
    return escaped;
}

/// The file dialogs change the current folder, which is the host's.
class CurrentFolderKeeper {
public:
    // With no buffer the call answers the size including the terminating null, so the second call
    // has room for all of it.
    CurrentFolderKeeper() : folder(GetCurrentDirectoryW(0, nullptr), L'\0') {
        GetCurrentDirectoryW(static_cast<DWORD>(folder.size()), folder.data());
    }
    CurrentFolderKeeper(const CurrentFolderKeeper&) = delete;
    CurrentFolderKeeper& operator=(const CurrentFolderKeeper&) = delete;
    ~CurrentFolderKeeper() { SetCurrentDirectoryW(folder.c_str()); }

private:
    std::wstring folder;
};

} // namespace

std::optional<int> showPopupMenu(NativeWindow owner, Point where,
                                 const std::vector<MenuItem>& items) {
    const win32::Owned<HMENU, DestroyMenu> menu(CreatePopupMenu());
    UINT_PTR command = 0; // counts from 1, because 0 means that nothing was chosen
    for (const MenuItem& item : items) {
        // MF_STRING is 0, so MF_CHECKED alone still makes a text item.
        const UINT flags = item.separator ? MF_SEPARATOR : item.checked ? MF_CHECKED : MF_STRING;
        // Separators use up a number too, which keeps command - 1 equal to the index in `items`:
        // with a separator second, the third item is command 3 and index 2.
        AppendMenuA(menu.get(), flags, ++command, escapeAmpersands(item.title).c_str());
    }

    auto* const window = static_cast<HWND>(owner);
    POINT corner{where.h, where.v};
    ClientToScreen(window, &corner);
    const int chosen = TrackPopupMenu(menu.get(), TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON,
                                      corner.x, corner.y, 0, window, nullptr);
    return chosen > 0 ? std::optional(chosen - 1) : std::nullopt;
}

std::optional<std::string> chooseFile(NativeWindow owner, const FileDialog& dialog) {
    const bool saving = dialog.purpose == FileDialog::kSave;
    const std::wstring title = win32::toWide(dialog.title);
    const std::wstring extension = win32::toWide(dialog.extension);
    // The dialog expects pairs of null-terminated texts and an empty one at the end. The string's
    // own terminator supplies that last null.
    const std::wstring filter =
        win32::toWide(dialog.filterName) + L'\0' + L"*." + extension + L'\0';
    wchar_t path[MAX_PATH] = {};

    OPENFILENAMEW request{};
    request.lStructSize = sizeof request;
    request.hwndOwner = static_cast<HWND>(owner);
    request.lpstrFilter = filter.c_str();
    request.nFilterIndex = 1;
    request.lpstrFile = path;
    request.nMaxFile = MAX_PATH;
    request.lpstrTitle = title.c_str();
    request.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | (saving ? OFN_OVERWRITEPROMPT : 0);
    request.lpstrDefExt = extension.c_str();

    // Must be built before the dialog opens; its destructor puts the folder back on both returns.
    const CurrentFolderKeeper keeper;
    if (!(saving ? GetSaveFileNameW(&request) : GetOpenFileNameW(&request)))
        return std::nullopt;
    return win32::toUtf8(path);
}

void showMessage(NativeWindow owner, const std::string& text) {
    MessageBoxW(static_cast<HWND>(owner), win32::toWide(text).c_str(), L"", MB_OK);
}

void openInShell(const std::string& pathOrAddress) {
    ShellExecuteW(nullptr, L"open", win32::toWide(pathOrAddress).c_str(), nullptr, nullptr,
                  SW_SHOWNORMAL);
}

} // namespace platform
