#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/cColor.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "world/cMapPosition.h"

class cAudioClipGroup;
class cCombat_WeaponHitData_Sub;
class cElementStats;
class cEntity;
class cEntityPlaceholder;
class cEntityPlaceholder_SideScroller;
class cFactionData;
class cItemData;
class cMapObject;
class cMapObjectPlaceholder;
class cProjectileData;
class cSpineHelper;
class cUniquePrefabData;
namespace pf {
class Collider;
class Object;
class ParticleSystem;
class SortingGroup;
class SpriteRenderer;
struct Sprite;
class TrackEntry;
} // namespace pf

// A live projectile: a missile, a spell effect or the invisible hit box of a swing, made from the object template of
// a projectile row and reused from that template's pool. It counts down its delay and life, spins, grows, homes and
// moves in every physics step; its trigger contacts go to the combat rules or to the map. It ends at once or after
// its particles and its "die" animation have finished. A template without renderer, collider, particles or skeleton
// only skips the steps that need it.
class cProjectile : public pf::Component {
public:
    static constexpr const char* ANIM_WAITBEFORESTART_INVISIBLE = "waitBeforeStart_Invisible";
    static constexpr const char* ANIM_START = "start";
    static constexpr const char* ANIM_IDLE = "idle";
    static constexpr const char* ANIM_DIE = "die";
    static constexpr const char* ANIM_EVENT_FORCESETINACTIVE = "die_ForceFinished";
    static constexpr const char* ANIM_EVENT_COLLIDER_ENABLE = "collider_Enable";
    static constexpr const char* ANIM_EVENT_COLLIDER_DISABLE = "collider_Disable";
    static constexpr const char* ANIM_EVENT_SFX_IDLE = "sfxIdle";
    // Scene units per second at speed 1.
    static constexpr float MOVEMENT_BASESPEED = 2.3f;

    inline static cColor mWorkingColor;
    // The default parent of idle projectiles; the map presenter sets it to its own object.
    inline static pf::Object* DEFAULT_PARENT_OBJECT_TRANSFORM_SHOULDBE_DONTDESTROYONLOAD = nullptr;

    bool mIsActive = false;
    float mDelayTillStartMS = 0;
    bool mIsWaitingForParticleToEnd = false;
    bool mSourcedFromMapObject = false;
    cProjectileData* mProjectileData = nullptr;
    cMapPosition mMapPosition;
    cItemData* mSourceItemData = nullptr;
    cFactionData* mSourceFaction = nullptr;
    cEntity* mSourceEntity_PlayerOnly = nullptr;
    cEntity* mSourceEntity_CreatureParty = nullptr;
    cEntityPlaceholder* mSourceEntity_NPCOnly_Placeholder = nullptr;
    cEntityPlaceholder_SideScroller* mSourceEntity_NPCOnly_Placeholder2DSideScroller = nullptr;
    cMapObjectPlaceholder* mSourceMapObjectPlaceholder = nullptr;
    float mSpeedMult = 1;
    float mLifespan = 5;
    float mAngle_Radians = 0;
    bool mIsBackstab = false;
    std::vector<pf::Sprite*> mSpriteRandomChooseFrom;
    pf::SpriteRenderer* mSpriteRenderer = nullptr;
    pf::SortingGroup* mSortingGroup = nullptr;
    pf::SpriteRenderer* mSpriteRenderer_ItemGlow = nullptr;
    bool mItemGlowActive = false;
    const pf::Sprite* mDefaultSprite = nullptr;
    pf::Collider* mCollider = nullptr;
    pf::Vec2 mResolvedScale{1, 1};
    pf::Vec2 mDirection;
    cEntity* mWorkingEntity = nullptr;
    cMapObject* mWorkingMapObject = nullptr;
    cEntity* mWorkingMount = nullptr;
    pf::ParticleSystem* mParticleSystem = nullptr;
    cEntity* mHomingOnly_TargetEntity = nullptr;
    float mCombat_StrengthMult = 1;
    std::unique_ptr<cCombat_WeaponHitData_Sub> mCombat_WeaponHitData;
    float mBehaviour_ResolvedRotationSpeedMult = 0;
    float mBehaviour_ReenableCollision_TimeLeft = 0;
    std::unique_ptr<cSpineHelper> mAnimation_SpineHelper;

    cProjectile();
    ~cProjectile() override;

