// Which animation an entity's skeleton plays in each situation, and what the skeleton's events do.
#include <string>

#include "ambience/cQuickEffect_WaterSplash.h"
#include "combat/cCombatManager.h"
#include "core/cGameSettings.h"
#include "core/cGameTimer.h"
#include "core/cOrmetAnimationHelper.h"
#include "core/cUtil.h"
#include "entities/cAIManagerBH.h"
#include "entities/cEntity.h"
#include "entities/cEntityData.h"
#include "entities/cPlayerData.h"
#include "entities/cSpineHelper.h"
#include "entities/cSpineHelper_TrackAnimContainer.h"
#include "platform/Object.h"
#include "platform/Random.h"
#include "rules/cGameChanger.h"
#include "story/cVisualNovelManager.h"
#include "world/cMapPresenter.h"

namespace {
// Strictly greater wins: a mounted speed of exactly 0.3 still shows mount_idle, 0.31 shows
// mount_run.
constexpr float MOUNT_RUN_SPEED_CUTOFF = 0.3f;
// Mix value for the idle clip that follows a hit or gesture; the other idle requests pass 1 or the
// configured idle mix instead.
constexpr float MIX_AFTER_HIT = 0.3f;
} // namespace

// Shared request for the walk, run and idle loops. They all use the combat track, so a new loop
// takes the place of the last one, and only clip, speed and mix differ.
void cEntity::playMoving(const char* nameIn, float speedIn, float mixIn) {
    mSpineHelper_Current_Ref->play(nameIn, true, SPINE_ANIMATIONTRACK_COMBAT, true, false, true, speedIn, false, mixIn,
                                   false);
}

void cEntity::animation_Reset() {
    if (!mSpineHelper_Current_Ref) return;
    mSpineHelper_Current_Ref->play(SPINE_ANIMATIONNAME_IDLE, true, SPINE_ANIMATIONTRACK_COMBAT, true, false, true, 1,
                                   false, 1, false);
}

// Picks the looping clip that fits the current speed. The speed is stored before the early return,
// so mAnimation_MovingSpeed stays current even while fishing or without a skeleton.
void cEntity::animation_SetMoving(float speedIn) {
    mAnimation_MovingSpeed = speedIn;
    // A fishing player stands still in the minigame's own clips.
    if (!mSpineHelper_Current_Ref || isFishing()) return;
    const float cutoff = cGameSettings::ENTITY_SPINE_ANIM_WALK_TO_RUN_ANIM_SPEED_CUTOFF;
    // A mounted player uses the mount clips with their own cutoff and must not reach the walk and
    // run choice below.
    if (mPlayerData && isInMount()) {
        mSpineHelper_Current_Ref->play(speedIn > MOUNT_RUN_SPEED_CUTOFF ? "mount_run" : "mount_idle", true,
                                       SPINE_ANIMATIONTRACK_COMBAT, true, false, true, 1, false, 1, false);
        return;
    }
    const float walk = cGameSettings::SPINE_DEFAULTANIMATIONSPEEDMULT_WALK;
    // Speed exactly at the cutoff still walks, and zero or a negative speed idles. With a cutoff
    // of 2, for example, 2.1 runs, 2 walks and 0 idles.
    if (speedIn > cutoff) {
        // A sprinting player's legs keep up with the sprint.
        const float run = mPlayerData
                              ? mPlayerData->mSprint_CurrentMult * cGameSettings::SPINE_DEFAULTANIMATIONSPEEDMULT_RUN
                              : cGameSettings::SPINE_DEFAULTANIMATIONSPEEDMULT_RUN;
        playMoving(SPINE_ANIMATIONNAME_RUN, run, cGameSettings::SPINE_MIXMULT_ENTITY_RUN);
    } else if (speedIn > 0) {
        playMoving(SPINE_ANIMATIONNAME_WALK, walk, cGameSettings::SPINE_MIXMULT_ENTITY_WALK);
    } else {
        // Idle shares the walk speed multiplier, so tuning the walk also changes how fast an
        // entity idles.
        playMoving(SPINE_ANIMATIONNAME_IDLE, walk, cGameSettings::SPINE_MIXMULT_ENTITY_IDLE);
    }
}

