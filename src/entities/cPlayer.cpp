/*
 * Keeps a fixed number of player seats and connects each to the entity it steers. The static
 * functions create the seats, look them up by index and pass input, reset and scene-change calls
 * on to them; the instance methods bind an entity and turn the seat's movement vector into
 * velocity and facing. mOwnedSeats owns the seats, while mStaticContainer_Array and mMainPlayer
 * point to the same objects, so they must be filled and emptied together. Seats exist before they
 * are in use: mIsActive_ decides whether the indexed lookups return them.
 */
#include "entities/cPlayer.h"
#include "entities/cEntityExtension_Mount.h"
#include "entities/cMount.h"

#include <cmath>

#include "app/api/cAppStatus.h"
#include "core/cSpawnManager.h"
#include "core/cUtil.h"
#include "entities/cEntity.h"
#include "entities/cPlayerData.h"
#include "entities/cPlayerHitDirection.h"
#include "input/cInputManager.h"
#include "input/cWindow_Thumbpads.h"
#include "platform/Object.h"
#include "story/cInteractionManager.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/input/cDragAndDropManager.h"

// Seat 0 alone passes true to its input manager. Both managers receive this seat while it is still
// being built, before the hit direction is set.
cPlayer::cPlayer(int indexIn) : mPlayerIndexInContainer(indexIn) {
    mInputManager_Mem = std::make_unique<cInputManager>(this, indexIn == 0);
    mDragAndDropManager_Owned = std::make_unique<cDragAndDropManager>(this);
    mDragAndDropManager = mDragAndDropManager_Owned.get();
    if (pf::Object* o = cSpawnManager::spawnPlayerHitDirection())
        mPlayerHitDirection = o->getComponent<cPlayerHitDirection>();
}

cPlayer::~cPlayer() = default;

// ---- Container --------------------------------------------------------------------------------------

cPlayer* cPlayer::staticContainer_CreateNewPlayer() {
    // Returns null once all seats are taken. The count rises only after the slot is filled, so
    // loops up to the total find a seat in each slot.
    if (mStaticContainer_TotalPlayers >= MAX_PLAYERS) return nullptr;
    const int i = mStaticContainer_TotalPlayers;
    mOwnedSeats[static_cast<size_t>(i)] = std::make_unique<cPlayer>(i);
    cPlayer* p = mOwnedSeats[static_cast<size_t>(i)].get();
    if (i == 0) mMainPlayer = p;
    mStaticContainer_Array[static_cast<size_t>(i)] = p;
    ++mStaticContainer_TotalPlayers;
    return p;
}

void cPlayer::staticContainer_Init() {
    // Adds just the missing seats, so seats created earlier are kept. Only seat 0 is activated
    // here.
    while (mStaticContainer_TotalPlayers < MAX_PLAYERS)
        staticContainer_CreateNewPlayer();
    mMainPlayer = mStaticContainer_Array[0];
    mMainPlayer->mIsActive_ = true;
    // Phones steer with the on-screen sticks; the game state opens them once it exists.
    if (cUtil::isMobile()) cWindow_Thumbpads::createInScene()->setActive(true, false);
}

// The order matters: entities are released while their seats still exist, since the release passes
// the seat along. The shared pointers are then cleared, and the seats are destroyed last, so
// nothing shared points to a destroyed seat.
void cPlayer::staticContainer_Clear() {
    for (cPlayer* p : mStaticContainer_Array)
        if (p && p->mCurrentlyControllingEntity) p->resetAll_FromCompleteUnloadOfPlayer();
    mMainPlayer = nullptr;
    mStaticContainer_Array = {};
    mStaticContainer_TotalPlayers = 0;
    m2PlayerModeActive = false;
    for (auto& s : mOwnedSeats)
        s.reset();
}

// The main player gets seat 1, or null if there is none; any other seat, and also null, gets the
// main player.
cPlayer* cPlayer::getOtherCardGamePlayer(const cPlayer* p) {
    if (p && p->isMainPlayer()) return mStaticContainer_TotalPlayers > 1 ? mStaticContainer_Array[1] : nullptr;
    return mMainPlayer;
}

// Fails for an index out of range, an inactive seat or a seat without an entity, and e is null in
// each case.
bool cPlayer::getPlayerEntityIfValid(int playerIndexIn, cEntity*& e) {
    e = nullptr;
    cPlayer* p = playerIndexIn >= 0 && playerIndexIn < MAX_PLAYERS
                     ? mStaticContainer_Array[static_cast<size_t>(playerIndexIn)]
                     : nullptr;
    if (!p || !p->mIsActive_ || !p->mCurrentlyControllingEntity) return false;
    e = p->mCurrentlyControllingEntity;
    return true;
}

