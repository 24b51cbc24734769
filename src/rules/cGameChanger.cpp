#include "rules/cGameChanger.h"

#include "entities/cPlayer.h"

#include "core/cGameSettings.h"
#include "items/cInventory.h"
#include "items/cItemData.h"
#include "platform/Log.h"
#include "rules/cAction.h"
#include "rules/cActionManager.h"
#include "story/DBAchievement.h"
#include "story/DBSwitch.h"
#include "story/cSwitchData.h"

cGameChanger::~cGameChanger() {
    if (mInstance == this) mInstance = nullptr;
}

void cGameChanger::updateManual() {
    mCreatureRespawnMessage_ShownThisFrame = false;
}

// The rule families below belong to the rule hub, combat, items and story subsystems. Until each
// arrives, its requests change nothing and report that nothing was done.

bool cGameChanger::ability_ProcessUse(cAbilityData*, cEntity*, bool) {
    return false;
}
void cGameChanger::ability_RemoveStealthIfHaveIt(cEntity*) {}
void cGameChanger::death_HandleDeath_AnimationFinished(cEntity*) {}
void cGameChanger::death_HandleDeath(cEntity*, cEntity*, bool) {}
void cGameChanger::death_RespawnAllPlayerEntities(bool, bool, const cMapPosition*, bool, bool, bool) {}
void cGameChanger::fall_RequestFall(cEntity*) {}
bool cGameChanger::modifyHP_Percent(cEntity*, float, cEntity*, bool, bool) {
    return false;
}
bool cGameChanger::modifyHP(cEntity*, float, cEntity*, bool, bool) {
    return false;
}
bool cGameChanger::modifySP(cEntity*, float) {
    return false;
}
void cGameChanger::regen_Process_Player_HP(cEntity*) {}
void cGameChanger::regen_Process_Player_MP_SP(cEntity*) {}
void cGameChanger::skill_GiveExp(cEntity*, cSkillData*, float, float, bool) {}
void cGameChanger::soulBind_ProcessComplete(cPlayerData*, cSoulBindData*, cItemData*, bool) {}
cStatus* cGameChanger::status_Add(cEntity*, cStatusData*, bool& wasNewOut, float, bool, cEntity*, bool, bool) {
    wasNewOut = false;
    return nullptr;
}

void cGameChanger::mount_ExitIMMEDIATELY_NoAnimation(cEntity*, bool) {}
bool cGameChanger::mount_MinecartHelper_ResolveNextTarget(cEntity*) {
    return false;
}
void cGameChanger::mount_MinecartHelper_SetMinecartAsAboutToMove(cMapObject*, bool) {}
bool cGameChanger::mount_RequestEnter(cEntity*, cMapObject*, bool) {
    return false;
}
bool cGameChanger::mount_RequestEnter(cPlayer*, cEntity*, bool) {
    return false;
}
void cGameChanger::mount_RequestEnter_ReachedTopOfJump(cEntity*) {}
void cGameChanger::mount_RequestEnter_EntityFinishedEntering(cEntity*) {}
void cGameChanger::mount_RequestEnter_StartupComple(cEntity*) {}
bool cGameChanger::mount_RequestExit(cEntity*) {
    return false;
}
void cGameChanger::mount_RequestExit_FinishedAutoMove(cEntity*) {}
void cGameChanger::mount_RequestExit_EntityFinishedExitng(cEntity*) {}
void cGameChanger::mount_SetupMountee_Deactivated(cEntity*) {}

void cGameChanger::player2_JoinGame(cPlayer* p) {
    cPlayer::seat2_Join(p);
}
void cGameChanger::player2_LeaveGame(cPlayer* p) {
    cPlayer::seat2_Leave(p);
}
void cGameChanger::player_FinalForceSyncAllJoypadAssignments(bool) {}
void cGameChanger::player_HandlePlayerOutOfCameraBounds(cPlayer*) {}
void cGameChanger::player_AssignWindow_ShowFromNewJoypadRequest() {}
void cGameChanger::player_JoypadDisconnected(cPlayer*) {}
bool cGameChanger::companion_ToggleControlling(cPlayer*) {
    return false;
}
bool cGameChanger::hotbar_RequestProcess(cEntity*, int) {
    return false;
}

void cGameChanger::teleport_SendEntityTo(cEntity*, float, float, int, bool) {}
void cGameChanger::teleport_SendOutOfScopeCharacterTo(cCharacterData*, float, float, int) {}

