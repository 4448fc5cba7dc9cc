// The effect's life, identity and audio path.
#include "effect/zorvex.h"

#include "effect/factory_programs.h"
#include "platform/backend.h"
#include "platform/files.h"
#include "vst/text.h"

// The effect holds its bank and its limiter by value, so both count towards this bound.
static_assert(sizeof(Zorvex) < std::size_t{256} * 1024);

namespace {

std::string findSupportFolder() {
    const std::string module = getModulePath();
    return module.substr(0, platform::folderLength(module)) + "ZorvexMaximizer Files\\";
}

} // namespace

std::string getModulePath() {
    return platform::modulePath();
}

std::unique_ptr<AudioEffect> createEffectInstance(audioMasterCallback audioMaster) {
    return std::make_unique<Zorvex>(audioMaster);
}

Zorvex::Zorvex(audioMasterCallback audioMaster)
    : AudioEffectX(audioMaster, kNumPrograms, kNumParams), bank(factoryBank()),
      supportFolder(findSupportFolder()) {
    setNumInputs(2);
    setNumOutputs(2);
    setUniqueID(fourCharacterCode("VZRM"));
    canProcessReplacing();
    canDoubleReplacing();
    programsAreChunks();

    // Reads its values from the bank, which the initialiser list has already filled.
    setProgram(0);
    // `setProgram` skips a Texture equal to the initial `lastTextureValue` of 1; this call applies
    // it regardless.
    resume();
    createEditor();
}

// Suspending does the full work of resuming, so old audio is dropped at the stop as well as at the
// start.
void Zorvex::suspend() {
    resume();
}

void Zorvex::resume() {
    limiter.reset(getSampleRate());
    // Texture and Release are times, so their settings depend on the sample rate and are worked
    // out again here; the other parameters do not. Texture at 0.5 is 1.3 ms, which at 48000 Hz
    // gives 62 samples and a latency of 308.
    updateLimiter(kTexture);
    updateLimiter(kRelease);
}

// Both sample formats run through the same limiter and its state.
void Zorvex::processReplacing(float** inputs, float** outputs, int sampleFrames) {
    limiter.process(inputs, outputs, sampleFrames);
}

void Zorvex::processDoubleReplacing(double** inputs, double** outputs, int sampleFrames) {
    limiter.process(inputs, outputs, sampleFrames);
}

bool Zorvex::getEffectName(char* text) {
    copyPaddedText("Velmar Zorvex Maximizer", text, kEffectNameLimit);
    return true;
}

bool Zorvex::getVendorString(char* text) {
    copyPaddedText("Velmar, Inc.", text, kVendorTextLimit);
    return true;
}

bool Zorvex::getProductString(char* text) {
    copyPaddedText("Velmar Zorvex Maximizer Ver.1.0.9", text, kVendorTextLimit);
    return true;
}

int Zorvex::getVendorVersion() {
    return 1090;
}