// True stops the body's init clips and plays the death clip once. False only starts the init clips
// again; it requests no idle, so a caller that wants one has to ask for it, for instance through
// animation_Reset.
void cEntity::animation_SetDead(bool valIn, bool atOnceIn) {
    if (!mSpineHelper_Current_Ref) return;
    cSpineHelper* h = mSpineHelper_Current_Ref;
    if (!valIn) {
        if (mEntityData && mEntityData->mSpineAnim_OnInit) mEntityData->mSpineAnim_OnInit->play(h);
        return;
    }
    // The init clips go first, otherwise they could keep playing on their own tracks over the
    // dying body.
    if (mEntityData && mEntityData->mSpineAnim_OnInit) mEntityData->mSpineAnim_OnInit->stopTracks(h);
    // Interrupt state is cleared on every track before the request, so an attack or roll still
    // holding the combat track does not stand in the way of the death clip.
    h->reset_InteruptTrack_All();
    h->play(SPINE_ANIMATIONNAME_DIE, false, SPINE_ANIMATIONTRACK_COMBAT, true, atOnceIn, true, 1, false, 1, false);
}

// Variant for a body that stays on the ground and may get up again. Unlike animation_SetDead,
// passing false does nothing at all, so it cannot be used to bring the entity back to life.
void cEntity::animation_SetDead_CanBeRevived(bool valIn, bool atOnceIn) {
    if (!valIn || !mSpineHelper_Current_Ref) return;
    cSpineHelper* h = mSpineHelper_Current_Ref;
    if (mEntityData && mEntityData->mSpineAnim_OnInit) mEntityData->mSpineAnim_OnInit->stopTracks(h);
    h->reset_InteruptTrack_All();
    h->play(SPINE_ANIMATIONNAME_DIE_NOFADE, false, SPINE_ANIMATIONTRACK_COMBAT, true, atOnceIn, true, 1, true, 1,
            false);
}

// Plays the roll clip at plain speed and drops the returned length. roll_Player_RequestRoll asks
// for the same clip itself because it needs that length to time the dash.
void cEntity::animation_SetLeap() {
    if (!mSpineHelper_Current_Ref) return;
    mSpineHelper_Current_Ref->play(SPINE_ANIMATIONNAME_PLAYER_ROLL, false, SPINE_ANIMATIONTRACK_COMBAT, false, false,
                                   true, 1, true, 0.1f, false);
}

// Goes through the object animation helper, not the skeleton, so it also works on an entity
// without one. The idle is queued behind the fall to bring the object back to its resting state.
void cEntity::animation_PlayFalling() {
    if (!mOrmetAnimationHelper) return;
    mOrmetAnimationHelper->play("entity_Falling", false, false, 0, true);
    mOrmetAnimationHelper->queue("entity_Idle", 0);
}

// Only starts the clip. The mounting itself moves on when anim_HandleEvent receives the
// enter_mount events.
void cEntity::animation_PlayMount_Entering() {
    if (mSpineHelper_Current_Ref)
        mSpineHelper_Current_Ref->play("mount_enter", false, SPINE_ANIMATIONTRACK_COMBAT, false, false, true, 1, true,
                                       1, false);
}

void cEntity::animation_PlayMount_Idle() {
    if (mSpineHelper_Current_Ref)
        mSpineHelper_Current_Ref->play("mount_idle", true, SPINE_ANIMATIONTRACK_COMBAT, true, false, true, 1, false, 1,
                                       false);
}

void cEntity::animation_PlayMount_Idle_RidingMapObject() {
    if (mSpineHelper_Current_Ref)
        mSpineHelper_Current_Ref->play("mount_ridingMapObject", true, SPINE_ANIMATIONTRACK_COMBAT, false, false, true,
                                       1, true, 1, false);
}

void cEntity::animation_PlayMount_Exit() {
    if (mSpineHelper_Current_Ref)
        mSpineHelper_Current_Ref->play("mount_exit", false, SPINE_ANIMATIONTRACK_COMBAT, false, false, true, 1, true, 1,
                                       false);
}

