/*
 * Drives the complete effect as a host would, through dispatcher calls, and as a user would,
 * through events on its fake window. Tests then compare the images and texts drawn, the parameter
 * values and the ordered calls to the host. The fixture has the editor open at the start, and
 * heard() empties the record it returns, so each check covers only what happened since the one
 * before. Changes made by the host or by another thread reach the screen at idle(), which is why
 * many tests call it before they look.
 */
#include "tests/support/fixtures.h"

#include <thread>

namespace {

constexpr CRect kSwitch{149, 1, 169, 21};
constexpr CRect kMeter{6, 22, 166, 182};
// Indexed by parameter number. Slot 0 is empty because that parameter is the power switch, which
// has no knob.
constexpr CRect kKnobs[] = {{},
                            {30, 204, 142, 316},
                            {18, 345, 70, 397},
                            {18, 436, 70, 488},
                            {102, 345, 154, 397},
                            {102, 436, 154, 488}};
// The meter and its lamp are drawn in the same area, so the height of the whole strip tells
// imageAt which of the two is meant.
constexpr int kMeterStrip = 14560;
constexpr int kLampStrip = 320;

CPoint centreOf(const CRect& area) {
    return area.topLeft() + CPoint{area.width() / 2, area.height() / 2};
}

} // namespace

using Editor = EditorTest;

TEST_F(Editor, OpensWithTheEffectsState) {
    // The state is changed while no window exists, so opening has to read it from the effect and
    // can't rely on updates.
    effect.dispatch(effEditClose);
    effect.setProgram(3);
    effect.set(kOnOff, 1);
    effect.setProgramName("Renamed");
    idle();
    open();
    idle();
    // Filling the controls at opening must not look like an edit by the user.
    EXPECT_EQ(heard(), HostCalls{});

    ERect* rect = nullptr;
    effect.dispatch(effEditGetRect, 0, 0, &rect);
    EXPECT_EQ((CRect{rect->left, rect->top, rect->right, rect->bottom}), (CRect{0, 0, 170, 550}));
    EXPECT_EQ(window().area, (CRect{0, 0, 170, 550}));
    EXPECT_EQ(static_cast<ZorvexGUI*>(pluginOf(effect).getEditor())->frame->getViews().size(), 11U);

    EXPECT_EQ(shownTexts(), Texts{"Renamed"});
    EXPECT_EQ(imageAt(kSwitch), 1);
    EXPECT_EQ(imageAt(kMeter), 1); // the lamp, on top
    // Image 90 is the last of the 91, the meter's position without any reduction.
    EXPECT_EQ(imageAt(kMeter, kMeterStrip), 90);
    for (const auto& [index, image] : {std::pair{1, 81}, {2, 19}, {3, 4}, {4, 68}, {5, 98}})
        EXPECT_EQ(imageAt(kKnobs[index]), image) << index;

    const Texts programs = menuTitles(kProgramMenu);
    // A shorter list must stop the test here, since the next check takes the address of element 5.
    ASSERT_EQ(programs.size(), 12U);
    // The asterisk marks the current program.
    EXPECT_EQ(Texts(&programs[0], &programs[5]),
              (Texts{"Default", "Disco Pump", "Drum BussComp", "*Renamed", "Fast and Loud"}));
    EXPECT_EQ(menuTitles(kFileMenu), (Texts{"Save Preset", "Load Preset", "", "Save Bank",
                                            "Load Bank", "", "User Manual", "", "Velmar Website"}));
}

