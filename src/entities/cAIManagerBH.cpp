// The game's AI: the shared actions of every behaviour and the behaviours by AI type.
#include "entities/cAIManagerBH.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ambience/cAudioSFX.h"
#include "ambience/cAudioSFXBH.h"
#include "ambience/cQuickEffect_TeleportNPC_Appear.h"
#include "ambience/cSchedule.h"
#include "combat/DBAbility.h"
#include "combat/DBProjectile.h"
#include "combat/cCombatManager.h"
#include "combat/cFormulaManagerBH.h"
#include "combat/cProjectileData.h"
#include "combat/cProjectileData_Container.h"
#include "content/DBProjectileBH.h"
#include "content/DBStatusBH.h"
#include "core/cGameSaveParty.h"
#include "core/cGameSettings.h"
#include "core/cGameTimer.h"
#include "core/cUniquePrefabData.h"
#include "core/cUtil.h"
#include "entities/DBEntity.h"
#include "entities/cCharacterData.h"
#include "entities/cCreatureParty.h"
#include "entities/cEntity.h"
#include "entities/cEntityData.h"
#include "entities/cEntityPlaceholder.h"
#include "entities/cPathFinding_2DTopDown.h"
#include "entities/cPathFinding_2DTopDown_ResolvedPath.h"
#include "entities/cPlayerData.h"
#include "entities/cSpineHelper.h"
#include "items/DBItem.h"
#include "platform/Collider.h"
#include "platform/SortingGroup.h"
#include "platform/Time.h"
#include "rules/cAction.h"
#include "rules/cGameChanger.h"
#include "ui/hud/cWindow_BossHP.h"
#include "world/cFadeManager.h"
#include "world/cMapManager.h"

namespace {

// A stuck entity (still within 0.9 tiles of where it stood at the last check) asks for a path to the
// target; one that moved since only remembers where it stands now, so the next check can tell.
enum class StuckCheck { PathFound, NoPath, Moved };
StuckCheck requestPathIfStuck(cEntity* e, const cMapPosition& target, int behaviourIn) {
    if (e->mMapPosition->isInRange(e->mPathFinding_LastCheckedTilePosX, e->mPathFinding_LastCheckedTilePosY, 0.9f,
                                   0.9f)) {
        if (cPathFinding_2DTopDown::request(e, target, 1, behaviourIn)) return StuckCheck::PathFound;
        // The mark is moved to 0, 0, so away from that corner the next check reports Moved. A
        // failed search is therefore not repeated at once; the entity has to be found standing
        // still again first.
        e->mPathFinding_LastCheckedTilePosX = e->mPathFinding_LastCheckedTilePosY = 0;
        return StuckCheck::NoPath;
    }
    e->mPathFinding_LastCheckedTilePosX = e->mMapPosition->mX;
    e->mPathFinding_LastCheckedTilePosY = e->mMapPosition->mY;
    return StuckCheck::Moved;
}

float stepTime() {
    return pf::Time::fixedDeltaTime();
}
// "A chance of x per second", tested once per physics step.
bool chancePerSecond(float x) {
    // With a step of 0.02 seconds, an x of 1 becomes a chance of 0.02 per step, which comes to
    // about once a second.
    return cUtil::randomChance(x * stepTime());
}
int tileX(const cEntity* e) {
    // The cast cuts off the fraction, so 7.9 lies on tile 7.
    return static_cast<int>(e->mMapPosition->mX);
}
int tileY(const cEntity* e) {
    return static_cast<int>(e->mMapPosition->mY);
}
pf::Vec2 directionTo(const cEntity* e, const cEntity* target) {
    return (target->getPosition() - e->getPosition()).normalized();
}
} // namespace

cAIManagerBH::cAIManagerBH() {
    // The static entry point of the engine layer and the static macros here reach the virtual
    // methods through this pointer.
    mInstance = this;
}

// ---- Targets ------------------------------------------------------------------------------------------

void cAIManagerBH::setCombatTarget(cEntity* e, cEntity* combatTarget) {
    // The one place that changes the target and drops all movement bound to the old one: wander
    // spot, automove and path. Passing null ends the fight and also stops the walking animation.
    // Passing the current target again has the same side effects, so this is not a call to make
    // every step.
    if (!e) return;
    e->mAI_CombatTarget = combatTarget;
    e->wander_Set(nullptr);
    if (!combatTarget) e->animation_SetMoving(0);
    // A new target starts the companion's give-up clock afresh.
    if (combatTarget && e->mPlayerData) e->mPlayerData->mAI_TimeSinceLastHitCombatTarget = 0;
    e->automove_Delete();
    e->pathFinding_Remove();
}

// Serves both finding a target and keeping one. Being alive, not falling, not charmed or pacified
// and not friendly is required for both. The stealth and darkness tests at the end apply only to
// finding, so a target that steps into the dark is not dropped in mid-fight. A null source skips
// the friendliness test.
bool cAIManagerBH::isCombatTargetValid(const cEntity* source, const cEntity* target, bool checkingToFindNewTarget) {
    if (!target || target == source || !target->isOK(true) || target->mIsFalling) return false;
    if (target->hasStatus(DBStatusBH::rCreature_Charm) || target->hasStatus(DBStatusBH::rCreature_Pacified))
        return false;
    if (source && source->isFriendlyWith(target)) return false;
    if (!checkingToFindNewTarget) return true;
    // A hidden player is not found; an existing fight goes on.
    if (target->mPlayerData && target->mPlayerData->mBuff_StealthValue > 0 &&
        cFormulaManagerBH::entity_StealthTest_SourceVsTarget(const_cast<cEntity*>(source), const_cast<cEntity*>(target),
                                                             false))
        return false;
    return !cMapManager::getTileSafe_IsLOSBlack(tileX(target), tileY(target));
}

bool cAIManagerBH::aiMacro_FindCombatTarget(cEntity* e, float rangeMultIn, float chanceMult,
                                            const cMapPosition* basedAroundPosition) {
    // The roll comes first, so the walk through all entities happens only now and then: a
    // chanceMult of 2 searches about twice a second.
    if (!chancePerSecond(chanceMult)) return false;
    if (cMapManager::getTileSafe_IsLOSBlack(tileX(e), tileY(e))) return false;
    // The range is measured from this centre, not always from the entity; party members pass their
    // leader's position and so pick fights near the leader.
    const cMapPosition& centre = basedAroundPosition ? *basedAroundPosition : *e->mMapPosition;
    const float rx = rangeMultIn * cGameSettings::AI_ENTITYTARGETDETECTIONTILESX;
    const float ry = rangeMultIn * cGameSettings::AI_ENTITYTARGETDETECTIONTILESY;
    auto consider = [&](cEntity* c) {
        if (!c || !isCombatTargetValid(e, c, true) || !c->mMapPosition->isInRange(centre, rx, ry)) return false;
        setCombatTarget(e, c);
        return true;
    };
    // The first valid entity in range wins, not the nearest one. The static array is searched
    // before the entities listed under each prefab, and consider sets the target itself.
    for (int i = 0; i < cEntity::mStaticArrayTotal; ++i)
        if (consider(cEntity::mStaticArray[static_cast<size_t>(i)])) return true;
    for (int t = 0; t < DBEntity::mUniquePrefabData_Total; ++t) {
        cUniquePrefabData* u = DBEntity::mUniquePrefabData[static_cast<size_t>(t)];
        if (!u) continue;
        for (int i = 0; i < u->mMapPresenterTotal; ++i)
            if (consider(u->mMapPresenter_Entity[static_cast<size_t>(i)])) return true;
    }
    return false;
}

