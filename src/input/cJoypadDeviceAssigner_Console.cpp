#include "input/cJoypadDeviceAssigner_Console.h"

#include <fmt/format.h>

#include "core/cUtil.h"
#include "entities/cPlayer.h"
#include "input/cInputManager.h"
#include "input/cInputNeighbours.h"
#include "input/cJoypadAssignStandIn.h"
#include "input/cJoypadDeviceAssigner.h"
#include "ui/cJoypadWrapper.h"

namespace {

void releaseSeatPad(cPlayer* p) {
    if (p && p->mInputManager_Mem && p->mInputManager_Mem->mJoypadWrapper->mJoypadDevice)
        p->mInputManager_Mem->mJoypadWrapper->mJoypadDevice->set_BeingUsed(nullptr, true, true);
}

} // namespace

void cJoypadDeviceAssigner_Console::joypad_HandleJoin(int joypadDeviceIndexIn, cPlayer* playerIn) {
    cJoypadDevice* jp = cJoypadDeviceAssigner::getSafe(joypadDeviceIndexIn);
    if (!jp || !playerIn) return;
    if (cInputNeighbours::isInMainMenu()) {
        if (playerIn->isMainPlayer() && cInputNeighbours::saveSlots_Exists()) {
            releaseSeatPad(playerIn);
            jp->set_BeingUsed(playerIn, true, true);
            cInputNeighbours::saveSlots_JoypadNotifyMainPlayerJoined(playerIn, jp);
        }
        return;
    }
    if (!cInputNeighbours::isInGame()) return;
    const bool canJoin = cJoypadDeviceAssigner::canJoinGameAppState();
    cUtil::log(fmt::format("joypad_HandleJoin, is main player={}, can join={}", playerIn->isMainPlayer(), canJoin));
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
    cJoypadAssignStandIn::finalSyncAllJoypadAssignments();
}

void cJoypadDeviceAssigner_Console::joypad_HandleLeave(int joypadDeviceIndexIn) {
    cJoypadDevice* jp = cJoypadDeviceAssigner::getSafe(joypadDeviceIndexIn);
    if (!jp) return;
    cInputNeighbours::platform_SetIgnoreJoinRequestIndex(joypadDeviceIndexIn);
    cPlayer* seat = jp->mAssignedPlayer;
    jp->set_BeingUsed(nullptr, true, true);
    if (seat && cInputNeighbours::isInGame() && !seat->isMainPlayer()) cJoypadAssignStandIn::joypadDisconnected(jp);
}

void cJoypadDeviceAssigner_Console::joypad_HandleLeave_ForcePlayer2() {
    releaseSeatPad(cPlayer::getPlayer2());
    if (cInputNeighbours::isInGame()) cJoypadAssignStandIn::finalSyncAllJoypadAssignments();
}
