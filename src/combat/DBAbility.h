#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "combat/cAbilityCategory.h"
#include "combat/cAbilityData.h"

class cAbilityTargetingData;
class cPlayerData;

// The ability table: every ability as a shared, read-only row, the categories and pages of the ability
// window, the companion's spell lists and the unlock rules. The game layer creates the rows empty and
// registers them here in load stage 8; a row's id is its registration position, which saves store.
class DBAbility {
public:
    static constexpr int32_t BASETYPE_PASSIVE = 0;
    static constexpr int32_t BASETYPE_SPELL = 1;
    static constexpr int32_t BASETYPE_ABILITY_NONMAGICAL = 2;
    static constexpr int32_t PASSIVETYPE_THP_MULT = 1;
    static constexpr int32_t PASSIVETYPE_PHYSICAL_ATTACK_MULT = 2;
    static constexpr int32_t PASSIVETYPE_PHYSICAL_DEFENCE_MULT = 3;
    static constexpr int32_t PASSIVETYPE_MOVEMENT_SPEED = 4;
    static constexpr int32_t PASSIVETYPE_CREATURE_CAPTURING = 5;
    static constexpr int32_t PASSIVETYPE_CREATURE_RAISING = 6;
    static constexpr int32_t PASSIVETYPE_CRAFTMANSHIP = 7;
    static constexpr int32_t PASSIVETYPE_AUTOIDENTIFY = 8;

    inline static DBAbility* mInstance = nullptr;
    // The rows by id; the capacity is fixed by the first setArraySize, the first mTotal slots are filled.
    inline static std::vector<cAbilityData*> mData;
    inline static std::vector<std::unique_ptr<cAbilityCategory>> mCategoryData;
    inline static int32_t mCategoryCapacity = 0;
    // Spells the companion may cast: at its combat target, to heal itself, on party creatures.
    inline static std::vector<cAbilityData*> mUseableSpellsForPlayerAI_Generic;
    inline static std::vector<cAbilityData*> mUseableSpellsForPlayerAI_Healing;
    inline static std::vector<cAbilityData*> mUseableSpellsForPlayerAI_Creature;
    inline static int32_t mTotal = 0;
    inline static int32_t mTotal_CategoryData = 0;

    DBAbility() = default;
    virtual ~DBAbility();

    // Builds the rows; the game layer overrides it.
    virtual void loadDatabase() {}

    // Fixes the row and category capacities; a second call keeps the first.
    static void setArraySize(int32_t sizeIn, int32_t categorySizeIn);
    // A registered id the caller guarantees.
    static cAbilityData* get(int32_t id) { return mData[static_cast<size_t>(id)]; }
    // None for an id outside the capacity or an unfilled slot.
    static cAbilityData* getSafe(int32_t id);
    // The first row, in id order, whose name as first given is exactly nameIn.
    static cAbilityData* getFromName(const std::string& nameIn);
    // The display name; "Null abilit" outside the registered rows.
    static std::string getNameSafe(int32_t id);
    // Page numbers run over every category in registration order; the walk counts all pages.
    static void resolveAbilityCategoryFromPageIndex_AndGetMaxPagesToo(int32_t pageIn, cAbilityCategory*& categoryOut,
                                                                      cAbilityCategoryPage*& pageOut,
                                                                      int32_t& pageCountOut);
    // A random entry of the list that the player has unlocked, or none.
    static cAbilityData* getRandomAbility(const cPlayerData* p, const std::vector<cAbilityData*>* listIn);
    static void resetToEmpty_ForNewGame();
    static bool canUnlockAbility(const cPlayerData* p, const cAbilityData* ab);
    // The same test; a refusal leaves its reasons in errorInOut, one a line.
    static bool canUnlockAbility(const cPlayerData* p, const cAbilityData* ab, std::string& errorInOut);

    // Registers an existing row at the next id; false (and one log line) past the capacity.
    static bool cr(cAbilityData* refIn, int32_t baseTypeIn, int32_t subTypeIn, cAbilityTargetingData* targetingIn,
                   int32_t scriptedAttackIn, int32_t tierIn, cAbilityCategory* categoryIn, cSkillData* skillIn,
                   cSkillData* skillExtraIn, const cLanguageContainer& languageIn, cLock* lockIn, float potencyIn,
                   float cooldownIn, float manaCostIn, float staminaCostIn, cStatusData* statusIn,
                   cProjectileData* projectileIn, const std::string& iconNameIn, bool removeStealthIn,
                   bool usableOnMountIn, std::shared_ptr<cAction> actionIn);
    // Registers a new category; none (and one log line) past the capacity.
    static cAbilityCategory* crCategory(cAbilityCategory*& refIn, const std::string& nameIn);

    // Drops every registration (rows stay owned by whoever made them).
    static void resetAllForTest();
};
