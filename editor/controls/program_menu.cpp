/*
 * Puts two arrow buttons on the frame when the pointer enters the menu and takes them off when it
 * leaves. The buttons hand their own enter and exit events to the menu, so that both act as one
 * area. Menu and buttons point at each other, and these links must be set before the arrows can
 * appear.
 */
#include "editor/controls/program_menu.h"

// ---- CMyOptionMenu

CMouseEventResult CMyOptionMenu::onMouseEntered(CPoint /*where*/, int /*buttons*/) {
    showArrows(true);
    return kMouseEventNotImplemented;
}

CMouseEventResult CMyOptionMenu::onMouseExited(CPoint where, int /*buttons*/) {
    const auto isUnderPointer = [where](const CView* arrow) {
        return arrow && arrow->getViewSize().isHitBy(where);
    };
    // Moving onto an arrow also ends the stay over the menu; hiding the arrows then would remove
    // the very button the pointer has reached.
    if (!isUnderPointer(prevButton) && !isUnderPointer(nextButton))
        showArrows(false);
    return kMouseEventNotImplemented;
}

void CMyOptionMenu::showArrows(bool show) {
    CFrame* frame = getFrame();
    if (!frame || !prevButton || !nextButton || arrowsShown == show)
        return;
    for (CView* arrow : {prevButton, nextButton}) {
        if (show)
            frame->addView(arrow);
        else
            frame->removeView(arrow);
    }
    frame->setDirty(true);
    arrowsShown = show;
}

bool CMyOptionMenu::isTypeOf(std::string_view name) const {
    return name == "CMyOptionMenu" || COptionMenu::isTypeOf(name);
}

// ---- CMyKickButton

CMouseEventResult CMyKickButton::onMouseEntered(CPoint where, int buttons) {
    return ownerMenu ? ownerMenu->onMouseEntered(where, buttons) : kMouseEventNotImplemented;
}

CMouseEventResult CMyKickButton::onMouseExited(CPoint where, int buttons) {
    return ownerMenu ? ownerMenu->onMouseExited(where, buttons) : kMouseEventNotImplemented;
}

bool CMyKickButton::isTypeOf(std::string_view name) const {
    return name == "CMyKickButton" || CKickButton::isTypeOf(name);
}
