/*
 * Exercises the file menu from the choice of an entry to its effect on programs, files and
 * messages. File dialogs, disk, shell and message boxes belong to the fake machine, so a test sets
 * the answers in advance, runs an entry and compares the effect's chunk and the file table with
 * what they were. Files are made by patching single bytes of a valid chunk, so each case differs
 * from a good one in one known way. The last test closes the editor or the effect while a menu,
 * dialog or message is still up.
 */
#include "tests/support/fixtures.h"

#include "editor/preset_files.h"

using Fault = headless::System::Fault;

class Files : public EditorTest {
protected:
    // Positions in the menu, where the separators count too: 2, 5 and 7 are missing for that
    // reason.
    enum Entry {
        kSavePreset = 0,
        kLoadPreset = 1,
        kSaveBank = 3,
        kLoadBank = 4,
        kManual = 6,
        kWeb = 8
    };

    void run(Entry entry, const std::string& path) {
        // The handler stays installed after this method returns, so it holds its own copy of the
        // path.
        machine().onFileDialog = [path](auto, const auto&) { return path; };
        chooseFromMenu(kFileMenu, entry);
    }

    void load(Entry entry, const std::string& content) {
        machine().files["file"] = content;
        run(entry, "file");
    }

    // Takes the messages out, so each check sees only those that came after the previous one.
    static Texts messages() { return std::exchange(machine().messages, {}); }
};

TEST_F(Files, DialogsAreOwnedAndCancellingIsSilent) {
    const std::string before = effect.chunk();
    Texts seen;
    machine().onFileDialog = [&](platform::NativeWindow owner, const platform::FileDialog& dialog) {
        EXPECT_EQ(owner, window().handle());
        seen.push_back(std::string(dialog.purpose == platform::FileDialog::kSave ? "> " : "< ") +
                       dialog.title + ", " + dialog.filterName + ", " + dialog.extension);
        return std::nullopt;
    };
    // The range includes separators 2 and 5, yet only four dialogs may appear.
    for (int entry = 0; entry <= 5; ++entry)
        chooseFromMenu(kFileMenu, entry);
    EXPECT_EQ(seen, (Texts{"> Save Preset, ZorvexMaximizer Preset (*.vzmp), vzmp",
                           "< Load Preset, ZorvexMaximizer Preset (*.vzmp), vzmp",
                           "> Save Bank, ZorvexMaximizer Bank (*.vzmb), vzmb",
                           "< Load Bank, ZorvexMaximizer Bank (*.vzmb), vzmb"}));
    // A path that leads to no file is passed over in silence, like a cancelled dialog.
    run(kLoadBank, "missing");
    EXPECT_EQ(messages(), Texts{});
    EXPECT_EQ(effect.chunk(), before);
}

TEST_F(Files, PresetTakesItsFilesNameAndLoadsIntoTheCurrentProgram) {
    const std::string path = R"(C:\my.presets\Big Room.vzmp)";
    // The target already exists with other content and has to be replaced. The second file has the
    // look of a temporary file and must survive the save.
    machine().files = {{path, std::string(100, 'x')}, {R"(C:\my.presets\~0.tmp)", "not ours"}};
    effect.setProgram(8);
    const auto values = valuesOf(effect);
    run(kSavePreset, path);
    EXPECT_EQ(shownTexts(), Texts{"Big Room"});
    // Comparing the whole table also proves that no helper file is left behind.
    EXPECT_EQ(machine().files,
              (decltype(machine().files){{path, effect.chunk(true)},
                                         {R"(C:\my.presets\~0.tmp)", "not ours"}}));

    // Loads into a different program from the one saved, so equal values can only come from the
    // file.
    effect.setProgram(0);
    heard();
    run(kLoadPreset, path);
    EXPECT_EQ(shownTexts(), Texts{"Big Room"});
    // The host sees one edit under the menu's number 6. Inside it each parameter is automated in
    // order, with a display update before and after.
    HostCalls expected{{audioMasterBeginEdit, 6}, {audioMasterUpdateDisplay}};
    for (int index = 0; index < kNumParams; ++index)
        expected.push_back({audioMasterAutomate, index, values[index]});
    expected.insert(expected.end(), {{audioMasterUpdateDisplay}, {audioMasterEndEdit, 6}});
    EXPECT_EQ(heard(), expected);
    EXPECT_EQ(valuesOf(effect), values);
}

