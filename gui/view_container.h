#pragma once

#include "gui/view.h"

#include <vector>

namespace VSTGUI {

/// A view that holds others, in coordinates that start at its own top-left corner. They are drawn
/// in the order added, and the pointer finds the last one first.
class CViewContainer : public CView {
public:
    using CView::CView;
    CViewContainer(const CViewContainer&) = delete;
    ~CViewContainer() override;

    /// The container takes a reference of its own, and `removeView` gives back only that one.
    void addView(CView* view);
    void removeView(CView* view);
    const std::vector<Ref<CView>>& getViews() const { return children; }

    void setBackgroundColor(CColor color) { backgroundColor = color; }

    void draw(CDrawContext* context) override;
    void invalidIfDirty() override;
    CView* getViewAt(CPoint where) override;
    void onFrameClosed() override;

protected:
    void removeAllViews();

private:
    std::vector<Ref<CView>> children;
    CColor backgroundColor = kBlackColor;
};

} // namespace VSTGUI
