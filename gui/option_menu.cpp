/*
 * Runs a popup menu inside a single press and keeps the chosen entry's index as the control's
 * value. onMouseDown() brackets the popup with beginEdit() and endEdit(), and a choice is stored
 * before the listener hears of it. A dismissed popup changes no value but still ends the edit.
 */
#include "gui/option_menu.h"

#include "gui/frame.h"

#include <cmath>

namespace VSTGUI {

COptionMenu::COptionMenu(const CRect& size, CControlListener* listener, int tag,
                         CBitmap* background, CBitmap* backgroundWhileClicked, int style)
    : CParamDisplay(size, listener, tag, background, style),
      backgroundWhileClicked(backgroundWhileClicked) {}

void COptionMenu::addEntry(std::string_view title, int index) {
    // With 3 entries, 0 to 2 insert, while 3 or a negative index appends.
    const bool inserted = index >= 0 && index < std::ssize(entries);
    entries.insert(inserted ? entries.begin() + index : entries.end(),
                   {.title = std::string(title), .separator = title == "-"});
}

void COptionMenu::checkEntryAlone(int index) {
    // Without kCheckStyle, or with an index that matches no entry, this clears every check mark.
    for (int i = 0; i < std::ssize(entries); ++i)
        entries[i].checked = i == index && style & kCheckStyle;
}

void COptionMenu::setValue(float index) {
    if (!isEntry(index))
        return;
    value = std::trunc(index);
    setDirty(true);
}

CMouseEventResult COptionMenu::onMouseDown(CPoint /*where*/, int buttons) {
    if (!(buttons & (kLButton | kRButton)))
        return kMouseEventNotImplemented;
    beginEdit();
    if (const std::optional<int> chosen = runPopup()) {
        setValue(static_cast<float>(*chosen));
        notifyListener();
    }
    // Looked up only now, because the popup or the listener may have detached the menu.
    if (CFrame* frame = getFrame())
        frame->setFocusView(nullptr);
    endEdit();
    // This answer keeps the frame from capturing the pointer and starting a drag.
    return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
}

std::optional<int> COptionMenu::runPopup() {
    const CFrame* frame = getFrame();
    if (!frame)
        return std::nullopt;
    popupOpen = true;
    invalid();
    // The popup opens at the menu's lower left corner, converted from the parent's coordinates to
    // the window's.
    const std::optional<int> chosen = platform::showPopupMenu(
        frame->getSystemWindow(), originInFrame() + CPoint{size.left, size.bottom}, entries);
    popupOpen = false;
    invalid();
    return chosen;
}

std::string COptionMenu::shownText() const {
    return isEntry(value) ? entries[static_cast<std::size_t>(value)].title : std::string();
}

CBitmap* COptionMenu::shownBackground() const {
    return popupOpen && backgroundWhileClicked ? backgroundWhileClicked.get() : getBackground();
}

bool COptionMenu::isEntry(float index) const {
    // An empty menu has no valid index, so shownText() then gives an empty string.
    return index >= 0 && index < static_cast<float>(entries.size());
}

bool COptionMenu::isTypeOf(std::string_view name) const {
    return name == "COptionMenu" || CParamDisplay::isTypeOf(name);
}

} // namespace VSTGUI
