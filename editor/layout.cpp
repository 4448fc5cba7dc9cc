// Where everything lies in the window. The artwork in tools/artwork is drawn to these rectangles.
#include "editor/zorvex_gui.h"

#include "editor/file_menu.h"
#include "editor/value_texts.h"
#include "effect/factory_programs.h"

namespace {

constexpr CColor kLabelTextColor{193, 184, 165, 255};

// Ties a parameter to its artwork, its places and its number format. A further knob needs just a
// row here, as long as the arrays in views have room for its parameter.
struct KnobLayout {
    Parameter parameter;
    const char* strip;
    CRect knob;
    CRect display;
    CParamDisplay::StringConvert format;
};

constexpr KnobLayout kKnobs[] = {
    {kMaximize, "max.png", {30, 204, 142, 316}, {61, 337, 111, 347}, formatDecibels},
    {kTexture, "tex.png", {18, 345, 70, 397}, {19, 417, 69, 427}, formatMilliseconds},
    {kKnee, "kne.png", {18, 436, 70, 488}, {19, 507, 69, 517}, formatDecibels},
    {kRelease, "rel.png", {102, 345, 154, 397}, {102, 417, 152, 427}, formatWholeMilliseconds},
    {kCeiling, "cel.png", {102, 436, 154, 488}, {102, 507, 152, 517}, formatDecibels},
};
// The first image shows 0 and the last shows 1, so 101 images give steps of one hundredth.
constexpr int kKnobImages = 101;
// A drag with Shift then takes 800 pixels for the whole range.
constexpr float kFineDragFactor = 2;

constexpr CRect kPowerSwitchRect{149, 1, 169, 21};
// The meter and the power lamp share this rectangle, and its height of 160 pixels is also the
// height of one image in both strips.
constexpr CRect kMeterRect{6, 22, 166, 182};
constexpr int kMeterImages = 91;
constexpr int kLampImages = 2;

constexpr CRect kFileMenuRect{1, 1, 21, 21};
constexpr CRect kProgramMenuRect{23, 3, 148, 20};
// Both arrows lie within the menu's rectangle, one at each end, so they cover part of it while
// they are shown.
constexpr CRect kPrevProgramRect{23, 3, 33, 19};
constexpr CRect kNextProgramRect{137, 3, 147, 19};

constexpr CRect kAboutStripRect{0, 527, 170, 549};
constexpr CRect kAboutBoxRect{0, 55, 170, 495};
// These two are in the about box's own coordinates.
constexpr CRect kVersionRect{110, 65, 165, 80};
// The box starts at 0, 55, so this is 150, 55 to 170, 75 in the window.
constexpr CRect kAboutCloseRect{150, 0, 170, 20};

Ref<CBitmap> strip(const char* name) {
    return makeRef<CBitmap>(name);
}

void styleText(CParamDisplay& view, const CFontDesc& font, CColor color) {
    view.setTransparency(true);
    view.setFont(font);
    view.setFontColor(color);
    view.setHoriAlign(kCenterText);
}

template <class Button>
Ref<Button> makeButton(const CRect& rect, CControlListener* listener, int tag, const char* name) {
    // The button's height is passed as the height of one image, so the images in the strip must be
    // exactly as high as the rectangle.
    auto button = makeRef<Button>(rect, listener, tag, rect.height(), strip(name));
    button->setTransparency(true);
    return button;
}

} // namespace

void ZorvexGUI::addPowerSwitch(CFrame& window) {
    const auto button = makeRef<COnOffButton>(kPowerSwitchRect, this, kOnOff, strip("onoff.png"),
                                              COnOffButton::kPreListenerUpdate);
    button->setTransparency(true);
    window.addView(button);
    views.paramControls[kOnOff] = button;
}