cEntity* cAIManagerBH::aiMacro_IsNearPlayer(const cEntity* e, float rangeX, float rangeY) {
    // Gives the first living party member in range, not the nearest. Members who are waiting on a
    // map are passed over.
    for (cEntity* p : cGameSaveParty::mPlayerEntitiesInGameSave) {
        if (!p || !p->mPlayerData || p->mPlayerData->mPlayerState != cPlayerData::STATE_ACTIVE_IN_PARTY) continue;
        if (p->isOK(true) && p->mMapPosition->isInRange(*e->mMapPosition, rangeX, rangeY)) return p;
    }
    return nullptr;
}

// ---- Movement -----------------------------------------------------------------------------------------

bool cAIManagerBH::aiMacro_MoveTowards_ReturnFalseIfEndReached(cEntity* e, const cMapPosition& target,
                                                               float speedMultIn, bool allowMoveIntoPit,
                                                               float tileOffsetXIn, float tileOffsetYIn) {
    // Where the physics put the body in the last step.
    e->syncScenePosition();
    const pf::Vec2 goal = target.getOrmetPosition(tileOffsetXIn, tileOffsetYIn);
    const pf::Vec2 d = goal - e->getPosition();
    // Within one pixel of the goal counts as arrived. This also keeps a near-zero vector from
    // being used as a direction below.
    if (d.length() <= cGameSettings::ORMET_PIXELW) {
        e->animation_SetMoving(0);
        return false;
    }
    const pf::Vec2 dir = d.normalized();
    e->flip_Set(dir.x < 0);
    // This sets only a velocity, and the body moves in the physics step. The position read below
    // is therefore the result of earlier movement, while mMapPosition still holds the last place
    // that was accepted.
    e->setRigidbyVelocity(dir, speedMultIn);
    mWorkingMapPosition.set(*e->mMapPosition);
    mWorkingMapPosition.setFromOrmetPosition(e->getPosition());
    const bool flying = e->mEntityData && e->mEntityData->mBaseType == DBEntity::BASETYPE_FLYING;
    if (!allowMoveIntoPit && !flying &&
        cMapManager::isTile_PitOrInvalid_Safe(static_cast<int>(mWorkingMapPosition.mX),
                                              static_cast<int>(mWorkingMapPosition.mY))) {
        // Undo the step onto the pit: back to where the entity last stood.
        e->setOrmetPosition(e->mMapPosition->getOrmetPosition(), false);
        e->setRigidbyVelocityZero();
        e->setSortingOrder(0);
        // False here means the way is blocked, not that the goal was reached. aiMacro_Wander
        // treats both alike and drops its spot.
        return false;
    }
    e->setSortingOrder(0);
    e->mMapPosition->set(mWorkingMapPosition.mX, mWorkingMapPosition.mY);
    // A named character's record follows its entity, for its off-screen steps and the save.
    if (cCharacterData* c = e->getCharacter())
        c->mMapPosition_Current_.set(mWorkingMapPosition.mX, mWorkingMapPosition.mY);
    e->flip_RotateY(dir.y);
    // The flag flips on each call, so the comparison below runs on every second one. An entity
    // that has not moved at all between two comparisons is pushing against something: its walking
    // animation stops, but the velocity set above stays and the result is still true.
    e->mMoveToPostion_PreviousFramePosition_CheckEvery2Frames =
        !e->mMoveToPostion_PreviousFramePosition_CheckEvery2Frames;
    if (!e->mMoveToPostion_PreviousFramePosition_CheckEvery2Frames) return true;
    const bool stuck = e->getPosition() == e->mMoveToPostion_PreviousFramePosition;
    e->animation_SetMoving(stuck ? 0.0f : speedMultIn);
    e->mMoveToPostion_PreviousFramePosition = e->getPosition();
    return true;
}

void cAIManagerBH::aiMacro_Wander(cEntity* e, float chanceToFindNewWanderTarget, float speedMultIn, float rangeMultIn,
                                  bool forceNewTarget, const cMapPosition* anchor) {
    // Wandering has two stages: without a spot, a roll may pick one; with a spot, the entity walks
    // there until it arrives, is blocked or runs out of time.
    if (!e->mAI_WanderPosition) {
        // The caller's chance counts only while the entity has just come into scope; after that
        // the general constant is used, whatever was passed.
        const float chance =
            e->mAI_HasJUSTComeIntoScope ? chanceToFindNewWanderTarget : cGameSettings::AI_WANDER_CHANCE;
        if (forceNewTarget || cUtil::randomChance(chance)) {
            e->mAI_WanderPosition_TimeLeftToArriveThere = cUtil::randomFloat(1, 4);
            const cMapPosition& base = anchor ? *anchor : *e->mMapPosition;
            const float span = static_cast<float>(cGameSettings::AI_WANDERMAXTILESx2) * rangeMultIn;
            const float half = static_cast<float>(cGameSettings::AI_WANDER_MAXTILES) * rangeMultIn;
            // Takes a random point in a box around the base. With a span of 6 and a half of 3, a
            // base of 10 gives 7 to 13. The anchor, when given, keeps the box in one place instead
            // of letting it drift along with the entity.
            const float x = base.mX + cUtil::randomFloat(0, span) - half;
            const float y = base.mY + cUtil::randomFloat(0, span) - half;
            // mWorkingMapPosition is scratch space that
            // aiMacro_MoveTowards_ReturnFalseIfEndReached also writes to, so nothing may rely on
            // its value after that call.
            mWorkingMapPosition.set(x, y, base.mMapIndex);
            const bool flying = e->mEntityData && e->mEntityData->mBaseType == DBEntity::BASETYPE_FLYING;
            // A flying body needs only an existing tile, so it may head over a pit; others are
            // refused pits as well. After a refusal no spot is set, and a later call rolls again.
            const bool refused = flying
                                     ? cMapManager::getTileSafe(static_cast<int>(x), static_cast<int>(y)) == nullptr
                                     : cMapManager::isTile_PitOrInvalid_Safe(static_cast<int>(x), static_cast<int>(y));
            if (refused) {
                e->animation_SetMoving(0);
                e->flip_RotateY(0);
                return;
            }
            e->wander_Set(&mWorkingMapPosition);
        }
        if (!e->mAI_WanderPosition) {
            e->animation_SetMoving(0);
            e->flip_RotateY(0);
            return;
        }
    }
    // The 1 to 4 seconds drawn with the spot run down here, so an entity held up by a wall gives
    // up instead of pushing for ever.
    e->mAI_WanderPosition_TimeLeftToArriveThere -= pf::Time::deltaTime() * cGameTimer::mTimerMult_Generic;
    if (e->mAI_WanderPosition_TimeLeftToArriveThere <= 0) {
        e->wander_Set(nullptr);
        e->animation_SetMoving(0);
        e->flip_RotateY(0);
        return;
    }
    // While the entity has just come into scope, the spot is kept even after arrival or a block,
    // and only the timer ends it.
    if (!aiMacro_MoveTowards_ReturnFalseIfEndReached(e, *e->mAI_WanderPosition, speedMultIn, false, 0, 0) &&
        !e->mAI_HasJUSTComeIntoScope)
        e->wander_Set(nullptr);
}

void cAIManagerBH::aiMacro_RandomiseFollowTargetOffsets(cEntity* e) {
    // If the tick comes ten times a second, a chance of 0.2 gives about two new offsets a second.
    if (cUtil::isUniversalTimeActiveThisFrame_FIXED_UPDATE_100ms() && cUtil::randomChance(0.2f))
        mInstance->aiMacro_RandomiseFollowTargetOffsets_instance_NOW(e);
}

