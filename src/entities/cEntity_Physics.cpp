// The per-physics-step chain of a live entity: steering, speed, terrain, facing and draw order.
#include <algorithm>
#include <cmath>

#include "ambience/cAudioSFX.h"
#include "ambience/cAudioSFXBH.h"
#include "app/api/cAppStatus.h"
#include "combat/cCombatManager.h"
#include "combat/cEntityExtension_Status.h"
#include "combat/cFormulaManagerBH.h"
#include "content/DBStatusBH.h"
#include "core/cGameSettings.h"
#include "core/cGameTimer.h"
#include "core/cUtil.h"
#include "entities/DBEntity.h"
#include "entities/cAIManager.h"
#include "entities/cCharacterData.h"
#include "entities/cEntity.h"
#include "entities/cEntityData.h"
#include "entities/cEntityPlaceholder.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "entities/cPlayerHitDirection.h"
#include "entities/cSpineHelper.h"
#include "input/cInputManager.h"
#include "platform/Collider.h"
#include "platform/Object.h"
#include "platform/Random.h"
#include "platform/Rigidbody.h"
#include "platform/SortingGroup.h"
#include "platform/Time.h"
#include "rules/cGameChanger.h"
#include "story/cDialogueManager.h"
#include "story/cInteractionManager.h"
#include "world/DBTerrain.h"
#include "world/cCamera.h"
#include "world/cMapManager.h"
#include "world/cMapText_EntityName.h"
#include "world/cTerrainData.h"
#include "world/cTile.h"

namespace {
// Length of one physics step in seconds, without any game timer. Callers multiply by the player or
// generic timer where slow motion should count.
float stepTime() {
    return pf::Time::fixedDeltaTime();
}
// Part of the movement buff that counts: at most 1.5, and never so low that an entity freezes.
float buffFactor(float buff) {
    // A buff total of 0.01 counts as 0.05, and anything above the configured maximum counts as
    // that maximum.
    return std::clamp(buff, 0.05f, cGameSettings::PLAYER_MOVEMENT_MAXMOVEMENTBUFFMULT);
}
} // namespace

void cEntity::fixedUpdate() {
    update_ManualLoop_Fixed();
}

void cEntity::update() {
    // The submersion eases per frame.
    if (mExtension_Submerge && mExtension_Submerge->mIsActive) {
        // Scaled by the entity's own timer, so sinking and rising slow down together with its
        // movement.
        mExtension_Submerge->update(pf::Time::deltaTime() *
                                    (mPlayerData ? cGameTimer::mTimerMult_Player : cGameTimer::mTimerMult_Generic));
        // Out of the water at last: the mask goes off with the rise.
        submerge_SyncSpinePosition(!mExtension_Submerge->mIsActive);
    }
}

// One physics step of the entity. Skeleton time scale comes first, then the game logic, then name,
// status and death timers, which also run when the logic step returned early.
void cEntity::update_ManualLoop_Fixed() {
    const float dt = stepTime();
    // A paused world stops every body first; the chain below still runs its timers.
    if (cGameTimer::mIsPausedOverall) setRigidbyVelocityZero();
    spine_SyncTimeScale();
    update_ManualLoop_Fixed_2DRPG();
    if (mEntityName) mEntityName->updateManual();
    if (mExtension_Status) mExtension_Status->updateManual(dt * cGameTimer::mTimerMult_Generic);
    // Fallback for a death clip whose end event never comes: when the countdown runs out, the
    // death is finished from here. Zeroing it first makes this happen once.
    if (mDeathBackupCounter > 0) {
        mDeathBackupCounter -= dt * (mPlayerData ? cGameTimer::mTimerMult_Player : cGameTimer::mTimerMult_Generic);
        if (mDeathBackupCounter <= 0) {
            mDeathBackupCounter = 0;
            cGameChanger::death_HandleDeath_AnimationFinished(this);
        }
    }
    // Stepped whatever the entity's state, so the arrow of a player who fell dead aiming still fades out.
    if (mControlledByPlayer && mControlledByPlayer->mPlayerHitDirection)
        mControlledByPlayer->mPlayerHitDirection->updateManual(this);
}

