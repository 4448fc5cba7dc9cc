/*
 * Reads, creates, renames and deletes files through the wide Windows calls. Handles are owned by
 * File and close on return, so a draft from writeNewFile is no longer held by it when moveFile
 * renames it. Renames and deletions go through retryWhileInUse, while opening a file is tried just
 * once.
 */
#include "platform/win32/win32.h"

namespace platform {

namespace {

using File = win32::Owned<HANDLE, CloseHandle>;

// Others may read and write the file meanwhile, but not rename or delete it, as FILE_SHARE_DELETE
// is not given.
File openFile(const std::string& path, DWORD access, DWORD disposition) {
    HANDLE handle =
        CreateFileW(win32::toWide(path).c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    // CreateFileW reports failure as INVALID_HANDLE_VALUE, which Owned would take for a valid
    // handle and try to close.
    return File(handle == INVALID_HANDLE_VALUE ? nullptr : handle);
}

// A path that does not exist counts as writable, so a rename to a new name goes ahead.
bool isReadOnly(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && attributes & FILE_ATTRIBUTE_READONLY;
}

/// Virus scanners, indexers and sync clients hold each new file open for a moment.
template <class Call>
bool retryWhileInUse(Call call) {
    constexpr ULONGLONG kPatienceMs = 1000;
    constexpr DWORD kPauseMs = 20;
    const ULONGLONG deadline = GetTickCount64() + kPatienceMs;
    // The error must be read straight after the call, before another system call can change it.
    // The deadline is checked only after a failure, so `call` runs at least once.
    while (!call()) {
        // A rename onto an open file is reported as a denial of access.
        const DWORD error = GetLastError();
        const bool inUse = error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION ||
                           error == ERROR_ACCESS_DENIED;
        if (!inUse || GetTickCount64() >= deadline)
            return false;
        Sleep(kPauseMs);
    }
    return true;
}

} // namespace

std::optional<std::vector<std::byte>> readFile(const std::string& path, std::size_t limit) {
    const File file = openFile(path, GENERIC_READ, OPEN_EXISTING);
    if (!file)
        return std::nullopt;
    // Takes memory for the whole `limit` up front, then shrinks to what was read.
    std::vector<std::byte> bytes(limit);
    DWORD count = 0; // stays 0 if the read fails
    ReadFile(file.get(), bytes.data(), static_cast<DWORD>(limit), &count, nullptr);
    bytes.resize(count);
    return bytes;
}

WriteResult writeNewFile(const std::string& path, std::span<const std::byte> bytes) {
    const File file = openFile(path, GENERIC_WRITE, CREATE_NEW);
    if (!file) {
        // CREATE_NEW fails if the name exists, and a folder of that name counts as taken too.
        const bool taken =
            GetFileAttributesW(win32::toWide(path).c_str()) != INVALID_FILE_ATTRIBUTES;
        return taken ? WriteResult::kNameTaken : WriteResult::kFailed;
    }
    DWORD count = 0;
    // A short write counts as failure, and the flush comes before success is reported.
    const bool written =
        WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &count, nullptr) &&
        count == bytes.size() && FlushFileBuffers(file.get());
    return written ? WriteResult::kWritten : WriteResult::kFailed;
}

bool moveFile(const std::string& from, const std::string& to) {
    const std::wstring source = win32::toWide(from);
    const std::wstring target = win32::toWide(to);
    // Windows would refuse this one as if it were in use, and Wine would replace it.
    if (isReadOnly(target))
        return false;
    return retryWhileInUse([&] {
        return MoveFileExW(source.c_str(), target.c_str(),
                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    });
}

void removeFile(const std::string& path) {
    const std::wstring file = win32::toWide(path);
    retryWhileInUse([&] { return DeleteFileW(file.c_str()); });
}

} // namespace platform
