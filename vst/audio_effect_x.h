#pragma once

#include "vst/audio_effect.h"

/// Adds the requests from 25 on: identity, program names by index, keys and the knob mode.
class AudioEffectX : public AudioEffect {
public:
    using AudioEffect::AudioEffect;

    // [any thread]
    virtual bool getProgramNameIndexed(int category, int index, char* name) = 0;
    virtual bool getEffectName(char* text) = 0;
    virtual bool getVendorString(char* text) = 0;
    virtual bool getProductString(char* text) = 0;
    virtual int getVendorVersion() = 0;

protected:
    std::intptr_t dispatcher(int opcode, int index, std::intptr_t value, void* ptr,
                             float opt) override;
};
