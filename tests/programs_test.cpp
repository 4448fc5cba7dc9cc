/*
 * Checks the twelve programs and the chunks that save them. A bank is an 8-byte header and twelve
 * 60-byte records, 728 bytes in all; a preset is one such record: a header, a 28-byte name and six
 * floats. The tests patch bytes in chunks the effect made itself, restore them and compare whole
 * chunks, so a stray change anywhere in the saved state shows.
 */
#include "tests/support/fixtures.h"

using namespace std::string_literals;
using Programs = EffectTest;

TEST_F(Programs, FactorySet) {
    const char* expected[] = {
        "Default: On 0.0 1.00 0.0 30 0.0, 218",
        "Disco Pump: On 12.2 1.64 3.2 115 0.0, 358",
        "Drum BussComp: On 10.1 1.02 2.4 108 -0.2, 218",
        "Drum Smasher: On 16.2 0.55 0.9 205 -0.2, 118",
        "Fast and Loud: On 10.0 0.50 0.6 26 0.0, 108",
        "Flatten: On 11.6 0.90 3.0 183 0.0, 193",
        "Jumpy Bass: On 14.0 0.78 1.8 30 0.0, 168",
        "Loose Mix: On 11.6 1.02 1.0 9 0.0, 218",
        "L-R Compress: On 11.7 1.96 6.5 121 -0.2, 428",
        "Pump-It-Up: On 10.2 0.54 1.6 16 -0.2, 113",
        "Tight Bass: On 15.8 2.02 1.0 232 0.0, 443",
        "Tight Mix: On 10.1 0.10 6.4 0 -0.2, 18",
    };
    // Parsing and printing again rounds away the cut digits, so 0.499999 would read 0.50. The
    // power's text is no number, and stod would throw on it.
    const auto shown = [&](int index) { return std::stod(effect.text(effGetParamDisplay, index)); };
    for (int program = 0; program < 12; ++program) {
        effect.setProgram(program);
        char line[100];
        std::snprintf(line, sizeof line, "%s: %s %.1f %.2f %.1f %.0f %.1f, %d",
                      effect.text(effGetProgramName).c_str(),
                      effect.text(effGetParamDisplay, kOnOff).c_str(), shown(1), shown(2), shown(3),
                      shown(4), shown(5), effect.record().initialDelay);
        EXPECT_STREQ(line, expected[program]);
    }
}

TEST_F(Programs, EachKeepsItsEditsAndBadNumbersAreIgnored) {
    effect.setProgram(2);
    effect.set(kKnee, 0.75F);
    effect.setProgramName("A name of thirty characters...");
    effect.setProgram(5);
    // Cut to 32 bits, the last two would be the valid programs 0 and 3, so the range check has to
    // see the full width.
    for (const std::intptr_t number : {-1L, 12L, 1L << 32, 3 - (1L << 32)})
        effect.dispatch(effSetProgram, 0, number);
    EXPECT_EQ(effect.dispatch(effGetProgram), 5);
    EXPECT_EQ(effect.get(kKnee), 0.15F);

    effect.setProgram(2);
    EXPECT_EQ(effect.get(kKnee), 0.75F);
    EXPECT_EQ(effect.text(effGetProgramName), "A name of thirty charact");
}

TEST_F(Programs, BankChunkCarriesTheStateToAnotherEffect) {
    effect.set(kTexture, 1);
    effect.setProgramName("Mine");
    const std::string bank = effect.chunk();
    EXPECT_EQ(bank.substr(0, 8), "BVZRM\0\2\0"s);
    EXPECT_EQ(bank.substr(188, 22), "PVZRM\0\2\0Drum Smasher\0\0"s);
    EXPECT_EQ(bank.substr(8, 60), effect.chunk(true));

    HostedEffect other(VSTPluginMain);
    EXPECT_TRUE(other.restore(bank));
    EXPECT_EQ(other.chunk(), bank);
    EXPECT_EQ(other.record().initialDelay, 548);

    void* own = nullptr;
    effect.dispatch(effGetChunk, 0, 0, &own);
    // The source is the memory the effect itself handed out, so restoring must also work when it
    // reads from its own buffer.
    EXPECT_EQ(effect.dispatch(effSetChunk, 0, 728, own), 1);
    EXPECT_EQ(effect.chunk(), bank);
}

TEST_F(Programs, RefusedChunkChangesNothing) {
    const std::string before = effect.chunk();
    for (const bool isPreset : {true, false}) {
        // The changed name byte makes this differ from the present state; otherwise a chunk taken
        // by mistake could slip past the final comparison.
        const std::string good = patched(effect.chunk(isPreset), 20, 'x');
        // In turn: a byte short, a byte long, versions 0 and 3, version 2 with its two bytes
        // swapped (512), and the other kind of chunk.
        for (const std::string& bad :
             {good.substr(0, good.size() - 1), good + '\0', patched(good, 6, '\0'),
              patched(good, 6, '\3'), patched(good, 6, std::uint16_t{512}),
              effect.chunk(!isPreset)})
            EXPECT_FALSE(effect.restore(bad, isPreset));
        EXPECT_EQ(effect.dispatch(effSetChunk, isPreset, std::ssize(good), nullptr), 0);
    }
    EXPECT_EQ(effect.chunk(), before);
}

TEST_F(Programs, CurrentChunkIsKeptAsItIsButForAnEndlessName) {
    std::string preset = effect.chunk(true).replace(0, 6, "strang").replace(8, 28, 28, 'n');
    EXPECT_TRUE(effect.restore(preset, true));
    // Only the byte after the 24th character becomes zero; the strange tag and the last three name
    // bytes stay.
    EXPECT_EQ(effect.chunk(true), patched(preset, 8 + 24, '\0'));

    // Only the bank's own version counts.
    const std::string bank = patched(effect.chunk(), programOffset(1) + 6, '\1');
    EXPECT_TRUE(effect.restore(bank));
    EXPECT_EQ(effect.chunk(), bank);
}

TEST_F(Programs, OldChunkIsConverted) {
    effect.setProgram(11);
    const std::string preset = effect.chunk(true);
    EXPECT_TRUE(effect.restore(patched(patched(preset, 6, '\1'), 0, 'x'), true));
    // Program 11 has a knee of 6.4 dB, stored as 0.32. Converting from version 1 halves it to 0.16
    // and writes a proper header again.
    EXPECT_EQ(effect.chunk(true), patched(preset, valueOffset(kKnee), 0.16F));
    EXPECT_EQ(effect.get(kKnee), 0.16F);

    std::string old = patched(effect.chunk(), 6, '\1');
    std::string expected = effect.chunk();
    for (int program = 0; program < 12; ++program) {
        const std::size_t start = programOffset(program);
        // With its closing zero the literal is eight bytes, so it covers the record's whole
        // header, version included. The bank's header alone decides on the conversion.
        old = patched(patched(old, start + valueOffset(kKnee), 0.5F), start, "garbage");
        expected = patched(expected, start + valueOffset(kKnee), 0.25F);
    }
    EXPECT_TRUE(effect.restore(old));
    EXPECT_EQ(effect.chunk(), expected);
}
