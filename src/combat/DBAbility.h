#pragma once

#include <memory>
#include <vector>

#include "combat/cAbilityData.h"

class cPlayerData;

// The ability table.
// Rows are registered at the next index in creation order; a row's id is its index, which saves store.
class DBAbility {
public:
    inline static DBAbility* mInstance = nullptr;
    inline static std::vector<std::unique_ptr<cAbilityData>> mData;
    inline static int mTotal = 0;
    // Abilities the companion may use; empty when none.
    inline static std::vector<cAbilityData*> mUseableSpellsForPlayerAI_Generic;
    inline static std::vector<cAbilityData*> mUseableSpellsForPlayerAI_Healing;
    inline static std::vector<cAbilityData*> mUseableSpellsForPlayerAI_Creature;

    // A random ability of the list that the player data has learned, or none.
    static cAbilityData* getRandomAbility(cPlayerData* p, const std::vector<cAbilityData*>& a);

    DBAbility() = default;
    virtual ~DBAbility();

    // Builds the rows; the game layer overrides it.
    virtual void loadDatabase() {}
    // Restores every row's per-game values for a new game.
    virtual void resetToEmpty_ForNewGame();

    // A new empty row at the next index.
    static cAbilityData* cr();
    // The row at an index, or none for a negative or too large index.
    static cAbilityData* getSafe(int indexIn);
    // Drops every row (a new run of the loading stages, tests).
    static void resetAllForTest();
};
