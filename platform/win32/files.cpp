#include "platform/win32/win32.h"

namespace platform {

namespace {

using File = win32::Owned<HANDLE, CloseHandle>;

File openFile(const std::string& path, DWORD access, DWORD disposition) {
    HANDLE handle = CreateFileA(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    return File(handle == INVALID_HANDLE_VALUE ? nullptr : handle);
}

} // namespace

bool isLeadByte(char byte) {
    return IsDBCSLeadByte(static_cast<BYTE>(byte));
}

std::optional<std::vector<std::byte>> readFile(const std::string& path, std::size_t limit) {
    const File file = openFile(path, GENERIC_READ, OPEN_EXISTING);
    if (!file)
        return std::nullopt;
    std::vector<std::byte> bytes(limit);
    DWORD count = 0; // stays 0 if the read fails
    ReadFile(file.get(), bytes.data(), static_cast<DWORD>(limit), &count, nullptr);
    bytes.resize(count);
    return bytes;
}

WriteResult writeNewFile(const std::string& path, std::span<const std::byte> bytes) {
    const File file = openFile(path, GENERIC_WRITE, CREATE_NEW);
    if (!file) {
        const bool taken = GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
        return taken ? WriteResult::kNameTaken : WriteResult::kFailed;
    }
    DWORD count = 0;
    const bool written =
        WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &count, nullptr) &&
        count == bytes.size() && FlushFileBuffers(file.get());
    return written ? WriteResult::kWritten : WriteResult::kFailed;
}

bool moveFile(const std::string& from, const std::string& to) {
    return MoveFileExA(from.c_str(), to.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}

void removeFile(const std::string& path) {
    DeleteFileA(path.c_str());
}

} // namespace platform
