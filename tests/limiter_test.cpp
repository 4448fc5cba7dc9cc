/*
 * Runs audio through the hosted effect and judges samples, latency and meter. Most thorough is the
 * comparison with a separate reference limiter, over programs, random settings, signals, rates and
 * block sizes; the other tests pin down single promises such as the ceiling, silence for values
 * that are not finite, and an exact bypass. Processing carries its state from one call to the
 * next, so tests that compare two runs restart or suspend the effect between them. The random
 * numbers have a fixed seed, which makes a failure repeatable.
 */
#include "tests/support/fixtures.h"
#include "tests/support/reference_limiter.h"
#include "tools/host/signals.h"

#include <random>

class Limiting : public EffectTest {
protected:
    float anyValue() { return std::uniform_real_distribution<float>()(random); }
    // Half of the blocks have at most 8 frames and the rest up to 700, so very short ones come up
    // often.
    int anyBlockSize() { return 1 + static_cast<int>(random() % (random() % 2 ? 8 : 700)); }

    template <class Sample>
    void expectReferenceOutput(Signal signal, float rate, double tolerance) {
        effect.start(rate);
        // Made from the effect's current values, so the settings must be complete before this
        // method is called.
        ReferenceLimiter reference(rate, valuesOf(effect));
        ASSERT_EQ(effect.record().initialDelay, reference.latency());

        Stereo<Sample> audio = generate<Sample>(signal, rate, 0.3);
        // Copied before the loop, because both limiters overwrite their audio in place.
        Stereo<Sample> expected = audio;
        for (int start = 0, frames = 0; start < audio.frames(); start += frames) {
            frames = std::min(anyBlockSize(), audio.frames() - start);
            effect.processBlock(audio, start, frames);
            reference.process(&expected.left[start], &expected.right[start], frames);
            ASSERT_NEAR(meterDb(), reference.gainReductionDb, 0.01) << "at frame " << start;
        }
        EXPECT_LE(largestDifference(audio, expected), tolerance);
    }

    std::mt19937 random{7};
};

TEST_F(Limiting, MatchesTheReference) {
    const float rates[] = {8000, 44100, 48000, 96000, 204000};
    for (int round = 0; round < 36; ++round) {
        // The factory programs, then settings of every kind, the ends of the ranges among them.
        effect.setProgram(round % 12);
        // Stretching the random value to -0.25 to 1.25 and clamping it puts about a third of the
        // draws exactly on 0 or 1: 0.1 becomes 0, and 0.9 becomes 1. The first 12 rounds skip this
        // loop.
        for (int index = kMaximize; round >= 12 && index <= kCeiling; ++index)
            effect.set(index, std::clamp(anyValue() * 1.5F - 0.25F, 0.0F, 1.0F));
        SCOPED_TRACE(testing::Message() << "round " << round);
        // As 4 and 5 have no common factor, 20 rounds are enough to pair each of the four signals
        // with each of the five rates.
        expectReferenceOutput<double>(kSignals[round % 4], rates[round % 5], 1e-9);
        expectReferenceOutput<float>(kSignals[(round + 1) % 4], rates[round % 5], 1.2e-7);
    }
}

TEST_F(Limiting, BlockSizesDoNotChangeABit) {
    effect.setProgram(8);
    const auto input = generate<double>(Signal::kDrums, 44100, 0.6);
    const auto whole = effect.processed(input, input.frames());
    for (const int blockSize : {1, 7, 128, 129, 1000}) {
        effect.dispatch(effMainsChanged, 0, 0); // Suspending clears the state too.
        EXPECT_TRUE(effect.processed(input, blockSize) == whole) << blockSize;
    }
}

TEST_F(Limiting, QuietAudioIsOnlyScaledAndDelayed) {
    effect.set(kMaximize, 1);
    effect.set(kCeiling, 0.5F);
    Stereo<double> impulse(300);
    impulse.left[0] = 0.05;
    const auto output = effect.processed(impulse);
    // The impulse comes out after exactly 218 frames, scaled by the square root of 10, which is 10
    // dB. The silent right channel shows a trace of 1e-30 at the same frame, an offset that joins
    // the input; before that, the output is exactly 0.
    EXPECT_EQ(output.left[217], 0);
    EXPECT_NEAR(output.left[218], 0.05 * std::sqrt(10), 1e-15);
    EXPECT_NEAR(output.right[218], 1e-30 * std::sqrt(10), 1e-44);
    EXPECT_EQ(meterDb(), 0);
}

TEST_F(Limiting, CeilingHoldsWithoutClippingWhileTextureIsAutomated) {
    effect.set(kMaximize, 1);
    effect.set(kCeiling, 0.985F);
    // Spikes that grow, so that the first stage lags and the second must catch them. The right
    // channel is half the left: clipping would spoil that, but a shared gain does not.
    Stereo<float> audio(200000);
    // The high power leaves most samples near 0.01 and makes a few stand out, while the factor
    // doubles every 10000 frames and nears a million at the end.
    for (int i = 0; i < audio.frames(); ++i) {
        audio.left[i] =
            std::pow(anyValue(), 40.0F) * std::exp2(static_cast<float>(i) / 10000) + 0.01F;
        audio.right[i] = audio.left[i] / 2;
    }
    for (int start = 0, frames = 0; start < audio.frames(); start += frames) {
        effect.set(kTexture, anyValue());
        effect.processBlock(audio, start, frames = anyBlockSize());
    }
    EXPECT_LE(peakOf(audio), std::pow(10, -0.2 / 20));
    // Without a lower bound, a limiter that turned the audio down too far would pass as well.
    EXPECT_GT(peakOf(audio), 0.97);
    for (int i = 0; i < audio.frames(); ++i)
        ASSERT_NEAR(audio.right[i], audio.left[i] / 2, 1e-6) << "at frame " << i;
}

