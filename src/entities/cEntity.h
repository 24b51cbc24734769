#pragma once

#include "items/cInventory.h"
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "combat/cEntityExtension_Status.h"
#include "core/cPercChanger.h"
#include "entities/cCreatureParty.h"
#include "entities/cEntityExtension_Automove.h"
#include "entities/cEntityExtension_Mount.h"
#include "entities/cEntityExtension_Submerge.h"
#include "entities/cPlayerData.h"
#include "entities/cSpineHelper.h"
#include "entities/cWaypointCurrentlyFollowing.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "world/cMapPosition.h"

class cPlayer;
class cPlayerData;
class cCreatureParty;
class cInteractionManager;
class cInventory;
class cFishingGameData;
class cBuff;
class cEntityData;
class cEntityPlaceholder;
class cCharacterData;
class cEntityPlaceholder_SideScroller;
class cEntityExtension_Status;
class cEntityExtension_PortalPersonal;
class cEntityExtension_VisualNovel;
class cUniquePrefabData;
class cFactionData;
class cPathFinding_2DTopDown_ResolvedPath;
class cProjectile;
class cProjectileData;
class cStatusData;
class cMapHPBar;
class cMapText_EntityName;
class cOrmetAnimationHelper;
namespace pf {
class TrackEntry;
class Object;
class Rigidbody;
class Collider;
class SortingGroup;
class SpriteRenderer;
} // namespace pf

// The live map entity: a pooled scene object showing a placeholder (creatures, characters) or
// owned for the whole game (player characters). It sits on the root of an entity template whose
// children are the skeleton (0), the shadow (1) and the further anchors. It also works without a
// scene object (tests, the input flow's own checks): then only its fields move.
//
// Every physics step the engine calls fixedUpdate, which runs the movement chain.
class cEntity : public pf::Component {
public:
    static constexpr int CHILDINDEX_ENTITY = 0;
    static constexpr int CHILDINDEX_SPRITE_SHADOW = 1;
    static constexpr int CHILDINDEX_SPINE_WORLDMAP = 2;
    static constexpr int CHILDINDEX_TURRET_SIDESCROLLER = 3;
    static constexpr int CHILDINDEX_HPBAR = 1;
    static constexpr int SPINE_ANIMATIONTRACK_COMBAT = 0;
    static constexpr const char* SPINE_ANIMATIONNAME_IDLE = "idle";
    static constexpr const char* SPINE_ANIMATIONNAME_WALK = "walk";
    static constexpr const char* SPINE_ANIMATIONNAME_RUN = "run";
    static constexpr const char* SPINE_ANIMATIONNAME_DIE = "die";
    static constexpr const char* SPINE_ANIMATIONNAME_DIE_NOFADE = "dieNoFade";
    static constexpr const char* SPINE_ANIMATIONNAME_BLINK = "faceBlink";
    static constexpr const char* SPINE_ANIMATIONNAME_FACEDEAD = "faceDead";
    static constexpr const char* SPINE_ANIMATIONNAME_PLAYER_ROLL = "leap";
    static constexpr int SPINE_ANIMATIONNAME_VISUALNOVEL_SCOPE_TRACK_INDEX = 2;
    static constexpr const char* SPINE_ANIMATIONNAME_VISUALNOVEL_SCOPE_TALKING = "scope_Talking";
    static constexpr const char* SPINE_ANIMATIONNAME_VISUALNOVEL_SCOPE_BACKGROUND = "scope_Background";
    static constexpr const char* SPINE_EVENT_DEATHFINISHED = "deathFinished";
    static constexpr const char* SPINE_EVENT_FOOTSTEP = "fs";
    static constexpr const char* SPINE_EVENT_FOOTSTEP_ALTERNATIVE = "fsFly";
    static constexpr int ANIMATION_ORMETEVENTID_DEATHCOMPLETE = 1;
    static constexpr int ANIMATION_ORMETEVENTID_FALLCOMPLETE = 2;
    static constexpr int ANIMATION_ORMETEVENTID_PLAYFOOTSTEPSFX = 3;
    static constexpr float ROLL_STAMINACOST = 50.0f;