void cAIManagerBH::aiMacro_RandomiseFollowTargetOffsets_instance_NOW(cEntity* e) {
    // The offset spreads entities around a shared goal so that they do not stack on one point; in
    // a fight it shrinks to 0.7 of its size to keep them closer. The random sign puts them on
    // either side.
    const float mult = e->mAI_CombatTarget ? 0.7f : 1.0f;
    e->mFollowing_MapPosition_OffsetTileX = cUtil::randomFloat(cGameSettings::ENTITY_FOLLOW_MAPPOSITIONOFFSET_X_MIN,
                                                               cGameSettings::ENTITY_FOLLOW_MAPPOSITIONOFFSET_X_MAX) *
                                            cUtil::randomFloat1orMinus1() * mult;
    e->mFollowing_MapPosition_OffsetTileY = cUtil::randomFloat(cGameSettings::ENTITY_FOLLOW_MAPPOSITIONOFFSET_Y_MIN,
                                                               cGameSettings::ENTITY_FOLLOW_MAPPOSITIONOFFSET_Y_MAX) *
                                            cUtil::randomFloat1orMinus1() * mult;
}

bool cAIManagerBH::aiMacro_PathFinding_Update(cEntity* e, cPathFinding_2DTopDown_ResolvedPath* p) {
    // Follows a path one node at a time, each leg being an automove. True means the path handled
    // this step, including when its end was reached. False means either that the path was dropped
    // or that a leg is still being walked, so a caller that acts on false must first rule out a
    // running automove.
    if (!e || !p) return false;
    if (cUtil::isUniversalTimeActiveThisFrame_FIXED_UPDATE_100ms()) {
        const cMapPosition* goal = nullptr;
        // Only chasing and following have a goal that moves; a path home leaves goal null and
        // skips the test below.
        if (p->mBehaviourType == cPathFinding_2DTopDown::BEHAVIOUR_NPC_CHASINGCOMBATTARGET) {
            if (!e->mAI_CombatTarget) {
                e->pathFinding_Remove();
                return false;
            }
            goal = e->mAI_CombatTarget->mMapPosition;
        } else if (p->mBehaviourType == cPathFinding_2DTopDown::BEHAVIOUR_NPC_FOLLOWINGLEADER &&
                   e->mCreaturePartyData && e->mCreaturePartyData->mCreatureParty_BelongToPartyLeader) {
            goal = e->mCreaturePartyData->mCreatureParty_BelongToPartyLeader->mMapPosition;
        }
        // Close enough, or the goal has moved away from where the path ends: the path is of no more use.
        if (goal) {
            cMapPosition final;
            final.setFromOrmetPosition(p->getFinalTargetPos());
            // For example, a path ending at x 10 is dropped once the goal stands at x 12, since 2
            // is more than 1.5 tiles. A straight walk or a new search then takes over.
            if (e->mMapPosition->isInRange(*goal, 1.5f, 1.5f) || !goal->isInRange(final, 1.5f, 1.5f)) {
                e->pathFinding_Remove();
                return false;
            }
        }
    }
    // The current leg is still running; setting it again each step would restart its time limit
    // and use up the attempts at this node.
    if (e->mExtension_Automove) return false;
    if (!p->getCurrentTargetPos(mWorking_ResolvedTargetPos)) {
        e->pathFinding_Remove();
        return true;
    }
    e->wander_Set(nullptr);
    if ((e->getPosition() - mWorking_ResolvedTargetPos).length() <=
        cGameSettings::ENTITY_AUTOMOVE_DISTANCECHECK * 1.13f) {
        // mWorking_ResolvedTargetPos is handed over here and read again by the walk below, so on
        // success the same step already sets off on the next leg.
        if (!p->bumpToNextNode(mWorking_ResolvedTargetPos)) {
            e->pathFinding_Remove();
            e->flip_RotateY(0);
            return true;
        }
    } else if (++p->mNumberOfAttemptsAtThisNode >= 6) {
        // Six walks without arriving: give up; an entity on its way home is put there instead.
        e->automove_Delete();
        // The behaviour type has to be read before the path is removed further down.
        if (p->mBehaviourType == cPathFinding_2DTopDown::BEHAVIOUR_NPC_RETURNINGTOSPAWN && e->mLinkedPlaceholder) {
            const cMapPosition& home = e->mLinkedPlaceholder->mMapPosition_FromMapLoad;
            cGameChanger::teleport_SendEntityTo(e, home.mX, home.mY, e->mMapPosition->mMapIndex, true);
        }
        e->pathFinding_Remove();
        return false;
    }
    e->automove_Get()->set(e, cEntityExtension_Automove::TYPE_WALKTO, mWorking_ResolvedTargetPos, p->mMovementSpeedMult,
                           1.5f);
    return true;
}

void cAIManagerBH::aiMacro_NPC_GoBackToSpawnPos(cEntity* e, const cMapPosition& spawnPos, float speedMultIn) {
    // Acts only on the 1500 ms tick, so the walk home is not set anew on every step.
    if (!cUtil::isUniversalTimeActiveThisFrame_FIXED_UPDATE_1500ms()) return;
    // Close to home the entity only turns now and then: one tick in five picks a side at random,
    // which may be the side it already faces.
    if (e->mMapPosition->isInRange(spawnPos, 0.4f, 0.4f)) {
        e->flip_RotateY(0);
        if (cUtil::randomChance(0.2f)) e->flip_Set(cUtil::randomBool());
        return;
    }
    e->wander_Set(nullptr);
    // A walk that runs out of time (a wall in the way) asks for a path home instead.
    e->automove_Get()->set(e, cEntityExtension_Automove::TYPE_WALKTO, spawnPos.getOrmetPosition(), speedMultIn, 8.0f,
                           nullptr, true, cAction::crPathFinding_ToSpawnPoint(false, 1, nullptr));
}

// ---- Fighting -----------------------------------------------------------------------------------------

