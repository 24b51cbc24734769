#pragma once

#include "combat/DBAbility.h"

// The game's ability table, built in code.
class DBAbilityBH : public DBAbility {
public:
    inline static cAbilityData* mMagicAttackBuff1 = nullptr;
    inline static cAbilityData* mCreatureDefenceBoostAll3 = nullptr;
    inline static cAbilityData* mRevive1 = nullptr;
    inline static cAbilityData* mRevive2 = nullptr;
    inline static cAbilityData* mRevive3 = nullptr;

    DBAbilityBH();
    void loadDatabase() override;
};
