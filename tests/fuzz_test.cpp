// Feeds mutated records to the readers, for a bounded run. --gtest_shuffle picks another seed.
#include "tests/support/fixtures.h"
#include "tools/host/signals.h"

#include <random>

// One effect lives through all the rounds, so damage done in one can show up in a later one. Input
// that is refused must leave the chunk as it was; input that is taken must leave an effect that
// still processes, paints and keeps to its ceiling.
class Fuzz : public EditorTest {
protected:
    /// `read` offers the bytes to the effect and answers whether it took them.
    void fuzz(const std::function<bool(const std::string&, bool isPreset)>& read) {
        constexpr int kRounds = 20000;
        const std::string seeds[] = {effect.chunk(false), effect.chunk(true)};
        const auto input = generate<float>(Signal::kNoise, 44100, 0.01);
        int accepted = 0;
        for (int round = 0; round < kRounds && !HasFailure(); ++round) {
            const bool isPreset = below(2) == 1;
            effect.setProgram(static_cast<int>(below(12)));
            // Taken after setProgram(), so that the comparison below covers just what read() did.
            const std::string before = effect.chunk();
            const std::string bytes = mutated(seeds[isPreset]);
            if (read(bytes, isPreset)) {
                ++accepted;
                expectSoundEffect(input);
            } else {
                EXPECT_EQ(effect.chunk(), before);
            }
            calls.clear();
        }
        // Of 20000 rounds, 2001 to 17999 must be accepted; otherwise one of the two branches above
        // is hardly exercised.
        EXPECT_GT(accepted, kRounds / 10);
        EXPECT_LT(accepted, kRounds * 9 / 10);
    }

private:
    std::size_t below(std::size_t limit) { return random() % limit; }

    // Makes 1 to words / 3 changes, each a random byte or an aligned float from the list. Resizing
    // comes last because it may leave no bytes, and the steps before it index into the full
    // length.
    std::string mutated(std::string bytes) {
        const float values[] = {kNaN, kInfinity, -kInfinity, 3e38F, -3e38F, 1e-42F, -1, 2, 1, 0};
        const std::size_t words = bytes.size() / 4;
        for (std::size_t count = below(words / 3) + 1; count > 0; --count) {
            if (below(2))
                bytes[below(bytes.size())] = static_cast<char>(random());
            else
                bytes = patched(bytes, 4 * below(words), values[below(std::size(values))]);
        }
        if (below(4) == 0)
            bytes[6 + below(2)] = static_cast<char>(below(4));
        if (below(8) == 0)
            bytes.resize(below(800), 'x');
        return bytes;
    }

    void expectSoundEffect(const Stereo<float>& input) {
        const Stereo<float> output = effect.processed(input);
        // The limit comes from the displayed decibels: a text of -6 allows a peak of about 0.501.
        const double ceiling =
            std::pow(10, std::stod(effect.text(effGetParamDisplay, kCeiling)) / 20);
        if (effect.get(kOnOff) == 0)
            EXPECT_LE(peakOf(output), ceiling * 1.00002); // The text is cut to a few digits.
        else
            EXPECT_TRUE(output == input);
        EXPECT_LE(effect.text(effGetProgramName).size(), 24U);
        idle();
        window().paint();
    }

    std::mt19937 random{
        GTEST_FLAG_GET(shuffle) ? testing::UnitTest::GetInstance()->random_seed() + 0U : 1U};
};

TEST_F(Fuzz, Chunks) {
    fuzz([&](const std::string& bytes, bool isPreset) { return effect.restore(bytes, isPreset); });
}

TEST_F(Fuzz, Files) {
    machine().onFileDialog = [](auto, const auto&) { return "file"; };
    fuzz([&](const std::string& bytes, bool isPreset) {
        machine().files["file"] = bytes;
        chooseFromMenu(kFileMenu, isPreset ? 1 : 4);
        // A message means refusal. The exchange also empties the list for the next round.
        return std::exchange(machine().messages, {}).empty();
    });
}
