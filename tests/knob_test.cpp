/*
 * Presses, drags, wheels and keys a single knob and checks its value together with the edits it
 * announces. The fixture places the knob at {100, 100} with a size of 52, so drags are given as
 * steps from its centre, while direct calls use points from 0 to 52 within it. The log shows an
 * edit as brackets and a reported value as v, and rest() puts the knob into a known state between
 * cases. Which kind of drag a press starts depends on knobMode and the buttons.
 */
#include "tests/support/fixtures.h"

class Knob : public KitTest {
protected:
    static constexpr CPoint kCorner{100, 100};
    static constexpr CPoint kCentre{126, 126};

    Knob() {
        knob->setZoomFactor(2);
        rest(0.5F);
    }

    /// Leaves the knob clean at `value`, with nothing heard.
    void rest(float value) {
        // Painting comes after the change to clear its dirty state, and the log is read just to
        // empty it.
        knob->setValue(value);
        window().paintAll();
        heard();
    }

    // The step counts from the centre, not from the previous drag, so successive calls do not add
    // up.
    float valueAfterDrag(CPoint step, int buttons = kLButton) {
        drag(kCentre + step, buttons);
        return knob->getValue();
    }

    Ref<CMyKnob> knob = add<CMyKnob>(CRect::at(kCorner, 52, 52), this, 3, nullptr, nullptr);
};

// The value follows from the distance to the press, right and up being positive, with 400 pixels
// for the full range. A step of {0, -40} gives 0.5 + 40 / 400 = 0.6, and {-40, -40} cancels out to
// 0.5. At {0, -300} the sum 1.25 is held at 1, but the excess is not remembered: {0, -100} gives
// 0.75 again.
TEST_F(Knob, LinearDragFollowsTheWholeDisplacement) {
    press(kCentre);
    EXPECT_EQ(heard(), "(");
    for (const auto& [step, value] : {std::pair{CPoint{0, -40}, 0.6},
                                      {{40, 0}, 0.6},
                                      {{-40, -40}, 0.5},
                                      {{0, -300}, 1},
                                      {{0, -200}, 1},
                                      {{0, -100}, 0.75},
                                      {{0, 900}, 0}})
        EXPECT_NEAR(valueAfterDrag(step), value, 1e-6) << step.h << ", " << step.v;
    release(kCentre);
    EXPECT_EQ(heard(), "vvvvv)"); // Two of the moves left the value as it was.
}

TEST_F(Knob, ShiftChangesTheRateWithoutAJump) {
    press(kCentre);
    EXPECT_NEAR(valueAfterDrag({0, -40}), 0.6, 1e-6);
    // The move on which Shift first appears still counts at the old rate: 0.5 + 50 / 400 = 0.625.
    // From there the rate is halved, so ten more pixels add 10 / 800 = 0.0125.
    EXPECT_NEAR(valueAfterDrag({0, -50}, kLButton | kShift), 0.625, 1e-6);
    EXPECT_NEAR(valueAfterDrag({0, -60}, kLButton | kShift), 0.6375, 1e-6);
    release(kCentre);

    rest(0.5F);
    // With Shift held from the press onwards, the slow rate applies at once: 40 / 800 = 0.05.
    press(kCentre, kLButton | kShift);
    EXPECT_NEAR(valueAfterDrag({0, -40}, kLButton | kShift), 0.55, 1e-6);
}

TEST_F(Knob, ModeAndAltChooseTheKindOfDrag) {
    for (const auto& [mode, buttons, circular] : {std::tuple<int, int, bool>{2, kLButton, false},
                                                  {2, kLButton | kAlt, true},
                                                  {0, kLButton, true},
                                                  {1, kLButton, true},
                                                  {0, kLButton | kAlt, false},
                                                  {0, kRButton, false}}) {
        knobMode = mode;
        rest(0.2F);
        // The click is at 12 o'clock, the middle of the circular range, and does not move. A
        // circular press therefore jumps to 0.5 and reports it, while a linear one stays at 0.2
        // with an empty edit.
        click(kCorner + CPoint{26, 0}, buttons);
        EXPECT_NEAR(knob->getValue(), circular ? 0.5 : 0.2, 1e-6) << mode << ", " << buttons;
        EXPECT_EQ(heard(), circular ? "(v)" : "()");
    }
}

// The gap at the bottom separates 0 from 1. From 1, the points across it would read as 0 and 1/6
// by themselves, but the knob stays at 1 until the pointer is back at a nearer value, here 2/3.
// The last three moves go the other way round, through 1/3 down to 0, and stay there.
TEST_F(Knob, CircularDragDoesNotJumpTheGap) {
    knobMode = kCircularMode;
    press(kCentre + CPoint{16, 26});
    EXPECT_EQ(valueAfterDrag({-16, 26}), 1);
    EXPECT_EQ(valueAfterDrag({-26, 0}), 1);
    EXPECT_NEAR(valueAfterDrag({26, -26}), 2.0 / 3, 1e-6);
    valueAfterDrag({-26, -26});
    valueAfterDrag({-16, 26});
    EXPECT_EQ(valueAfterDrag({16, 26}), 0);
}