// Looser than the overload above: an active seat without an entity still counts as valid here.
bool cPlayer::getPlayerEntityIfValid(int playerIndexIn, cPlayer*& p) {
    p = playerIndexIn >= 0 && playerIndexIn < MAX_PLAYERS ? mStaticContainer_Array[static_cast<size_t>(playerIndexIn)]
                                                          : nullptr;
    if (p && p->mIsActive_) return true;
    p = nullptr;
    return false;
}

void cPlayer::staticContainer_UpdateInputManagers() {
    for (int i = 0; i < mStaticContainer_TotalPlayers; ++i) {
        cPlayer* p = mStaticContainer_Array[static_cast<size_t>(i)];
        if (p && p->mIsActive_ && p->mInputManager_Mem) p->mInputManager_Mem->inputFlow_Update();
    }
    // With no entity to steer, the developer log shows what the main seat's input means.
    if (mMainPlayer && mMainPlayer->mInputManager_Mem && !mMainPlayer->mCurrentlyControllingEntity)
        mMainPlayer->mInputManager_Mem->debugLog_VectorsIfChanged();
}

// Inactive seats are reset too, unlike in the update above, which skips them.
void cPlayer::staticContainer_ResetInputManagers() {
    for (int i = 0; i < mStaticContainer_TotalPlayers; ++i) {
        cPlayer* p = mStaticContainer_Array[static_cast<size_t>(i)];
        if (p && p->mInputManager_Mem) p->mInputManager_Mem->reset_Everything(true, false);
    }
}

void cPlayer::staticContainer_ResetInputManagersAndInteractions() {
    for (int i = 0; i < mStaticContainer_TotalPlayers; ++i) {
        cPlayer* p = mStaticContainer_Array[static_cast<size_t>(i)];
        if (!p) continue;
        if (p->mInputManager_Mem) p->mInputManager_Mem->reset_Everything(true, false);
        cInteractionManager* im = nullptr;
        // A seat without an entity or without player data has no interaction manager; its input is
        // still reset.
        if (p->getInteractionManager(im)) im->resetEverything(true);
    }
}

// Resets input and drag and drop but leaves the interaction managers alone.
void cPlayer::allPlayers_ResetClassManagersFromMapChange() {
    for (int i = 0; i < mStaticContainer_TotalPlayers; ++i) {
        cPlayer* p = mStaticContainer_Array[static_cast<size_t>(i)];
        if (!p) continue;
        if (p->mInputManager_Mem) p->mInputManager_Mem->reset_Everything(true, false);
        if (p->mDragAndDropManager) p->mDragAndDropManager->reset();
    }
}

// Pairs with the resync below: both visit the seats in the same order, inactive ones included.
void cPlayer::staticContainer_SceneChange_PrepareAllPlayers() {
    for (int i = 0; i < mStaticContainer_TotalPlayers; ++i)
        if (cPlayer* p = mStaticContainer_Array[static_cast<size_t>(i)]) p->sceneChange_PrepareForSceneChange();
}

void cPlayer::staticContainer_SceneChange_ResyncAllPlayers() {
    for (int i = 0; i < mStaticContainer_TotalPlayers; ++i)
        if (cPlayer* p = mStaticContainer_Array[static_cast<size_t>(i)]) p->sceneChange_ResyncFromSceneChange_();
}

// ---- Instance ---------------------------------------------------------------------------------------

void cPlayer::initFromEnterGame() {
    // While mPlayerWindow is null, setCurrentlyControllingEntity skips its window sync.
    mPlayerWindow = cPlayerWindowCollection::staticContainer_GetForPlayer(this);
}

// Switching off also releases the entity, and the flag falls first, so lookups made during the
// release already reject this seat. Switching on binds no entity.
void cPlayer::setPlayerActive(bool valIn) {
    mIsActive_ = valIn;
    if (!valIn) resetAll_FromCompleteUnloadOfPlayer();
}

// The entity does the unbinding; this seat's own pointer is not written here.
void cPlayer::resetAll_FromCompleteUnloadOfPlayer() {
    if (mCurrentlyControllingEntity) mCurrentlyControllingEntity->player_RemoveControllingPlayer(this);
}

cInteractionManager* cPlayer::getInteractionManager() const {
    return mCurrentlyControllingEntity && mCurrentlyControllingEntity->mPlayerData
               ? mCurrentlyControllingEntity->mPlayerData->mInteractionManager
               : nullptr;
}

// The same lookup as above, with the result also given as a bool for use in a condition.
bool cPlayer::getInteractionManager(cInteractionManager*& out) const {
    out = (mCurrentlyControllingEntity && mCurrentlyControllingEntity->mPlayerData)
              ? mCurrentlyControllingEntity->mPlayerData->mInteractionManager
              : nullptr;
    return out != nullptr;
}