void cAIManagerBH::aiMacro_UpdateCombatTarget(cEntity* e, bool isRanged) {
    cEntity* t = e->mAI_CombatTarget;
    if (!t) return;
    // The order of these tests is the priority: a path already being followed, then an attack in
    // progress, then a leap, and only then a new decision. While a path exists the entity neither
    // attacks nor casts.
    if (e->mPathFinding_ResolvedPath) {
        aiMacro_PathFinding_Update(e, e->mPathFinding_ResolvedPath);
        return;
    }
    const float meleeX = cGameSettings::AI_MELEERANGETILESX, meleeY = cGameSettings::AI_MELEERANGETILESY;
    // During an attack the entity keeps closing in and the direction is refreshed each step, so a
    // hit that comes late in the clip flies to where the target is now, not to where it was at the
    // start.
    if (e->mAI_IsAttacking && !e->mAI_IsLeaping) {
        if (e->mMapPosition->isInRange(*t->mMapPosition, meleeX, meleeY))
            e->flip_Set(t->getPosition().x < e->getPosition().x);
        else
            aiMacro_MoveTowards_ReturnFalseIfEndReached(e, *t->mMapPosition, 1, true, 0, 0);
        e->mAI_AttackDirection = directionTo(e, t);
        return;
    }
    // The leap's automove drives the body; walking or turning here would work against it.
    if (e->mAI_IsLeaping) return;
    e->flip_Set(t->getPosition().x < e->getPosition().x);
    // Not the other way round: only a ranged enemy closes in to melee reach while it shoots; every other
    // fighter stops at the ranged box and closes the rest while its attack plays (above).
    const bool inReach = isRanged ? e->mMapPosition->isInRange(*t->mMapPosition, meleeX, meleeY)
                                  : e->mMapPosition->isInRange(*t->mMapPosition, cGameSettings::AI_RANGEDRANGETILESX,
                                                               cGameSettings::AI_RANGEDRANGETILESY);
    const bool hasRanged =
        e->mEntityData && e->mEntityData->mCombatData && e->mEntityData->mCombatData->mContainsRanged;
    if (inReach) {
        // A spell goes before a leap and a leap before an ordinary attack; one that reports true
        // uses up the step.
        if (aiMacro_AttemptSpell(e, cGameSettings::COMBAT_ENEMYSPELL_CHANCE_INMELEERANGE)) return;
        if (aiMacro_AttemptLeap(e, false, cGameSettings::COMBAT_ENEMYLEAP_CHANCE_INMELEERANGE)) return;
        e->flip_RotateY(t->mMapPosition->mY - e->mMapPosition->mY);
        e->animation_SetMoving(0);
        // If the ranged attack starts, it sets mAI_IsAttacking and the melee request on the next
        // line then does nothing, so one step never starts two attacks.
        if (hasRanged) aiMacro_RequestAttack_Ranged(e, t, 0.25f);
        aiMacro_RequestAttack_Melee(e, t);
        return;
    }
    if (aiMacro_AttemptSpell(e, cGameSettings::COMBAT_ENEMYSPELL_CHANCE)) return;
    if (aiMacro_AttemptLeap(e, false, cGameSettings::COMBAT_ENEMYLEAP_CHANCE * 0.4f)) return;
    // A search is tried rarely and only when the entity is stuck. Without a path the step goes on
    // with the straight walk below.
    if (cUtil::getUniversalTimeTOGGLE_FIXED_UPDATE_1000ms() && cUtil::randomChance(0.1f) &&
        requestPathIfStuck(e, *t->mMapPosition, cPathFinding_2DTopDown::BEHAVIOUR_NPC_CHASINGCOMBATTARGET) ==
            StuckCheck::PathFound)
        return;
    // The walk aims beside the target by the entity's own offset, so that several attackers spread
    // out. Pits are allowed in a chase, unlike when wandering.
    aiMacro_MoveTowards_ReturnFalseIfEndReached(e, *t->mMapPosition, 1, true, e->mFollowing_MapPosition_OffsetTileX,
                                                e->mFollowing_MapPosition_OffsetTileY);
    if (hasRanged) aiMacro_RequestAttack_Ranged(e, t, 1);
}

void cAIManagerBH::playAttackAnimation(cEntity* e, const char* nameIn) {
    // Protected: the walk played while the attacker closes in must not cut the clip short, or its hitFinished
    // would never come and the entity would stay attacking for good. hitFinished lifts the lock.
    if (e->mSpineHelper_Current_Ref && nameIn && *nameIn)
        e->mSpineHelper_Current_Ref->play(nameIn, false, cEntity::SPINE_ANIMATIONTRACK_COMBAT, false, false, true,
                                          cUtil::randomFloat(0.9f, 1.1f), true, 0.1f / cSpineHelper::MIXDURATION_BASE,
                                          false);
}

// Turns to the target, starts the attack the body's set picks (kept per entity, so its own "hit" fires it) and
// resets the cooldown whether or not one was picked.
void cAIManagerBH::startChosenAttack(cEntity* e, cEntity* targetIn, bool rangedIn) {
    e->mAI_AttackDirection = directionTo(e, targetIn);
    cProjectileData* chosen = nullptr;
    // When nothing is picked, mAI_IsAttacking stays as it was, so the entity can go on moving and
    // tries again after the cooldown.
    if (e->mEntityData && e->mEntityData->mCombatData &&
        e->mEntityData->mCombatData->resolve(chosen, true, rangedIn, nullptr) && chosen) {
        e->mAI_LastChosenProjectileData = chosen;
        e->mAI_IsAttacking = true;
        e->mAI_AttackCurrentData = chosen;
        playAttackAnimation(e, chosen->mAppearance_LinkedEntityAnimationName.c_str());
    }
    // The random factor of 0.9 to 1.1 keeps entities that began together from attacking in step.
    e->combat_Cooldown_Reset(cGameSettings::COMBAT_COOLDOWNMELEEMULT * cUtil::randomFloat(0.9f, 1.1f));
}

void cAIManagerBH::aiMacro_RequestAttack_Melee(cEntity* e, cEntity* targetIn) {
    if (e->mAI_IsAttacking || e->mAI_IsLeaping || !e->combat_Cooldown_CanAttack()) return;
    startChosenAttack(e, targetIn, false);
}

void cAIManagerBH::aiMacro_RequestAttack_Ranged(cEntity* e, cEntity* targetIn, float extraChanceMultIn) {
    // Leaping is not tested here, unlike in the melee request, because aiMacro_UpdateCombatTarget
    // has already returned for a leaping entity.
    if (e->mAI_IsAttacking || !e->combat_Cooldown_CanAttack()) return;
    const float mult = e->mEntityData ? e->mEntityData->mProjectileChanceMult : 1.0f;
    // This chance is per call and not scaled by the step time. With a body multiplier of 1 it is
    // 0.015 at a distance and 0.25 * 0.015 = 0.00375 within reach.
    if (!cUtil::randomChance(extraChanceMultIn * 0.015f * mult)) return;
    startChosenAttack(e, targetIn, true);
}

bool cAIManagerBH::aiMacro_AttemptSpell(cEntity* e, float chanceMultIn) {
    if (!e->mEntityData || e->mEntityData->mSpells_ChanceToCast <= 0) return false;
    if (e->mAI_IsAttacking || e->mAI_IsLeaping || !e->combat_Cooldown_CanAttack_SpellOnly()) return false;
    float chance = chanceMultIn * e->mEntityData->mSpells_ChanceToCast;
    // Hard mode raises a chance of 0.1 to 0.18, but not for entities that are kept on the map
    // permanently.
    if (!e->shouldBePermanentlyOnMap_2DRPG() && cGameSettings::MODE_HARDMODE) chance *= 1.8f;
    if (!chancePerSecond(chance)) return false;
    if (cMapManager::getTileSafe_IsLOSBlack_OR_Wall(tileX(e), tileY(e))) return false;
    // Without a target the direction of the last attack stays in use.
    if (e->mAI_CombatTarget) e->mAI_AttackDirection = directionTo(e, e->mAI_CombatTarget);
    // Each entity's own last chosen attack: one entity's spell never takes over another's.
    e->mAI_AttackCurrentData = e->mAI_LastChosenProjectileData;
    // The animation and the cooldown follow only if the scripted attack reports success.
    if (DBProjectileBH::scriptedAttack_Process_NPC(e, e->mEntityData, e->mEntityData->mSpells_ScriptedAttackIndex,
                                                   e->mAI_AttackDirection)) {
        e->animation_NPC_PlayAbilityCast_DontDoIfAlreadyAttackingOrLeaping(true);
        e->combat_Cooldown_Reset(1);
    }
    // True means the roll was won, even if the attack itself did not go off, so the caller does
    // not try a leap or a blow in the same step.
    return true;
}

