/*
 * Turns a console's join and leave reports into seat bindings. A join frees the pad the seat held
 * and then binds the new one. In the main menu this works for the main player while the save slot
 * window exists; in game the main player may join at any time, another player when
 * canJoinGameAppState agrees. A leave frees the pad, and in game cGameChanger is told when the
 * second seat is affected.
 */
#include "input/cJoypadDeviceAssigner_Console.h"

#include <fmt/format.h>

#include "app/api/cAppStatus.h"
#include "core/cUtil.h"
#include "entities/cPlayer.h"
#include "input/cInputManager.h"
#include "input/cJoypadDeviceAssigner.h"
#include "rules/cGameChanger.h"
#include "saves/cPlatform.h"
#include "saves/cWindow_MainMenu_GameSaveSlots.h"
#include "ui/input/cJoypadWrapper.h"

namespace {

void releaseSeatPad(cPlayer* p) {
    if (p && p->mInputManager_Mem && p->mInputManager_Mem->mJoypadWrapper->mJoypadDevice)
        p->mInputManager_Mem->mJoypadWrapper->mJoypadDevice->set_BeingUsed(nullptr, true, true);
}

} // namespace

void cJoypadDeviceAssigner_Console::joypad_HandleJoin(int joypadDeviceIndexIn, cPlayer* playerIn) {
    cJoypadDevice* jp = cJoypadDeviceAssigner::getSafe(joypadDeviceIndexIn);
    if (!jp || !playerIn) return;
    if (cAppStatus::mAppState_QuickBool_IsInMainMenu) {
        cWindow_MainMenu_GameSaveSlots* slots = cWindow_MainMenu_GameSaveSlots::mSpecificClassInstance;
        if (playerIn->isMainPlayer() && slots) {
            // Frees the old pad first, so that the seat does not end up with two pads bound to it.
            releaseSeatPad(playerIn);
            jp->set_BeingUsed(playerIn, true, true);
            slots->joypad_NotifyMainPlayerJoined(playerIn, jp);
        }
        return;
    }
    if (!cAppStatus::mAppState_QuickBool_IsInGame) return;
    const bool canJoin = cJoypadDeviceAssigner::canJoinGameAppState();
    cUtil::log(fmt::format("joypad_HandleJoin, is main player={}, can join={}", playerIn->isMainPlayer(), canJoin));
    // The main seat skips the canJoin test, so its pad can be replaced even during a dialogue or a
    // fade.
    if (playerIn->isMainPlayer()) {
        releaseSeatPad(playerIn);
        jp->set_BeingUsed(playerIn, true, true);
        return;
    }
    if (!canJoin) return;
    releaseSeatPad(playerIn);
    jp->mWindowJoypadAssignSpecific_CurrentlyAssignedPlayer = playerIn->mPlayerIndexInContainer;
    jp->set_BeingUsed(playerIn, true, true);
    cUtil::log("joypad_HandleJoin, second player joins");
    cGameChanger::player_FinalForceSyncAllJoypadAssignments(false);
}

void cJoypadDeviceAssigner_Console::joypad_HandleLeave(int joypadDeviceIndexIn) {
    cJoypadDevice* jp = cJoypadDeviceAssigner::getSafe(joypadDeviceIndexIn);
    if (!jp) return;
    cPlatform::mInput_IgnoreJoinRequest_PlayerJustLeft_JPIndex = joypadDeviceIndexIn;
    // Read before the release below, which is asked to unbind the pad and may clear the pointer.
    cPlayer* seat = jp->mAssignedPlayer;
    jp->set_BeingUsed(nullptr, true, true);
    if (seat && cAppStatus::mAppState_QuickBool_IsInGame && !seat->isMainPlayer())
        cGameChanger::player_JoypadDisconnected(jp);
}

void cJoypadDeviceAssigner_Console::joypad_HandleLeave_ForcePlayer2() {
    releaseSeatPad(cPlayer::getPlayer2());
    if (cAppStatus::mAppState_QuickBool_IsInGame) cGameChanger::player_FinalForceSyncAllJoypadAssignments(false);
}
