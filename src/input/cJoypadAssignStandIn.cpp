/*
 * Decides which seat a joypad serves and carries that out. confirmJoinAtOnce writes a seat number
 * into the pad's column field, and finalSyncAllJoypadAssignments turns the column fields of the
 * detected pads into real links in three passes: release the seats, bind pads in index order, then
 * settle what having or lacking a pad means for each seat. A pad lost while in game goes through
 * the same sync.
 */
#include "input/cJoypadAssignStandIn.h"

#include <fmt/format.h>

#include "core/cUtil.h"
#include "entities/cPlayer.h"
#include "input/cInputManager.h"
#include "input/cInputNeighbours.h"
#include "input/cJoypadDeviceAssigner.h"
#include "rules/cGameChanger.h"
#include "ui/cJoypadWrapper.h"

void cJoypadAssignStandIn::confirmJoinAtOnce(cJoypadDevice* jp) {
    if (!jp) return;
    cPlayer* main = cPlayer::mMainPlayer;
    if (!main) return;
    cJoypadDevice* mainPad = main->mInputManager_Mem ? main->mInputManager_Mem->mJoypadWrapper->mJoypadDevice : nullptr;
    // A pad the main seat still holds but that is no longer detected does not count, so the
    // newcomer gets seat 0 and replaces it.
    const bool mainHasLivePad = mainPad && mainPad->mIsActive_HasBeenDetected;
    // The window would open with this pad in the middle column; confirming at once puts it where a
    // player would most likely move it.
    jp->mWindowJoypadAssignSpecific_CurrentlyAssignedPlayer = mainHasLivePad ? 1 : 0;
    cUtil::log(fmt::format("Joypad #{} confirmed for seat {}", jp->mJoypadIndexID,
                           jp->mWindowJoypadAssignSpecific_CurrentlyAssignedPlayer));
    finalSyncAllJoypadAssignments();
}

void cJoypadAssignStandIn::finalSyncAllJoypadAssignments() {
    for (int s = 0; s < cPlayer::mStaticContainer_TotalPlayers; ++s) {
        cPlayer* p = cPlayer::mStaticContainer_Array[s];
        if (!p || !p->mInputManager_Mem) continue;
        // The last argument is false so the pad keeps its column. With true it would become -1 and
        // the next pass would find no seat for it.
        if (cJoypadDevice* held = p->mInputManager_Mem->mJoypadWrapper->mJoypadDevice)
            held->set_BeingUsed(nullptr, true, false);
    }
    for (int i = 0; i < cJoypadDeviceAssigner::MAX_DEVICES_OVERALL; ++i) {
        cJoypadDevice* jp = cJoypadDeviceAssigner::getSafe(i);
        if (!jp || !jp->mIsActive_HasBeenDetected) continue;
        const int seat = jp->mWindowJoypadAssignSpecific_CurrentlyAssignedPlayer;
        // A column of -1 or past the last seat gives null, and the pad is passed over below.
        cPlayer* p = seat >= 0 && seat < cPlayer::mStaticContainer_TotalPlayers ? cPlayer::mStaticContainer_Array[seat]
                                                                                : nullptr;
        // The first pad by index wins a shared column: if pads 0 and 2 both have column 0, pad 0
        // takes seat 0 and pad 2 stays unbound.
        if (!p || !p->mInputManager_Mem || p->mInputManager_Mem->mJoypadWrapper->mJoypadDevice) continue;
        jp->set_BeingUsed(p, true, true);
        p->mInputManager_Mem->reset_Everything(true, false);
        p->mInputManager_Mem->setMostRecentlyUsedInputMethod_Joypad();
    }
    for (int s = 0; s < cPlayer::mStaticContainer_TotalPlayers; ++s) {
        cPlayer* p = cPlayer::mStaticContainer_Array[s];
        if (!p || !p->mInputManager_Mem) continue;
        cInputManager* im = p->mInputManager_Mem.get();
        const bool hasPad = im->mJoypadWrapper->mJoypadDevice != nullptr;
        if (!hasPad) {
            if (im->mMostRecentlyUsedInputMethod == cInputManager::MOSTRECENTLYUSEDINPUTMETHOD_JOYPAD) {
                if (cUtil::isMobile())
                    im->setMostRecentlyUsedInputMethod_Touch();
                else
                    im->setMostRecentlyUsedInputMethod_MouseKB();
            }
            // The main seat stays even without a pad. Another active seat leaves, through the rule
            // hub when it controls an entity and otherwise by clearing the flags right here.
            if (!p->isMainPlayer() && p->mIsActive_) {
                if (p->mCurrentlyControllingEntity) {
                    cGameChanger::player2_LeaveGame(p);
                } else {
                    cUtil::log("Remove player 2 from game");
                    cPlayer::m2PlayerModeActive = false;
                    p->setPlayerActive(false);
                }
            }
        } else if (!p->isMainPlayer() && !p->mIsActive_) {
            p->setPlayerActive(true);
            cPlayer::m2PlayerModeActive = true;
            // In the game the seat also takes the second player character.
            if (cInputNeighbours::isInGame() && !p->mCurrentlyControllingEntity)
                cGameChanger::player2_JoinGame(p);
            else
                cUtil::log("Add player 2 to game");
        }
    }
}

void cJoypadAssignStandIn::joypadDisconnected(cJoypadDevice* jp) {
    if (!jp) return;
    if (!cInputNeighbours::isInGame()) {
        // Outside the game nothing re-syncs the seats, so the lost pad lets go of its seat here.
        if (jp->mAssignedPlayer) jp->set_BeingUsed(nullptr, true, true);
        return;
    }
    // The caller must have cleared mIsActive_HasBeenDetected first, or the sync would bind the pad
    // to its column's seat again.
    finalSyncAllJoypadAssignments();
}