TEST_F(Editor, ValueDisplaysFollowTheHost) {
    // Maximize and knee show the value times 20: 0.505 gives 10.10 dB and 0.16 gives 3.20 dB. A
    // ceiling just under 1 keeps its minus sign when it rounds to zero, and not-a-number reads as
    // 0.
    for (const auto& [index, value, text, corner] : {
             std::tuple{kMaximize, 0.505F, "10.10 dB", CPoint{61, 337}},
             {kTexture, 1, "2.50 ms", {19, 417}},
             {kKnee, 0.16F, "3.20 dB", {19, 507}},
             {kRelease, 0.03F, "9 ms", {102, 417}},
             {kCeiling, 0, "-20.00 dB", {102, 507}},
             {kCeiling, 0.999F, "-0.00 dB", {102, 507}},
             {kCeiling, 1, "0.00 dB", {102, 507}},
             {kRelease, kNaN, "0 ms", {102, 417}},
         }) {
        effect.set(index, value);
        hover(centreOf(kKnobs[index]));
        // The display lies above the other views, so it is drawn last.
        const Drawn drawn = window().paintAll().back();
        EXPECT_EQ(drawn.text, text);
        EXPECT_EQ(drawn.clip, CRect::at(corner, 50, 10));
        EXPECT_EQ(drawn.fontSize, 10);
    }
}

TEST_F(Editor, EachKnobAutomatesItsParameterAndKnowsItsDefault) {
    const auto defaults = valuesOf(effect);
    for (int index = kMaximize; index <= kCeiling; ++index) {
        const CPoint centre = centreOf(kKnobs[index]);
        effect.set(index, 0.5F);
        press(centre, kLButton | kShift);
        drag(centre + CPoint{0, -200}, kLButton | kShift);
        release(centre);
        // With Shift held, 200 pixels upwards add a quarter of the range: 0.5 becomes 0.75.
        EXPECT_EQ(heard(), editOf(index, 0.75F));
        click(centre, kLButton | kControl);
        // Drops the calls made by the Control click, which would otherwise show up in the next
        // knob's check.
        heard();
    }
    EXPECT_EQ(valuesOf(effect), defaults);
}

TEST_F(Editor, KeysAndKnobModeComeFromTheHost) {
    effect.dispatch(effSetEditKnobMode, 0, kCircularMode);
    // The top middle of the largest knob, which in circular mode means half way.
    click({86, 204});
    EXPECT_NEAR(effect.get(kMaximize), 0.5, 1e-6);
    // The key goes to the knob that was just clicked; with Shift one step is 0.01.
    EXPECT_EQ(effect.dispatch(effEditKeyDown, 0, VKEY_UP, nullptr, MODIFIER_SHIFT), 1);
    EXPECT_NEAR(effect.get(kMaximize), 0.51, 1e-6);
    EXPECT_EQ(effect.dispatch(effEditKeyDown, ' '), 0);
    EXPECT_EQ(effect.dispatch(effEditKeyUp, 0, VKEY_UP), 0);

    open(); // linear again
    // In circular mode a click on the left edge would turn the knob away from 0.51.
    click({30, 260});
    EXPECT_NEAR(effect.get(kMaximize), 0.51, 1e-6);
}

TEST_F(Editor, PowerSwitchReportsItsClickDespiteAWaitingUpdate) {
    // Set on another thread, the 0 stays waiting until the editor next handles updates. The click
    // must still report its own 1 and not be overwritten by that older value.
    std::jthread([&] { effect.set(kOnOff, 0); }).join();
    click(centreOf(kSwitch));
    EXPECT_EQ(heard(), (HostCalls{{audioMasterBeginEdit},
                                  {audioMasterIdle},
                                  {audioMasterAutomate, kOnOff, 1},
                                  {audioMasterEndEdit}}));
    EXPECT_EQ(imageAt(kSwitch), 1);
    EXPECT_EQ(imageAt(kMeter, kLampStrip), 1);
    click(centreOf(kSwitch));
    EXPECT_EQ(effect.get(kOnOff), 0);
    EXPECT_EQ(imageAt(kMeter, kLampStrip), 0);
}

TEST_F(Editor, MenuAndArrowsChooseProgramsWithoutAutomation) {
    chooseFromMenu(kProgramMenu, 11);
    // The menu's number 7 lies beyond the parameters, so the host hears of an edit and a display
    // update but gets no automation.
    EXPECT_EQ(heard(),
              (HostCalls{
                  {audioMasterBeginEdit, 7}, {audioMasterUpdateDisplay}, {audioMasterEndEdit, 7}}));
    EXPECT_EQ(effect.get(kKnee), 0.32F);

    // The arrows are in the frame only while the pointer is over the menu, so they can't be
    // clicked without this.
    hover(kProgramMenu);
    // Stepping wraps at both ends: from program 11 on to 0, back to 11, then down to 10.
    for (const auto& [arrow, name] : {std::pair{CPoint{142, 10}, "Default"},
                                      {{28, 10}, "Tight Mix"},
                                      {{28, 10}, "Tight Bass"}}) {
        click(arrow);
        EXPECT_EQ(shownTexts(), Texts{name});
    }
    EXPECT_EQ(effect.dispatch(effGetProgram), 10);
}

