#include "content/DBEntityBH.h"

#include <algorithm>
#include <string>

#include "ambience/cAudioSFXBH.h"
#include "combat/cElementStats.h"
#include "content/DBElementBH.h"
#include "content/DBFactionBH.h"
#include "content/DBItemBH.h"
#include "content/DBProjectileBH.h"
#include "core/cColor.h"
#include "core/cGameSettings.h"
#include "core/cSpawnManager.h"
#include "core/cUtil.h"
#include "entities/cAIManager.h"
#include "entities/cEntity.h"
#include "entities/cPlayerData.h"
#include "entities/cSpineHelper_HumanNPCSkin.h"
#include "entities/cSpineHelper_ManualSkin_Data.h"
#include "entities/cSpineHelper_TrackAnimContainer.h"
#include "platform/Atlas.h"

DBEntityBH::DBEntityBH() {
    mInstance = this;
    mSpecificClassInstance = this;
}

DBEntityBH::~DBEntityBH() {
    if (mInstance == this) mInstance = nullptr;
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
}

void DBEntityBH::resetAllForTest() {
    for (cEntityData** row : mNamedRows)
        *row = nullptr;
    mNamedRows.clear();
    mCurrentEntity = nullptr;
    mPreviouslyUsed_EntityData = nullptr;
    mPreviouslyUsed_UniquePrefabData = nullptr;
    mPreviouslyUsed_Prefab.clear();
    mPreviouslyUsed_SkinIndex = 0;
    mCurrentAudioCollection = nullptr;
    mDoingBosses = false;
}

float DBEntityBH::spellChance(int levelIn, float spellRateIn) {
    return std::clamp(static_cast<float>(levelIn) / 250.0f * 0.3f * spellRateIn + 1.0f, 0.05f, 10.0f);
}

int DBEntityBH::spellTierCount(int levelIn) {
    if (levelIn <= DBProjectileBH::SPELLS_TIER_LEVEL_REQUIREMENT_1) return 1;
    return levelIn <= DBProjectileBH::SPELLS_TIER_LEVEL_REQUIREMENT_2 ? 2 : 3;
}

cEntityData* DBEntityBH::crEntity(cEntityData*& eIn, const std::string& prefabNameIn, std::string_view nameIn,
                                  float movementSpeedMultIn, bool includeInHuntingJournal, int spellTypeIn,
                                  float spellRateIn, std::string_view entityGUISpriteNameIn, int levelIn,
                                  float captureDefenceIn, cProjectileData_Container* combatDataIn,
                                  float projectileChanceMultIn, int aiTypeIn, Anim spineAnim_OnInit, float leapChanceIn,
                                  SkinEntries manualSkinDataIn, bool autoSetSkinInfo, int skinIndexOverrideIn,
                                  bool dontDoSkin) {
    if (!combatDataIn) combatDataIn = &DBProjectileBH::mCombatData_Default;
    std::string prefab;
    cUniquePrefabData* pool = nullptr;
    std::string skin;
    if (prefabNameIn == "same") {
        prefab = mPreviouslyUsed_Prefab;
        pool = mPreviouslyUsed_UniquePrefabData;
        // The run's first row learns it is skin "0" only once a second row joins it.
        if (mPreviouslyUsed_SkinIndex == 0 && autoSetSkinInfo && mPreviouslyUsed_EntityData)
            mPreviouslyUsed_EntityData->mSpineSkinName_Base = "0";
        ++mPreviouslyUsed_SkinIndex;
        if (autoSetSkinInfo) skin = std::to_string(mPreviouslyUsed_SkinIndex);
    } else {
        // A template named again later starts a new run on the template it loaded first (one lookup, one log
        // line for a missing one).
        auto known = std::find(mTemplateNamesUsed.begin(), mTemplateNamesUsed.end(), prefabNameIn);
        if (known == mTemplateNamesUsed.end()) {
            mTemplateNamesUsed.push_back(prefabNameIn);
            // A missing template is logged by the lookup; the row keeps its id and spawns on the default one.
            mTemplatePathsLoaded.push_back(
                cSpawnManager::loadPrefab(prefabNameIn, "", cSpawnManager::RESOURCEPATH_ENTITIES));
            prefab = mTemplatePathsLoaded.back();
        } else {
            prefab = mTemplatePathsLoaded[static_cast<size_t>(known - mTemplateNamesUsed.begin())];
        }
        mPreviouslyUsed_Prefab = prefab;
        mPreviouslyUsed_UniquePrefabData = uniquePrefab_ResolveFromPrefab(prefab, 20);
        pool = mPreviouslyUsed_UniquePrefabData;
        mPreviouslyUsed_SkinIndex = 0;
    }
    if (skinIndexOverrideIn >= 0) skin = std::to_string(skinIndexOverrideIn);
    if (dontDoSkin) skin.clear();

    mNamedRows.push_back(&eIn);
    cEntityData* d = cr(eIn, mDoingBosses, {}, "", 0, 0, movementSpeedMultIn, levelIn, BASETYPE_GROUNDBASED, aiTypeIn,
                        nullptr, projectileChanceMultIn, leapChanceIn, false, nullptr, nullptr, 1.0f, nameIn, 1.0f, "",
                        1.0f, prefab, pool, skin, combatDataIn, std::move(spineAnim_OnInit),
                        std::move(manualSkinDataIn), mCurrentFaction, entityGUISpriteNameIn, includeInHuntingJournal);
    d->mCreature_CaptureDefence = captureDefenceIn;
    mPreviouslyUsed_EntityData = d;

    float chance = 0;
    if (spellTypeIn != DBProjectileBH::SPELLS_NONE) {
        chance = spellChance(levelIn, spellRateIn);
        d->mSpells_AbilityTierAvailableToEntity = spellTierCount(levelIn);
    }
    d->mSpells_ScriptedAttackIndex = spellTypeIn;
    d->mSpells_ChanceToCast = chance;
    // The summon buckets are filled once after the last row, in creation order (summon_FillCollections).
    d->mCollisionType_Byte = aiTypeIn == cAIManager::AITYPE_ENEMY_WATERBASED ? 1 : 0;
    d->mAudioCollection = mCurrentAudioCollection;
    return d;
}

