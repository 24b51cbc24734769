#pragma once

#include "combat/DBStatus.h"

// The game's status table, built in code.
class DBStatusBH : public DBStatus {
public:
    inline static cStatusData* rMovementSpeed_Stun = nullptr;
    inline static cStatusData* rDeplete_HP_Poison_ToPlayer = nullptr;
    inline static cStatusData* rCreature_Charm = nullptr;
    inline static cStatusData* rCreature_Pacified = nullptr;
    // Rows the ability table links; the status table fills them (none until then). LATER(content)
    inline static cStatusData* rStealth_CanBeNull = nullptr;
    inline static cStatusData* rCombat_Physical_Attack_Bonus = nullptr;
    inline static cStatusData* rCombat_Physical_Defence_Bonus = nullptr;
    inline static cStatusData* rCombat_Magical_Attack_Bonus = nullptr;
    inline static cStatusData* rCombat_Magical_Defence_Bonus = nullptr;
    inline static cStatusData* rRegen_HP_Magical = nullptr;
    inline static cStatusData* rRegen_MP_Magical = nullptr;
    inline static cStatusData* rDeplete_HP_Poison_ToEnemy = nullptr;

    DBStatusBH();
    void loadDatabase() override;
};
