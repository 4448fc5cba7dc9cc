// A small host: a way to run the DLL, which it knows by its entry point alone. See scripts/run.
#include "tools/host/desktop.h"
#include "tools/host/signals.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <thread>

namespace {

using Frame = float[2];

/// Sums up the peak and the RMS of all the audio that it is shown.
class Levels {
public:
    // Both channels go into the same totals, so a stereo frame adds 2 to `count`. Repeated calls
    // keep accumulating.
    void add(const Stereo<float>& audio) {
        for (const auto* channel : {&audio.left, &audio.right}) {
            for (const double sample : *channel) {
                peak = std::max(peak, std::abs(sample));
                energy += sample * sample;
                ++count;
            }
        }
    }

    // A steady 0.5 gives -6.02 dBFS for both figures, as 20 * log10(0.5) equals 10 * log10(0.25).
    // Silence prints as minus infinity. The floor of 1 under `count` avoids dividing 0 by 0 when
    // no audio was added.
    void print(const char* title) const {
        std::printf("%-7s peak %7.2f dBFS   RMS %7.2f dBFS\n", title, 20 * std::log10(peak),
                    10 * std::log10(energy / std::max(count, 1.0)));
    }

private:
    double peak = 0;
    double energy = 0;
    double count = 0;
};

// Accepts a program's number, counted from 0, or its exact name. The first program that matches
// either way wins.
void chooseProgram(HostedEffect& effect, const std::string& wanted) {
    for (int program = 0; program < effect.record().numPrograms; ++program) {
        if (wanted == std::to_string(program) ||
            wanted == effect.text(effGetProgramNameIndexed, program))
            return effect.setProgram(program);
    }
    throw std::runtime_error("There is no program \"" + wanted + "\".");
}

Stereo<float> readFrames(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("Cannot read " + path + ".");
    Stereo<float> audio;
    // The file is headerless: pairs of floats in the machine's byte order, 8 bytes a frame. An
    // incomplete last frame makes the read fail and is dropped, so 20 bytes give 2 frames.
    for (Frame frame; file.read(reinterpret_cast<char*>(frame), sizeof frame);) {
        audio.left.push_back(frame[0]);
        audio.right.push_back(frame[1]);
    }
    return audio;
}

void writeFrames(const std::string& path, const Stereo<float>& audio) {
    std::ofstream file(path, std::ios::binary);
    for (int i = 0; i < audio.frames(); ++i) {
        const Frame frame{audio.left[i], audio.right[i]};
        file.write(reinterpret_cast<const char*>(frame), sizeof frame);
    }
    // Flushing brings out errors that buffering would hide until the destructor. A file that
    // failed to open is caught here too, since the stream stays in its failed state.
    if (!file.flush())
        throw std::runtime_error("Cannot write " + path + ".");
}

void processFile(HostedEffect& effect, float sampleRate, const std::string& inPath,
                 const std::string& outPath) {
    effect.start(sampleRate);
    // Read after the start, because an effect may set its latency once it knows the sample rate.
    const int latency = effect.record().initialDelay;
    Stereo<float> audio = readFrames(inPath);
    Levels before;
    before.add(audio);

    // Silence after the end flushes the delay, and as much is dropped from the start.
    for (auto* channel : {&audio.left, &audio.right})
        channel->resize(channel->size() + latency);
    // With 1000 frames and a latency of 48, the effect gets 1048 frames. The first 48 are then
    // erased, which leaves 1000 that line up with the input.
    audio = effect.processed(std::move(audio));
    for (auto* channel : {&audio.left, &audio.right})
        channel->erase(channel->begin(), channel->begin() + latency);

    Levels after;
    after.add(audio);
    writeFrames(outPath, audio);
    std::printf("Program \"%s\", latency %d samples\n", effect.text(effGetProgramName).c_str(),
                latency);
    before.print("Before");
    after.print("After");
}

/// Plays a loop through the effect at the pace of real time, to no sound device.
void playLoop(const std::stop_token& stop, HostedEffect& effect, float sampleRate) {
    constexpr int kBlockSize = 480;
    const Stereo<float> loop = generate<float>(Signal::kDrums, sampleRate, 1);
    Stereo<float> audio;
    Levels before;
    Levels after;
    auto due = std::chrono::steady_clock::now();
    while (!stop.stop_requested()) {
        audio = loop;
        for (int start = 0; start < audio.frames(); start += kBlockSize) {
            effect.processBlock(audio, start, kBlockSize);
            // The deadline advances from the previous deadline and not from the present time, so
            // delays do not add up: after a late block, the next sleeps are shorter or skipped. At
            // 48 kHz, a block of 480 frames lasts 10000 microseconds.
            due += std::chrono::microseconds(std::lround(kBlockSize * 1e6 / sampleRate));
            std::this_thread::sleep_until(due);
        }
        before.add(loop);
        after.add(audio);
    }
    before.print("Before");
    after.print("After");
}

/// Runs until the window is closed or, given a path, until a screenshot has been saved there.
void showEditor(HostedEffect& effect, const std::string& screenshotPath) {
    constexpr float kSampleRate = 48000;
    constexpr UINT kIdleMs = 20;
    constexpr ULONGLONG kScreenshotAfterMs = 1600;

    chooseProgram(effect, "Disco Pump");
    effect.start(kSampleRate);
    const HostWindow window(effect);
    effect.dispatch(effEditOpen, 0, 0, window.handle);
    // Declared after the window, the thread is stopped and joined before the window is destroyed,
    // even when an exception leaves this function. The effect belongs to the caller and outlives
    // both.
    const std::jthread audio(playLoop, std::ref(effect), kSampleRate);

    // A timer, unlike a loop of our own, also runs while a menu or a dialog is open.
    SetPropA(window.handle, "effect", &effect);
    // The callback captures nothing, as a Windows timer takes a plain function pointer, so it
    // fetches the effect from the window's property.
    SetTimer(window.handle, 1, kIdleMs, [](HWND owner, UINT, UINT_PTR, DWORD) {
        static_cast<HostedEffect*>(GetPropA(owner, "effect"))->dispatch(effEditIdle);
    });
    const ULONGLONG screenshotTime = GetTickCount64() + kScreenshotAfterMs;
    // The close button hides the window, which ends this loop.
    while (IsWindowVisible(window.handle)) {
        // This sleeps until a message arrives. The timer sends one about every 20 ms, which also
        // gets the screenshot time checked when the user does nothing.
        WaitMessage();
        pumpMessages();
        if (!screenshotPath.empty() && GetTickCount64() >= screenshotTime) {
            Screenshot(window.handle).save(screenshotPath);
            break;
        }
    }
    // The editor closes while its parent window still exists.
    effect.dispatch(effEditClose);
}

} // namespace

int main(int argc, char** argv) try {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // The count includes the DLL's path, which is args[0]; the mode is args[1].
    const bool processing = args.size() == 6 && args[1] == "process";
    const bool editing = (args.size() == 2 || args.size() == 3) && args[1] == "editor";
    if (!processing && !editing) {
        throw std::runtime_error("usage: host DLL process RATE IN OUT PROGRAM\n"
                                 "       host DLL editor [SCREENSHOT]");
    }

    // Declared before the effect, the module is unloaded after it, so the effect's closing code is
    // still there to run.
    const PluginModule module(args[0]);
    HostedEffect effect(module.entry);
    if (processing) {
        chooseProgram(effect, args[5]);
        // std::stof throws when the rate does not start with a number, and the handler below
        // reports it.
        processFile(effect, std::stof(args[2]), args[3], args[4]);
    } else {
        showEditor(effect, args.size() == 3 ? args[2] : "");
    }
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
