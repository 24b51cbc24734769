// The second player's seat: joining and leaving the game, the joypads behind it, and keeping both players in the
// one camera view.
#include <memory>
#include <string>

#include "ambience/cQuickEffect_TeleportNPC_Appear.h"
#include "app/cCore.h"
#include "core/cUtil.h"
#include "entities/cEntity.h"
#include "entities/cEntityData.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "entities/cSpineHelper_TrackAnimContainer.h"
#include "entities/cWaypointCurrentlyFollowing.h"
#include "input/cInputManager.h"
#include "input/cJoypadDevice.h"
#include "input/cJoypadDeviceAssigner.h"
#include "input/cWindow_JoypadAssign.h"
#include "minigames/cards/cCardGameManager.h"
#include "minigames/cards/cWindow_CardSelection.h"
#include "minigames/fishing/cFishingGameManager.h"
#include "platform/Object.h"
#include "platform/SkeletonAnimation.h"
#include "platform/Time.h"
#include "rules/cAction.h"
#include "rules/cActionManager.h"
#include "rules/cGameChanger.h"
#include "rules/cGameChangerBH.h"
#include "saves/cGameSaveManager.h"
#include "saves/cPlatform.h"
#include "story/cWindow_Dialogue.h"
#include "ui/cGUIManager.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/hud/cWindow_Minimap.h"
#include "ui/input/cJoypadWrapper.h"
#include "ui/messages/cWindow_SuperMessage.h"
#include "world/cCamera.h"
#include "world/cFadeManager.h"
#include "world/cMapManager.h"
#include "world/cMapPresenter.h"

namespace {

// The sorting order is taken from the entity's map row plus one, so the effect gets an order just
// above that row's. The platform object's position is preferred, with getPosition() as the
// fallback while there is no object. An entity without a map position gets no effect.
void appearAt(cEntity* e) {
    if (!e || !e->mMapPosition) return;
    cQuickEffect_TeleportNPC_Appear::request(e->object() ? e->object()->position() : e->getPosition(),
                                             cUtil::calcSortingOrderFromMapPosition(e->mMapPosition->mY) + 1);
}

// The casts cut off the fraction, so x 12.9 tests tile 12. One call covers sight-blocking black
// tiles, walls and water.
bool isTileBlocked(float x, float y) {
    return cMapManager::getTileSafe_IsLOSBlack_OR_Wall_OR_Water(static_cast<int>(x), static_cast<int>(y));
}

} // namespace

