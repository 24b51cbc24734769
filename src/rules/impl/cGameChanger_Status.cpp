// The status and summon requests: the single door through which statuses reach entities and summons
// reach the map.
#include "ambience/cAudioSFX.h"
#include "ambience/cAudioSFXBH.h"
#include "ambience/cQuickEffect_TeleportNPC_Appear.h"
#include "combat/cEntityExtension_Status.h"
#include "combat/cFormulaManagerBH.h"
#include "combat/cStatusData.h"
#include "combat/cSummonManager.h"
#include "content/DBFactionBH.h"
#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "core/cVisualLogManager.h"
#include "entities/cAIManagerBH.h"
#include "entities/cEntity.h"
#include "entities/cEntityData.h"
#include "entities/cEntityPlaceholder.h"
#include "platform/Object.h"
#include "rules/cGameChanger.h"
#include "saves/cGameSaveManager.h"
#include "text/cLanguage.h"
#include "world/cMapPresenter.h"

// Returns null when the status is refused. wasNewOut is not written on those early returns, so a
// caller gives it a value first, as status_Add_AllPlayers does.
cStatus* cGameChanger::status_Add(cEntity* e, cStatusData* statusDataIn, bool& wasNewOut, float timeAndStrengthMultIn,
                                  bool updateWindowsIn, cEntity* sourceEntityIn, bool doLevelTestAgainstSource,
                                  bool doNothingIfAlreadyPresent) {
    if (!e || e->mIsDead || !statusDataIn || !(timeAndStrengthMultIn > 0.0f)) return nullptr;
    // An entity without the extension has no statuses yet, so it passes this test.
    if (doNothingIfAlreadyPresent && e->mExtension_Status &&
        e->mExtension_Status->hasStatus(statusDataIn->mIndexInDatabase))
        return nullptr;
    // Without a source entity there is nothing to compare levels with, and the test is skipped.
    if (doLevelTestAgainstSource && sourceEntityIn &&
        !cFormulaManagerBH::entity_LevelTest_SourceVsTarget(sourceEntityIn, e))
        return nullptr;
    // The list is created only after the refusals above, so a refused status does not leave an
    // empty extension behind.
    cEntityExtension_Status* list = e->status_GetCreateIfNull();
    if (!list) return nullptr;
    cStatus* s = nullptr;
    // A status the entity already had is refreshed or kept by the list, never brand new.
    const bool had = list->hasStatus(statusDataIn->mIndexInDatabase);
    // The presence test has to come before this call: asked afterwards, it would also find the
    // status just added, and wasNewOut could not become true.
    const bool added = list->addStatus(statusDataIn, timeAndStrengthMultIn, true, updateWindowsIn, s);
    wasNewOut = added && !had;
    if (wasNewOut && e->mControlledByPlayer) cVisualLogManager::addGeneric(cLanguage::status_Got(statusDataIn));
    // Recalculated even when the status was not new, since a refresh may have changed its strength
    // or time.
    e->recalc_Entity(true);
    return s;
}

// Inactive members are passed over here, dead ones by status_Add itself; the per-entity results
// are dropped.
void cGameChanger::status_Add_AllPlayers(cStatusData* s, float timeAndStrengthMultIn, bool updateWindowsIn,
                                         bool doLevelTestAgainstSource, bool doNothingIfAlreadyPresent) {
    for (cEntity* e : cGameSaveManager::mPlayerEntitiesInGameSave) {
        if (!e || !e->mPlayerData || !e->mIsActive) continue;
        bool scratch = false;
        status_Add(e, s, scratch, timeAndStrengthMultIn, updateWindowsIn, nullptr, doLevelTestAgainstSource,
                   doNothingIfAlreadyPresent);
    }
}

// True means that something was removed; the entity is recalculated only in that case.
bool cGameChanger::status_Remove(cEntity* e, cStatusData* s, bool updateWindowsIn) {
    if (!e || !s || !e->mExtension_Status) return false;
    if (!e->mExtension_Status->removeStatus(s, updateWindowsIn)) return false;
    e->recalc_Entity(true);
    return true;
}

// Stricter than status_Remove: an inactive entity is refused as well.
bool cGameChanger::status_RemoveAllHarmful(cEntity* e, bool syncGUINow) {
    if (!e || !e->mIsActive || !e->mExtension_Status) return false;
    if (!e->mExtension_Status->removeAllHarmful(syncGUINow)) return false;
    e->recalc_Entity(true);
    return true;
}

// The summon is written to a placeholder first and becomes a live entity only if the map presenter
// spawns it. True means the placeholder was set up, not that the summon is on screen.
bool cGameChanger::summon_RequestSummon(cEntityData* entityData, cEntity* fromSourceEntity,
                                        const cMapPosition* sourceMapPositionOverride, cEntity* combatTarget,
                                        float durationMultIn) {
    // An explicit position wins over the source entity's; with neither, the request is refused.
    const cMapPosition* at = sourceMapPositionOverride;
    if (!at && fromSourceEntity) at = fromSourceEntity->mMapPosition;
    if (!at || !entityData) return false;
    int slot = -1;
    // Asked before a placeholder is taken, so a refusal changes no placeholder. The slot filled in
    // here is the one setSummon uses.
    if (!cSummonManager::canCreateSummon(slot)) return false;
    cEntityPlaceholder* p = cEntityPlaceholder::container_FindFree();
    cSummonManager::setSummon(p, slot);
    p->setEntityData(entityData);
    p->mMapPosition.set(*at);
    p->mCurrentHP = static_cast<float>(cFormulaManagerBH::calcTHP_Enemy_Current(entityData));
    p->mLegitimateKill = false;
    p->mSummon_IsASummon = true;
    // A multiplier of 0.5 halves the base duration.
    p->mSummon_TimeLeft = durationMultIn * cGameSettings::SUMMON_BASE_DURATION;
    // A summon fights for its caster's side.
    if (fromSourceEntity && fromSourceEntity->mLinkedPlaceholder)
        p->mCurrentFaction = fromSourceEntity->mLinkedPlaceholder->mCurrentFaction;
    else if (fromSourceEntity && (fromSourceEntity->mPlayerData || fromSourceEntity->mCreaturePartyData))
        p->mCurrentFaction = DBFactionBH::rCreatureSameTeam;
    // Comes after all the fields above, so that a spawned entity starts from complete data.
    cMapPresenter::entity_SpawnIfNearby(p);
    cEntity* live = p->mLinkedEntity;
    // Too far away to spawn, the summon has no live entity: no sound, target or effect, and the
    // request still succeeds. The same steps are left out when there is no combat target.
    if (live && combatTarget) {
        cAudioSFX::playFromDistance(cAudioSFXBH::sProj_Spell_Summon, live->mMapPosition, 1.0f);
        cAIManagerBH::setCombatTarget(live, combatTarget);
        const pf::Vec2 scenePos = live->object() ? live->object()->position() : live->getPosition();
        cQuickEffect_TeleportNPC_Appear::request(scenePos, cUtil::calcSortingOrderFromMapPosition(at->mY + 0.3f));
    }
    return true;
}
