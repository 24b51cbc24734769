/*
 * Runs the part of an AI step that comes before any behaviour, in an order that matters: scope
 * first, then death, falling and pause, then the running automove, and last the game's own
 * instance. An entity stopped by one of the middle tests still returns true, because it stays
 * active.
 */
#include "entities/cAIManager.h"

#include "core/cGameTimer.h"
#include "entities/cCharacterData.h"
#include "entities/cEntity.h"
#include "entities/cEntityPlaceholder.h"
#include "platform/Time.h"

cAIManager::~cAIManager() {
    if (mInstance == this) mInstance = nullptr;
}

bool cAIManager::processAI_FIXED_UPDATE(cEntity* e, int aiTypeIn) {
    if (!e) return false;
    if (!e->shouldBePermanentlyOnMap_2DRPG() && !e->mMapPosition->isInCameraScope()) {
        // A named character's record keeps where its entity got to, for its off-screen steps.
        if (cCharacterData* c = e->getCharacter()) c->mMapPosition_Current_.set(*e->mMapPosition);
        e->setActive(false);
        return false;
    }
    if (e->mIsDead || e->mIsFalling) return true;
    if (cGameTimer::mIsPausedOverall) {
        e->animation_SetMoving(0);
        return true;
    }
    // A finished automove is deleted before the game's AI runs, so behaviours that wait for it can
    // act in the same step.
    if (e->mExtension_Automove && !e->mExtension_Automove->movement_Update(e, pf::Time::fixedDeltaTime()))
        e->automove_Delete();
    return mInstance ? mInstance->processAI_GameSpecific_FIXED_UPDATE(e, aiTypeIn) : true;
}
