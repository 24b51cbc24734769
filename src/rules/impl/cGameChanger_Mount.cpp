// The mount family: getting on a mount character or into a minecart (a jump the rider's skeleton drives through its
// events), the mount's start-up, getting off with a step away, leaving at once, bringing the other players along and
// moving a mount character.
#include "ambience/cQuickEffect_TeleportNPC_Appear.h"
#include "content/DBCharacterBH.h"
#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "entities/cCharacterData.h"
#include "entities/cEntity.h"
#include "entities/cEntityData.h"
#include "entities/cEntityExtension_Automove.h"
#include "entities/cEntityExtension_Mount.h"
#include "entities/cEntityPlaceholder.h"
#include "entities/cMount.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "entities/cSpineHelper.h"
#include "platform/Collider.h"
#include "platform/Object.h"
#include "rules/cAction.h"
#include "rules/cGameChanger.h"
#include "saves/cGameSaveManager.h"
#include "story/cInteractionManager.h"
#include "world/DBMapObject.h"
#include "world/cCamera.h"
#include "world/cMapObject.h"
#include "world/cMapObjectData.h"
#include "world/cMapPresenter.h"
#include "world/cMapText_EntityName.h"

namespace {

using Ext = cEntityExtension_Mount;

// Null for a missing entity, for one without an object and for one whose object carries no cMount,
// so callers need a single test.
cMount* mountOf(cEntity* e) {
    return e && e->object() ? e->object()->getComponent<cMount>() : nullptr;
}

// A rider under a player's control is stopped through the player's movement; any other has the
// velocity of its body zeroed. A null entity is ignored.
void resetSeatPhysics(cEntity* e) {
    if (e && e->mControlledByPlayer)
        e->mControlledByPlayer->movement_ResetMovementPhysics();
    else if (e)
        e->setRigidbyVelocityZero();
}

// Entering and leaving both pass through here, so with the setting off neither of them touches the
// camera size.
void zoomCamera(bool insideMount) {
    if (!cGameSettings::CAMERA_MOUNT_CHANGEZOOMWHENINMOUNT) return;
    cCamera::zoom_SetBaseSize(insideMount ? cGameSettings::CAMERA_MOUNT_BASEORTHOSIZE_INSIDEMOUNT
                                          : cGameSettings::CAMERA_MOUNT_BASEORTHOSIZE_OUTSIDEMOUNT,
                              false);
}

void walkToStart(cEntity* e, pf::Vec2 targetIn) {
    e->automove_Get(true)->set(e, cEntityExtension_Automove::TYPE_WALKTO, targetIn, 1, 2, nullptr, true, nullptr);
}

// What finishing the exit and leaving at once share: the rider is free again.
void cleanUpRider(cEntity* e) {
    // The mount animations run on the interrupt tracks and would otherwise go on playing on the
    // freed rider.
    if (e->mSpineHelper_Current_Ref) e->mSpineHelper_Current_Ref->reset_InteruptTrack_All();
    // Also ends the step away begun by the exit, if it is still running.
    e->automove_Delete();
    // From here on the extension is gone, so callers must finish everything that reads the mount
    // from it before they call this.
    e->mountExtension_Delete();
    if (e->mPlayerData && e->mPlayerData->mInteractionManager)
        e->mPlayerData->mInteractionManager->resetAndLookForNew();
    // Switched back on only if it is off, so a rider whose collider stayed on is left alone.
    if (e->mCollider && !e->mCollider->enabled()) e->mCollider->setEnabled(true);
}

// The mount's object goes back under the parent its template names, where it stands now.
void releaseMountCharacterObject(cMount* m) {
    if (!m || !m->object()) return;
    pf::Object* o = m->object();
    if (m->mPreviousParent && o->parent() != m->mPreviousParent) o->setParent(m->mPreviousParent, true);
}

} // namespace

// ---- Getting on ----

