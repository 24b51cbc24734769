/*
 * Keeps the table of bodies and what hangs on it: the journal order, the prefab pools and the
 * summon pick lists. setArraySize comes first, as uniquePrefab_ResolveFromPrefab returns null
 * until pool slots are laid out. Then cr appends the rows one by one, runs the formulas on each
 * and enters it in the journal if asked. summon_FillCollections sorts the rows present when it
 * runs, so it belongs after the last cr. mData owns the rows; the journal and the pick lists only
 * refer to them.
 */
#include "entities/DBEntity.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/cGameSettings.h"

#include "combat/cFormulaManager.h"
#include "combat/cFormulaManagerBH.h"
#include "core/cGameSettings.h"
#include "core/cUniquePrefabData.h"
#include "entities/cSpineHelper_ManualSkin.h"
#include "entities/cSpineHelper_ManualSkin_Data.h"
#include "platform/Atlas.h"
#include "platform/Templates.h"

// The row table only gets room reserved, so mData.size() still counts the rows made. The journal
// and pool arrays are filled with nulls instead and need their own totals to tell used slots from
// free ones. A size of 0 or less leaves mArraySize at 0, so a later call can still set it.
void DBEntity::setArraySize(int sizeIn, int unqiuePrefabDataSizeIn) {
    const size_t n = static_cast<size_t>(sizeIn > 0 ? sizeIn : 0);
    if (mArraySize == 0) {
        mArraySize = static_cast<int32_t>(n);
        mData.reserve(n);
    }
    if (mHuntingJournal_OrderedEntityData.empty()) mHuntingJournal_OrderedEntityData.assign(n, nullptr);
    if (unqiuePrefabDataSizeIn > 0 && mUniquePrefabData.empty())
        mUniquePrefabData.assign(static_cast<size_t>(unqiuePrefabDataSizeIn), nullptr);
}

cEntityData* DBEntity::getSafe(int indexIn) {
    // The bound is the number of rows made, not the capacity: with room for 500 and 3 rows made,
    // index 3 gives null.
    if (indexIn < 0 || indexIn >= static_cast<int>(mData.size())) return nullptr;
    return mData[static_cast<size_t>(indexIn)].get();
}

// Takes a position in the journal, not a row index. Slots from the total upward are still null,
// and the size check covers an array shorter than the total.
cEntityData* DBEntity::getSafe_HuntingJournal(int indexIn) {
    if (indexIn < 0 || indexIn >= mHuntingJournal_OrderedEntityData_Total ||
        indexIn >= static_cast<int>(mHuntingJournal_OrderedEntityData.size()))
        return nullptr;
    return mHuntingJournal_OrderedEntityData[static_cast<size_t>(indexIn)];
}

void DBEntity::resetToEmpty_ForNewGame() {
    // Rows are reset in place and none is removed, so indices and stored pointers stay valid.
    for (int i = 0; i < mTotal; ++i)
        if (mData[static_cast<size_t>(i)]) mData[static_cast<size_t>(i)]->resetToEmpty_ForNewGame();
}

cUniquePrefabData* DBEntity::uniquePrefab_ResolveFromPrefab(const std::string& prefabIn, int arraySizeInIfNew) {
    // Slots below the total are filled, so no null check is needed. A pool found here keeps the
    // size it was made with; arraySizeInIfNew counts only for a new one.
    for (int i = 0; i < mUniquePrefabData_Total; ++i)
        if (mUniquePrefabData[static_cast<size_t>(i)]->mPrefab == prefabIn)
            return mUniquePrefabData[static_cast<size_t>(i)];
    if (mUniquePrefabData_Total >= static_cast<int32_t>(mUniquePrefabData.size())) {
        // The capacity is part of the table's set-up; a body beyond it falls back to the default pool.
        return nullptr;
    }
    // The record gets its slot number as its id, so the total may rise only after this line has
    // read it.
    mOwnedPrefabData.push_back(std::make_unique<cUniquePrefabData>(mUniquePrefabData_Total));
    cUniquePrefabData* u = mOwnedPrefabData.back().get();
    mUniquePrefabData[static_cast<size_t>(mUniquePrefabData_Total++)] = u;
    u->mPrefab = prefabIn;
    u->init_AsEntity(arraySizeInIfNew);
    // Every entity template carries a skeleton; only the missing one has none.
    u->mIsSpineBased = !prefabIn.empty();
    return u;
}