    // ---- Template-set parts (may be missing) ----
    pf::Object* mTransform_FootPosition = nullptr;
    bool mTransform_FootPosition_HasBeenSet = false;
    float mTransform_FootPosition_ConvertedTo2DMapPosition = 0;
    pf::Object* mTransform_SpineAnimation = nullptr;
    pf::Object* mTransform_SubMergeMaskLocation = nullptr;
    pf::Object* mHPBarLocation = nullptr;
    pf::Vec2 mOriginalScale{1, 1};
    // The skeleton's starting x scale; facing multiplies it by ±1.
    float mSpineStartScaleX = 1;
    // The skeleton in use, the entity's own one, and the world-map skeleton this game never makes.
    cSpineHelper* mSpineHelper_Current_Ref = nullptr;
    // A sprite-framed body's animator; none in this game, whose bodies are all skeletons.
    cOrmetAnimationHelper* mOrmetAnimationHelper = nullptr;
    cSpineHelper* mSpineHelper_Base = nullptr;
    cSpineHelper* mSpineHelper_WorldMap = nullptr;
    pf::SpriteRenderer* mSpriteRenderer = nullptr;
    pf::SpriteRenderer* mSpriteRenderer_Shadow = nullptr;

    cEntityPlaceholder* mLinkedPlaceholder = nullptr;
    // The level scene's record of a side-scroller character; none on maps.
    cEntityPlaceholder_SideScroller* mLinkedPlaceholder_SideScroller = nullptr;
    bool mIsActive = true;
    bool mIsActive_HasBeenSetYet = false;

    float mFollowing_MapPosition_OffsetTileX = 0;
    float mFollowing_MapPosition_OffsetTileY = 0;
    // 1 faces left (the skeleton's own x scale), -1 faces right.
    cPercChanger mPercChanger_Flip{1, 10, 0};
    cPercChanger mPercChanger_RotateY{0, 5, 0};

    cPlayer* mControlledByPlayer = nullptr;
    cPlayerData* mPlayerData = nullptr;
    cCreatureParty* mCreaturePartyData = nullptr;
    cFishingGameData* mFishingData = nullptr;
    // A player character's own inventory, made with its player data; a party creature uses its leader's, and
    // other entities carry none.
    cInventory* mInventory = nullptr;

    cEntityExtension_Automove* mExtension_Automove = nullptr;
    // Never made in this game: its dialogues are not staged (cVisualNovelManager).
    cEntityExtension_VisualNovel* mExtension_VisualNovel = nullptr;
    cEntityExtension_Mount* mExtension_Mount = nullptr;
    cEntityExtension_Status* mExtension_Status = nullptr;
    cEntityExtension_Submerge* mExtension_Submerge = nullptr;
    // The player's personal portal pair, taken from the pool.
    cEntityExtension_PortalPersonal* mExtension_PortalPersonal = nullptr;

    float mStatHP_ = 100;
    float mStatTHP = 100;

    pf::Rigidbody* mRigidbody2D = nullptr;
    pf::SortingGroup* mSortingGroup = nullptr;
    pf::Collider* mCollider = nullptr;
    pf::Vec2 mCollider_OriginalOffset;

    cEntityData* mEntityData = nullptr;
    // Tiles. The placeholder's own object while one is linked (moving the entity moves the
    // placeholder), else mMapPosition_Own.
    cMapPosition* mMapPosition = &mMapPosition_Own;
    cMapPosition mMapPosition_Own;
    // The scene position, kept in step with the scene object after every move (the camera reads it).
    pf::Vec2 mPosition;

