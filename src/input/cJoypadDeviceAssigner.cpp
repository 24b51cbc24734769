/*
 * Keeps the pad slots in step with the platform's list of joystick names and decides what a press
 * on a free pad leads to. Each tick first asks the free, detected pads for a join request, then
 * fetches the names again and marks slots as detected or lost. A request goes to the save slot
 * window in the main menu, and in game to the main player or the assign window. While a remap is
 * running, the tick feeds the remap wizard instead. The device array and the count of detected
 * pads are static state shared by all these functions.
 */
#include "input/cJoypadDeviceAssigner.h"

#include <fmt/format.h>

#include "app/api/cAppStatus.h"
#include "core/cTextCol.h"
#include "core/cUtil.h"
#include "entities/cPlayer.h"
#include "input/cWindow_GamepadRemap.h"
#include "minigames/cards/cCardGameManager.h"
#include "platform/Input.h"
#include "rules/cGameChanger.h"
#include "saves/cGameSaveManager.h"
#include "saves/cWindow_MainMenu_GameSaveSlots.h"
#include "story/cDialogueManager.h"
#include "world/cFadeManager.h"

// Must run before the first tick, since updateManual does nothing until the flag is set. A second
// call would destroy devices that seats may still point to.
void cJoypadDeviceAssigner::init() {
    mHasBeenInit = true;
    for (int i = 0; i < MAX_DEVICES_OVERALL; ++i)
        mJoypadDeviceArray[i] = std::make_unique<cJoypadDevice>(i);
}

void cJoypadDeviceAssigner::resetAllForTest() {
    for (auto& d : mJoypadDeviceArray)
        d.reset();
    mHasBeenInit = false;
    mTotalDevicesFoundThisSession = 0;
    mCurrentJoypadNames.reset();
    DEBUG_LOG_JOYPADS = false;
}

cJoypadDevice* cJoypadDeviceAssigner::get(int indexIn) {
    // No range check: the index must be 0 to 7. The result is null before init has run.
    return mJoypadDeviceArray[indexIn].get();
}

cJoypadDevice* cJoypadDeviceAssigner::getSafe(int indexIn) {
    if (indexIn < 0 || indexIn >= MAX_DEVICES_OVERALL) return nullptr;
    return mJoypadDeviceArray[indexIn].get();
}

// Steps through the pads with a cursor kept by the caller, starting at 0. With pads detected in
// slots 1 and 4, the calls return slot 1 (cursor 2), slot 4 (cursor 5), then null (cursor 9).
cJoypadDevice* cJoypadDeviceAssigner::getNextUsingOrDetectedJoypad(int& currentIndexIn) {
    if (currentIndexIn < 0 || currentIndexIn >= MAX_DEVICES_OVERALL) return nullptr;
    for (int i = currentIndexIn; i < MAX_DEVICES_OVERALL; ++i) {
        cJoypadDevice* d = mJoypadDeviceArray[i].get();
        if (d && d->mIsActive_HasBeenDetected) {
            currentIndexIn = i + 1;
            return d;
        }
    }
    // Past the valid range, so a further call with this cursor returns null at once.
    currentIndexIn = MAX_DEVICES_OVERALL + 1;
    return nullptr;
}

cJoypadDevice* cJoypadDeviceAssigner::getNextDetected_ONLY_Joypad(int& currentIndexIn) {
    if (currentIndexIn < 0 || currentIndexIn >= MAX_DEVICES_OVERALL) return nullptr;
    for (int i = currentIndexIn; i < MAX_DEVICES_OVERALL; ++i) {
        cJoypadDevice* d = mJoypadDeviceArray[i].get();
        // Unlike the function above, this one passes over pads that are already in use.
        if (d && d->mIsActive_HasBeenDetected && !d->mIsActive_IsBeingUsed) {
            currentIndexIn = i + 1;
            return d;
        }
    }
    currentIndexIn = MAX_DEVICES_OVERALL + 1;
    return nullptr;
}

void cJoypadDeviceAssigner::setJoypad_BeingUsed(cJoypadDevice* jp, cPlayer* p) {
    if (jp) jp->set_BeingUsed(p, true, true);
}

void cJoypadDeviceAssigner::allJoypads_Unassign() {
    for (auto& d : mJoypadDeviceArray) {
        if (!d) continue;
        d->set_BeingUsed(nullptr, true, true);
        d->mWindowJoypadAssignSpecific_CurrentlyAssignedPlayer = -1;
        // On a console the pad also counts as undetected, which lowers the total and reports a
        // disconnect. Elsewhere it stays detected and can ask to join again.
        if (cUtil::isConsole()) setJoypad_Detected(d.get(), false);
    }
}