TEST_F(Files, NamesFromPaths) {
    // The second byte of 表 in this code page is a backslash, so the path must be split before it
    // is converted.
    machine().codePage = {{"é", "\xE9"}, {"表", "\x95\\"}};
    // The name runs from the last slash or backslash to the last dot and holds at most 24 bytes,
    // never half a character. After 22 digits one 表 of two bytes fits; after 23 it doesn't and is
    // dropped.
    for (const auto& [path, name] :
         {std::pair{"a/b\\c.d.vzmp", "c.d"},
          {"a.b/plain", "plain"},
          {"C:\\.vzmp", ""},
          {"123456789012345678901234567890.vzmp", "123456789012345678901234"},
          {"C:\\表.vzmp", "\x95\\"},
          {"12345678901234567890123éé.vzmp", "12345678901234567890123\xE9"},
          {"1234567890123456789012表表.vzmp", "1234567890123456789012\x95\\"},
          {"12345678901234567890123表.vzmp", "12345678901234567890123"}})
        EXPECT_EQ(nameText(nameFromPath(path)), name);
}

TEST_F(Files, BankReplacesAllProgramsButKeepsTheCurrentNumber) {
    const std::string factory = effect.chunk();
    // Spoils bytes that carry no meaning. The name starts at 8, so 30 is its byte 22, well past
    // the end of "Drum BussComp". The saved bank must still equal the factory one, byte for byte.
    effect.restore(patched(patched(factory, 0, "odd"), programOffset(2) + 30, "junk"));
    run(kSaveBank, "b.vzmb");
    EXPECT_EQ(machine().files["b.vzmb"], factory);

    effect.restore(factory);
    // Changes two programs and leaves 5 current, so the load has to restore both and stay on 5.
    for (const int program : {0, 5}) {
        effect.setProgram(program);
        effect.setProgramName("Changed");
        effect.set(kTexture, 1);
    }
    run(kLoadBank, "b.vzmb");
    EXPECT_EQ(effect.chunk(), factory);
    EXPECT_EQ(effect.record().initialDelay, 193);
    EXPECT_EQ(menuTitles(kProgramMenu).at(5), "*Flatten");
}

TEST_F(Files, BankWithAValueThatIsNotFiniteStillLoadsAfterSaving) {
    for (const auto& [index, value] : {std::pair{kOnOff, kNaN},
                                       {kMaximize, kNaN},
                                       {kKnee, kInfinity},
                                       {kRelease, -kInfinity},
                                       {kCeiling, kNaN}})
        effect.set(index, value);
    run(kSaveBank, "b.vzmb");
    run(kLoadBank, "b.vzmb");
    EXPECT_EQ(valuesOf(effect), (ProgramValues{1, 0, 0.375F, 1, 0, 1}));
}

TEST_F(Files, AcceptedVariants) {
    const std::string good = patched(effect.chunk(true), valueOffset(kKnee), 0.32F);
    // Bytes 6 and 7 hold the version, read in either byte order: 1 and 0x100 both mean the older
    // format, whose knee becomes 0.16 whatever the file holds. Extra bytes at the end are ignored,
    // and values of 7 and -7 are pulled to 1 and 0.
    for (const auto& [file, knee] : {std::pair{good + "longer", 0.32F},
                                     {patched(good, 6, std::uint16_t{0x200}), 0.32F},
                                     {patched(good, 6, std::uint16_t{1}), 0.16F},
                                     {patched(good, valueOffset(kKnee), 7.0F), 1},
                                     {patched(good, 6, std::uint16_t{0x100}), 0.16F},
                                     {patched(good, valueOffset(kKnee), -7.0F), 0}}) {
        load(kLoadPreset, file);
        EXPECT_EQ(valuesOf(effect), (ProgramValues{0, 0, 0.375F, knee, 0.1F, 1}));
    }
    // Fills the name field's 28 bytes without a terminator; the name must stop at 24.
    load(kLoadPreset, std::string(good).replace(8, 28, 28, 'n'));
    EXPECT_EQ(effect.text(effGetProgramName), std::string(24, 'n'));

    load(kLoadBank, patched(effect.chunk(), 6, '\1'));
    effect.setProgram(11);
    // Program 11 normally has a knee of 0.32, so 0.16 shows that the older version is handled for
    // banks as well.
    EXPECT_EQ(effect.get(kKnee), 0.16F);
    EXPECT_EQ(messages(), Texts{});
}