cEntityData* DBEntityBH::crEntityHuman(cEntityData*& eIn, const std::string& prefabNameIn, std::string_view nameIn,
                                       float movementSpeedMultIn, bool includeInHuntingJournal, int levelIn,
                                       int spellTypeIn, float spellRateIn, std::string_view entityGUISpriteNameIn,
                                       cProjectileData_Container* combatDataIn, float projectileChanceMultIn,
                                       int aiTypeIn, Anim spineAnim_OnInit, float leapChanceIn, HumanSkin humanSkinIn) {
    cEntityData* d = crEntity(eIn, prefabNameIn, nameIn, movementSpeedMultIn, includeInHuntingJournal, spellTypeIn,
                              spellRateIn, entityGUISpriteNameIn, levelIn, 0, combatDataIn, projectileChanceMultIn,
                              aiTypeIn, std::move(spineAnim_OnInit), leapChanceIn, {}, false, -1, false);
    d->mSpine_HumanNPCSkin = std::move(humanSkinIn);
    return d;
}

namespace {
void setDrops(std::initializer_list<std::pair<cItemData*, float>> drops) {
    cEntityData* e = DBEntityBH::mCurrentEntity;
    if (!e) return;
    e->mDropData.clear();
    for (auto [item, chance] : drops)
        e->mDropData.emplace_back(item, chance, 1, 1);
    for (auto [item, chance] : drops)
        DBItemBH::craft_AddEntityInfoToData(item, e, chance);
}
} // namespace

void DBEntityBH::itemDrop(cItemData* item1, float chanceMult1) {
    setDrops({{item1, chanceMult1}});
}

void DBEntityBH::itemDrop(cItemData* item1, float chanceMult1, cItemData* item2, float chanceMult2) {
    setDrops({{item1, chanceMult1}, {item2, chanceMult2}});
}

void DBEntityBH::itemDrop(cItemData* item1, float chanceMult1, cItemData* item2, float chanceMult2, cItemData* item3,
                          float chanceMult3) {
    setDrops({{item1, chanceMult1}, {item2, chanceMult2}, {item3, chanceMult3}});
}