void cJoypadDeviceAssigner::setJoypad_Detected(cJoypadDevice* jp, bool valIn) {
    // Every poll calls this for the listed slots, so an unchanged state must do nothing. Otherwise
    // the total would grow each frame and the disconnect would be reported again and again.
    if (!jp || valIn == jp->mIsActive_HasBeenDetected) return;
    if (valIn) {
        // A fifth pad is refused silently and retried in every poll until one of the four goes.
        if (mTotalDevicesFoundThisSession >= MAX_DEVICES_ACTIVE) return;
        jp->mWindowJoypadAssignSpecific_CurrentlyAssignedPlayer = -1;
        jp->mIsActive_HasBeenDetected = true;
        mTotalDevicesFoundThisSession++;
        // The list can be absent or shorter than the slot number; slot 5 is then named "Joypad#5".
        if (mCurrentJoypadNames && jp->mJoypadIndexID < static_cast<int>(mCurrentJoypadNames->size()))
            jp->mDeviceName = (*mCurrentJoypadNames)[jp->mJoypadIndexID];
        else
            jp->mDeviceName = fmt::format("Joypad#{}", jp->mJoypadIndexID);
        cUtil::log(cTextCol::green(
            fmt::format("Joypad #{} has been set Active! Name={}", jp->mJoypadIndexID, jp->mDeviceName)));
        return;
    }
    // The flags and the total are settled before cGameChanger is told, so its handler sees the pad
    // as already gone. mAssignedPlayer is not touched here, which leaves the handler a way to tell
    // whose pad it was.
    jp->mIsActive_HasBeenDetected = false;
    jp->mIsActive_IsBeingUsed = false;
    jp->mWindowJoypadAssignSpecific_CurrentlyAssignedPlayer = -1;
    if (mTotalDevicesFoundThisSession > 0) mTotalDevicesFoundThisSession--;
    // An unplugged pad reports nothing more, so whatever it held must not stay held.
    jp->allButtons_Reset();
    cUtil::log(
        cTextCol::red(fmt::format("Joypad #{} has been set inactive! Name={}", jp->mJoypadIndexID, jp->mDeviceName)));
    cGameChanger::player_JoypadDisconnected(jp);
}

bool cJoypadDeviceAssigner::canJoinGameAppState() {
    if (!cAppStatus::mAppState_QuickBool_IsInGame) return false;
    // Once two-player mode is active, the card game, fade, dialogue and waypoint checks below no
    // longer hold a join back.
    if (cPlayer::m2PlayerModeActive) return true;
    return !cCardGameManager::isActive() && !cFadeManager::isCurrentlyFadingToBlack() &&
           !cDialogueManager::isActive() && !cGameSaveManager::playerEntity_AreAnyFollowingAWaypoint();
}

void cJoypadDeviceAssigner::setJoypad_JoinGame(cJoypadDevice* jp) {
    if (!jp) return;
    cUtil::log(fmt::format("Joypad #{} Has requested to join the game", jp->mJoypadIndexID));
    if (cAppStatus::mAppState_QuickBool_IsInMainMenu) {
        // Without an open save slot window the request is dropped, and the player has to press
        // again.
        if (cWindow_MainMenu_GameSaveSlots::mSpecificClassInstance)
            cWindow_MainMenu_GameSaveSlots::mSpecificClassInstance->joypad_RequestJoin(jp);
        return;
    }
    if (cAppStatus::mAppState_QuickBool_IsInGame && canJoinGameAppState()) {
        // On mobile the pad goes straight to the main player; other platforms ask which seat it is
        // for.
        if (cUtil::isMobile()) {
            if (cPlayer::mMainPlayer) jp->set_BeingUsed(cPlayer::mMainPlayer, true, true);
        } else {
            cGameChanger::player_AssignWindow_ShowFromNewJoypadRequest(jp);
        }
    }
}

void cJoypadDeviceAssigner::refreshNames() {
    mCurrentJoypadNames = pf::Input::joystickNames();
}

void cJoypadDeviceAssigner::updateManual() {
    if (!mHasBeenInit) return;
    // During a remap, presses must answer the prompt and not count as join requests. Detection
    // rests too, so the names are fetched here to learn which pads to listen to.
    if (cWindow_GamepadRemap::isRemapping()) {
        refreshNames();
        const int n = mCurrentJoypadNames ? static_cast<int>(mCurrentJoypadNames->size()) : 0;
        for (int i = 0; i < n && i < MAX_DEVICES_OVERALL; ++i)
            if (!(*mCurrentJoypadNames)[i].empty()) cWindow_GamepadRemap::detectButtonPressAndAssign(i);
        return;
    }
    if (!cAppStatus::mAppState_QuickBool_IsInMainMenu && !cAppStatus::mAppState_QuickBool_IsInGame) return;
    // Runs before the names are polled, so a pad plugged in this frame can ask to join in the next
    // frame at the earliest.
    for (auto& d : mJoypadDeviceArray) {
        if (!d || !d->mIsActive_HasBeenDetected || d->mIsActive_IsBeingUsed) continue;
        if (d->allButtons_Update_AsDetectedButNotBeingUsed_ReturnTrueForRequestToJoinGame())
            setJoypad_JoinGame(d.get());
    }
    updateManual_AsPCAndroid();
}

void cJoypadDeviceAssigner::updateManual_AsPCAndroid() {
    refreshNames();
    if (DEBUG_LOG_JOYPADS && cUtil::isUniversalTimeActiveThisFrame_1500ms()) util_LogJoypadNames();
    if (mCurrentJoypadNames) {
        const int n = static_cast<int>(mCurrentJoypadNames->size());
        // An empty name marks a slot with no pad. Slots keep their place in the list, so the list
        // index is the slot index.
        for (int i = 0; i < n && i < MAX_DEVICES_OVERALL; ++i)
            setJoypad_Detected(mJoypadDeviceArray[i].get(), !(*mCurrentJoypadNames)[i].empty());
    } else {
        for (auto& d : mJoypadDeviceArray)
            setJoypad_Detected(d.get(), false);
    }
}

void cJoypadDeviceAssigner::util_LogJoypadNames() {
    cUtil::log(std::string(72, '%'));
    if (!mCurrentJoypadNames) {
        cUtil::log("No Joysticks (null)");
        return;
    }
    if (mCurrentJoypadNames->empty()) {
        cUtil::log("No Joysticks (0 length)");
        return;
    }
    for (size_t i = 0; i < mCurrentJoypadNames->size(); ++i)
        cUtil::log(fmt::format("Joystick name #{} = {}", i, (*mCurrentJoypadNames)[i]));
}