// Moves the entity by whoever steers it, then runs cooldown, facing and ground. Players and all
// others take separate branches that join again at the cooldown.
void cEntity::update_ManualLoop_Fixed_2DRPG() {
    if (!mIsActive || !cAppStatus::isInGame()) return;
    const float dt = stepTime();
    const bool paused = cGameTimer::mIsPausedOverall;

    if (mPlayerData) {
        mPlayerData->update_Fixed(dt * cGameTimer::mTimerMult_Player);
        // A dead player's data has been stepped already, but input, regeneration, cooldown and
        // ground effects are skipped. Only a turn in progress is completed.
        if (mIsDead) {
            flip_Update();
            return;
        }
        // Null for a player character that nobody controls, such as a companion; the AI branch
        // below then moves it.
        cPlayer* seat = mControlledByPlayer;
        cInputManager* im = seat ? seat->mInputManager_Mem.get() : nullptr;
        bool fishing = false;
        if (seat) {
            if (isFishing()) {
                fishing = true;
                // The stick input is wiped and every movement source below is skipped, so a
                // fishing player stays where they are.
                if (im) im->mMovementVector = {};
            } else if (!cCamera::isInCameraScope(mPosition, 1.0f)) {
                cGameChanger::player_HandlePlayerOutOfCameraBounds(seat);
            }
        }
        if (!fishing) {
            // Steering has a fixed priority: a forced move such as a roll, then a story route,
            // then input, then companion AI. Just one of them moves the body in a step.
            if (mExtension_Automove) {
                // False means the forced move is over. Deleting the extension hands control back
                // to the next source from the following step on.
                if (!mExtension_Automove->movement_Update(this, dt)) automove_Delete();
            } else if (waypoint_HasOverride()) {
                // A story route walks the player character; input waits until it is done.
                if (cAIManager::mInstance) cAIManager::mInstance->processAI_Waypoint_Entity(this);
            } else if (seat) {
                // Paused or unable to act counts as speed 0, which also puts the legs into idle in
                // the next line.
                const float speed = (paused || !isOK(true)) ? 0.0f : seat->movement_Update(mPosition);
                animation_SetMoving(speed);
                if (im && im->mCombatPressed) {
                    // Facing is locked during an attack, while the tilt on the next line still
                    // follows the aim.
                    if (!mAI_IsAttacking) flip_Set(im->mCombatVector.x < 0);
                    flip_RotateY(im->mCombatVector.y);
                    if (!paused && isOK(true)) cCombatManager::combat_PlayerRequestShoot(this, im->mCombatVector);
                }
            } else {
                // The companion under AI control; its result does not matter here.
                cAIManager::processAI_FIXED_UPDATE(this, mPlayerData->mAI_CompanionAIType);
            }
        }
        // Reached only by living players. The ticks come to 12 HP steps and 40 MP and SP steps per
        // minute of universal time (60 / 5 and 60 / 1.5).
        if (!paused && cUtil::isUniversalTimeActiveThisFrame_FIXED_UPDATE_5000ms())
            cGameChanger::regen_Process_Player_HP(this);
        if (!paused && cUtil::isUniversalTimeActiveThisFrame_FIXED_UPDATE_1500ms())
            cGameChanger::regen_Process_Player_MP_SP(this);
    } else {
        if (paused) animation_SetMoving(0);
        // A named character's own AI type, else the body's.
        const cCharacterData* c = getCharacter();
        // A character's type wins over the body's, and an entity with neither is inactive. A body
        // of type 2 with a character of type 5 therefore runs type 5.
        const int aiType = c ? c->mResolvedAIType : mEntityData ? mEntityData->mAIType : cAIManager::AITYPE_INACTIVE;
        // False: the AI deactivated the entity because it left the camera's scope.
        if (!cAIManager::processAI_FIXED_UPDATE(this, aiType)) return;
        // Cleared only after the AI has run, so the AI sees the flag for one full step after the
        // entity comes into scope.
        mAI_HasJUSTComeIntoScope = false;
    }

    // Counts down in the entity's own scaled time. The last step may leave it slightly below zero,
    // so readiness is zero or less, not equality with zero.
    if (mCombat_CooldownMS > 0)
        mCombat_CooldownMS -= dt * (mPlayerData ? cGameTimer::mTimerMult_Player : cGameTimer::mTimerMult_Generic);
    flip_Update();
    // Ground is checked four times a second, not each step, which sets the rate of lava damage and
    // poison rolls. A falling entity is left out so that the same pit does not request another
    // fall.
    if (cUtil::isUniversalTimeActiveThisFrame_FIXED_UPDATE_250ms() && !paused && !mIsFalling && !mIsDead)
        terrain_UpdateCurrent(cUtil::getUniversalTimeTOGGLE_FIXED_UPDATE_100ms());
}

