// Run under ThreadSanitizer, which turns any data race into a failure.
#include "tests/support/fixtures.h"
#include "tools/host/signals.h"

#include <barrier>
#include <thread>

// The sanitizer's runtime tells of every allocation. Weak, for builds without one.
extern "C" [[gnu::weak]] int __sanitizer_install_malloc_and_free_hooks( // NOLINT(*-identifier)
    void (*)(const volatile void*, std::size_t), void (*)(const volatile void*));

namespace {

/// Repeats `work`, with a count, until it is destroyed.
template <class Work>
std::jthread repeat(Work work) {
    // Destroying the thread asks it to stop and waits for it, so whatever `work` refers to must be
    // declared before the thread.
    return std::jthread([work](const std::stop_token& stop) {
        for (int count = 0; !stop.stop_requested(); ++count)
            work(count);
    });
}

// The hook runs on the thread that allocates, so with one count per thread the audio thread reads
// only its own.
thread_local int allocations = 0;

} // namespace

using Threads = EditorTest;

TEST_F(Threads, EveryBlockSeesAWholeKnee) {
    // A steady level of 0 dB leaves a knee of K dB at -K/4 dB, and a hard knee untouched.
    Stereo<double> steady(64);
    steady.left.assign(64, 1);
    // Lets the envelope settle first; while it still rises, a soft knee would not yet give its
    // final level.
    for (int block = 0; block < 2000; ++block)
        effect.processed(steady);

    const auto host = repeat([&](int count) { effect.set(kKnee, static_cast<float>(count % 2)); });
    // Goes on past 3000 blocks until a soft knee was heard, so the test cannot pass before the
    // other thread has had an effect. Knee 1 is 20 dB, hence -5 dB or about 0.562; a mixture of
    // two knees would match neither level.
    for (int block = 0, soft = 0; block < 3000 || soft == 0; ++block) {
        const double level = effect.processed(steady).left[0];
        const bool isSoft = level < 0.9;
        soft += isSoft;
        ASSERT_NEAR(level, isSoft ? std::pow(10, -5.0 / 20) : 1, 1e-6);
    }
}

TEST_F(Threads, EditorLivesBesideAudioAutomationAndProgramChanges) {
    // The fixture's recorder appends to a plain vector, and calls from several threads would race
    // on it.
    effect.onCall = nullptr;
    const auto input = generate<float>(Signal::kNoise, 44100, 0.01);
    const std::string bank = effect.chunk();

    const auto audio = repeat([&](int count) {
        // Index 0 is left out, so the power stays on as in the factory programs and the limit of 1
        // applies.
        effect.set(1 + count % 5, static_cast<float>(count % 11) / 10);
        EXPECT_LE(peakOf(effect.processed(input)), 1);
    });
    const auto host = repeat([&](int count) {
        effect.setProgram(count % 12);
        effect.setProgramName("Name " + std::to_string(count));
        effect.text(effGetParamDisplay, count % 6);
        effect.restore(bank);
    });
    for (int round = 0; round < 12; ++round) {
        for (int step = 0; step < 50; ++step) {
            idle();
            window().paint();
            click({86, 260}, kLButton | kAlt);
            chooseFromMenu(kProgramMenu, step % 12);
        }
        effect.dispatch(effEditClose);
        open();
    }
}

TEST_F(Threads, ProgramChangesFromTwoThreadsDamageNoProgram) {
    const std::string before = effect.chunk();
    {
        const auto host = repeat([&](int count) { effect.setProgram(count % 12); });
        // Steps of 5 visit all twelve programs, since 5 and 12 share no factor. The inner scope
        // ends the other thread before the chunks are compared.
        for (int count = 0; count < 5000; ++count)
            effect.setProgram(count * 5 % 12);
    }
    EXPECT_EQ(effect.chunk(), before);
}

TEST_F(Threads, CollidingChangesLeaveValueAndLimiterAgreeing) {
    constexpr int kRounds = 20000;
    effect.dispatch(effEditClose);
    int disagreements = 0;
    // Runs while both threads are held at the barrier, so nothing else touches the effect.
    // Restarting works the latency out again from the stored value: in round 0 that is 18 for
    // Texture 0 or 283 for 0.5. A difference means that the value of one thread was left with the
    // limiter setting of the other.
    std::barrier meeting(2, [&]() noexcept {
        const int latency = effect.record().initialDelay;
        effect.start(44100);
        disagreements += effect.record().initialDelay != latency;
    });
    const auto collide = [&](float offset) {
        for (int round = 0; round < kRounds; ++round) {
            effect.set(kTexture, offset + static_cast<float>(round % 5) / 10);
            meeting.arrive_and_wait();
        }
    };
    {
        const std::jthread other(collide, 0.5F);
        collide(0);
    }
    EXPECT_EQ(disagreements, 0);
}

TEST_F(Threads, AudioThreadNeverAllocates) {
    ASSERT_TRUE(__sanitizer_install_malloc_and_free_hooks) << "This test needs a sanitizer.";
    __sanitizer_install_malloc_and_free_hooks([](auto, auto) { ++allocations; }, [](auto) {});

    // The temporary thread is joined at the end of this statement, before the locals it refers to
    // are gone.
    std::jthread([&] {
        auto single = generate<float>(Signal::kNoise, 44100, 0.1);
        auto twice = generate<double>(Signal::kDrums, 44100, 0.1);
        std::string bank = effect.chunk();
        // A count above zero proves that the hooks work. It is then reset, so all buffers have to
        // be made before this point.
        ASSERT_GT(std::exchange(allocations, 0), 0);

        for (int program = 0; program < 12; ++program) {
            effect.setProgram(program);
            effect.set(kOnOff, program == 5 ? 1 : 0);
            effect.processBlock(single, 0, single.frames());
            effect.processBlock(twice, 0, twice.frames());
            effect.dispatch(effSetChunk, 0, std::ssize(bank), bank.data());
        }
        EXPECT_EQ(allocations, 0);
    });
}