bool cAIManagerBH::aiMacro_AttemptLeap(cEntity* e, bool asRandomDir, float chanceIn) {
    if (!e->mEntityData || e->mEntityData->mLeapingChanceMult <= 0) return false;
    if (e->mAI_IsAttacking || e->mAI_IsLeaping || !e->combat_Cooldown_CanAttack()) return false;
    // Without the leap row the body table's loaded nothing to leap with.
    if (!DBProjectile::mDefaultProjectileData_EnemyLeap) return false;
    if (!chancePerSecond(chanceIn * e->mEntityData->mLeapingChanceMult *
                         cGameSettings::COMBAT_ENEMYLEAP_CHANCE_UNIVERSALMULT))
        return false;
    // Without a target the leap goes in a random direction, even when the caller asked for an
    // aimed one.
    pf::Vec2 dir = asRandomDir || !e->mAI_CombatTarget
                       ? pf::Vec2{cUtil::randomFloat(-1, 1), cUtil::randomFloat(-1, 1)}.normalized()
                       : directionTo(e, e->mAI_CombatTarget);
    cProjectileData* leap = DBProjectile::mDefaultProjectileData_EnemyLeap;
    e->mAI_LastChosenProjectileData = leap;
    e->mAI_AttackCurrentData = leap;
    e->mAI_AttackDirection = dir;
    // Both flags are set: a leap counts as an attack, which blocks other attacks and spells, and
    // the second flag tells the movement code to keep its hands off the body.
    e->mAI_IsAttacking = true;
    e->mAI_IsLeaping = true;
    float d = 0;
    if (e->mSpineHelper_Current_Ref)
        d = e->mSpineHelper_Current_Ref->play(
            leap->mAppearance_LinkedEntityAnimationName, false, cEntity::SPINE_ANIMATIONTRACK_COMBAT, false, false,
            true, cUtil::randomFloat(0.9f, 1.1f), true, 0.1f / cSpineHelper::MIXDURATION_BASE, false);
    // The movement lasts slightly less than d, the value play gave back: for a d of 1.2 it gets
    // 1.14, and the hit below gets 0.84. Without a skeleton d stays 0.
    e->automove_Get()->set(e, cEntityExtension_Automove::TYPE_LEAP, dir,
                           cGameSettings::COMBAT_ENEMYLEAP_MOVEMENTSPEEDMULT, 0.95f * d);
    // A leap asks for its hit straight away instead of waiting for an event in the clip. The
    // attack data and direction must be set before this call, which reads them from the entity.
    processAI_HitFromAnimation(e, 0.7f * d);
    cAudioSFX::playFromDistance(cAudioSFXBH::sEntity_Leap, e->mMapPosition, 1);
    return true;
}

void cAIManagerBH::processAI_HitFromAnimation(cEntity* e, float durationOverrideIn) {
    // The event arrives some time after the attack began, so the entity may have died or been
    // switched off since.
    if (!e || !e->mIsActive || !e->isOK(true) || !e->mAI_AttackCurrentData) return;
    const cProjectileData* a = e->mAI_AttackCurrentData;
    // The wanted duration becomes a multiplier on the projectile's own lifespan: 0.84 over 0.6
    // gives 1.4. If either is not above 0 the multiplier is 1, which keeps the normal lifespan.
    const float lifespan =
        durationOverrideIn > 0 && a->mBehaviour_Lifespan > 0 ? durationOverrideIn / a->mBehaviour_Lifespan : 1.0f;
    cCombatManager::enemy_RequestProjectile_(e, e->mAI_AttackCurrentData, nullptr, e->mAI_AttackDirection, 1, lifespan,
                                             1, false);
}

// ---- Behaviours ---------------------------------------------------------------------------------------

void cAIManagerBH::fightOrDrop(cEntity* e, bool isRanged) {
    // Validity is tested again on each step because the target may have died, fallen or been
    // charmed since the last one. Only the tests for keeping a target are applied.
    if (isCombatTargetValid(e, e->mAI_CombatTarget, false))
        aiMacro_UpdateCombatTarget(e, isRanged);
    else
        setCombatTarget(e, nullptr);
}

void cAIManagerBH::behaviour_Enemy(cEntity* e, int aiTypeIn) {
    aiMacro_RandomiseFollowTargetOffsets(e);
    // A pacified enemy only wanders, but a target it already has is not cleared here; when the
    // status ends, fightOrDrop decides whether that fight goes on.
    if (!e->hasStatus(DBStatusBH::rCreature_Pacified)) {
        if (e->mAI_CombatTarget) {
            if (aiTypeIn == AITYPE_ENEMY_BOSS_GENERIC) cWindow_BossHP::notify_BossActiveAndHasCombatTarget(e);
            fightOrDrop(e, aiTypeIn == AITYPE_ENEMY_RANGED);
            return;
        }
        // Finding a target uses up this step; the fight begins with the next one.
        if (aiMacro_FindCombatTarget(e, 1, 1, nullptr)) return;
    }
    aiMacro_Wander(e, cGameSettings::AI_WANDER_CHANCETOFINDNEWTARGET, cGameSettings::AI_WANDER_SPEED, 1, false,
                   nullptr);
}

void cAIManagerBH::behaviour_Guard(cEntity* e) {
    aiMacro_RandomiseFollowTargetOffsets(e);
    // What a guard does goes from urgent to idle: fight, look for a target, finish a walk or path,
    // follow the schedule, return to the spawn point.
    if (e->mAI_CombatTarget) {
        fightOrDrop(e, false);
        return;
    }
    // The search comes before the automove test, so a guard on a walk can still notice an enemy;
    // setCombatTarget then deletes that walk.
    if (aiMacro_FindCombatTarget(e, 1, 1, nullptr) || e->mExtension_Automove) return;
    if (e->mPathFinding_ResolvedPath) {
        // A running automove has already returned above, so false here means that the path is
        // finished with, not that a leg is under way.
        if (!aiMacro_PathFinding_Update(e, e->mPathFinding_ResolvedPath)) e->pathFinding_Remove();
        return;
    }
    cCharacterData* c = e->getCharacter();
    if (c && c->mSchedule) {
        aiMacro_Waypoint_Schedule_Update(e, c, c->mSchedule.get(), c->GetWaypointCurrentlyFollowing(true), true);
        return;
    }
    // A guard with neither schedule nor placeholder has no place to go back to and stays where the
    // last fight left it.
    if (e->mLinkedPlaceholder) aiMacro_NPC_GoBackToSpawnPos(e, e->mLinkedPlaceholder->mMapPosition_FromMapLoad, 0.6f);
}

void cAIManagerBH::behaviour_IdleRogue(cEntity* e) {
    // About one step in a hundred picks a side at random, and half of those picks change nothing.
    if (cUtil::randomChance(0.01f)) e->flip_Set(cUtil::randomBool());
}

void cAIManagerBH::behaviour_Bird(cEntity* e) {
    aiMacro_RandomiseFollowTargetOffsets(e);
    // 0 is the bird on the ground. Anything else means it is already flying off, and its automove
    // does the rest.
    if (e->mAI_SubRoutine != 0) return;
    aiMacro_Wander(e, 0.9f, 0.3f, 0.2f, false, nullptr);
    e->setSortingOrder(0);
    // On a tick without a wander spot, 30% play the gesture; of the other 70%, 60% pick a random
    // side, which is 42% of all ticks. The remaining 28% do nothing.
    if (!e->mAI_WanderPosition && cUtil::isUniversalTimeActiveThisFrame_FIXED_UPDATE_1000ms()) {
        if (cUtil::randomChance(0.3f)) {
            if (e->mSpineHelper_Current_Ref) {
                e->mSpineHelper_Current_Ref->play("gest", false, 0, false, false, true, 1, false, 1, false);
                e->mSpineHelper_Current_Ref->queue("idle", true, 0);
            }
        } else if (cUtil::randomChance(0.6f)) {
            e->flip_Set(cUtil::randomBool());
        }
    }
    if (!cUtil::isUniversalTimeActiveThisFrame_FIXED_UPDATE_250ms()) return;
    cEntity* player = aiMacro_IsNearPlayer(e, 1, 1);
    if (!player) return;
    // From the next step on, the test at the top returns early, so wandering cannot disturb the
    // flight started below.
    e->mAI_SubRoutine = 1;
    if (e->mSpineHelper_Current_Ref)
        e->mSpineHelper_Current_Ref->play("flyaway", true, 0, false, false, true, 1, false, 1, false);
    // With its collider off the bird is not held up by things in its way.
    if (e->mCollider) e->mCollider->setEnabled(false);
    e->mDeleteLinkedPlaceholderOnSetActiveFalse = true;
    e->setSortingLayer(cGameSettings::SORTINGORDER_ID_ENTITY_BIRDFLYINGAWAY);
    const pf::Vec2 away = (e->getPosition() - player->getPosition()).normalized();
    e->automove_Get()->set(e, cEntityExtension_Automove::TYPE_BIRD_FLY_AWAY, away, 0.4f, 4.0f);
    if (away.x < 0) e->flip_Set(true);
}

