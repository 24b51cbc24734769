/*
 * Runs the doors, gates, chests, traps, breakables and switches of the world by pairing a reusable
 * scene object with a record that outlives it. container_FindFree hands out an idle object,
 * initFromNewData ties it to a placeholder, and setActive(false) cuts that tie so the object can
 * be used again. State and flag live in the placeholder or, in a level scene, in the level
 * object's record, so they survive the reuse. Switch, treasure and run data decide how an object
 * looks when it comes into scope and when that data changes. Contacts, projectile hits and clip
 * events then drive it, and bake has to run after a state change while the placeholder is still
 * linked.
 */
#include "world/cMapObject.h"

#include <cmath>
#include <fmt/format.h>

#include "ambience/cAudioAmbienceManager.h"
#include "ambience/cAudioCollection_MapObject.h"
#include "ambience/cAudioSFX.h"
#include "ambience/cAudioSFXBH.h"
#include "ambience/cQuickEffect_DebrisBurst.h"
#include "combat/cProjectile.h"
#include "combat/cProjectileData.h"
#include "core/cGameSettings.h"
#include "core/cGameSpecificFunctions.h"
#include "core/cSpawnManager.h"
#include "core/cUniquePrefabData.h"
#include "core/cUtil.h"
#include "entities/cAIManagerBH.h"
#include "entities/cEntity.h"
#include "entities/cSpineHelper.h"
#include "items/trade/DBTreasure.h"
#include "platform/Atlas.h"
#include "platform/CircleCollider.h"
#include "platform/Collider.h"
#include "platform/Lights.h"
#include "platform/Object.h"
#include "platform/Random.h"
#include "platform/SkeletonAnimation.h"
#include "platform/SkeletonData.h"
#include "platform/SortingGroup.h"
#include "platform/SpriteRenderer.h"
#include "platform/Templates.h"
#include "platform/Time.h"
#include "rogue/cRogueManager.h"
#include "rules/cGameChanger.h"
#include "story/DBAchievement.h"
#include "story/DBSwitch.h"
#include "story/cLock.h"
#include "story/cSwitchData.h"
#include "world/DBMapObject.h"
#include "world/c2DSideScroller_Pieces.h"
#include "world/cCamera.h"
#include "world/cLOSManager.h"
#include "world/cMapHPBar.h"
#include "world/cMapManager.h"
#include "world/cMapObjectData.h"
#include "world/cMapObjectPlaceholder.h"
#include "world/cMapPosition.h"
#include "world/cMapPresenter.h"

namespace {
// playSound maps 0 to the collection's mUse group and 1 to mBreak; another value falls through to
// mHit.
constexpr int SOUND_USE = 0, SOUND_BREAK = 1, SOUND_HIT = 2;
using P = cMapObjectPlaceholder;

// Only a body counts: the collider's own object must carry the entity. A collider on a child of an entity (a
// player's wider interaction trigger) is no walker, so it neither opens a door from the threshold, only for the
// auto-close to shut it again before the body arrives, nor springs a trap from afar.
cEntity* entityOf(const pf::Collider* c) {
    return c && c->object() ? c->object()->getComponent<cEntity>() : nullptr;
}
bool isEntity(const pf::Collider* c) {
    return entityOf(c) != nullptr;
}
} // namespace

cMapObject::cMapObject() = default;
cMapObject::~cMapObject() = default;

// Gives the next pool length: 1.8 times the old one, cut to a whole number, but at least one more.
// 10 becomes 18, while 1 gives 1.8, cut to 1, so the second branch returns 2, and 0 becomes 1.
// Without that branch a very short pool could not grow.
int cMapObject::grownLength(int lengthIn) {
    const int grown = static_cast<int>(static_cast<float>(lengthIn) * 1.8f);
    return grown > lengthIn ? grown : lengthIn + 1;
}

// Builds a plain brown box for a prefab without a template, so its objects can still be shown and
// set up. The box gets no skeleton, collider or sorting group, which is one reason the other
// methods test those pointers for null.
pf::Object* cMapObject::spawnStandIn(const cUniquePrefabData* prefabDataIn) {
    pf::Object* o = pf::Object::create(prefabDataIn->mPrefab.empty() ? "mapObject" : prefabDataIn->mPrefab);
    auto* sr = o->addComponent<pf::SpriteRenderer>(cUtil::sprite_WhiteUnit());
    sr->setColor({150, 110, 70, 255});
    sr->setSortingLayer(cGameSettings::SORTINGORDER_ID_ENTITY);
    o->setLayer(cGameSettings::LAYER_MAPOBJECT);
    return o;
}

// Returns the first inactive object of this prefab's pool, or spawns one when the filled slots are
// all taken. The object is not marked as taken here: mIsActive turns true in initFromNewData, so a
// second call before that would return the same object. A null prefab gives null.
cMapObject* cMapObject::container_FindFree(cUniquePrefabData* u) {
    if (!u) return nullptr;
    for (int i = 0; i < u->mMapPresenterTotal; ++i) {
        // Slots below mMapPresenterTotal hold an object; the slots above it are null padding left
        // by the resize, so the loop must not run to the vector's size.
        cMapObject* m = u->mMapPresenter_MapObject[static_cast<size_t>(i)];
        if (m->mIsActive) continue;
        // This mark bounds the walk in container_ClearAll, so it has to cover the highest slot
        // handed out. After a clear it is 0, and handing out slot 0 again raises it to 1.
        if (i >= u->mMapPresenterTotalInUse) u->mMapPresenterTotalInUse = i + 1;
        return m;
    }
    if (u->mMapPresenterTotal >= static_cast<int>(u->mMapPresenter_MapObject.size()))
        u->mMapPresenter_MapObject.resize(
            static_cast<size_t>(grownLength(static_cast<int>(u->mMapPresenter_MapObject.size()))), nullptr);
    const std::string path = fmt::format("{}{}", cSpawnManager::RESOURCEPATH_MAPOBJECTS, u->mPrefab);
    pf::Object* o = pf::Templates::exists(path) ? pf::instantiate(path) : spawnStandIn(u);
    if (cMapPresenter::mParentNode_MapObject) o->setParent(cMapPresenter::mParentNode_MapObject, false);
    cMapObject* m = o->getComponent<cMapObject>();
    // A template may come without the component, so one is added and the rest of the setup can
    // rely on it.
    if (!m) m = o->addComponent<cMapObject>();
    m->mUniquePrefabData = u;
    // Must come before the first initFromNewData, because it stores the untouched collider radius
    // and child poses. It also leaves the object inactive until it is initialised.
    m->initFromJustSpawned();
    u->mMapPresenter_MapObject[static_cast<size_t>(u->mMapPresenterTotal++)] = m;
    u->mMapPresenterTotalInUse = u->mMapPresenterTotal;
    return m;
}

// Switches off the objects up to the in-use mark and resets the mark. Nothing is destroyed: the
// objects keep their slots and container_FindFree hands them out again.
void cMapObject::container_ClearAll() {
    for (int t = 0; t < DBMapObject::mUniquePrefabData_Total; ++t) {
        cUniquePrefabData* u = DBMapObject::mUniquePrefabData[static_cast<size_t>(t)];
        for (int i = 0; i < u->mMapPresenterTotalInUse; ++i)
            if (cMapObject* m = u->mMapPresenter_MapObject[static_cast<size_t>(i)]) m->setActive(false);
        u->mMapPresenterTotalInUse = 0;
    }
}

