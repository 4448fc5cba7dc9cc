/*
 * Connects the plain record that the host holds to the virtual methods of AudioEffect. The
 * constructor fills the record with functions that find the object through its `object` field and
 * forward the call. Requests go through the static dispatch, which handles effClose and stops
 * exceptions, and then through the virtual dispatcher, which chooses a method by opcode. Calls to
 * the host leave through callHost.
 */
#include "vst/audio_effect.h"

#include <cmath>
#include <utility>

namespace {

AudioEffect& effectOf(AEffect* record) {
    return *static_cast<AudioEffect*>(record->object);
}

} // namespace

AudioEffect::AudioEffect(audioMasterCallback audioMaster, int numPrograms, int numParams)
    : audioMaster(audioMaster) {
    cEffect.magic = kEffectMagic;
    cEffect.numPrograms = numPrograms;
    cEffect.numParams = numParams;
    cEffect.ioRatio = 1;
    cEffect.object = this;
    cEffect.version = 1;

    cEffect.dispatcher = dispatch;
    // Lambdas without captures convert to the plain function pointers that the record needs.
    cEffect.setParameter = [](AEffect* record, std::int32_t index, float value) {
        try {
            effectOf(record).setParameter(index, value);
        } catch (...) { // No exception may reach the host.
        }
    };
    cEffect.getParameter = [](AEffect* record, std::int32_t index) {
        return effectOf(record).getParameter(index);
    };
    // The accumulating call of older hosts leaves the outputs as they are.
    cEffect.process = [](AEffect*, float**, float**, std::int32_t) {};
    cEffect.processReplacing = [](AEffect* record, float** in, float** out, std::int32_t frames) {
        effectOf(record).processReplacing(in, out, frames);
    };
    cEffect.processDoubleReplacing = [](AEffect* record, double** in, double** out,
                                        std::int32_t frames) {
        effectOf(record).processDoubleReplacing(in, out, frames);
    };
}

std::intptr_t AudioEffect::dispatch(AEffect* record, std::int32_t opcode, std::int32_t index,
                                    std::intptr_t value, void* ptr, float opt) noexcept {
    AudioEffect& effect = effectOf(record);
    if (opcode == effClose) {
        // The window goes while the effect is whole: ending an edit still calls the host.
        if (effect.editor)
            effect.editor->close();
        // The record is a member of the effect and goes with it, so neither may be touched after
        // this. That is why effClose is handled here and not in the virtual dispatcher.
        delete &effect;
        return 1;
    }
    try {
        return effect.dispatcher(opcode, index, value, ptr, opt);
    } catch (...) { // No exception may reach the host.
        return 0;
    }
}

std::intptr_t AudioEffect::dispatcher(int opcode, int index, std::intptr_t value, void* ptr,
                                      float opt) {
    auto* const text = static_cast<char*>(ptr);
    switch (opcode) {
    case effSetProgram:
        // With 8 programs, a request for program 8 is ignored. The range check keeps the 64-bit
        // value from changing in the cast.
        if (value < cEffect.numPrograms && std::in_range<int>(value))
            setProgram(static_cast<int>(value));
        break;
    case effGetProgram: return getProgram();
    case effSetProgramName: setProgramName(text); break;
    case effGetProgramName: getProgramName(text); break;
    case effGetParamLabel: getParameterLabel(index, text); break;
    case effGetParamDisplay: getParameterDisplay(index, text); break;
    case effGetParamName: getParameterName(index, text); break;
    case effSetSampleRate: setSampleRate(opt); break;
    case effSetBlockSize: blockSize = value; break;
    case effMainsChanged: value == 0 ? suspend() : resume(); break;
    // Without an editor this gives 0, by which a host can tell that there is no rectangle to read.
    case effEditGetRect: return editor && editor->getRect(static_cast<ERect**>(ptr));
    case effEditOpen: return editor && editor->open(ptr);
    case effEditClose:
        if (editor)
            editor->close();
        break;
    case effEditIdle:
        if (editor)
            editor->idle();
        break;
    case effIdentify: return fourCharacterCode("NvEf");
    // The result is the chunk's size in bytes; its address goes out through `ptr`. A nonzero index
    // asks for the current program instead of the whole bank.
    case effGetChunk: return getChunk(static_cast<void**>(ptr), index != 0);
    case effSetChunk:
        // A size beyond the range of int is refused with 0, as the cast would cut it to a wrong
        // length.
        return std::in_range<int>(value) ? setChunk(ptr, static_cast<int>(value), index != 0) : 0;
    default: break;
    }
    return 0;
}

void AudioEffect::setParameterAutomated(int index, float value) {
    // The value is set before the host hears of it, so a host that reads the parameter back during
    // the call gets the new one. Nothing follows the call, because the effect may be gone by then.
    setParameter(index, value);
    callHost(audioMasterAutomate, index, value);
}

void AudioEffect::setEditor(std::unique_ptr<AEffEditor> newEditor) {
    editor = std::move(newEditor);
    // The flag is how the host learns from the record that there is an editor.
    cEffect.flags |= effFlagsHasEditor;
}

void AudioEffect::setInitialDelay(int samples) {
    // The host reads this field straight from the record, whose fixed layout calls for a plain
    // integer. The atomic_ref makes the store atomic without changing the field's type.
    std::atomic_ref(cEffect.initialDelay).store(samples, std::memory_order_relaxed);
}

void AudioEffect::callHost(HostOpcode opcode, int index, float opt) {
    if (audioMaster)
        audioMaster(&cEffect, opcode, index, 0, nullptr, opt);
}

void AudioEffect::setSampleRate(float rate) {
    // Zero, negative, infinite and NaN rates are ignored, and the previous rate stays, at first
    // 44100.
    if (std::isfinite(rate) && rate > 0)
        sampleRate = rate;
}
