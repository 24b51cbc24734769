/*
 * Builds the entity table in code and tints bodies with the skin palette. loadDatabase readies the
 * skins, sounds and faction, then adds rows through crEntity, which also reads cursor state left
 * by earlier calls: the faction, the sound collection and the last prefab, pool and skin number.
 * Row order therefore matters twice, for the ids and for a "same" row, which continues the run
 * above it. The factions and sound groups are read during the load, so they have to be ready
 * first.
 */
#include "content/DBEntityBH.h"

#include <algorithm>
#include <string>

#include "ambience/cAudioSFXBH.h"
#include "content/DBFactionBH.h"
#include "content/DBItemBH.h"
#include "content/DBProjectileBH.h"
#include "core/cColor.h"
#include "core/cGameSettings.h"
#include "core/cSpawnManager.h"
#include "core/cUtil.h"
#include "entities/cEntity.h"
#include "entities/cPlayerData.h"
#include "entities/cSpineHelper_ManualSkin_Data.h"

DBEntityBH::DBEntityBH() {
    mInstance = this;
}

DBEntityBH::~DBEntityBH() {
    // An older instance destroyed after a newer one has registered must not clear the newer one's
    // pointer.
    if (mInstance == this) mInstance = nullptr;
}

void DBEntityBH::resetAllForTest() {
    // Each entry is the address of a named pointer, not of a row, so the names can be set to null
    // without touching the rows.
    for (cEntityData** row : mNamedRows)
        *row = nullptr;
    mNamedRows.clear();
    mCurrentEntity = nullptr;
    mPreviouslyUsed_EntityData = nullptr;
    mPreviouslyUsed_UniquePrefabData = nullptr;
    mPreviouslyUsed_Prefab.clear();
    mPreviouslyUsed_SkinIndex = 0;
    mCurrentAudioCollection = nullptr;
}

cEntityData* DBEntityBH::crEntity(cEntityData*& eIn, const std::string& prefabNameIn, std::string_view nameIn,
                                  float movementSpeedMultIn, bool includeInHuntingJournal, int spellTypeIn,
                                  float spellRateIn, std::string_view entityGUISpriteNameIn, int levelIn,
                                  float captureDefenceIn, float projectileChanceMultIn, int aiTypeIn,
                                  float leapChanceIn, bool autoSetSkinInfo, int skinIndexOverrideIn, bool dontDoSkin) {
    std::string prefab;
    cUniquePrefabData* pool = nullptr;
    std::string skin;
    // The word "same" is a marker, not a prefab name: the row reuses the last loaded prefab and
    // its pool. The first row of a load must name a real prefab, since the cursor is empty then.
    if (prefabNameIn == "same") {
        prefab = mPreviouslyUsed_Prefab;
        pool = mPreviouslyUsed_UniquePrefabData;
        // The run's first row learns it is skin "0" only once a second row joins it.
        if (mPreviouslyUsed_SkinIndex == 0 && autoSetSkinInfo && mPreviouslyUsed_EntityData)
            mPreviouslyUsed_EntityData->mSpineSkinName_Base = "0";
        // For the four dogs this gives skins "0" to "3": de_Dog_1 starts with none, de_Dog_2
        // renames it to "0" and takes "1", and the next two take "2" and "3". A run of one, such
        // as de_Loviebun, keeps an empty skin.
        ++mPreviouslyUsed_SkinIndex;
        if (autoSetSkinInfo) skin = std::to_string(mPreviouslyUsed_SkinIndex);
    } else {
        prefab = cSpawnManager::loadPrefab(prefabNameIn, "", cSpawnManager::RESOURCEPATH_ENTITIES);
        mPreviouslyUsed_Prefab = prefab;
        mPreviouslyUsed_UniquePrefabData = uniquePrefab_ResolveFromPrefab(prefab, 20);
        pool = mPreviouslyUsed_UniquePrefabData;
        mPreviouslyUsed_SkinIndex = 0;
    }
    // An override of 0 or more beats the automatic number, and dontDoSkin beats both. Neither
    // changes the counter, so the next "same" row still counts on from it.
    if (skinIndexOverrideIn >= 0) skin = std::to_string(skinIndexOverrideIn);
    if (dontDoSkin) skin.clear();

    // Keeps the address of the caller's pointer, so eIn has to be a long-lived variable such as a
    // static member; a local would leave a dangling entry for resetAllForTest to write through.
    mNamedRows.push_back(&eIn);
    cEntityData* d = cr(eIn, mDoingBosses, "", 0, 0, movementSpeedMultIn, levelIn, BASETYPE_GROUNDBASED, aiTypeIn,
                        nullptr, projectileChanceMultIn, leapChanceIn, 1.0f, nameIn, 1.0f, "", 1.0f, prefab, pool, skin,
                        mCurrentFaction, entityGUISpriteNameIn, includeInHuntingJournal);
    if (mCurrentAudioCollection) d->mAudioCollection = mCurrentAudioCollection;
    d->mCreature_CaptureDefence = captureDefenceIn;
    d->mCombatData = &DBProjectileBH::mCombatData_Default;
    mPreviouslyUsed_EntityData = d;

    float chance = 0;
    if (spellTypeIn != 0) {
        // Level 13 at rate 1 gives 13 / 250 * 0.3 + 1 = 1.0156. Because of the added 1, the lower
        // bound matters only for a negative level or rate. Rows without a spell type keep a chance
        // of 0 and get no tier here.
        chance = std::clamp(static_cast<float>(levelIn) / 250.0f * 0.3f * spellRateIn + 1.0f, 0.05f, 10.0f);
        // Level 30 is still tier 1, levels 31 to 80 are tier 2, and 81 starts tier 3.
        d->mSpells_AbilityTierAvailableToEntity = levelIn <= 30 ? 1 : (levelIn <= 80 ? 2 : 3);
    }
    d->mSpells_ScriptedAttackIndex = spellTypeIn;
    d->mSpells_ChanceToCast = chance;
    d->mCollisionType_Byte = aiTypeIn == AITYPE_ENEMY_WATERBASED ? 1 : 0;
    return d;
}