// ---- Life ----------------------------------------------------------------------------------------------

bool cMapObject::initFromJustSpawned() {
    // Gathers the components that stay with the object for its whole life. The skeleton and the
    // sorting group may sit on the object itself or on its first child, so both places are tried;
    // the collider and sprite renderer are looked for on the object alone.
    pf::Object* o = object();
    if (!mSpriteRenderer) mSpriteRenderer = o->getComponent<pf::SpriteRenderer>();
    pf::Object* first = o->children().empty() ? nullptr : o->children().front();
    pf::SkeletonAnimation* skeleton = o->getComponent<pf::SkeletonAnimation>();
    if (!skeleton && first) skeleton = first->getComponent<pf::SkeletonAnimation>();
    if (skeleton && !mSpineHelper) {
        // Clip events enter the class through this callback. It holds a plain pointer to this
        // object, which stays good because the object owns the helper that keeps the callback.
        mSpineHelperOwned = std::make_unique<cSpineHelper>(
            skeleton, [this](pf::TrackEntry* entry, const std::string& name) { anim_HandleEvent(entry, name); });
        mSpineHelper = mSpineHelperOwned.get();
    }
    mCollider = o->getComponent<pf::Collider>();
    mSortingGroup = o->getComponent<pf::SortingGroup>();
    if (!mSortingGroup && first) mSortingGroup = first->getComponent<pf::SortingGroup>();
    // Later uses scale from this stored radius. Scaling the current radius instead would compound:
    // with a radius of 0.5 and a multiplier of 2, each use gives 1.0, not 1.0 and then 2.0.
    if (mCollider_Circle_VaryingRadius)
        mCollider_Circle_VaryingRadius_OriginalRadius = mCollider_Circle_VaryingRadius->radius();
    if (mSortingGroup) mSortingGroup->setSortingLayer(cGameSettings::SORTINGORDER_ID_ENTITY);
    // The rest pose of each child, which tree_Randomise starts from. The two lists run parallel to
    // children(), so the order of the children matters.
    for (const pf::Object* c : o->children()) {
        mChildLocalPositions.push_back(c->localPosition());
        mChildLocalScales.push_back(c->localScale());
    }
    o->setActive(false);
    return true;
}

// Ties the object to a placeholder and clears what its last use left behind: collider flags, faded
// alpha, health, scale, door countdown and health bar. The order counts: link and type come first,
// then activation, then the state sync, which may switch the object off again, and finally bake,
// which reads the resulting state.
bool cMapObject::initFromNewData(cMapObjectPlaceholder* p) {
    mLinkedPlaceholder = p;
    mMount_BeingRiddenByEntity = nullptr;
    // A tree is reshuffled only when its type differs from the one this object showed last, so
    // reuse for the same type keeps the shape. The test must run before mLastShownType is
    // overwritten below.
    if (p->mMapObjectData != mLastShownType && p->mMapObjectData &&
        p->mMapObjectData->mBaseType == DBMapObject::BASETYPE_TREE) {
        mMapObjectData = p->mMapObjectData;
        tree_Randomise();
    }
    p->mLinkedMapObject = this;
    mMapObjectData = p->mMapObjectData;
    mLastShownType = mMapObjectData;
    // A pointer into the placeholder, not a copy, so later reads see the placeholder's current
    // position.
    mMapPosition = &p->mMapPosition;
    object()->setPosition(mMapPosition->getOrmetPosition());
    setSortingOrder();
    if (mUniquePrefabData && mUniquePrefabData->mIsSpineBased && mSpineHelper && mMapObjectData &&
        !mMapObjectData->mSpineSkinName.empty())
        mSpineHelper->setSkin(mMapObjectData->mSpineSkinName);
    if (mCollider_Circle_VaryingRadius && mMapObjectData)
        mCollider_Circle_VaryingRadius->setRadius(mCollider_Circle_VaryingRadius_OriginalRadius *
                                                  mMapObjectData->mCollider_SpecialUseSizeMultiplier);
    // An earlier death, an open gate or a collisionDisable event may have left the collider off.
    // It is switched on before the state sync, so that an open gate or a disabled trap can switch
    // it off again.
    if (mCollider) mCollider->setEnabled(true);
    if (mCollider_Circle_VaryingRadius && mCollider_Circle_VaryingRadius != mCollider)
        mCollider_Circle_VaryingRadius->setEnabled(true);
    mDestroyedByEntity = nullptr;
    // A skeleton template's types have no sprites by design, the rig or the template drawing them; only the
    // breakables have their sprites loaded over their rig.
    const bool spritesExpected =
        !(mUniquePrefabData && mUniquePrefabData->mIsSpineBased) ||
        (mMapObjectData && (mMapObjectData->mBaseType == DBMapObject::BASETYPE_BREAKABLE ||
                            mMapObjectData->mBaseType == DBMapObject::BASETYPE_BREAKABLE_MINECARTONLY));
    // A type that names a sprite file but has no variations gets the atlas's placeholder sprite,
    // so the object does not keep the picture of whatever it showed before.
    if (mSpriteRenderer && mMapObjectData && mMapObjectData->mSpriteVarations == 0 && spritesExpected &&
        !mMapObjectData->mSpriteFileName.empty() && cGameSettings::mSpriteAtlas_GameMapObject)
        mSpriteRenderer->setSprite(cGameSettings::mSpriteAtlas_GameMapObject->find("placeholder"));
    if (mSpriteRenderer && mMapObjectData && mMapObjectData->mSpriteVarations > 0) {
        mSpriteRenderer->setSprite(mMapObjectData->resolveSprite(cUtil::randomFloat(0.0f, 1.0f)));
        // A breakable that faded out in its last use is whole again.
        if (mMapObjectData->mBaseType == DBMapObject::BASETYPE_BREAKABLE) {
            pf::Color32 c = mSpriteRenderer->color();
            c.a = 255;
            mSpriteRenderer->setColor(c);
        }
    }
    // The placeholder's scale can mirror the object; mapHPBar_Get makes up for that on the health
    // bar.
    object()->setLocalScale(p->mFlipScale);
    mStatHP = mMapObjectData ? mMapObjectData->mStatTHP : 1.0f;
    setActive(true);
    // Per-frame work is wanted for the base types marked in the table and for types with an
    // ambience sound, which has to be reported each frame. The range test protects the table
    // lookup from a base type outside it.
    mUpdateWanted =
        mMapObjectData && ((mMapObjectData->mBaseType >= 0 && mMapObjectData->mBaseType < DBMapObject::MAX_BASETYPES &&
                            DBMapObject::mBaseTypesRequireUpdate[mMapObjectData->mBaseType]) ||
                           mMapObjectData->mAudioAmbienceType >= 0);
    mAutodoorRunning = false;
    updateSwitchedOn();
    mapHPBar_Remove();
    // Started before the state sync, so that a clip the state calls for on the same track is
    // requested last.
    if (mMapObjectData && !mMapObjectData->mSpineAnim_OnInit_Name.empty())
        animPlay(mMapObjectData->mSpineAnim_OnInit_Name, mMapObjectData->mSpineAnim_OnInit_Track,
                 mMapObjectData->mSpineAnim_OnInit_Loop, false, false);
    // Passing true lets clips jump to their end: a chest claimed long ago is simply open and does
    // not swing open as it comes into view.
    state_SyncFromJustComeIntoScope(true);
    // If the sync has switched the object off, its placeholder link is already gone and bake
    // returns at once.
    bake();
    return true;
}

