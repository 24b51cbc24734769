#include "rules/cGameChanger.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/cCore.h"
#include "core/cUtil.h"
#include "entities/cPlayer.h"
#include "input/cInputManager.h"
#include "input/cJoypadDevice.h"
#include "input/cJoypadDeviceAssigner.h"
#include "input/cWindow_JoypadAssign.h"
#include "combat/DBAbility.h"
#include "ui/cGUIManager.h"
#include "ui/hud/cHotbar.h"
#include "ui/hud/cWindow_Hotbar.h"
#include "ui/input/cJoypadWrapper.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/messages/cWindow_Message.h"
#include "ui/messages/cWindow_SuperMessage.h"
#include "world/cFadeManager.h"
#include "world/cMapHPBar.h"
#include "world/cMapObject.h"
#include "world/cMapObjectData.h"

#include "core/cGameSettings.h"
#include "entities/cEntity.h"
#include "entities/cEntityData.h"
#include "entities/cPlayerData.h"
#include "entities/cSkillData.h"
#include "items/cInventory.h"
#include "items/cItemData.h"
#include "platform/App.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "rules/cAction.h"
#include "rules/cActionManager.h"
#include "story/DBAchievement.h"
#include "story/DBSwitch.h"
#include "story/cLock.h"
#include "story/cSwitchData.h"
#include "text/cLanguage.h"

cGameChanger::~cGameChanger() {
    if (mInstance == this) mInstance = nullptr;
}

void cGameChanger::updateManual() {
    mCreature_Respawn_HasShownMessageThisFrame = false;
}

void cGameChanger::resetAllForTest() {
    mWorking_ModifyHP_AmoundModifiedRef = 0;
    mWorking_ModifyHP_PrevHPBackup = 0;
    mWorking_ModifyHP_PlayerMultiplyerMod = 0;
    mMapPosition_TeleportSameMapRequest.reset();
    mWorkingInt_ForItemPrice = 0;
    mAutosortType_EquippedFirst = false;
    mCreature_MorphData = std::make_unique<cCreature_MorphData>();
    mLock_WorkingErrorString.clear();
    mItem_CurrentlyIdentifying = nullptr;
    mItem_CurrentlyEnchanting = nullptr;
    mCreature_Respawn_HasShownMessageThisFrame = false;
}

// LATER(rules): rule families (combat, items, story fill theirs)
// The rule families below belong to the rule hub, combat, items and story subsystems. Until each
// arrives, its requests change nothing and report that nothing was done.


void cGameChanger::audio_PlayFootstep(cEntity*, float, cAudioClipGroup*) {}
// On a phone the battery saver holds the frame loop to 30 frames a second, else 60; a PC keeps its pace.
void cGameChanger::batterSaver_Set(bool valIn) {
    cGameSettings::RULE_BATTERYSAVER_ENABLED_MOBILEONLY = valIn;
    if (cUtil::isMobile()) pf::App::setTargetFrameRate(valIn ? 30 : 60);
}
// LATER(story): the remaining lock kinds (item quantity, level complete), the unlock actions and the help
// box; until then player levels, skill levels, attribute totals and ability coins are tested and any other
// lock stays closed.
bool cGameChanger::lock_RequestUnlock_ReturnTrueForUnlocked(cLock* lockIn, cEntity* e, bool JUST_CHECKING,
                                                            bool autoShowLockHelpIfCant) {
    return lock_RequestUnlock_ReturnTrueForUnlocked(lockIn, e, JUST_CHECKING, autoShowLockHelpIfCant, nullptr);
}