cEntityData* DBEntity::cr(
    cEntityData*& refIn, bool isBoss, std::vector<cItemDrop> dropDataIn, std::string_view spriteNameIn,
    int shadowOffsetX, int shadowOffsetY, float speedMultIn, int levelIn, int baseTypeIn, int aiTypeIn,
    cItemData* projectileItemDataIn, float projectileChanceMultIn, float leapChanceMultIn_0ForNone, bool /*isPlayerIn*/,
    cAudioCollection_Entity* audioCollectionIn, std::shared_ptr<cAction> actionOnDeathIn, float jumpVelocityMultIn,
    std::string_view nameIn, float turretSpeedIn, std::string_view dialogueSpriteNameIn, float attackCooldownMult,
    const std::string& prefabIn, cUniquePrefabData* uniquePrefabDataIn, std::string_view spineSkinName_Base,
    cProjectileData_Container* combatDataIn, std::shared_ptr<cSpineHelper_TrackAnimContainer> spineAnim_OnInitIn,
    std::vector<std::shared_ptr<cSpineHelper_ManualSkin_Data>> manualSkinDataIn, cFactionData* factionIn,
    std::string_view entitySprite_GUIONLY, bool includeInHuntingJournal) {
    // Each row is its own heap object, so the pointer handed out through refIn survives later
    // growth of mData.
    mData.push_back(std::make_unique<cEntityData>());
    cEntityData* d = mData.back().get();
    refIn = d;

    d->mBaseType = baseTypeIn;
    // Equals the row's position in mData because both grow by one per call; mTotal is raised at
    // the very end.
    d->mIndexInContainer = mTotal;
    d->mShadowOffsetX = shadowOffsetX;
    d->mShadowOffsetY = shadowOffsetY;
    d->mAIType = aiTypeIn;
    d->mProjectileItemData = projectileItemDataIn;
    d->mProjectileChanceMult = projectileChanceMultIn;
    d->mLeapingChanceMult = leapChanceMultIn_0ForNone;
    d->mLevel = levelIn;
    d->mSpeedMult = speedMultIn;
    d->mTurretSpeed = turretSpeedIn;
    d->mDialogueSpriteName = std::string(dialogueSpriteNameIn);
    d->mAttackCooldownMult = attackCooldownMult;
    d->mUniquePrefab = prefabIn;
    d->mUniquePrefabData = uniquePrefabDataIn;
    d->mSpineSkinName_Base = std::string(spineSkinName_Base);
    d->mFaction = factionIn;
    d->mSpriteNameGUIOnly = std::string(entitySprite_GUIONLY);
    d->mIsBoss = isBoss;
    d->mAudioCollection = audioCollectionIn ? audioCollectionIn : mDefaultAudioCollection;
    d->mDropData = std::move(dropDataIn);
    d->mAction_OnDeath = std::move(actionOnDeathIn);
    d->mCombatData = combatDataIn;
    d->mSpineAnim_OnInit = std::move(spineAnim_OnInitIn);
    if (!manualSkinDataIn.empty())
        d->mSpine_ManualSkin = std::make_shared<cSpineHelper_ManualSkin>(std::move(manualSkinDataIn));
    // A name the atlas lacks is no error: mSpriteNameGUIOnly keeps the name and no sprite is
    // assigned.
    if (!entitySprite_GUIONLY.empty() && cGameSettings::mSpriteAtlas_GameEntity_GUIOnly &&
        cGameSettings::mSpriteAtlas_GameEntity_GUIOnly->has(entitySprite_GUIONLY))
        d->mSprite_GUIOnly = cGameSettings::mSpriteAtlas_GameEntity_GUIOnly->get(entitySprite_GUIONLY);
    d->mJumpVelocityMult = jumpVelocityMultIn;

    // The melee value is derived from the projectile value: the order is fixed.
    if (cFormulaManager::mInstance) {
        // The formulas receive the row itself, so a field they depend on has to be stored before
        // this point. Without a formula manager the attack values, and the health further down,
        // keep the defaults of cEntityData.
        d->mAttackProjectile =
            cFormulaManager::mInstance->calcEntityDataAttack_Enemy_Projectile_InitialStoredIntoEntityData(d);
        d->mAttackMelee =
            cFormulaManager::mInstance
                ->calcEntityDataAttack_Enemy_Melee_InitialStoredIntoEntityData_ENSURECALCPROJECTILEFIRST(d);
    }

    // Sprite variations _00.._09, _10, _11 ... up to the first missing name.
    mSpritesForLoading.clear();
    pf::Atlas* atlas = cGameSettings::mSpriteAtlas_GameEntity;
    if (!spriteNameIn.empty() && atlas) {
        for (int n = 0; n < SPRITESFORLOADING_MAX; ++n) {
            // Variation 3 of "wolf" is "wolf_03" and variation 12 is "wolf_12". With _00, _01 and
            // _03 in the atlas the loop stops at _02 and the row gets 2 sprites, so numbering must
            // have no gaps. fmt::runtime is needed because the format is picked at run time.
            const std::string name = fmt::format(fmt::runtime(n < 10 ? "{}_0{}" : "{}_{}"), spriteNameIn, n);
            if (!atlas->has(name)) break;
            mSpritesForLoading.push_back(atlas->get(name));
        }
        d->mSpriteData = mSpritesForLoading;
        d->mSpriteVarations = static_cast<int32_t>(mSpritesForLoading.size());
    }

    // The stored total health reads the level and AI type set above.
    if (cFormulaManager::mInstance)
        d->mStatTHP = isBoss ? cFormulaManager::mInstance->calcTHP_Enemy_InitialStoredIntoEntityData_Boss(d)
                             : cFormulaManager::mInstance->calcTHP_Enemy_InitialStoredIntoEntityData(d);

    if (!nameIn.empty()) d->mName = std::string(nameIn);
    d->mHuntingJournal_IncludedInHuntingJournal = includeInHuntingJournal;
    if (includeInHuntingJournal) {
        // Grows the journal by one slot when setArraySize made it too short or was not called.
        if (mHuntingJournal_OrderedEntityData_Total >= static_cast<int32_t>(mHuntingJournal_OrderedEntityData.size()))
            mHuntingJournal_OrderedEntityData.resize(static_cast<size_t>(mHuntingJournal_OrderedEntityData_Total) + 1);
        // Journal positions follow creation order among included rows only: if rows 0 and 2 are
        // included and row 1 is not, row 2 sits at position 1.
        mHuntingJournal_OrderedEntityData[static_cast<size_t>(mHuntingJournal_OrderedEntityData_Total++)] = d;
    }
    ++mTotal;
    return d;
}