// ---- Velocity and speed -----------------------------------------------------------------------------

void cEntity::setRigidbyVelocity(pf::Vec2 movementIn, float extraMultIn) {
    // The timer multipliers are part of the speed, so slow motion reaches the body through its
    // velocity.
    const float speed = mPlayerData ? getMovementSpeed_Player(extraMultIn) : getMovementSpeed_NonPlayer(extraMultIn);
    mVelocity = movementIn * speed;
    if (mRigidbody2D) mRigidbody2D->setVelocity(mVelocity);
}

// Clears the remembered velocity along with the body's, so readers of mVelocity do not see
// movement that has stopped.
void cEntity::setRigidbyVelocityZero() {
    mVelocity = {};
    if (mRigidbody2D) mRigidbody2D->setVelocity({});
}

float cEntity::getSubmergeMult() const {
    if (!mExtension_Submerge || !mExtension_Submerge->mIsActive) return 1.0f;
    // The constant is the share of speed lost when fully submerged, so a larger value means
    // slower. With 0.4 and a submersion of 0.5 the result is 1 - 0.2 = 0.8. Players use it too,
    // despite its name.
    return 1.0f - cGameSettings::ENTITY_NONPLAYER_MOVEMENTSPEED_SUBMERGED_MULT * mExtension_Submerge->getCurrentValue();
}

float cEntity::getMovementSpeed_Player(float extraMultIn) const {
    // Holding the combat button slows the player just like a running attack, so the slowdown does
    // not flicker between shots.
    const bool attacking = mAI_IsAttacking || (mControlledByPlayer && mControlledByPlayer->mInputManager_Mem &&
                                               mControlledByPlayer->mInputManager_Mem->mCombatPressed);
    const float sprint = mPlayerData ? mPlayerData->mSprint_CurrentMult : 1.0f;
    float s = extraMultIn * cGameSettings::PLAYER_MOVEMENT_BASESPEED;
    s *= attacking ? cGameSettings::PLAYER_MOVEMENT_SLOWDOWNWHENATTACKINGMULT : 1.0f;
    // The roll multiplier replaces the sprint multiplier and is not added on top, so a roll covers
    // the same ground from a walk or a sprint.
    s *= mAI_IsLeaping ? cGameSettings::PLAYER_MOVEMENT_WHENROLLINGMULT : sprint;
    s *= buffFactor(mBuff_MovementSpeed);
    s *= cGameTimer::mTimerMult_Player;
    s *= mScale_MovementSpeedMult;
    s *= mExtension_Mount ? mExtension_Mount->getMountSpeedMult() : 1.0f;
    s *= cGameSettings::MODE_SPEEDRUN ? 1.1f : 1.0f;
    s *= getSubmergeMult();
    return s;
}