    bool mIsDead = false;
    bool mIsFalling = false;
    bool mLegitimateKill = true;
    bool mDeleteLinkedPlaceholderOnSetActiveFalse = false;
    float mCombat_CooldownMS = 0;
    bool mAI_HasJUSTComeIntoScope = false;
    int32_t mAI_SubRoutine = 0;
    cEntity* mAI_CombatTarget = nullptr;
    cEntity* mAI_FollowTarget = nullptr;
    bool mAI_IsAttacking = false;
    bool mAI_IsLeaping = false;
    float mRandomSpeedVariationMult = 1;
    float mScale_Overall = 1;
    float mScale_MovementSpeedMult = 1;
    float mBuff_MovementSpeed = 1;
    bool mBuff_IsConfused = false;
    float mSkeletonAlphaVal = 1;
    // The alpha last given to the skeleton's colour.
    float mSkeletonAlphaApplied = 1;
    float mDeathBackupCounter = 0;
    cWaypointCurrentlyFollowing* mWaypoint_Following = nullptr;
    // The wander goal (null: none) and the time left to reach it.
    cMapPosition* mAI_WanderPosition = nullptr;
    float mAI_WanderPosition_TimeLeftToArriveThere = 0;
    pf::Vec2 mAI_AttackDirection;
    cProjectileData* mAI_AttackCurrentData = nullptr;
    // The attack this entity chose last; its spells take it over (each entity keeps its own).
    cProjectileData* mAI_LastChosenProjectileData = nullptr;
    // Projectiles that stick to or travel with this entity, parented under it.
    int32_t mParentedProjectiles_Total = 0;
    std::vector<cProjectile*> mParentedProjectiles_Array;
    pf::Vec2 mMoveToPostion_PreviousFramePosition;
    bool mMoveToPostion_PreviousFramePosition_CheckEvery2Frames = false;
    float mPathFinding_LastCheckedTilePosX = 0;
    float mPathFinding_LastCheckedTilePosY = 0;
    cPathFinding_2DTopDown_ResolvedPath* mPathFinding_ResolvedPath = nullptr;
    bool mIsMountAndBeingRiddenOn = false;

    // The last movement speed handed to the moving animation.
    float mAnimation_MovingSpeed = 0;

    // ---- Pools ----
    // The default pool; its array starts with 50 slots and grows by 10.
    inline static std::vector<cEntity*> mStaticArray = std::vector<cEntity*>(50, nullptr);
    inline static int32_t mStaticArrayTotal = 0;
    inline static int32_t mStaticArrayTotalInUse = 0;
    // Where new entities are parented: the presenter's entity node (null: scene root).
    inline static pf::Object* mParentNode_Entity = nullptr;

    static cEntity* container_SpawnNew(cUniquePrefabData* prefabDataIn);
    static cEntity* container_FindFree();
    static cEntity* container_FindFree_UNIQUEPREFAB(cUniquePrefabData* prefabDataIn);
    // A player character's entity (kept across scenes), linked to the seat when one is given.
    static cEntity* container_SpawnNew_AsPlayer(cPlayer* p);
    // A level scene's character: the entity on the record's own scene object (not pooled), made live from it; null
    // when that object carries no entity.
    static cEntity* container_SpawnNew_SideScroller(cEntityPlaceholder_SideScroller* placeholderIn);
    static void container_ClearAll_ExceptPlayers();
    static void container_Spine_SetAllVisible(bool) {}
    // A template pool's next length: x 1.8 truncated, but always at least one more slot.
    static int container_GrownLength(int lengthIn);
    // Forgets every pool entry (their objects are gone: tests and leaving the program).
    static void resetAllForTest();

    ~cEntity() override;
    void onDestroy() override;
    void fixedUpdate() override;
    void update() override;

