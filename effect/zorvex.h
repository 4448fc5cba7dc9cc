#pragma once

#include "effect/limiter.h"
#include "effect/records.h"
#include "vst/audio_effect_x.h"

#include <string>

/// The effect that a host talks to: it ties the parameters and programs to the limiter and to the
/// editor. AudioEffect says which thread may call what.
class Zorvex final : public AudioEffectX {
public:
    explicit Zorvex(audioMasterCallback audioMaster);

    void suspend() override;
    void resume() override;
    void processReplacing(float** inputs, float** outputs, int sampleFrames) override;
    void processDoubleReplacing(double** inputs, double** outputs, int sampleFrames) override;

    void setParameter(int index, float value) override;
    float getParameter(int index) override;
    void getParameterLabel(int index, char* text) override;
    void getParameterDisplay(int index, char* text) override;
    void getParameterName(int index, char* text) override;

    void setProgram(int program) override;
    void setProgramName(const char* name) override;
    void getProgramName(char* name) override;
    bool getProgramNameIndexed(int category, int index, char* name) override;
    int getChunk(void** data, bool isPreset) override;
    int setChunk(const void* data, int byteSize, bool isPreset) override;

    bool getEffectName(char* text) override;
    bool getVendorString(char* text) override;
    bool getProductString(char* text) override;
    int getVendorVersion() override;

    /// [any thread]
    double gainReductionDb() const { return limiter.gainReductionDb(); }

    /// Every edit goes straight into the current program; there is no separate edit buffer.
    /// [any thread, through shared::load and shared::store only]
    BankRecord bank;

    ProgramRecord& currentProgram() { return bank.programs[getProgram()]; }

    /// The folder beside the module that holds the manual, with its closing backslash. UTF-8.
    const std::string supportFolder;

private:
    ProgramValues& currentValues() { return currentProgram().values; }
    void applyParameter(int index);
    void updateLimiter(int index);
    void applyTexture(float value);
    void applyRelease(float value);

    // All that the effect knows of its editor, in editor_link.cpp.
    void createEditor();
    void showParameter(int index, float value);
    void showProgram();
    void showProgramNames();

    /// Only a different Texture value, or `resume`, moves the latency to a new sample rate.
    std::atomic<float> lastTextureValue = 1.0F;
    Limiter limiter;
};

/// The path of the plug-in's own module; empty if the system does not tell.
std::string getModulePath();