void cAIManagerBH::behaviour_Pet(cEntity* e) {
    aiMacro_RandomiseFollowTargetOffsets(e);
    // In state 1 the pet runs after a player. mAI_CombatTarget holds that player although nothing
    // is fought, and it is assigned directly instead of through setCombatTarget.
    if (e->mAI_SubRoutine == 1) {
        cEntity* player = e->mAI_CombatTarget;
        // Interest is lost with a chance of 0.6 on each 1500 ms tick, after about 2.5 seconds on
        // average. The forced wander then leads the pet away, but a player still close by can draw
        // it back on a later 250 ms tick.
        if (!player || !player->isOK(true) ||
            (cUtil::isUniversalTimeActiveThisFrame_FIXED_UPDATE_1500ms() && cUtil::randomChance(0.6f))) {
            e->wander_Set(nullptr);
            e->mAI_SubRoutine = 0;
            e->mAI_CombatTarget = nullptr;
            aiMacro_Wander(e, 1, 0.6f, 1.4f, true, nullptr);
            if (e->mSpineHelper_Current_Ref)
                e->mSpineHelper_Current_Ref->play("idle", true, 0, false, false, true, 1, false, 1, false);
            return;
        }
        if (e->mMapPosition->isInRange(*player->mMapPosition, 1, 0.96f))
            e->animation_SetMoving(0);
        else
            aiMacro_MoveTowards_ReturnFalseIfEndReached(e, *player->mMapPosition, 1, true, 0, 0);
        return;
    }
    if (e->mAI_SubRoutine != 0) return;
    if (cUtil::isUniversalTimeActiveThisFrame_FIXED_UPDATE_250ms())
        if (cEntity* player = aiMacro_IsNearPlayer(e, 1.6f, 1.5f)) {
            e->wander_Set(nullptr);
            e->mAI_SubRoutine = 1;
            e->mAI_CombatTarget = player;
            return;
        }
    aiMacro_Wander(e, cGameSettings::AI_WANDER_CHANCETOFINDNEWTARGET, cGameSettings::AI_WANDER_SPEED, 1, false,
                   nullptr);
}

// ---- Followers and the companion ----------------------------------------------------------------------

void cAIManagerBH::teleportToLeaderWithEffect(cEntity* e) {
    // The caller must have made sure that mWorking_PartyLeader is not null; it is used here
    // without a test.
    cEntity* leader = mWorking_PartyLeader;
    cGameChanger::teleport_SendEntityTo(e, leader->mMapPosition->mX, leader->mMapPosition->mY,
                                        e->mMapPosition->mMapIndex, true);
    const int order = e->mSortingGroup ? e->mSortingGroup->sortingOrder() : 0;
    // The position is read after the teleport, so the effect shows where the entity arrives, one
    // sorting step in front of it.
    cQuickEffect_TeleportNPC_Appear::request(e->getPosition(), order + 1);
    setCombatTarget(e, nullptr);
}

void cAIManagerBH::followTheLeader(cEntity* e, bool withIdleAndPaths) {
    // Works on mWorking_PartyLeader, a member shared by all entities, so each behaviour has to set
    // it in the same step and check it for null before calling this.
    cEntity* leader = mWorking_PartyLeader;
    // The goal is the leader's place plus this entity's own offset, so several followers do not
    // crowd onto one spot.
    mWorking_MapPosition_Creature.set(*leader->mMapPosition, e->mFollowing_MapPosition_OffsetTileX,
                                      e->mFollowing_MapPosition_OffsetTileY);
    // Party creatures keep their idle time on their member record, the companion on its player data.
    cMoreIndepthData* record = e->mCreaturePartyData ? static_cast<cMoreIndepthData*>(e->mCreaturePartyData)
                                                     : static_cast<cMoreIndepthData*>(e->mPlayerData);
    if (e->mMapPosition->isInRange(mWorking_MapPosition_Creature, 0.2f, 0.2f)) {
        e->pathFinding_Remove();
        e->automove_Delete();
        e->wander_Set(nullptr);
        // Arriving sets the wait to 2 seconds: after the leader walks off, the follower tries the
        // straight way for that long before it may ask for a path.
        if (record && withIdleAndPaths) record->mAIExtra_IDLING_TimeBeforeTryingPathfindingToTarget = 2;
        e->animation_SetMoving(0);
        // A new offset while standing makes the follower shift its place now and then instead of
        // freezing beside the leader.
        if (cUtil::isUniversalTimeActiveThisFrame_FIXED_UPDATE_500ms() && cUtil::randomChance(0.41f))
            aiMacro_RandomiseFollowTargetOffsets_instance_NOW(e);
        return;
    }
    if (e->mPathFinding_ResolvedPath) {
        aiMacro_PathFinding_Update(e, e->mPathFinding_ResolvedPath);
        return;
    }
    e->wander_Set(nullptr);
    float s = e->mPlayerData ? e->getMovementSpeed_Player(1) : e->getMovementSpeed_NonPlayer(1);
    const float l = leader->getMovementSpeed_Player(1);
    // Party creatures close in from 2.5 tiles and hold back beyond 3.2; the companion and followers from 1.8 and 3.5.
    const bool creature = e->mCreaturePartyData != nullptr;
    const float n = creature ? 2.5f : 1.8f, f = creature ? 3.2f : 3.5f;
    // Sets the pace by distance. With a leader speed of 1 and an own speed of 1.2, it is 0.7
    // inside n, 0.8 between n and f, and 1 beyond f. A follower slower than its leader keeps its
    // own speed outside n.
    if (e->mMapPosition->isInRange(mWorking_MapPosition_Creature, n, n))
        s = std::min(s, 0.7f);
    else if (s >= l)
        s = e->mMapPosition->isInRange(mWorking_MapPosition_Creature, f, f) ? 0.8f * l : l;
    if (record && withIdleAndPaths) {
        float& idle = record->mAIExtra_IDLING_TimeBeforeTryingPathfindingToTarget;
        if (idle > 0) idle -= pf::Time::deltaTime() * cGameTimer::mTimerMult_Generic;
        // All three conditions must hold, so searches stay rare even with many followers; between
        // them the entity simply walks straight at the goal.
        if (idle <= 0 && cUtil::getUniversalTimeTOGGLE_FIXED_UPDATE_1500ms() && cUtil::randomChance(0.06f)) {
            const StuckCheck c =
                requestPathIfStuck(e, *leader->mMapPosition, cPathFinding_2DTopDown::BEHAVIOUR_NPC_FOLLOWINGLEADER);
            if (c == StuckCheck::PathFound) return;
            // An entity that moved is not stuck, so it waits another half second. After a failed
            // search the wait is left as it is, and the next roll may try again.
            if (c == StuckCheck::Moved) idle = 0.5f;
        }
    }
    aiMacro_MoveTowards_ReturnFalseIfEndReached(e, mWorking_MapPosition_Creature, s, true, 0, 0);
    if (cUtil::isUniversalTimeActiveThisFrame_FIXED_UPDATE_500ms() && cUtil::randomChance(0.275f))
        aiMacro_RandomiseFollowTargetOffsets_instance_NOW(e);
}

