/*
 * Works the real editor window with system mouse and key input, and judges it by the calls the
 * host hears and by screenshots. A picture taken at rest is compared with later ones, within fixed
 * areas or as a whole, so that something meant to disappear must do so to the pixel. Calls that
 * depend on the window's own thread, such as those for focus and menus, go through `onHost`.
 */
#include "tests/windows/running_host.h"
#include "tests/windows/spies.h"
#include "tools/host/signals.h"

namespace {

constexpr RECT kMeterArea{6, 22, 166, 182};
constexpr RECT kMaximizeArea{30, 204, 142, 316};
constexpr RECT kMaximizeDisplay{61, 337, 111, 347};

bool differ(const Screenshot& a, const Screenshot& b, const RECT& area) {
    return a.pixelsIn(area) != b.pixelsIn(area);
}

/// A text that was clipped would touch an edge.
void expectTextInside(const Screenshot& with, const Screenshot& without, const RECT& area) {
    // Without this, the edge checks would also pass for a text that never appeared.
    EXPECT_TRUE(differ(with, without, area));
    const auto [left, top, right, bottom] = area;
    for (const RECT& edge :
         {RECT{left, top, left + 1, bottom}, RECT{right - 1, top, right, bottom},
          RECT{left, top, right, top + 1}, RECT{left, bottom - 1, right, bottom}})
        EXPECT_FALSE(differ(with, without, edge)) << "at " << edge.left << ", " << edge.top;
}

} // namespace

using EditorWindow = RunningHost;

TEST_F(EditorWindow, KnobDragReachesTheHostAndTheScreen) {
    const Screenshot before = look();
    photograph("at-rest");
    moveTo(kMaximizeKnob);
    input(MOUSEEVENTF_LEFTDOWN);
    moveTo({kMaximizeKnob.x + 200, kMaximizeKnob.y - 100}); // outside the window
    // The value text shows during the drag even with the pointer outside. After the release out
    // there it is gone, while the knob stays turned.
    EXPECT_TRUE(differ(look(), before, kMaximizeDisplay));
    input(MOUSEEVENTF_LEFTUP);
    // Right and up both count, with 400 pixels for the full range: (200 + 100) / 400 = 0.75.
    EXPECT_EQ(heardEdit(), editOf(1, 0.75F));
    EXPECT_TRUE(differ(look(), before, kMaximizeArea));
    EXPECT_FALSE(differ(look(), before, kMaximizeDisplay));
}

TEST_F(EditorWindow, DragOutlastsAButtonThatWasDownBeforeIt) {
    moveTo(kBareBackground);
    input(MOUSEEVENTF_RIGHTDOWN);
    moveTo(kMaximizeKnob);
    input(MOUSEEVENTF_LEFTDOWN);
    // Letting go of the earlier button must not end the drag: the 100 pixels moved afterwards
    // still give 100 / 400 = 0.25.
    input(MOUSEEVENTF_RIGHTUP);
    moveTo({kMaximizeKnob.x, kMaximizeKnob.y - 100});
    input(MOUSEEVENTF_LEFTUP);
    EXPECT_EQ(heardEdit(), editOf(1, 0.25F));
}

TEST_F(EditorWindow, UnusedWheelTurnReachesTheHostOnce) {
    int turnsHeard = 0;
    // This host sends every wheel message back to the editor. If the editor returned the same turn
    // again, the two would pass it on without end, so the count must stop at one.
    const Subclass host(window->handle, [&](UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_MOUSEWHEEL) {
            ++turnsHeard;
            SendMessageA(window->editor(), message, wParam, lParam);
        }
    });
    for (const auto& [where, expected] :
         {std::pair{POINT{86, 100}, 1}, {kBareBackground, 1}, {kMaximizeKnob, 0}}) {
        turnWheelAt(where);
        EXPECT_EQ(std::exchange(turnsHeard, 0), expected) << "at " << where.x << ", " << where.y;
    }
    // Of the three turns only the one over the knob makes an edit, and one notch is worth 0.1.
    EXPECT_EQ(heardEdit(), editOf(1, 0.1F));
}

TEST_F(EditorWindow, WheelModifiersAndLeaving) {
    const Screenshot before = look();
    moveTo(kMaximizeKnob);
    input(MOUSEEVENTF_WHEEL, 2 * WHEEL_DELTA);
    EXPECT_EQ(heardEdit(), editOf(1, 0.2F));

    // With Control, a click restores the default, but the second of a double click only drags.
    keybd_event(VK_CONTROL, 0, 0, 0);
    for (const DWORD action :
         {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP})
        mouse_event(action, 0, 0, 0, 0);
    keybd_event(VK_CONTROL, 0, KEYEVENTF_KEYUP, 0);
    const HostCall begin{audioMasterBeginEdit, 1};
    const HostCall end{audioMasterEndEdit, 1};
    // The first click wraps the restoring edit in its own, which gives five calls; the second
    // begins and ends without reporting a value.
    EXPECT_EQ(heard(7),
              (HostCalls{begin, begin, {audioMasterAutomate, 1, 0}, end, end, begin, end}));
    EXPECT_NE(onHost(GetFocus), window->editor()) << "The keys must stay with the host.";

    moveTo({kMaximizeKnob.x + 1, kMaximizeKnob.y});
    EXPECT_TRUE(differ(look(), before, kMaximizeDisplay));
    moveTo({400, 260});
    // The value is back at its default of 0, so once the text has gone the whole window must
    // match. That takes a moment, hence the polling.
    EXPECT_TRUE(eventually([&] { return look().pixels == before.pixels; }));
}