bool cGameChanger::item_RequestUseItem(cItemData*, cEntity*, bool) {
    return false;
}
void cGameChanger::itemDrops_HandleDropsFromDeadEnemy(cEntity*) {}
void cGameChanger::itemDrops_HandleDropsFromDeadMapObject(cMapObject*) {}
bool cGameChanger::itemMap_RequestPickUp(cMapItem*, cEntity*, bool) {
    return false;
}
void cGameChanger::itemMap_SpawnOntoGround(const cMapPosition*, cItem*, bool, bool, cEntity*) {}
cItem* cGameChanger::itemMap_SpawnOntoGround(const cMapPosition*, cItemData*, int64_t, bool, bool, bool, bool, cEntity*,
                                             const cMapPosition*, cEntity*) {
    return nullptr;
}
// Hiding the item's live view comes with the dropped-item views of the map. LATER(world)
void cGameChanger::itemMap_RemoveItem(cItem* itemIn) {
    if (itemIn) itemIn->reset();
}
void cGameChanger::item_NotifyJustReceived(cItem*, int64_t, int) {}
// Worn equipment, the hotbar and the enchanting window listen here once they exist. LATER(items)
void cGameChanger::item_NotifyAboutToBeRemoved(cItem*) {}
// The found flag is set here; the journal notice comes with item use. LATER(items)
void cGameChanger::item_SetHasFoundItem(cItemData* itemDataIn, cEntity*) {
    if (itemDataIn) itemDataIn->mCurrentGame_HasFoundOne = true;
}
void cGameChanger::treasure_ProcessTreasure(cEntity*, cTreasureData*, cMapObject*) {}
void cGameChanger::reward_Give__DontCallOutisdeAllPlayers(cPlayerData*, cReward*, bool, bool) {}
void cGameChanger::recipe_Unlock_FromAction(int) {}

void cGameChanger::audio_PlayFootstep(cEntity*, float, cAudioClipGroup*) {}
// The phone frame-rate target (30 when on, 60 when off) is set by the platform layer's frame loop.
void cGameChanger::batterSaver_Set(bool valIn) {
    cGameSettings::RULE_BATTERYSAVER_ENABLED_MOBILEONLY = valIn;
}
bool cGameChanger::lock_RequestUnlock_ReturnTrueForUnlocked(cLock* lockIn, cEntity*, bool, bool) {
    // No lock means nothing stands in the way; evaluating a real lock needs the player data rules.
    return lockIn == nullptr;
}
void cGameChanger::mapObject_ModifyHP(float, cMapObject*) {}
void cGameChanger::schedule_SetState(cEntity*, cCharacterData*, int) {}

bool cGameChanger::switch_LEVELTEMPORARY_Process_AsToggle(int indexIn, bool isActiveIn) {
    cSwitchData* s = DBSwitch::getSafe_LevelTemporary(indexIn);
    if (!s) return false;
    s->mIsActive = isActiveIn;
    return true;
}

bool cGameChanger::switch_Process_AsToggle(int indexIn, cEntity* sourceEntityIn, bool wasFromEventSteppedOn) {
    if (indexIn == 0) {
        pf::logWarning("switch_Process_AsToggle - switch 0 is reserved as the empty switch");
        return false;
    }
    cSwitchData* s = DBSwitch::getSafe(indexIn);
    if (!s) return false;
    if (DBAchievement::mInstance) DBAchievement::mInstance->notify_SwitchHit(s);
    if (s->mIsActive && s->mIsPermanent) return false;
    if (!wasFromEventSteppedOn || s->mCompletesWhenSteppedOn) s->mIsActive = !s->mIsActive;
    const cAction* a = s->mIsActive ? s->mAction_OnActivate.get() : s->mAction_OnDeactivate.get();
    cActionManager::processAction(a, sourceEntityIn, nullptr, nullptr, 1.0f, sourceEntityIn, nullptr, nullptr);
    return true;
}

void cGameChanger::trap_ProcessTrap_MapObject(cEntity*, cMapObject*) {}
bool cGameChanger::trap_RequestShoot(cMapObject*, pf::Vec2, cEntity*) {
    return false;
}
void cGameChanger::character_ForceSpeakTo(cCharacterData*, cEntity*, bool) {}
void cGameChanger::questStart(cQuestData*, cEntity*) {}
void cGameChanger::questSet(cQuestData*, int, cEntity*) {}
