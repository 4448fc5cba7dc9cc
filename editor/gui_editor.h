#pragma once

#include "editor/kit.h"
#include "vst/editor.h"

/// Joins the host's editor interface to a frame of the view kit. [UI thread]
class AEffGUIEditor : public AEffEditor, public VSTGUIEditorInterface {
public:
    AEffGUIEditor(AudioEffect* effect, const ERect& rect) : AEffEditor(effect), rect(rect) {}

    bool getRect(ERect** address) override;
    void idle() override;
    bool onKeyDown(const VstKeyCode& key) override;
    bool onKeyUp(const VstKeyCode& key) override;

    /// One value for the whole module. [any thread]
    bool setKnobMode(int mode) override;
    int getKnobMode() const override;

    void doIdleStuff() override;
    void beginEdit(int index) override;
    void endEdit(int index) override;

    /// Set exactly while the window is open.
    Ref<CFrame> frame;

protected:
    /// The host may close the window, or delete the effect and its editor, inside any call to it
    /// and inside any dialog. A watch taken before such a call tells afterwards what is left.
    class Watch {
    public:
        explicit Watch(const AEffGUIEditor& editor) : watched(editor.self), frame(editor.frame) {}

        bool editorIsAlive() const { return !watched.expired(); }
        bool windowIsUnchanged() const;

    private:
        std::weak_ptr<const AEffGUIEditor*> watched;
        Ref<CFrame> frame;
    };

    ERect rect;

private:
    const std::shared_ptr<const AEffGUIEditor*> self = std::make_shared<const AEffGUIEditor*>(this);
    const std::unique_ptr<platform::UiServices> services = platform::startUiServices();
    bool inHostIdle = false;
};