float cEntity::getMovementSpeed_NonPlayer(float extraMultIn) const {
    float s = extraMultIn;
    if (mCreaturePartyData) s *= cFormulaManagerBH::creature_MovementSpeedMult(mCreaturePartyData);
    s *= mRandomSpeedVariationMult * mScale_MovementSpeedMult * (mEntityData ? mEntityData->mSpeedMult : 1.0f);
    // Party creatures move on the player's clock, matching the choice in spine_SyncTimeScale, so
    // legs and body stay in step.
    s *= mCreaturePartyData ? cGameTimer::mTimerMult_Player : cGameTimer::mTimerMult_Generic;
    s *= mAI_IsAttacking ? cGameSettings::ENTITY_NONPLAYER_MOVEMENTSPEED_MULT_WHENATTACKING : 1.0f;
    s *= buffFactor(mBuff_MovementSpeed);
    s *= getSubmergeMult();
    return s;
}

// ---- Terrain ----------------------------------------------------------------------------------------

void cEntity::terrain_UpdateCurrent(bool doRippleIn) {
    // Flying bodies ignore the ground completely: no fall, no lava, no poison and no wading.
    if (mEntityData && mEntityData->mBaseType == DBEntity::BASETYPE_FLYING) return;
    // The cast drops the fraction, so map position 3.9 lies on tile 3. Without a tile or terrain
    // the entity keeps the state of the last check.
    cTile* t = cMapManager::getTileSafe(static_cast<int>(mMapPosition->mX), static_cast<int>(mMapPosition->mY));
    if (!t || !t->mTerrainData) return;
    const cTerrainData* terrain = t->mTerrainData;
    if (terrain->mBaseType == DBTerrain::BASETYPE_PIT) {
        cGameChanger::fall_RequestFall(this);
    } else if (terrain->mSubType == DBTerrain::SUBTYPE_LAVA) {
        // Bosses take no lava damage. The share is passed as a negative percentage change, and
        // none of the harmful grounds is recorded as a safe position.
        if (!isBoss()) {
            const float share = mPlayerData ? cGameSettings::ENTITY_LAVA_DEPLETEHPAMOUNT_PLAYER
                                            : cGameSettings::ENTITY_LAVA_DEPLETEHPAMOUNT_OTHER;
            cGameChanger::modifyHP_Percent(this, -share, nullptr, true, false);
        }
    } else if (terrain->mSubType == DBTerrain::SUBTYPE_POISON) {
        // Standing in it keeps the poison going: one check in five renews it, the others leave it be.
        if (mPlayerData) {
            bool wasNew = false;
            // With a check every 250 ms, the one in five chance renews the poison about every 1.25
            // seconds on average (5 x 0.25).
            const bool onlyIfMissing = pf::Random::global().value() < 0.8f;
            cGameChanger::status_Add(this, DBStatusBH::rDeplete_HP_Poison_ToPlayer, wasNew, 2.0f, true, nullptr, false,
                                     onlyIfMissing);
        }
    } else {
        // Reached on ground that is neither pit, lava nor poison, shallow water included, so the
        // stored position is one a player can be put back on.
        setLastKnownSafePositionAsCurrent();
    }
    // Shallow water sinks the entity in; any other ground lifts it out.
    submerge_Request(terrain->mBaseType == DBTerrain::BASETYPE_WATER_TRANSITION, false, doRippleIn);
}

// The placeholder holds its own flag, and both must agree, or the kill would still count there.
void cEntity::setLegitimateKill_False() {
    mLegitimateKill = false;
    if (mLinkedPlaceholder) mLinkedPlaceholder->mLegitimateKill = false;
}

void cEntity::setLastKnownSafePositionAsCurrent() {
    if (mPlayerData && mMapPosition) mPlayerData->mLastKnownSafePosition.set(*mMapPosition);
}

