// The records in which programs live. One layout serves the effect, the host chunk and the files.
#pragma once

#include "effect/parameters.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

inline constexpr int kNumPrograms = 12;
inline constexpr std::size_t kProgramNameLimit = 24;

inline constexpr std::uint16_t kRecordVersion = 2;
/// The same layout, but with Knee values twice as large.
inline constexpr std::uint16_t kOldRecordVersion = 1;

using RecordMagic = std::array<char, 6>;
using ProgramName = std::array<char, 28>;
using ProgramValues = std::array<float, kNumParams>;

struct ProgramRecord {
    RecordMagic magic{"PVZRM"};
    std::uint16_t version = kRecordVersion;
    ProgramName name{};
    ProgramValues values{};
};

struct BankRecord {
    RecordMagic magic{"BVZRM"};
    std::uint16_t version = kRecordVersion;
    std::array<ProgramRecord, kNumPrograms> programs{};
};

static_assert(sizeof(ProgramRecord) == 60 && offsetof(ProgramRecord, values) == 36);
static_assert(sizeof(BankRecord) == 728 && offsetof(BankRecord, programs) == 8);

constexpr bool isProgram(int index) {
    return index >= 0 && index < kNumPrograms;
}

/// A name field with the first 24 characters of `text`, then zeros.
ProgramName makeName(std::string_view text);

/// The characters of a name field up to its terminator, 24 at most.
std::string_view nameText(const ProgramName& name);

/// What a record of the given version means, as a record of today's with fresh headers and tidy
/// names. The record's own header is not read.
ProgramRecord converted(const ProgramRecord& record, std::uint16_t version);
BankRecord converted(const BankRecord& record, std::uint16_t version);