namespace {
// One lock of a chain, without its children.
bool lockMet(const cLock* l, const cPlayerData* p) {
    switch (l->mLockType) {
    case cLock::LOCKTYPE_PLAYERLEVEL:
        return p && p->mLevel >= l->mRequirementInt1;
    case cLock::LOCKTYPE_SKILLLEVEL:
        return p && p->skill_GetLevel(l->mRequirementSkill) >= l->mRequirementInt1;
    case cLock::LOCKTYPE_ABILITYCOINCOST:
        return p && p->mAbilityCoins_ >= l->mRequirementInt1;
    case cLock::LOCKTYPE_ATTRIBUTE:
        return p && l->mRequirementInt2 >= 0 &&
               static_cast<size_t>(l->mRequirementInt2) < p->mAttribute_Total.size() &&
               p->mAttribute_Total[static_cast<size_t>(l->mRequirementInt2)] >= l->mRequirementInt1;
    default:
        return false;
    }
}

std::string lockReason(const cLock* l) {
    if (l->mLockType == cLock::LOCKTYPE_PLAYERLEVEL)
        return cLanguage::ABILITY_LOCK_CHECKING_ERROR__NOT_HIGH_ENOUGH_LEVEL(l->mRequirementInt1);
    if (l->mLockType == cLock::LOCKTYPE_ABILITYCOINCOST) return cLanguage::ABILITY_LOCK_CHECKING_ERROR__NOT_ENOUGH_POINTS;
    return cLanguage::lock_GetLockString(l);
}

// The child chain is judged before the lock itself, so its reasons come first.
bool chainMet(const cLock* l, const cPlayerData* p, std::string* reasonsOut) {
    if (!l) return true;
    const bool children = chainMet(l->mChildLock, p, reasonsOut);
    const bool own = lockMet(l, p);
    if (!own && reasonsOut) {
        if (!reasonsOut->empty()) *reasonsOut += "\n";
        *reasonsOut += lockReason(l);
    }
    return children && own;
}
} // namespace

bool cGameChanger::lock_RequestUnlock_ReturnTrueForUnlocked(cLock* lockIn, cEntity* e, bool JUST_CHECKING, bool,
                                                            std::string* errorStringOut) {
    if (!lockIn) return true;
    if (!lockIn->mIsLocked && !lockIn->mAlwaysCheckLock_IsUnlockedStoredElsewhereInGame) return true;
    cPlayerData* p = e ? e->mPlayerData : nullptr;
    // The recipe search asks without a text, so it never builds one.
    if (errorStringOut) errorStringOut->clear();
    const bool met = chainMet(lockIn, p, errorStringOut);
    if (!met || JUST_CHECKING) return met;
    for (cLock* l = lockIn; l; l = l->mChildLock) {
        if (l->mLockType == cLock::LOCKTYPE_ABILITYCOINCOST) ability_RemoveCoin(l->mRequirementInt1, e, false);
        l->mIsLocked = false;
    }
    return true;
}
void cGameChanger::mapObject_ModifyHP(float amountIn, cMapObject* moIn) {
    if (!moIn || !moIn->mMapObjectData) return;
    moIn->mStatHP = std::clamp(moIn->mStatHP + amountIn, 0.0f, moIn->mMapObjectData->mStatTHP);
    // A bar is made only for a loss; an existing one follows any change.
    if (cMapHPBar* bar = moIn->mapHPBar_Get(amountIn < 0.0f)) bar->set(moIn->mStatHP, moIn->mMapObjectData->mStatTHP);
}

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
    if (DBAchievement::mInstance) DBAchievement::mInstance->notify_HitSwitch(s);
    if (s->mIsActive && s->mIsPermanent) return false;
    if (!wasFromEventSteppedOn || s->mCompletesWhenSteppedOn) s->mIsActive = !s->mIsActive;
    const cAction* a = s->mIsActive ? s->mAction_OnActivate.get() : s->mAction_OnDeactivate.get();
    cActionManager::processAction(a, sourceEntityIn, nullptr, nullptr, 1.0f, sourceEntityIn, nullptr, nullptr);
    return true;
}

// The console's rule calls. Each family is not built yet: the request changes nothing and tells the
// game layer's instance what was asked.
void cGameChanger::cheat_ForceOpenNearestGate(cEntity* e) {
    // LATER(world): switch the gate map object nearest to e.
    if (mInstance) mInstance->notify_RequestNotBuilt("cheat_ForceOpenNearestGate", e);
}