bool cGameChanger::mount_RequestEnter(cPlayer* p, cEntity* mountEntityIn, bool manual) {
    // Seats the player's current entity on a mount character. On success the entity is only on its
    // way: the state stays at entering until the jump's events call the steps further down.
    cMount* m = mountOf(mountEntityIn);
    if (!m) {
        cUtil::log("Mount request: no mount found on the entity");
        return false;
    }
    if (!p || !p->mCurrentlyControllingEntity) return false;
    cEntity* e = p->mCurrentlyControllingEntity;
    // An entity can't ride itself, and an extension that is already there means it is getting on,
    // riding or getting off.
    if (e == mountEntityIn || e->mExtension_Mount) return false;
    // The entity's own data wins; without any, the mount keeps the data it already has.
    if (mountEntityIn->mEntityData && mountEntityIn->mEntityData->mMountData)
        m->mMountData = mountEntityIn->mEntityData->mMountData;
    // This link back lets mount_ExitIMMEDIATELY_NoAnimation find the entity whose name must be
    // shown again and whose ridden flag must be cleared.
    m->mRidingOnEntity_2DRPGOnly = mountEntityIn;
    mount_SetupMountee_Activated(mountEntityIn);
    walkToStart(e, mountEntityIn->getPosition());
    Ext* ext = e->mountExtension_Get();
    ext->setMount(m, true);
    ext->mState = Ext::MOUNTSTATE_ENTERING;
    p->movement_ResetMovementPhysics();
    e->animation_PlayMount_Entering();
    ability_RemoveStealthIfHaveIt(e);
    // The other player is seated through this same method with manual false, so the call does not
    // bounce back to the first player.
    if (manual && cPlayer::m2PlayerModeActive) mount_PutAllOtherPlayersInMounts(p, e, mountEntityIn);
    return true;
}

bool cGameChanger::mount_RequestEnter(cEntity* e, cMapObject* minecartIn, bool manual) {
    if (!minecartIn || !minecartIn->mMapObjectData ||
        minecartIn->mMapObjectData->mBaseType != DBMapObject::BASETYPE_MINECARTMOUNT) {
        cUtil::log("Mount request: no mount found on the map object");
        return false;
    }
    if (!e || e->mExtension_Mount) return false;
    // Nobody climbs into a cart someone else rides; the players brought along share the one they were brought to.
    cEntity* rider = minecartIn->mMount_BeingRiddenByEntity;
    if (rider && manual) return false;
    Ext* ext = e->mountExtension_Get();
    ext->setMount_MapObject(minecartIn, true);
    // The cart keeps its first rider: it runs, hits and parks for that one.
    if (rider) minecartIn->mMount_BeingRiddenByEntity = rider;
    // Without an object to walk to, the rider's own position serves as the target.
    walkToStart(e, minecartIn->object() ? minecartIn->object()->position() : e->getPosition());
    ext->mState = Ext::MOUNTSTATE_ENTERING;
    resetSeatPhysics(e);
    e->animation_PlayMount_Entering();
    if (manual && cPlayer::m2PlayerModeActive) mount_PutAllOtherPlayerEntitiesInMounts_Minecart(e, minecartIn);
    return true;
}

// A step of the jump: halfway through, the mount is raised to the player's layer so that it sorts
// together with the rider landing on it.
void cGameChanger::mount_RequestEnter_ReachedTopOfJump(cEntity* e) {
    if (!e || !e->mExtension_Mount) return;
    cMount* m = e->mExtension_Mount->mCurrentMount;
    // A minecart rider has no mount character to bring up to its layer.
    if (!m) return;
    m->setSortingLayer(cGameSettings::SORTINGORDER_ID_PLAYER);
    m->anim_Set_EntityEntering();
}

// Ends the jump and starts the ride. A minecart gets its first target here, while a mount
// character may first play a start-up animation.
void cGameChanger::mount_RequestEnter_EntityFinishedEntering(cEntity* e) {
    if (!e || !e->mExtension_Mount) return;
    Ext* ext = e->mExtension_Mount;
    if (e->mSpineHelper_Current_Ref) e->mSpineHelper_Current_Ref->reset_InteruptTrack_All();
    e->flip_RotateY_Reset(true);
    // The walk to the mount has to go before the minecart's first target is set, because that
    // target is an automove as well and would be deleted with it.
    e->automove_Delete();
    if (ext->mCurrentMount_MapObject) {
        e->animation_PlayMount_Idle_RidingMapObject();
        if (!mount_MinecartHelper_ResolveFirstTarget(e)) {
            // The immediate exit deletes the extension, so ext must not be used afterwards and the
            // method has to return at once.
            mount_ExitIMMEDIATELY_NoAnimation(e, false);
            return;
        }
    } else {
        e->animation_PlayMount_Idle();
    }
    bool hasStartup = false;
    if (cMount* m = ext->mCurrentMount) {
        // Reports through its argument whether there is a start-up to wait for. If so, the state
        // stays at starting up until mount_RequestEnter_StartupComple is called.
        m->anim_Set_StartUp(hasStartup);
        if (hasStartup) ext->mState = Ext::MOUNTSTATE_STARTINGUP;
    }
    resetSeatPhysics(e);
    zoomCamera(true);
    // Minecarts and mounts without a start-up become active right here.
    if (!hasStartup) mount_RequestEnter_StartupComple(e);
}

