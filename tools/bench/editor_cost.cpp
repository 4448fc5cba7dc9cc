/*
 * Measures what an editor costs: the time to open it, set against the bare decoding of the
 * module's images, and then the memory and handles before, during and after. One effect and one
 * window serve throughout, so differences between the rows come from opening and closing the
 * editor. At the end it also reports how many idles asked for a repaint although nothing had
 * changed.
 */
#include "tools/bench/bench.h"

#include <png.h>
#include <psapi.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace {

constexpr int kRuns = 20;
constexpr int kCycles = 200;
constexpr int kIdles = 100;

using Pixels = std::unique_ptr<png_byte[]>;

/// Decodes every strip of the module into fresh memory, with libpng and nothing else.
std::vector<Pixels> decodeStrips(HMODULE module) {
    std::vector<Pixels> strips;
    // The callback cannot capture, so the vector travels as the number passed along. Returning
    // FALSE stops the enumeration and makes it fail, which turns a decoding error into the
    // exception below.
    const auto decode = [](HMODULE owner, const char* type, char* name, LONG_PTR target) -> BOOL {
        HRSRC resource = FindResourceA(owner, name, type);
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        png_image_begin_read_from_memory(&image, LockResource(LoadResource(owner, resource)),
                                         SizeofResource(owner, resource));
        // Set between the two calls: the first fills in the size, the second converts to this
        // format. It takes four bytes a pixel, so 100 by 50 pixels need 20,000.
        image.format = PNG_FORMAT_BGRA;
        const Pixels& pixels = reinterpret_cast<std::vector<Pixels>*>(target)->emplace_back(
            new png_byte[std::size_t{4} * image.width * image.height]);
        return png_image_finish_read(&image, nullptr, pixels.get(), 0, nullptr);
    };
    if (!EnumResourceNamesA(module, "PNG", decode, reinterpret_cast<LONG_PTR>(&strips)))
        throw std::runtime_error("Cannot decode the strips.");
    return strips;
}

double megabytesInUse() {
    // The working set covers the whole process, so only the differences between rows tell
    // something about the editor.
    PROCESS_MEMORY_COUNTERS counters{};
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return static_cast<double>(counters.WorkingSetSize) / 1e6;
}

void printUse(const char* moment) {
    const HandleCounts handles;
    std::printf("%-28s %6.1f %5d %5d %7d\n", moment, megabytesInUse(), handles.gdi, handles.user,
                handles.kernel);
}

} // namespace

void measureEditor(const PluginModule& module) {
    HostedEffect effect(module.entry);
    const HostWindow window(effect);
    const auto open = [&] { effect.dispatch(effEditOpen, 0, 0, window.handle); };
    const auto show = [&] {
        effect.dispatch(effEditIdle);
        pumpMessages();
    };
    const auto close = [&] { effect.dispatch(effEditClose); };

    BestTime decoding;
    BestTime opening;
    for (int run = 0; run < kRuns; ++run) {
        // Declared outside the timed work, so that freeing the pixels is not measured.
        std::vector<Pixels> strips;
        decoding.measure([&] { strips = decodeStrips(module.handle); });
        opening.measure(open);
        show();
        close();
    }
    // An opening of 30 ms against a decoding of 20 ms is printed as 1.50 times.
    std::printf("\nOpening the editor: %.1f ms, %.2f times the bare decoding's %.1f ms\n",
                opening.seconds * 1e3, opening.seconds / decoding.seconds, decoding.seconds * 1e3);

    std::printf("\n%-28s %6s %5s %5s %7s\n", "Memory and handles", "MB", "GDI", "USER", "kernel");
    // The timed runs come before this row, so what the first opening leaves in caches is already
    // included.
    printUse("closed");
    open();
    show();
    printUse("open");
    int repaints = 0;
    for (int idle = 0; idle < kIdles; ++idle) {
        effect.dispatch(effEditIdle);
        // Has to come between the idle and the pumping, which would paint the window and so clear
        // its update region. The BOOL adds one for each idle that left something to paint.
        repaints += GetUpdateRect(window.editor(), nullptr, FALSE);
        pumpMessages();
    }
    close();
    printUse("closed again");
    // One handle lost per round would raise the last row by 200.
    for (int cycle = 0; cycle < kCycles; ++cycle) {
        open();
        show();
        close();
    }
    printUse(("after " + std::to_string(kCycles) + " opens and closes").c_str());
    std::printf("\nRepaints in %d idles with nothing changed: %d\n", kIdles, repaints);
}
