/*
 * Compares the built DLL with the reference limiter, program by program and in both precisions,
 * then checks its exports and that a preset moves from one instance to another.
 */
#include "tests/support/reference_limiter.h"
#include "tests/windows/running_host.h"
#include "tools/host/signals.h"

template <class Sample>
void expectReferenceOutput(HostedEffect& effect, Signal signal, double tolerance) {
    effect.start(48000);
    Stereo<Sample> expected = generate<Sample>(signal, 48000, 0.5);
    // `expected` still holds the input here; the reference overwrites it in place afterwards. The
    // reference starts from empty rings, so the effect must have been restarted to agree with it.
    const Stereo<Sample> output = effect.processed(expected, 333);
    ReferenceLimiter(48000, valuesOf(effect))
        .process(expected.left.data(), expected.right.data(), expected.frames());
    EXPECT_LE(largestDifference(output, expected), tolerance) << effect.text(effGetProgramName);
}

TEST(Dll, SoundsLikeTheReferenceInBothPrecisions) {
    // Declared before the effect so that it is destroyed after it: the effect's code lives in this
    // module.
    const PluginModule module(kDll);
    HostedEffect effect(module.entry);
    for (int program = 0; program < 12; ++program) {
        effect.setProgram(program);
        expectReferenceOutput<double>(effect, kSignals[program % 4], 1e-9);
        expectReferenceOutput<float>(effect, Signal::kDrums, 1.2e-7);
    }
}

TEST(Dll, AnswersAtBothEntriesWithItsTextsAndState) {
    const PluginModule module(kDll);
    EXPECT_EQ(GetProcAddress(module.handle, "main"),
              GetProcAddress(module.handle, "VSTPluginMain"));

    HostedEffect effect(module.entry);
    effect.setProgram(8);
    HostedEffect restored(module.entry);
    EXPECT_TRUE(restored.restore(effect.chunk(true), true));
    std::string texts;
    for (int index = 0; index < 6; ++index)
        texts += restored.text(effGetParamDisplay, index) + ' ';
    EXPECT_EQ(texts, "On 11.69999 1.960000 6.500000 121.0000 -0.20000 ");
    EXPECT_EQ(restored.record().initialDelay, 428);
}
