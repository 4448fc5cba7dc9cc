/*
 * Passes the host's idle and key calls to the open frame, and the controls' edit marks to the
 * effect. Without a frame, keys count as unused and idling does nothing.
 */
#include "editor/gui_editor.h"

#include "vst/audio_effect.h"

namespace {

std::atomic<int> knobMode = kCircularMode;

} // namespace

bool AEffGUIEditor::getRect(ERect** address) {
    *address = &rect;
    return true;
}

void AEffGUIEditor::idle() {
    if (frame && !inHostIdle)
        frame->idle();
}

bool AEffGUIEditor::onKeyDown(const VstKeyCode& key) {
    return frame && frame->onKeyDown(key) > 0;
}

bool AEffGUIEditor::onKeyUp(const VstKeyCode& key) {
    return frame && frame->onKeyUp(key) > 0;
}

bool AEffGUIEditor::setKnobMode(int mode) {
    knobMode = mode;
    return true;
}

int AEffGUIEditor::getKnobMode() const {
    return knobMode;
}

void AEffGUIEditor::doIdleStuff() {
    const Watch watch(*this);
    idle();
    if (!watch.windowIsUnchanged() || !frame)
        return;
    frame->paintNow();

    // The host may call idle() from within masterIdle(); the flag turns that nested call into
    // nothing. It is a member, so it is cleared only if the editor still lives.
    inHostIdle = true;
    effect->masterIdle();
    if (watch.editorIsAlive())
        inHostIdle = false;
}

void AEffGUIEditor::beginEdit(int index) {
    effect->beginEdit(index);
}

void AEffGUIEditor::endEdit(int index) {
    effect->endEdit(index);
}

bool AEffGUIEditor::Watch::windowIsUnchanged() const {
    const auto editor = watched.lock();
    return editor && (*editor)->frame == frame;
}