    // ---- Lifecycle ----
    void initFromJustSpawned();
    void setActive(bool valIn);
    bool initFromNewData(cEntityPlaceholder* placeholderIn, bool setActiveNow, bool isCreatureParty);
    // The first time keeps where the scene placed it as its spawn point; later it goes back there, whole again.
    bool initFromNewData_SideScroller(cEntityPlaceholder_SideScroller* placeholderIn);
    void resetGenericValuesFromInit();
    void setAsPlayer();
    // Without a record the entity makes its own, which it keeps until a leader adopts it.
    void setAsCreatureParty(cEntityData* d, cFactionData* f, cCreatureParty* c);
    // Hands over the record setAsCreatureParty made, when c is that record; else none.
    std::unique_ptr<cCreatureParty> creatureParty_ReleaseOwned(const cCreatureParty* c);
    void player_SetAsCurrentlyControlling(cPlayer* p);
    void player_RemoveControllingPlayer(cPlayer* p);
    void setActive_FalseIfNotPlayerOrCreatureParty(bool alsoDropAutomoveOfParty);
    void resetFromJustTeleported(bool resetInterruptTracks);
    void resetFromRespawn(float hpShareIn);
    void sceneChange_PrepareForSceneChange();
    void sceneChange_ResyncFromSceneChange();
    void setPlaceholderState(int32_t stateIn);
    int32_t getPlaceholderState() const;

    // ---- Physics step ----
    void update_ManualLoop_Fixed();
    void update_ManualLoop_Fixed_2DRPG();
    // velocity = movement vector x the player or non-player speed (top-down: no z).
    void setRigidbyVelocity(pf::Vec2 movementIn, float extraMultIn);
    void setRigidbyVelocityZero();
    // Lists a projectile and hangs it under this entity; none is ignored.
    void parentedProjectile_Add(cProjectile* p);
    // Ends every listed projectile that still hangs under this entity and empties the list.
    void parentedProjectile_RemoveAll();
    // The death gives no rewards: the entity and its placeholder, so a respawned body from it does not count either.
    void setLegitimateKill_False();
    // Player characters note where they stand as the place a fall returns them to; nothing for others.
    void setLastKnownSafePositionAsCurrent();
    pf::Vec2 getRigidbodyVelocity() const { return mVelocity; }
    float getMovementSpeed_Player(float extraMultIn) const;
    float getMovementSpeed_NonPlayer(float extraMultIn) const;
    float getSubmergeMult() const;
    void terrain_UpdateCurrent(bool doRippleIn);
    void flip_Set(bool isLeft);
    void flip_CopyFrom(float targetIn);
    void flip_Update();
    void flip_RotateY(float yDirIn);
    void flip_RotateY_Reset(bool forceIn);
    void setSortingOrder(float extraTileOffsetY);
    void setSortingOrder_Manual(int32_t orderIn);
    void setSortingLayer(int32_t layerIn);
    void footPosition_Set();
    bool roll_Player_CanRoll() const;
    bool roll_Player_RequestRoll(pf::Vec2 directionIn);
    bool jump_CanJump() const { return false; }
    // This game never jumps (RULE_ENTITY_CANJUMP is off), so the request does nothing.
    void jump_RequestJump() {}

