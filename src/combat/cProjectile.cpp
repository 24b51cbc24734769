/*
 * Runs projectiles from pooled object to flight, contact and back to the pool. A caller takes one
 * from its template's pool, then initialises it with a source, a direction and a hit record; each
 * physics step then ages, turns and moves it, and collider contacts go to the combat, map object,
 * switch or mining code. Ending may wait for particles or a skeleton event, and the slot stays
 * taken until setActive(false) runs. Objects are reused, so whatever one flight changes has to be
 * set again for the next.
 */
#include "combat/cProjectile.h"

#include <algorithm>
#include <cmath>

#include "ambience/cAudioSFX.h"
#include "combat/DBProjectile.h"
#include "combat/cCombatManager.h"
#include "combat/cCombat_WeaponHitData.h"
#include "combat/cFormulaManagerBH.h"
#include "combat/cProjectileData.h"
#include "combat/cProjectileTemplates.h"
#include "content/DBElementBH.h"
#include "core/cGameSettings.h"
#include "core/cGameTimer.h"
#include "core/cUtil.h"
#include "entities/cCreatureParty.h"
#include "entities/cEntity.h"
#include "entities/cEntityData.h"
#include "entities/cEntityPlaceholder.h"
#include "entities/cSpineHelper.h"
#include "entities/cSpineHelper_TrackAnimContainer.h"
#include "items/cItemData.h"
#include "platform/CircleCollider.h"
#include "platform/Collider.h"
#include "platform/Object.h"
#include "platform/ParticleSystem.h"
#include "platform/SkeletonAnimation.h"
#include "platform/SortingGroup.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"
#include "rules/cGameChanger.h"
#include "rules/cGameChangerBH.h"
#include "world/cMapManager.h"
#include "world/cMapObject.h"
#include "world/cMapObject_Sub_HitSwitch.h"
#include "world/cMapPresenterTile.h"

namespace {
constexpr float RAD_TO_DEG = 57.29578f;

pf::Color32 toColor32(const cColor& c) {
    // The clamp keeps values outside 0 to 1 from going past what a byte can hold, and the added
    // 0.5 rounds instead of cutting: 0.5 becomes 128.
    auto ch = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {ch(c.r()), ch(c.g()), ch(c.b()), ch(c.a())};
}

pf::Vec2 normalisedOrZero(pf::Vec2 v) {
    const float len = std::sqrt(v.x * v.x + v.y * v.y);
    // Two points in the same place give a zero vector instead of a division by zero, so the
    // projectile stays where it is.
    return len > 0 ? pf::Vec2{v.x / len, v.y / len} : pf::Vec2{};
}
} // namespace

// The hit record is made once and lives as long as the projectile. Flights copy into it, and
// init_HitData uses it without a null check.
cProjectile::cProjectile() : mCombat_WeaponHitData(std::make_unique<cCombat_WeaponHitData_Sub>()) {}
cProjectile::~cProjectile() = default;

// ---- Pools ------------------------------------------------------------------------------------------------

int cProjectile::container_GrownLength(int lengthIn) {
    // Single precision, truncated: 10 -> 18 -> 32. A length of 0 or 1 would not grow at all.
    const int grown = static_cast<int>(static_cast<float>(lengthIn) * 1.8f);
    // The fallback adds one slot where the factor is lost to truncation: 1 x 1.8 is cut back to 1,
    // so the result is 2.
    return grown > lengthIn ? grown : lengthIn + 1;
}

// Reuses the first idle projectile among the filled slots and instantiates a new one only when all
// of them are active. Returns null without a template or when the prefab carries no projectile.
cProjectile* cProjectile::container_FindFree(cProjectileData* dataIn) {
    cUniquePrefabData* u = dataIn ? dataIn->mUniquePrefabData : nullptr;
    if (!u) return nullptr;
    auto& pool = u->mMapPresenter_Projectile;
    for (int i = 0; i < u->mMapPresenterTotal; ++i) {
        cProjectile* p = pool[static_cast<size_t>(i)];
        if (p && !p->mIsActive) {
            // Keeps the in-use total as a high-water mark: one past the highest slot handed out,
            // not a count of active projectiles.
            if (u->mMapPresenterTotalInUse < i + 1) u->mMapPresenterTotalInUse = i + 1;
            return p;
        }
    }
    const int length = static_cast<int>(pool.size());
    // Has to come before the new projectile is stored, because its index is the current total. A
    // full pool of 10 grows to 18 and slot 10 becomes valid.
    if (u->mMapPresenterTotal >= length) pool.resize(static_cast<size_t>(container_GrownLength(length)), nullptr);
    pf::Object* o = cUtil::gameObject_InstantiateFromPrefab(u->mPrefab);
    cProjectile* p = o ? o->getComponent<cProjectile>() : nullptr;
    if (!p) {
        // The object is of no use without the component, so it is destroyed here instead of being
        // left in the scene without an owner.
        if (o) pf::Object::destroy(o);
        cUtil::log("cProjectile: the template " + u->mPrefab + " makes no projectile");
        return nullptr;
    }
    // The link back to the pool is what lets onDestroy take this projectile out of its slot.
    p->mPool = u;
    p->initFromJustSpawned(dataIn);
    pool[static_cast<size_t>(u->mMapPresenterTotal)] = p;
    ++u->mMapPresenterTotal;
    // The new projectile sits in the last filled slot, so the high-water mark is the whole total.
    u->mMapPresenterTotalInUse = u->mMapPresenterTotal;
    return p;
}

