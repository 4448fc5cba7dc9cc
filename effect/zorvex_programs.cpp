// The effect's programs and the host chunk.
#include "effect/zorvex.h"

#include "effect/shared_records.h"
#include "vst/text.h"

#include <cstring>

namespace {

// A chunk may fill all 28 bytes of a name. The zero at index 24 ends it there and leaves the 24
// usable characters alone.
void terminateNames(ProgramRecord& program) {
    program.name[kProgramNameLimit] = '\0';
}

void terminateNames(BankRecord& bank) {
    for (ProgramRecord& program : bank.programs)
        terminateNames(program);
}

/// Only the size and the version decide. The magic is not tested, and a chunk of today's version
/// is kept byte for byte.
template <class Record>
bool restore(Record& place, const void* data, int byteSize) {
    // A program takes 60 bytes and a bank 728, so one passed as the other is refused here.
    if (!data || byteSize != sizeof(Record))
        return false;
    Record record;
    // The local copy asks no alignment of the host's pointer, and a record refused below leaves
    // the stored one untouched.
    std::memcpy(&record, data, sizeof record);

    if (record.version == kRecordVersion)
        terminateNames(record);
    else if (record.version == kOldRecordVersion)
        record = converted(record, record.version);
    else
        return false;
    shared::store(place, record);
    return true;
}

} // namespace

void Zorvex::setProgram(int program) {
    if (!isProgram(program))
        return;
    // Must come before the loop, because `applyParameter` reads its values through the current
    // program.
    curProgram = program;
    for (int index = 0; index < kNumParams; ++index)
        applyParameter(index);
    showProgram();
}

void Zorvex::setProgramName(const char* name) {
    // `strnlen` looks at no more than 24 characters, so a longer name is cut and its end is not
    // searched for.
    shared::store(currentProgram().name, makeName({name, strnlen(name, kProgramNameLimit)}));
    showProgramNames();
}

void Zorvex::getProgramName(char* name) {
    getProgramNameIndexed(0, getProgram(), name);
}

bool Zorvex::getProgramNameIndexed(int /*category*/, int index, char* name) {
    if (!isProgram(index))
        return false;
    // `nameText` returns a view into the loaded copy. That temporary lives until the end of this
    // statement, so the view must not be kept in a variable.
    copyText(nameText(shared::load(bank.programs[index].name)), name);
    return true;
}

// Hands out the effect's own memory, not a copy: the pointer stays owned by the effect, and later
// edits show through it.
int Zorvex::getChunk(void** data, bool isPreset) {
    if (isPreset) {
        *data = &currentProgram();
        return sizeof(ProgramRecord);
    }
    *data = &bank;
    return sizeof(BankRecord);
}

int Zorvex::setChunk(const void* data, int byteSize, bool isPreset) {
    if (!(isPreset ? restore(currentProgram(), data, byteSize) : restore(bank, data, byteSize)))
        return 0;
    // The program number stays, but the values under it may be new, so they are all applied again.
    setProgram(getProgram());
    showProgramNames();
    return 1;
}
