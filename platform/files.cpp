/*
 * Replaces a file's content by writing a draft beside it and renaming that over the target, so a
 * failed write leaves the old content untouched.
 */
#include "platform/files.h"

#include "platform/backend.h"

namespace platform {

std::size_t folderLength(std::string_view path) {
    const std::size_t separator = path.find_last_of("/\\");
    return separator == std::string_view::npos ? 0 : separator + 1;
}

bool replaceFile(const std::string& path, std::span<const std::byte> bytes) {
    // The draft's name is short, so that it fits wherever the target's path does.
    constexpr int kNamesToTry = 100;
    const std::string folder = path.substr(0, folderLength(path));
    for (int number = 0; number < kNamesToTry; ++number) {
        const std::string draft = folder + '~' + std::to_string(number) + ".tmp";
        // A target that is itself named like a draft counts as taken, and the next number is
        // tried.
        const WriteResult result = draft == path ? WriteResult::kNameTaken //
                                                 : writeNewFile(draft, bytes);
        if (result == WriteResult::kNameTaken)
            continue;
        if (result == WriteResult::kWritten && moveFile(draft, path))
            return true;
        // After a failed write or rename no other name is tried.
        removeFile(draft);
        break;
    }
    return false;
}

} // namespace platform