// The projectile comes back still inactive and is not reserved. Call initFromNewData_ before
// spawning again from the same template, or the next search can return the same object. The row
// must be set here because the initialisation reads it from the member.
cProjectile* cProjectile::container_SpawnNew(cProjectileData* dataIn) {
    cProjectile* p = container_FindFree(dataIn);
    if (p) p->mProjectileData = dataIn;
    return p;
}

// Ends every flight at once, without particles or a dying animation. The objects stay in their
// pools for reuse.
void cProjectile::container_ClearAll() {
    for (int t = 0; t < DBProjectile::mUniquePrefabData_Total; ++t) {
        cUniquePrefabData* u = DBProjectile::mUniquePrefabData[static_cast<size_t>(t)].get();
        if (!u) continue;
        for (int i = 0; i < u->mMapPresenterTotal; ++i)
            if (cProjectile* p = u->mMapPresenter_Projectile[static_cast<size_t>(i)]) p->setActive(false);
        u->mMapPresenterTotalInUse = 0;
    }
}

void cProjectile::resetAllForTest() {
    for (int t = 0; t < DBProjectile::mUniquePrefabData_Total; ++t) {
        cUniquePrefabData* u = DBProjectile::mUniquePrefabData[static_cast<size_t>(t)].get();
        if (!u) continue;
        // The projectiles are let go, not destroyed. Clearing their pool link first means a later
        // onDestroy leaves the emptied pool alone.
        for (int i = 0; i < u->mMapPresenterTotal; ++i)
            if (cProjectile* p = u->mMapPresenter_Projectile[static_cast<size_t>(i)]) p->mPool = nullptr;
        std::fill(u->mMapPresenter_Projectile.begin(), u->mMapPresenter_Projectile.end(), nullptr);
        u->mMapPresenterTotal = 0;
        u->mMapPresenterTotalInUse = 0;
    }
    DEFAULT_PARENT_OBJECT_TRANSFORM_SHOULDBE_DONTDESTROYONLOAD = nullptr;
}

void cProjectile::onDestroy() {
    // A destroyed object leaves its pool, so the pool never hands out a dead projectile.
    if (!mPool) return;
    auto& pool = mPool->mMapPresenter_Projectile;
    for (int i = 0; i < mPool->mMapPresenterTotal; ++i) {
        if (pool[static_cast<size_t>(i)] != this) continue;
        // Closes the gap so that the filled slots stay contiguous, which the scans up to the total
        // rely on. Removing A from A, B, C leaves B, C and an empty slot, with a total of 2.
        for (int j = i; j + 1 < mPool->mMapPresenterTotal; ++j)
            pool[static_cast<size_t>(j)] = pool[static_cast<size_t>(j + 1)];
        --mPool->mMapPresenterTotal;
        pool[static_cast<size_t>(mPool->mMapPresenterTotal)] = nullptr;
        // The high-water mark must not point past the slots that are still filled.
        if (mPool->mMapPresenterTotalInUse > mPool->mMapPresenterTotal)
            mPool->mMapPresenterTotalInUse = mPool->mMapPresenterTotal;
        break;
    }
    mPool = nullptr;
}

// ---- Set-up -----------------------------------------------------------------------------------------------

bool cProjectile::initFromJustSpawned(cProjectileData*) {
    pf::Object* o = object();
    if (!o) return true;
    mSpriteRenderer = o->getComponent<pf::SpriteRenderer>();
    mSortingGroup = o->getComponent<pf::SortingGroup>();
    if (pf::Object* glow = o->findChild("glow")) mSpriteRenderer_ItemGlow = glow->getComponent<pf::SpriteRenderer>();
    mParticleSystem = o->getComponentInChildren<pf::ParticleSystem>(true);
    mCollider = o->getComponent<pf::Collider>();
    // The callback captures this projectile, which also owns the helper, so the helper must not be
    // handed to anything that outlives it.
    if (auto* skeleton = o->getComponentInChildren<pf::SkeletonAnimation>(true))
        mAnimation_SpineHelper = std::make_unique<cSpineHelper>(
            skeleton, [this](pf::TrackEntry* e, const std::string& name) { anim_HandleEvent(e, name); });
    if (mParticleSystem) {
        // Particles start only when a flight is initialised, not whenever the object is switched
        // on. The stop callback is what finishes a flight that waits for its particles.
        mParticleSystem->playOnAwake = false;
        mParticleSystem->onStopped = [this] { notify_ParticleSystemStopped(); };
    }
    // Remembered now because each flight overwrites the renderer's sprite, and a later one may
    // need to fall back to it.
    if (mSpriteRenderer) mDefaultSprite = mSpriteRenderer->sprite();
    if (DEFAULT_PARENT_OBJECT_TRANSFORM_SHOULDBE_DONTDESTROYONLOAD)
        o->setParent(DEFAULT_PARENT_OBJECT_TRANSFORM_SHOULDBE_DONTDESTROYONLOAD, false);
    if (mSpriteRenderer_ItemGlow) mSpriteRenderer_ItemGlow->setEnabled(false);
    // A new projectile starts idle, so the pool treats it like one that has finished its flight.
    mIsActive = false;
    setColliderEnabled(false);
    o->setActive(false);
    return true;
}

void cProjectile::setColliderEnabled(bool on) {
    if (mCollider) mCollider->setEnabled(on);
}