    // ---- Queries and small helpers ----
    // Fit to act and to be acted on: active, alive unless death is not counted, not falling, and no map or stage
    // change under way (its fade to black).
    bool isOK(bool includeDeath) const;
    // Damage must not touch it.
    bool isImmortal() const;
    // The map health bar; one is taken from the pool when missing and createIfNull is set.
    cMapHPBar* mapHPBar_Get(bool createIfNull);
    // Gives a pooled bar back to its pool; a bar of the entity's own template is only hidden and kept.
    void mapHPBar_Remove();
    cMapHPBar* mMapHPBar = nullptr;
    // The name label; one is taken from the pool when missing and createIfNull is set, else it is shown again.
    cMapText_EntityName* entityName_Get(bool createIfNull);
    // Gives the label back when it is still ours.
    void entityName_Remove();
    void entityName_SyncToCreatureName();
    void entityName_SyncAsSummon();
    void entityName_SyncAsRandomMiniBoss();
    // A player character shows its player name unless a seat steers it in one-player mode; its map
    // health bar goes either way, since its health shows on the statistics panels.
    void syncPlayer_EntityNameAndHPBarFromChange();
    // The named character's name, else the player's name, else the body's name.
    std::string getName_CharacterNameIfPossible() const;
    // The named character of the linked placeholder, or none.
    cCharacterData* getCharacter() const;
    bool hasCharacterData() const { return getCharacter() != nullptr; }
    // A party creature's own level, else its body's.
    int32_t getLevel_NPC() const;
    cMapText_EntityName* mEntityName = nullptr;
    bool isPlayer() const { return mPlayerData != nullptr; }
    bool isCreatureParty() const { return mCreaturePartyData != nullptr; }
    // A seat's player character fishes while its fishing data is past the resting state.
    bool isFishing() const;
    // The lure a fishing character has out (the camera keeps it in view), or null.
    pf::Object* fishing_GetActiveLure() const;
    // Riding a mount character; a minecart rider is not mounted (it keeps its own clips and checks).
    bool isInMount() const;
    bool isBoss() const;
    // Player characters and party creatures never leave the map with the camera.
    bool shouldBePermanentlyOnMap_2DRPG() const { return mPlayerData || mCreaturePartyData; }
    cFactionData* getFaction() const;
    bool getFaction_IsImmortal() const;
    bool isFriendlyWith(const cEntity* otherIn) const;
    // Active and with a combat target or attacking.
    bool isInCombat() const { return mIsActive && (mAI_CombatTarget || mAI_IsAttacking); }
    bool hasStatus(const cStatusData* statusIn) const;
    bool combat_Cooldown_CanAttack() const;
    bool combat_Cooldown_CanAttack_SpellOnly() const;
    void combat_Cooldown_Reset(float extraMultIn);
    // The entity's statistics: movement buff, confusion and skeleton alpha start over, the player
    // character's record recalculates, then every active status adds its buffs at its strength.
    void recalc_Entity(bool resyncWindowsIn);
    // One buff into the entity's statistics, its amount times multIn; weapon buffs leave the attack values to the
    // weapon hit record. A null buff does nothing.
    void recalc_CalcFromBuff(const cBuff* buffIn, bool isWeaponIn, float multIn);
    // The status list: a player character or creature member owns its own; a map entity uses (and makes)
    // its placeholder's, so statuses outlive the live entity; anything else has none.
    cEntityExtension_Status* status_GetCreateIfNull();
    // Ends every status without recalculating.
    void status_Reset_DontRecalcEntity(bool syncGUINow);
    // Sets a new wander goal (drawn by the AI); null drops it.
    void wander_Set(const cMapPosition* p);
    bool waypoint_HasOverride() const { return mWaypoint_Following && mWaypoint_Following->hasOverride(); }
    pf::Vec2 getPosition() const { return mPosition; }
    // Moves the entity (object and body, and the tile position unless told not to) at once.
    void setOrmetPosition(pf::Vec2 v, bool updateMapPositionIn = true);
    // The tile position follows the scene object (after the physics moved it).
    void syncMapPositionFromScene();
    // Only the cached scene position follows the object (the tile position is left as it was).
    void syncScenePosition();
    // A found path replaces any automatic movement; removing frees it for reuse when it is still ours.
    void pathFinding_Set(cPathFinding_2DTopDown_ResolvedPath* p);
    void pathFinding_Remove();
    // The automatic movement, made when missing and asked to; asking to make one drops the wander goal.
    cEntityExtension_Automove* automove_Get(bool createIfMissing = true);
    // The entity's own route follower (a player character on a story route), made when missing.
    cWaypointCurrentlyFollowing* waypoint_Get();
    // Lets go of the route follower; the next waypoint_Get starts a fresh one with no route.
    void waypoint_Discard() { mWaypoint_Following = nullptr; }
    // The entity's portal pair, else a closed one from the pool linked to it.
    cEntityExtension_PortalPersonal* portalPersonalExtension_Get();
    // Closes the pair with its map objects and drops it.
    void portalPersonalExtension_Delete();
    // The riding state, made when missing; deleting lets go of what was ridden.
    cEntityExtension_Mount* mountExtension_Get();
    void mountExtension_Delete();
    void automove_Delete();

