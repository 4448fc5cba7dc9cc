// Opcodes and flags stand here as plain numbers, the way that hosts know them.
#include "tests/support/fixtures.h"

#include <dlfcn.h>

using HostInterface = EffectTest;

// These are the values of a fresh effect. The initial delay depends on the program: the last test
// here sees 193 after choosing program 5.
TEST_F(HostInterface, RecordDescribesTheEffect) {
    const AEffect& record = effect.record();
    EXPECT_EQ(record.magic, 0x56737450);
    EXPECT_EQ(record.uniqueID, 0x565A524D);
    EXPECT_EQ(record.flags, 0x1031);
    EXPECT_EQ(std::tie(record.numInputs, record.numOutputs, record.numParams, record.numPrograms),
              std::tuple(2, 2, 6, 12));
    EXPECT_EQ(std::tie(record.version, record.initialDelay, record.ioRatio),
              std::tuple(1, 218, 1.0F));
}

TEST_F(HostInterface, HostWithoutAVersionGetsNoEffect) {
    // Answers 0 to whatever it is asked, the question about its version included, so the entry
    // point has to return null.
    const auto oldHost = [](AEffect*, int, int, std::intptr_t, void*, float) -> std::intptr_t {
        return 0;
    };
    EXPECT_EQ(VSTPluginMain(oldHost), nullptr);
}

// Checks how many bytes each text takes, not just what it says. The buffer starts as 80 # signs,
// and the expected text is padded with zeros up to `bytes` and with # after that. "Knee" with 5
// bytes is four letters and one zero; a 6 would mean that a second zero is written. The cases with
// 0 bytes have an index out of range, such as 6 for six parameters or 12 for twelve programs, and
// must leave the buffer alone.
TEST_F(HostInterface, TextsFillExactlyTheirBuffers) {
    struct Case {
        int opcode, index;
        std::string text;
        std::size_t bytes;
    };
    // Taken by value because the text is resized below, and the elements of an initializer list
    // are const.
    for (auto [opcode, index, text, bytes] : {
             Case{45, 0, "Velmar Zorvex Maximizer", 33},
             Case{47, 0, "Velmar, Inc.", 65},
             Case{48, 0, "Velmar Zorvex Maximizer Ver.1.0.9", 65},
             Case{8, 1, "Maximize", 9},
             Case{8, 3, "Knee", 5},
             Case{6, 0, "", 9},
             Case{6, 2, "ms", 9},
             Case{7, 0, "On", 3},
             Case{7, 4, "30.00000", 9},
             Case{5, 0, "Default", 8},
             Case{29, 4, "Fast and Loud", 14},
             Case{6, 6, "", 0},
             Case{7, -1, "", 0},
             Case{8, 6, "", 0},
             Case{29, 12, "", 0},
         }) {
        std::string buffer(80, '#');
        effect.dispatch(opcode, index, 0, buffer.data());
        text.resize(bytes, '\0');
        text.resize(buffer.size(), '#');
        EXPECT_EQ(buffer, text) << "opcode " << opcode << ", index " << index;
    }
}

// Opcodes that are not in the map must answer 0, the negative one and those past the end included.
// They run in rising order on a single effect, so what an early one changes can show in a later
// answer.
TEST_F(HostInterface, EveryOpcodeGetsItsAnswer) {
    const std::map<int, std::intptr_t> answers{
        {3, 7},  {13, 1}, {14, 1},    {22, 0x4E764566}, {23, 728}, {26, 1},  {29, 1}, {45, 1},
        {47, 1}, {48, 1}, {49, 1090}, {58, 2400},       {61, 1},   {63, -1}, {73, 7},
    };
    for (int opcode = -1; opcode < 90; ++opcode) {
        // Opcode 69 takes its value as an address, which 7 is not, so it gets real pointers after
        // the loop.
        if (opcode == 1 || opcode == 69)
            continue;
        // Aligned so that an opcode may store a pointer in it, and zeroed anew for each call.
        alignas(void*) char buffer[128] = {};
        EXPECT_EQ(effect.dispatch(opcode, 0, 7, buffer),
                  answers.contains(opcode) ? answers.at(opcode) : 0)
            << "opcode " << opcode;
    }

    // Both start out non-null, so finding null afterwards proves that the call wrote to them.
    void* input = this;
    void* output = this;
    EXPECT_EQ(effect.dispatch(69, 0, reinterpret_cast<std::intptr_t>(&input), &output), 0);
    EXPECT_TRUE(!input && !output);
}

TEST_F(HostInterface, CallsReachTheHost) {
    Zorvex& plugin = pluginOf(effect);
    plugin.beginEdit(2);
    plugin.setParameterAutomated(2, 0.25F);
    plugin.endEdit(2);
    plugin.updateDisplay();
    plugin.masterIdle();
    // Each entry is the opcode the host received, then its index and value where there are any.
    // The automated change must also arrive in the effect itself, as the next line checks.
    EXPECT_EQ(heard(), (HostCalls{{43, 2}, {0, 2, 0.25F}, {44, 2}, {42}, {3}}));
    EXPECT_EQ(effect.get(2), 0.25F);
}

TEST_F(HostInterface, AccumulatingProcessLeavesTheOutputAlone) {
    float in = 1;
    float out = 5;
    float* inputs[] = {&in, &in};
    float* outputs[] = {&out, &out};
    effect.record().process(pluginOf(effect).getAeffect(), inputs, outputs, 1);
    // Adding the input would have made this 6 or more.
    EXPECT_EQ(out, 5);
}

TEST_F(HostInterface, SupportFolderLiesBesideTheModule) {
    for (const auto& [module, folder] : {std::pair{R"(D:\Plugins\Z.dll)", R"(D:\Plugins\)"},
                                         {R"(D:\a/fx/Z.dll)", R"(D:\a/fx/)"},
                                         {"Z.dll", ""},
                                         {"", ""}}) {
        // Set before the effect is made, as the folder follows from it. The path is cut after its
        // last separator, be it a slash or a backslash; with neither, the folder is relative.
        machine().modulePath = module;
        EXPECT_EQ(pluginOf(HostedEffect(VSTPluginMain)).supportFolder,
                  std::string(folder) + "ZorvexMaximizer Files\\");
    }
}

// Uses the built module through its exported entry point instead of the code linked into the test.
// Changing the program of one effect must not move the delay of the other, which would happen if
// they shared state.
TEST(NativeModule, LoadsAndMakesIndependentEffects) {
    void* module = dlopen(MODULE_PATH, RTLD_NOW);
    ASSERT_NE(module, nullptr) << dlerror();
    const auto entry = reinterpret_cast<HostedEffect::Entry>(dlsym(module, "VSTPluginMain"));
    ASSERT_NE(entry, nullptr);
    HostedEffect first(entry);
    HostedEffect second(entry);
    first.setProgram(5);
    EXPECT_EQ(first.record().initialDelay, 193);
    EXPECT_EQ(second.record().initialDelay, 218);
}