// Switching on starts a flight that is already initialised; switching off returns the projectile
// to the pool. Once mIsActive is false, container_FindFree may hand it out again, so nothing
// should rely on its flight data after that.
void cProjectile::setActive(bool valIn) {
    pf::Object* o = object();
    if (valIn) {
        mIsWaitingForParticleToEnd = false;
        mIsActive = true;
        // A delayed shot keeps its collider off until init_FromDelayedWait. A row without the
        // automatic setting leaves it off, and an animation event can enable it later.
        setColliderEnabled(mProjectileData && mProjectileData->mBehaviour_AutoSetColliderEnabledOnActive &&
                           mDelayTillStartMS <= 0);
        if (o) o->setActive(true);
        return;
    }
    // A projectile that rode along with its source goes back under the shared parent, so it no
    // longer follows that entity while it lies in the pool.
    if (o && DEFAULT_PARENT_OBJECT_TRANSFORM_SHOULDBE_DONTDESTROYONLOAD &&
        o->parent() != DEFAULT_PARENT_OBJECT_TRANSFORM_SHOULDBE_DONTDESTROYONLOAD)
        o->setParent(DEFAULT_PARENT_OBJECT_TRANSFORM_SHOULDBE_DONTDESTROYONLOAD, false);
    mIsActive = false;
    mIsWaitingForParticleToEnd = false;
    // The target may be gone before this object is used again, so the pointer is not kept.
    mHomingOnly_TargetEntity = nullptr;
    setColliderEnabled(false);
    if (o) {
        o->setActive(false);
        o->setPosition({0, 0});
    }
}

// ---- Sources ----------------------------------------------------------------------------------------------

cEntity* cProjectile::resolveSourceEntity() const {
    cFactionData* ignored = nullptr;
    return resolveSourceEntity(ignored);
}

// Looks for a player, then a placeholder, then a creature party member; init_Source fills at most
// one of them. The faction can be set even when the returned entity is null, so callers should not
// take null to mean that there is no faction.
cEntity* cProjectile::resolveSourceEntity(cFactionData*& resolvedFactionData) const {
    resolvedFactionData = nullptr;
    if (mSourceEntity_PlayerOnly) {
        resolvedFactionData = mSourceEntity_PlayerOnly->mEntityData ? mSourceEntity_PlayerOnly->mEntityData->mFaction
                                                                    : mSourceEntity_PlayerOnly->getFaction();
        return mSourceEntity_PlayerOnly;
    }
    if (mSourceEntity_NPCOnly_Placeholder) {
        // The live entity only while it is in scope; the faction stays with the placeholder.
        resolvedFactionData = mSourceEntity_NPCOnly_Placeholder->mCurrentFaction;
        cEntity* e = mSourceEntity_NPCOnly_Placeholder->mLinkedEntity;
        // The links must agree in both directions. An entity that now belongs to another
        // placeholder is not taken for the shooter.
        return e && e->mLinkedPlaceholder == mSourceEntity_NPCOnly_Placeholder ? e : nullptr;
    }
    if (mSourceEntity_CreatureParty) {
        resolvedFactionData = mSourceEntity_CreatureParty->mCreaturePartyData
                                  ? mSourceEntity_CreatureParty->mCreaturePartyData->mFaction
                                  : mSourceEntity_CreatureParty->getFaction();
        return mSourceEntity_CreatureParty;
    }
    return nullptr;
}

cItemData* cProjectile::getItemData() const {
    // The item named in the hit record wins over the one the flight was started with.
    if (mCombat_WeaponHitData && mCombat_WeaponHitData->mItemDataBasedOn)
        return mCombat_WeaponHitData->mItemDataBasedOn;
    return mSourceItemData;
}

// ---- Starting a flight ------------------------------------------------------------------------------------

void cProjectile::applyRotation() {
    // Turns radians into degrees and takes off 45, so a flight up and to the right leaves the
    // image unrotated and one straight to the right turns it by -45 degrees.
    if (pf::Object* o = object()) o->setLocalRotation(mAngle_Radians * RAD_TO_DEG - 45.0f);
}

void cProjectile::applyRandomOffset(bool isFromItemTrap) {
    const cProjectileData* d = mProjectileData;
    pf::Object* o = object();
    if (!d || !o || !d->mSpawning_RandomOffset_Enabled || isFromItemTrap) return;
    // Draws a distance and then a sign for each axis, so the minimum keeps a gap around the start:
    // 1 to 2 gives an offset between 1 and 2 or between -2 and -1, not one near 0.
    auto draw = [d] {
        const float x = cUtil::randomFloat(d->mSpawning_RandomOffset_PlusMinus_OrmetUnits_MinX,
                                           d->mSpawning_RandomOffset_PlusMinus_OrmetUnits_MaxX) *
                        cUtil::randomFloat1orMinus1();
        const float y = cUtil::randomFloat(d->mSpawning_RandomOffset_PlusMinus_OrmetUnits_MinY,
                                           d->mSpawning_RandomOffset_PlusMinus_OrmetUnits_MaxY) *
                        cUtil::randomFloat1orMinus1();
        return pf::Vec2{x, y};
    };
    const pf::Vec2 from = o->position();
    if (!d->mSpawning_RandomOffset_2DRPG_DontDoIfOnMapBlackOrWall) {
        o->setPosition(from + draw());
        return;
    }
    // Up to six draws look for a spot that is neither black nor wall. If all of them fail, the
    // object stays at its unshifted position.
    for (int attempt = 0; attempt < 6; ++attempt) {
        const pf::Vec2 candidate = from + draw();
        mMapPosition.setFromOrmetPosition(candidate);
        if (!cMapManager::getTileSafe_IsLOSBlack_OR_Wall(static_cast<int>(mMapPosition.mX),
                                                         static_cast<int>(mMapPosition.mY))) {
            o->setPosition(candidate);
            return;
        }
    }
}

