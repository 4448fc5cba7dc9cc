/*
 * Puts single controls into a test frame, sends them pointer events and checks the image drawn,
 * the text shown and the calls made to the listener. One fixture pairs a strip knob with its value
 * display, the other a menu with two arrow buttons; in both, the helper views enter the frame only
 * while the pointer makes their owner show them. In the text from heard(), each v is a reported
 * value and the parentheses enclose one edit; reading it empties the record.
 */
#include "tests/support/fixtures.h"

class StripKnob : public KitTest {
protected:
    static constexpr CRect kArea{0, 0, 52, 52};
    static constexpr CPoint kOnKnob{26, 26};

    // The display is linked but not added to the frame, so having a frame is the sign that the
    // knob has shown it.
    StripKnob() { knob->valueDisplay = display; }
    bool displayShown() { return display->getFrame() != nullptr; }

    Ref<CParamDisplay> display = makeRef<CParamDisplay>(CRect{0, 60, 50, 70}, nullptr, 0);
    // The strip has 101 images of 52 rows. The 7 doesn't limit them, as the tests below reach
    // image 100.
    Ref<CMyAnimKnob> knob = add<CMyAnimKnob>(kArea, this, 2, 7, 52, makeRef<CBitmap>("tex.png"));
};

TEST_F(StripKnob, ValuePicksTheImage) {
    // The image is the value times 100, rounded down and kept within 0 to 100: 0.375 gives 37 and
    // 0.99999 gives 99. Not-a-number gives image 0 even when inverted, where a plain 0 gives 100.
    for (const auto& [value, inverted, image] : {std::tuple{0.005F, false, 0},
                                                 {0.375F, false, 37},
                                                 {0.99999F, false, 99},
                                                 {1, false, 100},
                                                 {kInfinity, false, 100},
                                                 {-1, false, 0},
                                                 {kNaN, true, 0},
                                                 {0, true, 100},
                                                 {1, true, 0}}) {
        knob->setValue(value);
        knob->inverted = inverted;
        EXPECT_EQ(imageAt(kArea), image) << value;
    }
    knob->setValue(0.5F);
    // A height of zero, below zero or above the strip's 5252 rows can't select an image, so the
    // first one is drawn.
    for (const int height : {0, -52, 6000}) {
        knob->setHeightOfOneImage(height);
        EXPECT_EQ(imageAt(kArea), 0) << height;
    }
    knob->autoComputeHeightOfOneImage();
    EXPECT_EQ(knob->getHeightOfOneImage(), 52);
}

TEST_F(StripKnob, IsDirtyOnlyWhenItsHandlePointMoves) {
    knob->setValue(0.5F);
    // Painting clears the mark left by the first value, so the checks below see only the later
    // changes.
    window().paintAll();
    knob->setValue(0.501F);
    EXPECT_FALSE(knob->isDirty());
    knob->setValue(0.52F);
    EXPECT_TRUE(knob->isDirty());
}

TEST_F(StripKnob, DisplayShowsWhileHoveredOrPressed) {
    hover(kOnKnob);
    EXPECT_TRUE(displayShown());
    press(kOnKnob);
    // The pointer is far outside the knob, but the button is still down, which keeps the display
    // up.
    drag({200, 200});
    EXPECT_TRUE(displayShown());
    release(kOnKnob);
    // Release hides the display even with the pointer on the knob; the next move brings it back.
    EXPECT_FALSE(displayShown());
    hover(kOnKnob);
    EXPECT_TRUE(displayShown());
    hover({25, 65}); // straight onto the display
    EXPECT_FALSE(displayShown());

    press(kOnKnob);
    window().events.captureLost();
    EXPECT_FALSE(displayShown());
    // The lost capture closes its edit too, though no value was reported in it.
    EXPECT_EQ(heard(), "(v)()");
    // Only the fixture's own reference is left, so the knob's link to the display isn't counted.
    EXPECT_EQ(display->referenceCount(), 1);
}

TEST_F(StripKnob, CopySharesTheStripButNotTheDisplay) {
    knob->setValue(0.5F);
    frame->addView(knob->newCopy());
    // With the original gone from the frame, both the hover and the drawing can only reach the
    // copy.
    frame->removeView(knob);
    hover(kOnKnob);
    EXPECT_FALSE(displayShown());
    EXPECT_EQ(imageAt(kArea), 50);
}

class ArrowMenu : public KitTest {
protected:
    static constexpr CPoint kOnMenu{80, 10};
    static constexpr CPoint kOnNext{140, 10};