// Seats the TYPE_PLAYER_2 character from the save in p, places it beside the main player and then
// refreshes what depends on the number of players. player_FinalForceSyncAllJoypadAssignments calls
// it once a second seat holds a pad but has no character. A main seat, or a missing main player,
// is turned away before anything changes.
void cGameChanger::player2_JoinGame(cPlayer* p) {
    cUtil::log("Add player 2 to game");
    cPlayer* main = cPlayer::mMainPlayer;
    if (!p || p->isMainPlayer() || !main) return;
    cPlayer::m2PlayerModeActive = true;
    cEntity* e = cGameSaveManager::playerEntity_GetFromPlayerType(cPlayerData::TYPE_PLAYER_2);
    cUtil::log(std::string("Found entity=") + (e ? "true" : "false"));
    if (!e || !e->mPlayerData) return;
    e->mPlayerData->mPlayerState = cPlayerData::STATE_ACTIVE_IN_PARTY;
    p->mIsActive_ = true;
    // The link runs both ways: the seat points to the entity and the entity points back to the
    // seat. Other methods here follow it from either end, so both have to be set together.
    p->setCurrentlyControllingEntity(e, false);
    e->mControlledByPlayer = p;
    e->setActive(true);
    p->initFromEnterGame();
    bool openAppearance = false;
    // The text "NULL", not an empty string, marks a character that was never named. It gets a
    // default name now, and the request to choose its looks waits until the end of the method,
    // when the character is placed and shown.
    if (e->mPlayerData->mPlayerName == "NULL") {
        e->mPlayerData->mPlayerName = "Second Soul";
        openAppearance = true;
    }
    cEntity* m = main->mCurrentlyControllingEntity;
    if (m && m->mMapPosition) {
        // r is 1 or -1, which picks a side at random. With the main player at x 12.7 and r = 1,
        // tile 13 is tried first and then tile 11. The row is kept as it is, fraction included.
        const float r = cUtil::randomFloat1orMinus1();
        const float y = m->mMapPosition->mY;
        float x = static_cast<float>(static_cast<int>(m->mMapPosition->mX)) + r;
        cMapPosition at(x, y, m->mMapPosition->mMapIndex);
        if (isTileBlocked(x, y)) {
            x = static_cast<float>(static_cast<int>(m->mMapPosition->mX)) - r;
            at.set(x, y, m->mMapPosition->mMapIndex);
            // Walls on both sides: the main player's own spot.
            if (isTileBlocked(x, y)) at = *m->mMapPosition;
        }
        e->mMapPosition->set(at);
        e->setOrmetPosition(e->mMapPosition->getOrmetPosition(), false);
        e->footPosition_Set();
        e->setSortingOrder(0);
    }
    if (e->mEntityData && e->mEntityData->mSpineAnim_OnInit && e->mSpineHelper_Current_Ref)
        e->mEntityData->mSpineAnim_OnInit->play(e->mSpineHelper_Current_Ref);
    cGameChangerBH::equip_SyncAllSpine_FromGameLoad(e);
    e->recalc_Entity(true);
    appearAt(e);
    // Both characters are refreshed, not just the new one, because the switch to two players
    // concerns the main player's name and bar as well.
    e->syncPlayer_EntityNameAndHPBarFromChange();
    if (m) m->syncPlayer_EntityNameAndHPBarFromChange();
    e->syncPlayer_AnimationDeadOrIdleFromEnterGame(true);
    // This has to follow setActive and the placement above, so that the camera picks up the new
    // character at its final spot.
    cCamera::followTargetEntity_ResyncAllActiveEntities(false);
    cPlayerWindowCollection::staticContainer_FinalSyncEverythingNeeded_After2PlayerModeFullyChanged();
    creatureParty_SpawnAllFromPlayer2JoinGame(p);
    if (cWindow_Minimap::mSpecificClassInstance)
        cWindow_Minimap::mSpecificClassInstance->notify_MoveTo2PlayerPosition();
    if (cWindow_CardSelection::mSpecificClassInstance && cWindow_CardSelection::mSpecificClassInstance->mIsActive)
        cWindow_CardSelection::mSpecificClassInstance->sync(false);
    if (main->mInputManager_Mem && main->mInputManager_Mem->mJoypadWrapper &&
        main->mInputManager_Mem->mJoypadWrapper->mJoypadDevice)
        main->mInputManager_Mem->mJoypadWrapper->guiNav_ProcessComeIntoScope_ForceLookForNew(true);
    // Comes last, so the request finds a character that is already linked, placed and synced.
    if (openAppearance) appearance_RequestChange(e);
}

