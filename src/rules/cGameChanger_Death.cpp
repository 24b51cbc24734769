/*
 * Takes an entity without player data from dying to leaving the map, in two stages.
 * death_HandleDeath sets the dead flag, stops movement and attacks, and hands out sounds,
 * experience, drops and kill notices. death_HandleDeath_AnimationFinished then deactivates the
 * entity, and relies on the flag and character state that the first stage wrote.
 */
#include <string>

#include "ambience/cAudioCollection_Entity.h"
#include "ambience/cAudioSFX.h"
#include "ambience/cAudioSFXBH.h"
#include "combat/cFormulaManager.h"
#include "combat/cProjectile.h"
#include "core/cUtil.h"
#include "entities/cCharacterData.h"
#include "entities/cEntity.h"
#include "entities/cEntityData.h"
#include "entities/cEntityPlaceholder.h"
#include "entities/cRandomMiniBoss.h"
#include "platform/Object.h"
#include "rules/cActionManager.h"
#include "rules/cGameChanger.h"
#include "story/DBAchievement.h"
#include "world/cMapText_EntityName.h"

// LATER(rules): the death family's player, companion and creature-member parts.
// The death of an ordinary creature or enemy: it is marked dead, stops, plays its death clip and leaves the map when
// that ends. A player character's death still reaches the part of the family that is not built.
void cGameChanger::death_HandleDeath(cEntity* e, cEntity* killerIn, bool playDeathAnimation) {
    if (!e) return;
    // Returns before mIsDead is touched, so a player character's state is unchanged by this call.
    if (e->mPlayerData) {
        cUtil::log("death_HandleDeath: the death family is not built yet");
        if (mInstance) mInstance->notify_RequestNotBuilt("death_HandleDeath", e);
        return;
    }
    // 1.
    if (e->mIsDead) return;
    // Set ahead of all the effects below, so a second call for the same entity stops at the check
    // above and cannot pay out experience or drops twice.
    e->mIsDead = true;
    e->setRigidbyVelocityZero();
    // Projectiles riding on it end with it.
    if (pf::Object* o = e->object())
        for (pf::Object* child : std::vector<pf::Object*>(o->children()))
            if (auto* p = child->getComponent<cProjectile>()) p->setActive(false);
    e->pathFinding_Remove();
    e->mAI_IsAttacking = false;
    e->mAI_IsLeaping = false;
    // 2.
    if (playDeathAnimation) {
        e->setPlaceholderState(cEntityPlaceholder::STATE_DEAD);
        if (e->mLinkedPlaceholder && e->mLinkedPlaceholder->mCharacterData)
            e->mLinkedPlaceholder->mCharacterData->mEntityState_Current = cEntityPlaceholder::STATE_DEAD;
        e->animation_SetDead(true, false);
        if (e->mEntityName) e->mEntityName->fadeOut();
        e->mDeathBackupCounter = 2;
    }
    // 3.
    e->automove_Drop();
    // 5.
    e->mStatHP_ = 0;
    if (e->mEntityData && e->mEntityData->mAudioCollection)
        cAudioSFX::playFromDistance(e->mEntityData->mAudioCollection->mDeath, e->mMapPosition, 1.0f);
    if (e->isBoss()) cAudioSFX::playFromDistance(cAudioSFXBH::sEntity_BossBeat, e->mMapPosition, 1.0f);
    // The action receives neither the dead entity nor the killer, so it must work without both.
    if (e->mEntityData && e->mEntityData->mAction_OnDeath)
        cActionManager::processAction(e->mEntityData->mAction_OnDeath.get(), nullptr, nullptr, nullptr, 1, nullptr,
                                      nullptr, nullptr);
    // Experience and drops need a legitimate kill by a player character or a party creature; other
    // deaths give neither.
    if (killerIn && e->mLegitimateKill && (killerIn->mPlayerData || killerIn->mCreaturePartyData)) {
        if (cFormulaManager::mInstance)
            exp_Give(killerIn, static_cast<float>(cFormulaManager::mInstance->calcEXPFromDeadEntity(e, killerIn)),
                     cUtil::randomFloat(0.9f, 1.2f), true, false);
        // Outside the formula manager check: drops still fall when no experience can be
        // calculated.
        itemDrops_HandleDropsFromDeadEnemy(e);
        // LATER(rules): the hunting journal's kill count (journal_EntityHunting_NotifyKilled).
        cRandomMiniBoss::notify_EnemyKilled(e, killerIn);
    }
    // Told of every death that gets here, even with a null killer or a kill that earned nothing.
    if (DBAchievement::mInstance) DBAchievement::mInstance->notify_EnemyKilled(e, killerIn);
    // With no clip to wait for, the second stage runs at once.
    if (!playDeathAnimation) death_HandleDeath_AnimationFinished(e);
}

void cGameChanger::death_HandleDeath_AnimationFinished(cEntity* e) {
    if (!e || e->mPlayerData || e->mCreaturePartyData || !e->mIsDead) return;
    const cCharacterData* c = e->mLinkedPlaceholder ? e->mLinkedPlaceholder->mCharacterData : nullptr;
    // A body with character data that is no boss leaves only once its state is recorded as dead;
    // one without character data always leaves.
    if (!c || e->isBoss() || c->mEntityState_Current == cEntityPlaceholder::STATE_DEAD) e->setActive(false);
}
