/*
 * Keeps child views in drawing order and passes drawing, hit tests and repaint checks down to
 * them. It holds a reference to each child, which points back through a plain `parent` that must
 * be cleared on removal.
 */
#include "gui/view_container.h"

namespace VSTGUI {

CViewContainer::~CViewContainer() {
    removeAllViews();
}

void CViewContainer::addView(CView* view) {
    if (view->parent)
        return;
    children.emplace_back(view);
    view->parent = this;
    // Needs the parent set above, through which the view finds its frame.
    view->invalid();
}

void CViewContainer::removeView(CView* view) {
    if (view->parent != this)
        return;
    // Must come before the parent is cleared, or the area would never be repainted.
    view->invalid();
    view->parent = nullptr;
    std::erase(children, view);
}

void CViewContainer::removeAllViews() {
    // A child may outlive the container through another reference, and must not keep a dangling
    // parent.
    for (CView* child : children)
        child->parent = nullptr;
    children.clear();
}

void CViewContainer::draw(CDrawContext* context) {
    if (!getTransparency())
        context->fillRect(size, backgroundColor);
    CView::draw(context);

    const CDrawContext inside = context->withOrigin(size.topLeft());
    for (CView* child : children) {
        CDrawContext childContext = inside.clippedTo(child->size);
        if (!childContext.isEmpty())
            child->draw(&childContext);
    }
}

void CViewContainer::invalidIfDirty() {
    CView::invalidIfDirty();
    for (CView* child : children)
        child->invalidIfDirty();
}

CView* CViewContainer::getViewAt(CPoint where) {
    if (!CView::getViewAt(where))
        return nullptr;
    // Runs backwards because later children are drawn over earlier ones.
    for (std::size_t i = children.size(); i-- > 0;) {
        if (CView* view = children[i]->getViewAt(where - size.topLeft()))
            return view;
    }
    return this;
}

void CViewContainer::onFrameClosed() {
    for (CView* child : children)
        child->onFrameClosed();
}

} // namespace VSTGUI
