// The records that a 64-bit VST 2.4 host reads directly. Their layout is not ours to choose.
#pragma once

#include <cstddef>
#include <cstdint>

struct AEffect;

/// Carries requests in both directions: from the host to the effect and back.
using Dispatcher = std::intptr_t (*)(AEffect* effect, std::int32_t opcode, std::int32_t index,
                                     std::intptr_t value, void* ptr, float opt);
using audioMasterCallback = Dispatcher;

template <class Sample>
using ProcessFunction = void (*)(AEffect* effect, Sample** inputs, Sample** outputs,
                                 std::int32_t frames);

/// Packs four characters with the first in the most significant byte.
constexpr std::int32_t fourCharacterCode(const char (&code)[5]) {
    return code[0] << 24 | code[1] << 16 | code[2] << 8 | code[3];
}

inline constexpr std::int32_t kEffectMagic = fourCharacterCode("VstP");

inline constexpr std::int32_t effFlagsHasEditor = 0x1;
inline constexpr std::int32_t effFlagsCanReplacing = 0x10;
inline constexpr std::int32_t effFlagsProgramChunks = 0x20;
inline constexpr std::int32_t effFlagsCanDoubleReplacing = 0x1000;

/// All that a host knows of an effect.
struct AEffect {
    std::int32_t magic;
    Dispatcher dispatcher;
    ProcessFunction<float> process;
    void (*setParameter)(AEffect* effect, std::int32_t index, float value);
    float (*getParameter)(AEffect* effect, std::int32_t index);
    std::int32_t numPrograms;
    std::int32_t numParams;
    std::int32_t numInputs;
    std::int32_t numOutputs;
    std::int32_t flags;
    std::intptr_t reservedForHost[2];
    std::int32_t initialDelay;
    std::int32_t unused[2];
    float ioRatio;
    void* object;
    void* user;
    std::int32_t uniqueID;
    std::int32_t version;
    ProcessFunction<float> processReplacing;
    ProcessFunction<double> processDoubleReplacing;
    std::byte reserved[56];
};

static_assert(sizeof(AEffect) == 192);
static_assert(offsetof(AEffect, dispatcher) == 8 && offsetof(AEffect, process) == 16);
static_assert(offsetof(AEffect, setParameter) == 24 && offsetof(AEffect, getParameter) == 32);
static_assert(offsetof(AEffect, numPrograms) == 40 && offsetof(AEffect, numParams) == 44);
static_assert(offsetof(AEffect, numInputs) == 48 && offsetof(AEffect, numOutputs) == 52);
static_assert(offsetof(AEffect, flags) == 56 && offsetof(AEffect, initialDelay) == 80);
static_assert(offsetof(AEffect, ioRatio) == 92 && offsetof(AEffect, object) == 96);
static_assert(offsetof(AEffect, uniqueID) == 112 && offsetof(AEffect, version) == 116);
static_assert(offsetof(AEffect, processReplacing) == 120);
static_assert(offsetof(AEffect, processDoubleReplacing) == 128);

/// The editor's rectangle, in pixels.
struct ERect {
    std::int16_t top;
    std::int16_t left;
    std::int16_t bottom;
    std::int16_t right;
};

static_assert(sizeof(ERect) == 8);
