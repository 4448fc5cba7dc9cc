/*
 * Implements the platform functions in memory, so that the user interface runs without a screen, a
 * disk or a user. They share the one System that machine() returns: files, messages, windows and
 * faults live there, and menus and dialogs are answered by the handlers a test has put in it.
 * Windows add themselves to it while they exist. Invalidated areas pile up in a window until
 * paint() merges them and passes a recording canvas to the window's events, and the recorded
 * operations are what a test looks at.
 */
#include "tests/headless/headless.h"

#include <pthread.h>

#include <cctype>
#include <fstream>
#include <sstream>
#include <utility>

namespace headless {

namespace {

class MemoryImage final : public Image {
public:
    // Four bytes go to each pixel, and the size_t factor stands first so that the product is not
    // computed in int. The count rises here and falls in the destructor, which lets a test notice
    // images that were never released.
    MemoryImage(int width, int height)
        : size{width, height}, bytes(std::size_t{4} * width * height) {
        ++machine().liveImages;
    }
    ~MemoryImage() override { --machine().liveImages; }
    std::uint8_t* pixels() override { return bytes.data(); }

    const Point size;

private:
    std::vector<std::uint8_t> bytes;
};

class RecordingCanvas final : public Canvas {
public:
    // Each later operation stores a copy of this clip. Operations are recorded in full and not cut
    // to it.
    void setClip(const Rect& area) override { clip = area; }
    void fill(const Rect& area, Color color) override {
        drawn.push_back({Drawn::kFill, area, clip, color});
    }
    void drawLine(Point from, Point to, Color color) override {
        // The end points are stored as they come, so left may be greater than right for a line
        // drawn leftwards.
        drawn.push_back({Drawn::kLine, {from.h, from.v, to.h, to.v}, clip, color});
    }
    void drawImage(const Image& image, const Rect& area, Point source) override {
        // The cast holds because createImage() below makes nothing but MemoryImage objects.
        const Point size = static_cast<const MemoryImage&>(image).size;
        drawn.push_back({Drawn::kImage, area, clip, {}, source, size});
    }
    void drawText(std::string_view text, const Rect& area, const Font& font, Color color,
                  TextAlignment /*alignment*/) override {
        drawn.push_back(
            {Drawn::kText, area, clip, color, {}, {}, std::string(text), font.pixelSize});
    }

    std::vector<Drawn> drawn;

private:
    Rect clip;
};

// The detour through unsigned char is needed because toupper() and tolower() are undefined for
// negative values, which a plain char may have.
std::string inCase(std::string text, int (*convert)(int)) {
    for (char& character : text)
        character = static_cast<char>(convert(static_cast<unsigned char>(character)));
    return text;
}

} // namespace

System& machine() {
    static System instance;
    return instance;
}

// Begins with its whole area invalid, so the first paint() covers the entire window. The list in
// machine() holds bare pointers, as the caller of openWindow() owns the window.
FakeWindow::FakeWindow(const Rect& area, WindowEvents& events)
    : area(area), events(events), invalidAreas{area} {
    machine().windows.push_back(this);
}

FakeWindow::~FakeWindow() {
    std::erase(machine().windows, this);
}

std::vector<Drawn> FakeWindow::paint() {
    if (invalidAreas.empty())
        return {};
    Rect bounds = invalidAreas.front();
    // The list is taken away before events.paint() runs, so whatever is invalidated during
    // painting waits for the next call. The areas {0, 0, 50, 50} and {40, 0, 90, 50} are painted
    // as one, {0, 0, 90, 50}.
    for (const Rect& next : std::exchange(invalidAreas, {})) {
        bounds = {std::min(bounds.left, next.left), std::min(bounds.top, next.top),
                  std::max(bounds.right, next.right), std::max(bounds.bottom, next.bottom)};
    }
    RecordingCanvas canvas;
    events.paint(canvas, bounds);
    return canvas.drawn;
}

std::vector<Drawn> FakeWindow::paintAll() {
    invalidate(area);
    return paint();
}

} // namespace headless

