/*
 * Checks how controller mappings are read, written, preset, applied to pads and recorded by the
 * wizard. There are two sets, one per seat, and they are static, as are the wizard and the
 * once-per-run load flag, so the fixture resets them around each test and a reset in mid-test
 * stands for a new run. A set is filled from a file, a preset or the wizard, then applied to the
 * seat's pad if there is one. Most expectations compare short text pictures of a set instead of
 * its fields.
 */
#include <fmt/format.h>

#include "InputTestFixture.h"
#include "input/cWindow_GamepadRemap.h"
#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"
#include "platform/Files.h"
#include "platform/TempFolder.h"
#include "text/cLanguage.h"
#include "ui/messages/cWindow_Message.h"

// The controller mapping file "defaultControllerMapping.txt" from hand-made bytes and from the
// writer, the presets, applying a set to a pad, and the wizard that fills a set.

namespace {

using GR = cWindow_GamepadRemap;
using Set = cWindow_GamepadRemap_PlayerCollection;

// One control as the file stores it, with the fields in file order. With an empty name an entry
// takes 8 bytes: 1 for the string's length, 1 + 4 for sign and index, and 1 + 1 for the two flags.
// The byte offsets used in the tests rest on this.
struct Rec {
    std::string name;
    bool positive = false;
    int index = 0;
    bool empty = false;
    bool key = false;
};

// The count is passed apart from the records so that a test can write one that does not match
// them, such as -1 or 1001.
void writeSet(pf::BinaryWriter& w, int32_t count, const std::vector<Rec>& recs) {
    w.writeInt32(count);
    for (const Rec& r : recs) {
        w.writeString(r.name);
        w.writeBool(r.positive);
        w.writeInt32(r.index);
        w.writeBool(r.empty);
        w.writeBool(r.key);
    }
}

// Key entries with rising indexes that wrap at 20, so every one of them is valid: 18 keys from 5
// run from 5 to 19 and then from 0 to 2.
std::vector<Rec> keys(int n, int first) {
    std::vector<Rec> recs;
    for (int i = 0; i < n; ++i)
        recs.push_back({"", false, (first + i) % 20, false, true});
    return recs;
}

// A compact picture of a set: "k3" key 3, "e" empty, "-" never assigned, else the axis name and sign.
std::string describe(const cWindow_GamepadRemap_Sub& s) {
    // The order matters: empty goes before key, and key before axis, so an entry with several of
    // these fields set is shown by the first that applies.
    if (s.mResolvedIsEmpty) return "e";
    if (s.mResolvedIsKeyButton) return fmt::format("k{}", s.mResolvedButtonIndex);
    if (s.mResolvedAxisName.empty()) return "-";
    return s.mResolvedAxisName + (s.mResolvedAxis_IsPositive ? "+" : "-");
}
std::string describe(const Set& set) {
    std::string out;
    for (const auto& s : set.mGamepadButtonData)
        out += (out.empty() ? "" : " ") + describe(s);
    return out;
}
// The picture of a set that nothing has filled: one dash for each control.
std::string neverAssigned() {
    std::string out = "-";
    for (int i = 1; i < Set::CONTROL_COUNT; ++i)
        out += " -";
    return out;
}

// Each test gets its own data folder. The resets run after the data folder is set and again before
// it is cleared, so no mapping or message box passes from one test to the next.
class ControllerMappingTest : public InputTest {
protected:
    TempFolder mTmp;

    void SetUp() override {
        InputTest::SetUp();
        pf::Files::setDataDir(mTmp.path);
        GR::resetAllForTest();
        cWindow_Message::resetAll();
    }
    void TearDown() override {
        GR::resetAllForTest();
        cWindow_Message::resetAll();
        pf::Files::setDataDir("");
        InputTest::TearDown();
    }
    std::string path() const { return mTmp / GR::FILE_NAME; }
    std::vector<uint8_t> onDisk() const {
        std::vector<uint8_t> bytes;
        pf::Files::readAllBytes(path(), bytes);
        return bytes;
    }
};

} // namespace