// Switching off cuts the link on both sides, but clears the placeholder's pointer only if it still
// names this object, since it may have been tied to another one. Write the state and call bake
// before switching off; afterwards neither can reach the placeholder.
void cMapObject::setActive(bool valIn) {
    mIsActive = valIn;
    if (valIn) {
        object()->setActive(true);
        return;
    }
    if (mLinkedPlaceholder && mLinkedPlaceholder->mLinkedMapObject == this)
        mLinkedPlaceholder->mLinkedMapObject = nullptr;
    mLinkedPlaceholder = nullptr;
    mAutodoorRunning = false;
    mapHPBar_Remove();
    object()->setActive(false);
    object()->setPosition({0, 0});
}

// Sorts by map y plus the type's offset. A floor item goes one step lower, so that something
// standing on the same spot is drawn over it. Without a map position, as in a level scene, the
// order is left alone.
void cMapObject::setSortingOrder() {
    if (!mMapPosition) return;
    const float z = mMapObjectData ? mMapObjectData->m2DRPG_OffsetZ : 0.0f;
    int order = cUtil::calcSortingOrderFromMapPosition(mMapPosition->mY + z);
    if (mMapObjectData && mMapObjectData->mIsFloorItem) order -= 1;
    if (mSortingGroup) mSortingGroup->setSortingOrder(order);
    if (mSpriteRenderer) mSpriteRenderer->setSortingOrder(order);
}

// Flips children at random and moves each by up to ten percent. It starts from the stored rest
// pose, so repeated calls do not drift: a child at x 2.0 lands between 1.8 and 2.2 each time.
// Children without a stored pose are left as they are.
void cMapObject::tree_Randomise() {
    const std::vector<pf::Object*>& children = object()->children();
    for (size_t i = 0; i < children.size() && i < mChildLocalPositions.size(); ++i) {
        pf::Object* c = children[i];
        const pf::Vec2 scale = mChildLocalScales[i];
        c->setLocalScale({cUtil::randomBool() ? -scale.x : scale.x, scale.y});
        const pf::Vec2 at = mChildLocalPositions[i];
        c->setLocalPosition({at.x * cUtil::randomFloat(0.9f, 1.1f), at.y * cUtil::randomFloat(0.9f, 1.1f)});
    }
}

// ---- Health bar -------------------------------------------------------------------------------------------

cMapHPBar* cMapObject::mapHPBar_Get(bool createIfNull) {
    // The bar is made on first demand. With createIfNull false the result is null for an object
    // that has no bar yet.
    if (!mMapHPBar && createIfNull) mMapHPBar = cMapHPBar::container_SpawnNew(nullptr, this);
    if (mMapHPBar) {
        // Cancel the object's mirroring, so the bar still reads left to right.
        const pf::Vec2 own = object()->localScale();
        const pf::Vec2 bar = mMapHPBar->object()->localScale();
        if (bar.x != own.x) mMapHPBar->object()->setLocalScale({own.x, bar.y});
    }
    return mMapHPBar;
}

// The bar is switched off only while it is still linked to this object, because it may have passed
// to another one in the meantime. The pointer is dropped in either case.
void cMapObject::mapHPBar_Remove() {
    if (mMapHPBar && mMapHPBar->mLinked_MapObject == this) mMapHPBar->setActive(false);
    mMapHPBar = nullptr;
}

// ---- State and flag --------------------------------------------------------------------------------------

int cMapObject::getState() const {
    // The placeholder takes precedence over the level record; an object with neither reports 0.
    if (mLinkedPlaceholder) return mLinkedPlaceholder->mCurrentState;
    return mLinkedSideScrollerLevelObject ? mLinkedSideScrollerLevelObject->mCurrentState : 0;
}
// With no record linked the write is lost, so a final state has to be set before setActive(false).
void cMapObject::setState(int stateIn) {
    if (mLinkedPlaceholder) mLinkedPlaceholder->mCurrentState = stateIn;
    if (mLinkedSideScrollerLevelObject) mLinkedSideScrollerLevelObject->mCurrentState = stateIn;
}
// Gives -1 when there is no flag. Callers pass that on to the switch, treasure or coin lookups and
// leave the object alone when a switch or treasure comes back null.
int cMapObject::getFlag_Int1() const {
    if (mLinkedPlaceholder && mLinkedPlaceholder->hasFlag()) return mLinkedPlaceholder->mFlag->mInt1;
    return mLinkedSideScrollerLevelObject ? mLinkedSideScrollerLevelObject->mFlagInt1 : -1;
}
int cMapObject::getFlag_Int2() const {
    return mLinkedPlaceholder && mLinkedPlaceholder->hasFlag() ? mLinkedPlaceholder->mFlag->mInt2 : -1;
}
// An object without a placeholder counts as unlocked, and so does one whose placeholder has no
// lock.
bool cMapObject::lock_IsLocked() const {
    return mLinkedPlaceholder && mLinkedPlaceholder->mLock && mLinkedPlaceholder->mLock->mIsLocked;
}

// ---- Animation -------------------------------------------------------------------------------------------

bool cMapObject::animHas(std::string_view name) const {
    // False covers a missing helper, skeleton or clip alike, so callers may name a clip without
    // first checking which rig the object has.
    if (!mSpineHelper || !mSpineHelper->mSkeleton_Animation) return false;
    const pf::SkeletonData* d = mSpineHelper->mSkeleton_Animation->skeletonData();
    return d && d->findAnimation(name);
}

bool cMapObject::animPlay(std::string_view name, int track, bool loop, bool kept, bool skipToEnd, float speed,
                          float mixSpeedMult) {
    // A clip the kind's rig lacks is no request at all, so a rig without it never logs a missing animation.
    if (!animHas(name)) return false;
    mSpineHelper->play(std::string(name), loop, track, kept, skipToEnd, true, speed, false, mixSpeedMult, false);
    // Reads the track back, so true means that the named clip really is the current one.
    // animPlay_Delete changes state and animPlay_Wobble queues a follow-up on the strength of
    // this.
    const pf::TrackEntry* e = mSpineHelper->current(track);
    return e && e->name() == name;
}

void cMapObject::animPlay_ChestOpen() {
    animPlay(ANIM_CHEST_OPEN, 0, false, true, false);
}
void cMapObject::animPlay_ChestClose() {
    animPlay(ANIM_CHEST_CLOSE, 0, false, true, false);
}
// The state changes only if the clip has started. In that state update fades the sprite, and the
// clip's requestDelete event ends the object. When the clip is missing nothing changes here, and
// collision_DoMapObjectDeath finishes the job itself.
void cMapObject::animPlay_Delete() {
    if (!mSpineHelper) return;
    if (animPlay(ANIM_DELETE, 0, false, false, false)) setState(P::STATE_DELETINGANIMATION);
}
// Queues "idle" on the same track, so the object settles again afterwards. If the rig lacks the
// wobble that was drawn, nothing is queued and the current clip goes on.
void cMapObject::animPlay_Wobble() {
    if (animPlay(cUtil::randomBool() ? "wobble" : "wobble2", 0, false, false, false, 1.0f, 0.05f))
        mSpineHelper->queue("idle", false, 0);
}
// The active clip loops; the inactive one runs once.
void cMapObject::animPlay_Trap(bool isActive, bool immediately) {
    animPlay(isActive ? ANIM_TRAP_ACTIVE : ANIM_TRAP_INACTIVE, 0, isActive, false, immediately);
}