TEST_F(EditorWindow, PowerSwitchDimsTheMeter) {
    const Screenshot on = look();
    click({159, 11});
    // The report is the third call here, not the second as in `editOf`. Value 1 means Off.
    EXPECT_EQ(heardEdit().at(2), (HostCall{audioMasterAutomate, 0, 1}));
    EXPECT_TRUE(differ(look(), on, kMeterArea));
    photograph("power-off");
    click({159, 11});
    heardEdit();
    EXPECT_TRUE(look().pixels == on.pixels);
}

TEST_F(EditorWindow, ProgramMenuAndArrows) {
    onHost([&] { effect->setProgramName("Rock & Roll"); });
    const Screenshot before = look();
    HWND popup = openMenu(kProgramMenu);
    auto* const menu = reinterpret_cast<HMENU>(SendMessageA(popup, MN_GETHMENU, 0, 0));
    char title[40] = {};
    GetMenuStringA(menu, 0, title, sizeof title, MF_BYPOSITION);
    // A single & in a Windows menu marks the access key, so the one in the name has to be doubled
    // to show.
    EXPECT_STREQ(title, "Rock && Roll");
    EXPECT_TRUE(GetMenuState(menu, 0, MF_BYPOSITION) & MF_CHECKED);
    // EndMenu closes the menu of the thread that calls it, so it has to run on the host's.
    onHost(EndMenu);
    heardEdit();

    chooseFromMenu(kProgramMenu, 3);
    heardEdit();
    EXPECT_EQ(effect->text(effGetProgramName), "Drum Smasher");
    EXPECT_TRUE(differ(look(), before, kProgramArea));

    moveTo(kProgramMenu);
    photograph("arrows");
    click({142, 11});
    // A program change reports a display update in place of a value, inside an edit whose index 9
    // is none of the six parameters.
    EXPECT_EQ(heardEdit(),
              (HostCalls{
                  {audioMasterBeginEdit, 9}, {audioMasterUpdateDisplay}, {audioMasterEndEdit, 9}}));
    EXPECT_EQ(effect->text(effGetProgramName), "Fast and Loud");
}

TEST_F(EditorWindow, AboutBoxComesAndGoes) {
    const Screenshot before = look();
    click({85, 538});
    EXPECT_TRUE(differ(look(), before, kMaximizeArea));
    photograph("about");
    click({160, 65});
    heardEdit();
    EXPECT_TRUE(look().pixels == before.pixels);
}

TEST_F(EditorWindow, ChangesFromTheHostsOtherThreadsShow) {
    const Screenshot before = look();
    // Called straight from the test's thread, not through `onHost`, so the editor has to pick up
    // the change by itself.
    effect->setProgram(1);
    effect->processed(generate<float>(Signal::kDrums, 44100, 0.6));
    for (const RECT& area : {kProgramArea, kMeterArea, kMaximizeArea})
        EXPECT_TRUE(differ(look(), before, area));
    photograph("limiting");
}

TEST_F(EditorWindow, NameOfTwentyFourCharactersFits) {
    effect->setProgramName("");
    const Screenshot empty = look();
    // Exactly 24 characters, the most the effect keeps of a name, with an & that must not be lost
    // in drawing.
    effect->setProgramName("Warm Master Bus & Vocals");
    expectTextInside(look(), empty, kProgramArea);
    photograph("long-name");
}

TEST_F(EditorWindow, LongestValueTextsFitTheirDisplays) {
    struct Knob {
        POINT centre;
        RECT display;
        float value;
    };
    // Counts up along with the list, so the knobs must stand in the order of parameters 1 to 5.
    int index = 0;
    for (const auto& [centre, display, value] :
         {Knob{kMaximizeKnob, kMaximizeDisplay, 1}, Knob{{44, 371}, {19, 417, 69, 427}, 1},
          Knob{{44, 462}, {19, 507, 69, 517}, 1}, Knob{{128, 371}, {102, 417, 152, 427}, 1},
          Knob{{128, 462}, {102, 507, 152, 517}, 0}}) {
        effect->set(++index, value);
        moveTo(kBareBackground);
        // Taken after the value is set and the pointer has moved off, so that the next picture
        // differs within the display only by the text that hovering brings up.
        const Screenshot hidden = look();
        moveTo(centre);
        expectTextInside(look(), hidden, display);
        photograph("display-" + std::to_string(index));
    }
}