// Sets up one flight on a pooled projectile whose row is already set. The order matters: the
// source comes before the hit record, which may be adjusted for a creature, the position before
// the random offset and the forward push, and the delay before the scale, the animation, the sound
// and the collider, which all check it.
bool cProjectile::initFromNewData_(cItemData* itemDataIn, const cMapPosition* mapPositionIn, pf::Vec2 directionIn,
                                   cEntity* sourceEntity, cMapObject* sourceMapObject, float scaleIn,
                                   float extraSpeedMultIn, float extraLifespanMultIn,
                                   float extraProjectForwardsByMultIn, const pf::Sprite* spriteOverideIn,
                                   const cCombat_WeaponHitData_Sub* combat_WeaponHitDataIn, float delayActivationForMS,
                                   cEntity* homingOnly_TargetEntity, bool homingOnly_OverwriteDirection,
                                   float strengthMultIn,
                                   const cElementStats* special_ElementStats_FromPlayerEntity_MagicElementsToCombine,
                                   bool isFromItemTrap) {
    const cProjectileData* d = mProjectileData;
    pf::Object* o = object();
    // 1. A stealthed player's shot is a backstab.
    mIsBackstab = sourceEntity && sourceEntity->mPlayerData && sourceEntity->mPlayerData->mBuff_StealthValue > 0;
    // 2.
    pf::Vec2 dir = directionIn;
    // The aim runs from the source entity to the target, not from the spawn position. Without a
    // source entity the given direction stays.
    if (homingOnly_TargetEntity && homingOnly_OverwriteDirection && sourceEntity)
        dir = normalisedOrZero(homingOnly_TargetEntity->getPosition() - sourceEntity->getPosition());
    mDirection = dir;
    mHomingOnly_TargetEntity = homingOnly_TargetEntity;
    // 3.
    init_Source(itemDataIn, sourceEntity, sourceMapObject);
    // 4. The hit record is copied into the one this object owns.
    init_HitData(combat_WeaponHitDataIn, special_ElementStats_FromPlayerEntity_MagicElementsToCombine, strengthMultIn);
    // 5.
    mAngle_Radians = std::atan2(mDirection.y, mDirection.x);
    // Without a position the object is placed at whatever mMapPosition already holds.
    if (mapPositionIn) mMapPosition.set(*mapPositionIn);
    if (o) o->setPosition(mMapPosition.getOrmetPosition());
    // 6.
    applyRandomOffset(isFromItemTrap);
    // 7.
    mLifespan = (d ? d->mBehaviour_Lifespan : 1.0f) * extraLifespanMultIn;
    // A missing row gives a projectile that does not move and, with a multiplier of 1, lives for 1
    // unit of time.
    mSpeedMult = (d ? d->mBehaviour_Velocity_0IfStatic : 0.0f) * extraSpeedMultIn;
    // 8.
    init_Spin();
    // 9. The template's own scale is remembered on its first flight.
    mDelayTillStartMS = delayActivationForMS;
    init_ScaleAndReach(scaleIn);
    // 10.
    if (o && d && d->mBehaviour_ProjectForwardsOnCreation_ByAmount != 0)
        o->setPosition(o->position() +
                       mDirection * (d->mBehaviour_ProjectForwardsOnCreation_ByAmount * extraProjectForwardsByMultIn));
    // 11.
    mBehaviour_ReenableCollision_TimeLeft = d ? d->mBehaviour_ReEnableCollisionEveryMS : 0.0f;
    // 12. It then rides along with its source.
    if (o && sourceEntity && d && d->mBehaviour_ParentToSourceEntity && !isFromItemTrap && sourceEntity->object())
        sourceEntity->parentedProjectile_Add(this);
    // 13.
    if (d && d->mAppearance_SetRotationToDirection)
        applyRotation();
    else if (o)
        o->setLocalRotation(0);
    // 14. Its sprite, its glow and its animation.
    init_Appearance(itemDataIn, spriteOverideIn);
    // 17.
    if (mParticleSystem) mParticleSystem->play();
    // A delayed shot stays silent here, as init_FromDelayedWait plays the sound when it really
    // starts.
    if (mDelayTillStartMS <= 0) playSound_Create();
    // 18.
    setActive(true);
    setSortingOrder();
    return true;
}

// All source fields are cleared first because the pooled object still holds those of its last
// flight. A player or creature member is kept as an entity, but any other source only through its
// placeholder, which resolveSourceEntity later follows to the live entity.
void cProjectile::init_Source(cItemData* itemDataIn, cEntity* sourceEntity, cMapObject* sourceMapObject) {
    mSourceItemData = itemDataIn;
    mSourcedFromMapObject = sourceMapObject != nullptr;
    mSourceMapObjectPlaceholder = sourceMapObject ? sourceMapObject->mLinkedPlaceholder : nullptr;
    mSourceEntity_PlayerOnly = nullptr;
    mSourceEntity_CreatureParty = nullptr;
    mSourceEntity_NPCOnly_Placeholder = nullptr;
    mSourceEntity_NPCOnly_Placeholder2DSideScroller = nullptr;
    mSourceFaction = nullptr;
    if (sourceEntity) {
        mSourceFaction = sourceEntity->getFaction();
        if (sourceEntity->mPlayerData)
            mSourceEntity_PlayerOnly = sourceEntity;
        else if (sourceEntity->mCreaturePartyData)
            mSourceEntity_CreatureParty = sourceEntity;
        else
            mSourceEntity_NPCOnly_Placeholder = sourceEntity->mLinkedPlaceholder;
    }
}

