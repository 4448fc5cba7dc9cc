// Preset and bank files as bytes. `Record` is ProgramRecord or BankRecord.
#pragma once

#include "effect/records.h"

#include <span>
#include <variant>
#include <vector>

enum class FileError { kBroken, kNewerVersion };

/// The record at the start of `file`, converted to today's version, its values held to 0 to 1.
template <class Record>
std::variant<Record, FileError> decodeFile(std::span<const std::byte> file);

/// The file for `record`, with today's headers and tidy names.
template <class Record>
std::vector<std::byte> encodeFile(const Record& record);

/// The name that a program takes from the file it is saved to: no folder, no extension, and as
/// many whole characters as fit. The path is UTF-8; the name is in the system's code page.
ProgramName nameFromPath(std::string_view path);