// Lets the clips time what happens to the object: when it blocks, when it is heard, when it shoots
// and when it is gone.
void cMapObject::anim_HandleEvent(pf::TrackEntry*, const std::string& name) {
    if (name == "collisionDisable") {
        if (mCollider) mCollider->setEnabled(false);
    } else if (name == "collisionEnable") {
        if (mCollider) mCollider->setEnabled(true);
    } else if (name == "requestDelete") {
        // The state goes first, because setActive drops the link through which it is stored. In
        // the other order the placeholder would stay in its deleting state.
        setState(P::STATE_DELETED);
        setActive(false);
    } else if (name == "sfxUse") {
        playSound(SOUND_USE, true);
    } else if (name == "sfxBreak") {
        playSound(SOUND_BREAK, true);
    } else if (name.rfind("shoot", 0) == 0) {
        // The prefix only narrows the search; the whole name must then match a row. So "shootNE"
        // fires north-east and does not also fire north through "shootN", and a shoot event
        // outside the table fires nothing.
        static const struct {
            const char* event;
            pf::Vec2 dir;
        } shots[] = {{"shootN", cUtil::VECTOR2_N},   {"shootE", cUtil::VECTOR2_E},   {"shootS", cUtil::VECTOR2_S},
                     {"shootW", cUtil::VECTOR2_W},   {"shootNE", cUtil::VECTOR2_NE}, {"shootNW", cUtil::VECTOR2_NW},
                     {"shootSE", cUtil::VECTOR2_SE}, {"shootSW", cUtil::VECTOR2_SW}};
        for (const auto& s : shots)
            if (name == s.event) cGameChanger::trap_RequestShoot(this, s.dir, nullptr);
    }
}

// Silent when the type has no collection, the chosen group is null or there is no map position.
// Objects of a level scene have none, so their calls to this method make no sound.
void cMapObject::playSound(int which, bool veryNear) {
    if (!mMapObjectData || !mMapObjectData->mAudioCollection || !mMapPosition) return;
    const cAudioCollection_MapObject* a = mMapObjectData->mAudioCollection;
    cAudioClipGroup* g = which == SOUND_USE ? a->mUse : which == SOUND_BREAK ? a->mBreak : a->mHit;
    if (!g) return;
    if (veryNear)
        cAudioSFX::playFromDistance_OnlyIfVeryNear(g, mMapPosition, 1.0f);
    else
        cAudioSFX::playFromDistance(g, mMapPosition, 1.0f);
}

// ---- Cells under the object --------------------------------------------------------------------------------

void cMapObject::bake() {
    // Passes the object's effect on sight and path finding to the managers. It depends on the
    // placeholder, so call it after setState and before setActive(false); an object of a level
    // scene returns here.
    if (!mMapObjectData || !mLinkedPlaceholder) return;
    if (mMapObjectData->mVisibleBlockType != DBMapObject::VISIBLEBLOCKTYPE_NONE)
        cLOSManager::bake_HandleMapObject_Changed_Or_ComeIntoScope(this);
    // A gate or a breakable blocks its footprint only in the states that block.
    if (mMapObjectData->mCollision_DoesChangeVaryingOnState &&
        mMapObjectData->mCollision_NumberOfTilesToSetAsPathFindingCollision_X > 0)
        cMapManager::bake_HandleMapObject_Changed_Or_ComeIntoScope_Collision_AlreadyChecked(this);
}

// ---- Per-frame work ------------------------------------------------------------------------------------------

void cMapObject::updateSwitchedOn() {
    // The component itself stays enabled: contacts and clip events only reach enabled components.
    mUpdateOn = mIsActive && (mUpdateWanted || mAutodoorRunning);
}

// Runs the door countdown, the fade of a deletion, the timed traps and the ambience sound. Being
// switched off is tested here as well, because setActive(false) does not refresh mUpdateOn.
void cMapObject::update() {
    if (!mUpdateOn || !mIsActive || !mMapObjectData) return;
    if (mAutodoorRunning) {
        mAutodoorWait -= pf::Time::deltaTime();
        if (mAutodoorWait <= 0.0f) {
            // Rearmed before the test, so a doorway that is still occupied is checked again after
            // this interval and not on each frame. An empty one closes, and door_Close stops the
            // countdown. A door without a collider counts as empty.
            mAutodoorWait = AUTODOOR_CHECK_SECONDS;
            if (!mCollider || !mCollider->isTouchingLayers(static_cast<uint32_t>(cGameSettings::LAYERMASK_ANYENTITIES)))
                door_Close(false);
        }
    }
    // The fade of a breakable playing its deletion.
    if (mSpriteRenderer && mSpineHelper && getState() == P::STATE_DELETINGANIMATION) {
        pf::Color32 c = mSpriteRenderer->color();
        // The clamp keeps the alpha within what a byte holds. A quarter of the way through, t is
        // 0.25 and 255 * 0.75 = 191.25 is stored as 191.
        const float t = std::min(1.0f, std::max(0.0f, mSpineHelper->getPercThroughTrackAnim_Slow(0)));
        c.a = static_cast<uint8_t>(255.0f * (1.0f - t));
        mSpriteRenderer->setColor(c);
    }
    // These traps keep no timer of their own but wait for a shared half-second check, so traps
    // updated in the same frame fire in step. U, D, L and R map to north, south, west and east.
    if (mMapObjectData->mBaseType == DBMapObject::BASETYPE_TRAP && cUtil::isUniversalTimeActiveThisFrame_500ms()) {
        switch (mMapObjectData->mSubType) {
        case DBMapObject::SUBTYPE_TRAP_SHOOTVIACODE_U:
            cGameChanger::trap_RequestShoot(this, cUtil::VECTOR2_N, nullptr);
            break;
        case DBMapObject::SUBTYPE_TRAP_SHOOTVIACODE_D:
            cGameChanger::trap_RequestShoot(this, cUtil::VECTOR2_S, nullptr);
            break;
        case DBMapObject::SUBTYPE_TRAP_SHOOTVIACODE_L:
            cGameChanger::trap_RequestShoot(this, cUtil::VECTOR2_W, nullptr);
            break;
        case DBMapObject::SUBTYPE_TRAP_SHOOTVIACODE_R:
            cGameChanger::trap_RequestShoot(this, cUtil::VECTOR2_E, nullptr);
            break;
        case DBMapObject::SUBTYPE_TRAP_ROTATINGSPINNERS:
            // A level scene's object has no map position to be heard from.
            if (mMapPosition)
                cAudioAmbienceManager::volumePoints_Add(cAudioAmbienceManager::AMBIENCE_NONLOOPED_ROTATINGSPINNERS,
                                                        *mMapPosition, 1.0f);
            break;
        default:
            break;
        }
    }
    // The sound point is added again on each updated frame, which is why an ambience type alone is
    // enough to set mUpdateWanted.
    if (mMapObjectData->mAudioAmbienceType >= 0 && mMapPosition)
        cAudioAmbienceManager::volumePoints_Add(mMapObjectData->mAudioAmbienceType, *mMapPosition,
                                                mMapObjectData->mAudioAmbienceType_VolMult);
}

// ---- Destruction --------------------------------------------------------------------------------------------