// Picks the caller's record, else the row's, else an empty one. The copy matters: the magic
// elements and the creature adjustment change the record, and the row's own must stay as it is for
// later shots.
void cProjectile::init_HitData(const cCombat_WeaponHitData_Sub* combat_WeaponHitDataIn,
                               const cElementStats* special_ElementStats_FromPlayerEntity_MagicElementsToCombine,
                               float strengthMultIn) {
    const cProjectileData* d = mProjectileData;
    if (combat_WeaponHitDataIn)
        mCombat_WeaponHitData->copy(*combat_WeaponHitDataIn, nullptr);
    else if (d && d->mCombat_HitData)
        mCombat_WeaponHitData->copy(*d->mCombat_HitData, nullptr);
    else
        mCombat_WeaponHitData->reset();
    if (special_ElementStats_FromPlayerEntity_MagicElementsToCombine)
        DBElementBH::combine_MagicOnly(mCombat_WeaponHitData->mElementStats_Attack,
                                       *special_ElementStats_FromPlayerEntity_MagicElementsToCombine);
    mCombat_StrengthMult = strengthMultIn;
    // Works only after init_Source, which decides whether the shooter is a creature member.
    if (mSourceEntity_CreatureParty)
        cFormulaManagerBH::combat_AdjustWeaponHitDataFromCreatureStats(mProjectileData, mCombat_WeaponHitData.get(),
                                                                       mSourceEntity_CreatureParty->mCreaturePartyData);
}

void cProjectile::init_Spin() {
    const cProjectileData* d = mProjectileData;
    float spin = d ? d->mBehaviour_Rotation_OverTime_0IfNone : 0.0f;
    if (spin != 0 && d) {
        if (d->mBehaviour_Rotation_OverTime_RandomiseDir) spin *= cUtil::randomFloat1orMinus1();
        // A minimum of 0 means that no random factor is drawn. A spin of 2 with a range of 0.5 to
        // 1.5 ends up between 1 and 3, and the result stays fixed for the whole flight.
        if (d->mBehaviour_Rotation_OverTime_RandomiseMultOnInit_Min != 0)
            spin *= cUtil::randomFloat(d->mBehaviour_Rotation_OverTime_RandomiseMultOnInit_Min,
                                       d->mBehaviour_Rotation_OverTime_RandomiseMultOnInit_Max);
    }
    mBehaviour_ResolvedRotationSpeedMult = spin;
}

void cProjectile::init_ScaleAndReach(float scaleIn) {
    const cProjectileData* d = mProjectileData;
    pf::Object* o = object();
    if (o) {
        // The template's scale is read once, before any flight has changed it. Otherwise reuse
        // would multiply scale upon scale: a factor of 2 would give 2 on the first flight and 4 on
        // the second.
        if (!mTemplateScaleKnown) {
            mTemplateScale = o->localScale();
            mTemplateScaleKnown = true;
        }
        const float s = scaleIn * (d ? d->mBehaviour_Scale : 0.0f);
        mResolvedScale = {mTemplateScale.x * s, mTemplateScale.y * s};
        // A waiting shot is hidden by a zero scale; init_FromDelayedWait restores mResolvedScale.
        o->setLocalScale(mDelayTillStartMS > 0 ? pf::Vec2{0, 0} : mResolvedScale);
    }
    // A swing or a bite reaches a body at striking distance whichever template its row names: the shared default
    // one is sized for the shots that use it too.
    if (auto* circle = dynamic_cast<pf::CircleCollider*>(mCollider)) {
        // A negative value means that the radius has not been read yet. It is taken before the
        // first change, so a projectile widened for a swing gets its own radius back on its next
        // flight.
        if (mTemplateRadius < 0) mTemplateRadius = circle->radius();
        const bool swing = d && d->mBase_Type == DBProjectile::BASETYPE_ENEMY_MELEE_INVISIBLE;
        const float want =
            swing ? std::max(mTemplateRadius, cProjectileTemplates::MELEE_HITBOX_RADIUS) : mTemplateRadius;
        if (circle->radius() != want) circle->setRadius(want);
    }
}

void cProjectile::init_Appearance(cItemData* itemDataIn, const pf::Sprite* spriteOverideIn) {
    const cProjectileData* d = mProjectileData;
    if (mSpriteRenderer) {
        // The override comes first, then the item's sprite. The template's own sprites are used
        // only if the row allows it; otherwise the sprite is cleared, which also removes the one
        // from the last flight.
        const pf::Sprite* sprite = spriteOverideIn ? spriteOverideIn : (itemDataIn ? itemDataIn->mSprite : nullptr);
        if (!sprite && d && d->mAppearance_UseDefaultSpriteIfNoneSpecified)
            sprite = !mSpriteRandomChooseFrom.empty() ? mSpriteRandomChooseFrom[static_cast<size_t>(cUtil::randomInt(
                                                            0, static_cast<int>(mSpriteRandomChooseFrom.size())))]
                                                      : mDefaultSprite;
        mSpriteRenderer->setSprite(sprite);
        mSpriteRenderer->setColor(toColor32(
            d && d->mAppearance_SpriteColorOverride ? *d->mAppearance_SpriteColorOverride : cColor::mColor_White));
    }
    if (mSpriteRenderer_ItemGlow) {
        if (itemDataIn && itemDataIn->mColorGlow) {
            cColor c = *itemDataIn->mColorGlow;
            // The glow's alpha comes from the shared flicker colour, not from the item, and
            // update_Fixed refreshes it on each step it runs through.
            c.setA(cColor::mFlickerColor_SuperFast.a());
            mSpriteRenderer_ItemGlow->setColor(toColor32(c));
            mSpriteRenderer_ItemGlow->setEnabled(true);
        } else {
            // Switched off explicitly because the previous flight may have been of a glowing item.
            mSpriteRenderer_ItemGlow->setEnabled(false);
        }
    }
    if (mAnimation_SpineHelper) {
        if (d && !d->mAppearance_Spine_SkinName_CanBeNull.empty())
            mAnimation_SpineHelper->setSkin(d->mAppearance_Spine_SkinName_CanBeNull);
        if (mDelayTillStartMS > 0) {
            // The name is longer than a short string holds: made once, so a delayed start allocates nothing.
            static const std::string waitName{ANIM_WAITBEFORESTART_INVISIBLE};
            // Loops until the delay has run out; playStartAnimations then takes over. The extra
            // animation is stopped so that it does not show during the wait.
            mAnimation_SpineHelper->play(waitName, true, 0, true, true, true, 1, false, 1, false);
            if (d && d->mAppearance_Spine_ExtraAnimation)
                d->mAppearance_Spine_ExtraAnimation->stopTracks(mAnimation_SpineHelper.get());
        } else {
            playStartAnimations();
        }
    }
}