void DBEntityBH::itemDrop(cItemData* item1, float chanceMult1, cItemData* item2, float chanceMult2, cItemData* item3,
                          float chanceMult3, cItemData* item4, float chanceMult4) {
    setDrops({{item1, chanceMult1}, {item2, chanceMult2}, {item3, chanceMult3}, {item4, chanceMult4}});
}

void DBEntityBH::elem(cElementData* mainElementIn, float multIn) {
    if (!mCurrentEntity) return;
    // Fire, Ice, Earth, Dark, Light against each main element; Physical and Magical stay 0.
    struct Row {
        cElementData* element;
        float fire, ice, earth, dark, light;
    };
    const Row table[] = {
        {DBElementBH::rFire, 0.5f, -0.6f, 0, -0.1f, -0.2f},    {DBElementBH::rIce, 0, 0.5f, -0.6f, -0.2f, -0.1f},
        {DBElementBH::rEarth, -0.6f, 0, 0.5f, -0.15f, -0.15f}, {DBElementBH::rDark, 0.2f, 0.1f, 0, 0.6f, -0.6f},
        {DBElementBH::rLight, 0.3f, 0.3f, 0.3f, 0, 0.5f},
    };
    auto mult = std::make_shared<cElementStats::Array>();
    mult->fill(0);
    for (const Row& r : table) {
        if (!mainElementIn || r.element != mainElementIn) continue;
        (*mult)[cElementStats::ELEMENT_FIRE] = r.fire * multIn;
        (*mult)[cElementStats::ELEMENT_ICE] = r.ice * multIn;
        (*mult)[cElementStats::ELEMENT_EARTH] = r.earth * multIn;
        (*mult)[cElementStats::ELEMENT_DARK] = r.dark * multIn;
        (*mult)[cElementStats::ELEMENT_LIGHT] = r.light * multIn;
        break;
    }
    mCurrentEntity->mElementMain_CanBeNull = mainElementIn;
    mCurrentEntity->mElementStats_DefenceMult_CanBeNull = std::make_shared<cElementStats>(nullptr, mult);
}

void DBEntityBH::fs(cAudioClipGroup* footstepSFXIn, cAudioClipGroup* footstepSFXSecondary) {
    if (!mCurrentEntity) return;
    mCurrentEntity->mSFX_FootStepOverride = footstepSFXIn;
    mCurrentEntity->mSFX_FootStepSecondary = footstepSFXSecondary;
}

void DBEntityBH::rogue(int rogueLevelIn) {
    if (mCurrentEntity) mCurrentEntity->mRogueLevel = rogueLevelIn;
}

void DBEntityBH::actionOnDeath(std::shared_ptr<cAction> a) {
    if (mCurrentEntity) mCurrentEntity->mAction_OnDeath = std::move(a);
}

std::unique_ptr<cSpineHelper_ManualSkin> DBEntityBH::skinPlayerSkinCol(const cColor& colIn) {
    auto skin = std::make_unique<cSpineHelper_ManualSkin>(static_cast<int>(mPlayerSkin_Slots.size()));
    for (size_t i = 0; i < mPlayerSkin_Slots.size(); ++i)
        skin->mData[i] = std::make_shared<cSpineHelper_ManualSkin_Data>(&mPlayerSkin_Slots[i], "", &colIn);
    return skin;
}

std::unique_ptr<cSpineHelper_ManualSkin> DBEntityBH::skinNPCSkinCol(const cColor& colIn) {
    auto skin = std::make_unique<cSpineHelper_ManualSkin>(static_cast<int>(mNPCSkin_Slots.size()));
    for (size_t i = 0; i < mNPCSkin_Slots.size(); ++i)
        skin->mData[i] = std::make_shared<cSpineHelper_ManualSkin_Data>(&mNPCSkin_Slots[i], "", &colIn);
    return skin;
}

void DBEntityBH::applySkinColor_NPC(cEntity* entityIn, int skinColIndexIn) {
    if (!entityIn || skinColIndexIn < 0 || mNPCSkinColors.empty()) return;
    const size_t i = std::min(static_cast<size_t>(skinColIndexIn), mNPCSkinColors.size() - 1);
    if (entityIn->mSpineHelper_Base && mNPCSkinColors[i])
        mNPCSkinColors[i]->applyManualSkin_ColorOnly(entityIn->mSpineHelper_Base);
}

