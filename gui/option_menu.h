#pragma once

#include "gui/text_views.h"

namespace VSTGUI {

/// Shows the title of its current entry, and a popup of all entries when clicked. Its value is the
/// current entry's index; separators count.
class COptionMenu : public CParamDisplay {
public:
    COptionMenu(const CRect& size, CControlListener* listener, int tag, CBitmap* background,
                CBitmap* backgroundWhileClicked, int style);

    /// Inserts an entry before `index`, or appends it. The title "-" makes a separator.
    void addEntry(std::string_view title, int index = -1);
    void removeAllEntry() { entries.clear(); }
    void checkEntryAlone(int index);

    /// Ignores an index outside the entries.
    void setValue(float index) override;
    CMouseEventResult onMouseDown(CPoint where, int buttons) override;
    bool isTypeOf(std::string_view name) const override;

private:
    std::string shownText() const override;
    CBitmap* shownBackground() const override;
    bool isEntry(float index) const;
    std::optional<int> runPopup();

    std::vector<platform::MenuItem> entries;
    Ref<CBitmap> backgroundWhileClicked;
    bool popupOpen = false;
};

} // namespace VSTGUI
