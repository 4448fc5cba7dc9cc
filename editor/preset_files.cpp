/*
 * Converts presets and banks to file bytes and back. Both templates reach the programs through
 * programsOf, which presents a lone preset as a bank of one, so the same loops serve either
 * record. Decoding judges the header first, then swaps, converts and checks the values; encoding
 * works on a converted copy, so the caller's record stays as it was.
 */
#include "editor/preset_files.h"

#include "editor/endian_swap.h"
#include "platform/backend.h"
#include "platform/files.h"

#include <cmath>
#include <cstring>
#include <optional>

namespace {

// A file shorter than this is broken whatever it holds, as its magic and version cannot be judged.
constexpr std::size_t kHeaderSize = offsetof(ProgramRecord, name);

std::span<ProgramRecord> programsOf(ProgramRecord& program) {
    return {&program, 1};
}

std::span<ProgramRecord> programsOf(BankRecord& bank) {
    return bank.programs;
}

/// The version field is taken in either byte order; the values are always little-endian.
std::optional<std::uint16_t> knownVersion(std::uint16_t field) {
    for (const std::uint16_t version : {kRecordVersion, kOldRecordVersion}) {
        if (field == version || field == EndianSwap::reversed(version))
            return version;
    }
    return std::nullopt;
}

/// `text` is UTF-8, in which every byte of a character but the first has the form 10xxxxxx.
std::string_view withoutLastCharacter(std::string_view text) {
    // `text` must not be empty, or the subtraction would wrap. With the bytes 61 C3 A9 the loop
    // steps back over A9, stops at C3 and leaves 61.
    std::size_t length = text.size() - 1;
    while (length > 0 && (text[length] & 0xC0) == 0x80)
        --length;
    return text.substr(0, length);
}

} // namespace

template <class Record>
std::variant<Record, FileError> decodeFile(std::span<const std::byte> file) {
    if (file.size() < kHeaderSize)
        return FileError::kBroken;
    Record record;
    // A short file leaves the rest at its defaults. The full size is checked only after the
    // version, so a newer format with a smaller record is reported as newer, not as broken.
    std::memcpy(&record, file.data(), std::min(file.size(), sizeof record));

    if (record.magic != Record().magic)
        return FileError::kBroken;
    const std::optional<std::uint16_t> version = knownVersion(record.version);
    if (!version)
        return FileError::kNewerVersion;
    if (file.size() < sizeof record)
        return FileError::kBroken;

    for (ProgramRecord& program : programsOf(record)) {
        for (float& value : program.values)
            value = EndianSwap::littleEndian(value);
    }
    record = converted(record, *version);
    for (ProgramRecord& program : programsOf(record)) {
        for (float& value : program.values) {
            // This must come before the clamp, which would let NaN through and turn infinity into
            // 1.
            if (!std::isfinite(value))
                return FileError::kBroken;
            value = std::clamp(value, 0.0F, 1.0F);
        }
    }
    return record;
}

template <class Record>
std::vector<std::byte> encodeFile(const Record& record) {
    Record stored = converted(record, kRecordVersion);
    constexpr std::uint16_t version = EndianSwap::littleEndian(kRecordVersion);
    stored.version = version;
    for (ProgramRecord& program : programsOf(stored)) {
        // Each program in a bank has a version field of its own; for a lone preset this is the
        // field just set.
        program.version = version;
        // A file with a value that is not finite would never load again.
        for (int i = 0; i < kNumParams; ++i)
            program.values[i] = EndianSwap::littleEndian(finiteValue(i, program.values[i]));
    }
    const auto bytes = std::as_bytes(std::span(&stored, 1));
    return {bytes.begin(), bytes.end()};
}

template std::variant<ProgramRecord, FileError> decodeFile(std::span<const std::byte>);
template std::variant<BankRecord, FileError> decodeFile(std::span<const std::byte>);
template std::vector<std::byte> encodeFile(const ProgramRecord&);
template std::vector<std::byte> encodeFile(const BankRecord&);

ProgramName nameFromPath(std::string_view path) {
    const std::string_view fileName = path.substr(platform::folderLength(path));
    // Without a dot, rfind gives npos and the whole name stays. "a.b.fxp" becomes "a.b".
    std::string_view stem = fileName.substr(0, fileName.rfind('.'));
    // Cut before converting: in some code pages a character takes several bytes.
    while (platform::toCodePage(stem).size() > kProgramNameLimit)
        stem = withoutLastCharacter(stem);
    return makeName(platform::toCodePage(stem));
}
