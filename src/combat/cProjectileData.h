#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/cColor.h"

class cAction;
class cAudioClipGroup;
class cCombat_WeaponHitData_Sub;
class cElementData;
class cSpineHelper_ManualSkin_EfficientSlot;
class cSpineHelper_TrackAnimContainer;
class cUniquePrefabData;

// One attack row of the projectile table: a missile, a spell effect or the invisible hit box a swing, leap, mining
// swing or fishing cast puts in front of the attacker. Rows are made once at load by the table's cr and live for the
// whole run; everything else holds references to them. The builder operations return the row so calls chain.
class cProjectileData {
public:
    cUniquePrefabData* mUniquePrefabData = nullptr;
    int32_t mIndexInContainer = 0;
    int32_t mBase_Type = 0;
    // Counts as ranged when a set is asked for melee or ranged, and in the backstab multiplier.
    bool mBase_IsRangedAttack = false;
    // Chance that the pick takes the row when it reaches it; also ranks the set's defaults.
    float mBase_Probability = 1;
    bool mDestroy_OnEnemyHit = false;
    bool mDestroy_OnMapObjectHit = true;
    // Also: when false, non-player entities on tiles hidden from view are spared.
    bool mDestroy_OnTerrainHit = true;
    // Seconds, before the spawn's lifespan factor.
    float mBehaviour_Lifespan = 1;
    float mBehaviour_Velocity_0IfStatic = 0;
    float mBehaviour_Scale = 0;
    // Growth per second.
    float mBehaviour_Scaling_OverTime_0IfNone = 0;
    float mBehaviour_Rotation_OverTime_0IfNone = 0;
    bool mBehaviour_Rotation_OverTime_RandomiseDir = false;
    float mBehaviour_Rotation_OverTime_RandomiseMultOnInit_Min = 0;
    float mBehaviour_Rotation_OverTime_RandomiseMultOnInit_Max = 0;
    // Scene units along the direction on spawn.
    float mBehaviour_ProjectForwardsOnCreation_ByAmount = 0;
    bool mBehaviour_ParentToSourceEntity = false;
    // Reviving rows: they hit dead entities and their homing drops living targets.
    bool mBehaviour_CanHitDeadEntities = false;
    // Seconds between collider off-and-on, so entities still overlapping are hit again; 0 never.
    float mBehaviour_ReEnableCollisionEveryMS = 0;
    bool mBehaviour_AutoSetColliderEnabledOnActive = true;
    bool mBehaviour_Homing_Enabled = false;
    bool mBehaviour_Homing_FollowDirection = false;
    bool mBehaviour_Homing_AllowHitOtherEntities = false;
    bool mBehaviour_Homing_TeleportToSourceEntity_IfDelayedAndWhenReady = true;
    bool mBehaviour_Homing_DestroyOnRealTargetHit = true;
    bool mSpawning_RandomOffset_Enabled = false;
    bool mSpawning_RandomOffset_2DRPG_DontDoIfOnMapBlackOrWall = false;
    float mSpawning_RandomOffset_PlusMinus_OrmetUnits_MinX = 0;
    float mSpawning_RandomOffset_PlusMinus_OrmetUnits_MinY = 0;
    float mSpawning_RandomOffset_PlusMinus_OrmetUnits_MaxX = 0;
    float mSpawning_RandomOffset_PlusMinus_OrmetUnits_MaxY = 0;
    std::shared_ptr<cSpineHelper_TrackAnimContainer> mAppearance_Spine_ExtraAnimation;
    // Empty keeps the template's skin.
    std::string mAppearance_Spine_SkinName_CanBeNull;
    bool mAppearance_UseDefaultSpriteIfNoneSpecified = true;
    bool mAppearance_SetRotationToDirection = false;
    // The attacker's clip; its hit event makes the projectile.
    std::string mAppearance_LinkedEntityAnimationName;
    std::optional<cColor> mAppearance_SpriteColorOverride;
    std::shared_ptr<cAction> mProcess_Action_OnHitEntity;
    bool mProcess_CanProcessImportantMapObjects = false;
    // None or Physical counts as physical.
    cElementData* mCombat_Element = nullptr;
    std::unique_ptr<cCombat_WeaponHitData_Sub> mCombat_HitData;
    float mCombat_DamageMult = 1;
    int32_t mNPCSpell_LevelRequirement = -1;
    int32_t mNPCSpell_ScriptedAttack_Conclusion = 0;
    int32_t mNPCSpell_NumberOfProjectiles = 1;
    float mNPCSpell_DelayPerProjectileIteration = 0;
    float mNPCSpell_Summon_DurationMult = 1;
    cSpineHelper_ManualSkin_EfficientSlot* mNPCSpell_SpineAttachmentNames_Special_EfficientSlot = nullptr;
    std::vector<std::string> mNPCSpell_SpineAttachmentNames_Special;
    cAudioClipGroup* mAudioSFX_Create = nullptr;
    cAudioClipGroup* mAudioSFX_Idle = nullptr;
    float mAudioSFX_VolMult = 1;

    cProjectileData();
    ~cProjectileData();
    cProjectileData(const cProjectileData&) = delete;
    cProjectileData& operator=(const cProjectileData&) = delete;

    cProjectileData* crDamageMult(float damageMultIn);
    // Sets element e's attack value and multiplier; an element other than Physical and Magical also sets the Magical
    // entries to 0.8 of them. The row's element moves to e.
    cProjectileData* crHitData(cElementData* e, float amount, float mult);
    cProjectileData* setCanHitDeadEntites();
    cProjectileData* setHoming_TeleportToSourceEntity_IfDelayedAndWhenReady_FALSE();
    cProjectileData* setHoming_DestroyOnRealTargetHit_FALSE();
    cProjectileData* setAutoSetColliderEnabledOnActive_FALSE();
    cProjectileData* setRotationRandomiseOnInit(bool randomiseDir, float minMult, float maxMult);
    cProjectileData* setSpawningOffset(float minX, float maxX, float minY, float maxY,
                                       bool if2dRPG_DontSpawnIfBlackOrWall);
    cProjectileData* setSpriteColor(const cColor& colIn);
    cProjectileData* setSpineSkinName(const std::string& spineSkinIn);
    cProjectileData* setNPCSpellData(int32_t levelRequirementIn, int32_t scriptedAttackConclusion,
                                     int32_t numberOfProjectiles, float delayPerPRojectileIteration,
                                     cSpineHelper_ManualSkin_EfficientSlot* spineAttachment_EfficientSlot,
                                     std::vector<std::string> spineAttachment_EfficientSlot_AttachmentNames,
                                     float summonDurationMultIn);
};
