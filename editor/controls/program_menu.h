#pragma once

#include "editor/kit.h"

class CMyKickButton;

/// A menu with two arrow buttons over its ends, which are shown while the pointer is over it or
/// over them. The menu and the arrows are direct children of the frame.
class CMyOptionMenu final : public COptionMenu {
public:
    using COptionMenu::COptionMenu;
    /// The copy has no arrows.
    CMyOptionMenu(const CMyOptionMenu& other) : COptionMenu(other) {}

    CMouseEventResult onMouseEntered(CPoint where, int buttons) override;
    CMouseEventResult onMouseExited(CPoint where, int buttons) override;
    bool isTypeOf(std::string_view name) const override;
    Ref<CView> newCopy() const override { return makeRef<CMyOptionMenu>(*this); }

    // Not owned.
    CMyKickButton* prevButton = nullptr;
    CMyKickButton* nextButton = nullptr;

private:
    void showArrows(bool show);

    bool arrowsShown = false;
};

/// One of those arrows. To the pointer's coming and going it is a part of its menu.
class CMyKickButton final : public CKickButton {
public:
    using CKickButton::CKickButton;
    /// The copy has no menu.
    CMyKickButton(const CMyKickButton& other) : CKickButton(other) {}

    CMouseEventResult onMouseEntered(CPoint where, int buttons) override;
    CMouseEventResult onMouseExited(CPoint where, int buttons) override;
    bool isTypeOf(std::string_view name) const override;
    Ref<CView> newCopy() const override { return makeRef<CMyKickButton>(*this); }

    /// Not owned.
    CMyOptionMenu* ownerMenu = nullptr;
};
