#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

class cMapObjectPlaceholder;
class cMapObjectData;
class cMapPosition;
class cUniquePrefabData;
class cEntity;
class cProjectile;
class cSwitchData;
class cTreasureData;
class cMapHPBar;
class cSpineHelper;
class cMapObject_SideScrollerLevelObject;
namespace pf {
class TrackEntry;
class SpriteRenderer;
class Collider;
class CircleCollider;
class SortingGroup;
class Object;
} // namespace pf

// The pooled live object of a placed map object near the camera. All lasting state stays on the
// placeholder; a use runs from initFromNewData to setActive(false). What it shows and does depends on its
// kind (doors, gates, chests, switches, breakables, traps): see the state_ and door_ operations.
class cMapObject : public pf::Component {
public:
    static constexpr int dSPINEANIMTRACK_DOOR_LOCK = 1;
    static constexpr std::string_view ANIM_DELETE = "delete";
    static constexpr std::string_view ANIM_CHEST_OPEN = "open";
    static constexpr std::string_view ANIM_CHEST_CLOSE = "close";
    static constexpr std::string_view ANIM_TRAP_ACTIVE = "idle";
    static constexpr std::string_view ANIM_TRAP_INACTIVE = "open";
    // A door re-checks this often whether anything still stands in it.
    static constexpr float AUTODOOR_CHECK_SECONDS = 0.15f;
    // How much of an open gate or door still shows, of 255.
    static constexpr uint8_t OPEN_SPRITE_ALPHA = 70;

    bool mIsActive = false;
    cMapObjectPlaceholder* mLinkedPlaceholder = nullptr;
    // The level-scene record shown instead of a placeholder; none on maps.
    cMapObject_SideScrollerLevelObject* mLinkedSideScrollerLevelObject = nullptr;
    cMapObjectData* mMapObjectData = nullptr;
    // The placeholder's own position object: moving one moves the other.
    cMapPosition* mMapPosition = nullptr;
    cUniquePrefabData* mUniquePrefabData = nullptr;
    pf::SpriteRenderer* mSpriteRenderer = nullptr;
    pf::Collider* mCollider = nullptr;
    // Preset on templates whose circle follows the type's size multiplier (breakables).
    pf::CircleCollider* mCollider_Circle_VaryingRadius = nullptr;
    float mCollider_Circle_VaryingRadius_OriginalRadius = 1.0f;
    // Preset on the template that blocks nobody: its collider is only the ring the interaction finder meets, so a
    // shot that has nothing to do with the object flies on through it.
    bool mCollider_IsForInteractionOnly = false;
    pf::SortingGroup* mSortingGroup = nullptr;
    // The muzzle of a rotating shooter.
    pf::Object* mTransform_MiscSignificantTransform = nullptr;
    // The wrapper of the template's skeleton; null for a template that does not animate.
    cSpineHelper* mSpineHelper = nullptr;
    cEntity* mMount_BeingRiddenByEntity = nullptr;
    cEntity* mDestroyedByEntity = nullptr;
    float mStatHP = 1.0f;
    // The health bar over the object, or null.
    cMapHPBar* mMapHPBar = nullptr;

    cMapObject();
    ~cMapObject() override;

    // A free or new object of that template, not yet initialised; null only for a missing pool record.
    static cMapObject* container_FindFree(cUniquePrefabData* prefabDataIn);
    static cMapObject* container_SpawnNew(cUniquePrefabData* prefabDataIn) { return container_FindFree(prefabDataIn); }
    // A level scene's own object made live from its record (not pooled: it lives as long as its scene); null when
    // the object carries no cMapObject or its type number names no row.
    static cMapObject* container_SpawnNew(cMapObject_SideScrollerLevelObject* levelObjectIn);
    // Hides every object of every template pool and resets the in-use marks.
    static void container_ClearAll();

    bool initFromJustSpawned();
    bool initFromNewData(cMapObjectPlaceholder* placeholderIn);
    // Takes a level scene's record: its type row and state, where the scene placed it, no map cells. False, with a
    // logged error, for a type number the table lacks.
    bool initFromNewData(cMapObject_SideScrollerLevelObject* levelObjectIn);
    void setActive(bool valIn);
    void setSortingOrder();
    // Mirrors and nudges the template's children, always from the template's own layout.
    void tree_Randomise();

