/*
 * Drives one effect through its AEffect record and answers the calls that it makes back. The
 * constructor stores `this` in the record's `user` field, which is how the free callback function
 * finds the host and its `onCall`. Requests go out through dispatch, except for effClose, which
 * close sends itself after clearing the pointer.
 */
#include "tools/host/hosted_effect.h"

#include <stdexcept>
#include <utility>

namespace {

std::intptr_t answerEffect(AEffect* effect, std::int32_t opcode, std::int32_t index,
                           std::intptr_t /*value*/, void* /*ptr*/, float opt) {
    // This is answered before the record is touched, since an effect may ask while its entry is
    // still running.
    if (opcode == audioMasterVersion)
        return kVstVersion;
    if (const auto* host = static_cast<HostedEffect*>(effect->user); host && host->onCall)
        host->onCall({opcode, index, opt});
    return 0;
}

} // namespace

HostedEffect::HostedEffect(Entry entry) : effect(entry(answerEffect)) {
    if (!effect || effect->magic != kEffectMagic)
        throw std::runtime_error("The module gave no effect.");
    effect->user = this;
    dispatch(effOpen);
}

void HostedEffect::close() {
    // Clearing the pointer first makes a second close, such as the destructor's, do nothing.
    if (AEffect* closing = std::exchange(effect, nullptr))
        closing->dispatcher(closing, effClose, 0, 0, nullptr, 0);
}

std::intptr_t HostedEffect::dispatch(int opcode, int index, std::intptr_t value, void* ptr,
                                     float opt) {
    return effect->dispatcher(effect, opcode, index, value, ptr, opt);
}

std::string HostedEffect::text(int opcode, int index) {
    char buffer[256] = {};
    dispatch(opcode, index, 0, buffer);
    return buffer;
}

void HostedEffect::start(float sampleRate) {
    dispatch(effSetSampleRate, 0, 0, nullptr, sampleRate);
    dispatch(effMainsChanged, 0, 1);
}

std::string HostedEffect::chunk(bool isPreset) {
    void* data = nullptr;
    const auto size = static_cast<std::size_t>(dispatch(effGetChunk, isPreset, 0, &data));
    // The size is passed along because a chunk is binary and may contain zero bytes.
    return {static_cast<const char*>(data), size};
}

bool HostedEffect::restore(std::string chunk, bool isPreset) {
    return dispatch(effSetChunk, isPreset, std::ssize(chunk), chunk.data()) == 1;
}
