#include "platform/files.h"

#include "platform/backend.h"

namespace platform {

std::size_t folderLength(std::string_view path) {
    std::size_t length = 0;
    for (std::size_t i = 0; i < path.size(); i += isLeadByte(path[i]) ? 2 : 1) {
        if (path[i] == '/' || path[i] == '\\')
            length = i + 1;
    }
    return length;
}

bool replaceFile(const std::string& path, std::span<const std::byte> bytes) {
    // The draft's name is short, so that it fits wherever the target's path does.
    constexpr int kNamesToTry = 100;
    const std::string folder = path.substr(0, folderLength(path));
    for (int number = 0; number < kNamesToTry; ++number) {
        const std::string draft = folder + '~' + std::to_string(number) + ".tmp";
        const WriteResult result = draft == path ? WriteResult::kNameTaken //
                                                 : writeNewFile(draft, bytes);
        if (result == WriteResult::kNameTaken)
            continue;
        if (result == WriteResult::kWritten && moveFile(draft, path))
            return true;
        removeFile(draft);
        break;
    }
    return false;
}

} // namespace platform