void cProjectile::playStartAnimations() {
    if (!mAnimation_SpineHelper) return;
    // The start animation plays once and the looping idle is queued behind it, so the order of
    // these two calls matters.
    mAnimation_SpineHelper->play(ANIM_START, false, 0, false, false, true, 1, false, 0, false);
    mAnimation_SpineHelper->queue(ANIM_IDLE, true, 0);
    if (mProjectileData && mProjectileData->mAppearance_Spine_ExtraAnimation)
        mProjectileData->mAppearance_Spine_ExtraAnimation->play(mAnimation_SpineHelper.get());
}

void cProjectile::playSound_Create() {
    const cProjectileData* d = mProjectileData;
    if (!d || !d->mAudioSFX_Create) return;
    // A player's shot sounds at full row volume wherever it is. Others fade with distance and
    // start from 0.7 of that volume.
    if (mSourceEntity_PlayerOnly)
        cAudioSFX::play(d->mAudioSFX_Create, d->mAudioSFX_VolMult);
    else
        cAudioSFX::playFromDistance(d->mAudioSFX_Create, &mMapPosition, 0.7f * d->mAudioSFX_VolMult);
}

void cProjectile::playSound_Idle() {
    const cProjectileData* d = mProjectileData;
    if (!d || !d->mAudioSFX_Idle) return;
    cAudioSFX::playFromDistance(d->mAudioSFX_Idle, &mMapPosition, d->mAudioSFX_VolMult);
}

// Starts a shot whose delay has just run out. The source is looked up again because it may have
// died or gone during the wait, and in that case the shot is dropped. A shot that had no entity as
// its source skips these checks and starts.
void cProjectile::init_FromDelayedWait() {
    const cProjectileData* d = mProjectileData;
    pf::Object* o = object();
    if (cEntity* source = resolveSourceEntity()) {
        if (!source->isOK(true)) {
            setActive(false);
            return;
        }
        // Only a player's shot moves to where its source stands now; the random offset is then
        // drawn from the object's current position.
        if (o && source->mPlayerData && d && d->mBehaviour_Homing_TeleportToSourceEntity_IfDelayedAndWhenReady)
            o->setPosition(source->getPosition());
        if (d && d->mSpawning_RandomOffset_Enabled) applyRandomOffset(false);
    } else if (mSourceEntity_NPCOnly_Placeholder || mSourceEntity_PlayerOnly || mSourceEntity_CreatureParty) {
        // The source is gone by now: the shot ends without a sound.
        setActive(false);
        return;
    }
    // Undoes the zero scale of the wait.
    if (o) o->setLocalScale(mResolvedScale);
    if (d && d->mBehaviour_AutoSetColliderEnabledOnActive) setColliderEnabled(true);
    if (mAnimation_SpineHelper) playStartAnimations();
    playSound_Create();
}

// ---- Ending -----------------------------------------------------------------------------------------------

void cProjectile::setActive_False_WaitForParticleToStopIfHasParticleSystem() {
    // Ends a flight in one of three ways: with particles it waits for them to stop, with only a
    // skeleton it waits for the animation event, and with neither it goes back to the pool at
    // once.
    if (mAnimation_SpineHelper) mAnimation_SpineHelper->play(ANIM_DIE, false, 0, true, false, true, 1, false, 1, false);
    if (mParticleSystem) {
        // mIsActive stays true during the wait, so the pool cannot hand the object out while its
        // last particles are still visible.
        mIsWaitingForParticleToEnd = true;
        mParticleSystem->stop(false);
        // The fading projectile must not hit anything more.
        setColliderEnabled(false);
        return;
    }
    // A skeleton alone ends on its "die_ForceFinished" event.
    if (mAnimation_SpineHelper) return;
    setActive(false);
}

void cProjectile::notify_ParticleSystemStopped() {
    // The stop callback can arrive after the flight has already ended in another way, and then
    // there is nothing left to do.
    if (mIsActive) setActive(false);
}

void cProjectile::anim_HandleEvent(pf::TrackEntry*, const std::string& name) {
    // These event names come from the animation, so a skeleton decides when its hit area is open
    // and when its flight is over.
    if (name == ANIM_EVENT_FORCESETINACTIVE) {
        setActive(false);
    } else if (name == ANIM_EVENT_COLLIDER_ENABLE) {
        // A late event must not turn the collider back on for a projectile that is idle or already
        // waiting for its particles.
        if (mIsActive && !mIsWaitingForParticleToEnd) setColliderEnabled(true);
    } else if (name == ANIM_EVENT_COLLIDER_DISABLE) {
        setColliderEnabled(false);
    } else if (name == ANIM_EVENT_SFX_IDLE) {
        playSound_Idle();
    }
}

