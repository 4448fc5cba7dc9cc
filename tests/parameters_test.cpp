/*
 * Drives the effect through its host interface and checks how parameter values turn into display
 * texts, stored values and reported latency. A value is kept exactly as given, while texts and
 * latency come from stepped, limited versions of it. The latency tests also show when a new sample
 * rate starts to count.
 */
#include "tests/support/fixtures.h"

using Parameters = EffectTest;

TEST_F(Parameters, DisplaysAreCutNotRounded) {
    struct Case {
        int index;
        float value;
        const char* text;
    };
    // 0.61 makes 122 steps of 0.1, which as a float lies just under 12.2, so the text reads
    // 12.19999 where rounding would give 12.20000.
    for (const auto [index, value, text] : {
             Case{kOnOff, -0.0F, "On"},
             Case{kOnOff, 0.5F, "Off"},
             Case{kOnOff, kNaN, "Off"},
             Case{kMaximize, 0, "0.000000"},
             Case{kMaximize, 0.505F, "10.10000"},
             Case{kMaximize, 0.61F, "12.19999"},
             Case{kMaximize, 1, "20.00000"},
             Case{kTexture, 0, "0.100000"},
             Case{kTexture, 0.17F, "0.499999"},
             Case{kTexture, 1, "2.499999"},
             Case{kKnee, 0.16F, "3.200000"},
             Case{kRelease, 0.03F, "9.000000"},
             Case{kRelease, 1, "300.0000"},
             Case{kCeiling, 0, "-20.0000"},
             Case{kCeiling, 0.985F, "-0.20000"},
             Case{kCeiling, 1, "0.000000"},
             // Outside 0 to 1 the steps are held.
             Case{kMaximize, 2, "40.00000"},
             Case{kMaximize, kInfinity, "40.00000"},
             Case{kMaximize, kNaN, "0.000000"},
             Case{kRelease, -1, "0.000000"},
             Case{kCeiling, 3, "0.000000"},
             Case{kCeiling, -1e30F, "-40.0000"},
         }) {
        effect.set(index, value);
        EXPECT_EQ(effect.text(effGetParamDisplay, index), text) << index << " at " << value;
        // Compared as bits, because NaN is unequal to itself and -0 equals 0: a plain comparison
        // would fail on the one and miss a lost sign on the other.
        EXPECT_EQ(std::bit_cast<int>(effect.get(index)), std::bit_cast<int>(value));
    }
}

TEST_F(Parameters, UnknownIndexChangesNothing) {
    const std::string before = effect.chunk();
    for (const int index : {-1, 6}) {
        effect.set(index, 0.5F);
        EXPECT_EQ(effect.get(index), 0);
    }
    EXPECT_EQ(effect.chunk(), before);
}

TEST_F(Parameters, LatencyFollowsTextureAndSampleRate) {
    // The window is n = rate * ms / 1000 samples, cut and held within 1 to 511, and the latency is
    // 5n - 2. 44100 Hz at 0.1 ms gives n = 4 and so 18.
    for (const auto& [rate, texture, latency] : {std::tuple{44100.0F, 0.0F, 18},
                                                 {44100, 1, 548},
                                                 {48000, 0.375F, 238},
                                                 {8000, 0, 3},
                                                 {384000, 1, 2553},
                                                 {3e38F, 1e30F, 2553}}) {
        effect.set(kTexture, texture);
        effect.start(rate);
        EXPECT_EQ(effect.record().initialDelay, latency) << rate << " Hz, Texture " << texture;
    }
    EXPECT_EQ(heard(), HostCalls{});
}

TEST_F(Parameters, NewSampleRateWaitsForResumeOrANewTexture) {
    effect.dispatch(effSetSampleRate, 0, 0, nullptr, 48000);
    effect.set(kTexture, 0.375F);
    EXPECT_EQ(effect.record().initialDelay, 218);
    // 0.376 falls in the same 1.00 ms step as 0.375, so the change from 218 to 238 comes from the
    // pending 48000 Hz alone.
    effect.set(kTexture, 0.376F);
    EXPECT_EQ(effect.record().initialDelay, 238);
}

TEST_F(Parameters, UnusableSampleRateIsIgnored) {
    for (const float rate : {0.0F, -48000.0F, kNaN, kInfinity}) {
        effect.start(rate);
        EXPECT_EQ(effect.record().initialDelay, 218) << rate;
    }
}
