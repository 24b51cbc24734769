// The entity pass of the presenter: live entities for placeholders strictly inside the window, released
// ones for the rest; player characters are never released by it.
#include "core/cGameSaveParty.h"
#include "core/cStepTrace.h"
#include "core/cUniquePrefabData.h"
#include "entities/DBEntity.h"
#include "entities/cCharacterData.h"
#include "entities/cEntity.h"
#include "entities/cEntityData.h"
#include "entities/cEntityPlaceholder.h"
#include "entities/cPlayerData.h"
#include "entities/cSpineHelper_TrackAnimContainer.h"
#include "rules/cGameChangerBH.h"
#include "world/cMapManager.h"
#include "world/cMapPresenter.h"

namespace {
bool shouldBeDisplayedOnMapPresenter(const cEntityPlaceholder* p) {
    return p->mCurrentState == cEntityPlaceholder::STATE_ALIVE ||
           p->mCurrentState == cEntityPlaceholder::STATE_DEAD_BUTCANBEREVIVED;
}

// ---- The calls into the entity pools ----------------------------------------------------------------
cEntity* entityPool_SpawnFor(cEntityPlaceholder* p) {
    cEntity* e = cEntity::container_SpawnNew(p->mEntityData ? p->mEntityData->mUniquePrefabData : nullptr);
    if (e) e->initFromNewData(p, true, false);
    return e;
}

void entityPool_Release(cEntity* e) {
    // A named character's record takes over the position it had reached, for its off-screen steps.
    if (cCharacterData* c = e->getCharacter()) c->mMapPosition_Current_.set(*e->mMapPosition);
    e->setActive(false);
}

template <typename Fn> void forEachPooledEntity(Fn&& fn) {
    for (int i = 0; i < cEntity::mStaticArrayTotal && i < static_cast<int>(cEntity::mStaticArray.size()); ++i)
        if (cEntity* e = cEntity::mStaticArray[static_cast<size_t>(i)]) fn(e);
    for (int t = 0; t < DBEntity::mUniquePrefabData_Total; ++t) {
        cUniquePrefabData* u = DBEntity::mUniquePrefabData[static_cast<size_t>(t)];
        if (!u) continue;
        for (int i = 0; i < u->mMapPresenterTotal && i < static_cast<int>(u->mMapPresenter_Entity.size()); ++i)
            if (cEntity* e = u->mMapPresenter_Entity[static_cast<size_t>(i)]) fn(e);
    }
}

void entityPool_DeactivateAllNonPlayer() {
    forEachPooledEntity([](cEntity* e) { e->setActive_FalseIfNotPlayerOrCreatureParty(true); });
}

// A player character left inactive (a map change, a bench) comes back when it belongs on this map.
// Waiting companions count too, the one not met yet included, so the player can walk up to them.
void entityPool_ReactivatePlayerEntity(cEntity* e) {
    if (e->mIsActive || !e->mPlayerData || !e->mPlayerData->shouldBeOnMap()) return;
    if (e->mMapPosition->mMapIndex != cMapManager::mCurrentMapIndex) return;
    cMapPresenter::entity_ShowPlayerOnMap(e);
}
} // namespace

void cMapPresenter::entity_ShowPlayerOnMap(cEntity* e) {
    e->setActive(true);
    e->setOrmetPosition(e->mMapPosition->getOrmetPosition());
    e->setSortingOrder(0);
    if (e->mEntityData && e->mEntityData->mSpineAnim_OnInit && e->mSpineHelper_Current_Ref)
        e->mEntityData->mSpineAnim_OnInit->play(e->mSpineHelper_Current_Ref);
    cGameChangerBH::equip_SyncAllSpine_FromGameLoad(e);
    e->recalc_Entity(false);
    e->syncPlayer_EntityNameAndHPBarFromChange();
}

void cMapPresenter::entity_SpawnIfNearby(cEntityPlaceholder* p) {
    if (!p || !shouldBeDisplayedOnMapPresenter(p)) return;
    if (p->mMapPosition.isInCameraScope()) {
        if (!p->mLinkedEntity) p->mLinkedEntity = entityPool_SpawnFor(p);
    } else if (p->mLinkedEntity) {
        // A named character keeps the position it had reached (done by the pool's release with the record).
        entityPool_Release(p->mLinkedEntity);
        p->mLinkedEntity = nullptr;
    }
}

void cMapPresenter::entity_SpawnAllNearby() {
    cStepTrace::step("presenter:entity pass");
    for (int i = 0; i < cEntityPlaceholder::mStaticArrayTotal; ++i)
        entity_SpawnIfNearby(cEntityPlaceholder::mStaticArray[static_cast<size_t>(i)]);
    for (int i = 0; i < static_cast<int>(cGameSaveParty::mPlayerEntitiesInGameSave.size()); ++i)
        if (cEntity* e = cGameSaveParty::mPlayerEntitiesInGameSave[static_cast<size_t>(i)])
            entityPool_ReactivatePlayerEntity(e);
}

void cMapPresenter::entity_DeactivateAll() {
    entityPool_DeactivateAllNonPlayer();
}
