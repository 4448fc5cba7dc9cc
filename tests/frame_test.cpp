/*
 * Drives a frame that holds two overlapping views with pointer, wheel, key and paint events, and
 * checks which view hears what. Each Probe appends its letter and a sign to the fixture's log, and
 * heard() hands the log over and empties it, so an expectation covers just what happened since the
 * last one. Kick buttons log differently: brackets enclose an edit and v is a reported value. The
 * later tests interrupt a press, or have a handler remove the view or close the frame while its
 * event is still running.
 */
#include "tests/support/fixtures.h"

namespace {

/// Writes down each event as its own name and a sign.
class Probe : public CView {
public:
    Probe(const CRect& size, char name, std::string& log) : CView(size), name(name), log(log) {}

    CMouseEventResult onMouseEntered(CPoint where, int) override { return note('+', where); }
    CMouseEventResult onMouseExited(CPoint where, int) override { return note('-', where); }
    CMouseEventResult onMouseDown(CPoint where, int) override { return note('v', where); }
    CMouseEventResult onMouseMoved(CPoint where, int) override { return note('~', where); }
    CMouseEventResult onMouseUp(CPoint where, int) override { return note('^', where); }
    void onMouseCancel() override { note('x', {}); }
    bool onWheel(CPoint where, float, int) override { return note('w', where); }

    CPoint lastPoint;

private:
    CMouseEventResult note(char sign, CPoint where) {
        log += {name, sign, ' '};
        lastPoint = where;
        return kMouseEventHandled;
    }

    char name;
    std::string& log;
};

} // namespace

class Frame : public KitTest {
protected:
    // The order matters: b is added after a and so lies over it where they overlap, from 40 to 50
    // across.
    Ref<Probe> a = add<Probe>(CRect{0, 0, 50, 50}, 'a', log);
    Ref<Probe> b = add<Probe>(CRect{40, 0, 90, 50}, 'b', log);

    /// Only the frame holds it, so that touching it too late is an error to the sanitizer.
    void addButton() { add<CKickButton>(CRect{100, 100, 120, 120}, this, 8, 20, nullptr); }
    static constexpr CPoint kOnButton{110, 110};
};

TEST_F(Frame, HoverFindsTheLastViewFirstEdgesIncluded) {
    hover({10, 10});
    // At 40 both views contain the point and b, added last, wins. The corner {90, 50} still
    // belongs to b, so the third hover adds nothing, while 91 is outside.
    hover({40, 10});
    hover({90, 50});
    EXPECT_EQ(heard(), "a+ a- b+ ");
    hover({91, 50});
    hover({10, 10});
    window().events.pointerLeft({-5, 10});
    EXPECT_EQ(heard(), "b- a+ a- ");
    EXPECT_EQ(a->lastPoint, (CPoint{-5, 10}));
}

TEST_F(Frame, DragBelongsToOneViewAndOneButton) {
    hover({10, 10});
    // Hovering ends where a drag begins, which is why a- comes before av.
    press({10, 10});
    drag({60, 10});
    // A second button pressed and released during the drag, and the wheel, reach neither view,
    // though the pointer is over b by now. The capture lasts until the left button goes up.
    press({60, 10}, kRButton, kLButton);
    release({60, 10}, kRButton);
    window().events.wheelTurned({60, 10}, 1, 0);
    EXPECT_TRUE(window().captured);
    release({60, 10});
    EXPECT_FALSE(window().captured);
    hover({60, 10});
    window().events.wheelTurned({60, 10}, 1, 0);
    EXPECT_EQ(heard(), "a+ a- av a~ a^ b+ bw ");
    EXPECT_FALSE(window().events.wheelTurned({200, 200}, 1, 0));
}

TEST_F(Frame, DragEndsWithTheButtonThatBeganIt) {
    for (const auto& [button, held] : {std::pair{kLButton, kRButton}, {kRButton, kLButton}}) {
        press({10, 10}, button, held);
        // Letting go of the button that was already held must not end the drag; the ~ and ^ that
        // follow prove that it goes on.
        release({10, 10}, held);
        drag({20, 10}, button);
        release({20, 10}, button);
        EXPECT_EQ(heard(), "av a~ a^ ");
    }
}