void cMapObject::collision_DoMapObjectDeath(cEntity* sourceEntity) {
    // Destroys the object. Sound, drops and debris come before setActive(false), which unlinks the
    // placeholder and moves the object to 0,0. With a deletion clip the object lives on with its
    // collider off until requestDelete arrives; without one it ends here. A null sourceEntity
    // skips only the achievement notice.
    mStatHP = 0.0f;
    mDestroyedByEntity = sourceEntity;
    playSound(SOUND_BREAK, false);
    const bool animated = animHas(ANIM_DELETE);
    animPlay_Delete();
    if (DBAchievement::mInstance && sourceEntity) DBAchievement::mInstance->notify_ObjectDestroyed(this, sourceEntity);
    cGameChanger::itemDrops_HandleDropsFromDeadMapObject(this);
    if (mCollider) mCollider->setEnabled(false);
    if (mMapPosition)
        cQuickEffect_DebrisBurst::request(object()->position(), cMapPresenter::mParentNode_Ambience,
                                          cUtil::calcSortingOrderFromMapPosition(mMapPosition->mY));
    if (!animated) {
        // Without a deletion animation nothing would ever finish the destruction: the object would keep its
        // state, come back whole when it next came into view and give its drops again.
        setState(P::STATE_DELETED);
        // Sits between the two calls for a reason: bake needs the new state, and it needs the
        // placeholder that setActive is about to unlink.
        bake();
        setActive(false);
        return;
    }
    mUpdateWanted = true; // so the fade runs
    updateSwitchedOn();
    bake();
}

// ---- Kinds ------------------------------------------------------------------------------------------------

void cMapObject::state_SyncFromJustComeIntoScope(bool skip) {
    // Brings look and state into line with the stored data for each kind. skip is handed on to
    // clips that should land in their end pose. A kind whose switch or treasure is not found is
    // left as initFromNewData set it up.
    if (!mMapObjectData) return;
    const int kind = mMapObjectData->mBaseType;
    switch (kind) {
    case DBMapObject::BASETYPE_AUTODOOR:
        // A door comes into view closed, whatever state it was left in. The lock then decides
        // whether its collider is solid or a trigger.
        door_Close(true);
        if (lock_IsLocked())
            door_PlayLocked(true);
        else
            door_PlayUnlocked(true);
        return;
    case DBMapObject::BASETYPE_BREAKABLE_MINECARTONLY: {
        cSwitchData* s = DBSwitch::getSafe_MustNotBe0(getFlag_Int1());
        if (!s) return;
        // An active switch means that the obstacle has already been broken, so it is hidden. The
        // state is written first because setActive drops the link.
        if (s->mIsActive) {
            setState(P::STATE_INACTIVE);
            setActive(false);
            return;
        }
        setState(P::STATE_ALIVE);
        // A pooled skeleton may still hold the last obstacle's break; back to the setup pose before its idle.
        if (mSpineHelper) mSpineHelper->resetToInitialState(0, 0.0f);
        animPlay("idle", 0, false, false, true);
        return;
    }
    case DBMapObject::BASETYPE_COLOREDLIGHT_SPECIAL:
        // One template serves every coloured light; the row says the colour.
        if (pf::Light2D* l = object() ? object()->getComponentInChildren<pf::Light2D>(true) : nullptr) {
            const cColor& c = mMapObjectData->mColor_SpecialUse;
            l->color = {c.r(), c.g(), c.b(), c.a()};
        }
        return;
    case DBMapObject::BASETYPE_SWITCH: {
        cSwitchData* s = DBSwitch::getSafe(getFlag_Int1());
        if (!s) return;
        animPlay(s->mIsActive ? "open" : "close", 0, false, true, skip);
        return;
    }
    case DBMapObject::BASETYPE_GATE:
        state_SyncGate(skip);
        return;
    // A level's own switches live in their separate table; a level without them leaves these kinds as they are.
    case DBMapObject::BASETYPE_SWITCH_LEVELTEMPORARY: {
        cSwitchData* s = DBSwitch::getSafe_LevelTemporary(getFlag_Int1());
        if (!s) return;
        if (s->mIsActive)
            animPlay("open", 0, false, true, skip);
        else
            animPlay("idle", 0, true, true, false);
        return;
    }
    case DBMapObject::BASETYPE_GATE_LEVELTEMPORARY: {
        cSwitchData* s = DBSwitch::getSafe_LevelTemporary(getFlag_Int1());
        if (!s) return;
        if (s->mIsActive) {
            setState(P::STATE_INACTIVE);
            animPlay("open", 0, false, true, skip);
            return;
        }
        setState(P::STATE_ALIVE);
        if (skip) {
            animPlay("idle", 0, true, true, false);
        } else if (animPlay("open", 0, false, true, false)) {
            mSpineHelper->queue("idle", true, 0);
        }
        return;
    }
    case DBMapObject::BASETYPE_CHEST: {
        // The same flag number points into the run's treasures in roguelike mode and into the
        // treasure database otherwise.
        cTreasureData* t = cGameSettings::MODE_ROGUELIKE ? cRogueManager::treasure_GetSafe(getFlag_Int1())
                                                         : DBTreasure::getSafe(getFlag_Int1());
        if (!t) return;
        animPlay(t->mHasBeenClaimed ? ANIM_CHEST_OPEN : ANIM_CHEST_CLOSE, 0, false, true, skip);
        // The state matters beyond the picture: processHit reads it and does not wobble an open
        // chest.
        setState(t->mHasBeenClaimed ? P::STATE_CHEST_OPEN : P::STATE_ALIVE);
        return;
    }
    case DBMapObject::BASETYPE_BREAKABLE:
        // Whole again in its setup pose: a pooled skeleton may still show the last barrel's wobble or break.
        if (mSpineHelper) mSpineHelper->resetToInitialState(0, 0.0f);
        return;
    case DBMapObject::BASETYPE_TRAP:
        state_SyncTrap(skip);
        return;
    case DBMapObject::BASETYPE_ORB:
    case DBMapObject::BASETYPE_ABILITYCOIN:
        state_SyncOrbOrCoin(skip);
        return;
    case DBMapObject::BASETYPE_FASTTRAVEL:
        animPlay("idle", 0, true, false, true);
        return;
    default:
        return;
    }
}

void cMapObject::state_SyncGate(bool skip) {
    // Marks the tile before the switch is looked up, so the mark is set for an open gate, a closed
    // one and one whose switch is not found.
    if (mMapPosition)
        if (cTile* t = cMapManager::getTileSafe(static_cast<int>(mMapPosition->mX), static_cast<int>(mMapPosition->mY)))
            t->mIsThereAGateHere_OpenOrClosed = true;
    cSwitchData* s = DBSwitch::getSafe(getFlag_Int1());
    if (!s) return;
    // An active switch means an open gate: STATE_INACTIVE, translucent sprite and collider off.
    // There is no bake call here because initFromNewData makes one after the sync.
    setState(s->mIsActive ? P::STATE_INACTIVE : P::STATE_ALIVE);
    animPlay(s->mIsActive ? "open" : "close", 0, false, true, skip);
    sprite_ShowOpen(s->mIsActive);
    if (mCollider) mCollider->setEnabled(!s->mIsActive);
}