void cEntity::animation_PlayPortal() {
    if (!mPlayerData || !mSpineHelper_Current_Ref) return;
    mSpineHelper_Current_Ref->play("portal", false, SPINE_ANIMATIONTRACK_COMBAT, false, false, true, 1, true, 0.4f,
                                   false);
}

// Does nothing while an attack or leap runs, so a cast never cuts one off. On foot one of two
// clips is drawn with equal chance; a mounted player has a single one.
void cEntity::animation_PlayerOnly_PlayAbilityCast_DontDoIfAlreadyAttackingOrLeaping(bool setAttackingIn) {
    if (mAI_IsAttacking || mAI_IsLeaping || !mPlayerData || !mSpineHelper_Current_Ref) return;
    const char* name =
        isInMount() ? "mount_CastSpell" : (pf::Random::global().value() < 0.5f ? "com_Spell1" : "com_Spell2");
    mSpineHelper_Current_Ref->play(name, false, SPINE_ANIMATIONTRACK_COMBAT, false, false, true, 1, true, 0.4f, false);
    // From here further casts are refused and flip_Set ignores new facings until the flag is
    // cleared, as the hitFinished event does.
    if (setAttackingIn) mAI_IsAttacking = true;
}

// Same guards as the player version, but it needs no player data and has one clip with no mounted
// form.
void cEntity::animation_NPC_PlayAbilityCast_DontDoIfAlreadyAttackingOrLeaping(bool setAttackingIn) {
    if (mAI_IsAttacking || mAI_IsLeaping || !mSpineHelper_Current_Ref) return;
    mSpineHelper_Current_Ref->play("com_Spell", false, SPINE_ANIMATIONTRACK_COMBAT, false, false, true, 1, true, 0.4f,
                                   false);
    if (setAttackingIn) mAI_IsAttacking = true;
}

// The face has its own track, so blinking leaves the body clip on the combat track alone. A dead
// entity gets the dead face on each call, whatever forceIn says.
void cEntity::blink_Update(bool forceIn) {
    if (!mSpineHelper_Current_Ref) return;
    const int track = cGameSettings::ENTITY_SPINE_ANIM_TRACK_FACE;
    if (mIsDead) {
        mSpineHelper_Current_Ref->play(SPINE_ANIMATIONNAME_FACEDEAD, true, track, true, false, true, 1, false, 1,
                                       false);
        return;
    }
    // Unforced, a blink has a one in four chance at each 500 ms tick, which averages one every two
    // seconds (0.5 s / 0.25). The tick is tested first, so no random number is drawn between
    // ticks.
    if (forceIn || (cUtil::isUniversalTimeActiveThisFrame_FIXED_UPDATE_500ms() && pf::Random::global().value() < 0.25f))
        mSpineHelper_Current_Ref->play(SPINE_ANIMATIONNAME_BLINK, false, track, true, false, true, 1, false, 1, false);
}

// Brings the pose in line with mIsDead on entering a game. The dead branch uses the revivable
// pose, since this player may still get up.
void cEntity::syncPlayer_AnimationDeadOrIdleFromEnterGame(bool atOnceIn) {
    if (mIsDead) {
        animation_SetDead_CanBeRevived(true, atOnceIn);
        return;
    }
    if (mSpineHelper_Base) mSpineHelper_Base->reset_InteruptTrack_All();
    animation_Reset();
}

void cEntity::spine_SetVisible(bool valIn) {
    if (pf::Object* o = spineObject()) o->setActive(valIn);
}

void cEntity::spine_SyncTimeScale() {
    if (!mSpineHelper_Current_Ref) return;
    // Creatures of the party follow the player's clock, so slowing the generic timer leaves them
    // at the player's pace.
    const bool playerKind = mPlayerData || mCreaturePartyData;
    mSpineHelper_Current_Ref->syncTimeScale_All(playerKind ? cGameTimer::mTimerMult_Player_SpineAnim
                                                           : cGameTimer::mTimerMult_Generic_SpineAnim);
}