void ZorvexGUI::addKnobs(CFrame& window) {
    // A click with Control goes back to the values of the first factory program, whichever program
    // is current.
    const ProgramValues defaults = factoryBank().programs[0].values;
    for (const KnobLayout& layout : kKnobs) {
        const auto display = makeRef<CParamDisplay>(layout.display, nullptr, 0);
        styleText(*display, kNormalFontSmaller, kLabelTextColor);
        display->setStringConvert(layout.format);

        // The knob's height doubles as the image height: 112 pixels for kMaximize and 52 for the
        // others. A changed rectangle therefore needs a new strip.
        const auto knob = makeRef<CMyAnimKnob>(layout.knob, this, layout.parameter, kKnobImages,
                                               layout.knob.height(), strip(layout.strip));
        knob->setDefaultValue(defaults[layout.parameter]);
        knob->setZoomFactor(kFineDragFactor);
        // The display is not added to the window here; the knob does that when the pointer
        // arrives. The knob does not own it, so the entry in views has to keep it alive.
        knob->valueDisplay = display;
        window.addView(knob);

        views.paramControls[layout.parameter] = knob;
        // The index is one below the parameter's number, so a knob for parameter 0 would fall
        // outside this array.
        views.valueDisplays[layout.parameter - 1] = display;
    }
}

void ZorvexGUI::addMeter(CFrame& window) {
    views.gainReductionMeter = makeRef<CMovieBitmap>(kMeterRect, this, kMeterTag, kMeterImages,
                                                     kMeterRect.height(), strip("meter.png"));
    views.gainReductionMeter->setValue(1);
    window.addView(views.gainReductionMeter);

    // Added after the meter, which has the same rectangle, so the lamp is drawn above it. The
    // other order would put the meter on top.
    views.powerLamp = makeRef<CMovieBitmap>(kMeterRect, this, kOnOff, kLampImages,
                                            kMeterRect.height(), strip("onofflamp.png"));
    window.addView(views.powerLamp);
}

void ZorvexGUI::addFileMenu(CFrame& window) {
    const auto menu = makeRef<COptionMenu>(kFileMenuRect, this, kFileMenuTag, strip("fileon.png"),
                                           strip("fileoff.png"), kNoTextStyle);
    menu->setFont(kNormalFont);
    menu->setTextTransparency(true);
    menu->setTransparency(true);
    // runFileCommand() knows the commands by index, so the order of the titles, separators
    // included, must agree with FileMenuEntry.
    for (const char* title : kFileMenuTitles)
        menu->addEntry(title);
    window.addView(menu);
    views.fileMenu = menu;
}

void ZorvexGUI::addProgramMenu(CFrame& window) {
    const auto menu = makeRef<CMyOptionMenu>(kProgramMenuRect, this, kProgramMenuTag, nullptr,
                                             nullptr, kCheckStyle);
    styleText(*menu, kNormalFontSmall, kWhiteColor);
    window.addView(menu);
    views.programMenu = menu;

    // Neither arrow is added to the window, because the menu shows and hides them itself. Its
    // pointers do not own them, so views has to hold them.
    views.prevProgramButton =
        makeButton<CMyKickButton>(kPrevProgramRect, this, kPrevProgramTag, "arrowdec.png");
    views.nextProgramButton =
        makeButton<CMyKickButton>(kNextProgramRect, this, kNextProgramTag, "arrowinc.png");
    // The links are needed in both directions: the menu shows nothing unless it has both arrows,
    // and an arrow without its menu cannot pass on the pointer's exit.
    menu->prevButton = views.prevProgramButton;
    menu->nextButton = views.nextProgramButton;
    menu->prevButton->ownerMenu = menu;
    menu->nextButton->ownerMenu = menu;
}

void ZorvexGUI::addAboutBox(CFrame& window) {
    const auto box = makeRef<CViewContainer>(kAboutBoxRect, strip("about.png"));

    const auto version = makeRef<CTextLabel>(kVersionRect, "Ver.1.0.9", nullptr, 0);
    styleText(*version, kNormalFontSmall, kLabelTextColor);
    box->addView(version);

    views.aboutCloseButton =
        makeButton<CKickButton>(kAboutCloseRect, this, kAboutCloseTag, "aboutclose.png");
    box->addView(views.aboutCloseButton);

    // The strip at the foot of the window is the place to click, and the box is what then opens.
    // So the box goes to the splash screen and not to the window.
    views.aboutSplash = makeRef<CSplashScreen>(kAboutStripRect, this, kAboutTag, box);
    window.addView(views.aboutSplash);
}