    int getState() const;
    void setState(int stateIn);
    int getFlag_Int1() const;
    int getFlag_Int2() const;
    // Shows the claimed look of a roguelike floor's coin once the run's claim on it changed.
    void state_SyncToRogueChanged();
    bool lock_IsLocked() const;

    void animPlay_ChestOpen();
    void animPlay_ChestClose();
    void animPlay_Delete();
    void animPlay_Wobble();
    void animPlay_Trap(bool isActive, bool immediately);

    // The object's bar, taken from the pool when asked to; kept unmirrored over a mirrored object.
    cMapHPBar* mapHPBar_Get(bool createIfNull);
    void mapHPBar_Remove();

    // Breaks the object for good: sound, drops, the deletion animation (or at once without one).
    void collision_DoMapObjectDeath(cEntity* sourceEntity);
    // The contacts of a minecart with its rider aboard.
    void minecart_ProcessContact(pf::Collider* other);

    void state_SyncFromJustComeIntoScope(bool skipToEndOfAnimationIn);
    void state_SyncToSwitchChanged_AlreadyCheckedSwitchMatches(cSwitchData* s);
    // A level scene's temporary gate or lever following its switch.
    void state_SyncToLevelTemporarySwitchChanged(bool isOnIn);
    void state_SyncToTreasureChanged_AlreadyCheckedTreasureMatches(cTreasureData* t);
    // A projectile's hit; true when the projectile is spent.
    bool processHit(cProjectile* pIn);

    void door_Open(bool forceToEndOfAnimation);
    void door_Close(bool forceToEndOfAnimation);
    bool door_IsOpen() const;
    void door_PlayLocked(bool forceToEndOfAnimation);
    void door_PlayUnlocked(bool forceToEndOfAnimation);
    void door_PlayLockWaggle();

    void update() override;
    void onTriggerEnter(pf::Collider* other) override;
    // A collider entered one of the trap's blades (a trigger of its own under this object): hurts as the trap does.
    void trap_BladeContact(pf::Collider* other);
    void onTriggerExit(pf::Collider* other) override;
    void onCollisionEnter(pf::Collider* other) override;
    // The skeleton's events.
    void anim_HandleEvent(pf::TrackEntry* entryIn, const std::string& name);

    // The pool's growth: length x 1.8, but always at least one more slot.
    static int grownLength(int lengthIn);

private:
    // The kinds whose coming into scope reads their switch or claim, for state_SyncFromJustComeIntoScope.
    void state_SyncGate(bool skip);
    void state_SyncTrap(bool skip);
    void state_SyncOrbOrCoin(bool skip);
    // A template the pack does not carry yet still shows the object: a plain tinted square.
    static pf::Object* spawnStandIn(const cUniquePrefabData* prefabDataIn);
    // The one place clips are started. kept = not restarted when it is already playing.
    bool animPlay(std::string_view name, int track, bool loop, bool kept, bool skipToEnd, float speed = 1.0f,
                  float mixSpeedMult = 1.0f);
    bool animHas(std::string_view name) const;
    void playSound(int which, bool veryNear);
    // The cells under the object follow its state (footprint and sight); see cMapManager and cLOSManager.
    void bake();
    void autodoor_Start(bool checkAtOnce);
    void updateSwitchedOn();
    // The type's sprite draws on the object itself, where the rig's clips cannot move it: an open gate or door
    // shows faded, so the change reads on screen.
    void sprite_ShowOpen(bool openIn);

    bool mUpdateWanted = false;
    // The per-frame work runs only for kinds that need it (traps, ambience, a door's auto-close, a fade).
    bool mUpdateOn = false;
    bool mAutodoorRunning = false;
    float mAutodoorWait = 0.0f;
    const cMapObjectData* mLastShownType = nullptr;
    // The template's own child layout, kept from the first spawn, so randomising never builds on itself.
    std::vector<pf::Vec2> mChildLocalPositions;
    std::vector<pf::Vec2> mChildLocalScales;
    std::unique_ptr<cSpineHelper> mSpineHelperOwned;
};
