// The one place where the effect knows its editor.
#include "effect/zorvex.h"

#include "editor/zorvex_gui.h"

namespace {

/// Null during the effect's construction.
ZorvexGUI* guiOf(const Zorvex& effect) {
    return static_cast<ZorvexGUI*>(effect.getEditor());
}

} // namespace

void Zorvex::createEditor() {
    setEditor(std::make_unique<ZorvexGUI>(this));
    editor->setKnobMode(kLinearMode);
}

void Zorvex::showParameter(int index, float value) {
    if (ZorvexGUI* gui = guiOf(*this))
        gui->setParameter(index, value);
}

void Zorvex::showProgram() {
    if (ZorvexGUI* gui = guiOf(*this))
        gui->showCurrentProgram();
}

void Zorvex::showProgramNames() {
    if (ZorvexGUI* gui = guiOf(*this))
        gui->rebuildProgramMenu();
}