TEST_F(Editor, AboutBoxIsModalUntilItsButtonIsClicked) {
    // The second round proves that the box can be opened again after it was closed.
    for (int repeat = 0; repeat < 2; ++repeat) {
        click({80, 540});
        EXPECT_EQ(imageAt({0, 55, 170, 495}), 0);
        EXPECT_EQ(shownTexts(), (Texts{"Default", "Ver.1.0.9"}));
        click(centreOf(kSwitch));
        click(centreOf(kKnobs[kMaximize]));
        // The clicks on the switch and the knob landed while the box was open, so neither may
        // reach its control.
        EXPECT_EQ(heard(), HostCalls{});

        click({160, 65});
        EXPECT_EQ(shownTexts(), Texts{"Default"});
        EXPECT_EQ(heard(), (HostCalls{{audioMasterBeginEdit, 10}, {audioMasterEndEdit, 10}}));
    }
}

TEST_F(Editor, MeterShowsTheReductionOnItsScale) {
    for (const auto& [db, image] :
         {std::pair{0, 90}, {3, 61}, {6, 41}, {10, 24}, {20, 7}, {45, 2}}) {
        Stereo<double> steady(44100);
        // A level of db decibels over full scale is 10^(db / 20), so 20 dB gives an amplitude of
        // 10. Dividing by 20.0 matters: db is an integer, and 3 / 20 would be 0.
        steady.left.assign(44100, std::pow(10, db / 20.0));
        effect.start(44100);
        effect.processed(steady);
        idle();
        EXPECT_EQ(imageAt(kMeter, kMeterStrip), image) << db << " dB";
    }
}

TEST_F(Editor, IdleRepaintsOnlyWhatChanged) {
    idle();
    idle();
    // The first idle settles what opening left to paint, so the second must find nothing to do.
    EXPECT_TRUE(window().invalidAreas.empty());
    effect.set(kKnee, 0.5F);
    idle();
    EXPECT_EQ(window().invalidAreas, std::vector{kKnobs[kKnee]});
}

TEST_F(Editor, ValuesThatAreNotNumbersLeaveItUsable) {
    effect.set(kOnOff, kNaN);
    effect.set(kKnee, kNaN);
    idle();
    EXPECT_EQ(imageAt(kMeter, kLampStrip), 1);
    idle();
    // Not-a-number is unequal even to itself, so a plain comparison of old and new values would
    // repaint at every idle.
    EXPECT_TRUE(window().invalidAreas.empty());
    window().events.wheelTurned(centreOf(kKnobs[kKnee]), 1, 0);
    // The wheel starts from 0 in place of the unusable value and adds one step of 0.1.
    EXPECT_EQ(heard(), editOf(kKnee, 0.1F));
}

TEST_F(Editor, UpdatesFromAnotherThreadWaitForIdle) {
    std::jthread([&] {
        effect.setProgram(4);
        effect.setProgramName("Elsewhere");
        effect.set(kKnee, 1);
    }).join();
    // The thread has already finished, yet the window still shows the old state: only idle() may
    // touch the views.
    EXPECT_EQ(shownTexts(), Texts{"Default"});
    EXPECT_EQ(imageAt(kKnobs[kKnee]), 0);
    EXPECT_EQ(heard(), HostCalls{});
    idle();
    EXPECT_EQ(shownTexts(), Texts{"Elsewhere"});
    EXPECT_EQ(imageAt(kKnobs[kKnee]), 100);
    EXPECT_EQ(imageAt(kKnobs[kMaximize]), 50);
    // Three changes from the thread end in a single display update.
    EXPECT_EQ(heard(), HostCalls{{audioMasterUpdateDisplay}});
}

