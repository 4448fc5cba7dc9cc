/*
 * Splits records into their fields, which the header's templates then copy number by number, so
 * that shared bytes are reached atomically.
 */
#include "effect/shared_records.h"

namespace shared {

void copy(const ProgramRecord& from, ProgramRecord& to) {
    copy(from.magic, to.magic);
    copy(from.version, to.version);
    copy(from.name, to.name);
    copy(from.values, to.values);
}

void copy(const BankRecord& from, BankRecord& to) {
    copy(from.magic, to.magic);
    copy(from.version, to.version);
    copy(from.programs, to.programs);
}

} // namespace shared