void cAIManagerBH::aiMacro_UpdateCombatTarget_Player(cEntity* e) {
    cEntity* t = e->mAI_CombatTarget;
    if (!t) return;
    if (e->mPathFinding_ResolvedPath) {
        aiMacro_PathFinding_Update(e, e->mPathFinding_ResolvedPath);
        return;
    }
    cPlayerData* p = e->mPlayerData;
    // The clock runs only past the path test above, so the time spent walking a path does not
    // count. After 4.5 seconds without a reset the companion drops the target, which frees it to
    // follow the leader again.
    p->mAI_TimeSinceLastHitCombatTarget += pf::Time::deltaTime() * cGameTimer::mTimerMult_Generic;
    if (p->mAI_TimeSinceLastHitCombatTarget >= 4.5f) {
        setCombatTarget(e, nullptr);
        return;
    }
    const bool ranged = p->mAI_HasRangedAttack_FullyRanged;
    const float meleeX = cGameSettings::AI_MELEERANGETILESX, meleeY = cGameSettings::AI_MELEERANGETILESY;
    if (!e->mAI_IsAttacking) {
        if (e->mAI_IsLeaping) return;
        e->flip_Set(t->getPosition().x < e->getPosition().x);
        // Here a ranged fighter stops at the ranged box and a melee fighter at the melee box, the
        // opposite of aiMacro_UpdateCombatTarget for enemies.
        const bool inReach = ranged ? e->mMapPosition->isInRange(*t->mMapPosition, cGameSettings::AI_RANGEDRANGETILESX,
                                                                 cGameSettings::AI_RANGEDRANGETILESY)
                                    : e->mMapPosition->isInRange(*t->mMapPosition, meleeX, meleeY);
        if (!inReach) {
            // The leap chance passed is 0.6 at a distance and 6.4 within reach;
            // aiMacro_AttemptLeap scales both by the body's multiplier and turns them into a
            // chance per step.
            if (aiMacro_AttemptSpell_Player(e) || aiMacro_AttemptLeap(e, false, 0.6f)) return;
            if (cUtil::getUniversalTimeTOGGLE_FIXED_UPDATE_1000ms() && cUtil::randomChance(0.1f) &&
                requestPathIfStuck(e, *t->mMapPosition, cPathFinding_2DTopDown::BEHAVIOUR_NPC_CHASINGCOMBATTARGET) ==
                    StuckCheck::PathFound)
                return;
            aiMacro_MoveTowards_ReturnFalseIfEndReached(e, *t->mMapPosition, 1, true,
                                                        e->mFollowing_MapPosition_OffsetTileX,
                                                        e->mFollowing_MapPosition_OffsetTileY);
            // A ranged companion already shoots while it closes in; a melee one waits until it is
            // in reach.
            if (ranged) cCombatManager::combat_PlayerRequestShoot_FromAI(e, t);
            return;
        }
        if (aiMacro_AttemptSpell_Player(e) || aiMacro_AttemptLeap(e, false, 6.4f)) return;
        e->flip_RotateY(t->mMapPosition->mY - e->mMapPosition->mY);
        e->animation_SetMoving(0);
        cCombatManager::combat_PlayerRequestShoot_FromAI(e, t);
        return;
    }
    if (e->mAI_IsLeaping) return;
    // During an attack a ranged companion holds its ground and only turns, while a melee one
    // follows a target that backs away and refreshes its direction as it goes.
    if (ranged || e->mMapPosition->isInRange(*t->mMapPosition, meleeX, meleeY)) {
        e->flip_Set(t->getPosition().x < e->getPosition().x);
    } else {
        aiMacro_MoveTowards_ReturnFalseIfEndReached(e, *t->mMapPosition, 1, true, 0, 0);
        e->mAI_AttackDirection = directionTo(e, t);
    }
}

// Tries spells in order of need: healing when the companion itself is badly hurt, the creature
// list when a party member is, that list again when it has creatures in a fight, and last a
// generic spell at the target. True means only that the roll was won; it does not promise that a
// spell was cast.
bool cAIManagerBH::aiMacro_AttemptSpell_Player(cEntity* e) {
    if (e->mAI_IsAttacking || e->mAI_IsLeaping) return false;
    if (!chancePerSecond(cGameSettings::COMBAT_COMPANION_SPELLCHANCE_PLAYER_AI_FINALCHANCE)) return false;
    if (cMapManager::getTileSafe_IsLOSBlack_OR_Wall(tileX(e), tileY(e))) return false;
    e->mAI_AttackCurrentData = e->mAI_LastChosenProjectileData;
    cPlayerData* p = e->mPlayerData;
    if (!p) return true;
    const auto* healing =
        DBAbility::mUseableSpellsForPlayerAI_Healing.empty() ? nullptr : &DBAbility::mUseableSpellsForPlayerAI_Healing;
    const auto* creature = DBAbility::mUseableSpellsForPlayerAI_Creature.empty()
                               ? nullptr
                               : &DBAbility::mUseableSpellsForPlayerAI_Creature;
    const auto* generic =
        DBAbility::mUseableSpellsForPlayerAI_Generic.empty() ? nullptr : &DBAbility::mUseableSpellsForPlayerAI_Generic;
    // With no maximum to divide by the ratio is 0, which counts as badly hurt.
    auto ratio = [](const cEntity* x) { return x->mStatTHP > 0 ? x->mStatHP_ / x->mStatTHP : 0.0f; };
    // The companion pays even when it skips the cost test, which it does most of the time.
    auto use = [e](cAbilityData* a) { cGameChanger::ability_ProcessUse(a, e, cUtil::randomChance(0.1f)); };
    cAbilityData* candidate = nullptr;
    bool chosen = false;
    const float r = ratio(e);
    // The worse the wound, the surer the heal: at a ratio of 0.3 the chance is 0.7, and at 0 it is
    // 1. From 0.4 up healing is not considered.
    if (healing && r < 0.4f && cUtil::randomChance(1.0f - std::fabs(r))) {
        candidate = DBAbility::getRandomAbility(p, healing);
        chosen = candidate && !cUtil::randomChance(0.01f);
    }
    if (!chosen && creature) {
        // The loop does not stop at the first hurt member: each one draws a spell anew, and the
        // last draw counts.
        for (cEntity* x : cGameSaveParty::mPlayerEntitiesInGameSave)
            if (x && x->mPlayerData && x->mPlayerData->mPlayerState == cPlayerData::STATE_ACTIVE_IN_PARTY &&
                !x->mIsDead && ratio(x) < 0.4f)
                candidate = DBAbility::getRandomAbility(p, creature);
        chosen = candidate && !cUtil::randomChance(0.01f);
    }
    if (!chosen && e->mAI_CombatTarget && p->mCreatureParty_EntityList_Total > 0 && creature) {
        candidate = DBAbility::getRandomAbility(p, creature);
        chosen = candidate != nullptr;
    }
    // In 15% of cases the choice is dropped and the generic spell below gets its turn, so the
    // companion is less predictable.
    if (chosen && candidate && !cUtil::randomChance(0.15f)) {
        use(candidate);
        return true;
    }
    if (e->mAI_CombatTarget && generic)
        if (cAbilityData* a = DBAbility::getRandomAbility(p, generic)) use(a);
    return true;
}