// Starts from empty lists, so it can be run again after rows were added without entering any
// twice.
void DBEntity::summon_FillCollections() {
    mSummonEntityDataCollection.clear();
    for (int i = 0; i < cGameSettings::SUMMON_TOTAL_COLLECTIONS_OF_LEVELS; ++i)
        mSummonEntityDataCollection.emplace_back(40);
    const int last = cGameSettings::SUMMON_TOTAL_COLLECTIONS_OF_LEVELS - 1;
    for (int i = 0; i < mTotal; ++i) {
        cEntityData* d = mData[static_cast<size_t>(i)].get();
        if (!d || !d->captureDefence_CanBeCaptured() || d->mIsBoss) continue;
        // The float cast keeps the fraction that integer division would drop: level 40 gives 2.67
        // and goes to list 2. Level 150 gives 10, one past the tenth list, so the clamp puts it
        // and higher levels in the last one.
        const int list = std::clamp(static_cast<int>(static_cast<float>(d->mLevel) / 150.0f * 10.0f), 0, last);
        mSummonEntityDataCollection[static_cast<size_t>(list)].add(d);
    }
}

// Pointers that callers received through refIn are not cleared here, so the rows must be built
// again before those are used.
void DBEntity::resetAllForTest() {
    mSummonEntityDataCollection.clear();
    mData.clear();
    // Back at 0 so that the next setArraySize takes effect.
    mArraySize = 0;
    mTotal = 0;
    mHuntingJournal_OrderedEntityData.clear();
    mHuntingJournal_OrderedEntityData_Total = 0;
    mUniquePrefabData.clear();
    mOwnedPrefabData.clear();
    mUniquePrefabData_Total = 0;
    mEntityData_PlayerStartingDataArray.clear();
    mDefaultAudioCollection = nullptr;
}