// Undoes player2_JoinGame. It needs an active seat that still controls an entity; a seat without
// one is closed by player_FinalForceSyncAllJoypadAssignments itself. Clearing the links comes
// after the entities are put away, because that work still needs to know whom the seat controlled.
void cGameChanger::player2_LeaveGame(cPlayer* p) {
    if (!p || !p->mIsActive_ || !p->mCurrentlyControllingEntity) return;
    cUtil::log("Remove player 2 from game");
    cPlayer::m2PlayerModeActive = false;
    if (p->mPlayerWindow) p->mPlayerWindow->setActive_(false);
    // Two entities matter here and they may differ: the one the seat controls right now, and the
    // second player's own character from the save. The own character is benched in either case,
    // while a different controlled one stays in the world.
    cEntity* controlled = p->mCurrentlyControllingEntity;
    cEntity* e = cGameSaveManager::playerEntity_GetFromPlayerType(cPlayerData::TYPE_PLAYER_2);
    if (e && e->mPlayerData) {
        e->mPlayerData->mPlayerState = cPlayerData::STATE_BENCHED_AND_HIDDEN;
        // Creatures, mount and fishing are wound up while the character is still active;
        // setActive(false) closes the block.
        creatureParty_DeactivateAllOfLeader(e);
        e->resetFromJustTeleported(false);
        mount_ExitIMMEDIATELY_NoAnimation(e, false);
        if (e->isFishing()) cFishingGameManager::deactivate_IfEntity(e);
        e->setActive(false);
    }
    if (controlled && controlled != e) {
        // The seat held the companion: it goes back to the AI and follows.
        controlled->player_RemoveControllingPlayer(p);
        if (controlled->mPlayerData && controlled->mIsActive)
            controlled->mPlayerData->mPlayerState = cPlayerData::STATE_ACTIVE_IN_PARTY;
        controlled->resetFromJustTeleported(false);
        controlled->syncPlayer_EntityNameAndHPBarFromChange();
        // This one stays visible, so it gets a normal request to dismount, unlike the benched
        // character above, which is taken off its mount at once without animation.
        mount_RequestExit(controlled, nullptr, true);
        if (controlled->isFishing()) cFishingGameManager::deactivate_IfEntity(controlled);
    }
    p->mIsActive_ = false;
    // The pointer is tested again because the calls above may already have loosened the link.
    if (p->mCurrentlyControllingEntity) p->mCurrentlyControllingEntity->player_RemoveControllingPlayer(p);
    p->setCurrentlyControllingEntity(nullptr, false);
    p->setPlayerActive(false);
    for (cEntity* pe : cGameSaveManager::mPlayerEntitiesInGameSave)
        if (pe && pe->mPlayerData && pe->mIsActive) pe->syncPlayer_EntityNameAndHPBarFromChange();
    cGUIManager::notifyPlayer2LeftGame(p);
    cPlayerWindowCollection::staticContainer_SetFullscreenOrSmall();
    cPlayerWindowCollection::staticContainer_FinalSyncEverythingNeeded_After2PlayerModeFullyChanged();
    // A card game is stopped only if the benched character sits at one of its two places. A game
    // between others goes on.
    if (cCardGameManager::isActive() && e && e->mPlayerData &&
        (cCardGameManager::mPlayer1.mBelongTo_Player == e->mPlayerData ||
         cCardGameManager::mPlayer2.mBelongTo_Player == e->mPlayerData))
        cCardGameManager::request_Quit(false);
    if (cWindow_Minimap::mSpecificClassInstance)
        cWindow_Minimap::mSpecificClassInstance->notify_MoveToOriginalPosition();
    // The leaving seat was set inactive further up, so it no longer counts here. If the main
    // player lies dead and only the second player was still alive, nobody is left to carry on once
    // that seat is gone, and the respawn has to start from here.
    bool someoneCarriesOn = false;
    for (int s = 0; s < cPlayer::mStaticContainer_TotalPlayers; ++s) {
        cPlayer* seat = cPlayer::mStaticContainer_Array[static_cast<size_t>(s)];
        cEntity* se = seat && seat->mIsActive_ ? seat->mCurrentlyControllingEntity : nullptr;
        if (se && se->mIsActive && !se->mIsDead) someoneCarriesOn = true;
    }
    if (someoneCarriesOn) {
        cCamera::followTargetEntity_ResyncAllActiveEntities(false);
    } else {
        // Everyone left is dead: the fade ends in the respawn of all players.
        cFadeManager::request_FadeToBlack(
            0.44f,
            std::make_shared<cAction>(cActionManager::GAME_PLAYER_RESPAWNALLPLAYERS_FROMDEATHSCREENFADE, 0, 0.0f,
                                      nullptr, 0, 1.0f, nullptr),
            nullptr, false);
        cCamera::followTargetEntity_ClearAll();
    }
    // Requested at the very end, so the save is asked for only after the character is benched and
    // the seat is empty.
    cGameSaveManager::autoSave_Request(true);
}

// Handles the second player's own wish to leave. It does not call player2_LeaveGame directly but
// takes the pad away, and the seat follows from that. Outside a game, or when the second seat
// holds no pad, nothing happens.
void cGameChanger::player_ForcePlayer2LeaveGame_FromDropOut() {
    if (!cCore::mAppState_QuickBool_IsInGame) return;
    cPlayer* p2 = cPlayer::getPlayer2();
    cJoypadDevice* jp = p2 && p2->mIsActive_ && p2->mInputManager_Mem && p2->mInputManager_Mem->mJoypadWrapper
                            ? p2->mInputManager_Mem->mJoypadWrapper->mJoypadDevice
                            : nullptr;
    if (!jp) return;
    // Set before the pad is let go, because letting go may run the whole leaving sequence before
    // this method returns.
    cPlatform::mInput_Player2HasJustLeftManuallyFromDropOut = true;
    cUtil::log("P2 leave game - player_ForcePlayer2LeaveGame_FromDropOut");
    if (!cUtil::isConsole()) {
        // Marking the pad undetected reaches player_JoypadDisconnected, whose final sync lets the seat go.
        cJoypadDeviceAssigner::setJoypad_Detected(jp, false);
    } else {
        // The console branch does not mark the pad as undetected. Its index is stored first, and
        // then the pad is released from its seat.
        cPlatform::mInput_IgnoreJoinRequest_PlayerJustLeft_JPIndex = jp->mJoypadIndexID;
        jp->set_BeingUsed(nullptr, true, true);
    }
}

