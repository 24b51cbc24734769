/*
 * Holds the keyboard bindings' defaults, file format and rebinding wizard. The order of
 * allBindings() ties it together: the same index picks a binding in the file and in the wizard's
 * sequence. fullyInit() puts the defaults in place before a file is read or the wizard starts, so
 * later keys override them. A wizard run goes from request() through one detected key release per
 * binding to saveDefaultMapping(), and the open flag and the game's pause condition change
 * together on the way.
 */
#include "input/cWindow_KeyboardRemap.h"

#include <fmt/format.h>

#include "core/cGameTimer.h"
#include "core/cUtil.h"
#include "input/cBindingFile.h"
#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"
#include "platform/Input.h"

// The order is the file format: entry k here is the k-th key code in the file and the wizard's
// step k, so Inventory is 0, Up is 9 and Hotbar_9 is 22. Moving an entry would give saved keys to
// other bindings. The list must hold BINDING_COUNT entries, since a shorter one leaves null
// pointers that the loops dereference.
std::array<cWindow_KeyboardRemap_Sub*, cWindow_KeyboardRemap::BINDING_COUNT> cWindow_KeyboardRemap::allBindings() {
    return {&mButtonKB_Inventory,
            &mButtonKB_Interact,
            &mButtonKB_Interact_Alternative,
            &mButtonKB_InteractionToggle,
            &mButtonKB_ToggleCharacter,
            &mButtonKB_Escape,
            &mButtonKB_RollJump,
            &mButtonKB_Map,
            &mButtonKB_QuickSave,
            &mButtonKB_Up,
            &mButtonKB_Down,
            &mButtonKB_Left,
            &mButtonKB_Right,
            &mButton_Hotbar_0,
            &mButton_Hotbar_1,
            &mButton_Hotbar_2,
            &mButton_Hotbar_3,
            &mButton_Hotbar_4,
            &mButton_Hotbar_5,
            &mButton_Hotbar_6,
            &mButton_Hotbar_7,
            &mButton_Hotbar_8,
            &mButton_Hotbar_9};
}

void cWindow_KeyboardRemap::fullyInit() {
    // Loading, saving and opening the wizard all call this, so the guard keeps a later call from
    // putting the defaults back over loaded or reassigned keys.
    if (mHasBeenFullyInit) return;
    mHasBeenFullyInit = true;
    if (cUtil::isPC()) preset_AsDefaultPC();
}

void cWindow_KeyboardRemap::preset_AsDefaultPC() {
    for (cWindow_KeyboardRemap_Sub* b : allBindings())
        b->mResolvedKeycode = b->mResolvedKeycode_____DEFAULT;
}

std::string cWindow_KeyboardRemap::getPath() {
    return cBindingFile::folder();
}

void cWindow_KeyboardRemap::saveDefaultControllerMapping_BinaryContent(pf::BinaryWriter& w) {
    fullyInit();
    w.writeInt32(FILE_VERSION);
    w.writeInt32(BINDING_COUNT);
    for (const cWindow_KeyboardRemap_Sub* b : allBindings())
        w.writeInt32(b->mResolvedKeycode);
}

bool cWindow_KeyboardRemap::saveDefaultMapping() {
    // The keys in memory are already changed when the wizard calls this. A failed write leaves
    // them so, and mHasLoadedAUserSetting keeps its earlier value.
    if (!cBindingFile::write(FILE_NAME, "Save default defaultKeyboard mapping failed! Exception: ",
                             [](pf::BinaryWriter& w) { saveDefaultControllerMapping_BinaryContent(w); }))
        return false;
    mHasLoadedAUserSetting = true;
    return true;
}

bool cWindow_KeyboardRemap::loadRemap() {
    return cBindingFile::read(FILE_NAME, mHasAttemptedToLoadedAUserSetting, "Load defaultKeyboard failed! Exception: ",
                              [](pf::BinaryReader& r) { return loadRemap_BinaryContent(r); });
}

bool cWindow_KeyboardRemap::loadRemap_BinaryContent(pf::BinaryReader& r) {
    fullyInit();
    return cBindingFile::parse("Load defaultKeyboard remapping: ", [&r] {
        const int32_t version = r.readInt32();
        // An older file is accepted but ignored: with version 1 the result is true, the keys stay
        // as they are and mHasLoadedAUserSetting is not set. A higher version is read in the
        // present layout.
        if (version < FILE_VERSION) return true;
        // A count no writer of ours makes means the bytes are not a binding file: change nothing.
        const int32_t count = cBindingFile::readCount(r, FILE_MAX_COUNT, "binding");
        // Set before the keys are read, so a file that ends early still counts as a user setting,
        // in line with the keys already taken from it.
        mHasLoadedAUserSetting = true;
        const auto all = allBindings();
        int outOfRange = 0;
        for (int32_t k = 0; k < count; ++k) {
            // Read before the index test so that surplus entries are still consumed. A count of 25
            // reads 25 codes and uses 23; a count of 20 leaves the last three hotbar keys
            // unchanged.
            const int32_t code = r.readInt32();
            if (k >= BINDING_COUNT) continue;
            // A code outside the keyboard could never be pressed (or would read a mouse or pad
            // button), so that binding keeps its default rather than going dead.
            if (code < KEYCODE_FIRST || code > KEYCODE_LAST) {
                all[k]->mResolvedKeycode = all[k]->mResolvedKeycode_____DEFAULT;
                outOfRange++;
                continue;
            }
            all[k]->mResolvedKeycode = code;
        }
        if (outOfRange > 0)
            cUtil::log(fmt::format("Load defaultKeyboard remapping: {} key codes outside {}..{} kept their defaults",
                                   outOfRange, KEYCODE_FIRST, KEYCODE_LAST));
        return true;
    });
}