namespace platform {

using headless::machine;
using Fault = headless::System::Fault;

ThreadId currentThread() {
    return pthread_self();
}

std::string modulePath() {
    return machine().modulePath;
}

std::span<const std::byte> findImageResource(const char* name) {
    // A resource that a test has stored under the upper-case name wins over the source tree.
    // Otherwise "fileon.png" is read once and kept as "FILEON.PNG"; a file that cannot be read is
    // kept as empty content. The returned span points into the map entry and is valid as long as
    // that entry is unchanged.
    const auto [entry, isNew] = machine().resources.try_emplace(headless::inCase(name, toupper));
    if (isNew) {
        std::ostringstream content;
        content << std::ifstream(RESOURCE_FOLDER "/" + headless::inCase(name, tolower)).rdbuf();
        entry->second = content.str();
    }
    return std::as_bytes(std::span(entry->second));
}

std::unique_ptr<UiServices> startUiServices() {
    return std::make_unique<UiServices>();
}

std::unique_ptr<Image> createImage(int width, int height) {
    return std::make_unique<headless::MemoryImage>(width, height);
}

std::unique_ptr<Window> openWindow(NativeWindow /*parent*/, const Rect& area,
                                   WindowEvents& events) {
    return std::make_unique<headless::FakeWindow>(area, events);
}

std::optional<int> showPopupMenu(NativeWindow /*owner*/, Point where,
                                 const std::vector<MenuItem>& items) {
    return machine().onPopup ? machine().onPopup(where, items) : std::nullopt;
}

std::optional<std::string> chooseFile(NativeWindow owner, const FileDialog& dialog) {
    return machine().onFileDialog ? machine().onFileDialog(owner, dialog) : std::nullopt;
}

void showMessage(NativeWindow /*owner*/, const std::string& text) {
    // Stored first, so that the handler already finds the message in the list.
    machine().messages.push_back(text);
    if (machine().onMessage)
        machine().onMessage();
}

void openInShell(const std::string& pathOrAddress) {
    machine().openedInShell.push_back(pathOrAddress);
}

std::string toCodePage(std::string_view text) {
    std::string result;
    for (const char byte : text) {
        // The end of the result is compared after each byte, so a character of two bytes is
        // replaced once its second byte has arrived.
        result += byte;
        for (const auto& [character, bytes] : machine().codePage) {
            if (result.ends_with(character))
                result.replace(result.size() - character.size(), character.size(), bytes);
        }
    }
    return result;
}

std::optional<std::vector<std::byte>> readFile(const std::string& path, std::size_t limit) {
    const auto file = machine().files.find(path);
    if (file == machine().files.end())
        return std::nullopt;
    const auto bytes = std::as_bytes(std::span(file->second));
    // A file longer than the limit is cut without notice: 10 bytes with a limit of 4 give the
    // first 4.
    return std::vector(bytes.data(), bytes.data() + std::min(limit, bytes.size()));
}

WriteResult writeNewFile(const std::string& path, std::span<const std::byte> bytes) {
    // A taken name is reported ahead of any fault. On a full disk the file does come into being
    // with half its bytes, 3 of 7 for instance, so the caller is left with a partial file after
    // kFailed.
    if (machine().files.contains(path))
        return WriteResult::kNameTaken;
    if (machine().fault == Fault::kCannotCreate)
        return WriteResult::kFailed;
    const bool full = machine().fault == Fault::kDiskFull;
    machine().files[path].assign(reinterpret_cast<const char*>(bytes.data()),
                                 full ? bytes.size() / 2 : bytes.size());
    return full ? WriteResult::kFailed : WriteResult::kWritten;
}

bool moveFile(const std::string& from, const std::string& to) {
    if (machine().fault == Fault::kCannotMove)
        return false;
    // Replaces a file that already has the new name. The old name must exist, as at() throws
    // otherwise.
    machine().files[to] = machine().files.at(from);
    machine().files.erase(from);
    return true;
}

void removeFile(const std::string& path) {
    machine().files.erase(path);
}

} // namespace platform