// Turns named skeleton events into game actions. Each group of names returns once handled, and a
// name that matches none is ignored, so clips may carry extra events.
void cEntity::anim_HandleEvent(pf::TrackEntry*, const std::string& name) {
    if (name == SPINE_EVENT_FOOTSTEP || name == SPINE_EVENT_FOOTSTEP_ALTERNATIVE) {
        // Stays null for an entity without body data or without its own sound group, and is passed
        // on like that.
        cAudioClipGroup* group = nullptr;
        if (mEntityData)
            group =
                name == SPINE_EVENT_FOOTSTEP ? mEntityData->mSFX_FootStepOverride : mEntityData->mSFX_FootStepSecondary;
        cGameChanger::audio_PlayFootstep(this, cGameSettings::AUDIO_FOOTSTEP_VOLUMEMULT_BASE, group);
        submerge_DoFootstepSplashIfSubmerged();
        return;
    }
    if (name == "enter_mount_reachedtopofjump" || name == "enter_mount_end" || name == "exit_mount_end") {
        // The event may arrive after the mount extension has gone; there is then nothing left to
        // enter or exit.
        if (!mExtension_Mount) return;
        if (name == "enter_mount_reachedtopofjump")
            cGameChanger::mount_RequestEnter_ReachedTopOfJump(this);
        else if (name == "enter_mount_end")
            cGameChanger::mount_RequestEnter_EntityFinishedEntering(this);
        else
            cGameChanger::mount_RequestExit_EntityFinishedExitng(this);
        return;
    }
    if (name == SPINE_EVENT_DEATHFINISHED) {
        // Cleared before the death is handled, so the countdown in update_ManualLoop_Fixed cannot
        // finish the same death a second time.
        mDeathBackupCounter = 0;
        cGameChanger::death_HandleDeath_AnimationFinished(this);
        return;
    }
    if (name == "hit") {
        // A hit that lands while the world is paused is lost; its hitFinished still ends the attack.
        if (cGameTimer::mIsPausedOverall) return;
        if (mPlayerData)
            cCombatManager::player_ProcessHitFromAnimation(this, true);
        else
            cAIManagerBH::processAI_HitFromAnimation(this, -1);
        return;
    }
    if (name == "hitDualWield") {
        // The second weapon's hit is told apart by the false argument, and like the main hit it is
        // dropped during a pause.
        if (!cGameTimer::mIsPausedOverall) cCombatManager::player_ProcessHitFromAnimation(this, false);
        return;
    }
    if (name == "hitFinished" || name == "gestureFinished") {
        // The finished clip's hold on the track is released before idle is requested; in the other
        // order idle could be held back by it.
        if (mSpineHelper_Current_Ref) mSpineHelper_Current_Ref->reset_InteruptTrack(SPINE_ANIMATIONTRACK_COMBAT);
        // A gesture is no attack, so its end leaves both flags as they are. Only hitFinished frees
        // the entity to attack, cast and turn again.
        if (name == "hitFinished") {
            mAI_IsAttacking = false;
            mAI_IsLeaping = false;
        }
        if (mSpineHelper_Current_Ref)
            mSpineHelper_Current_Ref->play(SPINE_ANIMATIONNAME_IDLE, true, SPINE_ANIMATIONTRACK_COMBAT, true, false,
                                           true, 1, false, MIX_AFTER_HIT, false);
        return;
    }
    if (name == cVisualNovelManager::SPINEEVENT_FINISHINSCOPE) cVisualNovelManager::entity_HandleFinishedScope(this);
}

void cEntity::submerge_DoFootstepSplashIfSubmerged() {
    if (!cGameSettings::EFFECTS_WATERSPLASHONFOOTSTEP_ENABLED) return;
    if (!mExtension_Submerge || !mExtension_Submerge->mIsActive) return;
    // Entities without a foot transform splash at their own position.
    pf::Vec2 feet = mTransform_FootPosition ? mTransform_FootPosition->position() : mPosition;
    cQuickEffect_WaterSplash::request(feet, cMapPresenter::mParentNode_Ambience,
                                      cUtil::calcSortingOrderFromMapPosition(mMapPosition->mY + 0.5f));
}