void DBEntityBH::applySkinColor_Player(cEntity* entityIn) {
    if (!entityIn || !entityIn->mPlayerData || mPlayerSkinColors.empty()) return;
    const int index = entityIn->mPlayerData->mSkinColorIndex;
    if (index < 0) return;
    const size_t i = std::min(static_cast<size_t>(index), mPlayerSkinColors.size() - 1);
    if (entityIn->mSpineHelper_Base && mPlayerSkinColors[i])
        mPlayerSkinColors[i]->applyManualSkin_ColorOnly(entityIn->mSpineHelper_Base);
}

void DBEntityBH::loadDatabase() {
    setArraySize(421, 170);
    // The skin colour and hair skins: made once, they outlive a test's reload of the rows.
    if (mOwnedSkins.empty()) {
        for (const cColor& c : cColor::mColor_SkinColor_Array) {
            mOwnedSkins.push_back(skinPlayerSkinCol(c));
            mPlayerSkinColors.push_back(mOwnedSkins.back().get());
        }
        for (int i = 0; i < 15; ++i) {
            std::vector<std::shared_ptr<cSpineHelper_ManualSkin_Data>> hair{
                std::make_shared<cSpineHelper_ManualSkin_Data>(&DBItemBH::mPlayerSlotHair,
                                                               "de_Human_hair_" + std::to_string(i + 1), nullptr)};
            mOwnedSkins.push_back(std::make_unique<cSpineHelper_ManualSkin>(std::move(hair)));
            mPlayerHair.push_back(mOwnedSkins.back().get());
        }
        for (const cColor& c : cColor::mColor_SkinColor_Array) {
            mOwnedSkins.push_back(skinNPCSkinCol(c));
            mNPCSkinColors.push_back(mOwnedSkins.back().get());
        }
    }
    mPreviouslyUsed_Prefab.clear();
    mPreviouslyUsed_UniquePrefabData = nullptr;
    mPreviouslyUsed_SkinIndex = 0;
    mPreviouslyUsed_EntityData = nullptr;
    mDoingBosses = false;
    mTemplateNamesUsed.clear();
    mTemplatePathsLoaded.clear();

    // The body sound collections.
    mAudioCollections.clear();
    auto collection = [](cAudioClipGroup* hurt, cAudioClipGroup* death) {
        mAudioCollections.push_back(std::make_unique<cAudioCollection_Entity>(hurt, death));
        return mAudioCollections.back().get();
    };
    mDefaultAudioCollection = collection(cAudioSFXBH::hit_M, cAudioSFXBH::sEntity_MonsterDie);
    mAudio_Player = collection(cAudioSFXBH::hit_Player, cAudioSFXBH::hit_Player);
    mAudio_hit_S = collection(cAudioSFXBH::hit_S, cAudioSFXBH::hit_S);
    mAudio_hit_M = collection(cAudioSFXBH::hit_M, cAudioSFXBH::hit_M);
    mAudio_hit_L = collection(cAudioSFXBH::hit_L, cAudioSFXBH::hit_L);
    mAudio_hit_Skele = collection(cAudioSFXBH::hit_Skele, cAudioSFXBH::hit_Skele);
    mAudio_hit_Ghost = collection(cAudioSFXBH::hit_Ghost, cAudioSFXBH::hit_Ghost);
    mCurrentAudioCollection = mAudio_Player;
    mCurrentFaction = DBFactionBH::rPlayer;

    loadDatabase_Animals();
    loadDatabase_TribesAndUndead();
    loadDatabase_WildAndDragons();
    loadDatabase_Humans();
    loadDatabase_Bosses();

    mEntityData_PlayerStartingDataArray = {de_Player_0};
    pf::Atlas* menu = cGameSettings::mSpriteAtlas_GameEntity_GUIOnly;
    mSprite_CreatureGUIOnly_Dead = menu && menu->has("creature_Dead") ? menu->get("creature_Dead") : nullptr;
    summon_FillCollections();
    cUtil::log("Database Entity loaded! Total=" + std::to_string(mTotal));
}