    // ---- Pools (one per template of the projectile table) ----
    // A free projectile of the row's template pool with its row set; the caller starts it with initFromNewData_.
    // None for a row without a template entry or a template that makes no projectile.
    static cProjectile* container_SpawnNew(cProjectileData* dataIn);
    static cProjectile* container_FindFree(cProjectileData* dataIn);
    // Deactivates every projectile of every pool and sets the in-use marks to 0 (a new map is about to load).
    static void container_ClearAll();
    // A pool's next length: x 1.8 truncated, but always at least one more place.
    static int container_GrownLength(int lengthIn);

    // ---- A flight ----
    // Once per new object: finds its parts, wraps its skeleton, remembers its picture, parks it.
    bool initFromJustSpawned(cProjectileData* dataIn);
    bool initFromNewData_(cItemData* itemDataIn, const cMapPosition* mapPositionIn, pf::Vec2 directionIn,
                          cEntity* sourceEntity, cMapObject* sourceMapObject, float scaleIn, float extraSpeedMultIn,
                          float extraLifespanMultIn, float extraProjectForwardsByMultIn,
                          const pf::Sprite* spriteOverideIn, const cCombat_WeaponHitData_Sub* combat_WeaponHitDataIn,
                          float delayActivationForMS, cEntity* homingOnly_TargetEntity,
                          bool homingOnly_OverwriteDirection, float strengthMultIn,
                          const cElementStats* special_ElementStats_FromPlayerEntity_MagicElementsToCombine,
                          bool isFromItemTrap);
    void setActive(bool valIn);
    // Ends the flight: "die" on a skeleton; with particles it waits for them to stop; with neither it ends at once.
    void setActive_False_WaitForParticleToStopIfHasParticleSystem();
    cEntity* resolveSourceEntity() const;
    cEntity* resolveSourceEntity(cFactionData*& resolvedFactionData) const;
    // The hit record's based-on item, else the shown item.
    cItemData* getItemData() const;
    void playSound_Create();
    void playSound_Idle();
    void setSortingOrder();
    void init_FromDelayedWait();
    void anim_HandleEvent(pf::TrackEntry* entryIn, const std::string& eventNameIn);
    // What the physics step does while active (also called by fixedUpdate).
    void update_Fixed(float fixedDeltaIn);
    // The trigger contact (also called by onTriggerEnter).
    void processContact(pf::Object* otherIn);
    // The particle system has stopped and its last particle is gone.
    void notify_ParticleSystemStopped();

    void fixedUpdate() override;
    void onTriggerEnter(pf::Collider* other) override;
    void onDestroy() override;

    // Forgets every pool entry (their objects are gone: tests).
    static void resetAllForTest();

private:
    cUniquePrefabData* mPool = nullptr;
    pf::Vec2 mTemplateScale{1, 1};
    bool mTemplateScaleKnown = false;
    // The template's own trigger radius, kept while a swing's row widens it (-1: not read yet).
    float mTemplateRadius = -1;
    void applyRotation();
    void applyRandomOffset(bool isFromItemTrap);
    // The steps of a new flight: who shot it, the hit it carries, its spin, its size and reach, and its look.
    void init_Source(cItemData* itemDataIn, cEntity* sourceEntity, cMapObject* sourceMapObject);
    void init_HitData(const cCombat_WeaponHitData_Sub* combat_WeaponHitDataIn,
                      const cElementStats* special_ElementStats_FromPlayerEntity_MagicElementsToCombine,
                      float strengthMultIn);
    void init_Spin();
    void init_ScaleAndReach(float scaleIn);
    void init_Appearance(cItemData* itemDataIn, const pf::Sprite* spriteOverideIn);
    void setColliderEnabled(bool on);
    void playStartAnimations();
};

// A second trigger on some projectile templates: touching a wall stops the projectile where it is, and it lives out
// its lifespan there.
class cProjectileWallChecker : public pf::Component {
public:
    cProjectile* mLinkedProjectile = nullptr;
    void onTriggerEnter(pf::Collider* other) override;
};

// A projectile template with its create and idle sounds, as the attack content passes it to the table.
class cProjectile_GamePrefab {
public:
    std::string mGameObject;
    cAudioClipGroup* mAudioSFX = nullptr;
    cAudioClipGroup* mAudioSFX_Idle = nullptr;
    cProjectile_GamePrefab(std::string gameObjectIn, cAudioClipGroup* audioIn, cAudioClipGroup* audioIdleIn)
        : mGameObject(std::move(gameObjectIn)), mAudioSFX(audioIn), mAudioSFX_Idle(audioIdleIn) {}
};