// ---- Physics step -----------------------------------------------------------------------------------------

void cProjectile::fixedUpdate() {
    update_Fixed(pf::Time::fixedDeltaTime());
}

void cProjectile::setSortingOrder() {
    const int order = cUtil::calcSortingOrderFromMapPosition(mMapPosition.mY + 0.04f);
    // A sorting group orders everything under it together, so the sprite's own order is set only
    // when there is no group.
    if (mSortingGroup) {
        mSortingGroup->setSortingLayer(cGameSettings::SORTINGORDER_ID_ENTITY);
        mSortingGroup->setSortingOrder(order);
    } else if (mSpriteRenderer) {
        mSpriteRenderer->setSortingOrder(order);
    }
}

// One physics step. The early returns set the priorities: a pause stops everything but the
// animation speed, an ending shot only spins and fades, and a waiting one only spins or grows and
// counts down. Only a flight past those checks homes, ages and moves.
void cProjectile::update_Fixed(float fixedDeltaIn) {
    if (!mIsActive) return;
    const cProjectileData* d = mProjectileData;
    pf::Object* o = object();
    // 1.
    if (cGameTimer::mIsPausedOverall) {
        // The animations still get the current time scale during a pause, so they keep in step
        // with the game timer.
        if (mAnimation_SpineHelper) mAnimation_SpineHelper->syncTimeScale_All(cGameTimer::mTimerMult_Generic);
        return;
    }
    // 2.
    const float dt = fixedDeltaIn * cGameTimer::mTimerMult_Generic;
    // The timer can change during a flight, so the speed is passed on at each step.
    if (mAnimation_SpineHelper) mAnimation_SpineHelper->syncTimeScale_All(cGameTimer::mTimerMult_Generic);
    // 3. The spin is per physics step, not scaled by dt. Growth is scaled by dt only: a further timer factor would
    // make a growing projectile collapse in slow motion.
    if (mBehaviour_ResolvedRotationSpeedMult != 0) {
        // The spin halves while the particles run out. A spin of 2 at normal time turns 0.7
        // radians per step, about 40 degrees.
        mAngle_Radians += mBehaviour_ResolvedRotationSpeedMult * 0.35f * (mIsWaitingForParticleToEnd ? 0.5f : 1.0f) *
                          cGameTimer::mTimerMult_Generic;
        applyRotation();
    } else if (d && d->mBehaviour_Scaling_OverTime_0IfNone != 0 && !mIsWaitingForParticleToEnd && o) {
        // Growth compounds because it multiplies the current scale: with dt 0.02 and a rate of 1,
        // each step makes it 1.02 times as large. A projectile that spins does not grow.
        o->setLocalScale(o->localScale() * (1 + dt * d->mBehaviour_Scaling_OverTime_0IfNone));
    }
    // 4.
    if (mIsWaitingForParticleToEnd) {
        if (mSpriteRenderer && mSpriteRenderer->sprite()) {
            pf::Color32 c = mSpriteRenderer->color();
            // Takes 0.09 off the alpha per step, so an opaque sprite is gone after 12 steps. The
            // maximum stops it at 0 instead of letting it go negative and wrap when stored in a
            // byte.
            const float a = std::max(0.0f, static_cast<float>(c.a) / 255.0f - 0.09f);
            mSpriteRenderer->setColor({255, 255, 255, static_cast<uint8_t>(a * 255.0f + 0.5f)});
        }
        return;
    }
    // 5.
    if (mDelayTillStartMS > 0) {
        // Counts in the unit of dt, whatever the name suggests. The step that starts the shot also
        // returns, so movement and ageing begin on the next one and the wait does not use up any
        // lifespan.
        mDelayTillStartMS -= dt;
        if (mDelayTillStartMS <= 0) init_FromDelayedWait();
        return;
    }
    // 6.
    if (mHomingOnly_TargetEntity) {
        cEntity* t = mHomingOnly_TargetEntity;
        const bool canHitDead = d && d->mBehaviour_CanHitDeadEntities;
        // The target has to match what the row can hit: a shot meant for the dead loses a target
        // that is alive, and an ordinary one loses a target that has died.
        const bool invalid = !t->mIsActive || (canHitDead && !t->mIsDead) || (!canHitDead && t->mIsDead);
        if (invalid) {
            if (!d || !d->mBehaviour_Homing_AllowHitOtherEntities) {
                setActive_False_WaitForParticleToStopIfHasParticleSystem();
                return;
            }
            // Without a target the shot keeps its last direction and can hit others like an
            // ordinary one.
            mHomingOnly_TargetEntity = nullptr;
        } else if (d && d->mBehaviour_Homing_FollowDirection && o) {
            // Aims again from the current position at each step, so the path bends after a moving
            // target.
            mDirection = normalisedOrZero(t->getPosition() - o->position());
            if (d->mAppearance_SetRotationToDirection) {
                mAngle_Radians = std::atan2(mDirection.y, mDirection.x);
                applyRotation();
            }
        }
    }
    // 7.
    mLifespan -= dt;
    // Returns before the move, so the projectile ends at its last position.
    if (mLifespan <= 0) {
        setActive_False_WaitForParticleToStopIfHasParticleSystem();
        return;
    }
    // 8. Switching the collider off and on makes whatever still overlaps it enter again.
    if (d && d->mBehaviour_ReEnableCollisionEveryMS > 0 && mCollider) {
        mBehaviour_ReenableCollision_TimeLeft -= dt;
        if (mBehaviour_ReenableCollision_TimeLeft < 0) {
            mCollider->setEnabled(false);
            mCollider->setEnabled(true);
            // Adds whole intervals until the timer is no longer negative, so a step longer than
            // the interval causes a single re-entry: with 0.1 between them, -0.25 becomes about
            // 0.05. The check for an interval above 0 is what lets this loop end.
            while (mBehaviour_ReenableCollision_TimeLeft < 0)
                mBehaviour_ReenableCollision_TimeLeft += d->mBehaviour_ReEnableCollisionEveryMS;
        }
    }
    // 9.
    if (mSpriteRenderer_ItemGlow && mSpriteRenderer_ItemGlow->enabled()) {
        pf::Color32 c = mSpriteRenderer_ItemGlow->color();
        c.a = static_cast<uint8_t>(std::clamp(cColor::mFlickerColor_SuperFast.a(), 0.0f, 1.0f) * 255.0f + 0.5f);
        mSpriteRenderer_ItemGlow->setColor(c);
    }
    // 10.
    if (o && mSpeedMult != 0 && !(d && d->mBehaviour_ParentToSourceEntity))
        o->setPosition(o->position() + mDirection * (MOVEMENT_BASESPEED * dt * mSpeedMult));
    // 11.
    if (o) mMapPosition.setFromOrmetPosition(o->position());
    setSortingOrder();
    // A shot that leaves the camera's scope ends, even with lifespan left.
    if (!mMapPosition.isInCameraScope()) setActive_False_WaitForParticleToStopIfHasParticleSystem();
}