void DBEntityBH::rogue(int rogueLevelIn) {
    // crEntity does not set mCurrentEntity itself, so the caller has to store its result there
    // first; otherwise the level lands on an earlier row.
    if (mCurrentEntity) mCurrentEntity->mRogueLevel = rogueLevelIn;
}

void DBEntityBH::applySkinColor_NPC(cEntity* entityIn, int skinColIndexIn) {
    if (!entityIn || skinColIndexIn < 0 || mPlayerSkinColors.empty()) return;
    cSpineHelper* h =
        entityIn->mSpineHelper_Current_Ref ? entityIn->mSpineHelper_Current_Ref : entityIn->mSpineHelper_Base;
    // An index past the end takes the last colour: with six entries, 9 becomes 5. The
    // empty-palette test above keeps size() - 1 from wrapping round.
    const size_t i = std::min(static_cast<size_t>(skinColIndexIn), mPlayerSkinColors.size() - 1);
    if (h && mPlayerSkinColors[i]) mPlayerSkinColors[i]->applyManualSkin_ColorOnly(h);
}

void DBEntityBH::applySkinColor_Player(cEntity* entityIn) {
    if (!entityIn || !entityIn->mPlayerData) return;
    // A negative index leaves an NPC untouched but is raised to 0 here, so a player gets the first
    // colour instead.
    applySkinColor_NPC(entityIn, std::max(0, entityIn->mPlayerData->mSkinColorIndex));
}