// False also when there is no entity or it has no player data.
bool cPlayer::isControllingCompanion() const {
    return mCurrentlyControllingEntity && mCurrentlyControllingEntity->mPlayerData &&
           mCurrentlyControllingEntity->mPlayerData->mPlayerType == cPlayerData::TYPE_AI_COMPANION;
}

// Moving from entity A to B first makes A drop this seat, but only if A still names it as its
// controller, and then links B both ways. The new pointer is written after the release, so nothing
// the release does to it can survive. Passing null ends after the release; passing the same entity
// skips the release but repeats the sync below.
void cPlayer::setCurrentlyControllingEntity(cEntity* eIn, bool syncPlayerWindow) {
    cEntity* old = mCurrentlyControllingEntity;
    if (old && old != eIn && old->mControlledByPlayer == this) old->player_RemoveControllingPlayer(this);
    mCurrentlyControllingEntity = eIn;
    if (!eIn) return;
    eIn->mControlledByPlayer = this;
    // Outside the game only the link is made; window and foot position are left alone.
    if (!cAppStatus::mAppState_QuickBool_IsInGame) return;
    if (mPlayerWindow && syncPlayerWindow) mPlayerWindow->sync_FromSetControllingEntity();
    eIn->footPosition_Set();
}

void cPlayer::sceneChange_PrepareForSceneChange() {
    if (mCurrentlyControllingEntity) mCurrentlyControllingEntity->sceneChange_PrepareForSceneChange();
    if (mDragAndDropManager) mDragAndDropManager->sceneChange_PrepareForSceneChange();
    if (mInputManager_Mem) mInputManager_Mem->sceneChange_PrepareForSceneChange();
}

void cPlayer::sceneChange_ResyncFromSceneChange_() {
    if (mCurrentlyControllingEntity) mCurrentlyControllingEntity->sceneChange_ResyncFromSceneChange();
    if (mDragAndDropManager) mDragAndDropManager->sceneChange_ResyncFromSceneChange();
    if (mInputManager_Mem) mInputManager_Mem->sceneChange_ResyncFromSceneChange();
}

// Stops the entity but not the input: the next movement_Update sets the velocity from the movement
// vector again.
void cPlayer::movement_ResetMovementPhysics() {
    if (mCurrentlyControllingEntity) mCurrentlyControllingEntity->setRigidbyVelocityZero();
}

// Returns the length of the movement vector. It is 0 without an entity and also in a minecart,
// where the velocity is not touched here.
float cPlayer::movement_Update(pf::Vec2 currentPositionIn) {
    cEntity* e = mCurrentlyControllingEntity;
    if (!e) return 0;
    if (e->mExtension_Mount && e->mExtension_Mount->isRidingMinecart()) return 0;
    return movement_Update_As2DRPG(currentPositionIn);
}

float cPlayer::movement_Update_As2DRPG(pf::Vec2) {
    cEntity* e = mCurrentlyControllingEntity;
    pf::Vec2 v = mInputManager_Mem ? mInputManager_Mem->mMovementVector : pf::Vec2{};
    if (v.length() > MOVEMENT_COUNTSASMOVED && e->mPlayerData) e->mPlayerData->mTimeSinceLastMoved = 0;
    // Turned round before velocity and facing are set, so a confused entity looks where it really
    // goes: (1, 0.5) becomes (-1, -0.5).
    if (e->mBuff_IsConfused) v = v * -1.0f;
    // A zero vector is passed on as well, which is what stops the entity when the input ends.
    e->setRigidbyVelocity(v, 1.0f);
    // Between the two thresholds the old facing stays, so walking straight up or down does not
    // turn the entity.
    if (v.x < -MOVEMENT_TURNTHRESHOLD)
        e->flip_Set(true);
    else if (v.x > MOVEMENT_TURNTHRESHOLD)
        e->flip_Set(false);
    e->flip_RotateY(v.y);
    e->syncMapPositionFromScene();
    e->setSortingOrder(0);
    // The ridden creature faces, tilts and walks as its rider does.
    const cEntityExtension_Mount* ride = e->mExtension_Mount;
    // Null unless the rider's current mount has a ridden creature. This runs after the rider's own
    // flip, so the copied target is the facing chosen in this call.
    if (cEntity* ridden = ride && ride->mCurrentMount ? ride->mCurrentMount->mRidingOnEntity_2DRPGOnly : nullptr) {
        ridden->flip_CopyFrom(e->mPercChanger_Flip.mTarget);
        ridden->flip_RotateY(v.y);
        ridden->animation_SetMoving(v.length());
    }
    return v.length();
}