void cWindow_KeyboardRemap::resetAllForTest() {
    mHasBeenFullyInit = false;
    mHasLoadedAUserSetting = false;
    mHasAttemptedToLoadedAUserSetting = false;
    // Replacing the wizard bypasses setActive(), so the pause condition has to be cleared
    // separately on the next line.
    mWizard = cWindow_KeyboardRemap_Wizard{};
    cGameTimer::setPauseCondition(cGameTimer::PAUSECONDITION_GUI_CONTROLLER_REMAPPING, false);
    preset_AsDefaultPC();
}

// ---- The wizard ------------------------------------------------------------------------------------

void cWindow_KeyboardRemap_Wizard::request(cPlayer* p) {
    cWindow_KeyboardRemap::fullyInit();
    mLinkedPlayer = p;
    mCurrentlyAssigningIndex = 0;
    // The longer delay keeps a key released just after opening from becoming the first binding.
    // The index is set before sync(), which builds the prompt from it.
    resetDelay(true);
    setActive(true);
    sync();
}

// The open flag and the pause condition must change together; setting mIsOpen alone would leave
// the game's pause out of step with the wizard.
void cWindow_KeyboardRemap_Wizard::setActive(bool on) {
    mIsOpen = on;
    cGameTimer::setPauseCondition(cGameTimer::PAUSECONDITION_GUI_CONTROLLER_REMAPPING, on);
}

void cWindow_KeyboardRemap_Wizard::resetDelay(bool justStarted) {
    mDelaySinceActiveBeforeAcceptingClicks = justStarted ? DELAY_ON_OPEN : DELAY_AFTER_ASSIGN;
}

void cWindow_KeyboardRemap_Wizard::sync(bool) {
    cWindow_KeyboardRemap::fullyInit();
    const auto all = cWindow_KeyboardRemap::allBindings();
    // After the last binding the index is 23, one past the end, and must not be used to index the
    // array.
    if (mCurrentlyAssigningIndex < 0 || mCurrentlyAssigningIndex >= cWindow_KeyboardRemap::BINDING_COUNT) {
        mTextMain = "Please wait...";
    } else {
        const cWindow_KeyboardRemap_Sub* b = all[mCurrentlyAssigningIndex];
        mTextMain = "Press '" + b->mDescriptionString + "'\n\nDefault is: " + b->mDefaultString;
    }
    mPromptVersion++;
}

void cWindow_KeyboardRemap_Wizard::detectButtonPressAndAssign() {
    if (mDelaySinceActiveBeforeAcceptingClicks > 0.0f) return;
    if (mCurrentlyAssigningIndex < 0 || mCurrentlyAssigningIndex >= cWindow_KeyboardRemap::BINDING_COUNT) return;
    // Escape is a key like any other here: the wizard is left with the close button.
    for (int code = cWindow_KeyboardRemap::KEYCODE_FIRST; code <= cWindow_KeyboardRemap::KEYCODE_LAST; ++code) {
        // A key counts on release. If two are released in the same frame, the lower code wins. A
        // key already used by another binding is accepted as well.
        if (!pf::Input::getKeyUp(code)) continue;
        cUtil::log(fmt::format("Key assigned! Index={}", code));
        cWindow_KeyboardRemap::allBindings()[mCurrentlyAssigningIndex]->mResolvedKeycode = code;
        detectButtonPressAndAssign_SetToNext();
        // The index has moved on, so continuing the loop could give a second released key to the
        // next binding, or index past the array after the last one.
        return;
    }
}

// After binding 22 the index becomes 23, the keys are saved and the wizard closes, whether or not
// the write succeeded.
void cWindow_KeyboardRemap_Wizard::detectButtonPressAndAssign_SetToNext() {
    mCurrentlyAssigningIndex++;
    resetDelay(false);
    sync();
    if (mCurrentlyAssigningIndex >= cWindow_KeyboardRemap::BINDING_COUNT) {
        cUtil::log("Keyboard remapping complete.");
        cWindow_KeyboardRemap::saveDefaultMapping();
        setActive(false);
    }
}

bool cWindow_KeyboardRemap_Wizard::button_HandleClick(Button b) {
    // A click during the delay is claimed but has no effect.
    if (mDelaySinceActiveBeforeAcceptingClicks > 0.0f) return true;
    switch (b) {
    case Button::Close:
        // The window plays the back sound.
        setActive(false);
        return true;
    case Button::Default:
        cWindow_KeyboardRemap::preset_AsDefaultPC();
        cWindow_KeyboardRemap::saveDefaultMapping();
        setActive(false);
        return true;
    case Button::Other:
        break;
    }
    return false;
}

void cWindow_KeyboardRemap_Wizard::processClose() {
    // The window plays the back sound.
    setActive(false);
}

void cWindow_KeyboardRemap_Wizard::update(float dt) {
    if (!mIsOpen) return;
    // The value may end slightly below zero, which the tests for more than zero allow. At 0.016
    // seconds a frame, the opening 0.5 takes 32 frames.
    if (mDelaySinceActiveBeforeAcceptingClicks > 0.0f) mDelaySinceActiveBeforeAcceptingClicks -= dt;
}