// ---- Contacts ---------------------------------------------------------------------------------------------

void cProjectile::onTriggerEnter(pf::Collider* other) {
    if (other && other->object()) processContact(other->object());
}

// Decides what a touched object means for the flight. An entity is handled first and returns, so
// the map object, switch, tile and terrain checks apply only to objects that are not entities.
void cProjectile::processContact(pf::Object* otherIn) {
    if (!mIsActive || !otherIn) return;
    const cProjectileData* d = mProjectileData;
    if (cEntity* e = otherIn->getComponent<cEntity>()) {
        mWorkingEntity = e;
        // Only a player shooter is passed over here. A creature's or other source's own body goes
        // on to the checks below.
        if (e == mSourceEntity_PlayerOnly) return;
        const bool allowOthers = d && d->mBehaviour_Homing_AllowHitOtherEntities;
        // A homing shot passes through everyone but its target unless the row allows other hits.
        if (mHomingOnly_TargetEntity && e != mHomingOnly_TargetEntity && !allowOthers) return;
        // Reaching the target either ends the shot or releases the target, after which it flies on
        // as an ordinary projectile.
        if (e == mHomingOnly_TargetEntity) {
            cCombatManager::processHitEntity(this, e);
            if (d && d->mBehaviour_Homing_DestroyOnRealTargetHit)
                setActive_False_WaitForParticleToStopIfHasParticleSystem();
            else
                mHomingOnly_TargetEntity = nullptr;
            return;
        }
        cCombatManager::processHitEntity(this, e);
        // Even a hit refused as friendly ends such a projectile.
        if (d && d->mDestroy_OnEnemyHit) setActive_False_WaitForParticleToStopIfHasParticleSystem();
        return;
    }
    if (cMapObject* mo = otherIn->getComponent<cMapObject>()) {
        mWorkingMapObject = mo;
        // A shot does not hit the map object that fired it. The null check keeps two missing
        // placeholders from counting as a match.
        if (mo->mLinkedPlaceholder && mo->mLinkedPlaceholder == mSourceMapObjectPlaceholder) return;
        // A refused hit lets the shot pass, and none of the checks below run for this object.
        if (!mo->processHit(this)) return;
        setActive_False_WaitForParticleToStopIfHasParticleSystem();
    }
    // Tried even after a map object has taken the hit, since one object can carry both components.
    // The player passed on is null for a shot from any other source.
    if (auto* hitSwitch = otherIn->getComponent<cMapObject_Sub_HitSwitch>(); hitSwitch && hitSwitch->mLinkedMapObject)
        cGameChanger::switch_Process_AsToggle(hitSwitch->mLinkedMapObject->getFlag_Int1(), mSourceEntity_PlayerOnly,
                                              false);
    if (cMapPresenterTile* tile = otherIn->getComponent<cMapPresenterTile>()) {
        // Only a mining projectile works on tiles, and the mining code decides whether the tile
        // stops it.
        if (d && d->mBase_Type == DBProjectile::BASETYPE_MINING &&
            cGameChangerBH::mining_ProcessProjectileHitTerrain_ReturnTrueToDestroy(this, tile))
            setActive_False_WaitForParticleToStopIfHasParticleSystem();
    }
    // Applies to any non-entity contact that gets this far, not just to tiles. The two flags skip
    // a shot that a check above has already deactivated or left waiting for its particles.
    if (d && d->mDestroy_OnTerrainHit && mIsActive && !mIsWaitingForParticleToEnd)
        setActive_False_WaitForParticleToStopIfHasParticleSystem();
}

void cProjectileWallChecker::onTriggerEnter(pf::Collider*) {
    if (!mLinkedProjectile) return;
    // Stops the projectile at the wall without ending it: the lifespan keeps running. The zero
    // speed holds even if homing sets a new direction on the next step.
    mLinkedProjectile->mDirection = {0, 0};
    mLinkedProjectile->mSpeedMult = 0;
}
