/*
 * Fills in one attack row through chained calls: each builder overwrites its own fields and
 * returns this. Most calls are independent, so their order is free and a repeat replaces the
 * earlier values. crHitData is the exception: it gathers values for several elements in one lazily
 * made block, so there a later call can change what an earlier one left.
 */
#include "combat/cProjectileData.h"

#include "combat/cCombat_WeaponHitData.h"
#include "combat/cElementData.h"
#include "combat/cElementStats.h"
#include "entities/cSpineHelper_TrackAnimContainer.h"
#include "rules/cAction.h"

// Defaulted here, not in the header, because the unique_ptr to cCombat_WeaponHitData_Sub needs the
// complete type to delete it.
cProjectileData::cProjectileData() = default;
cProjectileData::~cProjectileData() = default;

cProjectileData* cProjectileData::crDamageMult(float damageMultIn) {
    mCombat_DamageMult = damageMultIn;
    return this;
}

cProjectileData* cProjectileData::crHitData(cElementData* e, float amount, float mult) {
    // Made once and kept, so further calls add elements. This precedes the index check, so even a
    // null element leaves the row with hit data.
    if (!mCombat_HitData) mCombat_HitData = std::make_unique<cCombat_WeaponHitData_Sub>();
    const int id = e ? e->mIndexInDatabase : -1;
    if (id < 0 || id >= cElementStats::TOTAL) return this;
    cElementStats& s = mCombat_HitData->mElementStats_Attack;
    s.mStat[id] = amount;
    s.mStat_MULT[id] = mult;
    // An element attack also carries a magical part.
    if (id != cElementStats::ELEMENT_PHYSICAL && id != cElementStats::ELEMENT_MAGICAL) {
        // With amount 10 and mult 1.5, Magical gets 8 and 1.2. These assignments replace earlier
        // Magical values, so a separate Magical call must come after this one to hold.
        s.mStat[cElementStats::ELEMENT_MAGICAL] = 0.8f * amount;
        s.mStat_MULT[cElementStats::ELEMENT_MAGICAL] = 0.8f * mult;
    }
    mCombat_Element = e;
    return this;
}

cProjectileData* cProjectileData::setCanHitDeadEntites() {
    mBehaviour_CanHitDeadEntities = true;
    return this;
}

cProjectileData* cProjectileData::setHoming_TeleportToSourceEntity_IfDelayedAndWhenReady_FALSE() {
    mBehaviour_Homing_TeleportToSourceEntity_IfDelayedAndWhenReady = false;
    return this;
}

cProjectileData* cProjectileData::setHoming_DestroyOnRealTargetHit_FALSE() {
    mBehaviour_Homing_DestroyOnRealTargetHit = false;
    return this;
}

cProjectileData* cProjectileData::setAutoSetColliderEnabledOnActive_FALSE() {
    mBehaviour_AutoSetColliderEnabledOnActive = false;
    return this;
}

cProjectileData* cProjectileData::setRotationRandomiseOnInit(bool randomiseDir, float minMult, float maxMult) {
    mBehaviour_Rotation_OverTime_RandomiseDir = randomiseDir;
    mBehaviour_Rotation_OverTime_RandomiseMultOnInit_Min = minMult;
    mBehaviour_Rotation_OverTime_RandomiseMultOnInit_Max = maxMult;
    return this;
}

cProjectileData* cProjectileData::setSpawningOffset(float minX, float maxX, float minY, float maxY,
                                                    bool if2dRPG_DontSpawnIfBlackOrWall) {
    // The bounds are stored unchecked. The parameters run X pair then Y pair, and as all are
    // floats, swapped arguments still compile.
    mSpawning_RandomOffset_Enabled = true;
    mSpawning_RandomOffset_2DRPG_DontDoIfOnMapBlackOrWall = if2dRPG_DontSpawnIfBlackOrWall;
    mSpawning_RandomOffset_PlusMinus_OrmetUnits_MinX = minX;
    mSpawning_RandomOffset_PlusMinus_OrmetUnits_MaxX = maxX;
    mSpawning_RandomOffset_PlusMinus_OrmetUnits_MinY = minY;
    mSpawning_RandomOffset_PlusMinus_OrmetUnits_MaxY = maxY;
    return this;
}

cProjectileData* cProjectileData::setSpriteColor(const cColor& colIn) {
    // Assigning fills the optional, so white also counts as an override; only a row without this
    // call has none.
    mAppearance_SpriteColorOverride = colIn;
    return this;
}

cProjectileData* cProjectileData::setSpineSkinName(const std::string& spineSkinIn) {
    mAppearance_Spine_SkinName_CanBeNull = spineSkinIn;
    return this;
}

cProjectileData* cProjectileData::setNPCSpellData(
    int32_t levelRequirementIn, int32_t scriptedAttackConclusion, int32_t numberOfProjectiles,
    float delayPerPRojectileIteration, cSpineHelper_ManualSkin_EfficientSlot* spineAttachment_EfficientSlot,
    std::vector<std::string> spineAttachment_EfficientSlot_AttachmentNames, float summonDurationMultIn) {
    mNPCSpell_LevelRequirement = levelRequirementIn;
    mNPCSpell_ScriptedAttack_Conclusion = scriptedAttackConclusion;
    mNPCSpell_NumberOfProjectiles = numberOfProjectiles;
    mNPCSpell_DelayPerProjectileIteration = delayPerPRojectileIteration;
    // Held as a plain pointer: the row doesn't own the slot, which must outlive it.
    mNPCSpell_SpineAttachmentNames_Special_EfficientSlot = spineAttachment_EfficientSlot;
    mNPCSpell_SpineAttachmentNames_Special = std::move(spineAttachment_EfficientSlot_AttachmentNames);
    mNPCSpell_Summon_DurationMult = summonDurationMultIn;
    return this;
}