    ArrowMenu() {
        menu->prevButton = prev;
        menu->nextButton = next;
        // The links run both ways: the menu must find its arrows to show them, and each arrow its
        // menu.
        prev->ownerMenu = next->ownerMenu = menu;
        for (const char* title : {"one", "-", "three"})
            menu->addEntry(title);
    }
    bool arrowsShown() {
        // One answer stands for both arrows, so they must enter and leave the frame together.
        EXPECT_EQ(prev->getFrame(), next->getFrame());
        return next->getFrame() != nullptr;
    }

    Ref<CMyOptionMenu> menu =
        add<CMyOptionMenu>(CRect{23, 3, 148, 20}, this, 7, nullptr, nullptr, 0);
    Ref<CMyKickButton> prev = makeRef<CMyKickButton>(CRect{23, 3, 33, 19}, this, 8, 16, nullptr);
    Ref<CMyKickButton> next = makeRef<CMyKickButton>(CRect{137, 3, 147, 19}, this, 9, 16,
                                                     makeRef<CBitmap>("arrowinc.png"));
};

TEST_F(ArrowMenu, ArrowsStayWhileThePointerIsOverMenuOrArrow) {
    // The points lie on the edges: x 33 is where the left arrow ends, y 19 where the right one
    // does, and x 148 still counts as the menu while 149 doesn't. The last two reach the right
    // arrow's place while it is hidden, then move on after it has appeared there.
    for (const auto& [point, shown] : {std::pair{kOnMenu, true},
                                       {{33, 10}, true},
                                       {{140, 19}, true},
                                       {{148, 10}, true},
                                       {{149, 10}, false},
                                       {kOnNext, true},
                                       {kOnNext + CPoint{1, 0}, true}}) {
        hover(point);
        EXPECT_EQ(arrowsShown(), shown) << point.h << ", " << point.v;
    }
    window().events.pointerLeft({140, -1});
    EXPECT_FALSE(arrowsShown());
}

TEST_F(ArrowMenu, ArrowReportsOneThenZeroOrOnlyZero) {
    hover(kOnNext);
    press(kOnNext);
    EXPECT_EQ(imageAt(next->getViewSize()), 1);
    release(kOnNext);
    press(kOnNext);
    drag({200, 200});
    // Leaving the arrow lifts it while the button is still held, so letting go outside reports 0
    // without a 1 before it.
    EXPECT_EQ(imageAt(next->getViewSize()), 0);
    release({200, 200});
    click(kOnNext, kRButton);
    // The right button adds nothing to the record.
    EXPECT_EQ(heard(), "(vv)(v)");
    EXPECT_EQ(reported, (std::vector<float>{1, 0, 0}));
    EXPECT_TRUE(arrowsShown());
}

TEST_F(ArrowMenu, PopupReportsOnlyAChoice) {
    hover(kOnMenu);
    click(kOnMenu, kRButton);
    EXPECT_EQ(heard(), "()");
    EXPECT_FALSE(arrowsShown());

    machine().onPopup = [](CPoint where, const auto&) {
        // The popup opens at the menu's lower left corner.
        EXPECT_EQ(where, (CPoint{23, 20}));
        return 2;
    };
    click(kOnMenu);
    EXPECT_EQ(heard(), "(v)");
    EXPECT_EQ(frame->getFocusView(), nullptr);
    menu->setValue(3);
    EXPECT_EQ(shownTexts(), Texts{"three"});
}

TEST_F(ArrowMenu, CopiesAreNotLinked) {
    for (const Ref<CView>& copy : {menu->newCopy(), next->newCopy()}) {
        frame->addView(copy);
        // The copy was added last and lies on top, so it receives the pointer. Had it kept the
        // links, the arrows would appear.
        hover(kOnNext);
        EXPECT_FALSE(arrowsShown());
        hover({200, 200});
    }
}

TEST_F(ArrowMenu, ControlsKnowTheirOwnKindsOnly) {
    const CRect area{0, 0, 9, 9};
    for (const auto& [view, kinds] : {
             std::pair<Ref<CView>, std::string>{menu, "CMyOptionMenu COptionMenu CParamDisplay "},
             {next, "CMyKickButton CKickButton "},
             {makeRef<CMyKnob>(area, this, 0, nullptr, nullptr), "CMyKnob "},
             {makeRef<CMyAnimKnob>(area, this, 0, 1, 9, nullptr), "CMyAnimKnob CMyKnob "},
         }) {
        std::string found;
        // Names are collected in this order, so the expected texts must list them the same way.
        // CViews is a near miss that must not match CView.
        for (const char* name :
             {"CMyAnimKnob", "CMyKnob", "CMyOptionMenu", "COptionMenu", "CParamDisplay",
              "CMyKickButton", "CKickButton", "CControl", "CView", "CViews", ""}) {
            // Asking a copy also proves that newCopy keeps the view's class.
            if (view->newCopy()->isTypeOf(name))
                found += std::string(name) + ' ';
        }
        EXPECT_EQ(found, kinds + "CControl CView ");
    }
}
