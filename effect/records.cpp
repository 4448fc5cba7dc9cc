/*
 * Packs and reads the fixed name fields and brings records up to today's version, a bank program
 * by program.
 */
#include "effect/records.h"

ProgramName makeName(std::string_view text) {
    ProgramName name{};
    // `copy` adds no terminator; the zeros already in the array end the text, since at most 24 of
    // its 28 bytes are written.
    text.copy(name.data(), kProgramNameLimit);
    return name;
}

std::string_view nameText(const ProgramName& name) {
    const std::string_view text(name.data(), kProgramNameLimit);
    return text.substr(0, text.find('\0'));
}

ProgramRecord converted(const ProgramRecord& record, std::uint16_t version) {
    ProgramRecord result{.name = makeName(nameText(record.name)), .values = record.values};
    if (version == kOldRecordVersion)
        result.values[kKnee] *= 0.5F;
    return result;
}

BankRecord converted(const BankRecord& record, std::uint16_t version) {
    BankRecord result;
    // The bank's version governs its programs, whatever their own headers say.
    for (int program = 0; program < kNumPrograms; ++program)
        result.programs[program] = converted(record.programs[program], version);
    return result;
}