// ---- Facing, tilt, draw order -----------------------------------------------------------------------

void cEntity::flip_Set(bool isLeft) {
    // Refused during an attack, so a blow finishes in the direction it began. The target is 1 for
    // left and -1 for right.
    if (mAI_IsAttacking) return;
    mPercChanger_Flip.setTarget(isLeft ? 1.0f : -1.0f);
}

// Takes a raw target and skips the attack check, so the facing of another entity can be matched at
// any time.
void cEntity::flip_CopyFrom(float targetIn) {
    mPercChanger_Flip.setTarget(targetIn);
}

void cEntity::flip_Update() {
    // Facing turns in real step time: slow motion does not slow a turn.
    const bool facingMoved = mPercChanger_Flip.updateLinear(stepTime());
    bool tiltMoved = false;
    if (facingMoved) {
        if (cGameSettings::RULE_ENTITY_ROTATE_BASED_ON_YDIR) tiltMoved = mPercChanger_RotateY.updateLinear(stepTime());
        applyFlipToSpine(true, tiltMoved);
    } else if (cGameSettings::RULE_ENTITY_ROTATE_BASED_ON_YDIR && mPercChanger_RotateY.updateLinear(stepTime())) {
        applyFlipToSpine(false, true);
    }
}

// Writes facing and tilt to the skeleton. Facing slides between -1 and 1, so the horizontal scale
// shrinks through zero and grows again mirrored, which is the visible turn.
void cEntity::applyFlipToSpine(bool facingMoved, bool tiltMoved) {
    const float facing = mPercChanger_Flip.mCurrent;
    pf::Object* spine = spineObject();
    if (facingMoved) {
        if (spine) spine->setLocalScale({mSpineStartScaleX * facing, spine->localScale().y});
        if (cGameSettings::RULE_ENTITY_ROTATE_BASED_ON_YDIR)
            mSpineRotationZ = mPercChanger_RotateY.mCurrent * -0.1f * facing;
    } else if (tiltMoved) {
        // With tilt 1 and facing 1 the value is -0.2, which becomes a rotation of about -23
        // degrees below. Multiplying by facing mirrors the tilt with the body.
        mSpineRotationZ = mPercChanger_RotateY.mCurrent * -0.2f * facing;
    }
    // The value is the z component of the skeleton's rotation quaternion: an angle of 2 asin(z).
    if (spine) spine->setLocalRotation(2.0f * std::asin(std::clamp(mSpineRotationZ, -1.0f, 1.0f)) * 57.29578f);
}

void cEntity::flip_RotateY(float yDirIn) {
    if (!cGameSettings::RULE_ENTITY_ROTATE_BASED_ON_YDIR) return;
    mPercChanger_RotateY.setTarget(std::clamp(yDirIn, -1.0f, 1.0f));
}

// Straightens the skeleton at once, without easing. Current value and target are both zeroed, or
// the next flip_Update would tilt it again. Forcing works even when the tilt rule is off.
void cEntity::flip_RotateY_Reset(bool forceIn) {
    if (!cGameSettings::RULE_ENTITY_ROTATE_BASED_ON_YDIR && !forceIn) return;
    mPercChanger_RotateY.setCurrentAndTarget_AsSame(0);
    mSpineRotationZ = 0;
    if (pf::Object* spine = spineObject()) spine->setLocalRotation(0);
}

void cEntity::footPosition_Set() {
    // Without a valid tile height the division is avoided and the flag stays unset, so a later
    // call can still do the work.
    if (mTransform_FootPosition_HasBeenSet || cGameSettings::ORMET_TILEH <= 0) return;
    mTransform_FootPosition_HasBeenSet = true;
    // Feet below the origin have a negative local y, and the sign change makes that a positive map
    // offset: y -0.25 with tile height 0.5 gives 0.5 tiles.
    mTransform_FootPosition_ConvertedTo2DMapPosition =
        mTransform_FootPosition ? -mTransform_FootPosition->localPosition().y / cGameSettings::ORMET_TILEH : 0.0f;
}