TEST_F(Knob, ControlClickAloneRestoresTheDefault) {
    knob->setDefaultValue(0.375F);
    for (int repeat = 0; repeat < 2; ++repeat) {
        press(kCentre, kLButton | kControl);
        // The press has already closed its edit, so this drag changes nothing. The second round
        // reports a value too, though the knob is at its default by then.
        EXPECT_EQ(valueAfterDrag({0, -10}), 0.375F);
        EXPECT_EQ(heard(), "((v))");
        window().paint();
    }
    for (const int more : {kShift, kDoubleClick}) {
        // Together with Shift or a double click, Control does not restore the default and the
        // click ends as an empty edit.
        rest(0.5F);
        click(kCentre, kLButton | kControl | more);
        EXPECT_EQ(heard(), "()");
    }
}

// A notch is worth 0.1, or 0.01 with Shift, and the result is kept between 0 and 1. At the upper
// end the event still counts as handled, but no edit is announced.
TEST_F(Knob, WheelSteps) {
    for (const auto& [from, notches, buttons, to] : {std::tuple{0.5F, 1.0F, 0, 0.6},
                                                     {0.5F, 1, kShift, 0.51},
                                                     {0.05F, -1, 0, 0},
                                                     {1, 1, 0, 1}}) {
        rest(from);
        EXPECT_TRUE(window().events.wheelTurned(kCentre, notches, buttons));
        EXPECT_NEAR(knob->getValue(), to, 1e-6);
        EXPECT_EQ(heard(), from == 1 ? "" : "(v)");
    }
    knob->setMouseEnabled(false);
    EXPECT_FALSE(knob->onWheel(kCentre, -1, 0));
}

TEST_F(Knob, ArrowKeysStepItWhileItHasTheFocus) {
    click(kCentre);
    for (const auto& [key, answer, value] : {std::tuple{VstKeyCode{0, 12, 0}, 1, 0.6},
                                             {{0, 13, 0}, 1, 0.6},
                                             {{0, 11, 0}, 1, 0.4},
                                             {{0, 14, 1}, 1, 0.49},
                                             {{' ', 7, 0}, -1, 0.5}}) {
        rest(0.5F);
        EXPECT_EQ(frame->onKeyDown(key), answer);
        EXPECT_NEAR(knob->getValue(), value, 1e-6);
    }
    // A click beside the knob takes the focus away, after which the frame answers -1 for a key
    // that worked before.
    click({0, 0});
    EXPECT_EQ(frame->onKeyDown({0, VKEY_UP, 0}), -1);
}

// The range spans 270 degrees clockwise from the lower left, so 3 o'clock is 225 / 270 = 5/6. The
// centre has no direction and reads like 3 o'clock. Points in the gap go to the nearer end, with
// the one straight down going to 0.
TEST_F(Knob, PointsAndValues) {
    for (const auto& [point, value] : {std::pair{CPoint{26, 0}, 0.5},
                                       {{52, 26}, 5.0 / 6},
                                       {{0, 26}, 1.0 / 6},
                                       {{0, 0}, 1.0 / 3},
                                       {{26, 26}, 5.0 / 6},
                                       {{26, 52}, 0},
                                       {{10, 52}, 0},
                                       {{27, 52}, 1},
                                       {{42, 52}, 1}})
        EXPECT_NEAR(knob->valueFromPoint(point), value, 1e-6) << point.h << ", " << point.v;

    // The inset shortens the radius: at 0.5 with an inset of 3, the point lies 23 above the
    // centre, at {26, 3}. NaN is placed like 0.
    for (const auto& [inset, value, expected] : {std::tuple{0, 0.0F, CPoint{8, 44}},
                                                 {0, 0.25F, {2, 16}},
                                                 {0, 1, {44, 44}},
                                                 {3, 0.5F, {26, 3}},
                                                 {3, kNaN, {10, 42}}}) {
        knob->setInsetValue(inset);
        knob->setValue(value);
        CPoint point;
        knob->valueToPoint(point);
        EXPECT_EQ(point, expected) << value;
    }

    // Half a turn counter-clockwise from 3 o'clock.
    knob->setStartAngle(0);
    knob->setRangeAngle(3.1415927F);
    EXPECT_NEAR(knob->valueFromPoint({52, 0}), 0.25, 1e-6);
    EXPECT_EQ(knob->valueFromPoint({0, 52}), 1);
    EXPECT_EQ(knob->valueFromPoint({52, 52}), 0);
}

TEST_F(Knob, HandleIsTwoLinesOrABitmap) {
    const std::vector<Drawn> drawn = window().paintAll();
    ASSERT_EQ(drawn.size(), 3U);
    EXPECT_EQ(drawn[1].area, (CRect{125, 103, 125, 126}));
    EXPECT_EQ(drawn[1].color, (CColor{127, 127, 127, 255}));
    EXPECT_EQ(drawn[2].area, (CRect{126, 102, 126, 125}));

    const auto handle = makeRef<CBitmap>("fileon.png");
    const auto other = add<CMyKnob>(CRect{0, 0, 52, 52}, this, 0, nullptr, handle);
    other->setValue(0.5F);
    // The handle is centred on the value's point. With an inset of 12 that is {26, 12}, and a 20
    // by 20 image then starts at {16, 2}.
    EXPECT_EQ(imageAt({16, 2, 36, 22}), 0);

    const Ref<CView> copy = other->newCopy();
    // The test, the knob and its copy hold one reference each. Taking the bitmap away drops one of
    // them but keeps the inset it brought.
    EXPECT_EQ(handle->referenceCount(), 3);
    other->setHandleBitmap(nullptr);
    EXPECT_EQ(handle->referenceCount(), 2);
    EXPECT_EQ(other->getInsetValue(), 12);
}