// Each case gives the reader a whole file in memory and checks four things: the result, the user
// setting flag and the pictures of both sets. A failed read may still leave entries behind, so the
// sets are compared in those cases too.
TEST_F(ControllerMappingTest, ReaderRulesFromByteTables) {
    // Puts the version in front of whatever the body writes; without a body the file is the
    // version alone.
    auto bytes = [](int32_t version, std::function<void(pf::BinaryWriter&)> body) {
        pf::BinaryWriter w;
        w.writeInt32(version);
        if (body) body(w);
        return w.take();
    };
    // The picture expected when the first n of the 18 controls were read; the rest show as dashes.
    auto keysDescribed = [](int n, int first) {
        std::string out;
        for (int i = 0; i < 18; ++i)
            out += (i ? " " : "") + (i < n ? fmt::format("k{}", (first + i) % 20) : std::string("-"));
        return out;
    };
    std::vector<uint8_t> cut = bytes(2, [](pf::BinaryWriter& w) { writeSet(w, 18, keys(18, 0)); });
    // 35 bytes in all. The three whole entries stay in the set, while the three bytes of the
    // fourth change nothing.
    cut.resize(4 + 4 + 8 * 3 + 3); // three whole entries, then part of one
    std::vector<uint8_t> cutSecond = bytes(2, [](pf::BinaryWriter& w) {
        writeSet(w, 18, keys(18, 0));
        writeSet(w, 18, keys(18, 5));
    });
    // The missing byte is the last flag of the last entry, so that entry is lost and the second
    // set keeps 17.
    cutSecond.resize(cutSecond.size() - 1);
    // Pads 1 to 8 and axes 1 to 28 are taken, written without a leading zero, a sign or trailing
    // characters; button indexes run from 0 to 19. A refused entry leaves its own control
    // unassigned and does not fail the file. The index is checked on axis entries too: the good
    // name with index 99 is refused.
    std::vector<Rec> names = {
        {"JoypadCore_1_Axis_1", true},
        {"JoypadCore_8_Axis_28", false},
        {"JoypadCore_9_Axis_1", true},
        {"JoypadCore_1_Axis_29", true},
        {"JoypadCore_0_Axis_3", true},
        {"JoypadCore_01_Axis_3", true},
        {"JoypadCore_1_Axis_3x", true},
        {"Horizontal", true},
        {"NULL", true},
        {"JoypadCore_1_Axis_-3", true},
        {"", false, 20, false, true},
        {"", false, -1, false, true},
        {"", false, 19, false, true},
        {"JoypadCore_2_Axis_5", true, 99},
        {"", false, 4, true, false},
    };

    // ok is what the reader returns, and userSetting is what it stores through its second
    // argument.
    struct Case {
        const char* name;
        std::vector<uint8_t> file;
        bool ok;
        bool userSetting;
        std::string p1, p2;
    };
    const Case cases[] = {
        {"version 2 reads both sets",
         bytes(2,
               [](pf::BinaryWriter& w) {
                   writeSet(w, 18, keys(18, 0));
                   writeSet(w, 18, keys(18, 5));
               }),
         true, true, keysDescribed(18, 0), keysDescribed(18, 5)},
        {"version 1 reads the first set only",
         bytes(1,
               [](pf::BinaryWriter& w) {
                   // The second set is in the file, yet a version 1 reader stops after the first,
                   // so the second seat stays unassigned.
                   writeSet(w, 18, keys(18, 2));
                   writeSet(w, 18, keys(18, 5));
               }),
         true, true, keysDescribed(18, 2), neverAssigned()},
        {"version 0 reads no set but is a user setting",
         bytes(0, [](pf::BinaryWriter& w) { writeSet(w, 18, keys(18, 2)); }), true, true, neverAssigned(),
         neverAssigned()},
        {"a negative version likewise", bytes(-4, {}), true, true, neverAssigned(), neverAssigned()},
        {"a newer version reads as version 2",
         bytes(7,
               [](pf::BinaryWriter& w) {
                   // Counts below 18 are allowed: the controls past the count keep their
                   // unassigned state, and the second set starts right after the first set's last
                   // entry.
                   writeSet(w, 2, keys(2, 1));
                   writeSet(w, 1, keys(1, 9));
               }),
         true, true, keysDescribed(2, 1), keysDescribed(1, 9)},
        {"a count of zero reads nothing",
         bytes(2,
               [](pf::BinaryWriter& w) {
                   writeSet(w, 0, {});
                   writeSet(w, 0, {});
               }),
         true, true, neverAssigned(), neverAssigned()},
        {"twenty entries fill 18 and skip two",
         bytes(2,
               [](pf::BinaryWriter& w) {
                   // The two surplus entries have to be read and dropped; otherwise the second
                   // set's count would be taken from the middle of the first set.
                   writeSet(w, 20, keys(20, 0));
                   writeSet(w, 1, keys(1, 3));
               }),
         true, true, keysDescribed(18, 0), keysDescribed(1, 3)},
        {"a negative count is a bad file", bytes(2, [](pf::BinaryWriter& w) { writeSet(w, -1, {}); }), false, false,
         neverAssigned(), neverAssigned()},
        {"a huge count is a bad file", bytes(2, [](pf::BinaryWriter& w) { writeSet(w, 1001, keys(3, 0)); }), false,
         false, neverAssigned(), neverAssigned()},
        {"a bad second count keeps the first set",
         bytes(2,
               [](pf::BinaryWriter& w) {
                   // The sets are filled as the reader goes, so what came before the bad count
                   // stays although the read fails.
                   writeSet(w, 1, keys(1, 6));
                   writeSet(w, 5000, {});
               }),
         false, false, keysDescribed(1, 6), neverAssigned()},
        {"cut inside the fourth entry keeps three", cut, false, false, keysDescribed(3, 0), neverAssigned()},
        {"cut at the end of the second set", cutSecond, false, false, keysDescribed(18, 0), keysDescribed(17, 5)},
        {"cut inside the version", {2, 0}, false, false, neverAssigned(), neverAssigned()},
        {"empty", {}, false, false, neverAssigned(), neverAssigned()},
        {"axis names and button indexes are checked",
         bytes(2,
               [&](pf::BinaryWriter& w) {
                   // Fifteen entries, so the last three controls show as dashes in the expected
                   // picture.
                   writeSet(w, int(names.size()), names);
                   writeSet(w, 0, {});
               }),
         true, true, "JoypadCore_1_Axis_1+ JoypadCore_8_Axis_28- - - - - - - - - - - k19 - e - - -", neverAssigned()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The sets are static, and a failed read does not clear them, so without this a case would
        // see the entries of the one before.
        GR::resetAllForTest();
        pf::BinaryReader r(c.file);
        // Starts as true so that an expected false shows that the reader wrote it.
        bool userSetting = true;
        EXPECT_EQ(GR::loadRemap_BinaryContent(r, userSetting), c.ok);
        EXPECT_EQ(userSetting, c.userSetting);
        EXPECT_EQ(describe(*GR::mData_P1), c.p1);
        EXPECT_EQ(describe(*GR::mData_P2), c.p2);
    }
}

TEST_F(ControllerMappingTest, WriteReadRoundTripOncePerRunAndBadFilesStayOnDisk) {
    EXPECT_FALSE(GR::loadRemap()) << "no file";
    GR::fullyInit();
    ASSERT_TRUE(GR::saveDefaultControllerMapping());
    // 4 bytes for the version, and for each set 4 for the count plus 18 entries of 8 bytes, which
    // makes 148.
    EXPECT_EQ(onDisk().size(), 4u + 148u * 2u) << "every field is written whatever the record";

    GR::mData_P1->mHighlight_L2_GRS.setAsAxis("JoypadCore_2_Axis_3", true);
    GR::mData_P1->mHighlight_Start_GRS.setAsKeyCodeIndex(7);
    GR::mData_P2->mHighlight_StickR_V_GRS.setAsEmpty();
    const std::string p1 = describe(*GR::mData_P1), p2 = describe(*GR::mData_P2);
    ASSERT_TRUE(GR::saveDefaultControllerMapping());
    // Only the axis name adds length, 19 characters. A key index and an empty mark change values
    // inside fields of fixed size.
    EXPECT_EQ(onDisk().size(), 4u + 148u * 2u + 19u);

    // Forgets the sets and the spent try, as a new run would; what is compared next can only come
    // from the file.
    GR::resetAllForTest();
    EXPECT_TRUE(GR::loadRemap());
    EXPECT_TRUE(GR::mHasLoadedAUserSetting);
    EXPECT_EQ(describe(*GR::mData_P1), p1);
    EXPECT_EQ(describe(*GR::mData_P2), p2);
    EXPECT_FALSE(GR::loadRemap()) << "tried once per run";

    // A version 0 file changes no set, yet marks a user setting.
    pf::BinaryWriter w;
    w.writeInt32(0);
    ASSERT_TRUE(pf::Files::writeAllBytesAtomic(path(), w.bytes()));
    GR::resetAllForTest();
    EXPECT_TRUE(GR::loadRemap());
    EXPECT_TRUE(GR::mHasLoadedAUserSetting);
    EXPECT_EQ(describe(*GR::mData_P1), neverAssigned());

    // A damaged file logs, gives false and is left on disk as it was.
    const std::vector<uint8_t> garbled = {2, 0, 0, 0, 18, 0, 0, 0, 200};
    ASSERT_TRUE(pf::Files::writeAllBytesAtomic(path(), garbled));
    GR::resetAllForTest();
    // So that the count below covers only the read of the damaged file.
    mLog->clear();
    EXPECT_FALSE(GR::loadRemap());
    EXPECT_FALSE(GR::mHasLoadedAUserSetting);
    EXPECT_EQ(countLog("LLoad game pad remapping: "), 1);
    EXPECT_EQ(onDisk(), garbled);
}

// The pad number in a name is the slot plus one, so slot 3 writes 4. Only that number changes: in
// "JoypadCore_2_Axis_22" for slot 0 the axis keeps its 22. In "Joy12" just the first digit is
// replaced, and a name without a pad number, such as "NULL", comes back as it was.
TEST_F(ControllerMappingTest, PadNumberRewriting) {
    struct Case {
        const char* in;
        int slot;
        const char* out;
    };
    const Case cases[] = {
        {"JoypadCore_2_Axis_5", 0, "JoypadCore_1_Axis_5"},
        {"JoypadCore_1_Axis_5", 3, "JoypadCore_4_Axis_5"},
        {"JoypadCore_1_Axis_1", 1, "JoypadCore_2_Axis_1"},
        {"JoypadCore_7_Axis_15", 7, "JoypadCore_8_Axis_15"},
        {"JoypadCore_2_Axis_22", 0, "JoypadCore_1_Axis_22"},
        {"Joypad_0_MoveX", 2, "Joypad_3_MoveX"},
        {"Joy12", 1, "Joy22"},
        {"NULL", 4, "NULL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(GR::detection_Apply_ReplaceJoypadIndex(c.in, cJoypadDeviceAssigner::get(c.slot)), c.out);
    }
}

TEST_F(ControllerMappingTest, PresetTablesForEveryPlatform) {
    using PP = GR::PresetPlatform;
    auto picture = [](GR::Preset preset, PP platform) {
        Set s;
        // Slot 0 puts pad 1 into each axis name, which is the prefix the shortening below looks
        // for.
        GR::presetFill(s, GR::presetTable(preset, platform), 0);
        std::string out = describe(s);
        // Shorter to read: "JoypadCore_1_Axis_6-" as "a6-".
        for (size_t at; (at = out.find("JoypadCore_1_Axis_")) != std::string::npos;)
            out.replace(at, 18, "a");
        return out;
    };
    struct Case {
        GR::Preset preset;
        PP platform;
        // A B X Y Start Select L1 L2 R1 R2 DU DD DL DR LH LV RH RV
        const char* want;
    };
    // Paired directions share an axis with opposite signs, such as a8- and a8+ for up and down.
    // The sign of a stick entry is the one that counts as right or up: a2- means that pushing up
    // gives a negative raw value.
    const Case cases[] = {
        {GR::Preset::PS4, PP::Android, "k1 k13 k0 k2 k7 k8 k3 k4 k14 k5 a6- a6+ a5- a5+ a1+ a2- a14+ a15-"},
        {GR::Preset::PS4, PP::Linux, "k0 k1 k2 k3 k7 k6 k4 a3+ k5 a6+ a8- a8+ a7- a7+ a1+ a2- a4+ a5-"},
        {GR::Preset::PS4, PP::OtherDesktop, "k1 k2 k0 k3 k9 k13 k4 k6 k5 k7 a8+ a8- a7- a7+ a1+ a2- a3+ a6-"},
        {GR::Preset::XboxOne, PP::Android, "k0 k1 k2 k3 k10 k11 k4 a13+ k5 a12+ a6- a6+ a5- a5+ a1+ a2- a3+ a4-"},
        {GR::Preset::XboxOne, PP::Linux, "k0 k1 k2 k3 k7 k6 k4 a3+ k5 a6+ a8- a8+ a7- a7+ a1+ a2- a4+ a5-"},
        {GR::Preset::XboxOne, PP::OtherDesktop, "k0 k1 k2 k3 k7 k6 k4 a9+ k5 a10+ a7+ a7- a6- a6+ a1+ a2- a4+ a5-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.want);
        EXPECT_EQ(picture(c.preset, c.platform), c.want);
    }
    EXPECT_EQ(GR::presetPlatform(), PP::Linux) << "this build's pads report the Linux joystick order";
}

TEST_F(ControllerMappingTest, APresetFillsAppliesAndSavesForTheSeatsPad) {
    pf::Input::connectPad(1, "B");
    // The assigner has to see the pad before a preset can bind it to the seat.
    pf::App::runFrames(2);
    cJoypadDevice* jp = cJoypadDeviceAssigner::get(1);
    ASSERT_TRUE(jp->mIsActive_HasBeenDetected);
    // A preset fills the set of the seat named in the request, so the request comes first.
    GR::request(cPlayer::mMainPlayer, cPlayer::mMainPlayer);
    GR::presetSetup_PS4(cPlayer::mMainPlayer);

    EXPECT_EQ(main()->boundJoypad(), jp) << "a free detected pad is bound to the seat first";
    // The pad sits in slot 1, so both the stored name and the one on the pad carry the number 2.
    EXPECT_EQ(GR::mData_P1->mHighlight_L2_GRS.mResolvedAxisName, "JoypadCore_2_Axis_3");
    EXPECT_EQ(jp->mButton_L2_->mInputName, "JoypadCore_2_Axis_3");
    EXPECT_EQ(jp->mButton_L2_->mUpdateType, cInputManagerButton::UPDATETYPE_AXIS);
    EXPECT_EQ(jp->mButton_DPad_U->mInputName, "JoypadCore_2_Axis_8");
    // Up is the negative half of axis 8 in the Linux table, so the button counts as held when the
    // axis goes below zero.
    EXPECT_EQ(jp->mButton_DPad_U->mUpdateType, cInputManagerButton::UPDATETYPE_AXIS_NEGATIVE_IS_TRUE);
    EXPECT_EQ(jp->mButton_Select->mHardCoded_JoypadKey_KeyIndex, 6);
    EXPECT_EQ(jp->mAxisName_MovementY, "JoypadCore_2_Axis_2");
    EXPECT_EQ(jp->mAxisSignMult_MovementY, -1.0f);
    // Menu navigation by stick is derived from the stick's own entry: the sign for up is negative
    // there, so navigating up reads the negative half as well.
    EXPECT_EQ(jp->mButton_Analog_GUINAV_U->mUpdateType,
              cInputManagerButton::UPDATETYPE_AXIS_NEGATIVE_IS_TRUE__ONLYIFGUINAVACTIVE);
    EXPECT_EQ(jp->mAxisName_CombatX, "JoypadCore_2_Axis_4");
    EXPECT_TRUE(GR::mHasLoadedAUserSetting);
    EXPECT_FALSE(GR::isRemapping());
    EXPECT_EQ(countLog("Setting as PS4 - PC"), 1);
    EXPECT_TRUE(pf::Files::exists(path()));

    // With the pad's stick pushed up the seat moves up: the Linux axis 2 is down-positive.
    pf::Input::setAxisOverride("JoypadCore_2_Axis_2", -1.0f);
    EXPECT_FLOAT_EQ(jp->readAxis_MovementY(), 1.0f);
}

// Seat 2 is the target, but the error goes to the player who opened the request. With no pad to
// fill for, the remapping ends and nothing is marked or saved.
TEST_F(ControllerMappingTest, APresetWithoutAPadTellsTheMainPlayer) {
    GR::request(cPlayer::mMainPlayer, cPlayer::getPlayer2());
    GR::presetSetup_XboxOne(cPlayer::getPlayer2());
    const cWindow_Message_Entry* box = cWindow_Message::getCurrent();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->mSourcePlayer, cPlayer::mMainPlayer);
    EXPECT_EQ(box->mDescription, cLanguage::GAMEPAD_NOJOYPADFOUND);
    EXPECT_EQ(box->mTitle, cLanguage::GUI_MESSAGE_TITLE_ERROR);
    EXPECT_FALSE(GR::isRemapping());
    EXPECT_FALSE(GR::mHasLoadedAUserSetting);
    EXPECT_FALSE(pf::Files::exists(path()));
}

TEST_F(ControllerMappingTest, RemappingSeatOneLeavesSeatTwosPadWorking) {
    pf::Input::connectPad(0, "A");
    pf::Input::connectPad(1, "B");
    pf::App::runFrames(2);
    // Seat one holds pad 0, so the preset is applied there and the pad in slot 1 stays free for
    // the second player.
    bindPadToMain(0);
    GR::request(cPlayer::mMainPlayer, cPlayer::mMainPlayer);
    GR::presetSetup_XboxOne(cPlayer::mMainPlayer);
    ASSERT_TRUE(GR::mHasLoadedAUserSetting);

    // The next run: the file is read, then the second player's pad joins.
    GR::resetAllForTest();
    // The file contains both sets, and the second was never filled. Joining must not copy those
    // unassigned entries over the pad's own mapping, or seat 2 would lose its controls.
    ASSERT_TRUE(GR::loadRemap());
    cJoypadDevice* pad2 = cJoypadDeviceAssigner::get(1);
    cJoypadDeviceAssigner::setJoypad_BeingUsed(pad2, cPlayer::getPlayer2());
    EXPECT_EQ(second()->boundJoypad(), pad2);
    EXPECT_EQ(pad2->mButton_Cross->mUpdateType, cInputManagerButton::UPDATETYPE_HARDCODED_JOYPADKEY);
    EXPECT_EQ(pad2->mAxisName_MovementX, "Joypad_1_MoveX") << "the pad keeps its own mapping";
    EXPECT_EQ(pad2->mButton_DPad_U->mInputName, "Joypad_1_DPadY");

    pf::Input::setPadButton(1, 0, true);
    // The held state is refreshed only by this update, not by setting the key.
    pad2->allButtons_Update();
    EXPECT_TRUE(pad2->mButton_Cross->mIsHeldDown) << "seat 2's cross still reads";
    pf::Input::setAxisOverride("Joypad_1_MoveX", 1.0f);
    EXPECT_FLOAT_EQ(pad2->readAxis_MovementX(), 1.0f);
}

// ---- The wizard ----------------------------------------------------------------------------------

namespace {

// Drives the wizard without the game loop. Its delay passes through update, and detection happens
// in step, so a test decides in which order the two come and how much time lies between them.
class GamepadWizardTest : public ControllerMappingTest {
protected:
    cWindow_GamepadRemap_Wizard& w = GR::mWizard;

    // One detection step on slot 0, as the assigner runs it each frame.
    void step() { GR::detectButtonPressAndAssign(0); }
    // The wizard reacts to a key going up, so the key is down in one input frame and up in the
    // next. The release can be seen until another frame begins.
    void releasePadKey(int slot, int button) {
        pf::Input::beginFrame();
        pf::Input::setKeyState(cInputManagerButton::joypadKeyCode(slot, button), true);
        pf::Input::beginFrame();
        pf::Input::setKeyState(cInputManagerButton::joypadKeyCode(slot, button), false);
    }
    // Past the delay and the wait for the axes to rest.
    void ready() {
        // Starting a frame drops the release that the last control used; it would otherwise count
        // for the next control as well.
        pf::Input::beginFrame();
        // Just over the wait that follows each assignment. The first wait, after a request, is
        // longer: 0.5 s.
        w.update(0.21f);
        // With the delay over and all axes at rest, this step assigns nothing and only lifts the
        // wait for the axes.
        step();
        ASSERT_FALSE(w.mIgnoreAllUntilAxisCleared);
    }
};

} // namespace

TEST_F(GamepadWizardTest, KeysAxesSticksAndSkips) {
    GR::request(cPlayer::mMainPlayer, cPlayer::mMainPlayer);
    EXPECT_EQ(w.mTextMain, "Press 'A'");
    EXPECT_TRUE(GR::mData_P1->mHighlight_A_GRS.mHighlightActive);
    EXPECT_TRUE(cGameTimer::mPauseConditions[cGameTimer::PAUSECONDITION_GUI_CONTROLLER_REMAPPING]);
    // A release during the opening delay is lost, not kept for later: the step after 0.4 s still
    // leaves the wizard at its first control.
    releasePadKey(0, 3);
    w.update(0.4f);
    step();
    EXPECT_EQ(w.mCurrentlyAssigningIndex, 0) << "held off for 0.5 s";
    // Together with the 0.4 s above this makes 0.51 s, just past the delay.
    w.update(0.11f);
    ready();

    // A: a key release on the slot.
    releasePadKey(0, 3);
    step();
    EXPECT_EQ(describe(GR::mData_P1->mHighlight_A_GRS), "k3");
    EXPECT_EQ(w.mTextMain, "Press 'B'");
    EXPECT_FALSE(GR::mData_P1->mHighlight_A_GRS.mHighlightActive);

    // B: a key and an axis in one step: the axis wins; axes come from any pad.
    ready();
    releasePadKey(0, 1);
    pf::Input::setAxisOverride("JoypadCore_3_Axis_6", 0.9f);
    step();
    EXPECT_EQ(describe(GR::mData_P1->mHighlight_B_GRS), "JoypadCore_3_Axis_6+");
    // Ends the release of key 1, which lost to the axis and must not be taken for X.
    pf::Input::beginFrame();

    // X waits while any axis is still at 0.6 or more.
    pf::Input::setAxisOverride("JoypadCore_3_Axis_6", 0.6f);
    w.update(0.21f);
    for (int i = 0; i < 3; ++i)
        step();
    EXPECT_TRUE(w.mIgnoreAllUntilAxisCleared);
    EXPECT_GE(countLog("attempting to clear but.. something isn't dead! axisNameTemp="), 3);
    // There are two limits: an axis is at rest below 0.6 and is recorded only above 0.8. An axis
    // left at 0.59 therefore ends the wait and is still not recorded for X.
    pf::Input::setAxisOverride("JoypadCore_3_Axis_6", 0.59f);
    step();
    EXPECT_FALSE(w.mIgnoreAllUntilAxisCleared);
    // 0.8 itself is not past the threshold.
    pf::Input::setAxisOverride("JoypadCore_1_Axis_2", -0.8f);
    step();
    EXPECT_EQ(w.mCurrentlyAssigningIndex, 2);
    // The direction pushed is stored as the sign, here minus.
    pf::Input::setAxisOverride("JoypadCore_1_Axis_2", -0.81f);
    step();
    EXPECT_EQ(describe(GR::mData_P1->mHighlight_X_GRS), "JoypadCore_1_Axis_2-");
    // Both overrides would otherwise keep the wizard waiting for the axes at the next control.
    pf::Input::clearAxisOverride("JoypadCore_1_Axis_2");
    pf::Input::clearAxisOverride("JoypadCore_3_Axis_6");

    // Y: skipped, it becomes empty.
    w.update(0.21f);
    EXPECT_TRUE(w.button_HandleClick(cWindow_GamepadRemap_Wizard::Button::Skip));
    EXPECT_EQ(describe(GR::mData_P1->mHighlight_Y_GRS), "e");

    // Through to the left stick's horizontal entry, which takes axes only.
    for (int i = 4; i < 14; ++i) {
        // Ten controls, 4 to 13, each take a key. The index i % 10 stays within the pad's valid
        // buttons and differs from one control to the next.
        ready();
        releasePadKey(0, i % 10);
        step();
    }
    ASSERT_EQ(w.mCurrentlyAssigningIndex, 14);
    EXPECT_EQ(w.mTextMain, "Press 'Left stick - Horizontal'");
    ready();
    releasePadKey(0, 2);
    step();
    EXPECT_EQ(w.mCurrentlyAssigningIndex, 14) << "a key does nothing for a stick";
    // The key release above is still visible in this frame, but for a stick the axis is the only
    // thing looked at.
    pf::Input::setAxisOverride("JoypadCore_1_Axis_1", -1.0f);
    step();
    EXPECT_EQ(describe(GR::mData_P1->mHighlight_StickL_H_GRS), "JoypadCore_1_Axis_1-");
    pf::Input::clearAxisOverride("JoypadCore_1_Axis_1");

    // The rest skipped: a skipped stick reads "NULL" with sign +1 once applied.
    for (int i = 15; i < 18; ++i) {
        // Skips 15, 16 and 17. The last skip finishes the wizard, which then saves the set and
        // marks the user setting.
        w.update(0.21f);
        w.button_HandleClick(cWindow_GamepadRemap_Wizard::Button::Skip);
    }
    EXPECT_FALSE(GR::isRemapping());
    EXPECT_TRUE(GR::mHasLoadedAUserSetting);
    EXPECT_TRUE(pf::Files::exists(path()));
    cJoypadDevice* jp = main()->boundJoypad();
    ASSERT_EQ(jp, nullptr) << "no pad was detected, so the set is only saved";

    pf::Input::connectPad(0, "A");
    pf::App::runFrames(2);
    // Binding the pad applies the saved set, which had no pad to go to when the wizard ended.
    jp = bindPadToMain(0);
    EXPECT_EQ(jp->mAxisName_CombatY, "NULL");
    // An empty entry carries no sign, so the multiplier falls back to +1, and the axis reads 0.
    EXPECT_EQ(jp->mAxisSignMult_CombatY, 1.0f);
    EXPECT_EQ(jp->readAxis_CombatY(), 0.0f);
    EXPECT_EQ(jp->mButton_Triangle->mUpdateType, cInputManagerButton::UPDATETYPE_INACTIVE) << "skipped Y";
    EXPECT_EQ(jp->mButton_Circle->mInputName, "JoypadCore_1_Axis_6") << "recorded on pad 3, applied to pad 1";
    EXPECT_EQ(jp->mButton_Circle->mUpdateType, cInputManagerButton::UPDATETYPE_AXIS);
    EXPECT_EQ(jp->mAxisName_MovementX, "JoypadCore_1_Axis_1");
    EXPECT_EQ(jp->mAxisSignMult_MovementX, -1.0f) << "the direction pushed for horizontal counts as right";
    // Navigating right follows the recorded sign: the stick was pushed to -1, so the negative half
    // means right here.
    EXPECT_EQ(jp->mButton_Analog_GUINAV_R->mUpdateType,
              cInputManagerButton::UPDATETYPE_AXIS_NEGATIVE_IS_TRUE__ONLYIFGUINAVACTIVE);
}

// Clicks during a delay are claimed but do nothing, so they reach no other window and change no
// control. The main player opens the wizard for seat 2, so the recorded keys go to the second set.
TEST_F(GamepadWizardTest, ClicksDuringTheDelayAndClosingPartWay) {
    using B = cWindow_GamepadRemap_Wizard::Button;
    GR::request(cPlayer::mMainPlayer, cPlayer::getPlayer2());
    EXPECT_TRUE(w.button_HandleClick(B::Skip)) << "swallowed";
    EXPECT_EQ(w.mCurrentlyAssigningIndex, 0);
    w.update(0.51f);
    EXPECT_FALSE(w.button_HandleClick(B::Other));
    // The first step only clears the wait for the axes; the key released after it is the one
    // recorded.
    step();
    releasePadKey(0, 5);
    step();
    EXPECT_EQ(describe(GR::mData_P2->mHighlight_A_GRS), "k5") << "the target seat's set";
    EXPECT_EQ(describe(GR::mData_P1->mHighlight_A_GRS), "-");
    // The assignment of A started a new delay, so this click is claimed without closing anything.
    // After 0.21 s the same click closes the wizard.
    EXPECT_TRUE(w.button_HandleClick(B::Close)) << "claimed, even inside the delay";
    EXPECT_TRUE(GR::isRemapping());
    w.update(0.21f);
    EXPECT_TRUE(w.button_HandleClick(B::Close));
    EXPECT_FALSE(GR::isRemapping());
    EXPECT_FALSE(GR::mHasLoadedAUserSetting) << "nothing applied or saved";
    EXPECT_FALSE(pf::Files::exists(path()));
    // The wizard writes into the set as it goes, so closing part way does not take back what was
    // recorded; it only leaves out applying and saving.
    EXPECT_EQ(describe(GR::mData_P2->mHighlight_A_GRS), "k5") << "kept for the run";
}

// Only the PlayStation 4 preset on Android warns the seat about Bluetooth lag, after the set is applied.
TEST_F(ControllerMappingTest, ThePS4PresetOnAndroidWarnsAboutBluetoothLag) {
    struct Case {
        cUtil::Platform platform;
        bool ps4;
        bool warns;
    };
    const Case cases[] = {{cUtil::Platform::Android, true, true},
                          {cUtil::Platform::Android, false, false},
                          {cUtil::Platform::LinuxPlayer, true, false}};
    // A detected pad is needed in all three cases, as a preset without one ends in the error box
    // instead.
    pf::Input::connectPad(0, "A");
    pf::App::runFrames(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.platform) << " ps4=" << c.ps4);
        // Removes the box of the case before, so that a box found below belongs to this case.
        cWindow_Message::resetAll();
        cUtil::setPlatformType(c.platform);
        GR::request(cPlayer::mMainPlayer, cPlayer::mMainPlayer);
        if (c.ps4)
            GR::presetSetup_PS4(cPlayer::mMainPlayer);
        else
            GR::presetSetup_XboxOne(cPlayer::mMainPlayer);
        EXPECT_FALSE(GR::isRemapping());
        const cWindow_Message_Entry* box = cWindow_Message::getCurrent();
        // Checks the absence of a box as strictly as its presence; where none is expected, the
        // text checks are skipped.
        ASSERT_EQ(box != nullptr, c.warns);
        if (!box) continue;
        EXPECT_EQ(box->mSourcePlayer, cPlayer::mMainPlayer);
        EXPECT_EQ(box->mDescription, "Warning: Playstation 4 controller on Android may experience some lag if you are "
                                     "using wireless Bluetooth. It is best to use a wire, or look up Bluetooth PS4 "
                                     "compatibility solutions.");
    }
    // The platform is a global setting, so it goes back to Linux for the tests that follow.
    cUtil::setPlatformType(cUtil::Platform::LinuxPlayer);
}