void cEntity::setSortingOrder(float extraTileOffsetY) {
    if (!mSortingGroup) return;
    // Sorted by the feet, not the origin: map Y 10 with a foot offset of 0.5 is ordered as 10.5,
    // so tall and short bodies on one row layer alike.
    mSortingGroup->setSortingOrder(cUtil::calcSortingOrderFromMapPosition(
        mMapPosition->mY + mTransform_FootPosition_ConvertedTo2DMapPosition + extraTileOffsetY));
}

// Bypasses the map position; the next setSortingOrder call replaces the value.
void cEntity::setSortingOrder_Manual(int32_t orderIn) {
    if (mSortingGroup) mSortingGroup->setSortingOrder(orderIn);
}

void cEntity::setSortingLayer(int32_t layerIn) {
    if (mSortingGroup) mSortingGroup->setSortingLayer(layerIn);
}

// ---- Roll -------------------------------------------------------------------------------------------

bool cEntity::roll_Player_CanRoll() const {
    // Stamina equal to the cost is enough. Anything else that steers the player, such as a forced
    // move, an active route or a dialogue, rules the roll out.
    return cGameSettings::RULE_ENTITY_CANROLL && mPlayerData && mPlayerData->mStatSP >= ROLL_STAMINACOST &&
           !isInMount() && !mExtension_Automove && !(mWaypoint_Following && mWaypoint_Following->mIsActive) &&
           !cDialogueManager::isActive();
}

// Starts a dash along the given direction. Nothing is changed or paid until both checks pass, so a
// refused roll costs no stamina.
bool cEntity::roll_Player_RequestRoll(pf::Vec2 directionIn) {
    // Standing still never rolls.
    if (directionIn.sqrLength() <= 0.0f) return false;
    if (!roll_Player_CanRoll()) return false;
    // Switches getMovementSpeed_Player to the roll multiplier and blocks ability casts until the
    // leap ends.
    mAI_IsLeaping = true;
    // The roll lasts as long as its clip.
    float d = 0;
    // The playback speed varies by up to five percent, so the returned length, and with it the
    // dash, differs slightly each time. Without a skeleton the length stays 0.
    if (mSpineHelper_Current_Ref)
        d = mSpineHelper_Current_Ref->play(SPINE_ANIMATIONNAME_PLAYER_ROLL, false, SPINE_ANIMATIONTRACK_COMBAT, false,
                                           false, true, pf::Random::global().range(0.95f, 1.05f), true, 0.1f, false);
    // The dash takes 95 percent of the clip, 0.76 for a length of 0.8, so movement stops just
    // before the animation does.
    automove_Get()->set(this, cEntityExtension_Automove::TYPE_LEAP, directionIn, 1.6f, d * 0.95f);
    mPlayerData->mStatSP -= ROLL_STAMINACOST;
    cGameChanger::ability_RemoveStealthIfHaveIt(this);
    // Now and then the roll is voiced, in the voice chosen at creation.
    if (cUtil::randomChance(0.2f)) {
        const int voice = mPlayerData->mVoiceIndex;
        // A voice index outside the list keeps the roll silent instead of reading past the array.
        if (voice >= 0 && voice < static_cast<int>(cAudioSFXBH::mVoiceArray_Roll.size()))
            cAudioSFX::play(cAudioSFXBH::mVoiceArray_Roll[static_cast<size_t>(voice)], cUtil::randomFloat(0.66f, 1.0f));
    }
    // The dash moves the finder past things without a contact change: off and on, it reports what is in reach now.
    if (cInteractionManager* finder = mPlayerData->mInteractionManager)
        if (pf::Collider* c = finder->mCollider) {
            c->setEnabled(false);
            c->setEnabled(true);
        }
    return true;
}