void cMapObject::state_SyncTrap(bool skip) {
    const int sub = mMapObjectData->mSubType;
    if (sub == DBMapObject::SUBTYPE_TRAP_ROTATINGSPINNERS || sub == DBMapObject::SUBTYPE_TRAP_ROTATINGSHOOT ||
        sub == DBMapObject::SUBTYPE_TRAP_ROTATINGSWITCH) {
        // One number holds both direction and speed: the sign picks the clip and the size is the
        // playing speed. -1.5 plays "rotateCCW" at 1.5, 2 plays "rotateCW" at 2, and 0 counts as
        // clockwise.
        const float dir = mMapObjectData->mMiscDirection;
        animPlay(dir < 0 ? "rotateCCW" : "rotateCW", 0, true, true, false, std::fabs(dir));
        // The shooter fires from its turning muzzle, which the game's template names.
        if (sub == DBMapObject::SUBTYPE_TRAP_ROTATINGSHOOT && !mTransform_MiscSignificantTransform)
            cGameSpecificFunctions::mapObject_RotatingShoot_SetArrowShooterGameObject(this);
        // The switch pose goes on track 1 so that it does not replace the rotation running on
        // track 0.
        if (sub == DBMapObject::SUBTYPE_TRAP_ROTATINGSWITCH)
            if (cSwitchData* s = DBSwitch::getSafe(getFlag_Int1()))
                animPlay(s->mIsActive ? "switchOn" : "switchOff", 1, false, true, skip);
        return;
    }
    if (sub == DBMapObject::SUBTYPE_TRAP_CIELINGAXE || sub == DBMapObject::SUBTYPE_TRAP_SPIKES) {
        cSwitchData* s = DBSwitch::getSafe(getFlag_Int1());
        // Without a switch there is nothing to turn the trap off, so it stays active.
        if (!s) {
            animPlay("idleActive", 0, true, true, false);
            return;
        }
        // The switch works in reverse here: on means that the trap is at rest, and its collider
        // goes off with it.
        animPlay(s->mIsActive ? "idleInactive" : "idleActive", 0, true, false, true);
        if (s->mIsActive && mCollider) mCollider->setEnabled(false);
        return;
    }
    if (sub == DBMapObject::SUBTYPE_TRAP_SPIKES_SWITCHABLE) {
        if (cSwitchData* s = DBSwitch::getSafe(getFlag_Int1()))
            animPlay(s->mIsActive ? "goAway" : "comeOut", 0, false, true, skip);
        return;
    }
    // With its own collider off, a wall slammer's contacts can still be handed in through
    // trap_BladeContact.
    if (sub == DBMapObject::SUBTYPE_TRAP_WALLSLAMMER && mCollider) mCollider->setEnabled(false);
}

void cMapObject::state_SyncOrbOrCoin(bool skip) {
    // A roguelike run's coin answers to the run's claimed coins, not to a switch.
    bool used = false;
    if (mMapObjectData->mBaseType == DBMapObject::BASETYPE_ABILITYCOIN && cGameSettings::MODE_ROGUELIKE) {
        used = cRogueManager::abilityCoin_HasClaimed(getFlag_Int1());
    } else {
        cSwitchData* s = DBSwitch::getSafe(getFlag_Int1());
        if (!s) return;
        used = s->mIsActive;
    }
    if (used)
        animPlay("used", 0, false, false, skip);
    else
        animPlay("idle", 0, true, true, false);
}

// The caller must already have matched the switch to this object's flag; it is not compared again
// here. Unlike the sync on coming into scope, clips are not skipped to their end, so the change is
// seen playing.
void cMapObject::state_SyncToSwitchChanged_AlreadyCheckedSwitchMatches(cSwitchData* s) {
    if (!s || !mMapObjectData) return;
    cUtil::log("Syncing mapobject for switch index =" + std::to_string(s->mIndexInDatabase));
    const int sub = mMapObjectData->mSubType;
    switch (mMapObjectData->mBaseType) {
    case DBMapObject::BASETYPE_SWITCH:
        animPlay(s->mIsActive ? "open" : "close", 0, false, true, false);
        return;
    case DBMapObject::BASETYPE_GATE:
        animPlay(s->mIsActive ? "open" : "close", 0, false, true, false);
        sprite_ShowOpen(s->mIsActive);
        // Set before bake, which works from the state. With the old one the footprint of an opened
        // gate would stay blocked.
        setState(s->mIsActive ? P::STATE_INACTIVE : P::STATE_ALIVE);
        if (mCollider) mCollider->setEnabled(!s->mIsActive);
        bake();
        // Opening takes the use sound and closing the break sound, the same pairing as in
        // door_Open and door_Close.
        playSound(s->mIsActive ? SOUND_USE : SOUND_BREAK, false);
        cMapPresenter::sync_Request();
        return;
    case DBMapObject::BASETYPE_ORB:
    case DBMapObject::BASETYPE_ABILITYCOIN:
        if (s->mIsActive)
            animPlay("used", 0, false, true, false);
        else
            animPlay("idle", 0, true, true, false);
        return;
    case DBMapObject::BASETYPE_TRAP:
        if (sub == DBMapObject::SUBTYPE_TRAP_SPIKES_SWITCHABLE)
            animPlay(s->mIsActive ? "goAway" : "comeOut", 0, false, true, false);
        else if (sub == DBMapObject::SUBTYPE_TRAP_ROTATINGSWITCH)
            animPlay(s->mIsActive ? "switchOn" : "switchOff", 1, false, true, false);
        else if (sub == DBMapObject::SUBTYPE_TRAP_CIELINGAXE || sub == DBMapObject::SUBTYPE_TRAP_SPIKES) {
            animPlay(s->mIsActive ? "idleInactive" : "idleActive", 0, false, true, false);
            if (s->mIsActive && mCollider) mCollider->setEnabled(false);
        }
        return;
    default:
        return;
    }
}

// Concerns ability coins alone; other kinds return at once.
void cMapObject::state_SyncToRogueChanged() {
    if (!mMapObjectData || mMapObjectData->mBaseType != DBMapObject::BASETYPE_ABILITYCOIN) return;
    // A fresh claim shows its used look from the start, even over one already playing.
    if (cRogueManager::abilityCoin_HasClaimed(getFlag_Int1()))
        animPlay("used", 0, false, false, false);
    else
        animPlay("idle", 0, true, true, false);
}

// The caller must already have matched the treasure to this chest. The lid moves visibly here,
// whereas coming into scope can jump straight to the end pose.
void cMapObject::state_SyncToTreasureChanged_AlreadyCheckedTreasureMatches(cTreasureData* t) {
    if (!t || !mMapObjectData || mMapObjectData->mBaseType != DBMapObject::BASETYPE_CHEST) return;
    animPlay(t->mHasBeenClaimed ? ANIM_CHEST_OPEN : ANIM_CHEST_CLOSE, 0, false, true, false);
    setState(t->mHasBeenClaimed ? P::STATE_CHEST_OPEN : P::STATE_ALIVE);
}

