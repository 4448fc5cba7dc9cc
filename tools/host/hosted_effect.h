#pragma once

#include "vst/abi.h"
#include "vst/opcodes.h"

#include <algorithm>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

template <class Sample>
struct Stereo {
    explicit Stereo(std::size_t frames = 0) : left(frames), right(frames) {}
    int frames() const { return static_cast<int>(left.size()); }
    friend bool operator==(const Stereo&, const Stereo&) = default;

    std::vector<Sample> left;
    std::vector<Sample> right;
};

/// One call from the effect to its host.
struct HostCall {
    int opcode;
    int index = 0;
    float value = 0;
    friend bool operator==(const HostCall&, const HostCall&) = default;
};

/// An effect as a host sees it: through its entry point and its record alone.
class HostedEffect {
public:
    using Entry = AEffect* (*)(audioMasterCallback);

    /// Throws if the entry gives no effect.
    explicit HostedEffect(Entry entry);
    HostedEffect(const HostedEffect&) = delete;
    HostedEffect& operator=(const HostedEffect&) = delete;
    ~HostedEffect() { close(); }

    /// Ends the effect early. Nothing else may be called afterwards.
    void close();

    const AEffect& record() const { return *effect; }
    std::intptr_t dispatch(int opcode, int index = 0, std::intptr_t value = 0, void* ptr = nullptr,
                           float opt = 0);
    std::string text(int opcode, int index = 0);

    void set(int index, float value) { effect->setParameter(effect, index, value); }
    float get(int index) { return effect->getParameter(effect, index); }
    void setProgram(int program) { dispatch(effSetProgram, 0, program); }
    void setProgramName(std::string name) { dispatch(effSetProgramName, 0, 0, name.data()); }
    /// Sets the sample rate and resumes.
    void start(float sampleRate);

    /// A copy of the bank's chunk, or of the current program's.
    std::string chunk(bool isPreset = false);
    bool restore(std::string chunk, bool isPreset = false);

    template <class Sample>
    void process(Sample** inputs, Sample** outputs, int frames) {
        if constexpr (std::is_same_v<Sample, float>)
            effect->processReplacing(effect, inputs, outputs, frames);
        else
            effect->processDoubleReplacing(effect, inputs, outputs, frames);
    }

    /// Processes a stretch of `audio` in place, as one block.
    template <class Sample>
    void processBlock(Stereo<Sample>& audio, int start, int frames) {
        Sample* channels[] = {audio.left.data() + start, audio.right.data() + start};
        process(channels, channels, std::min(frames, audio.frames() - start));
    }

    template <class Sample>
    Stereo<Sample> processed(Stereo<Sample> audio, int blockSize = 256) {
        for (int start = 0; start < audio.frames(); start += blockSize)
            processBlock(audio, start, blockSize);
        return audio;
    }

    std::function<void(const HostCall&)> onCall;

private:
    AEffect* effect;
};
