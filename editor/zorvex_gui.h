#pragma once

#include "editor/controls/anim_knob.h"
#include "editor/controls/program_menu.h"
#include "editor/endian_swap.h"
#include "editor/gui_editor.h"
#include "effect/records.h"

#include <atomic>

class Zorvex;

inline constexpr const char* kWebPageAddress = "https://velmar.example/";

/// The tags 0 to 5 are the parameter indices.
enum ControlTag : int {
    kFileMenuTag = 6,
    kProgramMenuTag = 7,
    kPrevProgramTag = 8,
    kNextProgramTag = 9,
    kAboutCloseTag = 10,
    kAboutTag = 11,
    kMeterTag = 13,
};

/// The plug-in's editor. It lives as long as the effect; its views live from `open` to `close`.
/// [UI thread, unless marked]
class ZorvexGUI final : public AEffGUIEditor, public CControlListener, public EndianSwap {
public:
    explicit ZorvexGUI(Zorvex* effect);
    ~ZorvexGUI() override;

    bool open(void* parentWindow) override;
    void close() override;
    void idle() override;
    void valueChanged(CControl* control) override;

    // The effect's updates. On the window's thread they apply at once. On any other they touch no
    // view, but are noted for the next `idle` without a lock or an allocation. [any thread]
    void setParameter(int index, float value);
    void showCurrentProgram();
    void rebuildProgramMenu();

    // The file menu's commands. `owner` owns their dialogs and may be null.
    void savePreset(platform::NativeWindow owner);
    void loadPreset(platform::NativeWindow owner);
    void saveBank(platform::NativeWindow owner);
    void loadBank(platform::NativeWindow owner);
    void openUserManual(platform::NativeWindow owner);
    void openWebPage();

private:
    /// Bits of `pendingUpdates`; the bits below these stand for the parameters.
    enum Update : unsigned {
        kProgramUpdate = 1U << kNumParams,
        kNamesUpdate = kProgramUpdate << 1
    };

    // zorvex_gui.cpp
    bool canApplyNow(unsigned update);
    void mirrorParameter(int index, float value);
    void mirrorProgram();
    void fillProgramMenu();
    void selectCurrentProgram();
    void chooseProgram(int program);

    // layout.cpp
    void addPowerSwitch(CFrame& window);
    void addKnobs(CFrame& window);
    void addMeter(CFrame& window);
    void addFileMenu(CFrame& window);
    void addProgramMenu(CFrame& window);
    void addAboutBox(CFrame& window);

    // file_commands.cpp
    void runFileCommand(float entry);
    std::optional<std::string> askForPath(platform::NativeWindow owner,
                                          const platform::FileDialog& dialog);
    template <class Record>
    void load(platform::NativeWindow owner);
    void adopt(const ProgramRecord& preset);
    void adopt(const BankRecord& bank);
    void automate(const ProgramValues& values);

    Zorvex* const plugin;

    /// These references keep alive the views that are attached only while they are shown.
    struct Views {
        std::array<Ref<CControl>, kNumParams> paramControls;
        Ref<COptionMenu> fileMenu;
        Ref<CMyOptionMenu> programMenu;
        Ref<CMyKickButton> prevProgramButton;
        Ref<CMyKickButton> nextProgramButton;
        Ref<CKickButton> aboutCloseButton;
        Ref<CSplashScreen> aboutSplash;
        Ref<CMovieBitmap> gainReductionMeter;
        Ref<CMovieBitmap> powerLamp;
        std::array<Ref<CParamDisplay>, kNumParams - 1> valueDisplays; ///< from Maximize on
    } views;

    std::atomic<platform::ThreadId> windowThread = 0; ///< 0 while the window is closed
    std::atomic<unsigned> pendingUpdates = 0;
};