TEST_F(Limiting, TextureChangesDoNotMoveTheMeterOnQuietAudio) {
    auto audio = generate<float>(Signal::kBursts, 44100, 0.5);
    for (int start = 0; start < audio.frames(); start += 64) {
        effect.set(kTexture, anyValue());
        effect.processBlock(audio, start, 64);
    }
    EXPECT_EQ(meterDb(), 0);
}

TEST_F(Limiting, SampleThatIsNotFiniteCountsAsSilence) {
    effect.setProgram(1);
    auto input = generate<float>(Signal::kNoise, 44100, 0.1);
    // The expected output is made with zeros where the bad values will go, at a different frame in
    // each channel.
    input.left[500] = input.right[900] = 0;
    const auto expected = effect.processed(input);
    for (const float bad : {kNaN, kInfinity, -kInfinity}) {
        input.left[500] = input.right[900] = bad;
        effect.start(44100);
        EXPECT_TRUE(effect.processed(input) == expected) << bad;
    }
}

TEST_F(Limiting, HugeSampleLeavesNoTrace) {
    effect.set(kMaximize, 2);
    effect.set(kRelease, 0.03F);
    auto input = generate<double>(Signal::kNoise, 44100, 2);
    // Both channels get the scaled right one, so they are equal.
    for (int i = 0; i < input.frames(); ++i)
        input.left[i] = input.right[i] *= 0.005; // under the threshold after 40 dB
    const auto expected = effect.processed(input);
    // The second value overflows to infinity under any gain above 1, so the state has to survive
    // that too.
    for (const double huge : {1e20, -std::numeric_limits<double>::max()}) {
        input.left[5000] = huge;
        effect.start(44100);
        const auto output = effect.processed(input);
        EXPECT_LE(peakOf(output), 1);
        // Frame 66150 is 1.5 seconds in, long after the spike at 5000. From there the output must
        // match to the bit.
        EXPECT_EQ(largestDifference(output, expected, 66150), 0) << huge;
        EXPECT_TRUE(std::isfinite(meterDb()));
    }
}

TEST_F(Limiting, ResumeTunesTheReleaseToTheNewRate) {
    const auto input = generate<float>(Signal::kBursts, 96000, 0.3);
    effect.set(kMaximize, 1);
    effect.start(96000);
    const auto fresh = effect.processed(input);
    // Restoring its own chunk gives the effect the same values again, this time while it runs at
    // 96000. If start() kept a release tuned to the earlier rate, the two runs could differ.
    effect.restore(effect.chunk());
    effect.start(96000);
    EXPECT_TRUE(effect.processed(input) == fresh);
}

TEST_F(Limiting, PowerOffCopiesBitsFreezesTheStateAndLetsTheMeterFall) {
    effect.setProgram(3);
    const auto input = generate<float>(Signal::kNoise, 44100, 0.2);
    effect.processed(input);
    // This is the second pass, which depends on the state the first one left. The restart and
    // single pass below bring the effect back to the same point, so the final pass can show
    // whether the bypass disturbed anything.
    const auto expected = effect.processed(input);
    effect.start(44100);
    effect.processed(input);
    const double reduction = meterDb();
    ASSERT_GT(reduction, 6);

    effect.set(kOnOff, 1);
    auto odd = generate<float>(Signal::kDrums, 44100, 0.5);
    odd.left[0] = std::numeric_limits<float>::signaling_NaN();
    odd.left[1] = -0.0F;
    odd.left[2] = kInfinity;
    auto crossed = odd;
    float* inputs[] = {crossed.left.data(), crossed.right.data()};
    // Each output is the other channel's input, so copying one channel after the other would
    // overwrite samples that are still to be read.
    float* outputs[] = {inputs[1], inputs[0]};
    effect.process(inputs, outputs, odd.frames());
    // Bytes are compared because NaN never equals itself and -0 equals 0, so comparing the values
    // would miss a change.
    EXPECT_EQ(std::memcmp(outputs[0], odd.left.data(), odd.left.size() * sizeof(float)), 0);
    EXPECT_EQ(crossed.left, odd.right);
    EXPECT_NEAR(meterDb(), reduction / 2, 1e-6);

    effect.set(kOnOff, 0);
    EXPECT_TRUE(effect.processed(input) == expected);
}

TEST_F(Limiting, EmptyBlockTouchesNothing) {
    // With null pointers, reading even one sample would crash, so a count of 0 or below has to
    // return first.
    for (const int frames : {0, -1})
        effect.process<float>(nullptr, nullptr, frames);
    EXPECT_EQ(meterDb(), 0);
}