bool cAIManagerBH::aiMacro_UseRecoveryItem_Player(cEntity* e) {
    if (e->mAI_IsAttacking || e->mAI_IsLeaping) return false;
    // The roll makes a hurt companion wait a moment instead of drinking at the first step below
    // the limit. Once it is won the result is true, even if nothing usable is found.
    if (!chancePerSecond(cGameSettings::COMBAT_COMPANION_ITEMCHANCE_PLAYER_AI_FINALCHANCE)) return false;
    cItemData* item =
        DBItem::mItemArray_RecoveryItems_Potions.empty()
            ? nullptr
            : DBItem::getRandomItem_CheckInv_Max10Attempts(e->mInventory, &DBItem::mItemArray_RecoveryItems_Potions);
    // Food is the fallback, used when no potion list exists or the draw from the inventory gave
    // none.
    if (!item) {
        const bool food = !DBItem::mItemArray_RecoveryItems_Food.empty();
        const bool extra = !DBItem::mItemArray_RecoveryItems_Food_Extra.empty();
        if (!food && !extra) return true;
        // With both food lists filled, one is picked at random and only that one is tried in this
        // call, so a miss there does not fall through to the other.
        const std::vector<cItemData*>* list = food && extra
                                                  ? (cUtil::randomBool() ? &DBItem::mItemArray_RecoveryItems_Food
                                                                         : &DBItem::mItemArray_RecoveryItems_Food_Extra)
                                              : food ? &DBItem::mItemArray_RecoveryItems_Food
                                                     : &DBItem::mItemArray_RecoveryItems_Food_Extra;
        item = DBItem::getRandomItem_CheckInv_Max10Attempts(e->mInventory, list);
        if (!item) return true;
    }
    cGameChanger::item_RequestUseItem(item, e, cUtil::randomBool());
    return true;
}

void cAIManagerBH::behaviour_PartyCreature(cEntity* e) {
    mWorking_PartyLeader = e->mCreaturePartyData->mCreatureParty_BelongToPartyLeader;
    cEntity* leader = mWorking_PartyLeader;
    if (!leader) return;
    // The engine layer has already switched off entities that may leave the map, so a creature
    // found out of scope here is one kept permanently, and it is brought back to its leader.
    if (!e->mMapPosition->isInCameraScope()) {
        // Unlike the companion, a creature reappears by its leader without the appear effect.
        cGameChanger::teleport_SendEntityTo(e, leader->mMapPosition->mX, leader->mMapPosition->mY,
                                            e->mMapPosition->mMapIndex, true);
        setCombatTarget(e, nullptr);
        return;
    }
    if (e->mAI_CombatTarget) {
        fightOrDrop(e, false);
        return;
    }
    // Half the usual range around the leader, searched about twice a second, keeps creatures from
    // running off after distant enemies.
    if (aiMacro_FindCombatTarget(e, 0.5f, 2, leader->mMapPosition)) return;
    followTheLeader(e, true);
}

void cAIManagerBH::behaviour_Companion(cEntity* e) {
    if (cUtil::isChangingMapOrStage() || !e->mPlayerData) return;
    cPlayerData* p = e->mPlayerData;
    // The state decides the leader: an active member follows a player, a waiting one has none and
    // stays put, and in any other state the companion does nothing.
    if (p->mPlayerState == cPlayerData::STATE_ACTIVE_IN_PARTY)
        mWorking_PartyLeader = cGameSaveParty::playerEntity_GetFirstAlivePlayer_MustBeControlledByPlayer(e);
    else if (p->mPlayerState == cPlayerData::STATE_WAITING_ON_MAP)
        mWorking_PartyLeader = nullptr;
    else
        return;
    if (!e->mMapPosition->isInCameraScope()) {
        if (mWorking_PartyLeader)
            teleportToLeaderWithEffect(e);
        else if (e->mAI_CombatTarget)
            setCombatTarget(e, nullptr);
        return;
    }
    // An item is considered only when no spell roll was won and health is below 40%; the test on
    // mStatTHP keeps the division from a zero. Neither ends the step, so the fight or the
    // following below still runs.
    if (!e->mAI_IsAttacking && !e->mAI_IsLeaping && !aiMacro_AttemptSpell_Player(e) && e->mStatTHP > 0 &&
        e->mStatHP_ / e->mStatTHP < 0.4f)
        aiMacro_UseRecoveryItem_Player(e);
    if (e->mAI_CombatTarget) {
        if (isCombatTargetValid(e, e->mAI_CombatTarget, false))
            aiMacro_UpdateCombatTarget_Player(e);
        else
            setCombatTarget(e, nullptr);
        return;
    }
    if (!mWorking_PartyLeader) {
        // A waiting companion searches around itself with a fifth of the usual range, so it
        // defends its spot without wandering off.
        aiMacro_FindCombatTarget(e, 0.2f, 1, nullptr);
        return;
    }
    if (aiMacro_FindCombatTarget(e, 0.5f, 2, mWorking_PartyLeader->mMapPosition)) return;
    // The sprint is copied before followTheLeader reads the movement speeds, so the companion
    // keeps up from the same step on.
    if (mWorking_PartyLeader->mPlayerData)
        p->sprint_SetActive_DontUseThisForRequests(mWorking_PartyLeader->mPlayerData->mSprint_Active);
    followTheLeader(e, true);
}

void cAIManagerBH::behaviour_FollowPlayerAlways(cEntity* e) {
    if (cUtil::isChangingMapOrStage()) return;
    mWorking_PartyLeader = cGameSaveParty::playerEntity_GetFirstAlivePlayer_MustBeControlledByPlayer(e);
    if (!e->mMapPosition->isInCameraScope()) {
        if (mWorking_PartyLeader)
            teleportToLeaderWithEffect(e);
        else if (e->mAI_CombatTarget)
            setCombatTarget(e, nullptr);
        return;
    }
    // This kind of follower never looks for a target, and with false it asks for no path: if it
    // gets stuck, it stays behind until it is out of scope and is teleported.
    if (mWorking_PartyLeader) followTheLeader(e, false);
}

bool cAIManagerBH::processAI_GameSpecific_FIXED_UPDATE(cEntity* e, int aiTypeIn) {
    // Velocity outlasts a step, so it is cleared before each decision; a behaviour that wants to
    // move sets it again. A leap or automove drives the body itself and is left alone.
    if (!e->mAI_IsLeaping && !e->mExtension_Automove) e->setRigidbyVelocityZero();
    // Membership in a creature party goes before the AI type, so a creature whose type is an
    // enemy's follows and defends its leader instead of acting as that enemy.
    if (e->mCreaturePartyData) {
        behaviour_PartyCreature(e);
        return true;
    }
    switch (aiTypeIn) {
    case AITYPE_ENEMY_GENERIC:
    case AITYPE_ENEMY_RANGED:
    case AITYPE_ENEMY_WATERBASED:
    case AITYPE_ENEMY_BOSS_GENERIC:
        behaviour_Enemy(e, aiTypeIn);
        break;
    case AITYPE_NPC_GENERIC:
        behaviour_Townsfolk(e);
        break;
    case AITYPE_NPC_STANDSTILL_TELEPORTBACK:
    case AITYPE_NPC_STANDSTILL_DONTTELEPORTBACK:
        behaviour_Standstill(e);
        break;
    case AITYPE_NPC_GENERIC_GUARD:
        behaviour_Guard(e);
        break;
    case AITYPE_NPC_ROGUE:
        behaviour_IdleRogue(e);
        break;
    case AITYPE_WILDLIFE_BIRD:
        behaviour_Bird(e);
        break;
    // The cat, pibble and loviebun types have the same value as the dog, so this case serves them
    // too, and a separate case for one of them would not compile until its value is changed.
    case AITYPE_WILDLIFE_DOG:
        behaviour_Pet(e);
        break;
    case AITYPE_PLAYERCOMPANION_NORMAL:
        behaviour_Companion(e);
        break;
    case AITYPE_NPC_FOLLOWPLAYERALWAYS:
        behaviour_FollowPlayerAlways(e);
        break;
    default:
        // Every other type stands still.
        break;
    }
    // True on every way through: no behaviour's outcome is passed on, and to the caller the entity
    // is still active.
    return true;
}