// Brings the players together again when one falls outside the shared view. One seat becomes the
// anchor and every other living character is sent to its tile. The order of choice is a busy seat,
// then the partner of a seat that has stood still, then the main player. With one player there is
// nobody to move to, so it only logs, and p matters for that line alone.
void cGameChanger::player_HandlePlayerOutOfCameraBounds(cPlayer* p) {
    if (!p) return;
    if (!cPlayer::m2PlayerModeActive) {
        // The physics step asks every step while the player stands outside the view: one line a second is
        // enough to see it happen without flooding the log. A clock that went back (a new run) logs at once.
        const double now = pf::Time::unscaledTime();
        // With the last line at 10.0, a call at 10.4 is dropped and one at 11.0 logs. A negative
        // stored time means that nothing was logged yet.
        if (mPlayerOutOfBounds_LastLogTime >= 0 && now >= mPlayerOutOfBounds_LastLogTime &&
            now - mPlayerOutOfBounds_LastLogTime < 1.0)
            return;
        mPlayerOutOfBounds_LastLogTime = now;
        const cEntity* e = p->mCurrentlyControllingEntity;
        cUtil::log(std::string("ERROR - player out of bounds in 1player mode! ") +
                   (e ? e->getName_CharacterNameIfPossible() : std::string()));
        return;
    }
    // Yields the seat's character only if the seat is active and the character is active and
    // alive. A null result therefore means that this seat can neither attract nor be moved.
    auto livingEntity = [](cPlayer* seat) -> cEntity* {
        cEntity* e = seat && seat->mIsActive_ ? seat->mCurrentlyControllingEntity : nullptr;
        return e && e->mIsActive && !e->mIsDead ? e : nullptr;
    };
    cPlayer* anchor = nullptr;
    for (int s = 0; s < cPlayer::mStaticContainer_TotalPlayers && !anchor; ++s) {
        cPlayer* seat = cPlayer::mStaticContainer_Array[static_cast<size_t>(s)];
        cEntity* e = livingEntity(seat);
        if (!e) continue;
        const cWindow_Dialogue* box = cWindow_Dialogue::mSpecificClassInstance;
        const bool dialogue = box && box->mIsActive && box->mLinkedPlayer == seat;
        // Moving a character with an open window, a running dialogue or a fishing line would tear
        // it out of what it is doing, so the other one comes to it. If both are busy, the lower
        // seat wins, since the loop ends at the first anchor.
        const bool busy =
            (seat->mPlayerWindow && seat->mPlayerWindow->mAreAnyPlayerWindowsOpen) || dialogue || e->isFishing();
        if (busy) anchor = seat;
    }
    for (int s = 0; s < cPlayer::mStaticContainer_TotalPlayers && !anchor; ++s) {
        cPlayer* seat = cPlayer::mStaticContainer_Array[static_cast<size_t>(s)];
        cEntity* e = livingEntity(seat);
        // A value of exactly 5 does not count as standing still yet. If both have stood still for
        // longer, the lower seat is looked at first, so its partner becomes the anchor.
        if (!e || !e->mPlayerData || e->mPlayerData->mTimeSinceLastMoved <= 5.0f) continue;
        // The one standing still is pulled to the one who walked away.
        cPlayer* other = seat->getOtherCardGamePlayer();
        if (livingEntity(other)) anchor = other;
    }
    if (!anchor) anchor = cPlayer::mMainPlayer;
    cEntity* to = anchor ? anchor->mCurrentlyControllingEntity : nullptr;
    if (!to || !to->mMapPosition) return;
    for (int s = 0; s < cPlayer::mStaticContainer_TotalPlayers; ++s) {
        cPlayer* seat = cPlayer::mStaticContainer_Array[static_cast<size_t>(s)];
        if (seat == anchor) continue;
        cEntity* e = livingEntity(seat);
        if (!e) continue;
        // The target is a whole tile: an anchor at 12.7, 8.3 draws the others to 12, 8 on its own
        // map.
        teleport_SendEntityTo(e, static_cast<float>(static_cast<int>(to->mMapPosition->mX)),
                              static_cast<float>(static_cast<int>(to->mMapPosition->mY)), to->mMapPosition->mMapIndex,
                              false);
    }
    appearAt(to);
}