    // ---- Animation (the skeleton's animations and events) ----
    void animation_Reset();
    void animation_SetMoving(float speedIn);
    void animation_SetDead(bool valIn, bool atOnceIn);
    void animation_SetDead_CanBeRevived(bool valIn, bool atOnceIn);
    void animation_SetLeap();
    // "entity_Falling" then "entity_Idle" on a sprite-framed body; a skeleton has no fall of its own.
    void animation_PlayFalling();
    void animation_PlayMount_Entering();
    void animation_PlayMount_Idle();
    void animation_PlayMount_Idle_RidingMapObject();
    void animation_PlayMount_Exit();
    void animation_PlayPortal();
    void animation_PlayerOnly_PlayAbilityCast_DontDoIfAlreadyAttackingOrLeaping(bool setAttackingIn);
    void animation_NPC_PlayAbilityCast_DontDoIfAlreadyAttackingOrLeaping(bool setAttackingIn);
    void animation_SetCurrentSpine_AsWorldMap() {}
    void animation_OrmetAnimationHelper_FinishedAnimation() {}
    void animation_SetAllAnimationsPaused(bool) {}
    void blink_Update(bool forceIn);
    void syncPlayer_AnimationDeadOrIdleFromEnterGame(bool atOnceIn);
    void spine_SetVisible(bool valIn);
    // The skeleton's event handler: footsteps, hits, the end of a death, the stages of a mount.
    void anim_HandleEvent(pf::TrackEntry* entryIn, const std::string& eventNameIn);
    void submerge_DoFootstepSplashIfSubmerged();
    // Sinks into shallow water (or rises out of it), gradually unless atOnce; ripple: a water ripple at the feet.
    void submerge_Request(bool activeIn, bool atOnce, bool ripple);
    bool submerge_IsSubmerged_EnoughToCancelSprint() const;
    float submerge_GetMovementMult() const { return getSubmergeMult(); }
    // The skeleton and the collider sit lower by the submersion (a fully submerged entity by 0.24 of a tile).
    // Re-places the skeleton and collider for the submersion; with the flag also switches the water mask and the
    // skeleton's masking to match whether the entity is wet.
    void submerge_SyncSpinePosition(bool setMaskingModeNow);
    // Skeleton speed follows the game-timer multiplier of this entity's kind; cheap unless it changed.
    void spine_SyncTimeScale();
    // The skeleton's object (the template's, else child 0), or null.
    pf::Object* spineObject() const;

private:
    pf::Vec2 mVelocity;
    float mSpineRotationZ = 0;
    std::unique_ptr<cPlayerData> mPlayerData_Owned;
    // The list of a player character or creature member (map entities borrow their placeholder's).
    std::unique_ptr<cEntityExtension_Status> mExtension_Status_Owned;
    // The carried inventory of a player character or creature member.
    std::unique_ptr<cInventory> mInventory_Owned;
    std::unique_ptr<cCreatureParty> mCreaturePartyData_Owned;
    std::unique_ptr<cSpineHelper> mSpineHelper_Base_Owned;
    std::unique_ptr<cMapPosition> mAI_WanderPosition_Owned;
    // Plays the moving animation; "idle", "walk" or "run" by speed at the given playback speeds.
    void playMoving(const char* nameIn, float speedIn, float mixIn);
    std::unique_ptr<cEntityExtension_Automove> mExtension_Automove_Owned;
    std::unique_ptr<cEntityExtension_Mount> mExtension_Mount_Owned;
    std::unique_ptr<cEntityExtension_Submerge> mExtension_Submerge_Owned;
    std::unique_ptr<cWaypointCurrentlyFollowing> mWaypoint_Following_Owned;
    // Where the skeleton and the collider sit when dry (taken at the first submersion).
    bool mSubmerge_StartTaken = false;
    float mSubmerge_SpineStartY = 0;
    pf::Vec2 mSubmerge_ColliderStartOffset;
    // Which pool holds this entity (null: the default pool), so a destroyed object leaves it.
    cUniquePrefabData* mPool = nullptr;
    bool mInPool = false;

    void applyFlipToSpine(bool facingMoved, bool tiltMoved);
    static cEntity* spawnInto(const std::string& templatePath, bool isPlayerTemplate);
};