void cGameChanger::mount_RequestEnter_StartupComple(cEntity* e) {
    if (!e || !e->mExtension_Mount) return;
    e->mExtension_Mount->mState = Ext::MOUNTSTATE_ACTIVE;
    if (cMount* m = e->mExtension_Mount->mCurrentMount) m->anim_Set_Idle();
    resetSeatPhysics(e);
}

// Hides the name and sets the ridden flag; mount_SetupMountee_Deactivated undoes both, so the two
// calls belong together.
void cGameChanger::mount_SetupMountee_Activated(cEntity* sourceRidingOnEntity) {
    if (!sourceRidingOnEntity) return;
    if (sourceRidingOnEntity->mEntityName) sourceRidingOnEntity->mEntityName->setHidden(true);
    sourceRidingOnEntity->mIsMountAndBeingRiddenOn = true;
}

void cGameChanger::mount_SetupMountee_Deactivated(cEntity* sourceRidingOnEntity) {
    if (!sourceRidingOnEntity) return;
    // The mount may have been left in mid-stride, so its walking animation is stopped as well.
    sourceRidingOnEntity->animation_SetMoving(0);
    if (sourceRidingOnEntity->mEntityName) sourceRidingOnEntity->mEntityName->setHidden(false);
    sourceRidingOnEntity->mIsMountAndBeingRiddenOn = false;
}

// ---- Getting off ----

bool cGameChanger::mount_RequestExit(cEntity* e, cMapObject* moDockingStation, bool autoDoAutoMove) {
    if (!e || !e->mExtension_Mount) return false;
    Ext* ext = e->mExtension_Mount;
    if (!ext->mCurrentMount && !ext->mCurrentMount_MapObject) return false;
    ext->mState = Ext::MOUNTSTATE_EXITING;
    // With a docking station only the state changes here; the exit goes on when
    // mount_RequestExit_FinishedAutoMove is called.
    if (moDockingStation) return true;
    cUtil::log("Entity is leaving its mount");
    mount_RequestExit_FinishedAutoMove(e, autoDoAutoMove);
    return true;
}

void cGameChanger::mount_RequestExit_FinishedAutoMove(cEntity* e, bool autoDoAutoMove) {
    if (!e || !e->mExtension_Mount) return;
    Ext* ext = e->mExtension_Mount;
    resetSeatPhysics(e);
    if (cMount* m = ext->mCurrentMount) {
        m->anim_Set_PowerDown();
    } else if (ext->mCurrentMount_MapObject && e->mSpineHelper_Current_Ref) {
        // A minecart has no power-down animation, so just the rider's seated one is cleared to
        // make room for the exit.
        e->mSpineHelper_Current_Ref->reset_InteruptTrack_All();
    }
    if (autoDoAutoMove) {
        // The step away is a plain offset in y from where the rider is now; the minecart's end of
        // track replaces it with a tile it has checked.
        pf::Vec2 away = e->getPosition();
        away.y += cGameSettings::MOUNT_EXIT_AUTMOVE_Y;
        e->automove_Get(true)->set(e, cEntityExtension_Automove::TYPE_WALKTO, away, 0.7f, 2, nullptr, true, nullptr);
    }
    // A dead rider has no exit animation to wait for.
    if (e->mIsDead)
        mount_RequestExit_EntityFinishedExitng(e);
    else
        e->animation_PlayMount_Exit();
    zoomCamera(false);
}

void cGameChanger::mount_RequestExit_EntityFinishedExitng(cEntity* e) {
    if (!e) return;
    // Done even when the extension is already gone, so a late event still leaves the entity
    // standing still.
    resetSeatPhysics(e);
    if (!e->mExtension_Mount) return;
    // The mount is reached through the extension, so its layer must be set before cleanUpRider
    // deletes that.
    if (cMount* m = e->mExtension_Mount->mCurrentMount) m->setSortingLayer(cGameSettings::SORTINGORDER_ID_MOUNTPARKED);
    cleanUpRider(e);
}

// Leaves without animation or step away, doing in one go what the normal exit spreads over several
// events.
void cGameChanger::mount_ExitIMMEDIATELY_NoAnimation(cEntity* e, bool fromExitingGame) {
    if (!e || !e->mExtension_Mount) return;
    Ext* ext = e->mExtension_Mount;
    resetSeatPhysics(e);
    // Kept in a local because it is needed in several places before the extension goes.
    cMount* m = ext->mCurrentMount;
    if (m) releaseMountCharacterObject(m);
    // When the game itself is being left, the camera is not touched.
    if (!fromExitingGame) zoomCamera(false);
    if (m) {
        if (m->mRidingOnEntity_2DRPGOnly) mount_SetupMountee_Deactivated(m->mRidingOnEntity_2DRPGOnly);
        m->setActive(false);
        m->setTurretActive(false);
    }
    resetSeatPhysics(e);
    if (m) m->setSortingLayer(cGameSettings::SORTINGORDER_ID_MOUNTPARKED);
    if (cMapObject* cart = ext->mCurrentMount_MapObject) {
        // Only the rider the cart has on record parks it. A player who was brought along can
        // leave, and the cart stays walkable and keeps running for the first rider.
        if (cart->mMount_BeingRiddenByEntity == e) mount_MinecartHelper_SetMinecartAsAboutToMove(cart, false);
        ext->mCurrentMount_MapObject = nullptr;
    }
    // Comes last because it deletes the extension that ext points to.
    cleanUpRider(e);
}