// The result says whether the projectile is used up; false lets it fly on. A projectile without
// data counts as used up on impact but not as important, so it cannot work a switch.
bool cMapObject::processHit(cProjectile* pIn) {
    if (!mIsActive || !mMapObjectData || !pIn) return false;
    const cProjectileData* data = pIn->mProjectileData;
    const bool spent = data ? data->mDestroy_OnMapObjectHit : true;
    const bool important = data && data->mProcess_CanProcessImportantMapObjects;
    switch (mMapObjectData->mBaseType) {
    case DBMapObject::BASETYPE_AUTODOOR:
        // An open door lets the shot fly through.
        if (getState() == P::STATE_AUTODOOR_OPEN) return false;
        playSound(SOUND_HIT, false);
        return spent;
    case DBMapObject::BASETYPE_BREAKABLE: {
        // The health test keeps a late hit from starting a wobble on track 0, where the deletion
        // clip of a destroyed object is playing.
        if (mSpineHelper && mStatHP > 0.0f) animPlay_Wobble();
        const float mult = data ? data->mCombat_DamageMult : 1.0f;
        // Damage is a roll from 1 to 8 times the projectile's multiplier, so a multiplier of 2
        // takes 2 to 16. Health is read again afterwards to choose between death and a hit sound.
        cGameChanger::mapObject_ModifyHP(-(cUtil::randomFloat(1.0f, 8.0f) * mult), this);
        if (mStatHP <= 0.0f)
            collision_DoMapObjectDeath(pIn->mSourceEntity_PlayerOnly);
        else
            playSound(SOUND_HIT, false);
        return spent;
    }
    case DBMapObject::BASETYPE_LADDER_D:
    case DBMapObject::BASETYPE_LADDER_U:
    case DBMapObject::BASETYPE_LADDER_FLAG_MAPBASED:
    case DBMapObject::BASETYPE_SPAWN:
        return false;
    case DBMapObject::BASETYPE_SWITCH:
        if (!important) return spent;
        // Needs both an important projectile and a player behind it. The sound is tied to the
        // toggle's result, so a refused toggle stays silent.
        if (pIn->mSourceEntity_PlayerOnly &&
            cGameChanger::switch_Process_AsToggle(getFlag_Int1(), pIn->mSourceEntity_PlayerOnly, false))
            playSound(SOUND_USE, false);
        return spent;
    case DBMapObject::BASETYPE_SWITCH_LEVELTEMPORARY:
        if (!important) return spent;
        if (pIn->mSourceEntity_PlayerOnly && cGameChanger::switch_LEVELTEMPORARY_Process_AsToggle(getFlag_Int1(), true))
            playSound(SOUND_USE, false);
        return spent;
    case DBMapObject::BASETYPE_CHEST:
        playSound(SOUND_HIT, false);
        // An open chest is left out because the wobble ends in "idle" on track 0, which would
        // replace its open pose.
        if (mSpineHelper && getState() != P::STATE_CHEST_OPEN) animPlay_Wobble();
        return spent;
    default:
        if (mMapObjectData->mSubType == DBMapObject::SUBTYPE_TRAP_ROTATINGSWITCH && important) {
            playSound(SOUND_HIT, false);
            return spent;
        }
        // Nothing happens to the object, and one that blocks nobody cannot stop the shot either.
        return mCollider_IsForInteractionOnly ? false : spent;
    }
}

// ---- Doors --------------------------------------------------------------------------------------------------

bool cMapObject::door_IsOpen() const {
    return mLinkedPlaceholder && mLinkedPlaceholder->mCurrentState == P::STATE_AUTODOOR_OPEN;
}

// Each body that enters an unlocked door calls this, also while it is open, and so restarts the
// countdown. force jumps to the end pose without a sound. The state must be set before bake and
// before the presenter is asked to sync.
void cMapObject::door_Open(bool force) {
    if (!mLinkedPlaceholder) return;
    setState(P::STATE_AUTODOOR_OPEN);
    animPlay("open", 0, false, !force, force);
    sprite_ShowOpen(true);
    autodoor_Start(false);
    bake();
    cMapPresenter::sync_Request();
    if (!force) playSound(SOUND_USE, true);
}

// Mirrors door_Open. The countdown flag is cleared before updateSwitchedOn, so updates stop unless
// the type wants them for another reason.
void cMapObject::door_Close(bool force) {
    if (!mLinkedPlaceholder) return;
    setState(P::STATE_ALIVE);
    animPlay("close", 0, false, !force, force);
    mAutodoorRunning = false;
    sprite_ShowOpen(false);
    updateSwitchedOn();
    bake();
    cMapPresenter::sync_Request();
    if (!force) playSound(SOUND_BREAK, true);
}

// Shared by doors and gates. Only the alpha changes; the sprite keeps its tint.
void cMapObject::sprite_ShowOpen(bool openIn) {
    if (!mSpriteRenderer) return;
    pf::Color32 c = mSpriteRenderer->color();
    c.a = openIn ? OPEN_SPRITE_ALPHA : 255;
    mSpriteRenderer->setColor(c);
}

void cMapObject::door_PlayLocked(bool force) {
    if (!mLinkedPlaceholder) return;
    // A locked door is solid: walking into it bumps instead of opening it.
    if (mCollider) mCollider->setIsTrigger(false);
    animPlay("lock_Close", dSPINEANIMTRACK_DOOR_LOCK, false, !force, force);
}

void cMapObject::door_PlayUnlocked(bool force) {
    if (!mLinkedPlaceholder) return;
    // As a trigger the door lets bodies through, and their contacts arrive in onTriggerEnter,
    // which opens it. A solid collider reports to onCollisionEnter, which has no case for doors.
    if (mCollider) mCollider->setIsTrigger(true);
    animPlay("lock_Open", dSPINEANIMTRACK_DOOR_LOCK, false, !force, force);
}

void cMapObject::door_PlayLockWaggle() {
    animPlay("lock_Waggle", dSPINEANIMTRACK_DOOR_LOCK, false, true, false);
}

// Starts or restarts the countdown to closing. With checkAtOnce the wait is 0, so the next update
// tests the doorway; otherwise a full interval passes first.
void cMapObject::autodoor_Start(bool checkAtOnce) {
    mAutodoorRunning = true;
    mAutodoorWait = checkAtOnce ? 0.0f : AUTODOOR_CHECK_SECONDS;
    updateSwitchedOn();
}

// ---- Contacts -----------------------------------------------------------------------------------------------

void cMapObject::onTriggerEnter(pf::Collider* other) {
    if (!mIsActive || !mMapObjectData || mMapObjectData->mBaseType == DBMapObject::BASETYPE_GENERIC) return;
    cEntity* e = entityOf(other);
    if (!e) return;
    // The lock is tested here as well, so a locked door stays shut even if a trigger contact is
    // reported for it.
    if (mMapObjectData->mBaseType == DBMapObject::BASETYPE_AUTODOOR && !lock_IsLocked()) door_Open(false);
    if (mMapObjectData->mBaseType == DBMapObject::BASETYPE_TRAP) cGameChanger::trap_ProcessTrap_MapObject(e, this);
}

// Gives the same result as the trap case in onTriggerEnter, for a contact that a caller hands in.
void cMapObject::trap_BladeContact(pf::Collider* other) {
    if (!mIsActive || !mMapObjectData || mMapObjectData->mBaseType != DBMapObject::BASETYPE_TRAP) return;
    if (cEntity* e = entityOf(other)) cGameChanger::trap_ProcessTrap_MapObject(e, this);
}

// A body leaving an open door brings the test forward to the next update. The door does not close
// here: update keeps it open while another body is still touching it.
void cMapObject::onTriggerExit(pf::Collider* other) {
    if (!mIsActive || !mMapObjectData) return;
    if (mMapObjectData->mBaseType == DBMapObject::BASETYPE_AUTODOOR && isEntity(other) && door_IsOpen() &&
        object()->activeInHierarchy())
        autodoor_Start(true);
}

void cMapObject::onCollisionEnter(pf::Collider* other) {
    if (!mIsActive || !mMapObjectData || mMapObjectData->mBaseType == DBMapObject::BASETYPE_GENERIC) return;
    // While the cart is ridden its contacts go to the cart handling alone. Without a rider it
    // falls through, and as it is no trap, nothing happens.
    if (mMapObjectData->mBaseType == DBMapObject::BASETYPE_MINECARTMOUNT && mMount_BeingRiddenByEntity) {
        minecart_ProcessContact(other);
        return;
    }
    if (mMapObjectData->mBaseType == DBMapObject::BASETYPE_TRAP)
        if (cEntity* e = entityOf(other)) cGameChanger::trap_ProcessTrap_MapObject(e, this);
}