TEST_F(Editor, RestoredChunkRefreshesTheNames) {
    effect.restore(patched(effect.chunk(), programOffset(1) + 8, "Restored"));
    EXPECT_EQ(menuTitles(kProgramMenu).at(1), "Restored");
}

TEST_F(Editor, SecondOpenReplacesTheWindowAndCloseFreesEverything) {
    for (const CPoint where : {kProgramMenu, centreOf(kKnobs[kKnee])}) {
        // Brings the arrows or a value display into the frame, so the window is replaced while
        // these extra views are showing.
        hover(where);
        open();
        EXPECT_EQ(machine().windows.size(), 1U);
        EXPECT_EQ(machine().liveImages, 15);
    }
    effect.dispatch(effEditClose);
    // Closing an editor that is already closed must do no harm.
    effect.dispatch(effEditClose);
    EXPECT_EQ(machine().liveImages, 0);
    EXPECT_EQ(effect.dispatch(effEditKeyDown, 0, VKEY_UP), 0);
}

TEST_F(Editor, DestroyingItClosesItsWindow) {
    // This second editor lives only until the end of the statement, so the one window left is the
    // fixture's.
    ZorvexGUI(&pluginOf(effect)).open(nullptr);
    EXPECT_EQ(machine().windows.size(), 1U);

    press(centreOf(kKnobs[kKnee]));
    effect.close();
    EXPECT_TRUE(machine().windows.empty());
    // Closing in the middle of a press still ends the edit, so the host isn't left with an open
    // one.
    EXPECT_EQ(heard(), (HostCalls{{audioMasterBeginEdit, kKnee}, {audioMasterEndEdit, kKnee}}));
}

/// Plays every kind of gesture, and closes the effect inside one call to the host after another.
TEST_F(Editor, HostMayCloseTheEffectInsideAnyCall) {
    const CPoint knob = centreOf(kKnobs[kTexture]);
    machine().files["p"] = effect.chunk(true);
    machine().onFileDialog = [](auto, const auto&) { return "p"; };
    // The fixture's own effect must go first, so that the gestures find only the victim's window.
    effect.close();
    std::optional<HostedEffect> victim;
    const std::function<void()> gestures[] = {
        [&] { click(centreOf(kSwitch)); },
        [&] { click(knob, kLButton | kAlt); },
        [&] { click(knob, kLButton | kControl); },
        [&] { window().events.wheelTurned(knob, 1, 0); },
        [&] {
            press(knob);
            // The press may already have closed the effect, and then there is nothing left to
            // reopen.
            if (!machine().windows.empty())
                victim->dispatch(effEditOpen); // closes the window in the middle of the drag
        },
        [&] { chooseFromMenu(kProgramMenu, 1); },
        [&] { chooseFromMenu(kFileMenu, 1); },
        [&] {
            hover(kProgramMenu), click({28, 10});
        },
        [&] {
            click({80, 540}), click({160, 65});
        },
    };
    for (const auto& gesture : gestures) {
        // Each round closes one call later, until a round ends before its fatal call is reached. A
        // gesture with 3 calls runs with 1, 2, 3 and 4; the fourth counts only 3, and 3 >= 5 - 1
        // ends the loop.
        for (int fatalCall = 1, count = 1; count >= fatalCall - 1; ++fatalCall) {
            int openEdits = count = 0;
            victim.emplace(VSTPluginMain);
            victim->onCall = [&](const HostCall& call) {
                // Adds one for a begun edit and takes one off for an ended edit, so the sum
                // returns to 0 only if they pair up.
                openEdits +=
                    (call.opcode == audioMasterBeginEdit) - (call.opcode == audioMasterEndEdit);
                if (++count == fatalCall)
                    victim->close();
            };
            victim->dispatch(effEditOpen);
            gesture();
            // In most rounds the effect is closed by now, so a repeated close has to be harmless.
            victim->close();
            EXPECT_EQ(openEdits, 0) << "gesture " << &gesture - gestures << ", call " << fatalCall;
        }
    }
}