TEST_F(Files, RefusedFileGetsItsMessageAndChangesNothing) {
    const std::string preset = effect.chunk(true);
    const std::string bank = effect.chunk();
    // The chunks were taken before this, so a load that went through even partly would lose the
    // name and show in the last check.
    effect.setProgramName("Precious");
    const std::string before = effect.chunk();
    for (const auto& [entry, noun, good, other] : {std::tuple{kLoadPreset, "preset", preset, bank},
                                                   {kLoadBank, "preset bank", bank, preset}}) {
        // The last four bytes are a float, so the file stays whole in length and only this value
        // is unusable.
        const std::size_t lastValue = good.size() - 4;
        for (const std::string& file :
             {std::string(), good.substr(0, 7), good.substr(0, good.size() - 1), other,
              patched(good, 5, '!'), patched(good, lastValue, kNaN),
              patched(good, lastValue, kInfinity)}) {
            load(entry, file);
            EXPECT_EQ(messages(), Texts{std::string("Error! Cannot load the ") + noun +
                                        ", the file is either incompatible or broken."});
        }
        for (const std::string& file :
             {patched(good, 6, '\0'), patched(good, 6, '\3').substr(0, 8)}) {
            load(entry, file);
            EXPECT_EQ(
                messages(),
                Texts{std::string("This ") + noun +
                      " is saved using the newer version of Zorvex Maximizer. \nPlease visit "
                      "https://velmar.example/ to get the updated version of Zorvex Maximizer."});
        }
    }
    EXPECT_EQ(effect.chunk(), before);
}

TEST_F(Files, FailedSaveSaysSoAndLeavesEverythingAsItWas) {
    const auto before = machine().files = {{"d/old", "precious"}};
    for (const Fault fault : {Fault::kCannotCreate, Fault::kDiskFull, Fault::kCannotMove}) {
        machine().fault = fault;
        run(kSavePreset, "d/old");
        run(kSaveBank, "d/old");
        EXPECT_EQ(messages(),
                  (Texts{"Error! Cannot save the preset.", "Error! Cannot save the preset bank."}));
        EXPECT_EQ(machine().files, before);
        // A successful save names the program after its file, so a failed one must leave the name
        // alone.
        EXPECT_EQ(effect.text(effGetProgramName), "Default");
    }
}

TEST_F(Files, HelpGoesToTheShellUnlessTheManualIsMissing) {
    const std::string manual = R"(D:\Plugins\ZorvexMaximizer Files\ZorvexMaximizer Manual.pdf)";
    chooseFromMenu(kFileMenu, kManual);
    // A missing manual is reported with its full path and isn't passed to the shell, as the list
    // of opened items below confirms.
    EXPECT_EQ(messages(), Texts{"The file at \"" + manual + "\" doesn't exist!"});
    machine().files[manual] = "%PDF";
    chooseFromMenu(kFileMenu, kManual);
    chooseFromMenu(kFileMenu, kWeb);
    EXPECT_EQ(machine().openedInShell, (Texts{manual, "https://velmar.example/"}));
    EXPECT_EQ(messages(), Texts{});
}

TEST_F(Files, HostMayCloseWhileAMenuDialogOrMessageIsUp) {
    // Leaves the victim's window as the only one, so an empty list later means that it was closed.
    effect.close();
    const auto before = machine().files = {{"broken", "?"}};
    enum Moment { kInMenu, kInDialog, kInMessage };
    for (const Entry entry : {kSavePreset, kLoadPreset, kSaveBank, kLoadBank}) {
        for (const Moment moment : {kInMenu, kInDialog, kInMessage}) {
            for (const bool wholeEffect : {false, true}) {
                HostedEffect victim(VSTPluginMain);
                const auto closeIf = [&](Moment now) {
                    if (now == moment)
                        wholeEffect ? victim.close() : void(victim.dispatch(effEditClose));
                };
                // The full disk makes the two saves fail, and the content "?" makes the two loads
                // fail, so each entry brings up a message.
                machine().fault = moment == kInMessage ? Fault::kDiskFull : Fault::kNone;
                // The choice is still returned after the close, so the menu's code goes on with a
                // valid entry but without its window.
                machine().onPopup = [&](auto, const auto&) { return closeIf(kInMenu), entry; };
                machine().onFileDialog = [&](auto, const auto&) {
                    return closeIf(kInDialog), "broken";
                };
                machine().onMessage = [&] { closeIf(kInMessage); };
                victim.dispatch(effEditOpen);
                click(kFileMenu);
                EXPECT_TRUE(machine().windows.empty());
                // Once closed in the menu or the dialog, the command must end quietly; only the
                // message that was already up is counted.
                EXPECT_EQ(messages().size(), moment == kInMessage ? 1U : 0U);
                EXPECT_EQ(machine().files, before);
            }
        }
    }
}