void DBEntityBH::loadDatabase() {
    setArraySize(421, 170);
    // One colour-only skin per palette entry: it tints the bare-skin slots and leaves their attachments as they are.
    if (mOwnedSkinColors.empty())
        for (const cColor& c : cColor::mColor_SkinColor_Array) {
            std::vector<std::shared_ptr<cSpineHelper_ManualSkin_Data>> tint;
            // Here &c points into the palette itself because the loop takes c by reference; a
            // by-value c would hand out the address of a variable that is gone after the pass.
            for (cSpineHelper_ManualSkin_EfficientSlot* slot : {&mSkinSlotHead, &mSkinSlotArmB, &mSkinSlotArmF})
                tint.push_back(std::make_shared<cSpineHelper_ManualSkin_Data>(slot, "", &c));
            mOwnedSkinColors.push_back(std::make_unique<cSpineHelper_ManualSkin>(std::move(tint)));
        }
    mPlayerSkinColors.clear();
    for (const auto& skin : mOwnedSkinColors)
        mPlayerSkinColors.push_back(skin.get());
    // One hair skin per hair type: type i shows hair attachment i + 1 on the player's hair slot; each use brings
    // its own colour.
    static std::vector<std::unique_ptr<cSpineHelper_ManualSkin>> ownedHair;
    if (ownedHair.empty())
        for (int i = 0; i < cGameSettings::PLAYERCREATION_MAXHAIRTYPES; ++i)
            ownedHair.push_back(
                std::make_unique<cSpineHelper_ManualSkin>(std::vector<std::shared_ptr<cSpineHelper_ManualSkin_Data>>{
                    std::make_shared<cSpineHelper_ManualSkin_Data>(
                        &DBItemBH::mPlayerSlotHair, "de_Human_hair_" + std::to_string(i + 1), nullptr)}));
    mPlayerHair.clear();
    for (const auto& skin : ownedHair)
        mPlayerHair.push_back(skin.get());
    mPreviouslyUsed_Prefab.clear();
    mPreviouslyUsed_UniquePrefabData = nullptr;
    mPreviouslyUsed_SkinIndex = 0;
    mPreviouslyUsed_EntityData = nullptr;
    mDoingBosses = false;
    // Every row takes the cursor's faction: without one a body is nobody's friend, so no townsman would talk to
    // a faction-less player and no mount would carry one.
    mCurrentFaction = DBFactionBH::rPlayer;

    // The body sound collections; the families of rows that use the hit groups set them as their
    // content arrives.
    mAudioCollections.clear();
    // Holding each collection through a unique_ptr keeps the returned pointer valid when the
    // vector grows.
    auto collection = [](cAudioClipGroup* hurt, cAudioClipGroup* death) {
        mAudioCollections.push_back(std::make_unique<cAudioCollection_Entity>(hurt, death));
        return mAudioCollections.back().get();
    };
    mDefaultAudioCollection = collection(cAudioSFXBH::hit_M, cAudioSFXBH::sEntity_MonsterDie);
    mCurrentAudioCollection = collection(cAudioSFXBH::hit_Player, cAudioSFXBH::hit_Player);
    for (cAudioClipGroup* g :
         {cAudioSFXBH::hit_S, cAudioSFXBH::hit_M, cAudioSFXBH::hit_L, cAudioSFXBH::hit_Skele, cAudioSFXBH::hit_Ghost})
        collection(g, g);

    // Player bodies, ids 0-7: one template run, no skins.
    cEntityData** players[] = {&de_Player_0, &de_Player_1, &de_Player_2, &de_Player_3,
                               &de_Player_4, &de_Player_5, &de_Player_6, &de_Player_7};
    // With autoSetSkinInfo false, the second row does not rename the first to "0", so all eight
    // stay without a skin.
    for (int i = 0; i < 8; ++i)
        mCurrentEntity = crEntity(*players[i], i == 0 ? "entityPlayer" : "same", "", 1.0f, false, 0, 1, "", 1, 0, 1,
                                  AITYPE_ENEMY_GENERIC, 0.2f, false, -1, true);

    // Otherwise the animals below would take the player's hit sounds.
    mCurrentAudioCollection = nullptr;

    // Tame animals, ids 8-26: template runs named by their first row.
    struct Tame {
        cEntityData** ref;
        const char* prefab;
        const char* sprite;
        float speed;
        int level, ai, spell;
    };
    mCurrentFaction = DBFactionBH::rAnimalsPassive;
    const Tame tame[] = {
        {&de_Dog_1, "dog", "skeleton_de_Dog_1", 0.9f, 2, AITYPE_WILDLIFE_DOG, 0},
        {&de_Dog_2, "same", "skeleton_de_Dog_1", 0.8f, 2, AITYPE_WILDLIFE_DOG, 0},
        {&de_Dog_3, "same", "skeleton_de_Dog_1", 0.85f, 2, AITYPE_WILDLIFE_DOG, 0},
        {&de_Dog_4, "same", "skeleton_de_Dog_1", 0.92f, 2, AITYPE_WILDLIFE_DOG, 0},
        {&de_Cat_1, "cat", "skeleton_de_Cat_1", 0.9f, 3, AITYPE_WILDLIFE_DOG, 0},
        {&de_Cat_2, "same", "skeleton_de_Cat_1", 0.85f, 3, AITYPE_WILDLIFE_DOG, 0},
        {&de_Cat_3, "same", "skeleton_de_Cat_1", 0.94f, 3, AITYPE_WILDLIFE_DOG, 0},
        {&de_Cat_4, "same", "skeleton_de_Cat_1", 0.89f, 3, AITYPE_WILDLIFE_DOG, 0},
        {&de_Pibble_1, "pibble", "skeleton_de_Pibble_1", 0.9f, 3, AITYPE_WILDLIFE_DOG, 0},
        {&de_Pibble_2, "same", "skeleton_de_Pibble_1", 0.9f, 3, AITYPE_WILDLIFE_DOG, 0},
        {&de_Pibble_3, "same", "skeleton_de_Pibble_1", 0.9f, 3, AITYPE_WILDLIFE_DOG, 0},
        {&de_Pibble_4, "same", "skeleton_de_Pibble_1", 0.9f, 3, AITYPE_WILDLIFE_DOG, 0},
        {&de_Loviebun, "loviebun", "skeleton_de_Loviebun", 0.9f, 5, AITYPE_ENEMY_GENERIC, SPELLS_MEGA},
        {&de_Bird_Garden_1, "birdGarden", "ENTITYGUISPRITE", 2, 1, AITYPE_WILDLIFE_BIRD, 0},
        {&de_Bird_Garden_2, "same", "ENTITYGUISPRITE", 2, 1, AITYPE_WILDLIFE_BIRD, 0},
        {&de_Bird_Garden_3, "same", "ENTITYGUISPRITE", 2, 1, AITYPE_WILDLIFE_BIRD, 0},
        {&de_Bird_Garden_4, "same", "ENTITYGUISPRITE", 2, 1, AITYPE_WILDLIFE_BIRD, 0},
        {&de_Bird_Garden_5, "same", "ENTITYGUISPRITE", 2, 1, AITYPE_WILDLIFE_BIRD, 0},
        {&de_Bird_Raven, "raven", "ENTITYGUISPRITE", 2, 1, AITYPE_WILDLIFE_BIRD, 0},
    };
    // Rows are added in array order, so moving one changes ids and can attach a "same" row to a
    // different prefab.
    for (const Tame& t : tame)
        mCurrentEntity = crEntity(*t.ref, t.prefab, "", t.speed, false, t.spell, 1, t.sprite, t.level, 0, 1, t.ai, 1,
                                  true, -1, false);

    // Hostile animals from id 27, in the journal; the families after the rats follow with the
    // creature content.
    struct Hostile {
        cEntityData** ref;
        const char* prefab;
        const char* sprite;
        int level;
        float speed, capture;
        int spell, rogueLevel;
    };
    mCurrentFaction = DBFactionBH::rAnimalsAggressive;
    const Hostile hostile[] = {
        {&de_Rat_S, "rat", "skeleton_de_Rat_S", 2, 0.7f, 0.98f, 0, 1},
        {&de_Rat_S_Dark, "same", "skeleton_de_Rat_S", 3, 0.75f, 0.95f, 0, 1},
        {&de_Rat_L, "ratL", "skeleton_de_Rat_L", 4, 0.8f, 0.95f, 0, 1},
        {&de_Rat_Decayed, "same", "skeleton_de_Rat_L", 6, 0.83f, 0.95f, 0, 5},
        {&de_Rat_Golden, "same", "skeleton_de_Rat_L", 13, 0.9f, 0.8f, SPELLS_GENERIC_LOWLEVEL, 6},
    };
    for (const Hostile& h : hostile) {
        mCurrentEntity = crEntity(*h.ref, h.prefab, "", h.speed, true, h.spell, 1, h.sprite, h.level, h.capture, 1,
                                  AITYPE_ENEMY_GENERIC, 1, true, -1, false);
        rogue(h.rogueLevel);
    }

    // The five rats take ids 27 to 31, so the rows of these loaders start at 32 and the order of
    // the calls affects their ids. The faction cursor still holds rAnimalsAggressive on entry to
    // the first.
    loadDatabase_Humans();
    loadDatabase_StandInCasters();
    loadDatabase_StandInCamels();
    loadDatabase_StandInSpirits();

    // Copies the pointer's present value, so it has to come after the player rows are made.
    mEntityData_PlayerStartingDataArray = {de_Player_0};
    summon_FillCollections();
    cUtil::log("Database Entity loaded! Total=" + std::to_string(mTotal));
}