// Brings seats and pads into agreement in two passes. The first, run only on request, deals the
// pads out again by the columns of the assign window. The second always runs and draws the
// consequences: a second seat without a pad leaves, and one with a pad but no character joins.
void cGameChanger::player_FinalForceSyncAllJoypadAssignments(bool doChecksFromJoypadAssignWindow) {
    if (doChecksFromJoypadAssignWindow) {
        // Every seat lets go first, so a pad moved between columns is never held by two seats.
        for (int s = 0; s < cPlayer::mStaticContainer_TotalPlayers; ++s) {
            cPlayer* p = cPlayer::mStaticContainer_Array[s];
            if (!p || !p->mInputManager_Mem) continue;
            if (cJoypadDevice* held = p->mInputManager_Mem->mJoypadWrapper->mJoypadDevice)
                held->set_BeingUsed(nullptr, true, false);
        }
        for (int i = 0; i < cJoypadDeviceAssigner::MAX_DEVICES_OVERALL; ++i) {
            cJoypadDevice* jp = cJoypadDeviceAssigner::getSafe(i);
            // A pad that was just lost is skipped here. Its seat, emptied by the loop above, stays
            // empty and is treated as lost in the second pass.
            if (!jp || !jp->mIsActive_HasBeenDetected) continue;
            const int seat = jp->mWindowJoypadAssignSpecific_CurrentlyAssignedPlayer;
            cPlayer* p = seat >= 0 && seat < cPlayer::mStaticContainer_TotalPlayers
                             ? cPlayer::mStaticContainer_Array[seat]
                             : nullptr;
            // A seat takes one pad only. If two pads stand in the same column, the one with the
            // lower device index gets it and the other stays free. A column number outside the
            // seats also leaves the pad free.
            if (!p || !p->mInputManager_Mem || p->mInputManager_Mem->mJoypadWrapper->mJoypadDevice) continue;
            jp->set_BeingUsed(p, true, true);
            p->mInputManager_Mem->reset_Everything(true, false);
            p->mInputManager_Mem->setMostRecentlyUsedInputMethod_Joypad();
            p->mInputManager_Mem->mJoypadWrapper->guiNav_ProcessComeIntoScope_ForceLookForNew(true);
        }
    }
    for (int s = 0; s < cPlayer::mStaticContainer_TotalPlayers; ++s) {
        cPlayer* p = cPlayer::mStaticContainer_Array[s];
        if (!p || !p->mInputManager_Mem) continue;
        cInputManager* im = p->mInputManager_Mem.get();
        if (!im->mJoypadWrapper->mJoypadDevice) {
            if (p->isMainPlayer() && cUtil::isConsole()) {
                cUtil::log("TODO: No controller for player 1!");
            } else if (im->mMostRecentlyUsedInputMethod == cInputManager::MOSTRECENTLYUSEDINPUTMETHOD_JOYPAD) {
                // Only a player who last used the pad is switched over; someone already on touch
                // or mouse and keyboard keeps that method. A main player on a console is not
                // switched at all and gets the message at the end instead.
                if (cUtil::isMobile())
                    im->setMostRecentlyUsedInputMethod_Touch();
                else
                    im->setMostRecentlyUsedInputMethod_MouseKB();
            }
            if (!p->isMainPlayer() && p->mIsActive_) {
                if (p->mCurrentlyControllingEntity) {
                    player2_LeaveGame(p);
                } else {
                    // Outside a game the seat has no character to put away.
                    cUtil::log("Remove player 2 from game");
                    cPlayer::m2PlayerModeActive = false;
                    p->setPlayerActive(false);
                }
            }
        } else if (!p->isMainPlayer() && !p->mCurrentlyControllingEntity) {
            // Reached only while the seat has no character, so repeated syncs do not join the same
            // player twice.
            p->mIsActive_ = true;
            if (cCore::mAppState_QuickBool_IsInGame) {
                player2_JoinGame(p);
            } else {
                // Outside a game the seat only takes its pad; its character joins with the game.
                cPlayer::m2PlayerModeActive = true;
                cUtil::log("Add player 2 to game");
            }
        }
    }
    cPlayer* main = cPlayer::mMainPlayer;
    if (main && main->mIsActive_ && main->mInputManager_Mem &&
        !main->mInputManager_Mem->mJoypadWrapper->mJoypadDevice && cUtil::isConsole())
        cWindow_SuperMessage::request(cWindow_SuperMessage::TYPE_MAINPLAYER_LOSTJOYPAD, "");
}
// An open window receives the pad in every case. The conditions further down only decide whether a
// closed window may open: not over a critical window, a dark fade or a map change, and not on
// consoles.
void cGameChanger::player_AssignWindow_ShowFromNewJoypadRequest(cJoypadDevice* jp) {
    cWindow_JoypadAssign* w = cWindow_JoypadAssign::mSpecificClassInstance;
    if (!w || !jp) return;
    if (w->mIsActive) {
        w->notifyJoypadEnteredOrConfirmed(jp);
        return;
    }
    if (cGUIManager::mWindowContainer_AreAnyCriticalWindowsOpen || cFadeManager::isCurrentlyFadingToBlack() ||
        cFadeManager::isCurrentlyFadingFromBlack_AndKindaVeryDarkStill() || cUtil::isChangingMapOrStage() ||
        cUtil::isConsole())
        return;
    w->setActive(true, false);
}
// The columns are read after the window has closed, so closing it must leave each pad's assigned
// player untouched.
void cGameChanger::player_AssignWindow_HandleComplete() {
    if (cWindow_JoypadAssign* w = cWindow_JoypadAssign::mSpecificClassInstance) w->setActive(false, false);
    player_FinalForceSyncAllJoypadAssignments(true);
}
void cGameChanger::player_JoypadDisconnected(cJoypadDevice* jp) {
    if (!jp) return;
    if (!cCore::mAppState_QuickBool_IsInGame) {
        // Outside the game no final sync runs, so the lost pad lets go of its seat here.
        if (jp->mAssignedPlayer) jp->set_BeingUsed(nullptr, true, true);
        return;
    }
    // While the players are still sorting their pads, only the window is refreshed. The seats
    // change when player_AssignWindow_HandleComplete runs the final sync.
    if (cWindow_JoypadAssign::isOpen()) {
        cWindow_JoypadAssign::mSpecificClassInstance->sync(false);
        return;
    }
    // On consoles the pads are not dealt out again by column; the sync only reacts to seats that
    // now lack one.
    player_FinalForceSyncAllJoypadAssignments(!cUtil::isConsole());
}

