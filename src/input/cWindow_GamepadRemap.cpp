/*
 * Records which key or axis answers each pad control, applies the records to a pad and keeps them
 * in a binding file. There is one set of records for the main player and one for the other seat,
 * filled by the wizard's prompts, by a preset table or from the file. The wizard and the presets
 * both end in detection_Apply_, which copies the set onto the seat's pad, saves both sets and
 * closes the wizard. The order of the records is shared by the tables, the wizard, the file and
 * detection_Apply_ToPad, so a change to it must be made in all of them.
 */
#include "input/cWindow_GamepadRemap.h"

#include <cstdio>
#include <fmt/format.h>

#include "core/cGameTimer.h"
#include "core/cUtil.h"
#include "entities/cPlayer.h"
#include "input/cBindingFile.h"
#include "input/cInputManager.h"
#include "input/cInputManagerButton.h"
#include "input/cJoypadDevice.h"
#include "input/cJoypadDeviceAssigner.h"
#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"
#include "platform/Input.h"
#include "saves/cPlatform.h"
#include "text/cLanguage.h"
#include "ui/cGUIManager.h"
#include "ui/input/cJoypadWrapper.h"
#include "ui/messages/cWindow_Message.h"

namespace {

using Entry = cWindow_GamepadRemap::PresetEntry;
// The last field is the axis direction and has no meaning for a key.
constexpr Entry key(int k) {
    return {true, k, true};
}
constexpr Entry axis(int k, bool positive) {
    return {false, k, positive};
}
constexpr bool P = true;
constexpr bool N = false;

// Rows in set order: A, B, X, Y, Start, Select, L1, L2, R1, R2, D-pad up, down, left, right, left
// stick horizontal, vertical, right stick horizontal, vertical.
constexpr cWindow_GamepadRemap::PresetTable PS4_ANDROID = {
    key(1), key(13),    key(0),     key(2),     key(7),     key(8),     key(3),     key(4),      key(14),
    key(5), axis(6, N), axis(6, P), axis(5, N), axis(5, P), axis(1, P), axis(2, N), axis(14, P), axis(15, N)};
// L2 and R2 are axes here, 3 and 6, where the Android table above has keys 4 and 5.
constexpr cWindow_GamepadRemap::PresetTable PS4_LINUX = {
    key(0),     key(1),     key(2),     key(3),     key(7),     key(6),     key(4),     axis(3, P), key(5),
    axis(6, P), axis(8, N), axis(8, P), axis(7, N), axis(7, P), axis(1, P), axis(2, N), axis(4, P), axis(5, N)};
// D-pad up is the positive side of axis 8 here, but the negative side of the same axis in the
// Linux tables.
constexpr cWindow_GamepadRemap::PresetTable PS4_OTHERDESKTOP = {
    key(1), key(2),     key(0),     key(3),     key(9),     key(13),    key(4),     key(6),     key(5),
    key(7), axis(8, P), axis(8, N), axis(7, N), axis(7, P), axis(1, P), axis(2, N), axis(3, P), axis(6, N)};
constexpr cWindow_GamepadRemap::PresetTable XBOXONE_ANDROID = {
    key(0),      key(1),     key(2),     key(3),     key(10),    key(11),    key(4),     axis(13, P), key(5),
    axis(12, P), axis(6, N), axis(6, P), axis(5, N), axis(5, P), axis(1, P), axis(2, N), axis(3, P),  axis(4, N)};
// Equal to PS4_LINUX entry by entry, but a separate table: a change to one does not reach the
// other.
constexpr cWindow_GamepadRemap::PresetTable XBOXONE_LINUX = {
    key(0),     key(1),     key(2),     key(3),     key(7),     key(6),     key(4),     axis(3, P), key(5),
    axis(6, P), axis(8, N), axis(8, P), axis(7, N), axis(7, P), axis(1, P), axis(2, N), axis(4, P), axis(5, N)};
constexpr cWindow_GamepadRemap::PresetTable XBOXONE_OTHERDESKTOP = {
    key(0),      key(1),     key(2),     key(3),     key(7),     key(6),     key(4),     axis(9, P), key(5),
    axis(10, P), axis(7, P), axis(7, N), axis(6, N), axis(6, P), axis(1, P), axis(2, N), axis(4, P), axis(5, N)};

// The search goes on behind the inserted text. Replacing "_1_" with "_1_", as happens for the
// first pad, would otherwise find its own result for ever.
std::string replaceAll(std::string s, const std::string& from, const std::string& to) {
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

} // namespace

// Creates the sets that are missing and leaves existing records alone, so it can be called before
// each use.
void cWindow_GamepadRemap::fullyInit() {
    if (!mData_P1) mData_P1 = std::make_unique<cWindow_GamepadRemap_PlayerCollection>();
    if (!mData_P2) mData_P2 = std::make_unique<cWindow_GamepadRemap_PlayerCollection>();
}

void cWindow_GamepadRemap::setAllHighlightsInactive() {
    for (auto* set : {mData_P1.get(), mData_P2.get()})
        if (set)
            for (auto& s : set->mGamepadButtonData)
                s.setActive(false);
}

cWindow_GamepadRemap_PlayerCollection* cWindow_GamepadRemap::setOf(const cPlayer* p) {
    fullyInit();
    // Everyone but the main player shares the second set, and so does a null player.
    return (p && p->isMainPlayer()) ? mData_P1.get() : mData_P2.get();
}

std::string cWindow_GamepadRemap::getPath() {
    return cBindingFile::folder();
}

bool cWindow_GamepadRemap::isValidAxisName(const std::string& name) {
    int pad = 0, axisNo = 0, used = 0;
    // The %n stores how many characters were read and does not add to the result of 2.
    // "JoypadCore_3_Axis_5x" gives 3 and 5 but stops after 19 of its 20 characters, so the next
    // test refuses it.
    if (std::sscanf(name.c_str(), "JoypadCore_%d_Axis_%d%n", &pad, &axisNo, &used) != 2) return false;
    if (used != int(name.size())) return false;
    // Rebuilding it rules out signs, leading zeros and spaces that sscanf lets through.
    return pad >= 1 && pad <= 8 && axisNo >= 1 && axisNo <= 28 &&
           name == fmt::format("JoypadCore_{}_Axis_{}", pad, axisNo);
}

// ---- Applying a set to a pad ---------------------------------------------------------------------

std::string cWindow_GamepadRemap::detection_Apply_ReplaceJoypadIndex(const std::string& nameIn,
                                                                     const cJoypadDevice* jp) {
    // Slot 0 is pad 1 in axis names; without a pad, the first one is assumed.
    const int p = (jp ? jp->mJoypadIndexID : 0) + 1;
    // A set recorded with one pad applies to whichever pad the seat holds.
    if (nameIn.rfind("JoypadCore_", 0) == 0) {
        std::string s = nameIn;
        const std::string to = fmt::format("_{}_", p);
        // The underscores on both sides keep the axis number out of it. For slot 2,
        // "JoypadCore_1_Axis_12" becomes "JoypadCore_3_Axis_12", as no underscore follows the 12.
        for (const char* from : {"_1_", "_2_", "_3_", "_4_", "_5_", "_6_", "_7_", "_8_", "_9_", "_0_"})
            s = replaceAll(s, from, to);
        return s;
    }
    // One character is enough, since slots 0 to 7 give pad numbers 1 to 8.
    const char digit = fmt::format("{}", p)[0];
    std::string s = nameIn;
    for (char& c : s)
        if (c >= '0' && c <= '9') c = digit;
    return s;
}

void cWindow_GamepadRemap::detection_Apply_Sub(cJoypadDevice* jp, cInputManagerButton* b,
                                               const cWindow_GamepadRemap_Sub& s, int updateTypePositive,
                                               int updateTypeNegative) {
    // A record never assigned leaves the button its present mapping, whereas an empty one takes
    // the mapping away.
    if (!b || s.isNeverAssigned()) return;
    if (s.mResolvedIsEmpty) {
        b->setMapping_AsEmpty();
    } else if (s.mResolvedIsKeyButton) {
        b->setMapping_AsKeyIndex(s.mResolvedButtonIndex);
    } else {
        // A caller with no separate type for the negative side passes -1 and gets the positive
        // type either way. For D-pad up recorded as axis 8 negative, the negative type is chosen,
        // so the button answers to that side.
        const int type =
            (s.mResolvedAxis_IsPositive || updateTypeNegative < 0) ? updateTypePositive : updateTypeNegative;
        b->setMapping_AsAxis(detection_Apply_ReplaceJoypadIndex(s.mResolvedAxisName, jp), type);
    }
}

void cWindow_GamepadRemap::detection_Apply_Sub(cJoypadDevice* jp, std::string& axisName, float& sign,
                                               const cWindow_GamepadRemap_Sub& s) {
    if (s.isNeverAssigned()) return;
    if (s.mResolvedIsEmpty) {
        // readAxis treats this name as no axis and returns 0, so the stick direction is switched
        // off.
        axisName = "NULL";
        sign = 1.0f;
        return;
    }
    // A stick reads an axis even from a record that holds a key.
    axisName = detection_Apply_ReplaceJoypadIndex(s.mResolvedAxisName, jp);
    // Makes the recorded direction read as positive: if the player pushed up and the axis went
    // negative, up reads as +1.
    sign = s.mResolvedAxis_IsPositive ? 1.0f : -1.0f;
}

void cWindow_GamepadRemap::detection_Apply_ToPad(cJoypadDevice* jp, const cWindow_GamepadRemap_PlayerCollection& set) {
    if (!jp) return;
    using B = cInputManagerButton;
    const auto& d = set.mGamepadButtonData;
    // The place in this array is the record's index, so Cross takes record 0 and R2 record 9.
    // Reordering it would swap controls without any error.
    cInputManagerButton* const plain[] = {
        jp->mButton_Cross,  jp->mButton_Circle, jp->mButton_Square, jp->mButton_Triangle, jp->mButton_Start,
        jp->mButton_Select, jp->mButton_L1_,    jp->mButton_L2_,    jp->mButton_R1_,      jp->mButton_R2_};
    for (int i = 0; i < 10; ++i)
        detection_Apply_Sub(jp, plain[i], d[i], -1, -1);
    cInputManagerButton* const dpad[] = {jp->mButton_DPad_U, jp->mButton_DPad_D, jp->mButton_DPad_L,
                                         jp->mButton_DPad_R};
    // Records 10 to 13 are the D-pad. Both axis types are passed because two opposite directions
    // can share one axis and differ in sign alone.
    for (int i = 0; i < 4; ++i)
        detection_Apply_Sub(jp, dpad[i], d[10 + i], B::UPDATETYPE_AXIS_POSITIVE_IS_TRUE,
                            B::UPDATETYPE_AXIS_NEGATIVE_IS_TRUE);
    constexpr int NAV_POS = B::UPDATETYPE_AXIS_POSITIVE_IS_TRUE__ONLYIFGUINAVACTIVE;
    constexpr int NAV_NEG = B::UPDATETYPE_AXIS_NEGATIVE_IS_TRUE__ONLYIFGUINAVACTIVE;
    // The direction pushed for a stick's horizontal entry counts as right, for its vertical one as up.
    detection_Apply_Sub(jp, jp->mAxisName_MovementX, jp->mAxisSignMult_MovementX, d[14]);
    detection_Apply_Sub(jp, jp->mButton_Analog_GUINAV_R, d[14], NAV_POS, NAV_NEG);
    // Left uses the same record as right with the two types swapped. If right was recorded as axis
    // 1 positive, left answers to axis 1 negative; if right was recorded as negative, left answers
    // to positive.
    detection_Apply_Sub(jp, jp->mButton_Analog_GUINAV_L, d[14], NAV_NEG, NAV_POS);
    detection_Apply_Sub(jp, jp->mAxisName_MovementY, jp->mAxisSignMult_MovementY, d[15]);
    detection_Apply_Sub(jp, jp->mButton_Analog_GUINAV_U, d[15], NAV_POS, NAV_NEG);
    detection_Apply_Sub(jp, jp->mButton_Analog_GUINAV_D, d[15], NAV_NEG, NAV_POS);
    detection_Apply_Sub(jp, jp->mAxisName_CombatX, jp->mAxisSignMult_CombatX, d[16]);
    detection_Apply_Sub(jp, jp->mAxisName_CombatY, jp->mAxisSignMult_CombatY, d[17]);
}

// Returns the pad the seat already holds, or else binds the first detected pad without a player,
// in slot order. A caller must expect this lookup to change the assignments. The result is null
// for a null player or when no pad is free.
cJoypadDevice* cWindow_GamepadRemap::resolveJoypadDevice(cPlayer* p) {
    if (!p) return nullptr;
    cJoypadWrapper* w = p->mInputManager_Mem ? p->mInputManager_Mem->mJoypadWrapper.get() : nullptr;
    if (w && w->mJoypadDevice) return w->mJoypadDevice;
    for (int i = 0; i < cJoypadDeviceAssigner::MAX_DEVICES_OVERALL; ++i) {
        cJoypadDevice* jp = cJoypadDeviceAssigner::getSafe(i);
        if (jp && jp->mIsActive_HasBeenDetected && !jp->mAssignedPlayer) {
            cJoypadDeviceAssigner::setJoypad_BeingUsed(jp, p);
            return jp;
        }
    }
    return nullptr;
}

void cWindow_GamepadRemap::detection_Apply_(cPlayer* p) {
    if (p) {
        // May bind a free pad to the seat, as well as finding the one it has.
        cJoypadDevice* jp = resolveJoypadDevice(p);
        const cWindow_GamepadRemap_PlayerCollection* set = setOf(p);
        cUtil::log(std::string("Applying controls to player=") + (p->isMainPlayer() ? "Main" : "p2"));
        // A set nobody assigned anything in would only strip the pad of its own mapping.
        if (jp && set->hasAnAssignedRecord()) detection_Apply_ToPad(jp, *set);
        // Saved even when no pad was found, so the recorded controls are kept for a pad that joins
        // later.
        saveDefaultControllerMapping();
    }
    // Done for a null player too, so the wizard closes and the pause it holds is lifted in every
    // case.
    mHasLoadedAUserSetting = true;
    mWizard.setActive(false);
}

void cWindow_GamepadRemap::detection_Apply_FromJoined(cPlayer* p) {
    // On this device a joining pad keeps the mapping it has, and nothing is saved.
    if (cUtil::isNvidiaShield()) return;
    detection_Apply_(p);
}

// ---- Presets -------------------------------------------------------------------------------------

const cWindow_GamepadRemap::PresetTable& cWindow_GamepadRemap::presetTable(Preset preset, PresetPlatform platform) {
    const bool ps4 = preset == Preset::PS4;
    switch (platform) {
    case PresetPlatform::Android:
        return ps4 ? PS4_ANDROID : XBOXONE_ANDROID;
    case PresetPlatform::Linux:
        return ps4 ? PS4_LINUX : XBOXONE_LINUX;
    case PresetPlatform::OtherDesktop:
        break;
    }
    // Reached for the remaining desktop systems, and also for a platform value that matches no
    // case.
    return ps4 ? PS4_OTHERDESKTOP : XBOXONE_OTHERDESKTOP;
}

void cWindow_GamepadRemap::presetFill(cWindow_GamepadRemap_PlayerCollection& set, const PresetTable& table,
                                      int joypadSlot) {
    for (size_t i = 0; i < table.size(); ++i) {
        const PresetEntry& e = table[i];
        if (e.isKey)
            set.mGamepadButtonData[i].setAsKeyCodeIndex(e.number);
        else
            set.mGamepadButtonData[i].setAsAxis(fmt::format("JoypadCore_{}_Axis_{}", joypadSlot + 1, e.number),
                                                e.positive);
    }
}

void cWindow_GamepadRemap::presetSetup(cPlayer* p, Preset preset) {
    // Looked up before any record is written, so without a pad the player's set stays as it was. A
    // null player ends here as well.
    cJoypadDevice* jp = resolveJoypadDevice(p);
    if (!jp) {
        cWindow_Message::reqNew_OK_Error(cPlayer::mMainPlayer, cLanguage::GAMEPAD_NOJOYPADFOUND, nullptr);
        mWizard.setActive(false);
        return;
    }
    const PresetPlatform platform = presetPlatform();
    // Has to come before detection_Apply_, which copies this set onto the pad and writes it to the
    // file. Every record in the set is overwritten, including those the player made by hand.
    presetFill(*setOf(p), presetTable(preset, platform), jp->mJoypadIndexID);
    if (cUtil::isPC()) {
        if (preset == Preset::PS4)
            cUtil::log("Setting as PS4 - PC");
        else if (platform != PresetPlatform::Linux)
            cUtil::log("Setting as XboxOne - PC");
    }
    cPlatform::setKeySprites_PCXbox(preset == Preset::PS4);
    detection_Apply_(p);
    mWizard.setActive(false);
    if (preset == Preset::PS4 && cUtil::mPlatformType == cUtil::Platform::Android)
        cWindow_Message::reqNew_OK(p, PS4_ANDROID_WARNING, nullptr);
    cGUIManager::notifyInputTypeChanged(p);
}

void cWindow_GamepadRemap::presetSetup_PS4(cPlayer* p) {
    presetSetup(p, Preset::PS4);
}

void cWindow_GamepadRemap::presetSetup_XboxOne(cPlayer* p) {
    presetSetup(p, Preset::XboxOne);
}

// ---- The file ------------------------------------------------------------------------------------

void cWindow_GamepadRemap::saveDefaultControllerMapping_BinaryContent_Sub(
    pf::BinaryWriter& w, const cWindow_GamepadRemap_PlayerCollection& set) {
    // The count lets the loader find the end of the set even if the number of controls changes.
    w.writeInt32(cWindow_GamepadRemap_PlayerCollection::CONTROL_COUNT);
    for (const auto& s : set.mGamepadButtonData) {
        // loadRemap_BinaryContent_Sub reads these five fields in the same order. Moving one or
        // changing its type makes existing files unreadable unless the version is raised and the
        // loader tells the two apart.
        w.writeString(s.mResolvedAxisName);
        w.writeBool(s.mResolvedAxis_IsPositive);
        w.writeInt32(s.mResolvedButtonIndex);
        w.writeBool(s.mResolvedIsEmpty);
        w.writeBool(s.mResolvedIsKeyButton);
    }
}

void cWindow_GamepadRemap::saveDefaultControllerMapping_BinaryContent(pf::BinaryWriter& w) {
    fullyInit();
    // The version comes first because the loader uses it to decide how many sets follow.
    w.writeInt32(FILE_VERSION);
    saveDefaultControllerMapping_BinaryContent_Sub(w, *mData_P1);
    saveDefaultControllerMapping_BinaryContent_Sub(w, *mData_P2);
}

bool cWindow_GamepadRemap::saveDefaultControllerMapping() {
    return cBindingFile::write(FILE_NAME, "Save default controller mapping failed! Exception: ",
                               [](pf::BinaryWriter& w) { saveDefaultControllerMapping_BinaryContent(w); });
}

bool cWindow_GamepadRemap::loadRemap() {
    return cBindingFile::read(FILE_NAME, mHasAttemptedToLoadedAUserSetting,
                              "Load game pad remapping failed! Exception: ", [](pf::BinaryReader& r) {
                                  bool isUserSetting = false;
                                  if (!loadRemap_BinaryContent(r, isUserSetting)) return false;
                                  // Set after the content was read in full; a failed load leaves
                                  // the flag as it was.
                                  if (isUserSetting) mHasLoadedAUserSetting = true;
                                  return true;
                              });
}

void cWindow_GamepadRemap::loadRemap_BinaryContent_Sub(pf::BinaryReader& r,
                                                       cWindow_GamepadRemap_PlayerCollection& set) {
    // Limits the count, so a damaged file cannot make the loop run for a huge number of records.
    const int32_t count = cBindingFile::readCount(r, FILE_MAX_COUNT, "control");
    for (int32_t i = 0; i < count; ++i) {
        // Read into a local first, because a record beyond the last control has no place in the
        // set but must still be consumed. Without that, the second set would start to read in the
        // middle of the first. With too few records, the remaining controls keep what they had.
        cWindow_GamepadRemap_Sub read;
        read.mResolvedAxisName = r.readString();
        read.mResolvedAxis_IsPositive = r.readBool();
        read.mResolvedButtonIndex = r.readInt32();
        read.mResolvedIsEmpty = r.readBool();
        read.mResolvedIsKeyButton = r.readBool();
        if (i >= cWindow_GamepadRemap_PlayerCollection::CONTROL_COUNT) continue;
        cWindow_GamepadRemap_Sub& s = set.mGamepadButtonData[i];
        s.mResolvedAxisName = read.mResolvedAxisName;
        s.mResolvedAxis_IsPositive = read.mResolvedAxis_IsPositive;
        s.mResolvedButtonIndex = read.mResolvedButtonIndex;
        s.mResolvedIsEmpty = read.mResolvedIsEmpty;
        s.mResolvedIsKeyButton = read.mResolvedIsKeyButton;
        // A name the platform has no axis for, or a key past the pad's twenty, would leave the
        // control dead: it keeps the pad's own mapping instead.
        const bool badName = !s.mResolvedAxisName.empty() && !isValidAxisName(s.mResolvedAxisName);
        // Checked for axis records too, so a bad number spoils the record even where the axis name
        // is good.
        const bool badIndex = s.mResolvedButtonIndex < 0 || s.mResolvedButtonIndex > BUTTON_INDEX_MAX;
        if (badName || badIndex) {
            cUtil::log(fmt::format("Load game pad remapping: s#{} is not a joypad control (axis name \"{}\", "
                                   "button index {}), left unassigned",
                                   i, s.mResolvedAxisName, s.mResolvedButtonIndex));
            s.setAsNeverAssigned();
            // Clears the refused number, so that the next save does not write it back to the file.
            s.mResolvedButtonIndex = 0;
            continue;
        }
        if (s.mResolvedIsKeyButton)
            cUtil::log(fmt::format("s#{} buttonIndex={}", i, s.mResolvedButtonIndex));
        else
            cUtil::log(fmt::format("s#{} mResolvedAxisName={}s.mResolvedAxis_IsPositive={}", i, s.mResolvedAxisName,
                                   s.mResolvedAxis_IsPositive ? "true" : "false"));
    }
}

bool cWindow_GamepadRemap::loadRemap_BinaryContent(pf::BinaryReader& r, bool& isUserSettingOut) {
    isUserSettingOut = false;
    fullyInit();
    const bool ok = cBindingFile::parse("LLoad game pad remapping: ", [&] {
        const int32_t version = r.readInt32();
        // A file read whole is the player's setting even when it holds no sets: pads joined later get the seat's
        // set, which stays as it was (a set with nothing assigned leaves the pad its own mapping).
        isUserSettingOut = true;
        // A version of 0 or less has nothing after it, and both sets stay as they are.
        if (version <= 0) return true;
        loadRemap_BinaryContent_Sub(r, *mData_P1);
        // A version 1 file holds the main player's set alone; the second set keeps its records.
        if (version >= 2) loadRemap_BinaryContent_Sub(r, *mData_P2);
        return true;
    });
    // The flag was raised before the sets were read, so a failure in one of them has to take it
    // back.
    if (!ok) isUserSettingOut = false;
    return ok;
}

void cWindow_GamepadRemap::resetAllForTest() {
    mData_P1.reset();
    mData_P2.reset();
    mHasAttemptedToLoadedAUserSetting = false;
    mHasLoadedAUserSetting = false;
    mWizard = cWindow_GamepadRemap_Wizard{};
    // Replacing the wizard object does not run setActive, so the pause it may hold must be lifted
    // here.
    cGameTimer::setPauseCondition(cGameTimer::PAUSECONDITION_GUI_CONTROLLER_REMAPPING, false);
}

// ---- The wizard ----------------------------------------------------------------------------------

void cWindow_GamepadRemap_Wizard::setActive(bool on) {
    // The open flag and the pause condition must change together. Clearing the flag alone would
    // leave the game paused with no window to close.
    mIsOpen = on;
    cGameTimer::setPauseCondition(cGameTimer::PAUSECONDITION_GUI_CONTROLLER_REMAPPING, on);
}

void cWindow_GamepadRemap_Wizard::request(cPlayer* controllingPlayer, cPlayer* targetPlayer) {
    cWindow_GamepadRemap::fullyInit();
    // One player may steer the wizard for another: the records and the pad belong to the target
    // player, not to the one who opened it.
    mLinkedPlayer = controllingPlayer;
    mTargetPlayer = targetPlayer;
    mCurrentlyAssigningIndex = 0;
    cWindow_GamepadRemap::setAllHighlightsInactive();
    // Whatever is still pushed from opening the window must not answer the first prompt.
    mIgnoreAllUntilAxisCleared = true;
    mDelaySinceActiveBeforeAcceptingClicks = DELAY_ON_OPEN;
    setActive(true);
    sync();
}

void cWindow_GamepadRemap_Wizard::resetDelay(bool justStarted) {
    mIgnoreAllUntilAxisCleared = true;
    mDelaySinceActiveBeforeAcceptingClicks = justStarted ? DELAY_ON_OPEN : DELAY_AFTER_ASSIGN;
}

void cWindow_GamepadRemap_Wizard::sync(bool) {
    cWindow_GamepadRemap::fullyInit();
    cWindow_GamepadRemap::setAllHighlightsInactive();
    auto& data = cWindow_GamepadRemap::setOf(mTargetPlayer)->mGamepadButtonData;
    // The index runs one past the last record when everything is assigned; no record may be
    // highlighted then.
    if (mCurrentlyAssigningIndex < 0 || mCurrentlyAssigningIndex >= int(data.size())) {
        mTextMain = "Please wait...";
    } else {
        mTextMain = "Press '" + data[mCurrentlyAssigningIndex].mName + "'";
        data[mCurrentlyAssigningIndex].setActive(true);
    }
    // Grows with each sync, so a reader can notice a new prompt without comparing the text.
    mPromptVersion++;
}

// Takes at most one answer per call: it waits out the delay, then waits for the axes to come to
// rest, then looks for a key or an axis. The assigner calls it once per frame for each slot with a
// pad name, so several pads can answer the same prompt.
void cWindow_GamepadRemap_Wizard::detectButtonPressAndAssign(int joypadIndexIn) {
    auto& data = cWindow_GamepadRemap::setOf(mTargetPlayer)->mGamepadButtonData;
    if (mDelaySinceActiveBeforeAcceptingClicks > 0.0f) return;
    if (mCurrentlyAssigningIndex < 0 || mCurrentlyAssigningIndex >= int(data.size())) return;
    std::string axisName;
    bool positive = false;
    if (mIgnoreAllUntilAxisCleared) {
        // The stick that answered the last prompt must come back to rest before the next is taken.
        if (cInputManagerButton::getAxis_ForDetection(axisName, positive, true)) {
            cUtil::log(fmt::format("attempting to clear but.. something isn't dead! axisNameTemp={}, value={}",
                                   axisName, pf::Input::getAxisRaw(axisName)));
            return;
        }
        mIgnoreAllUntilAxisCleared = false;
        // The call that finds the axes at rest takes no input itself; the next call is the first
        // that can assign.
        return;
    }
    cWindow_GamepadRemap_Sub& s = data[mCurrentlyAssigningIndex];
    bool assigned = false;
    int keyIndex = 0;
    // A record that accepts nothing but an axis ignores keys, so a button press cannot take the
    // place of a stick direction.
    if (!s.mOnlyAllowAxis && cInputManagerButton::getHardcodedJoypadBools_ForDetection(joypadIndexIn, keyIndex)) {
        cUtil::log(fmt::format("Key assigned! Index={}", keyIndex));
        s.setAsKeyCodeIndex(keyIndex);
        assigned = true;
    }
    // Tested even when a key was found, and it then replaces the key. A trigger that reports both
    // in the same call is therefore stored as an axis.
    if (cInputManagerButton::getAxis_ForDetection(axisName, positive, false)) {
        cUtil::log(fmt::format("Axis assigned! Axis Name={}, isPositive={}", axisName, positive ? "true" : "false"));
        s.setAsAxis(axisName, positive);
        assigned = true;
    }
    if (assigned) detectButtonPressAndAssign_SetToNext();
}

void cWindow_GamepadRemap_Wizard::detectButtonPressAndAssign_SetToNext() {
    mCurrentlyAssigningIndex++;
    // Restarts the delay and the wait for rest, so one long push does not fill several records in
    // a row.
    resetDelay(false);
    sync();
    // Tested after sync, so the text already asks to wait while the set is applied. A skipped last
    // control finishes the wizard in the same way as an assigned one.
    if (mCurrentlyAssigningIndex >= cWindow_GamepadRemap_PlayerCollection::CONTROL_COUNT) {
        cUtil::log("Gamepad remapping complete.");
        cWindow_GamepadRemap::detection_Apply_(mTargetPlayer);
    }
}

bool cWindow_GamepadRemap_Wizard::button_HandleClick(Button b) {
    // A click during the delay counts as handled but has no effect, so the click that opened the
    // window cannot also press a button in it.
    if (mDelaySinceActiveBeforeAcceptingClicks > 0.0f) return true;
    switch (b) {
    case Button::Close:
        // The window plays the back sound.
        setActive(false);
        return true;
    case Button::Skip: {
        auto& data = cWindow_GamepadRemap::setOf(mTargetPlayer)->mGamepadButtonData;
        if (mCurrentlyAssigningIndex >= 0 && mCurrentlyAssigningIndex < int(data.size()))
            data[mCurrentlyAssigningIndex].setAsEmpty();
        detectButtonPressAndAssign_SetToNext();
        return true;
    }
    case Button::PresetPS4:
        // The preset closes the wizard itself, whether or not it finds a pad.
        cWindow_GamepadRemap::presetSetup_PS4(mTargetPlayer);
        return true;
    case Button::PresetXboxOne:
        cWindow_GamepadRemap::presetSetup_XboxOne(mTargetPlayer);
        return true;
    case Button::Other:
        break;
    }
    // Tells the caller that the click was not for one of the wizard's own buttons.
    return false;
}

void cWindow_GamepadRemap_Wizard::processClose() {
    // The window plays the back sound.
    setActive(false);
}

void cWindow_GamepadRemap_Wizard::update(float dt) {
    if (!mIsOpen) return;
    // Can end a little below zero, for example 0.010 - 0.016 = -0.006, which is why the tests ask
    // for more than zero and not for an exact value.
    if (mDelaySinceActiveBeforeAcceptingClicks > 0.0f) mDelaySinceActiveBeforeAcceptingClicks -= dt;
}
