/*
 * Turns the host's untyped requests into typed calls. The opcode decides what index, value, ptr
 * and opt mean, and the result comes from the subclass's virtuals, the editor or a constant.
 * Opcodes without a case go on to AudioEffect's dispatcher.
 */
#include "vst/audio_effect_x.h"

namespace {

VstKeyCode keyFrom(int character, std::intptr_t virt, float modifier) {
    // Tested before the cast, since converting an out-of-range float to an integer is undefined.
    // NaN fails both comparisons, so it too becomes 0; 1.9 becomes 1.
    const bool fits = modifier >= 0 && modifier <= 255;
    return {character, static_cast<std::uint8_t>(virt),
            static_cast<std::uint8_t>(fits ? modifier : 0)};
}

void storeNullAt(void* address) {
    if (address)
        *static_cast<void**>(address) = nullptr;
}

} // namespace

std::intptr_t AudioEffectX::dispatcher(int opcode, int index, std::intptr_t value, void* ptr,
                                       float opt) {
    auto* const text = static_cast<char*>(ptr);
    switch (opcode) {
    case effCanBeAutomated: return 1;
    case effGetProgramNameIndexed:
        return getProgramNameIndexed(static_cast<int>(value), index, text);
    case effGetEffectName: return getEffectName(text);
    case effGetVendorString: return getVendorString(text);
    case effGetProductString: return getProductString(text);
    case effGetVendorVersion: return getVendorVersion();
    case effGetVstVersion: return kVstVersion;
    // Without an editor the answer is 0, so the key counts as unused.
    case effEditKeyDown: return editor && editor->onKeyDown(keyFrom(index, value, opt));
    case effEditKeyUp: return editor && editor->onKeyUp(keyFrom(index, value, opt));
    case effSetEditKnobMode: return editor && editor->setKnobMode(static_cast<int>(value));
    case effGetCurrentMidiProgram: return -1;
    case effGetSpeakerArrangement:
        // For this request value carries a second address, not a number.
        storeNullAt(reinterpret_cast<void*>(value));
        storeNullAt(ptr);
        return 0;
    case effSetTotalSampleToProcess: return value;
    default: return AudioEffect::dispatcher(opcode, index, value, ptr, opt);
    }
}