void cGameChanger::player_ClearAllPlayerWaypoints(bool setAsStopMovingToo) {
    for (cEntity* e : cGameSaveManager::mPlayerEntitiesInGameSave) {
        if (!e || !e->mPlayerData) continue;
        e->waypoint_Discard();
        if (setAsStopMovingToo) e->animation_SetMoving(0);
    }
}

namespace {

// Puts the entity on route w through the follower object that waypoint_Get returns. With
// processActions false the entity walks the route without triggering its actions.
void followRoute(cEntity* e, cWaypointData* w, float speedMult, float delay, bool processActions) {
    cWaypointCurrentlyFollowing* f = e->waypoint_Get();
    if (!f) return;
    f->setWaypoint(f->mCurrent_Override, w, true, speedMult, true, delay, processActions);
    e->mWaypoint_Following = f;
}

} // namespace

// Sends the whole active party along one route. The lead starts at once and is the only one to run
// the route's actions, so they are not repeated for each follower.
void cGameChanger::player_SetAllPlayerWaypoints(cEntity* mainEntityIn, cWaypointData* w, float speedMult) {
    if (!mainEntityIn || !mainEntityIn->mPlayerData || !w || !mainEntityIn->mMapPosition) return;
    followRoute(mainEntityIn, w, speedMult, 0.0f, true);
    float delay = 0.5f;
    for (cEntity* e : cGameSaveManager::mPlayerEntitiesInGameSave) {
        if (!e || e == mainEntityIn || !e->mPlayerData || e->mIsDead ||
            e->mPlayerData->mPlayerState != cPlayerData::STATE_ACTIVE_IN_PARTY)
            continue;
        // Followers are first gathered on the lead's tile, so that all of them start the route
        // from the same place.
        teleport_SendEntityTo(e, static_cast<float>(static_cast<int>(mainEntityIn->mMapPosition->mX)),
                              static_cast<float>(static_cast<int>(mainEntityIn->mMapPosition->mY)),
                              mainEntityIn->mMapPosition->mMapIndex, false);
        followRoute(e, w, speedMult, delay, false);
        // The first follower waits 0.5, the second 1.0, the third 1.5, which spreads them into a
        // line. Skipped members do not use up a step.
        delay += 0.5f;
    }
}
