#pragma once

#include "editor/zorvex_gui.h"
#include "effect/zorvex.h"
#include "tests/headless/headless.h"
#include "tests/support/compare.h"
#include "vst/entry.h"

#include <cstring>

using headless::Drawn;
using headless::machine;

/// `bytes` with those of `value` written over them at `offset`.
template <class Value>
std::string patched(std::string bytes, std::size_t offset, const Value& value) {
    std::memcpy(&bytes.at(offset), &value, sizeof value);
    return bytes;
}

/// Where a parameter's value lies in a program record, and a program in a bank record.
constexpr std::size_t valueOffset(std::size_t index) {
    return 36 + 4 * index;
}
constexpr std::size_t programOffset(std::size_t program) {
    return 8 + 60 * program;
}

/// A fresh machine, and a user at the window that was opened last.
class MachineTest : public testing::Test {
protected:
    MachineTest() { machine() = {}; }
    ~MachineTest() override {
        EXPECT_EQ(machine().liveImages, 0);
        EXPECT_TRUE(machine().windows.empty());
    }

    static headless::FakeWindow& window() {
        return *machine().windows.at(machine().windows.size() - 1);
    }

    static void hover(CPoint where) { window().events.pointerMoved(where, 0); }
    /// `buttons` is one mouse button and any modifiers; those in `held` were down already.
    static void press(CPoint where, int buttons = kLButton, int held = 0) {
        const int pressed = buttons & (kLButton | kMButton | kRButton);
        window().events.pointerDown(where, pressed, buttons | held);
    }
    static void drag(CPoint where, int buttons = kLButton) {
        window().events.pointerMoved(where, buttons);
    }
    static void release(CPoint where, int buttons = kLButton) {
        if (!machine().windows.empty())
            window().events.pointerUp(where, buttons);
    }
    static void click(CPoint where, int buttons = kLButton) {
        press(where, buttons);
        release(where, buttons);
    }
    static void chooseFromMenu(CPoint where, int entry) {
        machine().onPopup = [entry](CPoint, const auto&) { return entry; };
        click(where);
    }

    /// Which image of its strip the topmost bitmap at exactly `area` shows; -1 if there is none.
    static int imageAt(const CRect& area, int stripHeight = 0) {
        int image = -1;
        for (const Drawn& drawn : window().paintAll()) {
            if (drawn.kind == Drawn::kImage && drawn.area == area &&
                (stripHeight == 0 || drawn.imageSize.v == stripHeight)) {
                EXPECT_EQ(drawn.source.v % area.height(), 0);
                image = drawn.source.v / area.height();
            }
        }
        return image;
    }

    using Texts = std::vector<std::string>;
    static Texts shownTexts() {
        Texts texts;
        for (const Drawn& drawn : window().paintAll()) {
            if (drawn.kind == Drawn::kText)
                texts.push_back(drawn.text);
        }
        return texts;
    }
};

/// A frame whose editor and listener write down what they hear.
class KitTest : public MachineTest, public VSTGUIEditorInterface, public CControlListener {
protected:
    template <class View, class... Arguments>
    Ref<View> add(Arguments&&... arguments) {
        auto view = makeRef<View>(std::forward<Arguments>(arguments)...);
        frame->addView(view);
        return view;
    }

    /// What was heard since the last call: "(" begins an edit, "v" reports a value, ")" ends it.
    std::string heard() { return std::exchange(log, {}); }

    void doIdleStuff() override { log += 'i'; }
    int getKnobMode() const override { return knobMode; }
    void beginEdit(int /*index*/) override { log += '('; }
    void endEdit(int /*index*/) override { log += ')'; }
    void valueChanged(CControl* control) override {
        log += 'v';
        reported.push_back(control->getValue());
        if (onReport)
            onReport(control);
    }

    int knobMode = kLinearMode;
    std::string log;
    std::vector<float> reported;
    std::function<void(CControl*)> onReport;
    Ref<CFrame> frame = makeRef<CFrame>(CRect{0, 0, 300, 300}, nullptr, this);
};

/// A new effect in a host that writes down what it hears.
class EffectTest : public MachineTest {
protected:
    EffectTest() {
        effect.onCall = [this](const HostCall& call) { calls.push_back(call); };
    }

    static Zorvex& pluginOf(const HostedEffect& hosted) {
        return static_cast<Zorvex&>(*static_cast<AudioEffect*>(hosted.record().object));
    }
    double meterDb() const { return pluginOf(effect).gainReductionDb(); }
    HostCalls heard() { return std::exchange(calls, {}); }

    HostCalls calls;
    HostedEffect effect{VSTPluginMain};
};

/// The same with the editor open and painted.
class EditorTest : public EffectTest {
protected:
    static constexpr CPoint kFileMenu{10, 10};
    static constexpr CPoint kProgramMenu{85, 10};

    EditorTest() { open(); }

    void open() {
        EXPECT_EQ(effect.dispatch(effEditOpen), 1);
        window().paint();
    }
    void idle() { effect.dispatch(effEditIdle); }

    /// The popup's titles; a checked one starts with a star.
    static Texts menuTitles(CPoint where) {
        Texts titles;
        machine().onPopup = [&](CPoint, const std::vector<platform::MenuItem>& items) {
            for (const platform::MenuItem& item : items)
                titles.push_back(item.separator ? "" : (item.checked ? "*" : "") + item.title);
            return std::nullopt;
        };
        click(where);
        machine().onPopup = nullptr;
        return titles;
    }
};
