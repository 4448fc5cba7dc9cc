#pragma once

#include "vst/abi.h"
#include "vst/editor.h"
#include "vst/opcodes.h"

#include <atomic>
#include <memory>

/// Binds an effect to its host: owns the AEffect record, turns the requests 0 to 24 into virtual
/// calls, and carries calls the other way. The host's effClose deletes it.
class AudioEffect {
public:
    AudioEffect(audioMasterCallback audioMaster, int numPrograms, int numParams);
    AudioEffect(const AudioEffect&) = delete;
    AudioEffect& operator=(const AudioEffect&) = delete;
    virtual ~AudioEffect() = default;

    // [never during a block]
    virtual void suspend() = 0;
    virtual void resume() = 0;

    // [audio thread]
    virtual void processReplacing(float** inputs, float** outputs, int sampleFrames) = 0;
    virtual void processDoubleReplacing(double** inputs, double** outputs, int sampleFrames) = 0;

    // [any thread, as is everything below]
    virtual void setParameter(int index, float value) = 0;
    virtual float getParameter(int index) = 0;
    virtual void setProgram(int program) = 0;
    virtual void setProgramName(const char* name) = 0;
    virtual void getProgramName(char* name) = 0;
    virtual void getParameterLabel(int index, char* text) = 0;
    virtual void getParameterDisplay(int index, char* text) = 0;
    virtual void getParameterName(int index, char* text) = 0;
    virtual int getChunk(void** data, bool isPreset) = 0;
    virtual int setChunk(const void* data, int byteSize, bool isPreset) = 0;

    AEffect* getAeffect() { return &cEffect; }
    AEffEditor* getEditor() const { return editor.get(); }
    int getProgram() const { return curProgram; }
    float getSampleRate() const { return sampleRate; }

    // Calls to the host, which may close the editor or the effect before it returns.
    void setParameterAutomated(int index, float value);
    void beginEdit(int index) { callHost(audioMasterBeginEdit, index); }
    void endEdit(int index) { callHost(audioMasterEndEdit, index); }
    void updateDisplay() { callHost(audioMasterUpdateDisplay); }
    void masterIdle() { callHost(audioMasterIdle); }

protected:
    virtual std::intptr_t dispatcher(int opcode, int index, std::intptr_t value, void* ptr,
                                     float opt);

    // [construction]
    void setNumInputs(int count) { cEffect.numInputs = count; }
    void setNumOutputs(int count) { cEffect.numOutputs = count; }
    void setUniqueID(std::int32_t id) { cEffect.uniqueID = id; }
    void canProcessReplacing() { cEffect.flags |= effFlagsCanReplacing; }
    void canDoubleReplacing() { cEffect.flags |= effFlagsCanDoubleReplacing; }
    void programsAreChunks() { cEffect.flags |= effFlagsProgramChunks; }
    void setEditor(std::unique_ptr<AEffEditor> newEditor);

    /// Publishes the latency in the record. The host is not told.
    void setInitialDelay(int samples);

    std::unique_ptr<AEffEditor> editor;
    std::atomic<int> curProgram = 0;

private:
    static std::intptr_t dispatch(AEffect* record, std::int32_t opcode, std::int32_t index,
                                  std::intptr_t value, void* ptr, float opt) noexcept;
    void callHost(HostOpcode opcode, int index = 0, float opt = 0);
    void setSampleRate(float rate);

    const audioMasterCallback audioMaster;
    std::atomic<float> sampleRate = 44100.0F;
    std::atomic<std::intptr_t> blockSize = 1024;
    AEffect cEffect{};
};

/// The plug-in's factory, called by the module's entry.
std::unique_ptr<AudioEffect> createEffectInstance(audioMasterCallback audioMaster);
