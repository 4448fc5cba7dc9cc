#pragma once

#include "gui/view.h"

namespace VSTGUI {

class CControl;

class CControlListener {
public:
    virtual ~CControlListener() = default;
    virtual void valueChanged(CControl* control) = 0;
    /// Answering other than 0 keeps a press with the right button or a modifier from the control.
    virtual int controlModifierClicked(CControl* /*control*/, int /*buttons*/) { return 0; }
    virtual void controlBeginEdit(CControl* /*control*/) {}
    virtual void controlEndEdit(CControl* /*control*/) {}
};

/// A view with a value, which it reports to a listener between the brackets of an edit.
class CControl : public CView {
public:
    CControl(const CRect& size, CControlListener* listener, int tag, CBitmap* background);

    float getValue() const { return value; }
    /// Only stores the value; the frame's idle step notices the change.
    virtual void setValue(float newValue) { value = newValue; }
    float getDefaultValue() const { return defaultValue; }
    void setDefaultValue(float newValue) { defaultValue = newValue; }
    int getTag() const { return tag; }
    CControlListener* getListener() const { return listener; }

    /// Edits may nest. One that has begun reaches its end also if the control has been removed
    /// since, and never twice.
    void beginEdit();
    void endEdit();
    bool isEditing() const { return edit.depth > 0; }

    bool isDirty() const override { return value != oldValue || hasDirtyFlag(); }
    void setDirty(bool state) override;
    void onMouseCancel() override { endEdit(); }
    void onFrameClosed() override { listener = nullptr; }
    bool isTypeOf(std::string_view name) const override;

protected:
    /// Holds the value between `vmin` and `vmax`.
    void bounceValue();
    /// Restores the default value if `buttons` is Control with the left button and nothing else.
    bool checkDefaultValue(int buttons);
    void notifyListener();

    CControlListener* listener;
    const int tag;
    float value = 0;
    float oldValue = 1; ///< the value when the control was last clean
    float vmin = 0;
    float vmax = 1;
    float wheelInc = 0.1F;

private:
    /// A copy of a control is not being edited.
    struct Edit {
        Edit() = default;
        Edit(const Edit& /*other*/) {}
        CFrame* frame = nullptr;
        int depth = 0;
    } edit;
    float defaultValue = 0.5F;
};

/// A control drawn from a film strip: images of one height, stacked from the top down.
class IMultiBitmapControl {
public:
    virtual ~IMultiBitmapControl() = default;
    virtual void setHeightOfOneImage(int height) { heightOfOneImage = height; }
    int getHeightOfOneImage() const { return heightOfOneImage; }
    /// Takes the height from the view's rectangle.
    void autoComputeHeightOfOneImage();

protected:
    explicit IMultiBitmapControl(int heightOfOneImage) : heightOfOneImage(heightOfOneImage) {}

    int heightOfOneImage;
};

} // namespace VSTGUI