// A ridden minecart runs over hostile creatures, smashes breakables and breaks the obstacles only a cart can.
void cMapObject::minecart_ProcessContact(pf::Collider* other) {
    cEntity* rider = mMount_BeingRiddenByEntity;
    // Varies each effect by up to ten percent, rolled anew per call: 500 damage becomes 450 to
    // 550, and a shake of 0.6 becomes 0.54 to 0.66.
    auto roll = [] { return pf::Random::global().range(0.9f, 1.1f); };
    // The rider touches the cart too and must not be run over; friends of the rider are spared as
    // well.
    if (cEntity* e = entityOf(other); e && e != rider && e->isOK(true) && !e->isFriendlyWith(rider)) {
        cCamera::shake_Request(0.6f * roll());
        cAIManagerBH::setCombatTarget(e, rider);
        cGameChanger::modifyHP(e, -500.0f * roll(), nullptr, true, true);
    }
    cMapObject* m = other && other->object() ? other->object()->getComponent<cMapObject>() : nullptr;
    if (!m || m == this || !m->mIsActive || !m->mMapObjectData) return;
    if (m->mMapObjectData->mBaseType == DBMapObject::BASETYPE_BREAKABLE) {
        cCamera::shake_Request(0.4f * roll());
        m->collision_DoMapObjectDeath(rider);
    } else if (m->mMapObjectData->mBaseType == DBMapObject::BASETYPE_BREAKABLE_MINECARTONLY) {
        cCamera::shake_Request(1.0f * roll());
        // Read before the death, which clears m's placeholder link at once when there is no
        // deletion clip. Asked for afterwards, the flag would be lost and the switch would stay
        // untouched. 0 stands for no switch.
        const cMapObjectPlaceholder* p = m->mLinkedPlaceholder;
        const int switchIndex = p && p->hasFlag() ? p->mFlag->mInt1 : 0;
        m->collision_DoMapObjectDeath(rider);
        // Toggled, the switch keeps the obstacle away when it next comes into view.
        if (DBSwitch::getSafe_MustNotBe0(switchIndex)) cGameChanger::switch_Process_AsToggle(switchIndex, rider, false);
        cAudioSFX::play(cAudioSFXBH::sMO_MinecartObstacleBreak, 1.0f);
    }
}

// ---- Level scenes ---------------------------------------------------------------------------------------------
// The scene places the object and its record holds type, flag and state, so no placeholder, map cell or pool takes
// part.

cMapObject* cMapObject::container_SpawnNew(cMapObject_SideScrollerLevelObject* levelObjectIn) {
    // The scene has already placed the object, so it is only looked up and initialised.
    // initFromJustSpawned switches it off and initFromNewData switches it on again, so an object
    // whose type is unknown stays inactive and null is returned.
    if (!levelObjectIn || !levelObjectIn->object()) return nullptr;
    cMapObject* m = levelObjectIn->object()->getComponent<cMapObject>();
    if (!m) {
        cUtil::log(fmt::format("LEVEL OBJECT WITHOUT MAP OBJECT! Name={}", levelObjectIn->object()->name()));
        return nullptr;
    }
    m->initFromJustSpawned();
    return m->initFromNewData(levelObjectIn) ? m : nullptr;
}

// The level-scene counterpart of the placeholder version. The links are set before setState,
// because the state is written through them. Placeholder and map position become null, which turns
// off the code that depends on them, such as bake and the lock test.
bool cMapObject::initFromNewData(cMapObject_SideScrollerLevelObject* lo) {
    cMapObjectData* type = DBMapObject::getSafe(lo->mMapObjectIndex);
    if (!type) {
        cUtil::log(fmt::format("LEVEL OBJECT TYPE NOT FOUND! Name={} Type={}", object()->name(), lo->mMapObjectIndex));
        return false;
    }
    mLinkedPlaceholder = nullptr;
    mLinkedSideScrollerLevelObject = lo;
    mMount_BeingRiddenByEntity = nullptr;
    mMapObjectData = type;
    mLastShownType = type;
    mMapPosition = nullptr;
    lo->mGeneratedMapObject = this;
    setState(cMapObjectPlaceholder::STATE_ALIVE);
    // Without a map position the level manager sorts the object by its scene y.
    setSortingOrder();
    if (mSpineHelper && !type->mSpineSkinName.empty()) {
        mSpineHelper->setSkin(type->mSpineSkinName);
    } else if (mSpriteRenderer && type->mSpriteVarations > 0) {
        mSpriteRenderer->setSprite(type->resolveSprite(cUtil::randomFloat(0.0f, 1.0f)));
        if (type->mBaseType == DBMapObject::BASETYPE_BREAKABLE) {
            pf::Color32 c = mSpriteRenderer->color();
            c.a = 255;
            mSpriteRenderer->setColor(c);
        }
    }
    if (mCollider) mCollider->setEnabled(true);
    if (mCollider_Circle_VaryingRadius && mCollider_Circle_VaryingRadius != mCollider)
        mCollider_Circle_VaryingRadius->setEnabled(true);
    mDestroyedByEntity = nullptr;
    mStatHP = type->mStatTHP;
    setActive(true);
    mUpdateWanted = (type->mBaseType >= 0 && type->mBaseType < DBMapObject::MAX_BASETYPES &&
                     DBMapObject::mBaseTypesRequireUpdate[type->mBaseType]) ||
                    type->mAudioAmbienceType >= 0;
    mAutodoorRunning = false;
    updateSwitchedOn();
    // Called directly because bake returns at once without a placeholder. Path finding gets no
    // call for level objects.
    if (type->mVisibleBlockType != DBMapObject::VISIBLEBLOCKTYPE_NONE)
        cLOSManager::bake_HandleMapObject_Changed_Or_ComeIntoScope(this);
    if (!type->mSpineAnim_OnInit_Name.empty())
        animPlay(type->mSpineAnim_OnInit_Name, type->mSpineAnim_OnInit_Track, type->mSpineAnim_OnInit_Loop, false,
                 false);
    mapHPBar_Remove();
    // Comes after activation, since the sync may hide an obstacle again. For an auto door it
    // changes nothing, as the door methods return without a placeholder.
    state_SyncFromJustComeIntoScope(true);
    return true;
}

// Handles the two kinds that follow a level's own switches. On, both play "open". Off, a gate
// plays "close" and then loops "idle", while a switch goes to "idle" directly. The helper is
// tested before queueing because, unlike animPlay, that call is made on the pointer itself.
void cMapObject::state_SyncToLevelTemporarySwitchChanged(bool isOnIn) {
    if (!mMapObjectData) return;
    const int kind = mMapObjectData->mBaseType;
    if (kind != DBMapObject::BASETYPE_GATE_LEVELTEMPORARY && kind != DBMapObject::BASETYPE_SWITCH_LEVELTEMPORARY)
        return;
    if (isOnIn) {
        animPlay("open", 0, false, true, false);
        return;
    }
    if (kind == DBMapObject::BASETYPE_GATE_LEVELTEMPORARY) animPlay("close", 0, false, true, false);
    if (mSpineHelper) mSpineHelper->queue("idle", true, 0);
}
