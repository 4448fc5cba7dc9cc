// File handling that is the same on every back end.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace platform {

/// The length of `path` up to and including its last slash or backslash; 0 if it has neither.
std::size_t folderLength(std::string_view path);

/// Makes `bytes` the file's content, or answers false and leaves the folder as it was. Only a draft
/// that another program keeps open for about two seconds has to stay behind.
bool replaceFile(const std::string& path, std::span<const std::byte> bytes);

} // namespace platform