TEST_F(Frame, ModalViewTakesThePointerInItsOwnCoordinates) {
    // The box starts at {100, 100}, so the window point {112, 115} reaches the inner probe as {12,
    // 15}, relative to the box and not to the probe. The hover and click at {10, 10} fall outside
    // the box, and a, which lies there, hears nothing.
    const auto box = makeRef<CViewContainer>(CRect{100, 100, 200, 200});
    const auto inner = makeRef<Probe>(CRect{10, 10, 20, 20}, 'c', log);
    box->addView(inner);
    frame->setModalView(box);
    hover({10, 10});
    click({10, 10});
    hover({112, 115});
    click({112, 115});
    EXPECT_EQ(heard(), "c~ cv c^ ");
    EXPECT_EQ(inner->lastPoint, (CPoint{12, 15}));

    // Painting empties the list of invalid areas, which starts with the whole window. The probe's
    // own {10, 10, 20, 20} must then arrive shifted by the origin of the box.
    window().paint();
    inner->invalid();
    EXPECT_EQ(window().invalidAreas, (std::vector<CRect>{{110, 110, 120, 120}}));
}

TEST_F(Frame, IdleRepaintsOnlyDirtyViews) {
    window().paint();
    frame->idle();
    EXPECT_TRUE(window().invalidAreas.empty());
    b->setDirty(true);
    frame->idle();
    EXPECT_EQ(window().invalidAreas, std::vector{b->getViewSize()});
}

TEST_F(Frame, DirtyViewThatIsPartlyPaintedIsPaintedAgain) {
    window().paint();
    // Painting the area of a covers b just from 40 to 50. After such a partial paint b has to stay
    // dirty, or idle() would leave the rest of it stale.
    a->invalid();
    b->setDirty(true);
    window().paint();
    frame->idle();
    EXPECT_EQ(window().invalidAreas, std::vector{b->getViewSize()});
}

TEST_F(Frame, InterruptedDragEndsItsEditWithoutAReport) {
    addButton();
    // Closing comes last because the other two need an open frame. Each time the brackets close
    // without a v between them, and the late release adds nothing.
    const std::function<void()> interruptions[] = {
        [] { window().events.captureLost(); },
        [] { hover(kOnButton); }, // The release was never delivered.
        [&] { frame->close(); },
    };
    for (const auto& interrupt : interruptions) {
        press(kOnButton);
        interrupt();
        release(kOnButton);
        EXPECT_EQ(heard(), "()");
    }
}

TEST_F(Frame, HandlerMayRemoveItsOwnView) {
    addButton();
    // The second v still arrives although the first report has already taken the button out of the
    // frame. The key then gets -1, since a removed view may not keep the focus.
    onReport = [&](CControl* control) { frame->removeView(control); };
    click(kOnButton);
    EXPECT_EQ(heard(), "(vv)");
    EXPECT_EQ(frame->onKeyDown({0, VKEY_UP, 0}), -1);
}

TEST_F(Frame, HandlerMayCloseTheFrameAndHearsNoMore) {
    addButton();
    onReport = [&](CControl* control) {
        frame->removeView(control);
        // The member is emptied before close() runs, so nothing in the fixture reaches the closed
        // frame through it. A single v shows that the second report is dropped, and a count of 1
        // that the frame has let go of a.
        std::exchange(frame, nullptr)->close();
    };
    click(kOnButton);
    EXPECT_EQ(heard(), "(v)");
    EXPECT_EQ(a->referenceCount(), 1);
}

TEST_F(Frame, ListenerMayClaimAPressWithAModifier) {
    // Answering 1 claims the press, so the click with Shift opens no edit. This valueChanged()
    // logs nothing, which is why the plain click is heard as bare brackets.
    struct Claimer : CControlListener {
        void valueChanged(CControl*) override {}
        int controlModifierClicked(CControl*, int) override { return 1; }
    } claimer;
    add<CKickButton>(CRect{100, 100, 120, 120}, &claimer, 8, 20, nullptr);
    click(kOnButton, kLButton | kShift);
    EXPECT_EQ(heard(), "");
    click(kOnButton);
    EXPECT_EQ(heard(), "()");
}