// ---- Bringing the others along ----

void cGameChanger::mount_PutAllOtherPlayersInMounts(cPlayer* sourcePlayer, cEntity*, cEntity* sourceRidingOnEntity) {
    cPlayer* other = sourcePlayer ? sourcePlayer->getOtherCardGamePlayer() : nullptr;
    if (!other || !other->mIsActive_) return;
    cEntity* o = other->mCurrentlyControllingEntity;
    if (!o || !o->mIsActive || o->mIsDead) return;
    cCharacterData* camel = DBCharacterBH::rCamel;
    const cEntity* camelEntity =
        camel && camel->mLinkedPlaceholder ? camel->mLinkedPlaceholder->mLinkedEntity : nullptr;
    // Two players can't share one camel: if the first sits on rCamel, the other gets rCamel2, and
    // in any other case rCamel.
    if (camelEntity && camelEntity == sourceRidingOnEntity) camel = DBCharacterBH::rCamel2;
    if (!camel) return;
    mount_SendMountTo(camel, *o->mMapPosition);
    // Looked up after the mount was sent, because a camel that was out of scope may have had no
    // live entity before.
    cEntity* ride = camel->mLinkedPlaceholder ? camel->mLinkedPlaceholder->mLinkedEntity : nullptr;
    // The false for manual stops this from bringing the first player along in turn.
    if (ride) mount_RequestEnter(other, ride, false);
}

void cGameChanger::mount_PutAllOtherPlayerEntitiesInMounts_Minecart(cEntity* sourcePlayerEntity,
                                                                    cMapObject* sourceMapObject) {
    if (!sourcePlayerEntity) return;
    bool moved = false;
    for (cEntity* o : cGameSaveManager::mPlayerEntitiesInGameSave) {
        // Leaves out the rider who started this, along with anyone inactive, dead or not active in
        // the party.
        if (!o || o == sourcePlayerEntity || !o->mPlayerData || !o->mIsActive || o->mIsDead ||
            o->mPlayerData->mPlayerState != cPlayerData::STATE_ACTIVE_IN_PARTY)
            continue;
        // Each player is moved to the rider's spot first, so the walk to the cart that follows is
        // a short one.
        teleport_SendEntityTo(o, sourcePlayerEntity->mMapPosition->mX, sourcePlayerEntity->mMapPosition->mY,
                              o->mMapPosition->mMapIndex, false);
        moved = true;
        // With manual false, the cart accepts a further rider although it already has one.
        mount_RequestEnter(o, sourceMapObject, false);
    }
    // One effect covers the whole group, since all of them arrive at the same place.
    if (moved)
        cQuickEffect_TeleportNPC_Appear::request(
            sourcePlayerEntity->getPosition(),
            cUtil::calcSortingOrderFromOrmetPosition(sourcePlayerEntity->getPosition().y) + 1);
}

void cGameChanger::mount_SendMountTo(cCharacterData* mountIn, const cMapPosition& targetIn) {
    if (!mountIn) return;
    cEntity* live = mountIn->mLinkedPlaceholder ? mountIn->mLinkedPlaceholder->mLinkedEntity : nullptr;
    // A mount that is live on the map is teleported directly; any other is moved as a character
    // out of scope and then brought in by the sync.
    if (live && live->mIsActive) {
        teleport_SendEntityTo(live, targetIn.mX, targetIn.mY, -1, true);
    } else {
        teleport_SendOutOfScopeCharacterTo(mountIn, targetIn.mX, targetIn.mY, -1);
        cMapPresenter::sync_Main(false);
        // Read again because the sync can have created the entity. It may still be null, which is
        // why the sorting order below is set only if there is one.
        live = mountIn->mLinkedPlaceholder ? mountIn->mLinkedPlaceholder->mLinkedEntity : nullptr;
    }
    cQuickEffect_TeleportNPC_Appear::request(targetIn.getOrmetPosition(),
                                             cUtil::calcSortingOrderFromMapPosition(targetIn.mY + 0.5f));
    if (live) live->setSortingOrder(0);
}
