// The editor's life, and the two directions in which it keeps controls and effect in step.
#include "editor/zorvex_gui.h"

#include "editor/value_texts.h"
#include "effect/shared_records.h"
#include "effect/zorvex.h"

#include <cmath>

namespace {

constexpr ERect kEditorRect{.top = 0, .left = 0, .bottom = 550, .right = 170};

/// The needle's position from 0 to 1. The scale in the artwork follows the same curve.
float meterPosition(double gainReductionDb) {
    constexpr double kFullScaleDb = 30;
    constexpr double kDbPerDecade = 17.6;
    return static_cast<float>(
        std::pow(10, -std::min(gainReductionDb, kFullScaleDb) / kDbPerDecade));
}

} // namespace

ZorvexGUI::ZorvexGUI(Zorvex* effect) : AEffGUIEditor(effect, kEditorRect), plugin(effect) {}

ZorvexGUI::~ZorvexGUI() {
    close();
}

bool ZorvexGUI::open(void* parentWindow) {
    const Watch watch(*this);
    close();
    if (!watch.editorIsAlive())
        return false;
    // The views are about to read the effect. A change that comes after that is noted anew.
    pendingUpdates = 0;

    const auto window = makeRef<CFrame>(CRect{0, 0, rect.right, rect.bottom}, parentWindow, this);
    window->setBackgroundColor(kBlackColor);
    window->setBackground(makeRef<CBitmap>("background.png"));
    addPowerSwitch(*window);
    addKnobs(*window);
    addMeter(*window);
    addFileMenu(*window);
    addProgramMenu(*window);
    addAboutBox(*window);
    for (int index = 0; index < kNumParams; ++index)
        mirrorParameter(index, plugin->getParameter(index));
    fillProgramMenu();
    window->idle(); // One first paint serves all the new values.

    frame = window;
    windowThread = platform::currentThread();
    setKnobMode(kLinearMode);
    return true;
}

void ZorvexGUI::close() {
    if (!frame)
        return;
    const Watch watch(*this);
    frame->close(); // ends open edits, which calls the host
    if (!watch.windowIsUnchanged())
        return;
    windowThread = 0;
    frame = nullptr;
    views = {};
}

void ZorvexGUI::idle() {
    if (!frame)
        return;
    const unsigned updates = pendingUpdates.exchange(0);
    for (int index = 0; index < kNumParams; ++index) {
        if (updates & 1U << index)
            mirrorParameter(index, plugin->getParameter(index));
    }
    if (updates & kProgramUpdate)
        mirrorProgram();

    AEffGUIEditor::idle();
    views.gainReductionMeter->setValue(meterPosition(plugin->gainReductionDb()));

    if (updates & kNamesUpdate) { // last, because it calls the host
        fillProgramMenu();
        plugin->updateDisplay();
    }
}

// ---- From the effect to the controls

bool ZorvexGUI::canApplyNow(unsigned update) {
    if (windowThread == platform::currentThread())
        return true;
    pendingUpdates |= update;
    return false;
}

void ZorvexGUI::setParameter(int index, float value) {
    if (isParameter(index) && canApplyNow(1U << index))
        mirrorParameter(index, value);
}

void ZorvexGUI::showCurrentProgram() {
    if (canApplyNow(kProgramUpdate))
        mirrorProgram();
}

void ZorvexGUI::rebuildProgramMenu() {
    if (canApplyNow(kNamesUpdate)) {
        fillProgramMenu();
        plugin->updateDisplay();
    }
}

void ZorvexGUI::mirrorParameter(int index, float value) {
    // A control that held NaN could not be turned, and would be dirty for ever.
    const float position = finiteValue(index, value);
    views.paramControls[index]->setValue(position);
    if (index == kOnOff)
        views.powerLamp->setValue(position);
    else
        views.valueDisplays[index - 1]->setValue(displayValue(index, value));
}

void ZorvexGUI::mirrorProgram() {
    selectCurrentProgram();
    frame->invalid();
}

void ZorvexGUI::fillProgramMenu() {
    views.programMenu->removeAllEntry();
    for (const ProgramRecord& program : plugin->bank.programs)
        views.programMenu->addEntry(nameText(shared::load(program.name)));
    selectCurrentProgram();
    views.programMenu->invalid();
}

void ZorvexGUI::selectCurrentProgram() {
    const int program = plugin->getProgram();
    views.programMenu->setValue(static_cast<float>(program));
    views.programMenu->checkEntryAlone(program);
}

// ---- From the controls to the effect

void ZorvexGUI::valueChanged(CControl* control) {
    const int tag = control->getTag();
    const float value = control->getValue();
    if (isParameter(tag)) {
        plugin->setParameterAutomated(tag, value);
        return;
    }

    switch (tag) {
    case kFileMenuTag:
        if (views.fileMenu)
            runFileCommand(views.fileMenu->getValue());
        break;
    case kProgramMenuTag: chooseProgram(static_cast<int>(value)); break;
    case kPrevProgramTag:
    case kNextProgramTag:
        // A click reports 1 and then 0, and is to step once.
        if (value < 0.5F) {
            const int step = tag == kNextProgramTag ? 1 : kNumPrograms - 1;
            chooseProgram((plugin->getProgram() + step) % kNumPrograms);
        }
        break;
    case kAboutCloseTag:
        if (views.aboutSplash)
            views.aboutSplash->unSplash();
        break;
    default: return;
    }
    // The editor may be gone by now; the frame keeps the control alive.
    control->setDirty(true);
}

void ZorvexGUI::chooseProgram(int program) {
    plugin->setProgram(program); // repaints the whole window
    plugin->updateDisplay();
}
